/*
 * Turns classic CAN request frames into the command text the shared SimBus handles, and sends the
 * bus's answer back as a CAN frame. Start creates the device on m_thread, where framesReceived
 * drives TakeFrames and Handle. Each frame is recorded, decoded by CommandOf, passed to
 * m_bus.Handle, and answered through AnswerFrame unless the node is silent or a given answer
 * replaces it. Test-thread setters and Frames share state only through m_mutex, while the device
 * is touched only inside m_thread.Run or on that thread.
 */
#include "tests/sim/simcannode.h"

#include "tests/sim/simcanrelay.h"

#include <QCanBus>

#include <array>

namespace {

// Requests use even identifiers and answers odd ones: address a asks on kRequestBase + 2a and is
// answered on kAnswerBase + 2a, so address 3 asks on 0x246 and answers on 0x247.
constexpr quint32 kRequestBase = 0x240;
constexpr quint32 kAnswerBase = 0x241;
constexpr int kAddresses = 32;
// The command byte plus a seven-byte name fill the eight data bytes of a classic frame.
constexpr int kNameBytes = 7;

struct Command {
    quint8 byte;
    const char* mnemonic;
};

// What a stage makes of the first data byte. PB, PS and PX share byte 7; a stage reads it
// as the bus mode.
constexpr std::array<Command, 28> kCommands = {{
    {0, "F"},  {1, "Q"},  {2, "V"},  {3, "D"},   {4, "B"},   {5, "BF"},  {6, "PN"},
    {7, "PS"}, {8, "PR"}, {16, "M"}, {17, "A"},  {18, "R"},  {19, "S"},  {20, "T"},
    {21, "G"}, {32, "C"}, {33, "J"}, {34, "U"},  {35, "PC"}, {36, "PO"}, {37, "PH"},
    {38, "Z"}, {48, "L"}, {49, "O"}, {52, "PK"}, {56, "E"},  {57, "W"},  {64, "L*"},
}};

// Commands that are actions, not values: their frame carries nothing to read or write.
bool IsAction(const QByteArray& mnemonic)
{
    return mnemonic == "C" || mnemonic == "E" || mnemonic == "W" || mnemonic == "J" ||
           mnemonic == "L*";
}

// Commands that only read: whatever value their frame carries, they are reads.
bool IsReadOnly(const QByteArray& mnemonic)
{
    return mnemonic == "F" || mnemonic == "Q" || mnemonic == "V" || mnemonic == "D" ||
           mnemonic == "B" || mnemonic == "BF" || mnemonic == "PR" || mnemonic == "PS";
}

// The answer bytes whose reply is text rather than a number.
bool IsTextAnswer(quint8 byte)
{
    return byte == 4 || byte == 5 || byte == 6;
}

// Reads up to four bytes after the command byte as a little-endian value, and missing bytes stay
// zero: payload 10 2C 01 gives 0x012C = 300, and FF FF FF FF gives -1 after the cast.
qint32 ValueOf(const QByteArray& payload)
{
    quint32 value = 0;
    for (int i = 0; i < 4 && 1 + i < payload.size(); ++i)
        value |= static_cast<quint32>(static_cast<quint8>(payload.at(1 + i))) << (8 * i);
    return static_cast<qint32>(value);
}

// A byte not in kCommands yields no mnemonic, so CommandOf ignores the frame.
std::optional<QByteArray> MnemonicOf(quint8 byte)
{
    for (const Command& c : kCommands) {
        if (c.byte == byte)
            return QByteArray(c.mnemonic);
    }
    return std::nullopt;
}

} // namespace

SimCanNode::SimCanNode(SimBus& bus, SimCanRelay& relay)
    : m_bus(bus), m_relay(&relay), m_interfaceName(relay.InterfaceName()),
      m_plugin(QStringLiteral("virtualcan"))
{
}

SimCanNode::SimCanNode(SimBus& bus, const QString& interfaceName, const QString& plugin)
    : m_bus(bus), m_interfaceName(interfaceName), m_plugin(plugin)
{
}

SimCanNode::~SimCanNode()
{
    // The device was created on m_thread, so it is destroyed there too.
    m_thread.Run([this] { m_device.reset(); });
}

bool SimCanNode::Start()
{
    bool started = false;
    m_thread.Run([&] {
        m_device.reset(QCanBus::instance()->createDevice(m_plugin, m_interfaceName));
        if (!m_device)
            return;
        // With the device as the connection's context, TakeFrames runs on m_thread and the
        // connection ends with the device.
        QObject::connect(m_device.get(), &QCanBusDevice::framesReceived, m_device.get(),
                         [this] { TakeFrames(); });
        started = SimConnectAndWait(*m_device);
    });
    // The virtualcan server passes frames on to the node only once it has taken it in.
    if (started && m_relay)
        started = m_relay->WaitUntilJoined([this](const QCanBusFrame& probe) { Send(probe); });
    return started;
}

