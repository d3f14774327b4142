// Bursts from a host on every channel and for every kind of request, from a host that reads and from one that does not: the machine refuses what it has no room for and goes on (a later change to Service works).
#include "HostLinkProgramTest.h"

#include "AdxFormat.h"
#include "CTraceMonitor.h"
#include "support/ScriptText.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace std::chrono_literals;
using testsupport::element;

constexpr int kBurst = 3000;
constexpr int kPictureBurst = 500;
constexpr std::uint8_t kScriptChannel = 2;
constexpr std::uint8_t kTunnelChannel = 89;
// What a reading host takes in after its burst, at most (times the
// suite's time scale, as the wait for the machine to go on: a sanitizer
// build serves a burst of screen pictures several times slower).
constexpr auto kDrainLimit = 180s;
// A host that does not read reads once its burst is written, or after this.
constexpr auto kNotReadingFor = 20s;

std::string text(const std::string& value)
{
    return hostlink::encodeText(value).value_or(std::string());
}

std::string script(const std::string& commands)
{
    return "<root><CCmdComposite><Commands>" + commands + "</Commands></CCmdComposite></root>";
}

// A command of the trace monitor (channel 81) as the tunnel carries it:
// each channel-89 message is one datagram of the monitor's stream.
std::string monitorCommand(const std::vector<std::int32_t>& values)
{
    return hostlink::encodeMessage(hostlink::kTraceCommandChannel, hostlink::encodeLongs(values));
}

// One kind of request: its channel and one message of it (sent `count` times).
struct SRequest {
    const char* name;
    std::uint8_t channel;
    std::string message;
    int count{kBurst};
};

