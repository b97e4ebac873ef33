// The bytes of one reply on the serial line, as they arrive. Other stages share the line: a
// late answer to an earlier command, a faulty stage or a second master may send frames while
// a command waits. A frame whose address echo names another stage is dropped as soon as its
// echo is seen, and its bytes give the asked stage no more time, so a node that keeps talking
// cannot hold a command past its time-out.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

class CReplyCollector {
public:
    // `address` is the address as sent; an empty one keeps every byte (listen mode).
    // The asked stage has `timeoutMs` from `sentAt`, and from every byte that may be its answer.
    CReplyCollector(QByteArray address, bool twoByteAddress, std::uint32_t timeoutMs,
                    std::int64_t sentAt);

    // Bytes read from the line at `now`.
    void Take(const QByteArray& bytes, std::int64_t now);

    // What is kept: the frame that may be the answer, and what came after it.
    const QByteArray& Bytes() const { return m_bytes; }
    std::int64_t Deadline() const { return m_deadline; }
    // The answer once it is complete: it ends at an ETX that is the last byte received or is
    // followed by the STX of a further frame; an ETX with other bytes after it is taken as
    // part of the answer.
    std::optional<QByteArray> Answer() const;

private:
    // Where the frame at the front ends (one past its ETX); 0 while it is incomplete.
    qsizetype FrontFrameEnd() const;
    bool FrontIsForeign() const;

    QByteArray m_address;
    bool m_twoByteAddress;
    std::uint32_t m_timeoutMs;
    std::int64_t m_deadline;
    // The deadline as it stood before the frame at the front began: what that frame's bytes
    // earned is taken back if it turns out to be another stage's.
    std::int64_t m_deadlineBeforeFrame;
    QByteArray m_bytes;
};
