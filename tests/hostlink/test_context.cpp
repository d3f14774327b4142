// A protocol context on a byte channel: reading datagrams into ports, sending messages one datagram at a time.
#include "ContextFixture.h"
#include "HostLinkFormat.h"

#include "MSGI/MessageDelivery.h"
#include "SPDS/CSpdCommunicationChannelReceiver.h"
#include "SPDS/CSpdCommunicationChannelSender.h"
#include "SPDS/CSpdDatagramm.h"
#include "SPDS/CSpdWriter.h"
#include "SPDI/SpdChannelIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace hostlinktest {
namespace {

// Encodes one datagram as the host would send it. The tests count on a 7-byte header before the
// payload, so "hello" makes 12 bytes on the wire.
std::string datagram(std::uint8_t channel, bool last, const std::string& payload)
{
    return hostlink::encodeDatagram(hostlink::SDatagram{channel, 0, last, payload});
}

using ContextTest = ContextFixture;

TEST_F(ContextTest, startingOpensTheChannelAndConnectingStartsAHeaderRead)
{
    EXPECT_EQ(m_channel.getOpenCount(), 1);
    // Open is not yet connected: nothing is asked of the channel until a host is there.
    EXPECT_EQ(m_channel.getPendingReceiveLength(), 0);
    connectHost();
    EXPECT_EQ(m_channel.getPendingReceiveLength(), 7);
}

TEST_F(ContextTest, aDatagramReachesThePortOfItsChannel)
{
    CRecordingCallback callback;
    SPDS::CProtokollPort* port = registerPort(4, callback);
    connectHost();

    m_channel.hostSends(datagram(4, true, "hello"));
    settle();

    EXPECT_EQ(callback.take(), std::vector<std::string>{"received"});
    EXPECT_EQ(takeMessage(*port), "hello");
    // The reads went 7 bytes of header, 5 of payload, then 7 again for the next header.
    EXPECT_EQ(m_channel.getPendingReceiveLength(), 7);
}

TEST_F(ContextTest, aHostMessageInThreeDatagramsIsDeliveredAsOneMessage)
{
    CRecordingCallback callback;
    SPDS::CProtokollPort* port = registerPort(4, callback);
    connectHost();

    // Only the third datagram carries the last mark, so the parts are collected and the callback
    // is told once, not three times.
    m_channel.hostSends(datagram(4, false, "one ") + datagram(4, false, "two ") + datagram(4, true, "three"));
    settle();

    EXPECT_EQ(callback.take(), std::vector<std::string>{"received"});
    EXPECT_EQ(takeMessage(*port), "one two three");
    EXPECT_EQ(takeMessage(*port), std::nullopt);
}

TEST_F(ContextTest, skippedDatagramsLeaveTheStreamInStep)
{
    CRecordingCallback callback;
    SPDS::CProtokollPort* port = registerPort(4, callback);
    connectHost();

    // A zero length is a transmission error: the next 7 bytes are a new
    // header. A datagram for an id nobody holds is read and dropped.
    m_channel.hostSends(hostlink::encodeHeader(4, 0, true, 0));
    // The 19 payload bytes must be taken off the stream although no port wants them; left there,
    // they would be read as the next header.
    m_channel.hostSends(datagram(9, true, "nobody listens on 9"));
    m_channel.hostSends(datagram(4, true, "kept"));
    settle();

    EXPECT_EQ(callback.take(), std::vector<std::string>{"received"});
    EXPECT_EQ(takeMessage(*port), "kept");
    EXPECT_EQ(takeMessage(*port), std::nullopt);
    // An empty inbox shows that each skipped datagram was consumed to its last byte.
    EXPECT_EQ(m_channel.getInboxSize(), 0U);
}

TEST_F(ContextTest, anAnnouncedLengthAboveTheLargestMessageClosesTheConnection)
{
    CRecordingCallback callback;
    registerPort(4, callback);
    connectHost();

    // Just a header announcing 4294967280 bytes, with no payload behind it: the refusal has to
    // come from the length alone, before anything is read for it.
    m_channel.hostSends(hostlink::encodeHeader(4, 0, true, 0xFFFFFFF0U));
    settle();

    EXPECT_TRUE(m_trace.hasLineContaining("Host link datagram refused"));
    EXPECT_EQ(m_channel.getCloseCount(), 1);
    // The port hears of the lost connection, but gets no "failed" because it had no message
    // waiting to go out.
    EXPECT_EQ(callback.take(), std::vector<std::string>{"error"});
    EXPECT_EQ(m_channel.getOpenCount(), 2) << "listening again for the next host";
    connectHost();
    EXPECT_EQ(m_channel.getPendingReceiveLength(), 7);
}

TEST_F(ContextTest, aMessageOf4000BytesGoesOutAsThreeDatagramsAndIsReportedSentOnce)
{
    CRecordingCallback callback;
    SPDS::CProtokollPort* port = registerPort(4, callback);
    connectHost();
    std::string message(4000, '\0');
    for (std::size_t i = 0; i < message.size(); ++i) {
        // The pattern repeats every 251 bytes, which does not divide 1886, so the fragments start
        // at different values (0, 129 and 7) and a swapped or shifted one would not match.
        message[i] = static_cast<char>(i % 251);
    }

    sendMessage(*port, message);
    settle();

    const std::vector<std::string> sent = m_channel.takeSent();
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[0], datagram(4, false, message.substr(0, 1886)));
    EXPECT_EQ(sent[1], datagram(4, false, message.substr(1886, 1886)));
    EXPECT_EQ(sent[2], datagram(4, true, message.substr(3772)));
    // 4000 less two fragments of 1886 leaves 228 bytes, and the 7-byte header makes 235.
    EXPECT_EQ(sent[2].size(), 235U);
    EXPECT_EQ(callback.take(), std::vector<std::string>{"sent"});
}