std::vector<SRequest> requests()
{
    const std::string subscription =
        "<CMessageReceiver ID=\"1 \" VERSION=\"0 \"><Register>1 </Register>"
        "<MessageName>\"CMsgValue\"</MessageName></CMessageReceiver>";
    const std::string injection =
        "<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"CMsgCMDOutput\">"
        "<SessionId>5 </SessionId><Text>\"burst\"</Text></Message></CMessageSender>";
    const std::string storedObject =
        "<OBJECT><CCatalogEntry ID=\"0\" VERSION=\"0\"><Name>\"x\"</Name></CCatalogEntry></OBJECT>";
    return {
        {"ControlReady", 0, hostlink::encodeLong(3)},
        {"ControlCheck", 0, hostlink::encodeLong(4)},
        {"ControlUnknown", 0, hostlink::encodeLong(99)},
        {"ParameterListen", 1, hostlink::encodeLongs({1, 259})},
        {"ParameterStopListen", 1, hostlink::encodeLongs({2, 259})},
        {"ParameterChange", 1, hostlink::encodeLongs({3, 475, 0})},
        {"ParameterSave", 1, hostlink::encodeLongs({5, 0})},
        {"ParameterUnknown", 1, hostlink::encodeLongs({9, 1})},
        {"Script", kScriptChannel, hostlink::frameScript(script(element("CCmdWait", "<TimeoutMs>1</TimeoutMs>")))},
        {"ScriptUnreadable", kScriptChannel, hostlink::frameScript("<root><CCmdComposite>")},
        {"AdxGetDeviceList", 4, hostlink::adxCommand("GetDeviceList")},
        {"AdxDirectoryRequest", 4, hostlink::adxPathCommand("DirectoryRequest", "PC_CARD")},
        {"AdxFileExist", 4, hostlink::adxPathCommand("FileExist", "EmbroideryUserDesigns/x.exp")},
        {"AdxGetMachineMode", 4, hostlink::adxCommand("GetMachineMode")},
        {"AdxChangeParameter", 4,
         hostlink::adxCommand("ChangeParameter",
                              hostlink::adxIntRecord("Id", 475) + hostlink::adxRecord("Value", "0"))},
        {"AdxParameterRequest", 4,
         hostlink::adxCommand("ParameterRequest",
                              hostlink::adxIntRecord("ParameterId", 475) + hostlink::adxRecord("Action", "notify"))},
        {"AdxLoadFile", 4, hostlink::adxPathCommand("LoadFile", "PC_CARD/missing.exp")},
        {"AdxLoadIcon", 4, hostlink::adxPathCommand("LoadIcon", "PC_CARD/missing.exp")},
        {"AdxLoadObject", 4,
         hostlink::adxCommand(
             "LoadObject", hostlink::adxRecord("ClassName", "EBY_PC_CARD") + hostlink::adxRecord("ObjectName", "x"))},
        {"AdxDeleteFile", 4, hostlink::adxPathCommand("DeleteFile", "PC_CARD/missing.exp")},
        {"AdxDeleteFolder", 4, hostlink::adxPathCommand("DeleteFolder", "EBY_PC_CARD/MISSING")},
        {"AdxRenameFile", 4,
         hostlink::adxCommand("RenameFile", hostlink::adxRecord("SourcePath", "PC_CARD/missing.exp") +
                                                hostlink::adxRecord("DestinationName", "y.exp"))},
        {"AdxStoreFolder", 4, hostlink::adxPathCommand("StoreFolder", "EBY_PC_CARD/BURST")},
        {"AdxStoreFile", 4,
         hostlink::frameAdx(hostlink::adxRecord("StoreFile", hostlink::adxRecord("Path", "PC_CARD/burst.txt")) +
                            "bytes")},
        {"AdxStoreObject", 4,
         hostlink::frameAdx(hostlink::adxRecord("StoreObject", hostlink::adxRecord("ClassName", "EBY_PC_CARD") +
                                                                   hostlink::adxRecord("ObjectName", "x")) +
                            storedObject)},
        {"AdxAcknowledgement", 4, hostlink::adxAcknowledge()},
        {"AdxUnknownCommand", 4, hostlink::adxCommand("NoSuchCommand")},
        // The header of a body of 2^31 - 1 bytes, with nothing after it.
        {"AdxLongestBodyLength", 4, std::string("\xAA\x77\x23\x55\xFF\xFF\xFF\x7F", 8)},
        {"ForwarderSubscribe", 5, text(subscription)},
        {"ForwarderInject", 6, text(injection)},
        {"ForwarderInjectNothing", 6, text("<CMessageSender/>")},
        {"VariablesList", 22, text("?")},
        {"VariablesRead", 22, text("x ?")},
        {"VariablesSet", 22, text("x 7")},
        // Each answer is a picture of the whole window: a burst of 500 fills
        // every queue on the way as well, at a tenth of the time.
        {"SnapshotPicture", 85, hostlink::encodeLong(0), kPictureBurst},
        {"SnapshotTap", 85, hostlink::encodeLongs({1, 0, 240, 136})},
        {"SnapshotQuery", 85, hostlink::encodeLong(2)},
        {"SnapshotUnknown", 85, hostlink::encodeLong(7)},
        {"MonitorStatus", kTunnelChannel, monitorCommand({hostlink::kMonitorStatus})},
        {"MonitorSetLevel", kTunnelChannel, monitorCommand({hostlink::kMonitorSetLevel, 0, 3})},
        {"MonitorResetLevels", kTunnelChannel, monitorCommand({hostlink::kMonitorResetLevels})},
        {"MonitorSendLog", kTunnelChannel, monitorCommand({hostlink::kMonitorSendLog})},
        {"TunnelGarbage", kTunnelChannel, "garbage"},
        {"ChannelNotOpen", 200, "anybody?"},
    };
}

struct SBurstCase {
    SRequest request;
    bool reading{false};
};

std::vector<SBurstCase> burstCases()
{
    std::vector<SBurstCase> cases;
    for (const SRequest& request : requests()) {
        cases.push_back({request, true});
        cases.push_back({request, false});
    }
    return cases;
}

