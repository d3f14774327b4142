// The monitor tunnel: the monitor context's datagrams travel as messages on channel 89 of the main context.
#include "ContextFixture.h"
#include "HostLinkFormat.h"

#include "SPDS/CCommunicationChannelProtokollPort.h"
#include "SPDS/CSpdCommunicationChannelSender.h"
#include "IOPI/ICommunicationChannelCB.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace hostlinktest {
namespace {

// Wraps the payload in one datagram for the channel, with the second field fixed at 0. Nesting two
// calls gives what the tunnel puts on the link: the outer one for channel 89, the inner one for a
// monitor channel. The inner datagram is plain payload to the outer one, so the outer `last` says
// nothing about the inner message.
std::string datagram(std::uint8_t channel, bool last, const std::string& payload)
{
    return hostlink::encodeDatagram(hostlink::SDatagram{channel, 0, last, payload});
}

// "Main" on the scripted channel, the tunnel on its channel 89, "Monitor" (80-88) on the tunnel.
class TunnelTest : public ContextFixture {
protected:
    void SetUp() override
    {
        ContextFixture::SetUp();
        m_tunnel = std::make_unique<SPDS::CCommunicationChannelProtokollPort>();
        // The tunnel has two sides: towards the main context it is the callback of the port on
        // channel 89, and it sends through that same port. Towards the monitor context it is the
        // byte channel handed over in the next step.
        m_tunnel->setTunnelPort(registerPort(89, *m_tunnel));
        m_monitor = std::make_unique<SPDS::CSpdCommunicationChannelContext>(m_tunnel.get(), "Monitor", m_thread.get());
        m_monitor->addRange(80, 88);
        settle();
    }

    void TearDown() override
    {
        // Lets pending work end before the ports are removed. Then the order is the reverse of
        // SetUp: each port leaves the monitor context before it is deleted, and the context goes
        // after its ports.
        settle();
        for (SPDS::CProtokollPort* port : m_monitorPorts) {
            m_monitor->removePort(port);
            delete port;
        }
        m_monitor.reset();
        ContextFixture::TearDown();
        // Last of all, because the monitor context was built on the tunnel's raw pointer and the
        // port on channel 89 was registered with the tunnel as its callback.
        m_tunnel.reset();
    }

    SPDS::CProtokollPort* registerMonitorPort(std::uint8_t channelId, SPDI::IProtokollCB& callback)
    {
        // Gives null for a channel the monitor context refuses, such as 79. Only real ports are
        // remembered, and TearDown removes and deletes them, so a test must not delete one itself.
        SPDS::CProtokollPort* port = m_monitor->createPort(channelId, &callback);
        if (port != nullptr) {
            m_monitorPorts.push_back(port);
        }
        return port;
    }

