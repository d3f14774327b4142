// Floods and leftovers from a host against the running program: each is refused at the door or cleaned up, and the machine goes on (a later change to Service works).
#include "HostLinkProgramTest.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

using testsupport::element;

constexpr std::uint8_t kParameterChannel = 1;
constexpr std::uint8_t kScriptChannel = 2;
constexpr std::uint8_t kForwardChannel = 5;
constexpr std::uint8_t kVariableChannel = 22;
constexpr int kScriptLimitMs = 20000;

std::string script(const std::string& commands)
{
    return "<root><CCmdComposite><Commands>" + commands + "</Commands></CCmdComposite></root>";
}

std::string setVariable(const std::string& name, int value)
{
    return element("CCmdSetVariable", "<Name>" + name + "</Name><Value>" + std::to_string(value) + "</Value>");
}

std::string wait(int ms)
{
    return element("CCmdWait", "<TimeoutMs>" + std::to_string(ms) + "</TimeoutMs>");
}

std::string traceLine(const std::string& text)
{
    return element("CCmdTrace", "<Level>Error</Level><Text>" + text + "</Text>");
}

std::string text(const std::string& value)
{
    return hostlink::encodeText(value).value_or(std::string());
}

class OutsideInput : public HostLinkProgramTest {
protected:
    std::unique_ptr<hostlink::CHostLinkClient> startAndConnect()
    {
        if (!m_link.start()) {
            ADD_FAILURE() << "the program did not start";
            return nullptr;
        }
        return connect();
    }

    std::unique_ptr<hostlink::CHostLinkClient> connect()
    {
        std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
        for (const std::uint8_t channel : {kParameterChannel, kScriptChannel, kForwardChannel, kVariableChannel}) {
            if (host == nullptr || !host->awaitChannel(channel, kAnnounceLimitMs)) {
                ADD_FAILURE() << "channel " << int{channel} << " was not announced";
                return nullptr;
            }
        }
        return host;
    }

    // Runs `text` on channel 2 and answers the result text of its response.
    static std::optional<std::string> runScript(hostlink::CHostLinkClient& host, const std::string& text)
    {
        if (!host.sendMessage(kScriptChannel, hostlink::frameScript(text))) {
            return std::nullopt;
        }
        return responseOf(host);
    }

    static std::optional<std::string> responseOf(hostlink::CHostLinkClient& host)
    {
        const std::optional<std::string> response = host.receiveMessageOn(kScriptChannel, kScriptLimitMs);
        return response ? hostlink::unframeScriptResponse(*response) : std::nullopt;
    }

    static bool succeeded(const std::optional<std::string>& result)
    {
        return result && result->find("onCmdExecuterSuccessful") != std::string::npos;
    }

    // The machine goes on: it runs, a change to Service works, and nothing
    // reached the assertion function, a fatal error or an empty pool.
    void expectTheMachineGoesOn(hostlink::CHostLinkClient& host)
    {
        ASSERT_TRUE(m_link.run().isRunning());
        ASSERT_TRUE(host.sendMessage(
            kScriptChannel, hostlink::frameScript(script(
                                element("CCmdMACCheckSystemMode",
                                        "<TimeoutMs>30000</TimeoutMs><RunMode>Sewing</RunMode><SubMode></SubMode>") +
                                element("CCmdMACChangeSystemMode", "<RunMode>Service</RunMode><SubMode></SubMode>") +
                                traceLine("now in service") + setVariable("inService", 1)))));
        // A script of the host before may still answer (to whoever is connected).
        std::optional<std::string> result;
        while ((result = responseOf(host)) && result->find("inService") == std::string::npos) {
        }
        EXPECT_TRUE(succeeded(result)) << result.value_or("no response");
        EXPECT_TRUE(m_link.run().waitForLine("CCmdTrace: now in service"));
        for (const std::string& line : m_link.run().lines()) {
            for (const char* bad : {"Assertion failed", "Fatal Error", "MemoryPoolEmpty", "/FatalError/"}) {
                EXPECT_EQ(line.find(bad), std::string::npos) << line;
            }
        }
    }
};

