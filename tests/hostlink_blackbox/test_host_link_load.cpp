// The host link under load against the running program: every request of a burst is answered, a host that sends
// at once is served, one host at a time, taps never reach the close button, a damaged pattern file is refused.
#include "HostLinkProgramTest.h"

#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

using testsupport::element;
using testsupport::variant;

constexpr std::uint8_t kControlChannel = 0;
constexpr std::uint8_t kScriptChannel = 2;
constexpr std::uint8_t kInjectChannel = 6;
constexpr std::uint8_t kSnapshotChannel = 85;
constexpr int kScriptLimitMs = 20000;

std::string tap(std::int32_t x, std::int32_t y)
{
    return hostlink::encodeLongs({1, 1, x, y});
}

std::string script(const std::string& commands)
{
    return "<root><CCmdComposite><Commands>" + commands + "</Commands></CCmdComposite></root>";
}

class HostLinkLoad : public HostLinkProgramTest {
protected:
    // The start banner tells when the machine has started.
    void SetUp() override { m_link.run().writeTraceLevels("SYM=4"); }

    // Messages on `channel` until `expected` came or the machine was quiet.
    static int countAnswers(hostlink::CHostLinkClient& host, std::uint8_t channel, int expected)
    {
        int answers = 0;
        while (answers < expected) {
            const std::optional<hostlink::SMessage> message = host.receiveMessage(kReplyLimitMs);
            if (!message) {
                break;
            }
            answers += message->channel == channel ? 1 : 0;
        }
        return answers;
    }

    // Nothing reached the assertion function, a fatal error, an empty pool,
    // and no message was lost on the link.
    void expectNothingLost()
    {
        for (const std::string& line : m_link.run().lines()) {
            for (const char* bad :
                 {"Assertion failed", "Fatal Error", "MemoryPoolEmpty", "/FatalError/", "Host link message dropped",
                  "Host link messages dropped", "Host link datagram dropped"}) {
                EXPECT_EQ(line.find(bad), std::string::npos) << line;
            }
        }
    }

    bool hasLine(const std::string& text)
    {
        const std::vector<std::string> lines = m_link.run().lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

// A host sends far more requests at once than the link has room for
// answers: the link reads the host only while its answers have room, so
// every request is answered (the host reads while it writes, as it must
// when both directions fill).
TEST_F(HostLinkLoad, tenThousandRequestsAtOnceGetTenThousandAnswers)
{
    constexpr int kRequests = 10000;
    struct SCase {
        const char* name;
        std::uint8_t channel;
        std::string request;
    };
    const std::vector<SCase> cases = {
        {"injected messages", kInjectChannel,
         hostlink::encodeText("<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"CMsgCMDOutput\">"
                              "<SessionId>5 </SessionId><Text>\"flood\"</Text></Message></CMessageSender>")
             .value_or("")},
        // The panel's background beside the machine's screen: nothing there to press.
        {"taps", kSnapshotChannel, tap(200, 30)},
    };
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({kInjectChannel, kSnapshotChannel});
    ASSERT_NE(host, nullptr);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(host->sendRawReading(hostlink::encodeBurst(c.channel, c.request, kRequests)));
        EXPECT_EQ(countAnswers(*host, c.channel, kRequests), kRequests);
    }
    EXPECT_TRUE(CHostLinkRun::checkLink(*host));
    expectNothingLost();
}

// The services open their channels a little after the link answers: a
// script sent at once waits for its channel and is run.
TEST_F(HostLinkLoad, aScriptSentAsSoonAsTheLinkAnswersIsRun)
{
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->sendMessage(kScriptChannel, hostlink::frameScript(script(element(
                                                      "CCmdSetVariable", "<Name>quick</Name><Value>1</Value>")))));
    const std::optional<std::string> response = host->receiveMessageOn(kScriptChannel, kScriptLimitMs);
    ASSERT_TRUE(response.has_value()) << "no answer";
    const std::optional<std::string> result = hostlink::unframeScriptResponse(*response);
    ASSERT_TRUE(result.has_value());
    EXPECT_NE(result->find("onCmdExecuterSuccessful"), std::string::npos) << *result;
    EXPECT_FALSE(hasLine("is not open"));
}

