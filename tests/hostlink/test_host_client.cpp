// The host client against a machine played by the test on a loopback socket: what it keeps while it awaits an answer.
#include "CHostLinkClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hostlinktest {
namespace {

constexpr int kLimitMs = 5000;
constexpr std::uint8_t kAnswerChannel = 85;

// One datagram of the machine: channel, whether it ends its message, payload.
struct SSent {
    std::uint8_t channel;
    bool last;
    std::string payload;
};

// A listening socket on a port of its own; the client connects and the test writes the machine's bytes.
class HostClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(open()); }
    void TearDown() override { closeAll(); }
    void open()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
        ASSERT_GE(m_listener, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(local);
        ASSERT_EQ(::bind(m_listener, reinterpret_cast<const sockaddr*>(&local), sizeof(local)), 0);
        ASSERT_EQ(::listen(m_listener, 1), 0);
        ASSERT_EQ(::getsockname(m_listener, reinterpret_cast<sockaddr*>(&local), &size), 0);
        std::string error;
        m_host = std::make_unique<hostlink::CHostLinkClient>();
        ASSERT_TRUE(m_host->connect("127.0.0.1", ntohs(local.sin_port), kLimitMs, error)) << error;
        m_machine = ::accept(m_listener, nullptr, nullptr);
        ASSERT_GE(m_machine, 0);
    }
    void closeAll()
    {
        m_host.reset();
        if (m_machine >= 0) {
            ::close(m_machine);
            m_machine = -1;
        }
        if (m_listener >= 0) {
            ::close(m_listener);
            m_listener = -1;
        }
    }
    // The machine sends `datagrams` in one write, as the link does when several are ready.
    void machineSends(const std::vector<SSent>& datagrams)
    {
        std::string bytes;
        for (const SSent& sent : datagrams) {
            bytes += hostlink::encodeDatagram(hostlink::SDatagram{sent.channel, 0, sent.last, sent.payload});
        }
        ASSERT_EQ(::send(m_machine, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    // Every message the client hands out until the machine is quiet.
    std::vector<std::string> drain()
    {
        std::vector<std::string> got;
        while (const std::optional<hostlink::SMessage> message = m_host->receiveMessage(200)) {
            got.push_back(std::to_string(message->channel) + ":" + message->payload);
        }
        return got;
    }

    int m_listener{-1};
    int m_machine{-1};
    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

TEST_F(HostClientTest, messagesOfKeptChannelsThatCameBeforeTheAwaitedAnswer_areHandedOutByTheNextReceivesInOrder)
{
    struct SCase {
        const char* name;
        std::vector<std::uint8_t> kept;
        std::vector<SSent> before;
        std::vector<std::string> after;
    };
    const std::vector<SCase> cases = {
        {"one notification", {1}, {{1, true, "4 81 1"}}, {"1:4 81 1"}},
        {"two channels, arrival order",
         {1, 5},
         {{1, true, "a"}, {5, true, "b"}, {1, true, "c"}},
         {"1:a", "5:b", "1:c"}},
        {"a message in two datagrams around another",
         {1},
         {{1, false, "4 6"}, {5, true, "x"}, {1, true, "9 0"}},
         {"1:4 69 0"}},
        {"a channel not kept is dropped", {5}, {{1, true, "4 81 1"}, {5, true, "y"}}, {"5:y"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        closeAll();
        ASSERT_NO_FATAL_FAILURE(open());
        for (const std::uint8_t channel : c.kept) {
            m_host->keepMessagesOf(channel);
        }
        std::vector<SSent> sent = c.before;
        sent.push_back({kAnswerChannel, true, "answer"});
        sent.push_back({1, true, "later"});
        machineSends(sent);

        EXPECT_EQ(m_host->receiveMessageOn(kAnswerChannel, kLimitMs), std::optional<std::string>("answer"));
        std::vector<std::string> expected = c.after;
        expected.push_back("1:later");
        EXPECT_EQ(drain(), expected) << "kept first, then what came after the answer";
    }
}

// A kept message is handed out once: to the receive of its own channel when that comes first.
TEST_F(HostClientTest, aKeptMessageTakenByItsOwnChannelsReceive_isNotHandedOutAgain)
{
    m_host->keepMessagesOf(1);
    m_host->keepMessagesOf(5);
    machineSends({{5, true, "b"}, {1, true, "a"}, {kAnswerChannel, true, "answer"}});
    ASSERT_EQ(m_host->receiveMessageOn(kAnswerChannel, kLimitMs), std::optional<std::string>("answer"));

    EXPECT_EQ(m_host->receiveMessageOn(1, kLimitMs), std::optional<std::string>("a"));
    EXPECT_EQ(drain(), std::vector<std::string>{"5:b"});
}

// A host that keeps a channel and forgets to read it holds at most the
// newest messages within the bounds; the caller sees how many went.
TEST_F(HostClientTest, keptMessagesBeyondTheBounds_dropTheOldestAndCountThem)
{
    struct SCase {
        const char* name;
        std::size_t maxMessages;
        std::size_t maxBytes;
        std::vector<std::string> sent;
        std::vector<std::string> kept;
    };
    const std::vector<SCase> cases = {
        {"by count", 2, 1000, {"a", "b", "c", "d"}, {"1:c", "1:d"}},
        {"by bytes", 100, 10, {"aaaa", "bbbb", "cccc"}, {"1:bbbb", "1:cccc"}},
        {"one message beyond the bytes", 100, 3, {"aa", "bbbb"}, {}},
        {"within both", 3, 12, {"aaaa", "bbbb", "cccc"}, {"1:aaaa", "1:bbbb", "1:cccc"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        closeAll();
        ASSERT_NO_FATAL_FAILURE(open());
        m_host->keepMessagesOf(1);
        m_host->setKeptLimits(c.maxMessages, c.maxBytes);
        std::vector<SSent> sent;
        for (const std::string& payload : c.sent) {
            sent.push_back({1, true, payload});
        }
        sent.push_back({kAnswerChannel, true, "answer"});
        machineSends(sent);

        ASSERT_EQ(m_host->receiveMessageOn(kAnswerChannel, kLimitMs), std::optional<std::string>("answer"));
        EXPECT_EQ(m_host->getDroppedKeptCount(), c.sent.size() - c.kept.size());
        EXPECT_EQ(drain(), c.kept);
    }
}

TEST_F(HostClientTest, byDefault_atMostTheNewestThousandMessagesAreKept)
{
    static_assert(hostlink::CHostLinkClient::kMaxKeptMessages == 1000);
    m_host->keepMessagesOf(1);
    const std::size_t extra = 5;
    std::vector<SSent> sent;
    for (std::size_t i = 0; i < hostlink::CHostLinkClient::kMaxKeptMessages + extra; ++i) {
        sent.push_back({1, true, std::to_string(i)});
    }
    sent.push_back({kAnswerChannel, true, "answer"});
    machineSends(sent);

    ASSERT_EQ(m_host->receiveMessageOn(kAnswerChannel, kLimitMs), std::optional<std::string>("answer"));
    EXPECT_EQ(m_host->getDroppedKeptCount(), extra);
    const std::vector<std::string> kept = drain();
    ASSERT_EQ(kept.size(), hostlink::CHostLinkClient::kMaxKeptMessages);
    EXPECT_EQ(kept.front(), "1:" + std::to_string(extra));
    EXPECT_EQ(kept.back(), "1:" + std::to_string(hostlink::CHostLinkClient::kMaxKeptMessages + extra - 1));
}

}  // namespace
}  // namespace hostlinktest
