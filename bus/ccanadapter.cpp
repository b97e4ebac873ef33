/*
 * Drives a CAN card for the bus port: the constructor initialises and resets the board, and Start
 * programs the chip with a row of kBitRates, turns on FIFO mode, starts a receive thread and
 * starts the chip. The receive thread drains card events under m_criticalSection, keeps event
 * times, prints extended and bus-state events, and keeps standard frames for a waiting Transact,
 * waking it through m_frameArrived. Transact translates a text command into one frame, sends it,
 * and waits for the matching answer or its deadline. Any failing card call clears m_ok, and each
 * later set-up step is skipped while m_ok is 0.
 */
#include "bus/ccanadapter.h"

#include "platform/cansitext.h"
#include "platform/ceventobject.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <poll.h>
#include <system_error>
#include <utility>

namespace {

// Other frames kept for the waiting transaction to print; a node that floods the bus faster
// than they are printed cannot make the store grow without end.
constexpr std::size_t kMaxKeptFrames = 256;

// Whether standard output takes a line now, without the write waiting for a slow reader.
bool StdoutTakesALine()
{
    // A zero time-out makes poll return at once; POLLOUT in revents means a write to standard
    // output does not wait now.
    pollfd out{fileno(stdout), POLLOUT, 0};
    return poll(&out, 1, 0) == 1 && (out.revents & POLLOUT) != 0;
}

// Puts a card event into the command map's frame form, so that Answers and ReplyText can judge it.
CCanCommandMap::Frame FrameOf(const CCanCardEvent& event)
{
    return {event.identifier, event.length, event.data};
}

// ProgramChip passes prescaler, sjw, tseg1, tseg2 and sampling in this order to both channels.
// Start prints the name, and BitRateName returns it.
struct BitTiming {
    const char* name;
    int prescaler;
    int sjw;
    int tseg1;
    int tseg2;
    int sampling;
};

// Bit timing for an 8 MHz controller clock: rate = 8 MHz / (prescaler x (1 + tseg1 + tseg2)).
constexpr std::array<BitTiming, 7> kBitRates = {{
    {"1 Mbaud", 1, 2, 4, 3, 0},
    {"500 kbaud", 1, 4, 8, 7, 0},
    {"250 kbaud", 2, 4, 8, 7, 0},
    {"125 kbaud", 4, 4, 8, 7, 0},
    {"100 kbaud", 4, 4, 11, 8, 0},
    {"50 kbaud", 8, 4, 11, 8, 0},
    {"10 kbaud", 32, 4, 16, 8, 0},
}};

// A type not in the switch gives an empty name, so its chip-type line ends after the colon.
const char* ChipName(int type)
{
    switch (type) {
    case 5: return "NEC72005";
    case 200: return "82C200";
    case 527: return "82527";
    case 1000: return "SJA1000";
    default: return "";
    }
}

// Prints all eight slots: bytes at or past `length` print as blanks, so the columns line up from
// one frame to the next.
void PrintBytes(const std::array<std::uint8_t, 8>& data, int length)
{
    for (int i = 0; i < 8; ++i) {
        if (i < length)
            std::printf("%2x ", static_cast<unsigned>(data[static_cast<std::size_t>(i)]));
        else
            std::printf("   ");
    }
    std::printf("\n");
}

} // namespace

// An index outside kBitRates gives an empty text.
QString CCanAdapter::BitRateName(int index)
{
    if (index < 0 || index >= static_cast<int>(kBitRates.size()))
        return {};
    return QString::fromLatin1(kBitRates[static_cast<std::size_t>(index)].name);
}

// m_ok stays 1 only when both initialise and reset return 0. Each failure closes the board and
// clears m_ok, so the destructor does not close the board again.
CCanAdapter::CCanAdapter() : m_card(CCanCard::ConfiguredDevice())
{
    std::printf("VORTAN ");
    m_ok = 1;
    m_board = 0xFFFF;
    if (m_card.CARD_initialize_board(&m_board) != 0) {
        m_card.CARD_close_board();
        std::printf("unable to initialize\n");
        m_ok = 0;
    }
    if (m_ok && m_card.CARD_reset_board() != 0) {
        m_card.CARD_close_board();
        std::printf("board does not reset\n");
        m_ok = 0;
    }
}