// Hosts that keep connecting while one is served get no answer at all, and
// the console hears of them once a second with their count. With every
// host connecting in a loop, the served connections follow one another:
// no host hears anything while another is served.
TEST_F(HostLinkLoad, hostsConnectingInALoopAreServedOneAtATime)
{
    constexpr auto kRun = std::chrono::seconds(2);
    // Between two connections of one host: enough tries to meet the served
    // host many times, without using up the system's ports.
    constexpr auto kPause = std::chrono::milliseconds(10);
    struct SCase {
        int hosts;
        bool firstStays;
    };
    ASSERT_TRUE(m_link.start());
    const auto runBegan = std::chrono::steady_clock::now();
    for (const SCase c : {SCase{4, true}, SCase{16, true}, SCase{4, false}, SCase{16, false}}) {
        SCOPED_TRACE(std::to_string(c.hosts) + (c.firstStays ? " hosts, the first stays" : " hosts, all in a loop"));
        struct SSession {
            std::chrono::steady_clock::time_point first;
            std::chrono::steady_clock::time_point last;
        };
        std::mutex mutex;
        std::vector<SSession> sessions;
        std::atomic<int> refusedWithAnswer{0};
        std::atomic<int> firstRoundTrips{0};
        std::unique_ptr<hostlink::CHostLinkClient> first;
        if (c.firstStays) {
            first = m_link.connectHost();
            ASSERT_NE(first, nullptr);
        }
        // The run's time counts once the first host is served: a slow
        // connection (a loaded machine, a sanitizer build) must not use it up.
        const auto end = std::chrono::steady_clock::now() + kRun;
        const auto loop = [&] {
            for (; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(kPause)) {
                hostlink::CHostLinkClient host;
                std::string error;
                if (!host.connect("127.0.0.1", m_link.port(), kReplyLimitMs, error)) {
                    continue;
                }
                std::optional<SSession> session;
                const auto stop = std::min(end, std::chrono::steady_clock::now() + std::chrono::milliseconds(300));
                while (std::chrono::steady_clock::now() < stop &&
                       host.sendMessage(kControlChannel, hostlink::encodeLong(4))) {
                    if (!host.receiveDatagram(300).has_value()) {
                        break;
                    }
                    const auto now = std::chrono::steady_clock::now();
                    session = SSession{session ? session->first : now, now};
                }
                if (session && c.firstStays) {
                    ++refusedWithAnswer;
                }
                if (session) {
                    std::lock_guard<std::mutex> lock(mutex);
                    sessions.push_back(*session);
                }
            }
        };
        std::vector<std::thread> others;
        for (int i = c.firstStays ? 1 : 0; i < c.hosts; ++i) {
            others.emplace_back(loop);
        }
        // No assertion may leave the test while the other hosts' threads
        // run. The served host asks at least once, however late it comes.
        while (first != nullptr && (firstRoundTrips.load() == 0 || std::chrono::steady_clock::now() < end)) {
            if (!CHostLinkRun::checkLink(*first)) {
                ADD_FAILURE() << "the served host lost its answers";
                break;
            }
            ++firstRoundTrips;
        }
        for (std::thread& other : others) {
            other.join();
        }
        first.reset();

        EXPECT_EQ(refusedWithAnswer.load(), 0);
        if (c.firstStays) {
            EXPECT_GT(firstRoundTrips.load(), 0);
        } else {
            EXPECT_FALSE(sessions.empty()) << "some host was served";
        }
        std::sort(sessions.begin(), sessions.end(),
                  [](const SSession& a, const SSession& b) { return a.first < b.first; });
        for (std::size_t i = 1; i < sessions.size(); ++i) {
            EXPECT_GE(sessions[i].first, sessions[i - 1].last) << "two hosts served at once";
        }
        // A host that connects after the last one left is served: the run's end.
        ASSERT_NE(m_link.connectHost(), nullptr);
    }
    // At most one Warning a second for the hosts turned away, over the
    // whole run (each line counts those since the last).
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - runBegan).count();
    const std::vector<std::string> lines = m_link.run().lines();
    const auto warnings = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("UCSWin32/Warning/Default> Host link connection refused") != std::string::npos;
    });
    EXPECT_GE(warnings, 1);
    EXPECT_LE(warnings, seconds + 1);
    expectNothingLost();
}

