// The user interface's script commands in the running program, driven by a host.
#include "HostLinkProgramTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <regex>
#include <string>

namespace hostlinkbb {
namespace {

// In milliseconds: the limit for a script's response and for the forwarded message box. Where a
// test expects silence or sends again, it waits the shorter kQuietMs.
constexpr int kWaitMs = 10000;

// `body` goes in as it is, with nothing escaped, so the caller passes finished markup.
std::string element(const std::string& className, const std::string& body)
{
    return "<Element TYPE=\"" + className + "\">" + body + "</Element>";
}

// `count` is written to SIZE without being checked against `elements`: a caller that joins two
// elements must pass 2. The result is already framed and goes to channel 2 as it stands.
std::string script(const std::string& elements, int count)
{
    return hostlink::frameScript("<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"" +
                                 std::to_string(count) + "\">" + elements + "</Commands></CCmdComposite></OBJECT>");
}

// A text that cannot be encoded comes back as an empty string; nothing is reported at this point.
std::string encodeText(const std::string& text)
{
    return hostlink::encodeText(text).value_or(std::string());
}

// Gives plain markup: it has to pass through encodeText before it is sent on channel 6.
std::string injection(const std::string& className, const std::string& body)
{
    return "<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"" + className + "\">" + body +
           "</Message></CMessageSender>";
}

// Scripts and their responses use channel 2, forwarded messages come on channel 5, and injections
// go out on channel 6.
class UictlProgram : public HostLinkProgramTest {
protected:
    // Hides the base's method of the same name, so the call inside has to be qualified:
    // unqualified, it would find only this one, which takes no channel list.
    std::unique_ptr<hostlink::CHostLinkClient> startAndConnect()
    {
        return HostLinkProgramTest::startAndConnect({2, 5, 6});
    }

    // The text of the script's response on channel 2.
    static std::string runScript(hostlink::CHostLinkClient& host, const std::string& framed)
    {
        if (!host.sendMessage(2, framed)) {
            // Failures come back as texts too: they hold no "onCmdExecuterSuccessful", so the
            // caller's check fails and prints the reason.
            return "not sent";
        }
        return awaitScript(host);
    }
    // Separate from runScript for a test that has to act between sending the script and reading
    // its response.
    static std::string awaitScript(hostlink::CHostLinkClient& host)
    {
        const std::optional<std::string> response = host.receiveMessageOn(2, kWaitMs);
        if (!response.has_value()) {
            return "no response";
        }
        return hostlink::unframeScriptResponse(*response).value_or("bad framing");
    }