// The thread is joined before the board is closed, so no DrainEvents reads a closed board.
CCanAdapter::~CCanAdapter()
{
    EndReceiveThread();
    if (m_ok)
        m_card.CARD_close_board();
    m_ok = 0;
}

// Returns 1 whatever happens; callers learn the result from m_ok (IsOk). The index is stored first
// because SetUpChip may replace an index outside the table with 0, and the final message prints
// the stored one. Each Start also puts the reply time-out back to the default.
int CCanAdapter::Start(int bitRateIndex)
{
    // One receive thread at a time, however often the port is opened.
    EndReceiveThread();
    m_bitRateIndex = bitRateIndex;
    m_replyTimeout = CReplyTimeouts::kDefault;
    if (m_ok && !SetUpChip(bitRateIndex))
        std::printf("parameters initialization failed\n");
    if (m_ok && !SetUpFifo())
        std::printf("initialization of FIFO mode failed\n");
    if (m_ok && !StartReceiveThread())
        std::printf("initialization Interrupt 32bit failed\n");
    if (m_ok && Check(m_card.CARD_start_chip(), "error in CARD_start_chip \n"))
        std::printf("Baudrate: %s\nInitialization successfull\nChip is running.\n\n\n",
                    kBitRates[static_cast<std::size_t>(m_bitRateIndex)].name);
    return 1;
}

// 0 is success. Any other result closes the board, clears m_ok and prints `failureLine`. Callers
// chain Check with && and ||, so the first failure skips the calls after it.
bool CCanAdapter::Check(int result, const char* failureLine)
{
    if (result == 0)
        return true;
    m_card.CARD_close_board();
    m_ok = 0;
    std::printf("%s", failureLine);
    return false;
}

bool CCanAdapter::SetUpChip(int bitRateIndex)
{
    std::uint32_t serial = 0;
    if (!Check(m_card.CARD_reset_chip(), "-->Error in CARD_reset_chip \n") ||
        !Check(m_card.CARD_get_serial_number(&serial),
               "-->Error in CARD_get_serial number \n\n\n") ||
        !Check(m_card.CARD_get_version(&m_version), "-->Error in CARD_get_version \n\n\n"))
        return false;
    PrintVersions(serial);
    std::printf("you set it to %i\n", bitRateIndex);
    // An out-of-range index falls back to row 0, "1 Mbaud". The line above still prints the index
    // as it was given.
    if (bitRateIndex < 0 || bitRateIndex >= static_cast<int>(kBitRates.size()))
        m_bitRateIndex = 0;
    return ProgramChip();
}

void CCanAdapter::PrintVersions(std::uint32_t serial) const
{
    std::printf("Software version: %u.%02u \n", m_version.softwareMajor, m_version.softwareMinor);
    std::printf("Firmware version: %u.%02u \n", m_version.firmwareMajor, m_version.firmwareMinor);
    std::printf("Hardware version: %x.%02x \n", m_version.hardwareMajor, m_version.hardwareMinor);
    for (std::size_t channel = 0; channel < m_version.chipType.size(); ++channel)
        std::printf("Chiptype CAN%1d: %s\n", static_cast<int>(channel + 1),
                    ChipName(m_version.chipType[channel]));
    std::printf("Serial#: %d\n", static_cast<int>(serial));
}

