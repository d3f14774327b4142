// The whole host link on a loopback TCP port: manager, contexts and TCP channel against the host client.
#include "CHostLinkClient.h"
#include "HostLinkTestSupport.h"

#include "MSGI/MessageDelivery.h"
#include "SPDS/CSerialProtokollMGR.h"
#include "SPDI/IProtokollPort.h"
#include "UCSWin32/CCommunicationChannelTcpIp.h"
#include "BTI/ITypedReader.h"
#include "BTI/ITypedWriter.h"
#include "oxf/OMClock.h"
#include "oxf/OMThread.h"
#include "oxf/OXF.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace hostlinktest {
namespace {

constexpr int kLimitMs = 5000;
constexpr std::uint8_t kEchoChannel = 4;

// Keeps every message of its channel and sends it straight back.
class CEchoClient : public SPDI::IProtokollCB {
public:
    void setPort(SPDI::IProtokollPort* port) { m_port = port; }

    void protokollConnectionFailed() override {}
    void protokollSent() override {}
    void protokollReceived() override
    {
        MMU::CRcPtr<BTI::ITypedReader> message;
        m_port->receive(message);
        std::string bytes(1 << 16, '\0');
        bytes.resize(static_cast<std::size_t>(message->readRaw(bytes.data(), static_cast<std::int32_t>(bytes.size()))));
        {
            MMU::CRcPtr<BTI::ITypedWriter> writer;
            m_port->createWriter(writer);
            writer->writeRaw(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.push_back(bytes);
    }

    std::vector<std::string> received()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }

private:
    SPDI::IProtokollPort* m_port{nullptr};
    std::mutex m_mutex;
    std::vector<std::string> m_received;
};

class LoopbackLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OMClock::useReal();
        ASSERT_TRUE(OXF::initialize(10, 100, true));
        OXF::start(true);
        // The link reads from a host only once the machine's messages are delivered.
        MSGI::startMessageDelivery();
        const std::uint16_t port = hostlink::CHostLinkClient::findFreePort();
        ASSERT_NE(port, 0);
        m_thread = std::make_unique<OMThread>("SPD", 12, 0, 100);
        m_channel = std::make_unique<UCSWin32::CCommunicationChannelTcpIp>(
            UCSWin32::CCommunicationChannelTcpIp::kChannelName, UCSWin32::CListenSettings("127.0.0.1", port));
        m_manager = std::make_unique<SPDS::CSerialProtokollMGR>();
        m_manager->setThread(m_thread.get());
        m_manager->doCreateSubSystem();
        m_echoPort = m_manager->registerChannel(kEchoChannel, &m_echo);
        ASSERT_NE(m_echoPort, nullptr);
        m_echo.setPort(m_echoPort);
        std::string error;
        ASSERT_TRUE(m_host.connect("127.0.0.1", port, kLimitMs, error)) << error;
    }

    void TearDown() override
    {
        m_host.close();
        if (m_manager != nullptr) {
            m_manager->doTerminate();
            m_manager->unregisterChannel(m_echoPort);
        }
        delete m_echoPort;
        // With the channel closed no helper blocks in a socket call, so the
        // framework can become idle before the protocol objects go.
        EXPECT_TRUE(OMClock::runUntilIdle());
        m_manager.reset();
        m_channel.reset();
        m_thread.reset();
        OXF::end();
        MSGI::resetMessageDelivery();
        EXPECT_EQ(m_trace.assertions(), std::vector<std::string>{});
    }

    CTraceRecorder m_trace;
    CEchoClient m_echo;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<UCSWin32::CCommunicationChannelTcpIp> m_channel;
    std::unique_ptr<SPDS::CSerialProtokollMGR> m_manager;
    SPDI::IProtokollPort* m_echoPort{nullptr};
    hostlink::CHostLinkClient m_host;
};

TEST_F(LoopbackLinkTest, aMessageOf4000BytesTravelsInThreeDatagramsEachWayAndArrivesWhole)
{
    std::string message(4000, '\0');
    for (std::size_t i = 0; i < message.size(); ++i) {
        message[i] = static_cast<char>(i * 13);
    }

    ASSERT_TRUE(m_host.sendMessage(kEchoChannel, message));

    std::vector<hostlink::SDatagram> echo;
    for (int i = 0; i < 3; ++i) {
        std::optional<hostlink::SDatagram> datagram = m_host.receiveDatagram(kLimitMs);
        ASSERT_TRUE(datagram.has_value()) << "datagram " << i;
        echo.push_back(*datagram);
    }
    EXPECT_EQ(m_echo.received(), std::vector<std::string>{message}) << "one message for the client";
    ASSERT_EQ(echo.size(), 3U);
    const std::vector<std::size_t> sizes{1893, 1893, 235};
    std::string joined;
    for (std::size_t i = 0; i < echo.size(); ++i) {
        EXPECT_EQ(echo[i].channel, kEchoChannel);
        EXPECT_EQ(echo[i].flag, 0);
        EXPECT_EQ(echo[i].last, i == 2);
        EXPECT_EQ(hostlink::encodeDatagram(echo[i]).size(), sizes[i]);
        joined += echo[i].payload;
    }
    EXPECT_EQ(joined, message);
}

TEST_F(LoopbackLinkTest, theHostLearnsTheOpenChannelsAndItsCheckIsAnswered)
{
    ASSERT_TRUE(m_host.sendMessage(hostlink::kControlChannel, hostlink::encodeLong(3)));
    std::vector<std::vector<std::int32_t>> announced;
    for (int i = 0; i < 3; ++i) {
        std::optional<std::string> message = m_host.receiveMessageOn(hostlink::kControlChannel, kLimitMs);
        ASSERT_TRUE(message.has_value());
        announced.push_back(*hostlink::decodeLongs(*message));
    }
    EXPECT_EQ(announced, (std::vector<std::vector<std::int32_t>>{{1, 0}, {1, 4}, {1, 89}}));

    ASSERT_TRUE(m_host.sendMessage(hostlink::kControlChannel, hostlink::encodeLong(4)));
    EXPECT_EQ(m_host.receiveMessageOn(hostlink::kControlChannel, kLimitMs), hostlink::encodeLong(4));
}

TEST_F(LoopbackLinkTest, terminatingClosesTheConnectionAndTheChannelStaysClosed)
{
    ASSERT_TRUE(m_host.sendMessage(hostlink::kControlChannel, hostlink::encodeLong(4)));
    ASSERT_TRUE(m_host.receiveMessageOn(hostlink::kControlChannel, kLimitMs).has_value());

    m_manager->doTerminate();

    EXPECT_TRUE(m_host.waitForClose(kLimitMs));
    hostlink::CHostLinkClient late;
    std::string error;
    EXPECT_FALSE(late.connect("127.0.0.1", m_channel->getPort(), kLimitMs, error)) << "nobody listens any more";
}

}  // namespace
}  // namespace hostlinktest