// The machine goes on after outside input: it runs, a change to Service
// works, and nothing reached the assertion function, a fatal error or an
// empty pool.
class HostBurst : public HostLinkProgramTest {
protected:
    // The machine started with a host, once the start has entered the first
    // mode: the bursts meet a machine that runs.
    std::unique_ptr<hostlink::CHostLinkClient> start()
    {
        std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, kScriptChannel, 4, 5, 6, 22, 85});
        if (host != nullptr) {
            EXPECT_EQ(awaitMode(*host, "Sewing"), "onCmdExecuterSuccessful");
        }
        return host;
    }

    // Reads (and drops) what the machine sends until it was quiet for a
    // while, or `limit`.
    static void drain(hostlink::CHostLinkClient& host, std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + blackbox::scaledLimit(limit);
        while (std::chrono::steady_clock::now() < end && host.receiveDatagram(kQuietMs * 4).has_value()) {
        }
    }

    // Sends `bytes` in one write. A reading host takes in what comes
    // meanwhile; one that does not reads only when its write is done (or
    // after a while: its write may wait for the machine, which may wait for
    // the host to read).
    static bool sendBurst(hostlink::CHostLinkClient& host, const std::string& bytes, bool reading)
    {
        std::atomic<bool> done{false};
        bool sent = false;
        std::thread writer([&] {
            sent = host.sendRaw(bytes);
            done.store(true);
        });
        const auto notReadingUntil = std::chrono::steady_clock::now() + kNotReadingFor;
        while (!done.load()) {
            if (reading || std::chrono::steady_clock::now() >= notReadingUntil) {
                host.receiveDatagram(50);
            } else {
                std::this_thread::sleep_for(20ms);
            }
        }
        writer.join();
        return sent;
    }

    // The script results that come on the script channel, for a while at
    // most, until one sets `variable` (or, with `stopOnFailure`, one failed);
    // the last one that came, empty when none did.
    static std::optional<std::string> awaitResultSetting(hostlink::CHostLinkClient& host, const std::string& variable,
                                                         bool stopOnFailure)
    {
        std::optional<std::string> result;
        const auto end = std::chrono::steady_clock::now() + blackbox::scaledLimit(60s);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<std::string> response = host.receiveMessageOn(kScriptChannel, kReplyLimitMs);
            if (!response.has_value()) {
                continue;
            }
            result = hostlink::unframeScriptResponse(*response);
            if (result && (result->find(variable) != std::string::npos ||
                           (stopOnFailure && result->find("onCmdExecuterFailed") != std::string::npos))) {
                break;
            }
        }
        return result;
    }

    // Runs a script that changes to Service, ignoring what else comes.
    void expectTheMachineGoesOn(hostlink::CHostLinkClient& host)
    {
        ASSERT_TRUE(m_link.run().isRunning());
        ASSERT_TRUE(host.sendMessage(
            kScriptChannel, hostlink::frameScript(script(
                                element("CCmdMACCheckSystemMode",
                                        "<TimeoutMs>30000</TimeoutMs><RunMode>Sewing</RunMode><SubMode></SubMode>") +
                                element("CCmdMACChangeSystemMode", "<RunMode>Service</RunMode><SubMode></SubMode>") +
                                element("CCmdSetVariable", "<Name>inService</Name><Value>1</Value>")))));
        // A script of the burst may still answer first.
        const std::optional<std::string> result = awaitResultSetting(host, "inService", false);
        ASSERT_TRUE(result.has_value()) << "no answer to the change to Service";
        EXPECT_NE(result->find("onCmdExecuterSuccessful"), std::string::npos) << *result;
        expectNoFatalLine();
    }

    // Lines so far that contain `text`.
    std::size_t countLines(const std::string& text)
    {
        std::size_t count = 0;
        for (const std::string& line : m_link.run().lines()) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // The number of lines that contain `text` once it is above `count`: the
    // console's line may come a moment after the answer. At most a reply's
    // time.
    std::size_t countLinesAbove(const std::string& text, std::size_t count)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyLimitMs);
        std::size_t now = countLines(text);
        while (now <= count && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(20ms);
            now = countLines(text);
        }
        return now;
    }

    void expectNoFatalLine()
    {
        for (const std::string& line : m_link.run().lines()) {
            for (const char* bad : {"Assertion failed", "Fatal Error", "MemoryPoolEmpty", "/FatalError/"}) {
                EXPECT_EQ(line.find(bad), std::string::npos) << line;
            }
        }
    }

    // Takes the data exchange's start notification, when it comes, and acknowledges it.
    static void acknowledgeStart(hostlink::CHostLinkClient& host)
    {
        if (host.receiveMessageOn(hostlink::kDataExchangeChannel, kReplyLimitMs).has_value()) {
            host.sendMessage(hostlink::kDataExchangeChannel, hostlink::adxAcknowledge());
        }
    }
};

