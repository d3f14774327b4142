// The host data exchange on channel 4 against the running program: the start notification, acknowledgements, and bad messages refused at the door.
#include "HostLinkProgramTest.h"

#include "AdxFormat.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace std::chrono_literals;

std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (const int value : values) {
        out.push_back(static_cast<char>(value));
    }
    return out;
}

std::string le32(std::uint32_t value)
{
    return hostlink::encodeLong(static_cast<std::int32_t>(value));
}

const std::string kAdxHeader = bytes({0xAA, 0x77, 0x23, 0x55});

class HostDataExchange : public HostLinkProgramTest {
protected:
    // Connects as soon as the machine listens, without saying anything.
    std::unique_ptr<hostlink::CHostLinkClient> connectEarly()
    {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < deadline && m_link.run().isRunning()) {
            auto host = std::make_unique<hostlink::CHostLinkClient>();
            std::string error;
            if (host->connect("127.0.0.1", m_link.port(), kReplyLimitMs, error)) {
                return host;
            }
            std::this_thread::sleep_for(20ms);
        }
        return nullptr;
    }

    // The next whole message on channel 4, skipping those of other channels.
    static std::optional<std::string> nextDataExchange(hostlink::CHostLinkClient& host, int limitMs)
    {
        return host.receiveMessageOn(hostlink::kDataExchangeChannel, limitMs);
    }

    // Starts, connects at once, takes the start notification and acknowledges it.
    std::unique_ptr<hostlink::CHostLinkClient> startPastTheNotification()
    {
        if (!m_link.start()) {
            ADD_FAILURE() << "the program did not start";
            return nullptr;
        }
        std::unique_ptr<hostlink::CHostLinkClient> host = connectEarly();
        if (host == nullptr) {
            ADD_FAILURE() << "no connection";
            return nullptr;
        }
        if (!nextDataExchange(*host, 30000).has_value()) {
            ADD_FAILURE() << "no start notification";
            return nullptr;
        }
        host->sendMessage(hostlink::kDataExchangeChannel, hostlink::adxAcknowledge());
        return host;
    }

    // Error lines on "ADX" so far.
    std::size_t adxErrors()
    {
        std::size_t count = 0;
        for (const std::string& line : m_link.run().lines()) {
            if (line.find("ADX") != std::string::npos && line.find("Error") != std::string::npos) {
                ++count;
            }
        }
        return count;
    }
};

TEST_F(HostDataExchange, aHostConnectedAtOnce_firstReceivesMachineStateStarted_andItsAcknowledgementGetsNoReply)
{
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = connectEarly();
    ASSERT_NE(host, nullptr);
    const std::optional<hostlink::SDatagram> first = host->receiveDatagram(30000);
    ASSERT_TRUE(first.has_value());
    const std::string body = le32(12) + "MachineState" + le32(20) + le32(5) + "State" + le32(7) + "Started";
    const std::string expected = bytes({0x04, 0x00, 0x01, 0x30, 0x00, 0x00, 0x00}) + kAdxHeader + le32(40) + body;
    EXPECT_EQ(hostlink::toHex(hostlink::encodeDatagram(*first)), hostlink::toHex(expected));

    const std::string acknowledgement = hostlink::adxAcknowledge();
    EXPECT_EQ(hostlink::toHex(acknowledgement), hostlink::toHex(kAdxHeader + le32(32) + le32(6) + "Status" + le32(18) +
                                                                le32(6) + "Result" + le32(4) + "true"));
    ASSERT_TRUE(host->sendMessage(hostlink::kDataExchangeChannel, acknowledgement));
    EXPECT_FALSE(nextDataExchange(*host, 1500).has_value()) << "an acknowledgement is not answered";
    EXPECT_TRUE(CHostLinkRun::checkLink(*host));
}

