// Frames and replies of the serial bus, without a port.
#include "bus/cbusframe.h"
#include "bus/creplycollector.h"

#include <QTest>

// Tests the serial bus's framing of commands and replies in memory, with no port involved. The
// build rows pass an address, the width mode, the checksum flag and a command through AddressForm
// and Build, then compare the frame's bytes. The parse rows pass raw frames to Parse and compare
// the data and the checksum verdict. The collectReply rows feed timed pieces into a
// CReplyCollector and check which answer it picks and the deadline it ends with. Each test slot
// reads the columns that its _data slot declares, one row at a time, through QFETCH.
class TstBusFrame : public QObject {
    Q_OBJECT
private slots:
    void build_data();
    void build();
    void refusesOversizedFrame();
    void parse_data();
    void parse();
    void collectReply_data();
    void collectReply();
};

void TstBusFrame::build_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<bool>("twoByte");
    QTest::addColumn<bool>("checksum");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("frame");

    // Two-byte mode pads the single digit "7" to "07", which is 30 37 on the wire.
    QTest::newRow("two-byte pads address 7")
        << QByteArray("7") << true << false << QByteArray("B?")
        << QByteArray::fromHex("023037423F03");
    // One-byte mode sends only the last character, so "0F" becomes just 46.
    QTest::newRow("one-byte keeps last digit of 0F")
        << QByteArray("0F") << false << false << QByteArray("S?")
        << QByteArray::fromHex("0246533F03");
    QTest::newRow("no checksum, address 5")
        << QByteArray("5") << false << false << QByteArray("S?")
        << QByteArray::fromHex("0235533F03");
    // The checksum is ":" followed by the XOR of the address, the command and the colon, written
    // as hex: 35^53=66, 66^3F=59, 59^3A=63, giving the digits 36 33.
    QTest::newRow("checksum, address 5: digits 63")
        << QByteArray("5") << false << true << QByteArray("S?")
        << QByteArray::fromHex("0235533F3A363303");
    QTest::newRow("three-character address passes unchanged")
        << QByteArray("123") << true << false << QByteArray("F?")
        << QByteArray::fromHex("02313233463F03");
    // Here the XOR of "1FPN?:" runs 31^46=77, ^50=27, ^4E=69, ^3F=56, ^3A=6C, and the letter must
    // come out as upper-case "C".
    QTest::newRow("checksum digits are upper case")
        << QByteArray("1F") << true << true << QByteArray("PN?")
        << QByteArray("\x02" "1FPN?:6C\x03");
}

void TstBusFrame::build()
{
    QFETCH(QByteArray, address);
    QFETCH(bool, twoByte);
    QFETCH(bool, checksum);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, frame);

    const auto built = CBusFrame::Build(CBusFrame::AddressForm(address, twoByte), command, checksum);
    QVERIFY(built.has_value());
    // The frames are compared as spaced hex, so a mismatch shows byte by byte.
    QCOMPARE(built->toHex(' '), frame.toHex(' '));
}

void TstBusFrame::refusesOversizedFrame()
{
    // STX + address + command + ETX: 1023 bytes fit, 1024 do not.
    QVERIFY(CBusFrame::Build("5", QByteArray(1020, 'A'), false).has_value());
    // STX, one address byte, 1021 command bytes and ETX add up to 1024 bytes, one over the limit.
    QVERIFY(!CBusFrame::Build("5", QByteArray(1021, 'A'), false).has_value());
    // The checksum adds three bytes, so 1018 command bytes also reach 1024.
    QVERIFY(!CBusFrame::Build("5", QByteArray(1018, 'A'), true).has_value());
}

void TstBusFrame::parse_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("twoByte");
    QTest::addColumn<bool>("checksum");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("checksumOk");

    QTest::newRow("one-byte echo") << QByteArray("\x02" "5s25\x03") << false << false
                                   << QByteArray("s25") << true;
    QTest::newRow("two-byte echo") << QByteArray("\x02" "07bKEV 1.62\x03") << true << false
                                   << QByteArray("bKEV 1.62") << true;
    // In one-byte mode only the "0" is taken as the echo, so the "7" stays in the data.
    QTest::newRow("echo width follows the mode, not the address sent")
        << QByteArray("\x02" "07s1\x03") << false << false << QByteArray("7s1") << true;
    // The checksum is computed here over the echo, the data and the colon, just as the stage would
    // build it.
    QTest::newRow("checksum good") << QByteArray("\x02" "5s25:") + CBusFrame::Checksum("5s25:") +
                                          "\x03"
                                   << false << true << QByteArray("s25") << true;
    QTest::newRow("lower-case checksum digits are wrong")
        << QByteArray("\x02" "5pnK:5a\x03") << false << true << QByteArray("pnK") << false;
    QTest::newRow("upper-case digits of the same reply")
        << QByteArray("\x02" "5pnK:5A\x03") << false << true << QByteArray("pnK") << true;
    QTest::newRow("STX and ETX only") << QByteArray("\x02\x03") << true << false << QByteArray()
                                      << true;
    QTest::newRow("ETX alone") << QByteArray("\x03") << false << false << QByteArray() << true;
    // No data remains once the checksum digits are removed, so the verdict is false.
    QTest::newRow("too short for a checksum") << QByteArray("\x02" "5\x03") << false << true
                                              << QByteArray() << false;
    // The digits are right, but without the colon the checksum still fails, while the data is
    // still cut out.
    QTest::newRow("checksum digits without colon")
        << QByteArray("\x02" "5s25x") + CBusFrame::Checksum("5s25x") + "\x03" << false << true
        << QByteArray("s25") << false;
}