class HostBurstTable : public HostBurst, public ::testing::WithParamInterface<SBurstCase> {};

TEST_P(HostBurstTable, isServedOrRefused_andTheMachineGoesOn)
{
    const SBurstCase& c = GetParam();
    std::unique_ptr<hostlink::CHostLinkClient> host = start();
    ASSERT_NE(host, nullptr);
    if (c.request.channel == hostlink::kDataExchangeChannel) {
        acknowledgeStart(*host);
    }
    ASSERT_TRUE(
        sendBurst(*host, hostlink::encodeBurst(c.request.channel, c.request.message, c.request.count), c.reading));
    drain(*host, kDrainLimit);
    if (c.request.channel == kTunnelChannel) {
        // The monitor leaves with its host: the console has the lines again.
        host->close();
        host = m_link.connectHost();
        ASSERT_NE(host, nullptr);
        ASSERT_TRUE(awaitChannels(*host, {kScriptChannel}));
    }
    expectTheMachineGoesOn(*host);
}

INSTANTIATE_TEST_SUITE_P(EveryChannel, HostBurstTable, ::testing::ValuesIn(burstCases()),
                         [](const ::testing::TestParamInfo<SBurstCase>& burst) {
                             return std::string(burst.param.request.name) +
                                    (burst.param.reading ? "_reading" : "_notReading");
                         });

// The storage requests of directory listings, each an event of the storage
// thread's small pools, from a host that sends them faster than the
// storage answers: a burst of 50 that the host does not read, 220 that it
// reads.
TEST_F(HostBurst, directoryRequestsFasterThanTheStorageAnswers_takeNoPoolsLastBlock)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = start();
    ASSERT_NE(host, nullptr);
    acknowledgeStart(*host);
    const std::string request = hostlink::adxPathCommand("DirectoryRequest", "PC_CARD");
    ASSERT_TRUE(sendBurst(*host, hostlink::encodeBurst(4, request, 50), false));
    drain(*host, kDrainLimit);
    ASSERT_TRUE(sendBurst(*host, hostlink::encodeBurst(4, request, 220), true));
    drain(*host, kDrainLimit);
    expectTheMachineGoesOn(*host);
}

// A script that repeats the performance test faster than the test runs:
// its message passes the door, and a refused one fails the script.
TEST_F(HostBurst, aScriptRepeatingThePerformanceTest_isRefusedAtTheDoorOnceThePoolIsLow)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = start();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->sendMessage(
        kScriptChannel,
        hostlink::frameScript(script(
            element("CCmdRepeat",
                    "<RepeatCount>10</RepeatCount><AbortOnFailure>0</AbortOnFailure>"
                    "<CommandRepeat v=\"CCmdBTITPerformancetest\"><Resolution>7</Resolution></CommandRepeat>")))));
    const std::optional<std::string> response = host->receiveMessageOn(kScriptChannel, 60000);
    ASSERT_TRUE(response.has_value());
    ASSERT_TRUE(hostlink::unframeScriptResponse(*response).has_value());
    expectTheMachineGoesOn(*host);
}

