// Scripts and messages from a host against the running program: channels 2, 22, 5 and 6.
#include "HostLinkProgramTest.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <optional>
#include <set>
#include <string>

namespace hostlinkbb {
namespace {

// The exact characters count: framed, this text has to come to the 225 bytes that the save test
// asserts, so even the spaces around "TYPE =" must stay. The message class has to match the one
// that test subscribes to.
const std::string kSaveScript =
    "<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"1\"><Element TYPE=\"CCmdMsg\"><Message TYPE = "
    "\"CMsgPARSaveParameterSettings\"></Message></Element></Commands></CCmdComposite></OBJECT>";

// The tools client's own encodings, as a host uses them.
std::string frame(const std::string& object)
{
    return hostlink::frameScript(object);
}

std::string encodeText(const std::string& text)
{
    // Text that cannot be encoded turns into an empty string without a failure here; a caller
    // would then send an empty payload.
    return hostlink::encodeText(text).value_or(std::string());
}

// The class name goes in unescaped between literal quotes, so it must hold no quotes or markup
// characters.
std::string subscription(const std::string& className)
{
    return "<CMessageReceiver ID=\"1 \" VERSION=\"0 \"><Register>1 </Register><MessageName>\"" + className +
           "\"</MessageName></CMessageReceiver>";
}

class HostServices : public HostLinkProgramTest {
protected:
    // Hides the base fixture's method of the same name. The result is null on failure, so each
    // test asserts on it before use.
    std::unique_ptr<hostlink::CHostLinkClient> startAndConnect()
    {
        if (!m_link.start()) {
            ADD_FAILURE() << "the program did not start";
            return nullptr;
        }
        std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
        // A null host skips the wait and is returned with no failure recorded here; the caller's
        // assertion reports it.
        if (host != nullptr && !waitForServiceChannels(*host)) {
            ADD_FAILURE() << "the service channels were not announced";
            return nullptr;
        }
        return host;
    }

    // Says the host is ready and waits until channels 2, 5, 6 and 22 are
    // announced open (the services register them during start-up).
    static bool waitForServiceChannels(hostlink::CHostLinkClient& host)
    {
        // The explicit length 11 is needed because the bytes contain zeros, at the first of which
        // a plain literal would end. The last four bytes are the long 3, "host ready", and the
        // four before them its length, 4.
        if (!host.sendRaw(std::string("\x00\x00\x01\x04\x00\x00\x00\x03\x00\x00\x00", 11))) {
            return false;
        }
        // Announcements may come in any order or twice: erasing an id that is already gone changes
        // nothing.
        std::set<std::uint8_t> missing{2, 5, 6, 22};
        while (!missing.empty()) {
            // The limit applies to each message, not to the whole wait, so other control traffic
            // can prolong the loop.
            const std::optional<std::string> control = host.receiveMessageOn(0, kReplyLimitMs);
            if (!control.has_value()) {
                return false;
            }
            // The long 1 and the channel id, each 32-bit little-endian.
            if (control->size() == 8 && (*control)[0] == 1) {
                // For example, 01 00 00 00 16 00 00 00 announces channel 0x16, so 22 is erased.
                // The low byte is enough for the ids awaited here.
                missing.erase(static_cast<std::uint8_t>((*control)[4]));
            }
        }
        return true;
    }
};

// The host's subscription makes it a receiver of the save request, so the
// script's message command is taken and the script ends successfully.
TEST_F(HostServices, theSaveScriptFrameOf225BytesGetsExactlyOneSuccessfulResponse)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    const std::string message = frame(kSaveScript);
    ASSERT_EQ(message.size(), 225U);
    ASSERT_TRUE(host->sendMessage(5, encodeText(subscription("CMsgPARSaveParameterSettings"))));
    // The forwarder serves both channels on one thread in order: once the
    // refused injection is answered, the subscription is in place.
    ASSERT_TRUE(host->sendMessage(6, encodeText("<CMessageSender/>")));
    ASSERT_TRUE(host->receiveMessageOn(6, kReplyLimitMs).has_value());

    ASSERT_TRUE(host->sendMessage(2, message));

    const std::optional<std::string> response = host->receiveMessageOn(2, kReplyLimitMs);
    ASSERT_TRUE(response.has_value()) << "no response";
    const std::optional<std::string> result = hostlink::unframeScriptResponse(*response);
    ASSERT_TRUE(result.has_value()) << "framing or length field wrong: " << *response;
    EXPECT_NE(result->find("onCmdExecuterSuccessful"), std::string::npos) << *result;

    // A passing run waits out the full quiet time here; a duplicate arriving later would go
    // unnoticed.
    EXPECT_FALSE(host->receiveMessageOn(2, kQuietMs).has_value()) << "a second response";
}

TEST_F(HostServices, aVariableQueryWithoutAScriptAnswersTheNameAndDashes)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);

    ASSERT_TRUE(host->sendMessage(22, encodeText("?")));
    ASSERT_TRUE(host->sendMessage(22, encodeText("x ?")));

    // Had the bare "?" produced an answer, it would be read first here and fail the comparison
    // below.
    const std::optional<std::string> answer = host->receiveMessageOn(22, kReplyLimitMs);
    ASSERT_TRUE(answer.has_value());
    // One message carries two texts encoded back to back, the second with its leading space.
    EXPECT_EQ(*answer, encodeText("x") + encodeText(" ---")) << "the listing sent nothing";
}

TEST_F(HostServices, anInjectedMessageIsForwardedToTheSubscribedHost)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);

    ASSERT_TRUE(host->sendMessage(5, encodeText(subscription("CMsgCMDOutput"))));
    ASSERT_TRUE(
        host->sendMessage(6, encodeText("<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"CMsgCMDOutput\">"
                                        "<SessionId>5 </SessionId><Text>\"hello\"</Text></Message>"
                                        "</CMessageSender>")));

    std::optional<std::string> answer;
    std::optional<std::string> forwarded;
    // The answer and the forwarded message may arrive in either order, so messages of all channels
    // are read until both are there. A timeout ends the test through the assertion.
    while (!answer.has_value() || !forwarded.has_value()) {
        const std::optional<hostlink::SMessage> message = host->receiveMessage(kReplyLimitMs);
        ASSERT_TRUE(message.has_value());
        if (message->channel == 6) {
            answer = message->payload;
        } else if (message->channel == 5) {
            forwarded = message->payload;
        }
    }
    ASSERT_TRUE(answer.has_value());
    ASSERT_TRUE(forwarded.has_value());
    EXPECT_NE(answer->find("<MessageName>\"CMsgCMDOutput\"</MessageName>"), std::string::npos) << *answer;
    EXPECT_NE(forwarded->find("\"hello\""), std::string::npos) << *forwarded;
}

}  // namespace
}  // namespace hostlinkbb
