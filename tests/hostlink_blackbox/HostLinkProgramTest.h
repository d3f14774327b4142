// A test that runs the program with its host link: at the end the program is stopped and its output checked.
#pragma once

#include "CHostLinkRun.h"

#include "CHostLinkClient.h"
#include "HostLinkFormat.h"
#include "SnapshotPicture.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {

// Writes every line `run` printed to the test's error output, each behind
// `label` ("program: "), so that a failed test shows what the program wrote.
inline void printProgramLines(const blackbox::CProgramRun& run, const std::string& label)
{
    for (const std::string& line : run.lines()) {
        std::fprintf(stderr, "%s%s\n", label.c_str(), line.c_str());
    }
}

// TearDown stops a running program with SIGTERM, expects a clean exit (code
// 0), and fails on every assertion line it printed.
class HostLinkProgramTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (m_link.run().isRunning()) {
            ASSERT_TRUE(m_link.run().sendSignal(SIGTERM));
            const auto status = m_link.run().waitForExit();
            ASSERT_TRUE(status.has_value()) << "still running after SIGTERM";
            EXPECT_EQ(status->exitCode, 0);
        }
        for (const std::string& line : m_link.run().lines()) {
            EXPECT_EQ(line.find("Assertion failed! ("), std::string::npos) << line;
        }
        // A failed test, an assertion line included, shows what the program wrote.
        if (::testing::Test::HasFailure()) {
            printProgramLines(m_link.run(), "program: ");
        }
    }

    // Starts the program and connects a host once the machine has announced
    // each of `channels` open; the host keeps the messages of the channels
    // `kept`, from the connection on, for the test to read. Null, and the
    // test failed, otherwise.
    std::unique_ptr<hostlink::CHostLinkClient> startAndConnect(std::initializer_list<std::uint8_t> channels,
                                                               std::initializer_list<std::uint8_t> kept = {})
    {
        if (!m_link.start()) {
            ADD_FAILURE() << "the program did not start";
            return nullptr;
        }
        std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
        if (host == nullptr) {
            ADD_FAILURE() << "no host link";
            return nullptr;
        }
        for (const std::uint8_t channel : kept) {
            host->keepMessagesOf(channel);
        }
        for (const std::uint8_t channel : channels) {
            if (!CHostLinkRun::waitForChannel(*host, channel)) {
                ADD_FAILURE() << "channel " << static_cast<int>(channel) << " was not announced";
                return nullptr;
            }
        }
        return host;
    }
    // The line that ends the program's start (traced at the level SYM=4).
    static constexpr const char* kStartEndedLine = "SYM/Info/Master> ********** Start ***********";
    // Starts the program, waits for the line that ends its start (set the
    // trace level SYM=4 before) and connects a host once the machine has
    // announced each of `channels` open (the host keeps what arrives
    // meanwhile). Null, and the test failed, otherwise.
    std::unique_ptr<hostlink::CHostLinkClient> startAndConnectOnceStarted(const std::set<std::uint8_t>& channels)
    {
        if (!m_link.start() || !m_link.run().waitForLine(kStartEndedLine)) {
            ADD_FAILURE() << "the program did not start";
            return nullptr;
        }
        std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
        if (host == nullptr || !awaitChannels(*host, channels)) {
            ADD_FAILURE() << "no host link with the channels the test needs";
            return nullptr;
        }
        return host;
    }
    // Injects a message of `type` with `attributes` on channel 6 and waits for the answer.
    static bool inject(hostlink::CHostLinkClient& host, const std::string& type, const std::string& attributes)
    {
        const std::optional<std::string> text =
            hostlink::encodeText("<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"" + type + "\">" +
                                 attributes + "</Message></CMessageSender>");
        return text.has_value() && host.sendMessage(6, *text) && host.receiveMessageOn(6, kReplyLimitMs).has_value();
    }
    // Subscribes `host` to the messages of `className` on channel 5. The
    // subscription is in place once the refused injection sent after it is
    // answered on channel 6.
    static bool subscribe(hostlink::CHostLinkClient& host, const std::string& className)
    {
        const std::optional<std::string> request =
            hostlink::encodeText("<CMessageReceiver ID=\"1 \" VERSION=\"0 \"><Register>1 </Register><MessageName>\"" +
                                 className + "\"</MessageName></CMessageReceiver>");
        return request.has_value() && host.sendMessage(5, *request) && refusedInjection(host);
    }
    // Sends an injection the machine refuses (no message in it) on channel 6
    // and waits for its answer. One thread serves channels 5 and 6 in turn:
    // a subscription sent before is in place by then, and the copies it
    // had to forward before are sent (four at a time: more wait for the
    // link). Messages of other channels not kept are dropped meanwhile.
    static bool refusedInjection(hostlink::CHostLinkClient& host)
    {
        const std::optional<std::string> refused = hostlink::encodeText("<CMessageSender/>");
        return refused.has_value() && host.sendMessage(6, *refused) &&
               host.receiveMessageOn(6, kReplyLimitMs).has_value();
    }

    // A tap at (x, y) of the program's window (the simulator panel's pixels), and a moment for the window thread
    // to take it; whether the service answered.
    static bool tapWindow(hostlink::CHostLinkClient& host, int x, int y)
    {
        const bool answered = host.sendMessage(hostlink::kSnapshotChannel, hostlink::encodeTapRequest(x, y)) &&
                              host.receiveMessageOn(hostlink::kSnapshotChannel, kReplyLimitMs).has_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return answered;
    }

    // Waits until the machine has announced every one of `channels` open.
    static bool awaitChannels(hostlink::CHostLinkClient& host, const std::set<std::uint8_t>& channels)
    {
        for (const std::uint8_t channel : channels) {
            if (!host.awaitChannel(channel, kAnnounceLimitMs)) {
                return false;
            }
        }
        return true;
    }

    // Puts a hoop on the embroidery module from the simulator panel, as a user does: the panel's key at (cardX,
    // cardY) shows the module and hoops card, and the hoop's button at (x, y) on it is tapped until the simulated
    // module reports the hoop's `code` (the run's trace levels must hold "CMsgPFEItemValueChanged=4"). The card
    // shows a moment after its key is tapped, on a loaded machine later than the next tap: a tap before it shows
    // falls on the empty information area, and one after the hoop is on changes nothing. Whether `run` reported it.
    static bool putOnHoop(blackbox::CProgramRun& run, hostlink::CHostLinkClient& host, int cardX, int cardY, int x,
                          int y, int code)
    {
        const std::size_t from = run.lines().size();
        if (!tapWindow(host, cardX, cardY)) {
            return false;
        }
        const auto reports = [&](const std::string& line) {
            const std::size_t value = line.find("value=");
            return line.find("CMsgPFEItemValueChanged") != std::string::npos &&
                   line.find("itemId=\"EmbroideryHoopType\"") != std::string::npos && value != std::string::npos &&
                   std::atof(line.c_str() + value + 6) == static_cast<double>(code);
        };
        const auto deadline = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::seconds(10));
        do {
            if (!tapWindow(host, x, y)) {
                return false;
            }
            const auto tapped = std::chrono::steady_clock::now();
            do {
                const std::vector<std::string> lines = run.lines();
                for (std::size_t at = from; at < lines.size(); ++at) {
                    if (reports(lines[at])) {
                        return true;
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            } while (std::chrono::steady_clock::now() - tapped < std::chrono::seconds(1));
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }

    // Attaches the embroidery module from the start: the panel item the
    // simulated machine's module input follows starts at 1 in the data
    // directory's network (call before the start).
    void attachModule()
    {
        const std::filesystem::path network = m_link.run().dataDirectory() / "Emulator" / "SimulatedMachine1.xml";
        std::ifstream in(network, std::ios::binary);
        std::ostringstream read;
        read << in.rdbuf();
        std::string text = read.str();
        const std::string item =
            "<Value>EmbroideryModule</Value></Value></e><e><Key>InitialValue</Key><Value "
            "v=\"Attribute\"><Type>Float</Type><Value>0.0</Value>";
        const std::size_t at = text.find(item);
        ASSERT_NE(at, std::string::npos);
        text.replace(at + item.size() - std::string("0.0</Value>").size(), 3, "1.0");
        std::ofstream(network, std::ios::binary) << text;
    }

    // Leaves sewing for the service mode's idle sub mode, from
    // "leavesewing.xml"; how it ended (see `runFile`). Idle is where the
    // service screen settles: its start menu asks for it as it shows, so any
    // other sub mode would be followed by a second change while the test
    // runs.
    std::string leaveSewing(hostlink::CHostLinkClient& host)
    {
        return runModeChange(
            host, "leavesewing.xml",
            testsupport::element("CCmdMACChangeSystemMode", "<RunMode>Service</RunMode><SubMode>Idle</SubMode>"));
    }

    // Enters `mode` with the sub mode `subMode` (empty: kept) and waits
    // until it is the current one; how it ended (see `runFile`).
    std::string enter(hostlink::CHostLinkClient& host, const std::string& mode, const std::string& subMode)
    {
        const std::string result =
            runModeChange(host, "enter.xml",
                          testsupport::element("CCmdMACChangeSystemMode",
                                               "<RunMode>" + mode + "</RunMode><SubMode>" + subMode + "</SubMode>"));
        if (result != "onCmdExecuterSuccessful") {
            return mode + ": " + result;
        }
        return awaitMode(host, mode);
    }
    // Waits until `mode` is the current run mode; how it ended.
    std::string awaitMode(hostlink::CHostLinkClient& host, const std::string& mode)
    {
        const std::string result =
            runFile(host, "check.xml",
                    testsupport::element("CCmdMACCheckSystemMode", "<TimeoutMs>10000</TimeoutMs><RunMode>" + mode +
                                                                       "</RunMode><SubMode></SubMode>"));
        return result == "onCmdExecuterSuccessful" ? result : mode + " not reached: " + result;
    }

    // Changes to the run mode `mode` (its sub mode kept) and waits until it
    // is the current one; how it ended (see `runFile`).
    std::string changeRunMode(hostlink::CHostLinkClient& host, const std::string& mode)
    {
        const std::string result = runModeChange(
            host, "mode.xml",
            testsupport::element("CCmdMACChangeSystemMode", "<RunMode>" + mode + "</RunMode><SubMode></SubMode>"));
        if (result != "onCmdExecuterSuccessful") {
            return result;
        }
        return runFile(host, "check.xml",
                       testsupport::element("CCmdMACCheckSystemMode", "<TimeoutMs>10000</TimeoutMs><RunMode>" + mode +
                                                                          "</RunMode><SubMode></SubMode>"));
    }

    // Until the machine has announced `runMode` with `subMode` (the names the
    // mode commands take, an empty one for any): the mode change that showed
    // a screen has ended, so the next request is taken rather than refused.
    // What the machine forwarded on channel 5 until then is read and dropped
    // (`refusedInjection`); messages of the other channels `host` keeps stay
    // for the test.
    ::testing::AssertionResult settle(hostlink::CHostLinkClient& host, const std::string& runMode,
                                      const std::string& subMode)
    {
        const std::string check = testsupport::element(
            "CCmdMACCheckSystemMode", "<TimeoutMs>" + std::to_string(2 * kReplyLimitMs) + "</TimeoutMs><RunMode>" +
                                          runMode + "</RunMode><SubMode>" + subMode + "</SubMode>");
        if (!sendFile(m_link.run(), host, "settle.xml", check)) {
            return ::testing::AssertionFailure() << "the mode check was not sent";
        }
        // Channel 5 is dropped meanwhile, the kept channels are kept.
        const std::optional<std::string> answer = host.receiveMessageOn(2, 6 * kReplyLimitMs);
        const std::optional<std::string> result =
            answer ? hostlink::unframeScriptResponse(*answer) : std::optional<std::string>();
        if (!result || result->find("onCmdExecuterSuccessful") == std::string::npos) {
            return ::testing::AssertionFailure()
                   << runMode << "::" << subMode << " not reached: " << (result ? *result : std::string("no answer"));
        }
        if (!refusedInjection(host)) {
            return ::testing::AssertionFailure() << "the injection after the mode check was not answered";
        }
        // A host that keeps channel 5 holds them still.
        while (host.receiveMessageOn(5, 0).has_value()) {
        }
        return ::testing::AssertionSuccess();
    }

    // Runs the mode change `change` from the file `name`. Right after the
    // start the mode master refuses a change (before its first mode, or with
    // no sub mode to keep yet), and while the start's own change to the first
    // mode is still under way it refuses one too: it is tried again for a
    // while. The first refusal's line may come after the command's answer, so
    // it is awaited a moment. What comes on other channels meanwhile goes to
    // `other` (see `runFile`): the mode's announcement may come before the
    // command's answer.
    std::string runModeChange(hostlink::CHostLinkClient& host, const std::string& name, const std::string& change,
                              const std::function<void(const hostlink::SMessage&)>& other = {})
    {
        std::string result;
        for (int attempt = 0; attempt < 20; ++attempt) {
            const std::size_t changesUnderWay = refusalsForNow();
            result = runFile(host, name, change, other);
            if (result != "onCmdExecuterFailed") {
                break;
            }
            if (!refusedForNow(changesUnderWay)) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        return result;
    }

    // Whether a failed change was refused for now: the sub mode not known
    // yet, or one more refusal (`modeRefusalsForNow`) than `changesUnderWay`.
    // The line is awaited as long as the other limits of a slowed program.
    bool refusedForNow(std::size_t changesUnderWay)
    {
        const auto end = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::milliseconds(2000));
        for (;;) {
            if (refusalsForNow() > changesUnderWay ||
                m_link.run().waitForLine("the current SubMode is not known yet!", std::chrono::milliseconds(0))) {
                return true;
            }
            if (std::chrono::steady_clock::now() >= end) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // How many refusals for now the program's lines told so far.
    std::size_t refusalsForNow() { return modeRefusalsForNow(m_link.run().lines()); }
    // How many of the program's lines so far contain `text`.
    std::size_t linesWith(const std::string& text)
    {
        const std::vector<std::string> lines = m_link.run().lines();
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    // Runs `commands` as a composite from the data directory's file `name`,
    // started by `host` on the script channel 2; how it ended:
    // "onCmdExecuterSuccessful", "onCmdExecuterFailed", the answer's text, or
    // "not sent" / "no answer". Messages of other channels that arrive
    // meanwhile go to `other` (dropped without one).
    std::string runFile(hostlink::CHostLinkClient& host, const std::string& name, const std::string& commands,
                        const std::function<void(const hostlink::SMessage&)>& other = {})
    {
        return runFileIn(m_link.run(), host, name, commands, other);
    }
    // The same for the program `run` (a restarted one, with its own data directory).
    static std::string runFileIn(blackbox::CProgramRun& run, hostlink::CHostLinkClient& host, const std::string& name,
                                 const std::string& commands,
                                 const std::function<void(const hostlink::SMessage&)>& other = {})
    {
        if (!sendFile(run, host, name, commands)) {
            return "not sent";
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(6 * kReplyLimitMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<hostlink::SMessage> message = host.receiveMessage(kReplyLimitMs);
            if (!message.has_value()) {
                continue;
            }
            if (message->channel != 2) {
                if (other) {
                    other(*message);
                }
                continue;
            }
            const std::optional<std::string> result = hostlink::unframeScriptResponse(message->payload);
            if (!result.has_value()) {
                return "no answer";
            }
            for (const char* ending : {"onCmdExecuterSuccessful", "onCmdExecuterFailed"}) {
                if (result->find(ending) != std::string::npos) {
                    return ending;
                }
            }
            return *result;
        }
        return "no answer";
    }

    // Writes `commands` as a composite into the data directory's file `name`
    // of `run` and starts it from `host` on the script channel 2; whether it was sent.
    static bool sendFile(blackbox::CProgramRun& run, hostlink::CHostLinkClient& host, const std::string& name,
                         const std::string& commands)
    {
        std::ofstream(run.dataDirectory() / name)
            << "<root><CCmdComposite><Commands>" << commands << "</Commands></CCmdComposite></root>";
        const std::string object =
            "<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"1\"><Element "
            "TYPE=\"CCmdFromFile\"><FileName>\"" +
            name + "\"</FileName></Element></Commands></CCmdComposite></OBJECT>";
        return host.sendMessage(2, hostlink::frameScript(object));
    }

    // Runs the look inspector's command `command` (without attributes) from
    // "inspect.xml" and returns its answer's lines without their trace prefix:
    // those written after it began, up to the first that begins with `last`.
    // The answers are Info lines of "UICM2": the run's trace levels must
    // hold "UICM2=4". Empty, and the test failed, without an answer.
    std::vector<std::string> askInspector(hostlink::CHostLinkClient& host, const std::string& command,
                                          const std::string& last)
    {
        const std::size_t before = m_link.run().lines().size();
        const std::string result = runFile(host, "inspect.xml", "<Element v=\"" + command + "\"></Element>");
        if (result != "onCmdExecuterSuccessful") {
            ADD_FAILURE() << command << ": " << result;
            return {};
        }
        // The window thread writes the lines before it answers; they reach
        // the output a moment after the answer.
        const auto deadline = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::seconds(10));
        do {
            const std::vector<std::string> lines = m_link.run().lines();
            std::vector<std::string> answer;
            for (std::size_t index = before; index < lines.size(); ++index) {
                const std::size_t at = lines[index].find("UICM2/Info/");
                const std::size_t text = at == std::string::npos ? at : lines[index].find("> ", at);
                if (text == std::string::npos) {
                    continue;
                }
                answer.push_back(lines[index].substr(text + 2));
                if (answer.back().rfind(last, 0) == 0) {
                    return answer;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } while (std::chrono::steady_clock::now() < deadline);
        ADD_FAILURE() << command << " was answered, but its lines did not come";
        return {};
    }

    // The context help's state line ("help closed", "help choosing", "help
    // page NAME text ..."), asked of the look inspector until `accept` takes
    // it or ten seconds ran out: the last one seen. The run's trace levels
    // must hold "UICM2=4" (`askInspector`).
    template <typename F> std::string awaitHelp(hostlink::CHostLinkClient& host, F accept)
    {
        std::string state;
        const auto deadline = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::seconds(10));
        do {
            const std::vector<std::string> answer = askInspector(host, "CCmdUICListHelp", "help ");
            state = answer.empty() ? std::string() : answer.back();
        } while (!accept(state) && std::chrono::steady_clock::now() < deadline);
        return state;
    }

    CHostLinkRun m_link;
};

}  // namespace hostlinkbb