// Each variable request posts to the script's thread; a burst far beyond
// the request pool is served a few at a time.
TEST_F(OutsideInput, aBurstOfVariableRequestsWhileAScriptRuns_isServedWithoutEmptyingAPool)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->sendMessage(
        kScriptChannel, hostlink::frameScript(script(setVariable("x", 0) + traceLine("script runs") + wait(3000)))));
    ASSERT_TRUE(m_link.run().waitForLine("CCmdTrace: script runs"));

    ASSERT_TRUE(host->sendRaw(hostlink::encodeBurst(kVariableChannel, text("x 7"), 500)));
    ASSERT_TRUE(host->sendMessage(kVariableChannel, text("x ?")));
    // Refused sets are answered; the query's answer comes after them.
    const std::string refused = text("x") + text(" refused");
    std::optional<std::string> answer;
    while ((answer = host->receiveMessageOn(kVariableChannel, kScriptLimitMs)) && *answer == refused) {
    }
    ASSERT_TRUE(answer.has_value()) << "no answer to the query";
    EXPECT_EQ(*answer, text("x 7.000000"));
    EXPECT_TRUE(succeeded(responseOf(*host)));
    expectTheMachineGoesOn(*host);
}

// A frame while a script runs aborts it; a burst of frames asks once, and
// the frames after the end of the aborted script run as scripts of their own
// (each aborted in turn by the next frame that finds it running).
TEST_F(OutsideInput, aBurstOfFramesWhileAScriptRuns_abortsItOnce)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(
        host->sendMessage(kScriptChannel, hostlink::frameScript(script(traceLine("long script runs") + wait(60000)))));
    ASSERT_TRUE(m_link.run().waitForLine("CCmdTrace: long script runs"));

    ASSERT_TRUE(
        host->sendRaw(hostlink::encodeBurst(kScriptChannel, hostlink::frameScript(script(setVariable("y", 1))), 300)));
    const std::optional<std::string> aborted = responseOf(*host);
    ASSERT_TRUE(aborted.has_value());
    EXPECT_NE(aborted->find("onCmdExecuterFailed"), std::string::npos) << *aborted;
    // The later frames are answered as scripts of their own.
    int responses = 0;
    while (const std::optional<std::string> response = host->receiveMessageOn(kScriptChannel, kQuietMs * 4)) {
        EXPECT_TRUE(hostlink::unframeScriptResponse(*response).has_value()) << *response;
        ++responses;
    }
    EXPECT_GT(responses, 0);
    expectTheMachineGoesOn(*host);
}

// A script that sends a message far faster than the host's forwarder takes
// it: the sends are refused once the message's pool is down to its reserve,
// and the script fails with the door's line.
TEST_F(OutsideInput, aScriptLoopSendingFasterThanTheReceiverTakes_isRefusedAtTheDoor)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(
        host->sendMessage(kForwardChannel, text("<CMessageReceiver ID=\"1 \" VERSION=\"0 \"><Register>1 </Register>"
                                                "<MessageName>\"CMsgValue\"</MessageName></CMessageReceiver>")));
    // The forwarder serves channels 5 and 6 in order: once a refused
    // injection is answered, the subscription is in place.
    // The forwarder serves once every subsystem has read its configuration,
    // which on a loaded computer comes seconds after the announcement: the
    // start's own limit.
    ASSERT_TRUE(host->sendMessage(6, text("<CMessageSender/>")));
    ASSERT_TRUE(host->receiveMessageOn(6, kAnnounceLimitMs).has_value());
    const std::optional<std::string> result =
        runScript(*host, script(element("CCmdRepeat",
                                        "<RepeatCount>5000</RepeatCount><AbortOnFailure>1</AbortOnFailure>"
                                        "<CommandRepeat v=\"CCmdMsg\"><Message v=\"CMsgValue\"><Name>flood</Name>"
                                        "<Value>1</Value></Message></CommandRepeat>")));
    ASSERT_TRUE(result.has_value());
    // Whether the forwarder falls behind depends on the machine's speed: a
    // refused send fails the script with the door's line.
    if (!succeeded(result)) {
        EXPECT_TRUE(m_link.run().waitForLine("CMDI/Error/Default> Script message refused: pool CMsgValue has no room"))
            << *result;
    }
    // The forwarded messages drain; then the machine goes on.
    while (host->receiveMessageOn(kForwardChannel, kQuietMs * 4)) {
    }
    expectTheMachineGoesOn(*host);
}