void TstBusFrame::parse()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, twoByte);
    QFETCH(bool, checksum);
    QFETCH(QByteArray, data);
    QFETCH(bool, checksumOk);

    const CBusFrame::Reply reply = CBusFrame::Parse(frame, twoByte, checksum);
    QCOMPARE(reply.data, data);
    QCOMPARE(reply.checksumOk, checksumOk);
}

void TstBusFrame::collectReply_data()
{
    QTest::addColumn<QByteArray>("address");    // asked, two digits in two-byte mode; none: listen
    QTest::addColumn<QByteArrayList>("pieces"); // arriving 10, 20, ... ms after the send
    QTest::addColumn<QByteArray>("answer");     // listen mode: every byte kept
    // A piece of the asked stage's frame moves the deadline to its arrival plus 50 ms. For
    // example, "5s2" arriving at 20 ms gives 70 ms, and an ETX arriving at 40 ms gives 90 ms.
    QTest::addColumn<int>("deadline");          // with a time-out of 50 ms

    QTest::newRow("another stage's frame earns nothing, even before its echo shows")
        << QByteArray("5") << QByteArrayList{"\x02", "3s1", "\x03"} << QByteArray() << 50;
    QTest::newRow("answer after another stage's frame")
        << QByteArray("5") << QByteArrayList{"\x02" "3s1\x03\x02", "5s2"} << QByteArray() << 70;
    QTest::newRow("answer followed by another frame")
        << QByteArray("5") << QByteArrayList{"\x02" "5s1\x03\x02" "3s"}
        << QByteArray("\x02" "5s1\x03") << 60;
    QTest::newRow("answer and its CR LF in one read")
        << QByteArray("5") << QByteArrayList{"\x02" "5s1\x03\r\n"} << QByteArray("\x02" "5s1\x03")
        << 60;
    QTest::newRow("CR LF and the tail of a cut frame before the answer earn nothing")
        << QByteArray("5") << QByteArrayList{"\r\n", "9.99\x03", "\x02" "5s1", "\x03"}
        << QByteArray("\x02" "5s1\x03") << 90;
    QTest::newRow("a frame cut off by the next STX is no answer")
        << QByteArray("5") << QByteArrayList{"\xFF\x02" "5ab", "\x02" "5s1\x03"}
        << QByteArray("\x02" "5s1\x03") << 70;
    QTest::newRow("a frame begun after the deadline is too late")
        << QByteArray("5") << QByteArrayList{"", "", "", "\x02" "5ab", "", "", "\x02" "5s1\x03"}
        << QByteArray() << 50;
    // The first piece holds only "0", so the stage is told by the "6" or the "5" that arrives with
    // the next piece at 20 ms.
    QTest::newRow("two-byte echo: the second digit tells")
        << QByteArray("05") << QByteArrayList{"\x02" "0", "6s1\x03\x02" "05s2\x03"}
        << QByteArray("\x02" "05s2\x03") << 70;
    QTest::newRow("listen mode keeps another stage's frame")
        << QByteArray() << QByteArrayList{"x\x02" "3z1", "\x03y"} << QByteArray("x\x02" "3z1\x03y")
        << 50;
}

void TstBusFrame::collectReply()
{
    QFETCH(QByteArray, address);
    QFETCH(QByteArrayList, pieces);
    QFETCH(QByteArray, answer);
    QFETCH(int, deadline);

    const bool listening = address.isEmpty();
    // A two-character address selects two-byte mode, and an empty address selects listen mode. The
    // time-out is 50 ms.
    CReplyCollector reply(listening ? std::nullopt : std::optional(address), address.size() == 2,
                          50, 0);
    for (qsizetype i = 0; i < pieces.size(); ++i)
        reply.Take(pieces.at(i), 10 * (i + 1));
    // In listen mode every received byte is compared, and otherwise a missing answer counts as
    // empty.
    QCOMPARE(listening ? reply.Bytes() : reply.Answer().value_or(QByteArray()), answer);
    QCOMPARE(reply.Deadline(), deadline);
}

QTEST_APPLESS_MAIN(TstBusFrame)
#include "tst_busframe.moc"