TEST_F(ContextTest, messagesLeaveOneAtATimeInTheOrderTheyWereHandedOver)
{
    std::mutex mutex;
    std::vector<std::string> log;
    COrderedCallback a("a", log, mutex), b("b", log, mutex), c("c", log, mutex);
    SPDS::CProtokollPort* portA = registerPort(1, a);
    SPDS::CProtokollPort* portB = registerPort(2, b);
    SPDS::CProtokollPort* portC = registerPort(3, c);
    connectHost();
    m_channel.setCompleteSendsAtOnce(false);

    sendMessage(*portA, std::string(2000, 'a'));  // two datagrams
    // Lets the first message reach the channel before the others are handed over, so that they
    // have to queue behind it.
    settle();
    sendMessage(*portC, "c1");
    sendMessage(*portB, "b1");
    sendMessage(*portC, "c2");
    settle();

    std::vector<std::string> wire;
    // Five datagrams in all: two for the 2000 bytes of a (1886 and 114), then one each for c1, b1
    // and c2. Each completion must bring out exactly one more.
    for (int step = 0; step < 5; ++step) {
        const std::vector<std::string> sent = m_channel.takeSent();
        ASSERT_EQ(sent.size(), 1U) << "step " << step << ": exactly one datagram on the channel";
        // Drops the header and keeps the payload.
        wire.push_back(sent[0].substr(7));
        m_channel.completeSend();
        settle();
    }
    EXPECT_EQ(wire, (std::vector<std::string>{std::string(1886, 'a'), std::string(114, 'a'), "c1", "b1", "c2"}));
    // The message in two datagrams is reported once, and c comes before b because the order of
    // handing over counts, not the channel id.
    EXPECT_EQ(log, (std::vector<std::string>{"a sent", "c sent", "b sent", "c sent"}));
}

TEST_F(ContextTest, losingTheLinkFailsTheMessageInFlightFirstThenTheQueuedOnes)
{
    std::mutex mutex;
    std::vector<std::string> log;
    COrderedCallback a("a", log, mutex), b("b", log, mutex), c("c", log, mutex);
    SPDS::CProtokollPort* portA = registerPort(1, a);
    SPDS::CProtokollPort* portB = registerPort(2, b);
    SPDS::CProtokollPort* portC = registerPort(3, c);
    connectHost();
    m_channel.setCompleteSendsAtOnce(false);
    sendMessage(*portB, "in flight");
    // Puts b's message on the channel, where it stays because completion is off; the next two can
    // only queue.
    settle();
    sendMessage(*portC, "queued first");
    sendMessage(*portA, "queued second");
    settle();

    m_channel.disconnectHost();
    settle();

    // First each port is told of the lost connection, then the messages fail: b, which was in
    // flight, before c and a in the order they were queued.
    EXPECT_EQ(log, (std::vector<std::string>{"a error", "b error", "c error", "b failed", "c failed", "a failed"}));
    EXPECT_EQ(m_channel.getOpenCount(), 2) << "the sender opens the channel again";
}

