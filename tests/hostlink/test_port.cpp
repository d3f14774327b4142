// A channel's port: putting messages together, the queue of whole messages, and losing the link.
#include "HostLinkFormat.h"
#include "HostLinkTestSupport.h"

#include "SPDS/CProtokollPort.h"
#include "SPDS/CSpdSender.h"
#include "SPDI/SpdChannelIds.h"
#include "BTI/ITypedReader.h"
#include "BTI/ITypedWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives one port on channel 4 with hand-made fragments and checks which messages come out, what
// the callback hears and what reaches the sender. Incoming text goes through deliverFragment,
// whose flag marks the last piece; a whole message joins the queue, and receive takes the oldest
// or leaves the reader null. Outgoing data goes the other way, from a writer made by the port to
// this sender, which keeps its arguments instead of sending them.
class CCountingSender : public SPDS::CSpdSender {
public:
    std::int32_t send(std::int32_t channelId, std::string payload, SPDI::IProtokollCB* callback) override
    {
        channels.push_back(channelId);
        payloads.push_back(std::move(payload));
        callbacks.push_back(callback);
        return 1;
    }

    std::vector<std::int32_t> channels;
    std::vector<std::string> payloads;
    std::vector<SPDI::IProtokollCB*> callbacks;
};

std::string readAll(const MMU::CRcPtr<BTI::ITypedReader>& reader)
{
    // The buffer takes up to 65536 bytes in one read; resize then cuts it to the count that
    // readRaw returned, so that a short message compares equal without trailing zeros.
    std::string bytes(1 << 16, '\0');
    const std::int32_t count = reader->readRaw(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(count));
    return bytes;
}

class PortTest : public ::testing::Test {
protected:
    hostlinktest::CTraceRecorder m_trace;
    CCountingSender m_sender;
    hostlinktest::CRecordingCallback m_callback;
    // Made last, because it takes the addresses of the callback and the sender; members are
    // destroyed in reverse order, so both outlive it.
    SPDS::CProtokollPort m_port{4, &m_callback, &m_sender};
};

TEST_F(PortTest, aMessageOfThreeFragmentsWakesTheCallbackOnceAfterTheLast)
{
    m_port.deliverFragment(false, "abc");
    m_port.deliverFragment(false, "def");
    EXPECT_TRUE(m_callback.take().empty());
    m_port.deliverFragment(true, "g");
    EXPECT_EQ(m_callback.take(), std::vector<std::string>{"received"});

    MMU::CRcPtr<BTI::ITypedReader> reader;
    m_port.receive(reader);
    ASSERT_FALSE(reader.isNull());
    EXPECT_EQ(readAll(reader), "abcdefg");
}

TEST_F(PortTest, completeMessagesAreHandedOutOldestFirstThenNothing)
{
    m_port.deliverFragment(true, hostlink::encodeLong(1));
    m_port.deliverFragment(true, hostlink::encodeLong(2));

    std::vector<std::int32_t> values;
    for (int i = 0; i < 2; ++i) {
        MMU::CRcPtr<BTI::ITypedReader> reader;
        m_port.receive(reader);
        ASSERT_FALSE(reader.isNull());
        std::int32_t value = 0;
        reader->readLong(value);
        values.push_back(value);
    }
    EXPECT_EQ(values, (std::vector<std::int32_t>{1, 2}));

    MMU::CRcPtr<BTI::ITypedReader> none;
    m_port.receive(none);
    EXPECT_TRUE(none.isNull());
}

TEST_F(PortTest, lostLinkDiscardsThePartMessageAndTellsTheCallback)
{
    m_port.deliverFragment(false, "stale");
    m_port.connectionLost();
    EXPECT_EQ(m_callback.take(), std::vector<std::string>{"error"});

    // If the five bytes of the part message had survived the lost link, this reader would give
    // "stalefresh".
    m_port.deliverFragment(true, "fresh");
    MMU::CRcPtr<BTI::ITypedReader> reader;
    m_port.receive(reader);
    ASSERT_FALSE(reader.isNull());
    EXPECT_EQ(readAll(reader), "fresh");
}

// Whole messages of a host that left are not served: their answers would go
// to the next host, and a burst of them (monitor commands through the
// tunnel) would take the datagrams that host's answers need.
TEST_F(PortTest, lostLinkDropsTheDepartedHostsUntakenMessages_theNextHostsAreServed)
{
    for (int i = 0; i < 3; ++i) {
        m_port.deliverFragment(true, "departed");
    }
    ASSERT_EQ(m_port.getQueuedCount(), 3U);
    // Empties the record of the three arrivals, so that the next check sees only what the lost
    // link reports.
    m_callback.take();

    m_port.connectionLost();
    EXPECT_EQ(m_callback.take(), std::vector<std::string>{"error"});
    EXPECT_EQ(m_port.getQueuedCount(), 0U);
    MMU::CRcPtr<BTI::ITypedReader> none;
    m_port.receive(none);
    EXPECT_TRUE(none.isNull());

    m_port.deliverFragment(true, "next");
    MMU::CRcPtr<BTI::ITypedReader> reader;
    m_port.receive(reader);
    ASSERT_FALSE(reader.isNull());
    EXPECT_EQ(readAll(reader), "next");
}

