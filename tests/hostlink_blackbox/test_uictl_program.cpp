// The user interface's script commands and the test screen's page "Parameters" in the running program, driven by a host.
#include "HostLinkProgramTest.h"
#include "SnapshotPicture.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <thread>

namespace hostlinkbb {
namespace {

constexpr int kWaitMs = 10000;
// Inside the debug label of page "Parameters", left of its text.
constexpr int kDebugX = 20;
constexpr int kDebugY = 205;

std::string element(const std::string& className, const std::string& body)
{
    return "<Element TYPE=\"" + className + "\">" + body + "</Element>";
}

std::string script(const std::string& elements, int count)
{
    return hostlink::frameScript("<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"" +
                                 std::to_string(count) + "\">" + elements + "</Commands></CCmdComposite></OBJECT>");
}

std::string click(int x, int y)
{
    return element("CCmdPDCClick", "<Button>1</Button><PositionX>" + std::to_string(x) + "</PositionX><PositionY>" +
                                       std::to_string(y) + "</PositionY>");
}

std::string welcomeText(const std::string& text)
{
    return element("CCmdPARTextToParameterChanged",
                   "<ParamName>VXK_WELCOME_TEXT</ParamName><Text>\"" + text + "\"</Text>");
}

std::string encodeText(const std::string& text)
{
    return hostlink::encodeText(text).value_or(std::string());
}

std::string subscription(const std::string& className)
{
    return "<CMessageReceiver ID=\"1 \" VERSION=\"0 \"><Register>1 </Register><MessageName>\"" + className +
           "\"</MessageName></CMessageReceiver>";
}

std::string injection(const std::string& className, const std::string& body)
{
    return "<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"" + className + "\">" + body +
           "</Message></CMessageSender>";
}

// The parameter protocol of channel 1: numbers 32-bit little-endian.
std::string parameterCommand(std::int32_t code, std::int32_t id)
{
    std::string bytes;
    for (std::int32_t number : {code, id}) {
        const auto value = static_cast<std::uint32_t>(number);
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<char>((value >> shift) & 0xFFU));
        }
    }
    return bytes;
}

class UictlProgram : public HostLinkProgramTest {
protected:
    std::unique_ptr<hostlink::CHostLinkClient> startAndConnect()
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
        for (std::uint8_t channel : {1, 2, 5, 6, 85}) {
            if (!CHostLinkRun::waitForChannel(*host, channel)) {
                ADD_FAILURE() << "channel " << static_cast<int>(channel) << " was not announced";
                return nullptr;
            }
        }
        return host;
    }

    // The text of the script's response on channel 2.
    static std::string runScript(hostlink::CHostLinkClient& host, const std::string& framed)
    {
        if (!host.sendMessage(2, framed)) {
            return "not sent";
        }
        return awaitScript(host);
    }
    static std::string awaitScript(hostlink::CHostLinkClient& host)
    {
        const std::optional<std::string> response = host.receiveMessageOn(2, kWaitMs);
        if (!response.has_value()) {
            return "no response";
        }
        return hostlink::unframeScriptResponse(*response).value_or("bad framing");
    }

    // The subscription is in place once the refused injection after it is answered.
    static bool subscribe(hostlink::CHostLinkClient& host, const std::string& className)
    {
        return host.sendMessage(5, encodeText(subscription(className))) &&
               host.sendMessage(6, encodeText("<CMessageSender/>")) &&
               host.receiveMessageOn(6, kReplyLimitMs).has_value();
    }

    // The screen's pixel at (x, y) as red, green, blue; empty without a snapshot.
    static std::optional<std::array<int, 3>> pixel(hostlink::CHostLinkClient& host, int x, int y)
    {
        if (!host.sendMessage(85, hostlink::encodeLongs({0}))) {
            return std::nullopt;
        }
        const std::optional<std::string> reply = host.receiveMessageOn(85, kReplyLimitMs);
        std::string error;
        const std::optional<hostlink::SSnapshot> shot =
            reply.has_value() ? hostlink::decodeSnapshot(*reply, error) : std::nullopt;
        if (!shot.has_value() || x >= shot->width || y >= shot->height) {
            return std::nullopt;
        }
        const std::size_t at = (static_cast<std::size_t>(y) * shot->width + x) * 4;
        const auto byte = [&](std::size_t offset) {
            return static_cast<int>(static_cast<std::uint8_t>(shot->pixels[at + offset]));
        };
        // The snapshot's pixels are the kit's colours: blue in the low byte.
        return std::array<int, 3>{byte(2), byte(1), byte(0)};
    }

    // Takes snapshots until the pixel is `wanted`.
    static bool waitForPixel(hostlink::CHostLinkClient& host, int x, int y, const std::array<int, 3>& wanted)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        while (std::chrono::steady_clock::now() < until) {
            const std::optional<std::array<int, 3>> seen = pixel(host, x, y);
            if (seen.has_value() && *seen == wanted) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // Waits for the notification "4 475 <value>" on channel 1 and answers the value.
    static std::optional<std::int32_t> counterNotice(hostlink::CHostLinkClient& host)
    {
        static const std::regex notice("4 475 (-?[0-9]+)");
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        while (std::chrono::steady_clock::now() < until) {
            const std::optional<std::string> message = host.receiveMessageOn(1, kReplyLimitMs);
            std::smatch match;
            if (message.has_value() && std::regex_search(*message, match, notice)) {
                return std::stoi(match[1].str());
            }
        }
        return std::nullopt;
    }
};