    std::unique_ptr<SPDS::CCommunicationChannelProtokollPort> m_tunnel;
    std::unique_ptr<SPDS::CSpdCommunicationChannelContext> m_monitor;
    std::vector<SPDS::CProtokollPort*> m_monitorPorts;
};

TEST_F(TunnelTest, aMonitorMessageTravelsAsOneInnerDatagramPerChannel89Message)
{
    CRecordingCallback callback;
    SPDS::CProtokollPort* port = registerMonitorPort(80, callback);
    connectHost();

    // Long enough for three datagrams: 1886 + 1886 + 228 bytes. A full one is 1900 bytes on the
    // link, 1886 of message and 14 for the two headers, 7 each.
    std::string message(4000, 't');
    sendMessage(*port, message);
    settle();

    const std::vector<std::string> sent = m_channel.takeSent();
    ASSERT_EQ(sent.size(), 3U);
    // The outer datagram is marked last even here, as each inner datagram is a complete channel 89
    // message. Only the inner flag shows that the monitor message goes on.
    EXPECT_EQ(sent[0], datagram(89, true, datagram(80, false, message.substr(0, 1886))));
    EXPECT_EQ(sent[0].size(), 1900U);
    EXPECT_EQ(sent[1], datagram(89, true, datagram(80, false, message.substr(1886, 1886))));
    EXPECT_EQ(sent[2], datagram(89, true, datagram(80, true, message.substr(3772))));
    // One report for the whole message, not one for each of the three datagrams.
    EXPECT_EQ(callback.take(), std::vector<std::string>{"sent"});
}

TEST_F(TunnelTest, innerDatagramsFromTheHostReachTheMonitorPortsInOrder)
{
    CRecordingCallback callback80;
    CRecordingCallback callback81;
    SPDS::CProtokollPort* port80 = registerMonitorPort(80, callback80);
    SPDS::CProtokollPort* port81 = registerMonitorPort(81, callback81);
    connectHost();

    m_channel.hostSends(datagram(89, true, datagram(81, true, "first")));
    // Two inner datagrams in a single channel 89 message: the tunnel's reader has to go on after
    // the first one, and port 80 gets two separate messages with a report for each.
    m_channel.hostSends(datagram(89, true, datagram(80, true, "second") + datagram(80, true, "third")));
    settle();

    EXPECT_EQ(takeMessage(*port81), "first");
    EXPECT_EQ(takeMessage(*port80), "second");
    EXPECT_EQ(takeMessage(*port80), "third");
    EXPECT_EQ(callback80.take(), (std::vector<std::string>{"received", "received"}));
}

TEST_F(TunnelTest, aChannel89MessageThatEndsInsideAnInnerDatagramIsDroppedWithoutHarm)
{
    CRecordingCallback callback;
    SPDS::CProtokollPort* port = registerMonitorPort(81, callback);
    connectHost();

    // Cut after 3 bytes, which is inside the 7-byte inner header, so not even the length is known.
    m_channel.hostSends(datagram(89, true, datagram(81, true, "whole").substr(0, 3)));
    // Here the inner header is complete but announces 10 bytes, and only 4 follow.
    m_channel.hostSends(datagram(89, true, hostlink::encodeHeader(81, 0, true, 10) + "four"));
    m_channel.hostSends(datagram(89, true, datagram(81, true, "after")));
    settle();

    EXPECT_TRUE(m_trace.hasLineContaining("Monitor tunnel message ended inside a datagram"));
    // The remains of the broken messages must not be joined with the next one: "after" arrives
    // unchanged, and nothing else was delivered.
    EXPECT_EQ(takeMessage(*port), "after");
    EXPECT_EQ(takeMessage(*port), std::nullopt);
}

TEST_F(TunnelTest, withTheHostLinkDownAMonitorMessageFailsAtOnceAndTheTunnelWorksAgain)
{
    CRecordingCallback callback;
    SPDS::CProtokollPort* port = registerMonitorPort(80, callback);

    // The channel-89 message fails at once, and so does the monitor message
    // inside it; the monitor's ports hear that the link is gone.
    sendMessage(*port, "nobody listens");
    settle();
    EXPECT_EQ(callback.take(), (std::vector<std::string>{"error", "failed"}));

    connectHost();
    sendMessage(*port, "now it goes");
    settle();
    EXPECT_EQ(callback.take(), std::vector<std::string>{"sent"});
    EXPECT_EQ(m_channel.takeSent(), std::vector<std::string>{datagram(89, true, datagram(80, true, "now it goes"))});
}

// The host leaves while the monitor is connected through the tunnel.
struct SLinkLoss {
    const char* name;
    bool messageInFlight;  // a monitor message waits for its channel-89 sent report
    std::vector<std::string> heardOn80;
};

// GoogleTest finds this by argument lookup and shows the case's name in its messages instead of
// the struct's bytes.
void PrintTo(const SLinkLoss& loss, std::ostream* out)
{
    *out << loss.name;
}

class TunnelLinkLossTest : public TunnelTest, public ::testing::WithParamInterface<SLinkLoss> {};

TEST_P(TunnelLinkLossTest, theMonitorPortsAreToldWhenTheHostLinkGoes)
{
    const SLinkLoss& loss = GetParam();
    CRecordingCallback callback80;
    CRecordingCallback callback81;
    SPDS::CProtokollPort* port80 = registerMonitorPort(80, callback80);
    registerMonitorPort(81, callback81);
    connectHost();
    // Set only after the host is connected: from now on the scripted channel holds back its sent
    // reports, so a message sent below is still under way when the host leaves.
    m_channel.setCompleteSendsAtOnce(false);
    if (loss.messageInFlight) {
        sendMessage(*port80, "record");
        settle();
    }

    m_channel.disconnectHost();
    settle();

    EXPECT_EQ(callback80.take(), loss.heardOn80);
    // Port 81 sent nothing, so it hears of the lost link in both cases but never of a failed
    // message.
    EXPECT_EQ(callback81.take(), std::vector<std::string>{"error"});
    connectHost();
    m_channel.setCompleteSendsAtOnce(true);
    m_channel.takeSent();
    sendMessage(*port80, "again");
    settle();
    EXPECT_EQ(callback80.take(), std::vector<std::string>{"sent"}) << "the tunnel is open again";
}

INSTANTIATE_TEST_SUITE_P(Tunnel, TunnelLinkLossTest,
                         ::testing::Values(SLinkLoss{"idle", false, {"error"}},
                                           SLinkLoss{"withAMessageOnTheWay", true, {"error", "failed"}}),
                         [](const ::testing::TestParamInfo<SLinkLoss>& param) {
                             // Becomes the end of the test's name, so the names in the list may
                             // hold only letters, digits and underscores.
                             return std::string(param.param.name);
                         });

TEST_F(TunnelTest, theTunnelOwnsChannel89AndTheMonitorContextOnlyItsRange)
{
    CRecordingCallback callback;
    // SetUp already registered the tunnel on channel 89 of the main context, so a second port
    // there is refused, with an assertion in the trace.
    EXPECT_EQ(m_context->createPort(89, &callback), nullptr) << "registered twice";
    EXPECT_EQ(m_trace.takeAssertions(), std::vector<std::string>{"CSpdContext:112"});
    // 79 and 89 lie just outside the range 80 to 88 given in SetUp, and 88 is its last channel.
    EXPECT_EQ(registerMonitorPort(79, callback), nullptr);
    EXPECT_EQ(registerMonitorPort(89, callback), nullptr);
    EXPECT_NE(registerMonitorPort(88, callback), nullptr);
}

// Records a byte channel's reports (they come on the protocol thread).
class CChannelReports : public IOPI::ICommunicationChannelCB {
public:
    void connected() override { add("connected"); }
    void disconnected() override { add("disconnected"); }
    void received(std::int32_t length) override { add("received " + std::to_string(length)); }
    void sent(std::int32_t length) override { add("sent " + std::to_string(length)); }
    void transmissionError() override { add("error"); }