// A run of 100 quick connections, each of which listens and leaves before the
// machine noticed the last one go, and then a host that stays and floods the
// parameter channel and the script channel, six times over: every loss is
// taken, the flood is served or refused, and nothing runs full.
TEST_F(HostBurst, quickConnectionsThenAFlood_sixTimes_leaveNoEmptyPoolAndNoFatalError)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = start();
    ASSERT_NE(host, nullptr);
    std::string flood;
    for (std::int32_t id = 0; id <= 868; ++id) {
        flood += hostlink::encodeMessage(1, hostlink::encodeLongs({1, id}));
        flood += hostlink::encodeMessage(1, hostlink::encodeLongs({3, 475, id}));
    }
    flood += hostlink::encodeBurst(kScriptChannel,
                                   hostlink::frameScript(script(element("CCmdWait", "<TimeoutMs>1</TimeoutMs>"))), 500);
    for (int round = 0; round < 6; ++round) {
        host->close();
        for (int drop = 0; drop < 100; ++drop) {
            hostlink::CHostLinkClient quick;
            std::string error;
            ASSERT_TRUE(quick.connect("127.0.0.1", m_link.port(), kReplyLimitMs, error)) << error;
            quick.sendMessage(1, hostlink::encodeLongs({1, 475}));
            quick.close();
        }
        host = m_link.connectHost();
        ASSERT_NE(host, nullptr) << "round " << round;
        ASSERT_TRUE(awaitChannels(*host, {1, kScriptChannel})) << "round " << round;
        ASSERT_TRUE(sendBurst(*host, flood, true)) << "round " << round;
        drain(*host, kDrainLimit);
        ASSERT_TRUE(CHostLinkRun::checkLink(*host)) << "round " << round << ": the host is not served";
        for (const std::string& line : m_link.run().lines()) {
            for (const char* bad : {"Fatal Error", "MemoryPoolEmpty", "/FatalError/", "is FULL"}) {
                ASSERT_EQ(line.find(bad), std::string::npos) << "round " << round << ": " << line;
            }
        }
    }
    expectTheMachineGoesOn(*host);
}

// A host that floods the parameter channel with changes of a counter the
// mode controller's thread owns, as soon as the link answers and while the
// machine still starts: the requests wait for the machine, which takes them
// or refuses them with the value kept, each answered once, no queue runs full
// and no request is dropped, the machine reaches Sewing, the counter holds the
// last value the host heard, and a change of mode still works.
TEST_F(HostBurst, parameterChangesDuringTheStart_fillNoQueue_andTheMachineStillChangesMode)
{
    constexpr std::int32_t kCounter = 475;
    constexpr int kChanges = 3000;
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    host->keepMessagesOf(1);
    host->setKeptLimits(4 * kChanges, 64U << 20U);
    // The host says it is ready and listens to the counter, so every change
    // is answered: an accepted one by the counter's new value, a refused one
    // by the value kept.
    std::string flood = hostlink::encodeMessage(0, hostlink::encodeLong(3)) +
                        hostlink::encodeMessage(1, hostlink::encodeLongs({1, kCounter}));
    for (std::int32_t value = 1; value <= kChanges; ++value) {
        flood += hostlink::encodeMessage(1, hostlink::encodeLongs({3, kCounter, value}));
    }
    ASSERT_TRUE(host->sendRawReading(flood));
    ASSERT_TRUE(awaitChannels(*host, {1, kScriptChannel}));
    const std::string prefix = "4 " + std::to_string(kCounter) + " ";
    const auto counterValue = [&](const std::string& payload) -> std::optional<std::string> {
        const std::optional<std::vector<std::string>> texts = hostlink::decodeTexts(payload);
        if (texts.has_value() && !texts->empty() && texts->front().rfind(prefix, 0) == 0) {
            return texts->front().substr(prefix.size());
        }
        return std::nullopt;
    };
    const auto counterAnswer = [&]() -> std::optional<std::string> {
        for (;;) {
            const std::optional<std::string> message = host->receiveMessageOn(1, kReplyLimitMs);
            if (!message.has_value()) {
                return std::nullopt;
            }
            if (std::optional<std::string> value = counterValue(*message)) {
                return value;
            }
        }
    };
    const std::string last = std::to_string(kChanges);
    int answers = 0;
    std::string lastHeard;
    const auto hear = [&](const std::string& value) {
        lastHeard = value;
        ++answers;
    };
    // The answers that come while the host waits for Sewing count as well.
    ASSERT_EQ(runFile(*host, "check.xml",
                      element("CCmdMACCheckSystemMode",
                              "<TimeoutMs>60000</TimeoutMs><RunMode>Sewing</RunMode><SubMode></SubMode>"),
                      [&](const hostlink::SMessage& message) {
                          if (message.channel == 1) {
                              if (std::optional<std::string> value = counterValue(message.payload)) {
                                  hear(*value);
                              }
                          }
                      }),
              "onCmdExecuterSuccessful");
    while (lastHeard != last) {
        const std::optional<std::string> value = counterAnswer();
        if (!value.has_value()) {
            break;
        }
        hear(*value);
    }
    // Every change is answered once, taken or refused, and the listen too
    // when the counter had its value by then.
    EXPECT_GE(answers, kChanges);
    EXPECT_LE(answers, kChanges + 1);
    for (const std::string& line : m_link.run().lines()) {
        for (const char* bad : {"Fatal Error", "MemoryPoolEmpty", "/FatalError/", "is FULL", "messages dropped"}) {
            ASSERT_EQ(line.find(bad), std::string::npos) << line;
        }
    }
    // The counter holds the last change unless the host heard that it was
    // refused and what the counter kept.
    ASSERT_TRUE(host->sendMessage(1, hostlink::encodeLongs({1, kCounter})));
    const std::optional<std::string> held = counterAnswer();
    ASSERT_TRUE(held.has_value()) << "the listen is not answered";
    EXPECT_EQ(*held, lastHeard);
    if (lastHeard != last) {
        const std::vector<std::string> lines = m_link.run().lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("Host parameter change refused: VXK_STITCHES_TOTAL_SEWING (475)") != std::string::npos;
        })) << "the last change is neither taken nor refused";
    }
    expectTheMachineGoesOn(*host);
}