TEST_F(ContextTest, withThePoolDownToItsReserveAMessageIsDroppedWithoutACallback)
{
    CRecordingCallback callback;
    registerPort(4, callback);
    connectHost();
    m_channel.setCompleteSendsAtOnce(false);
    SPDS::CSpdCommunicationChannelSender& sender = *m_context->getSender();

    int handedOver = 0;
    // No send completes, so no datagram returns to the pool and each accepted message lowers the
    // free count by one. The loop ends exactly at the reserve.
    while (SPDS::CSpdDatagramm::getFreeCount() > SPDS::CSpdDatagramm::kRaceReserve) {
        ASSERT_EQ(sender.send(4, "queued", &callback), 1);
        ++handedOver;
    }
    settle();
    EXPECT_EQ(handedOver, static_cast<int>(SPDS::CSpdDatagramm::kPoolSize - SPDS::CSpdDatagramm::kRaceReserve));

    SPDS::CSpdWriter writer(4, &callback, &sender);
    writer.writeLong(1);
    // Both ways in, the writer and the sender itself, answer 0 for a message not taken. That
    // answer is the caller's only notice, as the callback stays silent.
    EXPECT_EQ(writer.flushMessage(), 0);
    EXPECT_EQ(sender.send(4, "dropped", &callback), 0);
    settle();
    EXPECT_TRUE(callback.take().empty());
    EXPECT_TRUE(m_trace.hasLineContaining("Host link datagram dropped, the datagram pool is empty: channel 4"));

    // Every message that was taken is failed when the link goes, and its
    // datagram is back in the pool.
    m_channel.disconnectHost();
    settle();
    // Counts only "failed", since the loss of the link also brings an "error" that belongs to no
    // message.
    EXPECT_EQ(callback.count("failed"), handedOver);
    EXPECT_EQ(SPDS::CSpdDatagramm::getFreeCount(), SPDS::CSpdDatagramm::kPoolSize);
}

// Holds the protocol thread inside its `protokollReceived` until released.
class CBlockingCallback : public SPDI::IProtokollCB {
public:
    void protokollConnectionFailed() override {}
    void protokollSent() override {}
    void protokollReceived() override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_entered = true;
        m_changed.notify_all();
        // Waiting gives up the mutex, so waitUntilEntered and release can get in. Once released it
        // stays so, and a later call passes straight through.
        m_changed.wait(lock, [this] { return m_released; });
    }

    bool waitUntilEntered()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The limit is in real time and makes the test fail instead of hang. The flag also covers
        // a thread that entered before the wait began.
        return m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_entered; });
    }

    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_entered{false};
    bool m_released{false};
};

TEST_F(ContextTest, aBurstFarLargerThanTheProtocolThreadsQueueIsSentWholeInOrder)
{
    constexpr int kBurst = 300;
    static_assert(kBurst > 100, "more messages than the thread's queue holds");
    CBlockingCallback blocker;
    CRecordingCallback callback;
    registerPort(9, blocker);
    SPDS::CProtokollPort* port = registerPort(4, callback);
    connectHost();
    m_channel.hostSends(datagram(9, true, "hold the thread"));
    // The burst may start only when the thread is known to be held; otherwise it could work off
    // part of the messages and the queue would never be under pressure.
    ASSERT_TRUE(blocker.waitUntilEntered());

    // More messages than the thread's queue takes, while it cannot take any:
    // they wait beside one notice, not in the queue.
    int accepted = 0;
    for (int i = 0; i < kBurst; ++i) {
        SPDS::CSpdWriter writer(4, &callback, m_context->getSender());
        // Both temporary strings live until the call returns, so the pointer is valid while
        // writeRaw uses it.
        writer.writeRaw(std::to_string(i).data(), static_cast<std::int32_t>(std::to_string(i).size()));
        // Each message taken adds 1, so a single refusal would show in the total.
        accepted += writer.flushMessage();
    }
    // The channel's own reports still find room in the queue.
    m_channel.hostSends(datagram(4, true, "meanwhile"));
    // Must come before settle(), because the held thread cannot work off anything until it is let
    // go.
    blocker.release();
    settle();
    EXPECT_EQ(takeMessage(*port), "meanwhile");

    EXPECT_EQ(accepted, kBurst);
    EXPECT_EQ(callback.count("sent"), kBurst);
    EXPECT_EQ(callback.count("failed"), 0);
    const std::vector<std::string> sent = m_channel.takeSent();
    ASSERT_EQ(sent.size(), static_cast<std::size_t>(kBurst));
    for (int i = 0; i < kBurst; ++i) {
        // Comparing by index checks the order as well as the content.
        EXPECT_EQ(sent[static_cast<std::size_t>(i)], datagram(4, true, std::to_string(i)));
    }
    // Each datagram of the burst has found its way back to the pool.
    EXPECT_EQ(SPDS::CSpdDatagramm::getFreeCount(), SPDS::CSpdDatagramm::kPoolSize);
}

