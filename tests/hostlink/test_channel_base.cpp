// The shared behaviour of byte channels: open and close, one transfer per direction, connection reports.
#include "HostLinkTestSupport.h"

#include "IOPI/ICommunicationChannelCB.h"
#include "IOPI/IOPointCasts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the channel's reports as texts in order, with the length for transfers. It has no lock, as
// these tests drive the channel from a single thread.
class CChannelEvents : public IOPI::ICommunicationChannelCB {
public:
    void connected() override { calls.push_back("connected"); }
    void disconnected() override { calls.push_back("disconnected"); }
    void received(std::int32_t length) override { calls.push_back("received " + std::to_string(length)); }
    void sent(std::int32_t length) override { calls.push_back("sent " + std::to_string(length)); }
    void transmissionError() override { calls.push_back("error"); }

    std::vector<std::string> calls;
};

class ChannelBaseTest : public ::testing::Test {
protected:
    // Declared first, so the recorder is installed before the channel is built and outlives it.
    hostlinktest::CTraceRecorder m_trace;
    hostlinktest::CFakeChannel m_channel;
    CChannelEvents m_events;
};

TEST_F(ChannelBaseTest, openWithoutACallbackAnswersFalseAndDoesNotOpenTheDevice)
{
    EXPECT_FALSE(m_channel.open());
    // Zero shows that the refusal came before doOpen was reached. Likewise the count stays at 1
    // below, when a second open answers true without touching the device.
    EXPECT_EQ(m_channel.getOpenCount(), 0);
    ASSERT_TRUE(m_channel.registerReceiverCB(&m_events));
    EXPECT_TRUE(m_channel.open());
    EXPECT_TRUE(m_channel.open()) << "already open";
    EXPECT_EQ(m_channel.getOpenCount(), 1);
}

TEST_F(ChannelBaseTest, transfersNeedAnOpenConnectedChannelAndOneAtATimePerDirection)
{
    std::uint8_t buffer[4]{};
    ASSERT_TRUE(m_channel.registerReceiverCB(&m_events));
    EXPECT_FALSE(m_channel.receive(buffer, 4)) << "closed";
    ASSERT_TRUE(m_channel.open());
    EXPECT_FALSE(m_channel.receive(buffer, 4)) << "not connected";
    m_channel.connectHost();
    // With sends completed at once, the first send would be over before the second was tried, and
    // the second would not be refused.
    m_channel.setCompleteSendsAtOnce(false);
    EXPECT_TRUE(m_channel.receive(buffer, 4));
    EXPECT_FALSE(m_channel.receive(buffer, 4)) << "a receive is pending";
    EXPECT_TRUE(m_channel.send(buffer, 2)) << "the other direction is free";
    EXPECT_FALSE(m_channel.send(buffer, 2));
    m_channel.completeSend();
    // Exactly the 4 bytes asked for, so the receive completes inside this call, after the send
    // that was completed first.
    m_channel.hostSends("wxyz");
    EXPECT_EQ(m_events.calls, (std::vector<std::string>{"connected", "sent 2", "received 4"}));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 4), "wxyz");
}

TEST_F(ChannelBaseTest, aZeroLengthTransferCompletesAtOnce)
{
    ASSERT_TRUE(m_channel.registerReceiverCB(&m_events));
    ASSERT_TRUE(m_channel.open());
    m_channel.connectHost();
    // The fake serves nothing into a null buffer, so the report of 0 bytes comes from the shared
    // channel code and needs no host data.
    EXPECT_TRUE(m_channel.receive(nullptr, 0));
    EXPECT_TRUE(m_channel.send(nullptr, 0));
    EXPECT_EQ(m_events.calls, (std::vector<std::string>{"connected", "received 0", "sent 0"}));
}