// A host that listens to the sewing stitch counter and then changes it
// quickly, many times in one write, while the machine runs: every change is
// answered by a notice of its own, in the order of the changes. A change the
// machine takes is told by the counter's new value, so with none refused the
// host hears 1, 2, ... up to the last value, one notice each; one the machine
// refuses is answered with the value kept. The last notice carries the value
// the counter holds, as a new listen tells.
TEST_F(HostBurst, quickChangesOfAListenedParameter_areEachTold_andTheLastNoticeCarriesTheLastValue)
{
    constexpr std::int32_t kCounter = 475;
    constexpr int kChanges = 2000;
    std::unique_ptr<hostlink::CHostLinkClient> host = start();
    ASSERT_NE(host, nullptr);
    host->keepMessagesOf(1);
    host->setKeptLimits(4 * kChanges, 64U << 20U);
    const std::string prefix = "4 " + std::to_string(kCounter) + " ";
    // The counter's values in the next notices on the parameter channel,
    // until `count` came or none for a reply's time.
    const auto hearCounter = [&](std::size_t count) {
        std::vector<std::string> heard;
        while (heard.size() < count) {
            const std::optional<std::string> message = host->receiveMessageOn(1, kReplyLimitMs);
            if (!message.has_value()) {
                break;
            }
            for (const std::string& notice : hostlink::decodeTexts(*message).value_or(std::vector<std::string>{})) {
                if (notice.rfind(prefix, 0) == 0) {
                    heard.push_back(notice.substr(prefix.size()));
                }
            }
        }
        return heard;
    };
    ASSERT_TRUE(host->sendMessage(1, hostlink::encodeLongs({1, kCounter})));
    ASSERT_EQ(hearCounter(1).size(), 1U) << "the listen is not answered";

    const auto refusals = [&] {
        return countLines("Host parameter change refused") + countLines("Parameter request refused");
    };
    const std::size_t refusedBefore = refusals();
    std::string burst;
    for (std::int32_t value = 1; value <= kChanges; ++value) {
        burst += hostlink::encodeMessage(1, hostlink::encodeLongs({3, kCounter, value}));
    }
    ASSERT_TRUE(host->sendRawReading(burst));
    const std::vector<std::string> heard = hearCounter(kChanges);
    const bool noneRefused = refusals() == refusedBefore;

    ASSERT_EQ(heard.size(), static_cast<std::size_t>(kChanges)) << "changes without their notice";
    if (noneRefused) {
        std::vector<std::string> told;
        for (int value = 1; value <= kChanges; ++value) {
            told.push_back(std::to_string(value));
        }
        EXPECT_EQ(heard, told);
    } else {
        // A refused change is answered with a value taken before it.
        for (std::size_t i = 1; i < heard.size(); ++i) {
            ASSERT_LE(std::stoi(heard[i - 1]), std::stoi(heard[i])) << "notice " << i;
        }
    }
    ASSERT_TRUE(host->sendMessage(1, hostlink::encodeLongs({1, kCounter})));
    const std::vector<std::string> held = hearCounter(1);
    ASSERT_EQ(held.size(), 1U) << "the listen is not answered";
    EXPECT_EQ(held.front(), heard.back());
    expectNoFatalLine();
}

