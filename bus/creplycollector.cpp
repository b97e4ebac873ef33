#include "bus/creplycollector.h"

#include "bus/cbusframe.h"

#include <utility>

CReplyCollector::CReplyCollector(QByteArray address, bool twoByteAddress,
                                 std::uint32_t timeoutMs, std::int64_t sentAt)
    : m_address(std::move(address)), m_twoByteAddress(twoByteAddress), m_timeoutMs(timeoutMs),
      m_deadline(sentAt + timeoutMs), m_deadlineBeforeFrame(m_deadline)
{
}

void CReplyCollector::Take(const QByteArray& bytes, std::int64_t now)
{
    if (bytes.isEmpty())
        return;
    if (m_bytes.isEmpty())
        m_deadlineBeforeFrame = m_deadline;
    m_bytes += bytes;
    // Another stage's frame earns the asked stage nothing; bytes that may be its answer earn
    // the whole time-out from now. Its first ETX ends such a frame, so that noise after it
    // cannot join the answer to it.
    for (qsizetype etx = m_bytes.indexOf(CBusFrame::kEtx); etx >= 0 && FrontIsForeign();
         etx = m_bytes.indexOf(CBusFrame::kEtx))
        m_bytes.remove(0, etx + 1);
    m_deadline = m_bytes.isEmpty() || FrontIsForeign() ? m_deadlineBeforeFrame
                                                       : now + m_timeoutMs;
}

std::optional<QByteArray> CReplyCollector::Answer() const
{
    // Take drops another stage's frame by its first ETX, so a frame that ends is the asked one.
    const qsizetype end = FrontFrameEnd();
    if (end == 0)
        return std::nullopt;
    return m_bytes.left(end);
}

qsizetype CReplyCollector::FrontFrameEnd() const
{
    for (qsizetype etx = m_bytes.indexOf(CBusFrame::kEtx); etx >= 0;
         etx = m_bytes.indexOf(CBusFrame::kEtx, etx + 1)) {
        if (etx + 1 == m_bytes.size() || m_bytes.at(etx + 1) == CBusFrame::kStx)
            return etx + 1;
    }
    return 0;
}

bool CReplyCollector::FrontIsForeign() const
{
    return CBusFrame::FromOtherAddress(m_bytes, m_address, m_twoByteAddress);
}