bool CCanAdapter::ProgramChip()
{
    // For example, "500 kbaud" gives 8 MHz / (1 × (1 + 8 + 7)) = 8 MHz / 16 = 500 kHz, and "10
    // kbaud" gives 8 MHz / (32 × 25) = 10 kHz.
    const BitTiming& t = kBitRates[static_cast<std::size_t>(m_bitRateIndex)];
    return Check(m_card.CARD_initialize_chip(t.prescaler, t.sjw, t.tseg1, t.tseg2, t.sampling),
                 "-->Error in CARD_initialize_chip \n") &&
           Check(m_card.CARD_initialize_chip2(t.prescaler, t.sjw, t.tseg1, t.tseg2, t.sampling),
                 "-->Error in CARD_initialize_chip2 \n") &&
           // Code and mask 0: every identifier passes.
           Check(m_card.CARD_set_acceptance(0, 0, 0, 0), "-->Error in CARD_set_acceptance \n") &&
           Check(m_card.CARD_set_acceptance2(0, 0, 0, 0), "-->Error in CARD_set_acceptance2 \n") &&
           Check(m_card.CARD_set_mode(0, 0), "-->Error in CARD_set_mode \n") &&
           Check(m_card.CARD_set_mode2(0, 0), "-->Error in CARD_set_mode2 \n") &&
           Check(m_card.CARD_set_output_control(-1), "-->Error in CARD_set_output_control \n") &&
           Check(m_card.CARD_set_output_control2(-1), "-->Error in CARD_set_output_control2 \n");
}

bool CCanAdapter::SetUpFifo()
{
    if (!Check(m_card.CARD_get_version(&m_version), "-->Error in CARD_get_version \n\n\n") ||
        !Check(m_card.CARD_enable_fifo(), "-->Error in CARD_enable_fifo \n\n") ||
        !Check(m_card.CARD_enable_timestamps(), "-->Error in CARD_enable_timestamps \n\n") ||
        !Check(m_card.CARD_enable_fifo_transmit_ack(),
               "-->Error in CARD_enable_fifo_transmit_ack \n\n") ||
        !Check(m_card.CARD_enable_fifo_transmit_ack2(),
               "-->Error in CARD_enable_fifo_transmit_ack2 \n\n"))
        return false;
    // Set only after every FIFO call succeeded; ReadOneEvent reads nothing while it is 0. With
    // m_extendedFrame at 0, Transact sends standard frames.
    m_fifoMode = 1;
    m_extendedFrame = 0;
    return true;
}

bool CCanAdapter::StartReceiveThread()
{
    auto interrupt = std::make_shared<CEventObject>();
    // The end event is made with the interrupt event's shared lock, and the receive loop waits on
    // the two together. The thread holds its own shared_ptr copies, so both events live as long as
    // it runs.
    auto end = std::make_shared<CEventObject>(interrupt->SharedLock());
    const int result = m_card.CARD_set_interrupt_event(interrupt);
    if (result != 0) {
        m_card.CARD_close_board();
        m_ok = 0;
        std::printf("-->Error set interrupt event 0x%X\n", static_cast<unsigned>(result));
        return false;
    }
    try {
        // std::thread throws std::system_error when it cannot start a thread; the board is then
        // closed, as on any other failure.
        m_receiveThread = std::thread(&CCanAdapter::ReceiveLoop, this, interrupt, end);
    } catch (const std::system_error& error) {
        m_card.CARD_close_board();
        m_ok = 0;
        std::printf("-->Error create interrupt thread 0x%X\n",
                    static_cast<unsigned>(error.code().value()));
        return false;
    }
    // m_endEvent is stored only once the thread runs, so EndReceiveThread finds it whenever the
    // thread is joinable.
    m_endEvent = end;
    return true;
}

void CCanAdapter::EndReceiveThread()
{
    // Not joinable when no thread was ever started or it was already joined.
    if (!m_receiveThread.joinable())
        return;
    // A thread that already ended on a read error just gets joined.
    m_endEvent->Set();
    m_receiveThread.join();
    m_endEvent.reset();
}

void CCanAdapter::ReceiveLoop(std::shared_ptr<CEventObject> interrupt,
                              std::shared_ptr<CEventObject> end)
{
    for (;;) {
        // 0 means the card signalled and 1 means EndReceiveThread set the end event; any other
        // value ends the thread as well.
        const int woken = CEventObject::WaitAny(*interrupt, *end);
        if (woken == 0) {
            // A drain that ends with no error goes back to waiting. A read error closes the board
            // and ends the thread, which EndReceiveThread later only joins.
            if (DrainEvents())
                continue;
            std::printf("-->Error polling CARD_read_ac \n");
            m_card.CARD_close_board();
            return;
        }
        if (woken == 1)
            std::printf("terminating thread\n");
        else
            std::printf("bad wait result 0x%X -> terminating thread\n",
                        static_cast<unsigned>(woken));
        return;
    }
}