// Taps reach the machine's screen and the panel's keys, never the panel's
// close button: one there, or clamped into its corner, is refused and the
// program runs on; so does a flood of random snapshot requests.
TEST_F(HostLinkLoad, tapsOnTheCloseButtonAndARandomFloodLeaveTheProgramRunning)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({kSnapshotChannel});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(m_link.run().waitForLine("********** Start ***********"));
    for (const auto& [x, y] : std::vector<std::pair<std::int32_t, std::int32_t>>{
             {1100, 10}, {1097, 27}, {99999, -5}, {2147483647, -2147483647 - 1}}) {
        // Answered 1 while the window is behind with its touches: sent again,
        // as a host does, until it is taken (0).
        std::optional<std::string> answer;
        for (int attempt = 0; attempt < 50 && answer != hostlink::encodeLong(0); ++attempt) {
            if (attempt > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            ASSERT_TRUE(host->sendMessage(kSnapshotChannel, tap(x, y)));
            answer = host->receiveMessageOn(kSnapshotChannel, kReplyLimitMs);
            ASSERT_TRUE(answer.has_value());
        }
        EXPECT_EQ(answer, hostlink::encodeLong(0));
    }
    EXPECT_TRUE(m_link.run().waitForLine("Touch from outside the window refused: (1100, 10)"));

    // Random requests, as random bytes make them: mostly taps anywhere (the
    // machine clamps them to the window), questions and unknown commands, now
    // and then a picture (each costs the machine a capture of the window).
    std::mt19937 random(85);
    std::uniform_int_distribution<std::int32_t> anyLong;
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<int> extra(0, 4);
    std::string flood;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (int round = 0; round < 50 && std::chrono::steady_clock::now() < end && m_link.run().isRunning(); ++round) {
        flood.clear();
        for (int i = 0; i < 200; ++i) {
            const int k = kind(random);
            std::vector<std::int32_t> longs{k == 0 ? 0 : k < 60 ? 1 : k < 70 ? 2 : anyLong(random)};
            for (int n = longs[0] == 1 ? 3 : extra(random); n > 0; --n) {
                longs.push_back(anyLong(random));
            }
            flood += hostlink::encodeMessage(kSnapshotChannel, hostlink::encodeLongs(longs));
        }
        ASSERT_TRUE(host->sendRawReading(flood));
    }
    ASSERT_TRUE(m_link.run().isRunning());
    // The link serves a host's requests in order: the echo's answer comes
    // once the whole flood is served, however long that takes (thousands of
    // answers, each tap a trip through the window thread; minutes under a
    // sanitizer on a loaded machine). A pause in the answers tells nothing.
    ASSERT_TRUE(host->sendMessage(kControlChannel, hostlink::encodeLong(4)));
    EXPECT_EQ(host->receiveMessageOn(kControlChannel, 6 * kReplyLimitMs), hostlink::encodeLong(4));
    EXPECT_TRUE(CHostLinkRun::checkLink(*host));
    expectNothingLost();
}

// A pattern file whose pattern reference is refused while its patterns are
// read (the element-tree fuzz target's finding) is refused with Error lines;
// the program runs on.
TEST_F(HostLinkLoad, aDamagedPatternFileOnTheSewingCardIsRefused)
{
    const std::filesystem::path finding =
        std::filesystem::path(VXK_FUZZ_CORPUS_DIR) / "element_tree" / "v2-refused-pattern-reference.xml";
    ASSERT_TRUE(std::filesystem::exists(finding));
    std::filesystem::copy_file(finding, m_link.run().dataDirectory() / "SEW_PC_CARD" / "Damaged.usd");
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({kScriptChannel});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(m_link.run().waitForLine("********** Start ***********"));

    ASSERT_TRUE(host->sendMessage(kScriptChannel,
                                  hostlink::frameScript(script(element("CCmdSWCLoadNewCombination",
                                                                       "<DeviceName>SEW_PC_CARD</DeviceName>"
                                                                       "<ParamName>VXK_CATALOG_NODE_NAME</ParamName>" +
                                                                           variant("ParamValue", 4, "Damaged.usd"))))));
    ASSERT_TRUE(host->receiveMessageOn(kScriptChannel, kScriptLimitMs).has_value());
    EXPECT_TRUE(m_link.run().waitForLine("USP/Error/Default> ElementTreePacker: the element tree could not be read"));
    EXPECT_TRUE(CHostLinkRun::checkLink(*host));
    EXPECT_TRUE(m_link.run().isRunning());
    expectNothingLost();
}

}  // namespace
}  // namespace hostlinkbb
