#include "bus/creplycollector.h"

#include "bus/cbusframe.h"

#include <algorithm>
#include <cctype>
#include <utility>

CReplyCollector::CReplyCollector(std::optional<QByteArray> address, bool twoByteAddress,
                                 std::uint32_t timeoutMs, std::int64_t sentAt)
    : m_address(std::move(address)), m_echoWidth(twoByteAddress ? 2 : 1), m_timeoutMs(timeoutMs),
      m_deadline(sentAt + timeoutMs), m_deadlineBeforeFrame(m_deadline), m_lastRead(sentAt)
{
}

void CReplyCollector::Take(const QByteArray& bytes, std::int64_t now)
{
    if (!m_address) {
        m_bytes += bytes;
        return;
    }
    for (const char byte : bytes) {
        if (!TakeByte(byte, now))
            break;
    }
    m_lastRead = now;
}

bool CReplyCollector::TakeByte(char byte, std::int64_t now)
{
    if (Complete() || m_bytes.size() > CBusFrame::kMaxFrameLength)
        return false;
    if (byte == CBusFrame::kStx) {
        if (!m_bytes.isEmpty())
            DropFrame();
        // The bytes of this read came after the read before it: when that one was already
        // past the deadline, a frame that begins here began too late.
        if (m_lastRead > m_deadline)
            return false;
        m_deadlineBeforeFrame = m_deadline;
    } else if (m_bytes.isEmpty()) {
        return true;
    }
    m_bytes += byte;
    if (!EchoFits()) {
        DropFrame();
        return true;
    }
    // Longer than the longest frame: no frame of the protocol, answer or not.
    if (m_bytes.size() > CBusFrame::kMaxFrameLength)
        return false;
    m_deadline = now + m_timeoutMs;
    return byte != CBusFrame::kEtx;
}

bool CReplyCollector::EchoFits() const
{
    // An address of another width than the echo's (none where the command carries it)
    // cannot be compared: any frame may answer.
    const qsizetype at = m_bytes.size() - 1;
    if (m_address->size() != m_echoWidth || at < 1 || at > m_echoWidth)
        return true;
    const auto upper = [](char c) { return std::toupper(static_cast<unsigned char>(c)); };
    return upper(m_bytes.at(at)) == upper(m_address->at(at - 1));
}

void CReplyCollector::DropFrame()
{
    m_bytes.clear();
    m_deadline = m_deadlineBeforeFrame;
}

std::int64_t CReplyCollector::NextLook() const
{
    if (!m_bytes.isEmpty() && m_lastRead <= m_deadlineBeforeFrame)
        return std::min(m_deadline, m_deadlineBeforeFrame);
    return m_deadline;
}

bool CReplyCollector::Complete() const
{
    // Every frame that could not be the answer was dropped on its way, so a kept frame that
    // has its ETX is the answer.
    return m_bytes.endsWith(CBusFrame::kEtx) && m_bytes.size() <= CBusFrame::kMaxFrameLength;
}

std::optional<QByteArray> CReplyCollector::Answer() const
{
    if (!m_address || !Complete())
        return std::nullopt;
    return m_bytes;
}
