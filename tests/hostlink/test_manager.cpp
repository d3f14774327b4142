// The serial-protocol manager: building the contexts on the host byte channel, registering channels, control channel 0.
#include "HostLinkFormat.h"
#include "HostLinkTestSupport.h"
#include "support/OxfFixture.h"

#include "MSGI/MessageDelivery.h"
#include "SPDS/CSerialProtokollMGR.h"
#include "SPDI/IProtokollPort.h"
#include "BTI/ITypedReader.h"
#include "IOPI/IIOPointMGR.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace hostlinktest {
namespace {

std::string controlMessage(const std::vector<std::int32_t>& longs)
{
    return hostlink::encodeDatagram(hostlink::SDatagram{0, 0, true, hostlink::encodeLongs(longs)});
}

class ManagerTest : public OxfFixture {
protected:
    void SetUp() override
    {
        OxfFixture::SetUp();
        // The link reads from a host only once the machine's messages are delivered.
        MSGI::startMessageDelivery();
        m_thread = std::make_unique<OMThread>("SPD", 12, 0, 100);
        IOPI::IIOPointMGR::getInstance()->registerIOPoint("comHostViaTcpIp", &m_channel);
    }

    void TearDown() override
    {
        settle();
        for (SPDI::IProtokollPort* port : m_ports) {
            m_manager->unregisterChannel(port);
            delete port;
        }
        settle();
        m_manager.reset();
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("comHostViaTcpIp");
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("comHostViaUsb");
        m_thread.reset();
        EXPECT_EQ(m_trace.assertions(), std::vector<std::string>{});
        MSGI::resetMessageDelivery();
        OxfFixture::TearDown();
    }

    void createManager()
    {
        m_manager = std::make_unique<SPDS::CSerialProtokollMGR>();
        m_manager->setThread(m_thread.get());
        m_manager->doCreateSubSystem();
        settle();
    }

    SPDI::IProtokollPort* registerChannel(std::uint8_t channelId)
    {
        SPDI::IProtokollPort* port = m_manager->registerChannel(channelId, &m_client);
        if (port != nullptr) {
            m_ports.push_back(port);
        }
        return port;
    }

    void unregisterChannel(SPDI::IProtokollPort* port)
    {
        m_manager->unregisterChannel(port);
        m_ports.erase(std::find(m_ports.begin(), m_ports.end(), port));
        delete port;
    }

    // What the machine sent since the last call, after the host sent `bytes`.
    std::vector<std::string> exchange(const std::string& bytes)
    {
        m_channel.takeSent();
        m_channel.hostSends(bytes);
        settle();
        return m_channel.takeSent();
    }