// Every message a host sends may be answered: while the answers waiting to
// be sent leave too little of the pool, the host is not read.
TEST_F(ContextTest, whileAnswersFillThePoolNothingIsReadUntilTheyHaveGone)
{
    CRecordingCallback callback;
    SPDS::CProtokollPort* port = registerPort(4, callback);
    connectHost();
    m_channel.setCompleteSendsAtOnce(false);
    SPDS::CSpdCommunicationChannelSender& sender = *m_context->getSender();
    // The smallest number that leaves too little: with a pool of P and a reserve of R, P - R + 1
    // waiting answers leave R - 1 datagrams free.
    constexpr std::uint32_t kWaiting =
        SPDS::CSpdDatagramm::kPoolSize - SPDS::CSpdCommunicationChannelReceiver::kAnswerReserve + 1;
    for (std::uint32_t i = 0; i < kWaiting; ++i) {
        ASSERT_EQ(sender.send(4, "answer", &callback), 1);
    }
    settle();

    // The header asked for before is read; after it nothing more.
    m_channel.hostSends(datagram(4, true, "first") + datagram(4, true, "second"));
    settle();
    EXPECT_EQ(takeMessage(*port), "first");
    // Ten looks go by without a read, so it is the missing room that holds the link back, not a
    // look that has yet to come.
    advance(10 * SPDS::CSpdCommunicationChannelReceiver::kRoomPollMs);
    EXPECT_EQ(takeMessage(*port), std::nullopt);
    EXPECT_EQ(m_channel.getPendingReceiveLength(), 0) << "no receive asked for";

    // Answers gone give the room back; the next look reads on.
    for (int i = 0; i < 3; ++i) {
        // Each completion frees one answer's datagram, which brings the waiting answers from one
        // above the allowed number to two below it.
        m_channel.completeSend();
        settle();
    }
    advance(SPDS::CSpdCommunicationChannelReceiver::kRoomPollMs);
    EXPECT_EQ(takeMessage(*port), "second");
    EXPECT_EQ(m_channel.getPendingReceiveLength(), 7);
    EXPECT_EQ(callback.count("sent"), 3);
}

// Requests that wait at a port will be answered too: they count against the room.
TEST_F(ContextTest, requestsNobodyTakesStopTheReadingInsteadOfBeingDropped)
{
    CRecordingCallback callback;
    SPDS::CProtokollPort* port = registerPort(4, callback);
    connectHost();
    constexpr int kRequests = 600;
    // Guards the test itself: with no more requests than the reserve, the reading might never have
    // to stop.
    static_assert(kRequests > static_cast<int>(SPDS::CSpdCommunicationChannelReceiver::kAnswerReserve));
    std::string burst;
    for (int i = 0; i < kRequests; ++i) {
        burst += datagram(4, true, std::to_string(i));
    }
    m_channel.hostSends(burst);
    settle();
    EXPECT_GT(m_channel.getInboxSize(), 0U) << "the rest waits unread";
    // The one extra is the datagram whose header had already been asked for when the room ran out.
    EXPECT_LE(port->getQueuedCount(),
              SPDS::CSpdDatagramm::kPoolSize - SPDS::CSpdCommunicationChannelReceiver::kAnswerReserve + 1);

    int taken = 0;
    // Each round empties the port and then lets one look pass, so the reading can go on. The cap
    // of 100 turns a stalled link into a failed count instead of an endless loop.
    for (int round = 0; round < 100 && taken < kRequests; ++round) {
        // Tests whether there is a message, not what is in it: an empty message would still be
        // taken, and only nullopt ends the loop.
        while (const std::optional<std::string> request = takeMessage(*port)) {
            // Each body is its own number, so a lost, repeated or swapped request shows at once.
            EXPECT_EQ(*request, std::to_string(taken));
            ++taken;
        }
        advance(SPDS::CSpdCommunicationChannelReceiver::kRoomPollMs);
    }
    EXPECT_EQ(taken, kRequests);
    EXPECT_FALSE(m_trace.hasLineContaining("Host link messages dropped"));
}