TEST_F(UictlProgram, waitingInputScript_endsOnTheInputInjectedOnChannel6)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    struct SCase {
        const char* injected;
        const char* result;
    };
    for (const SCase& one : {SCase{"hello", "onCmdExecuterSuccessful"}, SCase{"other", "onCmdExecuterFailed"}}) {
        const std::string marker = std::string("waiting for ") + one.injected;
        const std::string elements = element("CCmdTrace", "<Level>Error</Level><Text>" + marker + "</Text>") +
                                     element("CCmdUICInput", "<Text>\"hello\"</Text><WaitForInput>1</WaitForInput>");
        ASSERT_TRUE(host->sendMessage(2, script(elements, 2)));
        ASSERT_TRUE(m_link.run().waitForLine(marker));
        // An input that comes before the command runs is only kept as the
        // last input: the host sends it again until the script answers.
        const std::string input =
            encodeText(injection("CMsgUICInput", std::string("<Text>\"") + one.injected + "\"</Text>"));
        std::optional<std::string> response;
        for (int attempt = 0; attempt < 20 && !response.has_value(); ++attempt) {
            ASSERT_TRUE(host->sendMessage(6, input));
            response = host->receiveMessageOn(2, kQuietMs);
        }
        ASSERT_TRUE(response.has_value()) << "no response";
        const std::string result = hostlink::unframeScriptResponse(*response).value_or("bad framing");
        EXPECT_NE(result.find(one.result), std::string::npos) << result;
    }
}

TEST_F(UictlProgram, messageBoxScript_endsOnTheHostsResultForItsBox)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(subscribe(*host, "CMsgUICMessageBoxShow"));
    ASSERT_TRUE(host->sendMessage(
        2, script(element("CCmdUICMessageBox",
                          "<BoxType>1</BoxType><Text>\"Continue?\"</Text><RequestedResult>1</RequestedResult>"),
                  1)));
    const std::optional<std::string> shown = host->receiveMessageOn(5, kWaitMs);
    ASSERT_TRUE(shown.has_value());
    EXPECT_NE(shown->find("Continue?"), std::string::npos) << *shown;
    std::smatch match;
    static const std::regex messageId("<MessageId>\\s*([0-9]+)");
    ASSERT_TRUE(std::regex_search(*shown, match, messageId)) << *shown;
    const std::string boxId = match[1].str();
    // A result for another box leaves the script running.
    const auto result = [&](const std::string& id, int value) {
        return encodeText(injection("CMsgUICMessageBoxResult",
                                    "<BoxId>" + id + "</BoxId><Result>" + std::to_string(value) + "</Result>"));
    };
    ASSERT_TRUE(host->sendMessage(6, result(std::to_string(std::stoi(boxId) + 1000), 1)));
    EXPECT_FALSE(host->receiveMessageOn(2, kQuietMs).has_value());
    ASSERT_TRUE(host->sendMessage(6, result(boxId, 1)));
    const std::string response = awaitScript(*host);
    EXPECT_NE(response.find("onCmdExecuterSuccessful"), std::string::npos) << response;
}

TEST_F(UictlProgram, parametersPage_plusStepsTheStitchCounter_andTheDebugLabelShowsOnlyForTheDebugWord)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->sendMessage(1, parameterCommand(1, 475)));
    const std::optional<std::int32_t> before = counterNotice(*host);
    ASSERT_TRUE(before.has_value());

    // ">" twice: page "Deck", then page "Parameters".
    const std::string toParameters = runScript(*host, script(click(456, 18) + click(456, 18), 2));
    ASSERT_NE(toParameters.find("onCmdExecuterSuccessful"), std::string::npos) << toParameters;
    const std::array<int, 3> background{240, 240, 240};
    const std::array<int, 3> label{255, 200, 0};
    EXPECT_TRUE(waitForPixel(*host, kDebugX, kDebugY, background));

    const std::string plus = runScript(*host, script(click(250, 156), 1));
    ASSERT_NE(plus.find("onCmdExecuterSuccessful"), std::string::npos) << plus;
    const std::optional<std::int32_t> after = counterNotice(*host);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(*after, *before + 1);

    EXPECT_NE(runScript(*host, script(welcomeText("VORNA"), 1)).find("onCmdExecuterSuccessful"), std::string::npos);
    EXPECT_TRUE(waitForPixel(*host, kDebugX, kDebugY, label));
    EXPECT_NE(runScript(*host, script(welcomeText("VORNAX"), 1)).find("onCmdExecuterSuccessful"), std::string::npos);
    EXPECT_TRUE(waitForPixel(*host, kDebugX, kDebugY, background));
}

}  // namespace
}  // namespace hostlinkbb
