// The host link of the running program: the control channel, robustness against bad host input, one host at a time.
#include "CHostLinkRun.h"
#include "SnapshotPicture.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

constexpr std::uint8_t kFirstMonitorChannel = 80;
constexpr std::uint8_t kLastMonitorChannel = 88;

// The display snapshot (85) lies among the monitor ids but is served by "Main".
bool isMonitorChannel(std::int32_t id)
{
    return id >= kFirstMonitorChannel && id <= kLastMonitorChannel && id != 85;
}

class HostLinkProgram : public ::testing::Test {
protected:
    explicit HostLinkProgram(const std::optional<std::string>& listenAddress = std::nullopt) : m_link(listenAddress) {}

    void TearDown() override
    {
        if (m_link.run().isRunning()) {
            ASSERT_TRUE(m_link.run().sendSignal(SIGTERM));
            const auto status = m_link.run().waitForExit();
            ASSERT_TRUE(status.has_value()) << "still running after SIGTERM";
            EXPECT_TRUE(status->exited);
            EXPECT_EQ(status->exitCode, 0);
        }
        for (const std::string& line : m_link.run().lines()) {
            EXPECT_EQ(line.find("Assertion failed! ("), std::string::npos) << line;
        }
    }

    std::unique_ptr<hostlink::CHostLinkClient> startAndConnect()
    {
        if (!m_link.start()) {
            ADD_FAILURE() << "the program did not start";
            return nullptr;
        }
        std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
        if (host == nullptr) {
            ADD_FAILURE() << "no host link on port " << m_link.port();
        }
        return host;
    }

    // The datagrams of the control channel up to the first that `last` takes, that one included (all of them when
    // none came for a reply's time); the other channels' are dropped.
    template <typename F> static std::vector<hostlink::SDatagram> controlUntil(hostlink::CHostLinkClient& host, F last)
    {
        std::vector<hostlink::SDatagram> datagrams;
        while (std::optional<hostlink::SDatagram> datagram = host.receiveDatagram(kReplyLimitMs)) {
            if (datagram->channel != hostlink::kControlChannel) {
                continue;
            }
            datagrams.push_back(std::move(*datagram));
            if (last(datagrams.back())) {
                break;
            }
        }
        return datagrams;
    }

    // Starts the program; a host listens to `id` until the machine tells its
    // value, which it has published by then, and lets go (a host tool comes
    // next, one host at a time). Whether the value came.
    bool startUntilPublished(std::int32_t id)
    {
        std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
        return host != nullptr && CHostLinkRun::waitForChannel(*host, 1) &&
               host->sendMessage(1, hostlink::encodeLongs({1, id})) &&
               host->receiveMessageOn(1, 6 * kReplyLimitMs).has_value();
    }

    // Control command 4, the check, as a datagram; the machine answers with the same bytes.
    static inline const std::string kCheck{"\x00\x00\x01\x04\x00\x00\x00\x04\x00\x00\x00", 11};

    CHostLinkRun m_link;
};