// What the host sends is read, and the exchange goes on without an Error
// line: an acknowledgement that nothing waits for gets no reply, a command of
// a name the machine does not know is answered as failed (3).
TEST_F(HostDataExchange, messagesWithoutACommand_areReadAndAnsweredAsTheyAsk)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startPastTheNotification();
    ASSERT_NE(host, nullptr);
    const std::size_t errorsBefore = adxErrors();
    const struct {
        std::string message;
        std::optional<std::string> reply;
    } cases[] = {
        // A "Status" with no notification pending.
        {hostlink::adxAcknowledge(), std::nullopt},
        // Names are compared exactly: an unknown command, its payload skipped.
        {hostlink::frameAdx(hostlink::adxRecord("changeparameter",
                                                hostlink::adxIntRecord("Id", 31) + hostlink::adxRecord("Value", "5"))),
         "Status { Result \"false\" Message 3 }"},
        // Bytes before the magic are skipped.
        {bytes({0x00, 0xAA, 0x77}) + hostlink::adxAcknowledge(), std::nullopt},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(host->sendMessage(hostlink::kDataExchangeChannel, c.message));
        const std::optional<std::string> reply = nextDataExchange(*host, 1000);
        std::optional<std::string> tree;
        if (reply.has_value()) {
            const std::optional<hostlink::SAdxMessage> described = hostlink::describeAdx(*reply);
            tree = described.has_value() ? described->tree : hostlink::toHex(*reply);
        }
        EXPECT_EQ(tree, c.reply) << hostlink::toHex(c.message);
    }
    EXPECT_TRUE(CHostLinkRun::checkLink(*host));
    EXPECT_EQ(adxErrors(), errorsBefore);
}

TEST_F(HostDataExchange, badMessages_eachGiveOneErrorLineAndNoReply_andTheLinkGoesOn)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startPastTheNotification();
    ASSERT_NE(host, nullptr);
    struct SCase {
        const char* what;
        std::string message;
    };
    const std::vector<SCase> cases{
        {"a name length of F0 FF FF FF",
         kAdxHeader + le32(12) + bytes({0xF0, 0xFF, 0xFF, 0xFF}) + "Status" + le32(0) + "xx"},
        {"a value past the body", kAdxHeader + le32(14) + le32(6) + "Status" + le32(100)},
        {"a body shorter than its header", kAdxHeader + le32(400) + le32(6) + "Status" + le32(0)},
        {"no magic", le32(14) + le32(6) + "Status" + le32(0)},
        {"a record past the command's value",
         hostlink::frameAdx(hostlink::adxRecord("Status", le32(6) + "Result" + le32(40) + "true"))},
    };
    for (const SCase& c : cases) {
        // A host's mistakes are told at most once a second: each case comes
        // after that second.
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        const std::size_t before = adxErrors();
        ASSERT_TRUE(host->sendMessage(hostlink::kDataExchangeChannel, c.message)) << c.what;
        EXPECT_FALSE(nextDataExchange(*host, 1000).has_value()) << c.what;
        EXPECT_TRUE(CHostLinkRun::checkLink(*host)) << c.what;
        EXPECT_EQ(adxErrors(), before + 1) << c.what;
    }
}

// The host tool connected as soon as the machine listens: it waits for the
// start notification, prints it as records and acknowledges it; then it
// sends its own message with the header added.
TEST_F(HostDataExchange, theHostTool_printsAndAcknowledgesTheStartNotification)
{
    ASSERT_TRUE(m_link.start());
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    auto listening = [&] {
        for (const SListener& listener : m_link.listeners()) {
            if (listener.port == m_link.port()) {
                return true;
            }
        }
        return false;
    };
    while (!listening() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(listening());
    const std::string unknown = hostlink::adxRecord("Nothing", "");
    const CHostLinkRun::SToolRun tool =
        m_link.runHostTool("--quiet 1000 notified 30000 adx " + hostlink::toHex(unknown));
    const std::string& output = tool.output;
    EXPECT_EQ(tool.exitStatus, 0) << output;
    EXPECT_NE(output.find("adx MachineState { State \"Started\" }\n"), std::string::npos) << output;
    // The unknown command is answered as failed, with its code.
    EXPECT_NE(output.find("adx Status { Result \"false\" Message 3 }\n"), std::string::npos) << output;
    EXPECT_TRUE(
        m_link.run().waitForLine("ADX/Warning/Default> Data-exchange command refused: unknown command \"Nothing\""))
        << output;
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("answered a notification with no"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace hostlinkbb