bool CCanAdapter::DrainEvents()
{
    // The whole drain holds the lock, so the waiting transaction never sees m_answer or m_received
    // halfway through a change.
    std::lock_guard lock(m_criticalSection);
    int code = 0;
    do {
        code = ReadOneEvent();
    } while (code > 0);
    // Reads while the card reports events (codes above 0). A code of 0 ends the drain normally; a
    // negative code is an error.
    return code == 0;
}

int CCanAdapter::ReadOneEvent()
{
    // Without FIFO mode the drain ends at once with 0.
    if (!m_fifoMode)
        return 0;
    CCanCardEvent event;
    const int code = m_card.CARD_read_ac(&event);
    switch (code) {
    case CCanCard::ReceivedStandard:
    case CCanCard::ReceivedStandardRemote:
        // Every event kind that is read updates the time difference first, so PrintEvent's D
        // column measures from the previous event of any kind.
        KeepTime(event);
        KeepFrame(event, code == CCanCard::ReceivedStandardRemote);
        break;
    case CCanCard::SentStandard:
    case CCanCard::SentStandardRemote:
        KeepTime(event);
        break;
    case CCanCard::BusStateChanged:
    case CCanCard::ReceivedExtended:
    case CCanCard::SentExtended:
    case CCanCard::SentExtendedRemote:
    case CCanCard::ReceivedExtendedRemote:
        KeepTime(event);
        PrintEvent(code, event);
        break;
    // Codes not listed are read and dropped; a positive one still keeps the drain going.
    default:
        break;
    }
    return code;
}

void CCanAdapter::KeepFrame(const CCanCardEvent& event, bool remote)
{
    // Published under the critical section, so the waiting side sees whole records. Only a
    // waiting transaction keeps frames, and none after its answer. The answer has a place of
    // its own: however many other frames come, none of them can push it out.
    if (!m_awaited || m_answer)
        return;
    // A remote frame carries no data, whatever its length says.
    if (!remote && CCanCommandMap::Answers(*m_awaited, FrameOf(event)))
        m_answer = event;
    else if (m_received.size() < kMaxKeptFrames)
        m_received.push_back(event);
    else
        return;
    // Only a stored frame or answer wakes the waiter; a frame dropped because the store is full
    // wakes nobody.
    m_frameArrived.notify_all();
}

void CCanAdapter::KeepTime(const CCanCardEvent& event)
{
    // The time from the previous event to this one, printed by PrintEvent as the D column.
    m_timeDifference = event.timeStamp - m_previousTime;
    m_previousTime = event.timeStamp;
}

void CCanAdapter::PrintEvent(int code, const CCanCardEvent& e) const
{
    const auto id = static_cast<unsigned long>(e.identifier);
    const auto time = static_cast<unsigned long>(e.timeStamp);
    const auto diff = static_cast<unsigned long>(m_timeDifference);
    const unsigned channel = e.channel;
    const unsigned dlc = e.length;
    const auto d = [&e](std::size_t i) { return static_cast<unsigned>(e.data[i]); };
    // Only these five codes print a line. Extended data prints all eight bytes, whatever the
    // length says.
    switch (code) {
    case CCanCard::BusStateChanged:
        std::printf("ERROR  CAN%1u Bus state: %1d                      T%8lx D%8lx\n", channel,
                    static_cast<int>(e.busState), time, diff);
        break;
    case CCanCard::ReceivedExtended:
        std::printf("RCV XTD CAN%1u Id%8lx Dlc%1x Data %2x %2x %2x %2x %2x %2x %2x %2x T%8lx "
                    "D%8lx\n",
                    channel, id, dlc, d(0), d(1), d(2), d(3), d(4), d(5), d(6), d(7), time, diff);
        break;
    case CCanCard::SentExtended:
        std::printf("ACK XTD CAN%1u Id%8lx Dlc%1x Data%2x %2x %2x %2x %2x %2x %2x %2x T%8lx "
                    "D%8lx\n",
                    channel, id, dlc, d(0), d(1), d(2), d(3), d(4), d(5), d(6), d(7), time, diff);
        break;
    case CCanCard::SentExtendedRemote:
        std::printf("ACK XTD CAN%1u Id%8lx Dlc%1x REMOTE                      T%8lx D%8lx\n",
                    channel, id, dlc, time, diff);
        break;
    case CCanCard::ReceivedExtendedRemote:
        std::printf("RCV XTD CAN%1u Id%8lx Dlc%1x REMOTE                      T%8lx D%8lx\n",
                    channel, id, dlc, time, diff);
        break;
    default:
        break;
    }
}