TEST_F(HostLinkProgram, hostReadyIsAnsweredWithOneDatagramPerChannelMainFirstThenMonitor)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    // The service channels (parameters, scripts, messages, variables) open in
    // the start-up after the host link: wait for them, so that the list below
    // is the whole one.
    for (const std::uint8_t channel : {1, 2, 5, 6, 22}) {
        ASSERT_TRUE(CHostLinkRun::waitForChannel(*host, channel)) << int{channel};
    }

    // "host ready", then a check: the answer is what the control channel
    // sends before the check's; what other channels send meanwhile (the data
    // exchange's start notification on 4) is not part of it.
    ASSERT_TRUE(host->sendRaw(std::string("\x00\x00\x01\x04\x00\x00\x00\x03\x00\x00\x00", 11) + kCheck));
    std::vector<hostlink::SDatagram> replies =
        controlUntil(*host, [](const hostlink::SDatagram& reply) { return hostlink::encodeDatagram(reply) == kCheck; });
    ASSERT_FALSE(replies.empty()) << "no answer to the check";
    replies.pop_back();

    std::vector<std::int32_t> ids;
    for (const hostlink::SDatagram& reply : replies) {
        const std::string bytes = hostlink::encodeDatagram(reply);
        ASSERT_EQ(bytes.size(), 15U) << hostlink::toHex(bytes);
        EXPECT_EQ(bytes.substr(0, 11), std::string("\x00\x00\x01\x08\x00\x00\x00\x01\x00\x00\x00", 11))
            << hostlink::toHex(bytes);
        EXPECT_EQ(bytes.substr(12), std::string(3, '\0')) << hostlink::toHex(bytes);
        ids.push_back(static_cast<std::uint8_t>(bytes[11]));
    }
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), 0) << "the control channel itself";
    EXPECT_NE(std::find(ids.begin(), ids.end(), 89), ids.end()) << "the monitor tunnel";
    // "Main" ids ascending, then "Monitor" ids ascending.
    const auto firstMonitor = std::find_if(ids.begin(), ids.end(), isMonitorChannel);
    EXPECT_TRUE(std::is_sorted(ids.begin(), firstMonitor));
    EXPECT_TRUE(std::all_of(firstMonitor, ids.end(), isMonitorChannel));
    EXPECT_TRUE(std::adjacent_find(firstMonitor, ids.end(), std::greater_equal<>()) == ids.end());
    EXPECT_TRUE(std::adjacent_find(ids.begin(), firstMonitor, std::greater_equal<>()) == firstMonitor);

    // A check, then "host ready": the control channel answers the check once
    // before the announcement's first datagram.
    ASSERT_TRUE(host->sendRaw(kCheck + std::string("\x00\x00\x01\x04\x00\x00\x00\x03\x00\x00\x00", 11)));
    std::vector<hostlink::SDatagram> check =
        controlUntil(*host, [](const hostlink::SDatagram& reply) { return hostlink::encodeDatagram(reply) != kCheck; });
    ASSERT_EQ(check.size(), 2U);
    EXPECT_EQ(hostlink::encodeDatagram(check[0]), kCheck);
}

// The parameter protocol of channel 1: numbers 32-bit little-endian.
std::string parameterCommand(std::initializer_list<std::int32_t> numbers)
{
    std::string bytes;
    for (std::int32_t number : numbers) {
        const auto value = static_cast<std::uint32_t>(number);
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<char>((value >> shift) & 0xFFU));
        }
    }
    return bytes;
}

// An id that no component owns (`Rv_MOVE_PATTERN_STEPSIZE`, a setting of the
// quilting frame, which this machine has not) has no value and a change
// request for it no taker: listening to it tells nothing, the refused change
// is answered with no value ("4 746 "), and the machine stays served; bad
// commands are logged and not answered.
TEST_F(HostLinkProgram, parameterChannelLogsUnknownCommands_andAnswersARefusedChangeOfAnIdWithoutValue)
{
    constexpr std::int32_t kUnownedId = 746;
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(CHostLinkRun::waitForChannel(*host, 1));

    ASSERT_TRUE(host->sendMessage(1, parameterCommand({4, 1})));
    ASSERT_TRUE(host->sendMessage(1, parameterCommand({1, 5000})));
    ASSERT_TRUE(host->sendMessage(1, parameterCommand({3})));
    ASSERT_TRUE(host->sendMessage(1, parameterCommand({1, kUnownedId})));
    ASSERT_TRUE(host->sendMessage(1, parameterCommand({3, kUnownedId, 150})));
    // The answers on the parameter channel: the first within a reply's time, more until it is quiet there. What
    // other channels tell meanwhile (those that open later announce themselves) ends no wait.
    std::vector<std::string> answers;
    for (int limit = kReplyLimitMs; const std::optional<std::string> reply = host->receiveMessageOn(1, limit);
         limit = kQuietMs) {
        answers.push_back(*reply);
    }
    const std::string noValue = "4 746 ";
    EXPECT_EQ(answers, (std::vector<std::string>{std::string("\x06\x00", 2) + noValue}));
    EXPECT_TRUE(CHostLinkRun::checkLink(*host));
    EXPECT_TRUE(m_link.run().waitForLine("PAC/Error/Default> Parameter command refused: unknown command 4"));
    // The commands' Error lines come at most once a second: a host that
    // goes on is told how many were left out.
    bool counted = false;
    for (int attempt = 0; attempt < 50 && !counted; ++attempt) {
        ASSERT_TRUE(host->sendMessage(1, parameterCommand({1, 5000})));
        counted = m_link.run().waitForLine("parameter id 5000 out of range (", std::chrono::milliseconds(200));
    }
    EXPECT_TRUE(counted);
    EXPECT_TRUE(m_link.run().waitForLine(" refused since the last line)"));
}