// A flood of every kind of request on every channel at once, from a host
// that reads: what the doors refuse or cannot read is told at most once a
// second per door, with a count, so the console gets fewer than 100 lines a
// second over the flood. The monitor's requests are left out: a monitor
// takes the console's lines to its host.
TEST_F(HostBurst, aFloodOnEveryChannel_printsFewerThanAHundredLinesASecond)
{
    constexpr int kEach = 300;
    std::string flood;
    for (const SRequest& request : requests()) {
        if (request.channel != kTunnelChannel) {
            flood += hostlink::encodeBurst(request.channel, request.message, std::min(request.count, kEach));
        }
    }
    std::unique_ptr<hostlink::CHostLinkClient> host = start();
    ASSERT_NE(host, nullptr);
    acknowledgeStart(*host);
    const std::size_t before = m_link.run().lines().size();
    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(sendBurst(*host, flood, true));
    drain(*host, kDrainLimit);
    const std::vector<std::string> lines = m_link.run().lines();
    const double seconds =
        std::max(1.0, std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    const std::size_t printed = lines.size() - before;
    // The lines that came more than once a second, without their numbers.
    std::map<std::string, std::size_t> kinds;
    for (std::size_t i = before; i < lines.size(); ++i) {
        ++kinds[std::regex_replace(lines[i], std::regex("[0-9]+"), "N")];
    }
    std::string often;
    for (const auto& [kind, count] : kinds) {
        if (static_cast<double>(count) > seconds) {
            often += "\n" + std::to_string(count) + " x " + kind;
        }
    }
    EXPECT_LT(static_cast<double>(printed) / seconds, 100.0)
        << printed << " lines in " << seconds << " s; more than one a second:" << often;
    expectTheMachineGoesOn(*host);
}

// The inputs the fuzz targets found, kept in their seed corpora as
// "finding-*", sent by a host: each is refused with an Error line, and
// nothing else goes wrong.
std::vector<std::filesystem::path> findings(const char* target)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VXK_FUZZ_CORPUS_DIR) / target)) {
        if (entry.path().filename().string().rfind("finding-", 0) == 0) {
            files.push_back(entry.path());
        }
    }
    return files;
}

std::string readFile(const std::filesystem::path& path)
{
    return testsupport::readFile(path);
}

// A data-exchange input is a sequence of messages, each a 16-bit
// little-endian length and its bytes; the length 0xFFFF lets time pass.
std::vector<std::string> dataExchangeMessages(const std::string& input)
{
    std::vector<std::string> messages;
    std::size_t offset = 0;
    while (offset + 2 <= input.size()) {
        const auto length = static_cast<std::uint16_t>(static_cast<std::uint8_t>(input[offset]) |
                                                       (static_cast<std::uint8_t>(input[offset + 1]) << 8));
        offset += 2;
        if (length == 0xFFFF) {
            continue;
        }
        const std::size_t taken = std::min<std::size_t>(length, input.size() - offset);
        messages.push_back(input.substr(offset, taken));
        offset += taken;
    }
    return messages;
}