    // The subscription is in place once the refused injection after it is answered.
};

TEST_F(UictlProgram, waitingInputScript_endsOnTheInputInjectedOnChannel6)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    struct SCase {
        const char* injected;
        const char* result;
    };
    // Both cases share one connection, so the first script's response must be read before the
    // second script is sent.
    for (const SCase& one : {SCase{"hello", "onCmdExecuterSuccessful"}, SCase{"other", "onCmdExecuterFailed"}}) {
        // The marker differs per case ("waiting for hello", then "waiting for other"), so the line
        // left by the first script cannot pass for the second one's.
        const std::string marker = std::string("waiting for ") + one.injected;
        // The trace stands before the input command: its line shows that the script has begun, but
        // not yet that the input command is waiting.
        const std::string elements = element("CCmdTrace", "<Level>Error</Level><Text>" + marker + "</Text>") +
                                     element("CCmdUICInput", "<Text>\"hello\"</Text><WaitForInput>1</WaitForInput>");
        ASSERT_TRUE(host->sendMessage(2, script(elements, 2)));
        ASSERT_TRUE(m_link.run().waitForLine(marker));
        // An input that comes before the command runs is only kept as the
        // last input: the host sends it again until the script answers.
        const std::string input =
            encodeText(injection("CMsgUICInput", std::string("<Text>\"") + one.injected + "\"</Text>"));
        std::optional<std::string> response;
        // At most 20 inputs, each followed by a wait of kQuietMs; the first response ends the
        // loop, and a script that never answers fails the test below.
        for (int attempt = 0; attempt < 20 && !response.has_value(); ++attempt) {
            ASSERT_TRUE(host->sendMessage(6, input));
            response = host->receiveMessageOn(2, kQuietMs);
        }
        ASSERT_TRUE(response.has_value()) << "no response";
        const std::string result = hostlink::unframeScriptResponse(*response).value_or("bad framing");
        EXPECT_NE(result.find(one.result), std::string::npos) << result;
    }
}

TEST_F(UictlProgram, inspectLookScript_writesASetupStyleWithTheShippedPicturesItNames)
{
    // The inspector writes its lines as Info lines on "UICM2".
    m_link.run().writeTraceLevels("UICM2=4");
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    const std::string result =
        runScript(*host, script(element("CCmdUICInspectLook", "<Name>styleSetupIconBreadcrumbSetup_3</Name>"), 1));
    EXPECT_NE(result.find("onCmdExecuterSuccessful"), std::string::npos) << result;
    EXPECT_TRUE(m_link.run().waitForLine("look styleSetupIconBreadcrumbSetup_3"));
    // The first breadcrumb item: its plate at the left edge, its icon 8 pixels
    // from it, both pictures held by the program's archives.
    EXPECT_TRUE(m_link.run().waitForLine(
        "aspect 0 frame 1 fill none line none bg \"BUTTONPANELBREADCRUMBFIRST\" L0/M0 key 255,255,255 mode 0 held fg "
        "\"ICONBREADCRUMBSETUPNORMAL\" L8/M0 key 255,255,255 mode 0 held text1 none text2 none"));
}

TEST_F(UictlProgram, inspectLookScript_writesThePageStylesOfTheSetupWindow)
{
    // Set before the program starts, since the lines awaited below are written at Info level.
    m_link.run().writeTraceLevels("UICM2=4");
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    // `name` goes into the script and into the "look" line, `line` is the description expected
    // after it. The literals of a `line` are joined without a separator, so the blank at the end
    // of a piece counts: "held fg " and "none text1" give "held fg none text1".
    struct SLook {
        const char* name;
        const char* line;
    };
    // The calculator's display: its picture held, the model's text right-aligned 10 pixels in; the failed
    // calibration's card: its fill with alpha 76 inside drawn frame lines.
    const SLook looks[] = {
        {"styleSetupInputFieldTextCalculator",
         "aspect 0 frame 1 fill none line none bg \"INPUTFIELDTEXTCALCULATOR\" C0/M0 key 255,255,255 mode 0 held fg "
         "none text1 none text2 model R10/M0 ink 255,255,255,0 font 3"},
        {"styleSetupFailed",
         "aspect 0 frame 7 fill 215,0,0,76 line none bg none fg none text1 \"Failed!\" C0/M0 cut ink "
         "255,255,255,0 font 8 text2 none"},
    };
    for (const SLook& look : looks) {
        // One script per style, so a failure can be traced to a single look.
        const std::string result =
            runScript(*host, script(element("CCmdUICInspectLook", std::string("<Name>") + look.name + "</Name>"), 1));
        EXPECT_NE(result.find("onCmdExecuterSuccessful"), std::string::npos) << result;
        EXPECT_TRUE(m_link.run().waitForLine(std::string("look ") + look.name)) << look.name;
        EXPECT_TRUE(m_link.run().waitForLine(look.line)) << look.name;
    }
}

TEST_F(UictlProgram, messageBoxScript_endsOnTheHostsResultForItsBox)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    // Has to precede the script: the box's message is forwarded to the host only once it is
    // subscribed to, and the test needs the id in it.
    ASSERT_TRUE(subscribe(*host, "CMsgUICMessageBoxShow"));
    ASSERT_TRUE(host->sendMessage(
        2, script(element("CCmdUICMessageBox",
                          "<BoxType>1</BoxType><Text>\"Continue?\"</Text><RequestedResult>1</RequestedResult>"),
                  1)));
    // Only one message is taken from channel 5, so the box has to be the first to arrive there.
    const std::optional<std::string> shown = host->receiveMessageOn(5, kWaitMs);
    ASSERT_TRUE(shown.has_value());
    EXPECT_NE(shown->find("Continue?"), std::string::npos) << *shown;
    std::smatch match;
    // Group 1 holds the digits alone, without blanks before them: "<MessageId> 12" gives "12".
    static const std::regex messageId("<MessageId>\\s*([0-9]+)");
    ASSERT_TRUE(std::regex_search(*shown, match, messageId)) << *shown;
    const std::string boxId = match[1].str();
    // A result for another box leaves the script running.
    const auto result = [&](const std::string& id, int value) {
        // The box is addressed by BoxId, which takes the number that the shown message carried as
        // MessageId.
        return encodeText(injection("CMsgUICMessageBoxResult",
                                    "<BoxId>" + id + "</BoxId><Result>" + std::to_string(value) + "</Result>"));
    };
    // With box 7 this answers box 1007. The value is the requested 1 in both answers, so only the
    // id can make the difference.
    ASSERT_TRUE(host->sendMessage(6, result(std::to_string(std::stoi(boxId) + 1000), 1)));
    // The silence has to be checked before the right answer goes out, as that one ends the script.
    EXPECT_FALSE(host->receiveMessageOn(2, kQuietMs).has_value());
    ASSERT_TRUE(host->sendMessage(6, result(boxId, 1)));
    // The script was sent long before, so only its response is awaited here.
    const std::string response = awaitScript(*host);
    EXPECT_NE(response.find("onCmdExecuterSuccessful"), std::string::npos) << response;
}

}  // namespace
}  // namespace hostlinkbb