// Before the machine's messages are delivered, the link reads nothing more
// from the host; once they are, it reads on at its next look.
TEST_F(ContextTest, nothingIsReadBeforeTheMachinesMessagesAreDelivered)
{
    CRecordingCallback callback;
    SPDS::CProtokollPort* port = registerPort(4, callback);
    // SetUp has already started the delivery, so it is taken back here, before the host connects.
    MSGI::resetMessageDelivery();
    connectHost();
    m_channel.hostSends(datagram(4, true, "first") + datagram(4, true, "second"));
    settle();
    // The header asked for before is read; after it nothing more.
    EXPECT_EQ(takeMessage(*port), "first");
    advance(10 * SPDS::CSpdCommunicationChannelReceiver::kRoomPollMs);
    EXPECT_EQ(takeMessage(*port), std::nullopt);
    EXPECT_GT(m_channel.getInboxSize(), 0U) << "the host's bytes wait unread";

    MSGI::startMessageDelivery();
    advance(SPDS::CSpdCommunicationChannelReceiver::kRoomPollMs);
    EXPECT_EQ(takeMessage(*port), "second");
}

// A port whose client takes nothing stops the reading before its queue
// would push out the oldest message, by count or by bytes: nothing is
// dropped and all arrives in order once the client takes.
TEST_F(ContextTest, aFullPortStopsTheReading_andNothingIsDropped)
{
    struct Case {
        const char* what;
        int requests;
        std::size_t size;
    };
    // Each case passes a different limit: the first has 100 messages more than the port may queue,
    // the second has 8 of a quarter of the byte limit, twice what may wait.
    const std::vector<Case> cases{
        {"small messages", static_cast<int>(SPDS::CProtokollPort::kMaxQueuedMessages) + 100, 1},
        {"large messages", 8, SPDS::CProtokollPort::kMaxQueuedBytes / 4},
    };
    connectHost();
    std::uint8_t channelId = 4;
    for (const Case& c : cases) {
        CRecordingCallback callback;
        SPDS::CProtokollPort* port = registerPort(channelId, callback);
        std::vector<std::string> sent;
        std::string burst;
        for (int i = 0; i < c.requests; ++i) {
            std::string body = std::to_string(i);
            // Pads but never cuts: with size 1, "120" keeps its three digits, and a large body
            // still starts with its number.
            body.resize(std::max(c.size, body.size()), 'x');
            burst += datagram(channelId, true, body);
            sent.push_back(std::move(body));
        }
        m_channel.hostSends(burst);
        // The client takes one message now and then, far more slowly than
        // the host sends.
        int taken = 0;
        for (int round = 0; round < 2000 && taken < c.requests; ++round) {
            settle();
            advance(SPDS::CSpdCommunicationChannelReceiver::kRoomPollMs);
            // Checked in each round, because a queue that was too long only for a while would
            // already have pushed out messages.
            ASSERT_LE(port->getQueuedCount(), SPDS::CProtokollPort::kMaxQueuedMessages) << c.what;
            // Takes in rounds 3, 7, 11 and so on, at most 500 messages in 2000 rounds; the loop
            // below fetches the rest.
            if (round % 4 == 3) {
                const std::optional<std::string> request = takeMessage(*port);
                if (request.has_value()) {
                    ASSERT_EQ(*request, sent[static_cast<std::size_t>(taken)]) << c.what << " " << taken;
                    ++taken;
                }
            }
        }
        while (const std::optional<std::string> request = takeMessage(*port)) {
            ASSERT_EQ(*request, sent[static_cast<std::size_t>(taken)]) << c.what << " " << taken;
            ++taken;
            settle();
            // Gives the link a look after each message taken, so that it refills the port before
            // the loop finds it empty and ends.
            advance(SPDS::CSpdCommunicationChannelReceiver::kRoomPollMs);
        }
        EXPECT_EQ(taken, c.requests) << c.what;
        EXPECT_FALSE(m_trace.hasLineContaining("Host link messages dropped")) << c.what;
        // The port of the first case stays registered until TearDown, so the next case needs an id
        // of its own.
        ++channelId;
    }
}