// A burst of injected messages once the machine has started: the link reads
// the burst only as its answers find room, so each injection is answered,
// either taken (and forwarded back to the host, which listens to its class)
// or refused with -1 and the door's line once the message's pool is down to
// its reserve; no pool runs empty and no forwarded copy is lost unless the
// forwarder says the host reads too slowly.
TEST_F(OutsideInput, aBurstOfInjectedMessagesAfterTheStart_isForwardedWhole_orRefusedAtThePoolsReserve)
{
    constexpr int kInjections = 3000;
    m_link.run().writeTraceLevels("SYM=4");
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnectOnceStarted({kForwardChannel, 6});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(
        host->sendMessage(kForwardChannel, text("<CMessageReceiver ID=\"1 \" VERSION=\"0 \"><Register>1 </Register>"
                                                "<MessageName>\"CMsgCMDOutput\"</MessageName></CMessageReceiver>")));
    // The forwarder serves channels 5 and 6 in order: once an injection is
    // answered, the subscription is in place.
    ASSERT_TRUE(host->sendMessage(6, text("<CMessageSender/>")));
    ASSERT_TRUE(host->receiveMessageOn(6, kReplyLimitMs).has_value());
    ASSERT_TRUE(host->sendRaw(
        hostlink::encodeBurst(6,
                              text("<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"CMsgCMDOutput\">"
                                   "<SessionId>5 </SessionId><Text>\"flood\"</Text></Message>"
                                   "</CMessageSender>"),
                              kInjections)));
    int answers = 0;
    int refused = 0;
    int forwarded = 0;
    const auto take = [&](const hostlink::SMessage& message) {
        if (message.channel == 6) {
            ++answers;
            refused += message.payload.find("<MessageId>-1 </MessageId>") != std::string::npos ? 1 : 0;
        } else if (message.channel == kForwardChannel) {
            forwarded += message.payload.find("flood") != std::string::npos ? 1 : 0;
        }
    };
    while (answers < kInjections) {
        const std::optional<hostlink::SMessage> message = host->receiveMessage(kReplyLimitMs);
        if (!message) {
            break;
        }
        take(*message);
    }
    ASSERT_EQ(answers, kInjections);
    while (const std::optional<hostlink::SMessage> message = host->receiveMessage(kQuietMs * 4)) {
        take(*message);
    }
    const std::vector<std::string> lines = m_link.run().lines();
    const auto traced = [&](const std::string& wanted) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(wanted) != std::string::npos; });
    };
    for (const char* bad : {"Fatal Error", "MemoryPoolEmpty", "/FatalError/"}) {
        EXPECT_FALSE(traced(bad)) << bad;
    }
    if (refused > 0) {
        EXPECT_TRUE(traced("MGC/Error/Default> Injected message refused: pool CMsgCMDOutput has no room"))
            << refused << " refused";
    }
    if (!traced("The host reads the forwarded messages too slowly")) {
        EXPECT_EQ(forwarded, kInjections - refused) << refused << " refused";
    }
    expectTheMachineGoesOn(*host);
}