void SimCanNode::SetSilent(bool silent)
{
    std::lock_guard lock(m_mutex);
    m_silent = silent;
}

void SimCanNode::SetGivenAnswer(const QList<QCanBusFrame>& frames)
{
    std::lock_guard lock(m_mutex);
    m_givenAnswer = frames;
}

void SimCanNode::Send(const QCanBusFrame& frame)
{
    m_thread.Run([&] {
        if (m_device)
            m_device->writeFrame(frame);
    });
}

QList<QCanBusFrame> SimCanNode::Frames() const
{
    std::lock_guard lock(m_mutex);
    return m_frames;
}

void SimCanNode::TakeFrames()
{
    while (m_device && m_device->framesAvailable() > 0)
        Handle(m_device->readFrame());
}

void SimCanNode::Handle(const QCanBusFrame& frame)
{
    bool silent = false;
    QList<QCanBusFrame> given;
    {
        std::lock_guard lock(m_mutex);
        m_frames.append(frame);
        silent = m_silent;
        given = m_givenAnswer;
    }
    const std::optional<QByteArray> command = CommandOf(frame);
    if (!command)
        return;
    // CommandOf admitted only even offsets below 64, so id 0x246 gives 6 / 2 = address 3 and the
    // text "03".
    const int address = static_cast<int>(frame.frameId() - kRequestBase) / 2;
    const QByteArray addressText = QByteArray::number(address, 16).toUpper().rightJustified(2, '0');
    // The bus acts on the command even when the node is silent; only the reply is withheld.
    const std::optional<QByteArray> answer = m_bus.Handle(address, addressText, *command);
    if (silent)
        return;
    // A given answer replaces the bus's reply for every request, whether the bus answered or not.
    if (!given.isEmpty()) {
        for (const QCanBusFrame& frame : given)
            m_device->writeFrame(frame);
        return;
    }
    if (answer) {
        const auto byte = static_cast<quint8>(frame.payload().at(0));
        m_device->writeFrame(AnswerFrame(address, byte, *command, *answer));
    }
}

std::optional<QByteArray> SimCanNode::CommandOf(const QCanBusFrame& frame)
{
    const QByteArray payload = frame.payload();
    const quint32 id = frame.frameId();
    // Only standard-format data frames with a payload and an even identifier in the request range
    // qualify, so an answer id such as 0x247 is ignored.
    if (frame.hasExtendedFrameFormat() || frame.frameType() != QCanBusFrame::DataFrame ||
        payload.isEmpty() || id < kRequestBase || id >= kRequestBase + 2 * kAddresses ||
        (id - kRequestBase) % 2 != 0)
        return std::nullopt;
    const std::optional<QByteArray> mnemonic = MnemonicOf(static_cast<quint8>(payload.at(0)));
    if (!mnemonic)
        return std::nullopt;
    if (IsAction(*mnemonic))
        return mnemonic;
    // A bare command byte, or any read-only command, becomes a query such as "V?".
    if (payload.size() == 1 || IsReadOnly(*mnemonic))
        return *mnemonic + '?';
    if (*mnemonic == "PN") {
        // Name bytes run up to the first NUL, so 'X','Y',0 gives "PNXY".
        QByteArray name = payload.mid(1, kNameBytes);
        const qsizetype zero = name.indexOf('\0');
        return "PN" + (zero >= 0 ? name.left(zero) : name);
    }
    const qint32 value = ValueOf(payload);
    // Only value 1 maps to "Z+"; 0, 2 or -1 all give "Z-".
    if (*mnemonic == "Z")
        return QByteArray(value == 1 ? "Z+" : "Z-");
    return *mnemonic + QByteArray::number(value);
}

QCanBusFrame SimCanNode::AnswerFrame(int address, quint8 commandByte, const QByteArray& command,
                                     const QByteArray& answer)
{
    // The echo is the mnemonic in lower case: one letter, or two for the P commands and BF.
    const qsizetype echo = (command.startsWith('P') || command.startsWith("BF")) ? 2 : 1;
    // If the answer is no longer than the echo, rest is empty.
    const QByteArray rest = answer.mid(echo);
    QByteArray payload(1, static_cast<char>(commandByte));
    if (IsTextAnswer(commandByte)) {
        payload += rest.left(kNameBytes);
    } else {
        // Text that is not a number gives 0. "-5" becomes 0xFFFFFFFB and goes out as FB FF FF FF,
        // low byte first, the same order ValueOf reads.
        const auto value = static_cast<quint32>(rest.toInt());
        for (int i = 0; i < 4; ++i)
            payload += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return QCanBusFrame(kAnswerBase + 2 * static_cast<quint32>(address), payload);
}