// While the machine starts, its services open their channels after the host
// link answers: what a quick host sends waits for its channel.
class EarlyMessagesTest : public ContextFixture {
protected:
    void SetUp() override
    {
        ContextFixture::SetUp();
        // Replaces the context that the base built, before any port is registered. The answer
        // function uses members of this fixture, which is fine because TearDown destroys the
        // context before they go.
        remakeContext(
            [this](std::uint8_t channelId) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_answered.push_back(channelId);
            },
            true);
    }

    std::vector<int> answered()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_answered;
    }

    std::mutex m_mutex;
    std::vector<int> m_answered;
};

TEST_F(EarlyMessagesTest, aMessageForAChannelNotOpenYetWaitsAndReachesThePortThatOpensIt)
{
    CRecordingCallback open;
    SPDS::CProtokollPort* openPort = registerPort(4, open);
    connectHost();
    // The message for channel 2 is split around one for channel 4: its parts must be joined while
    // they wait, and must not hold up the port that is open.
    m_channel.hostSends(datagram(2, false, "script ") + datagram(4, true, "at once") + datagram(2, true, "one") +
                        datagram(2, true, "script two"));
    settle();
    EXPECT_EQ(takeMessage(*openPort), "at once");

    CRecordingCallback late;
    SPDS::CProtokollPort* latePort = registerPort(2, late);
    // Nothing settles between registering and this check: the port gets the waiting messages, in
    // order, as part of being registered.
    EXPECT_EQ(late.take(), (std::vector<std::string>{"received", "received"}));
    EXPECT_EQ(takeMessage(*latePort), "script one");
    EXPECT_EQ(takeMessage(*latePort), "script two");

    m_context->endHoldingEarlyMessages();
    settle();
    // Both messages were handed to the port, so ending the wait finds nothing left to refuse.
    EXPECT_EQ(answered(), std::vector<int>{});
    EXPECT_FALSE(m_trace.hasLineContaining("refused"));
}

TEST_F(EarlyMessagesTest, whatStillWaitsWhenTheStartEndsIsRefusedAndEachMessageAnswered)
{
    connectHost();
    m_channel.hostSends(datagram(9, false, "never ") + datagram(9, true, "opened") + datagram(10, true, "nor this"));
    settle();
    EXPECT_EQ(answered(), std::vector<int>{});

    m_context->endHoldingEarlyMessages();
    settle();
    // The two datagrams for channel 9 form one message and get one answer, so the list is 9, 10
    // and not 9, 9, 10.
    EXPECT_EQ(answered(), (std::vector<int>{9, 10}));
    EXPECT_TRUE(m_trace.hasLineContaining("Host link message refused: channel 9 is not open"));

    // From now on at once; a channel that opens later gets nothing of before.
    m_channel.hostSends(datagram(11, true, "late"));
    settle();
    EXPECT_EQ(answered(), (std::vector<int>{9, 10, 11}));
    CRecordingCallback callback;
    SPDS::CProtokollPort* port = registerPort(9, callback);
    // The message for channel 9 was already refused, so a port that opens now must not find it.
    EXPECT_EQ(takeMessage(*port), std::nullopt);
}

TEST_F(EarlyMessagesTest, whatWaitsForAHostThatLeftIsDroppedWithoutAnAnswer)
{
    connectHost();
    m_channel.hostSends(datagram(9, true, "from a host that leaves"));
    settle();
    // The host goes before the waiting ends, so an answer would have nobody to reach; the messages
    // are dropped, and the port opened later stays empty.
    m_channel.disconnectHost();
    settle();
    m_context->endHoldingEarlyMessages();
    CRecordingCallback callback;
    SPDS::CProtokollPort* port = registerPort(9, callback);

    EXPECT_EQ(answered(), std::vector<int>{});
    EXPECT_EQ(takeMessage(*port), std::nullopt);
}