    CTraceRecorder m_trace;
    CFakeChannel m_channel;
    CRecordingCallback m_client;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<SPDS::CSerialProtokollMGR> m_manager;
    std::vector<SPDI::IProtokollPort*> m_ports;
};

TEST_F(ManagerTest, hostReadyIsAnsweredWithEveryChannelMainContextFirstIdsAscending)
{
    createManager();
    for (const std::uint8_t id : {81, 6, 85, 2, 80, 22, 1, 5, 4}) {
        ASSERT_NE(registerChannel(id), nullptr) << int{id};
    }
    m_channel.connectHost();
    settle();

    const std::vector<std::string> sent = exchange(controlMessage({3}));

    // The display snapshot's 85 lies in the monitor range 80-88 but is
    // served by "Main": it is announced with the main channels.
    std::vector<std::string> expected;
    for (const std::int32_t id : {0, 1, 2, 4, 5, 6, 22, 85, 89, 80, 81}) {
        expected.push_back(controlMessage({1, id}));
    }
    EXPECT_EQ(sent, expected);
    EXPECT_TRUE(m_manager->isHostAnnounced());
}

TEST_F(ManagerTest, checkIsAnsweredWithFourAndOtherCommandsWithNothing)
{
    createManager();
    m_channel.connectHost();
    settle();

    EXPECT_EQ(exchange(controlMessage({4})), std::vector<std::string>{controlMessage({4})});
    EXPECT_TRUE(exchange(controlMessage({5})).empty());
    EXPECT_TRUE(exchange(controlMessage({77})).empty());
    EXPECT_TRUE(exchange(hostlink::encodeDatagram(hostlink::SDatagram{0, 0, true, "x"})).empty());
    EXPECT_EQ(exchange(controlMessage({4})), std::vector<std::string>{controlMessage({4})}) << "still answering";
    EXPECT_FALSE(m_manager->isHostAnnounced());
}

TEST_F(ManagerTest, openingsAndClosingsAreAnnouncedOnlyAfterTheHostSaidItIsReady)
{
    createManager();
    m_channel.connectHost();
    settle();
    registerChannel(4);
    settle();
    EXPECT_TRUE(m_channel.takeSent().empty()) << "the host has not said it is ready";

    exchange(controlMessage({3}));
    SPDI::IProtokollPort* port = registerChannel(22);
    settle();
    EXPECT_EQ(m_channel.takeSent(), std::vector<std::string>{controlMessage({1, 22})});

    unregisterChannel(port);
    settle();
    EXPECT_EQ(m_channel.takeSent(), std::vector<std::string>{controlMessage({2, 22})});
}

TEST_F(ManagerTest, idsGoToTheContextWhoseRangeHoldsThem)
{
    createManager();
    m_channel.connectHost();
    settle();
    exchange(controlMessage({3}));
    ASSERT_NE(registerChannel(90), nullptr);
    ASSERT_NE(registerChannel(88), nullptr);
    CRecordingCallback snapshot;
    SPDI::IProtokollPort* port85 = m_manager->registerChannel(85, &snapshot);
    ASSERT_NE(port85, nullptr);
    m_ports.push_back(port85);
    settle();
    m_channel.takeSent();

    // The display snapshot's 85 is served by "Main" on the host stream; 88
    // is a monitor channel and travels inside channel 89.
    for (const std::uint8_t id : {85, 88}) {
        m_channel.hostSends(hostlink::encodeDatagram(hostlink::SDatagram{id, 0, true, "outside"}));
    }
    m_channel.hostSends(hostlink::encodeDatagram(hostlink::SDatagram{90, 0, true, "main"}));
    for (const std::uint8_t id : {85, 88}) {
        m_channel.hostSends(hostlink::encodeDatagram(
            hostlink::SDatagram{89, 0, true, hostlink::encodeDatagram(hostlink::SDatagram{id, 0, true, "inside"})}));
    }
    settle();
    EXPECT_EQ(m_client.count("received"), 2);
    EXPECT_EQ(snapshot.take(), std::vector<std::string>{"received"});
    MMU::CRcPtr<BTI::ITypedReader> message;
    port85->receive(message);
    ASSERT_FALSE(message.isNull());
    std::string bytes(16, '\0');
    bytes.resize(static_cast<std::size_t>(message->readRaw(bytes.data(), static_cast<std::int32_t>(bytes.size()))));
    EXPECT_EQ(bytes, "outside");
}

// A quick host: its request waits for the channel that opens during the
// start; one for a channel that never opens is answered "2, id" (closed) on
// channel 0 once the machine has started, and later ones at once.
TEST_F(ManagerTest, aMessageBeforeItsChannelOpensWaitsForIt_oneForNoChannelIsAnsweredClosed)
{
    createManager();
    m_channel.connectHost();
    settle();
    EXPECT_TRUE(exchange(hostlink::encodeDatagram(hostlink::SDatagram{2, 0, true, "script"}) +
                         hostlink::encodeDatagram(hostlink::SDatagram{200, 0, true, "nobody"}))
                    .empty());

    SPDI::IProtokollPort* port = registerChannel(2);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(m_client.take(), std::vector<std::string>{"received"});
    MMU::CRcPtr<BTI::ITypedReader> message;
    port->receive(message);
    EXPECT_FALSE(message.isNull());

    m_manager->doStart();
    settle();
    EXPECT_EQ(m_channel.takeSent(), std::vector<std::string>{controlMessage({2, 200})});
    EXPECT_EQ(exchange(hostlink::encodeDatagram(hostlink::SDatagram{201, 0, true, "late"})),
              std::vector<std::string>{controlMessage({2, 201})});
    EXPECT_TRUE(m_trace.hasLineContaining("Host link message refused: channel 200 is not open"));
}

TEST_F(ManagerTest, withoutAHostByteChannelEveryRegistrationGivesNull)
{
    IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("comHostViaTcpIp");
    createManager();
    EXPECT_EQ(registerChannel(4), nullptr);
    EXPECT_EQ(registerChannel(80), nullptr);
    EXPECT_TRUE(m_trace.hasLineContaining("No host byte channel"));
    EXPECT_EQ(m_channel.getOpenCount(), 0);
}

TEST_F(ManagerTest, theUsbChannelIsPreferredWhenItExists)
{
    CFakeChannel usb;
    IOPI::IIOPointMGR::getInstance()->registerIOPoint("comHostViaUsb", &usb);
    createManager();
    EXPECT_EQ(usb.getOpenCount(), 1);
    EXPECT_EQ(m_channel.getOpenCount(), 0);
    settle();
    m_manager.reset();
}

TEST_F(ManagerTest, registeringAnIdTwiceAssertsAndGivesNull)
{
    createManager();
    ASSERT_NE(registerChannel(4), nullptr);
    EXPECT_EQ(m_manager->registerChannel(4, &m_client), nullptr);
    EXPECT_EQ(m_trace.takeAssertions(), std::vector<std::string>{"CSpdContext:112"});
}

}  // namespace
}  // namespace hostlinktest