TEST_F(ChannelBaseTest, losingTheLinkClearsPendingTransfersClosesAndReportsOnce)
{
    std::uint8_t buffer[4]{};
    ASSERT_TRUE(m_channel.registerReceiverCB(&m_events));
    ASSERT_TRUE(m_channel.open());
    m_channel.connectHost();
    ASSERT_TRUE(m_channel.receive(buffer, 4));
    m_channel.disconnectHost();
    EXPECT_FALSE(m_channel.isOpen());
    EXPECT_FALSE(m_channel.isConnected());
    // The lost receive gets no report of its own, neither an error nor a length; the single
    // "disconnected" stands for it.
    EXPECT_EQ(m_events.calls, (std::vector<std::string>{"connected", "disconnected"}));
    EXPECT_FALSE(m_channel.close()) << "closed already";

    // Opening again is what proves the clean-up: a pending mark left from before would make the
    // receive below answer false, as a second receive does on a live connection.
    ASSERT_TRUE(m_channel.open());
    m_channel.connectHost();
    EXPECT_TRUE(m_channel.receive(buffer, 4)) << "the old receive no longer counts as pending";
}

TEST_F(ChannelBaseTest, losingTheLinkWhileASendIsPendingClearsItAndClosesTheDevice)
{
    std::uint8_t buffer[4]{};
    ASSERT_TRUE(m_channel.registerReceiverCB(&m_events));
    ASSERT_TRUE(m_channel.open());
    m_channel.connectHost();
    m_channel.setCompleteSendsAtOnce(false);
    ASSERT_TRUE(m_channel.send(buffer, 4));
    m_channel.disconnectHost();
    // One loss closes the device once, even with a send still unreported.
    EXPECT_EQ(m_channel.getCloseCount(), 1);
    ASSERT_TRUE(m_channel.open());
    m_channel.connectHost();
    EXPECT_TRUE(m_channel.send(buffer, 4)) << "the lost send no longer counts as pending";
    // No "sent" appears: the first send was lost, and the second is still waiting because
    // completion is switched off.
    EXPECT_EQ(m_events.calls, (std::vector<std::string>{"connected", "disconnected", "connected"}));
}

// Counts the settings it is given.
class CConfigurableChannel : public hostlinktest::CFakeChannel {
public:
    int configured{0};

protected:
    bool doConfigure(std::int32_t /*first*/, std::int32_t /*second*/) override
    {
        ++configured;
        // Refuses on purpose, so the test can tell the answer of configure apart from the answer
        // of the device.
        return false;
    }
};

TEST_F(ChannelBaseTest, configureReachesTheDeviceOnlyWhileClosedAndAlwaysAnswersTrue)
{
    CConfigurableChannel channel;
    ASSERT_TRUE(channel.registerReceiverCB(&m_events));
    EXPECT_TRUE(channel.configure(1, 2)) << "true although the device refused";
    EXPECT_EQ(channel.configured, 1);
    ASSERT_TRUE(channel.open());
    EXPECT_TRUE(channel.configure(1, 2));
    EXPECT_EQ(channel.configured, 1) << "ignored while open";
}

TEST_F(ChannelBaseTest, callbackRegistrationKeepsTheFirstAndOnlyItsOwnerMayRemoveIt)
{
    CChannelEvents other;
    EXPECT_TRUE(m_channel.registerReceiverCB(&m_events));
    // A second callback is refused, not swapped in: the first can still be removed by its owner
    // afterwards, and only then is the place free for the other.
    EXPECT_FALSE(m_channel.registerReceiverCB(&other));
    EXPECT_FALSE(m_channel.unregisterReceiverCB(&other));
    EXPECT_TRUE(m_channel.unregisterReceiverCB(&m_events));
    EXPECT_TRUE(m_channel.registerReceiverCB(&other));
    // Refused registrations are ordinary answers and must not raise an assertion.
    EXPECT_TRUE(m_trace.assertions().empty());
}

TEST_F(ChannelBaseTest, theChannelCastFindsTheChannelFaceAndNothingElse)
{
    // Starts from the base type, so the cast has to find the channel behind it; a plain point and
    // null both give null.
    IOPI::IIOPoint* point = &m_channel;
    EXPECT_EQ(IOPI::toCommunicationChannel(point), &m_channel);
    EXPECT_EQ(IOPI::toCommunicationChannel(nullptr), nullptr);
    IOPI::IIOPoint plain;
    EXPECT_EQ(IOPI::toCommunicationChannel(&plain), nullptr);
}

}  // namespace