// A host listens to a list of parameters and asks for the screen at once, before it reads anything: the values the
// machine tells while the host waits for the picture are kept for it. The list holds an id without a value
// (`Rv_MOVE_PATTERN_STEPSIZE`, 746) before `SEW_MODE_IS_COMBINATION` (81), which the machine starts with false:
// 81's value comes, and nothing for 746.
TEST_F(HostLinkProgram, aHostThatAsksForTheScreenRightAfterItsListens_hearsEveryListenedValue)
{
    constexpr std::int32_t kUnownedId = 746;
    constexpr std::int32_t kCombinationMode = 81;
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    for (const std::uint8_t channel : {std::uint8_t{1}, hostlink::kSnapshotChannel}) {
        ASSERT_TRUE(CHostLinkRun::waitForChannel(*host, channel)) << int{channel};
    }
    host->keepMessagesOf(1);
    // The machine has published the mode once the host is told it; then the host stops listening.
    ASSERT_TRUE(host->sendMessage(1, parameterCommand({1, kCombinationMode})));
    ASSERT_TRUE(host->receiveMessageOn(1, 6 * kReplyLimitMs).has_value()) << "the mode is published after the start";
    ASSERT_TRUE(host->sendMessage(1, parameterCommand({2, kCombinationMode})));

    for (const std::int32_t id : {kUnownedId, kCombinationMode}) {
        ASSERT_TRUE(host->sendMessage(1, parameterCommand({1, id})));
    }
    ASSERT_TRUE(host->sendMessage(hostlink::kSnapshotChannel, hostlink::encodeSnapshotRequest()));
    ASSERT_TRUE(host->receiveMessageOn(hostlink::kSnapshotChannel, 6 * kReplyLimitMs).has_value());
    std::vector<std::string> values;
    while (const std::optional<hostlink::SMessage> message = host->receiveMessage(kQuietMs)) {
        const std::optional<std::vector<std::string>> texts = hostlink::decodeTexts(message->payload);
        if (message->channel == 1 && texts.has_value()) {
            values.insert(values.end(), texts->begin(), texts->end());
        }
    }
    ASSERT_FALSE(values.empty()) << "the mode told at the listen";
    EXPECT_EQ(values, std::vector<std::string>(values.size(), "4 81 0"));
}

// The host tool listens and asks for the screen at once: the value told while it waits for the picture is printed,
// before the picture's line, and the picture is written.
TEST_F(HostLinkProgram, theHostToolThatAsksForTheScreenRightAfterItsListen_printsTheListenedValue)
{
    constexpr std::int32_t kCombinationMode = 81;
    ASSERT_TRUE(startUntilPublished(kCombinationMode)) << "the mode is published after the start";

    const std::filesystem::path picture = m_link.run().sandbox() / "screen.png";
    const CHostLinkRun::SToolRun tool = m_link.runHostTool("--quiet 300 listen 81 snapshot '" + picture.string() + "'");
    const std::string& output = tool.output;
    EXPECT_EQ(tool.exitStatus, 0) << output;
    const std::size_t value = output.find("notification 4 81 0\n");
    const std::size_t written = output.find(" written to " + picture.string());
    ASSERT_NE(value, std::string::npos) << output;
    ASSERT_NE(written, std::string::npos) << output;
    EXPECT_LT(value, written) << output;
    std::ifstream png(picture, std::ios::binary);
    std::string head(8, '\0');
    ASSERT_TRUE(png.read(head.data(), 8)) << "no picture written";
    EXPECT_EQ(head, "\x89PNG\r\n\x1a\n");
}