TEST_F(HostBurst, theDataExchangeFuzzFindings_areErrorLinesAndNothingElse)
{
    const std::vector<std::filesystem::path> files = findings("data_exchange");
    ASSERT_FALSE(files.empty());
    std::unique_ptr<hostlink::CHostLinkClient> host = start();
    ASSERT_NE(host, nullptr);
    acknowledgeStart(*host);
    for (const std::filesystem::path& file : files) {
        const std::size_t errorsBefore = countLines("ADX/Error");
        for (const std::string& message : dataExchangeMessages(readFile(file))) {
            ASSERT_TRUE(host->sendMessage(hostlink::kDataExchangeChannel, message));
        }
        drain(*host, 30s);
        EXPECT_GT(countLinesAbove("ADX/Error", errorsBefore), errorsBefore) << file;
    }
    expectTheMachineGoesOn(*host);
}

TEST_F(HostBurst, theHostScriptFuzzFindings_areErrorLinesAndNothingElse)
{
    const std::vector<std::filesystem::path> files = findings("host_scripts");
    ASSERT_FALSE(files.empty());
    std::unique_ptr<hostlink::CHostLinkClient> host = start();
    ASSERT_NE(host, nullptr);
    for (const std::filesystem::path& file : files) {
        const std::size_t errorsBefore = countLines("/Error/");
        ASSERT_TRUE(host->sendMessage(kScriptChannel, hostlink::frameScript(readFile(file))));
        std::optional<std::string> response = host->receiveMessageOn(kScriptChannel, 10000);
        if (!response.has_value()) {
            // A script that loops for ever is ended by the host: a frame
            // while it runs aborts it.
            ASSERT_TRUE(host->sendMessage(kScriptChannel, hostlink::frameScript(script(""))));
            response = host->receiveMessageOn(kScriptChannel, 60000);
        }
        ASSERT_TRUE(response.has_value()) << file;
        EXPECT_GT(countLinesAbove("/Error/", errorsBefore), errorsBefore) << file;
    }
    // A finding may have changed the mode (to the stitch regulator's), and
    // a looping one that the host ended may still have had a change under
    // way: the change to Service starts from Sewing, asked for until the
    // machine stays there.
    bool inSewing = false;
    for (int attempt = 0; attempt < 5 && !inSewing; ++attempt) {
        ASSERT_TRUE(host->sendMessage(
            kScriptChannel,
            hostlink::frameScript(
                script(element("CCmdMACChangeSystemMode", "<RunMode>Sewing</RunMode><SubMode>Default</SubMode>") +
                       element("CCmdMACCheckSystemMode",
                               "<TimeoutMs>5000</TimeoutMs><RunMode>Sewing</RunMode><SubMode></SubMode>") +
                       element("CCmdSetVariable", "<Name>inSewing</Name><Value>1</Value>")))));
        const std::optional<std::string> result = awaitResultSetting(*host, "inSewing", true);
        inSewing = result && result->find("inSewing") != std::string::npos &&
                   result->find("onCmdExecuterSuccessful") != std::string::npos;
    }
    ASSERT_TRUE(inSewing) << "the machine did not come to Sewing";
    // An ended script moves the machine no more: it stays in Sewing, and
    // nothing asks for another mode.
    const std::size_t settled = countLines("Mode Change to ");
    ASSERT_TRUE(host->sendMessage(
        kScriptChannel,
        hostlink::frameScript(script(
            element("CCmdWait", "<TimeoutMs>1000</TimeoutMs>") +
            element("CCmdMACCheckSystemMode", "<TimeoutMs>1</TimeoutMs><RunMode>Sewing</RunMode><SubMode></SubMode>") +
            element("CCmdSetVariable", "<Name>stayed</Name><Value>1</Value>")))));
    const std::optional<std::string> stayed = awaitResultSetting(*host, "stayed", true);
    EXPECT_TRUE(stayed && stayed->find("onCmdExecuterSuccessful") != std::string::npos)
        << "the machine did not stay in Sewing";
    EXPECT_EQ(countLines("Mode Change to "), settled) << "an ended script still asks for modes";
    expectTheMachineGoesOn(*host);
}

}  // namespace
}  // namespace hostlinkbb