TEST_F(EarlyMessagesTest, moreThanTheStartMayHoldRefusesAllThatWaitsAndEndsTheWaiting)
{
    connectHost();
    // One such message fits under the limit, two exceed it by a byte or two, so it is the second
    // that ends the waiting.
    const std::string large(SPDS::CSpdReceiver::kMaxHeldBytes / 2 + 1, 'x');
    m_channel.hostSends(datagram(9, true, large) + datagram(10, true, large));
    settle();
    // The first message is refused as well, although it fitted when it came.
    EXPECT_EQ(answered(), (std::vector<int>{9, 10}));

    m_channel.hostSends(datagram(11, true, "no more waiting"));
    settle();
    // Answered at once although endHoldingEarlyMessages was never called: going over the limit
    // ended the waiting for good.
    EXPECT_EQ(answered(), (std::vector<int>{9, 10, 11}));
}

TEST_F(ContextTest, aMessageHandedOverWhileTheLinkIsDownFailsAtOnce)
{
    CRecordingCallback callback;
    SPDS::CProtokollPort* port = registerPort(6, callback);

    sendMessage(*port, "too early");
    settle();

    // No "error" here, unlike after a lost link, because there was no connection to lose.
    EXPECT_EQ(callback.take(), std::vector<std::string>{"failed"});
    EXPECT_TRUE(m_channel.takeSent().empty());
}

TEST_F(ContextTest, aDatagramNotReportedSentWithinTheTimeOutClosesAndReopensTheChannel)
{
    CRecordingCallback callback;
    SPDS::CProtokollPort* port = registerPort(4, callback);
    connectHost();
    m_channel.setCompleteSendsAtOnce(false);
    sendMessage(*port, "stuck");
    settle();

    // Stops 10 ms short to show that the channel is not closed early; the next 10 ms reach the
    // limit exactly.
    advance(SPDS::CSpdCommunicationChannelSender::kSendTimeoutMs - 10);
    EXPECT_EQ(m_channel.getCloseCount(), 0);
    advance(10);

    EXPECT_EQ(m_channel.getCloseCount(), 1);
    // The lost connection is reported first, then the message that was stuck on it.
    EXPECT_EQ(callback.take(), (std::vector<std::string>{"error", "failed"}));
    EXPECT_EQ(m_channel.getOpenCount(), 2);
    connectHost();
    EXPECT_EQ(m_channel.getPendingReceiveLength(), 7) << "the receiver starts again with a header";
    // The fake keeps its setting across closing and opening, so it has to be switched back for
    // this send to complete.
    m_channel.setCompleteSendsAtOnce(true);
    sendMessage(*port, "again");
    settle();
    EXPECT_EQ(callback.take(), std::vector<std::string>{"sent"});
}

TEST_F(ContextTest, theSendTimeOutCountsFromTheLastFragmentSent)
{
    constexpr std::uint32_t timeout = SPDS::CSpdCommunicationChannelSender::kSendTimeoutMs;
    CRecordingCallback callback;
    SPDS::CProtokollPort* port = registerPort(4, callback);
    connectHost();
    m_channel.setCompleteSendsAtOnce(false);

    // Three fragments, each reported 9000 ms after it went: slow, but
    // never 10000 ms without progress.
    sendMessage(*port, std::string(4000, 'x'));
    settle();
    for (int fragment = 0; fragment < 3; ++fragment) {
        // The whole message takes 27000 ms, far beyond the limit of 10000, and passes only because
        // each fragment starts the time again.
        advance(timeout - 1000);
        m_channel.completeSend();
        settle();
    }
    EXPECT_EQ(callback.take(), std::vector<std::string>{"sent"});
    EXPECT_EQ(m_channel.getCloseCount(), 0);

    // A message sent 6000 ms after the last one gets its full time from its
    // own fragment on.
    advance(6000);
    // Were the time still counted from the last fragment before, it would run out 4000 ms from
    // here, and the check at 9990 ms would find the channel closed.
    sendMessage(*port, "stuck");
    settle();
    advance(timeout - 10);
    EXPECT_EQ(m_channel.getCloseCount(), 0);
    EXPECT_TRUE(callback.take().empty());
    advance(10);
    EXPECT_EQ(m_channel.getCloseCount(), 1);
    EXPECT_EQ(callback.take(), (std::vector<std::string>{"error", "failed"}));
}

