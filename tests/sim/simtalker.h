// A node that keeps talking on the bus, as a faulty stage, a second master or the other
// nodes of a machine's CAN bus do: `send` puts its frame on the bus every `periodMs`, `count`
// times, on a thread of its own. A command that ends while Left() is above 0 has not waited
// for the node to fall silent.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

class SimTalker {
public:
    SimTalker(std::function<void()> send, int periodMs, int count)
        : m_left(count), m_thread([this, send = std::move(send), periodMs](std::stop_token stop) {
              std::mutex mutex;
              std::condition_variable_any wake;
              std::unique_lock lock(mutex);
              const auto period = std::chrono::milliseconds(periodMs);
              while (m_left > 0 && !wake.wait_for(lock, stop, period, [] { return false; }) &&
                     !stop.stop_requested()) {
                  send();
                  --m_left;
              }
          })
    {
    }

    int Left() const { return m_left.load(); }

private:
    std::atomic<int> m_left;
    std::jthread m_thread; // last: stopped and joined before the rest goes
};