    std::vector<std::string> take()
    {
        // The test thread reads while the protocol thread may add. The swap empties the list under
        // the lock, so each call returns just the reports since the previous one.
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> calls;
        calls.swap(m_calls);
        return calls;
    }

private:
    void add(std::string call)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(std::move(call));
    }

    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

using BareTunnelTest = ContextFixture;

TEST_F(BareTunnelTest, aChannel89MessageThatFailedDoesNotLendItsLengthToTheNextOne)
{
    // Uses the tunnel as a bare byte channel, without a monitor context, so that the reported
    // lengths can be seen directly.
    SPDS::CCommunicationChannelProtokollPort tunnel;
    tunnel.setTunnelPort(registerPort(89, tunnel));
    CChannelReports reports;
    ASSERT_TRUE(tunnel.registerReceiverCB(&reports));
    ASSERT_TRUE(tunnel.open());
    const std::string lost = datagram(80, true, "lost");
    const std::string next = datagram(80, true, "goes out");

    // The host link is down: the channel-89 message fails, the tunnel
    // closes itself and the monitor side opens it again.
    ASSERT_TRUE(
        tunnel.send(reinterpret_cast<const std::uint8_t*>(lost.data()), static_cast<std::int32_t>(lost.size())));
    settle();
    // The tunnel has already reported "disconnected" by itself when the message failed, so this
    // call adds no second report. The two "connected" reports come from the two open calls, though
    // no host is there yet.
    tunnel.close();
    ASSERT_TRUE(tunnel.open());
    EXPECT_EQ(reports.take(), (std::vector<std::string>{"connected", "disconnected", "connected"}));

    connectHost();
    ASSERT_TRUE(
        tunnel.send(reinterpret_cast<const std::uint8_t*>(next.data()), static_cast<std::int32_t>(next.size())));
    settle();
    // The length is that of the bytes given to `send`, without the channel 89 header: 7 + 8 = 15
    // for "goes out". Had the 11 bytes of the failed message been kept, the report would say 26 or
    // 11.
    EXPECT_EQ(reports.take(), std::vector<std::string>{"sent " + std::to_string(next.size())});
    EXPECT_EQ(m_channel.takeSent(), std::vector<std::string>{datagram(89, true, next)});

    // The reports object is destroyed before the tunnel, as it was declared later, so it has to be
    // unregistered while both exist.
    tunnel.close();
    tunnel.unregisterReceiverCB(&reports);
    settle();
}

}  // namespace
}  // namespace hostlinktest