// A host that leaves while its script holds the run-mode lock aborts the
// script, and the lock ends with it: the next host can change the mode.
TEST_F(OutsideInput, aHostThatLeavesWhileItsScriptHoldsTheModeLock_leavesTheModeUnlocked)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->sendMessage(
        kScriptChannel,
        hostlink::frameScript(script(element("CCmdMACLockSystemMode", "<NestedCommands v=\"CCmdComposite\"><Commands>" +
                                                                          traceLine("mode locked") + wait(600000) +
                                                                          "</Commands></NestedCommands>")))));
    ASSERT_TRUE(m_link.run().waitForLine("CCmdTrace: mode locked"));
    host->close();
    host.reset();
    // A frame that reaches channel 2 while the old script still runs aborts
    // it instead of running: give the machine time to notice that the host
    // left and to end its script (a loaded machine takes its time).
    std::this_thread::sleep_for(std::chrono::seconds(2));

    std::unique_ptr<hostlink::CHostLinkClient> next = connect();
    ASSERT_NE(next, nullptr);
    expectTheMachineGoesOn(*next);
}

// The listenings of a host end with its connection: the next host hears
// only what it listens to itself.
TEST_F(OutsideInput, aHostThatConnectsAgain_hearsNoParameterItsPredecessorListenedTo)
{
    constexpr std::int32_t kWelcomeText = 259;
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->sendMessage(kParameterChannel, hostlink::encodeLongs({1, kWelcomeText})));
    ASSERT_TRUE(host->receiveMessageOn(kParameterChannel, kReplyLimitMs).has_value());
    host->close();
    host.reset();

    std::unique_ptr<hostlink::CHostLinkClient> next = connect();
    ASSERT_NE(next, nullptr);
    const std::optional<std::string> changed =
        runScript(*next, script(element("CCmdPARChangeParameter",
                                        "<ParamName>VXK_WELCOME_TEXT</ParamName><ParamValue v=\"VARIANT\">"
                                        "<VARIANT_TYPE>4</VARIANT_TYPE><VARIANT_VALUE>Hello again</VARIANT_VALUE>"
                                        "</ParamValue>")));
    EXPECT_TRUE(succeeded(changed)) << changed.value_or("no response");
    EXPECT_FALSE(next->receiveMessageOn(kParameterChannel, kQuietMs * 2).has_value());

    ASSERT_TRUE(next->sendMessage(kParameterChannel, hostlink::encodeLongs({1, kWelcomeText})));
    const std::optional<std::string> notification = next->receiveMessageOn(kParameterChannel, kReplyLimitMs);
    ASSERT_TRUE(notification.has_value());
    EXPECT_EQ(*notification, text("4 259 Hello again"));
}

// A message on a channel that no service opened is not lost without a
// word: an Error line, and the host hears that the channel is closed.
TEST_F(OutsideInput, aMessageOnAChannelThatIsNotOpen_isAnErrorLineAndAnsweredClosed)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    // During the start it waits for its channel; after it, it is refused.
    ASSERT_TRUE(host->sendMessage(200, "anybody?"));
    EXPECT_TRUE(m_link.run().waitForLine("SPD/Error/Default> Host link message refused: channel 200 is not open"));
    std::optional<std::string> answer;
    while ((answer = host->receiveMessageOn(0, kReplyLimitMs)) && *answer != hostlink::encodeLongs({2, 200})) {
    }
    EXPECT_TRUE(answer.has_value()) << "no \"2, 200\" on channel 0";
}

// The host tool waits for the script channel's announcement before it sends
// the script, so a script sent as soon as the link answers is run.
TEST_F(OutsideInput, theHostToolStartedAsSoonAsTheLinkAnswers_runsItsScript)
{
    ASSERT_TRUE(m_link.start());
    const std::filesystem::path file = m_link.run().sandbox() / "quick.xml";
    std::ofstream(file) << script(setVariable("quick", 1));
    ASSERT_NE(m_link.connectHost(), nullptr);
    const CHostLinkRun::SToolRun tool = m_link.runHostTool("--quiet 100 script '" + file.string() + "'");
    const std::string& output = tool.output;
    EXPECT_EQ(tool.exitStatus, 0) << output;
    EXPECT_NE(output.find("onCmdExecuterSuccessful"), std::string::npos) << output;
}

}  // namespace
}  // namespace hostlinkbb
