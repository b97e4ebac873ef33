// The bytes of one reply on the serial line, as they arrive: one at a time on a real line,
// with whatever else the line carries around them. The answer is the frame that begins at an
// STX and echoes the address asked, and it ends at its ETX, whatever follows (its data is
// text and holds no ETX). Bytes before an STX (a stage's CR LF, noise, the tail of a frame
// the purge cut) are no answer; a frame ends at its ETX or where the next STX begins, and a
// frame cut off so, or whose echo names another stage, is dropped as soon as that shows.
//
// Only bytes of a frame that may still be the answer give the asked stage a whole time-out
// from their arrival; what a dropped frame earned is taken back, and a frame that begins once
// the deadline has passed is too late. So a node that keeps talking cannot hold a command
// past its time-out after the last byte that could have been its answer.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

class CReplyCollector {
public:
    // `address` is the address as sent; none keeps every byte (listen mode).
    CReplyCollector(std::optional<QByteArray> address, bool twoByteAddress, std::uint32_t timeoutMs,
                    std::int64_t sentAt);

    // Bytes read from the line at `now`; none when the line had none.
    void Take(const QByteArray& bytes, std::int64_t now);
    // When the line is to be looked at next, bytes or not: at the deadline, and while a frame
    // is open also once the deadline it would give back has passed, so that a frame cutting
    // it off later is known to have begun too late.
    std::int64_t NextLook() const;

    // Listen mode: every byte received. Otherwise the frame that may be the answer, from its
    // STX on; a frame that grows past the longest frame is no longer taken.
    const QByteArray& Bytes() const { return m_bytes; }
    std::int64_t Deadline() const { return m_deadline; }
    // The answer frame, STX to ETX, once it is complete.
    std::optional<QByteArray> Answer() const;

private:
    // False once nothing more is taken: the answer is complete, its frame has grown too
    // long, or a frame began too late.
    bool TakeByte(char byte, std::int64_t now);
    bool EchoFits() const;
    bool Complete() const;
    void DropFrame();

    std::optional<QByteArray> m_address;
    qsizetype m_echoWidth;
    std::uint32_t m_timeoutMs;
    std::int64_t m_deadline;
    // The deadline as it stood before the open frame began, given back when it is dropped.
    std::int64_t m_deadlineBeforeFrame;
    // When the line was last read: the bytes of the next read arrived after it.
    std::int64_t m_lastRead;
    QByteArray m_bytes;
};