QString CCanAdapter::Transact(const QByteArray& text)
{
    // m_replyDone is false for the whole transaction and true once m_reply holds its result.
    m_replyDone = false;
    const CCanCommandMap::Request request = CCanCommandMap::Translate(text);
    if (!request.frame) {
        std::printf("%s", request.diagnostic.constData());
        // A text the map cannot translate prints its diagnostic and returns an empty text, without
        // sending anything.
        return {};
    }
    const CCanCommandMap::Frame& frame = *request.frame;
    {
        // Old frames and any earlier answer are cleared, and the awaited frame is set, before
        // sending. A reply that arrives straight after the send is then already matched to this
        // request.
        std::lock_guard lock(m_criticalSection);
        m_received.clear();
        m_answer.reset();
        m_awaited = frame;
    }
    m_card.CARD_send_data(frame.identifier, m_extendedFrame, frame.length, frame.data.data());
    PrintBytes(frame.data, frame.length);

    // Stays "TIMEOUT" when WaitForAnswer returns nothing before the deadline.
    QByteArray reply("TIMEOUT");
    if (const std::optional<CCanCardEvent> answer = WaitForAnswer()) {
        const std::optional<QByteArray> text = CCanCommandMap::ReplyText(FrameOf(*answer));
        // An answer code without a reply row is no answer: "TIMEOUT" makes the bus port
        // report a failure rather than hand on a text that reads as the value 0.
        if (text)
            reply = *text;
        else
            std::printf("bad answer code\n");
    }
    m_reply = CAnsiText::ToUnicode(reply);
    m_replyDone = true;
    return m_reply;
}

std::optional<CCanCardEvent> CCanAdapter::WaitForAnswer()
{
    // Every frame but the answer is printed and dropped, and whatever arrives, the wait ends
    // at its one deadline: the clock is read on every pass, not only when nothing is queued.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(m_replyTimeout);
    std::unique_lock lock(m_criticalSection);
    for (;;) {
        // Judged before the store is emptied, so frames that came in with the answer are still
        // printed on this same last pass.
        const bool over = m_answer || std::chrono::steady_clock::now() >= deadline;
        // Every frame kept so far is taken out in one step while the lock is held; the receive
        // thread then refills an empty store.
        const std::deque<CCanCardEvent> dropped = std::exchange(m_received, {});
        // Printed without holding up the receive thread, and only while there is time and
        // standard output takes them at once: a terminal slower than the bus must not hold
        // the wait either. What it cannot take is dropped unprinted.
        lock.unlock();
        for (auto frame = dropped.begin();
             frame != dropped.end() && std::chrono::steady_clock::now() < deadline &&
             StdoutTakesALine();
             ++frame) {
            PrintBytes(frame->data, frame->length);
            std::fflush(stdout);
        }
        lock.lock();
        if (over)
            break;
        // Wakes on a new frame or answer, or at the deadline; the next pass then finds `over` true
        // and ends after printing.
        m_frameArrived.wait_until(lock, deadline,
                                  [this] { return m_answer || !m_received.empty(); });
    }
    // Cleared under the lock, so KeepFrame keeps nothing more once the wait is over; the answer is
    // taken out, which leaves m_answer empty for the next transaction.
    m_awaited.reset();
    const std::optional<CCanCardEvent> answer = std::exchange(m_answer, std::nullopt);
    lock.unlock();
    if (answer)
        PrintBytes(answer->data, answer->length);
    return answer;
}