// The host tool listens to the sewing stitch counter and changes it three
// times at once: each change is told by its own notice, in order, and the
// tool prints each as taken; the counter keeps the last.
TEST_F(HostLinkProgram, theHostToolChangingAListenedParameterThreeTimes_printsEachChangeTaken)
{
    constexpr std::int32_t kCounter = 475;
    ASSERT_TRUE(startUntilPublished(kCounter)) << "the counter is published after the start";

    const CHostLinkRun::SToolRun tool =
        m_link.runHostTool("--quiet 1500 listen 475 change 475 11 change 475 12 change 475 13");
    const std::string& output = tool.output;
    EXPECT_EQ(tool.exitStatus, 0) << output;
    std::size_t at = 0;
    for (const char* line : {"notification 4 475 11\n", "change 475 11: taken\n", "notification 4 475 12\n",
                             "change 475 12: taken\n", "notification 4 475 13\n", "change 475 13: taken\n"}) {
        const std::size_t found = output.find(line, at);
        ASSERT_NE(found, std::string::npos) << "no " << line << " in order in\n" << output;
        at = found;
    }
    EXPECT_EQ(output.find(": kept"), std::string::npos) << output;
    const CHostLinkRun::SToolRun listen = m_link.runHostTool("--quiet 300 listen 475");
    EXPECT_NE(listen.output.find("notification 4 475 13\n"), std::string::npos) << listen.output;
}

TEST_F(HostLinkProgram, aHeaderWithLengthZeroDoesNotDesynchroniseTheStream)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);

    ASSERT_TRUE(host->sendRaw(hostlink::encodeHeader(0, 0, true, 0)));
    EXPECT_TRUE(CHostLinkRun::checkLink(*host));
}

TEST_F(HostLinkProgram, aHugeAnnouncedLengthClosesTheConnectionWithoutAllocatingIt)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(CHostLinkRun::checkLink(*host));
    const std::size_t before = m_link.residentKiB();

    ASSERT_TRUE(host->sendRaw(hostlink::encodeHeader(4, 0, true, 0xFFFFFFF0U)));
    EXPECT_TRUE(host->waitForClose(kReplyLimitMs));

    EXPECT_LT(m_link.residentKiB(), before + 64 * 1024) << "resident memory grew by more than 64 MiB";
    EXPECT_TRUE(m_link.run().waitForLine("Host link datagram refused"));
    std::unique_ptr<hostlink::CHostLinkClient> next = m_link.connectHost();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(CHostLinkRun::checkLink(*next));
}

TEST_F(HostLinkProgram, aThousandRandomDatagramsLeaveTheProgramRunningAndTheNextHostIsServed)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);

    std::mt19937 random(2024);
    std::string stream;
    for (int i = 0; i < 1000; ++i) {
        std::string payload(random() % 200, '\0');
        for (char& byte : payload) {
            byte = static_cast<char>(random());
        }
        stream += hostlink::encodeHeader(static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                                         random() % 2 == 0, static_cast<std::uint32_t>(payload.size()));
        stream += payload;
    }
    ASSERT_TRUE(host->sendRaw(stream));
    // Whatever the machine answers to the noise is read and dropped.
    while (host->receiveDatagram(kQuietMs)) {
    }
    host->close();

    std::unique_ptr<hostlink::CHostLinkClient> next = m_link.connectHost();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(CHostLinkRun::checkLink(*next));
    EXPECT_TRUE(m_link.run().isRunning());
}

