// A node that keeps talking on the bus, as a faulty stage, a second master or the other
// nodes of a machine's CAN bus do: `send` puts its frame on the bus every `periodMs`, `count`
// times. A command that ends while Left() is above 0 did not wait for the node to fall silent.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

class SimTalker {
public:
    SimTalker(std::function<void()> send, int periodMs, int count)
        : m_left(count), m_thread([this, send = std::move(send), periodMs](std::stop_token stop) {
              for (; m_left > 0 && !stop.stop_requested(); --m_left) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(periodMs));
                  send();
              }
          })
    {
    }
    int Left() const { return m_left.load(); }

private:
    std::atomic<int> m_left;
    std::jthread m_thread; // last: stopped and joined first
};