TEST_F(PortTest, aMessageGrowingBeyondTheLargestAcceptedIsDiscardedToItsLastDatagram)
{
    // Two halves fill the limit, and the single byte after them goes over it. The later pieces
    // still belong to the refused message, up to the fragment whose flag is true; taking them for
    // a new message would queue its tail.
    const std::string piece(SPDI::kMaxMessageSize / 2, 'x');
    m_port.deliverFragment(false, piece);
    m_port.deliverFragment(false, piece);
    m_port.deliverFragment(false, "y");  // one byte too many
    m_port.deliverFragment(false, piece);
    m_port.deliverFragment(true, "end of the refused message");
    m_port.deliverFragment(true, "next");

    EXPECT_TRUE(m_trace.hasLineContaining("Host link message discarded"));
    EXPECT_EQ(m_callback.take(), std::vector<std::string>{"received"});
    MMU::CRcPtr<BTI::ITypedReader> reader;
    m_port.receive(reader);
    ASSERT_FALSE(reader.isNull());
    EXPECT_EQ(readAll(reader), "next");
    EXPECT_EQ(m_port.getQueuedCount(), 0U);
}

TEST_F(PortTest, writersSendOnThePortsChannelWithItsCallback)
{
    {
        // The writer lives in a block of its own so that its reference is gone before the sender
        // is looked at; the test itself makes no call to send.
        MMU::CRcPtr<BTI::ITypedWriter> writer;
        m_port.createWriter(writer);
        writer->writeLong(42);
    }
    ASSERT_EQ(m_sender.payloads.size(), 1U);
    EXPECT_EQ(m_sender.channels[0], 4);
    EXPECT_EQ(m_sender.callbacks[0], &m_callback);
    EXPECT_EQ(m_sender.payloads[0], hostlink::encodeLong(42));
    EXPECT_TRUE(m_trace.assertions().empty());
}

}  // namespace

namespace {

std::size_t countContaining(const std::vector<std::string>& lines, const std::string& text)
{
    std::size_t count = 0;
    for (const std::string& line : lines) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

}  // namespace

TEST_F(PortTest, aFloodNobodyTakes_keepsTheNewestMessagesAndReportsTheDropOnce)
{
    // Ten more than the queue holds. The values run from 0, so the ones pushed out are 0 to 9 and
    // the oldest left is 10.
    const std::size_t sent = SPDS::CProtokollPort::kMaxQueuedMessages + 10;
    for (std::size_t i = 0; i < sent; ++i) {
        m_port.deliverFragment(true, hostlink::encodeLong(static_cast<std::int32_t>(i)));
    }
    EXPECT_EQ(m_port.getQueuedCount(), SPDS::CProtokollPort::kMaxQueuedMessages);
    // Ten messages are dropped, yet the trace gets one line, so a flood of messages does not
    // become a flood of warnings.
    EXPECT_EQ(countContaining(m_trace.lines(), "Host link messages dropped"), 1u);

    MMU::CRcPtr<BTI::ITypedReader> reader;
    m_port.receive(reader);
    ASSERT_FALSE(reader.isNull());
    std::int32_t oldestKept = -1;
    reader->readLong(oldestKept);
    EXPECT_EQ(oldestKept, 10);
}

TEST_F(PortTest, largeMessagesAreBoundedByTheirBytes_theNewestIsAlwaysKept)
{
    // Just over half the byte limit, so two never fit together: with a limit of 100, one would
    // have 51 bytes and a pair 102. The arriving message pushes out the one before it, although
    // the number of messages is small.
    const std::string big(SPDS::CProtokollPort::kMaxQueuedBytes / 2 + 1, 'x');
    for (int i = 0; i < 3; ++i) {
        m_port.deliverFragment(true, big);
    }
    EXPECT_EQ(m_port.getQueuedCount(), 1u);
    const std::string huge(SPDS::CProtokollPort::kMaxQueuedBytes, 'y');
    m_port.deliverFragment(true, huge);
    EXPECT_EQ(m_port.getQueuedCount(), 1u);
    MMU::CRcPtr<BTI::ITypedReader> reader;
    m_port.receive(reader);
    ASSERT_FALSE(reader.isNull());
    EXPECT_EQ(readAll(reader).substr(0, 1), "y");
}
