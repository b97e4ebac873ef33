/*
 * Builds request frames and takes reply frames apart for the serial bus. Build wraps address and
 * command between STX and ETX and, with the checksum on, adds ":" and Checksum's two digits. Parse
 * recomputes that same Checksum over a reply to judge it.
 */
#include "bus/cbusframe.h"

QByteArray CBusFrame::AddressForm(const QByteArray& address, bool twoByteAddress)
{
    if (twoByteAddress && address.size() == 1)
        return QByteArray("0") + address;
    if (!twoByteAddress && address.size() == 2)
        return address.right(1);
    return address;
}

QByteArray CBusFrame::Checksum(const QByteArray& bytes)
{
    unsigned char sum = 0;
    for (char b : bytes)
        sum ^= static_cast<unsigned char>(b);
    // Two upper-case hex digits, padded on the left: "1A" gives 0x31 ^ 0x41 = 0x70, so "70", and a
    // sum of 0x0A gives "0A".
    return QByteArray::number(sum, 16).toUpper().rightJustified(2, '0');
}

std::optional<QByteArray> CBusFrame::Build(const QByteArray& address, const QByteArray& command,
                                           bool withChecksum)
{
    // The ":" joins the body before Checksum runs, so the sum covers the address, the command and
    // the ":".
    QByteArray body = address + command;
    if (withChecksum)
        body += ':';
    QByteArray frame;
    frame.reserve(body.size() + 4);
    frame += kStx;
    frame += body;
    if (withChecksum)
        frame += Checksum(body);
    frame += kEtx;
    if (frame.size() > kMaxFrameLength)
        return std::nullopt;
    return frame;
}

CBusFrame::Reply CBusFrame::Parse(const QByteArray& frame, bool twoByteAddress, bool withChecksum)
{
    Reply reply;
    const qsizetype dataStart = 1 + (twoByteAddress ? 2 : 1);
    if (!withChecksum) {
        const qsizetype dataEnd = frame.size() - 1; // ETX
        if (dataEnd > dataStart)
            reply.data = frame.mid(dataStart, dataEnd - dataStart);
        return reply;
    }
    // ... data ":" d d ETX: the ":" stands four from the end.
    const qsizetype colon = frame.size() - 4;
    if (colon < 1) {
        reply.checksumOk = false;
        return reply;
    }
    if (colon > dataStart)
        reply.data = frame.mid(dataStart, colon - dataStart);
    // mid(1, colon) takes the bytes after STX up to and including ":", the span Build summed. For
    // example, STX "1ABC:dd" ETX has size 9, so colon is 5, dataStart is 2 and data is "ABC".
    const QByteArray computed = Checksum(frame.mid(1, colon));
    reply.checksumOk = frame.at(colon) == ':' && frame.mid(colon + 1, 2) == computed;
    return reply;
}