TEST_F(ContextTest, aRemovedPortNoLongerReceivesAndItsIdCanBeRegisteredAgain)
{
    CRecordingCallback first;
    CRecordingCallback second;
    SPDS::CProtokollPort* port = registerPort(22, first);
    connectHost();
    unregisterPort(port);

    m_channel.hostSends(datagram(22, true, "dropped"));
    settle();
    // The datagram is read off the stream and dropped, and the callback of the removed port is not
    // called.
    EXPECT_TRUE(first.take().empty());

    SPDS::CProtokollPort* again = registerPort(22, second);
    ASSERT_NE(again, nullptr);
    m_channel.hostSends(datagram(22, true, "taken"));
    settle();
    // Getting "taken" first shows that the new port inherits nothing sent for the id while nobody
    // held it.
    EXPECT_EQ(takeMessage(*again), "taken");
}

TEST_F(ContextTest, aDetachedChannelIsClosedOnceAndNeverUsedAgain)
{
    CRecordingCallback callback;
    SPDS::CProtokollPort* port = registerPort(4, callback);
    connectHost();

    m_context->detachChannel();
    settle();
    sendMessage(*port, "after the end");
    settle();

    EXPECT_EQ(m_channel.getCloseCount(), 1);
    // After a lost link the count would be 2; a detached channel stays closed.
    EXPECT_EQ(m_channel.getOpenCount(), 1) << "not opened again";
    // The "error" comes from closing the channel, the "failed" from the message handed over
    // afterwards.
    EXPECT_EQ(callback.take(), (std::vector<std::string>{"error", "failed"}));
    EXPECT_TRUE(m_channel.takeSent().empty());
}

TEST_F(ContextTest, onlyIdsInsideTheContextsRangesGetAPort)
{
    CRecordingCallback callback;
    // Tries the edges: 0, 79 and 255 are ends of the two ranges, 80 and 88 the ends of the gap
    // between them.
    EXPECT_NE(registerPort(0, callback), nullptr);
    EXPECT_NE(registerPort(79, callback), nullptr);
    EXPECT_NE(registerPort(90, callback), nullptr);
    EXPECT_NE(registerPort(255, callback), nullptr);
    EXPECT_EQ(registerPort(80, callback), nullptr);
    EXPECT_EQ(registerPort(88, callback), nullptr);
    // The refused ids leave no entry behind.
    EXPECT_EQ(m_context->getPortIds(), (std::vector<std::uint8_t>{0, 79, 90, 255}));
}

TEST_F(ContextTest, aThousandRandomDatagramsLeaveTheContextWorking)
{
    CRecordingCallback noise;
    CRecordingCallback callback;
    for (std::uint8_t id : {0, 1, 2, 4, 5, 6, 22, 89}) {
        registerPort(id, noise);
    }
    // Random ids stay below 200, so this port gets nothing but the final message.
    SPDS::CProtokollPort* port = registerPort(200, callback);
    connectHost();

    // The fixed seed gives the same stream on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string stream;
    for (int i = 0; i < 1000; ++i) {
        // Eight of the 200 possible ids have a port, so about 40 of the 1000 datagrams are queued
        // and the others take the path for ids nobody holds.
        const auto channel = static_cast<std::uint8_t>(random() % 200);
        // Lengths run from 0 to 299; a 0 also exercises the header that counts as a transmission
        // error.
        std::string payload(random() % 300, '\0');
        for (char& byte : payload) {
            byte = static_cast<char>(random());
        }
        // The last mark is random too, so some messages are left unfinished when the stream ends.
        stream += hostlink::encodeHeader(channel, static_cast<std::uint8_t>(random()), random() % 2 == 0,
                                         static_cast<std::uint32_t>(payload.size()));
        stream += payload;
    }
    m_channel.hostSends(stream);
    m_channel.hostSends(datagram(200, true, "still in step"));
    settle();

    // One byte too many or too few anywhere before would have turned this header into noise.
    EXPECT_EQ(takeMessage(*port), "still in step");
    EXPECT_EQ(m_channel.getInboxSize(), 0U);
}

}  // namespace
}  // namespace hostlinktest