TEST_F(HostLinkProgram, aSecondHostIsClosedAtOnceAndTheFirstStaysServed)
{
    std::unique_ptr<hostlink::CHostLinkClient> first = startAndConnect();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(CHostLinkRun::checkLink(*first));

    hostlink::CHostLinkClient second;
    std::string error;
    ASSERT_TRUE(second.connect("127.0.0.1", m_link.port(), kReplyLimitMs, error)) << error;
    EXPECT_TRUE(second.waitForClose(kReplyLimitMs)) << "the second host is turned away while the first is served";
    EXPECT_TRUE(CHostLinkRun::checkLink(*first));
    first->close();

    std::unique_ptr<hostlink::CHostLinkClient> third = m_link.connectHost();
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(CHostLinkRun::checkLink(*third));
}

TEST_F(HostLinkProgram, fiftyQuickReconnects_eachConnectionIsAcceptedAndAnswered)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    host->close();

    // One attempt per cycle, reconnecting the moment the previous host has
    // closed: a connection taken before the machine noticed the previous host
    // leave must be served as well.
    int answered = 0;
    for (int cycle = 0; cycle < 50; ++cycle) {
        hostlink::CHostLinkClient next;
        std::string error;
        if (next.connect("127.0.0.1", m_link.port(), kReplyLimitMs, error) && CHostLinkRun::checkLink(next)) {
            ++answered;
        } else {
            ADD_FAILURE() << "cycle " << cycle << " not answered " << error;
        }
        next.close();
    }
    EXPECT_EQ(answered, 50);
}

// A run of hosts that leave at once, each before the machine noticed the
// last one go: the host that connects after them and stays is served at
// once, not closed.
TEST_F(HostLinkProgram, aRunOfQuickDrops_theHostThatStaysIsServedAtOnce)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    for (int round = 0; round < 5; ++round) {
        host->close();
        for (int drop = 0; drop < 20; ++drop) {
            hostlink::CHostLinkClient quick;
            std::string error;
            ASSERT_TRUE(quick.connect("127.0.0.1", m_link.port(), kReplyLimitMs, error)) << error;
            quick.close();
        }
        host = std::make_unique<hostlink::CHostLinkClient>();
        std::string error;
        ASSERT_TRUE(host->connect("127.0.0.1", m_link.port(), kReplyLimitMs, error)) << error;
        EXPECT_TRUE(CHostLinkRun::checkLink(*host)) << "round " << round << ": the staying host is not served";
    }
}

TEST_F(HostLinkProgram, theProgramEndsInOrderWhileAHostIsConnected)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(CHostLinkRun::checkLink(*host));

    ASSERT_TRUE(m_link.run().sendSignal(SIGTERM));
    const auto status = m_link.run().waitForExit();
    ASSERT_TRUE(status.has_value()) << "still running after SIGTERM with a host connected";
    EXPECT_TRUE(status->exited);
    EXPECT_EQ(status->exitCode, 0);
    EXPECT_TRUE(host->waitForClose(kReplyLimitMs));
}

TEST_F(HostLinkProgram, byDefaultNothingListensOnAnyAddressButLoopback)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);

    const std::vector<SListener> listeners = m_link.listeners();
    ASSERT_FALSE(listeners.empty());
    for (const SListener& listener : listeners) {
        EXPECT_EQ(listener.address, "127.0.0.1") << "port " << listener.port;
    }
}

class HostLinkProgramOnAllInterfaces : public HostLinkProgram {
protected:
    HostLinkProgramOnAllInterfaces() : HostLinkProgram(std::string("0.0.0.0")) {}
};

TEST_F(HostLinkProgramOnAllInterfaces, theListenAddressSettingOpensTheLinkToOtherInterfaces)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(CHostLinkRun::checkLink(*host));

    const std::vector<SListener> listeners = m_link.listeners();
    const auto link = std::find_if(listeners.begin(), listeners.end(),
                                   [&](const SListener& listener) { return listener.port == m_link.port(); });
    ASSERT_NE(link, listeners.end());
    EXPECT_EQ(link->address, "0.0.0.0");
}

}  // namespace
}  // namespace hostlinkbb
