// The processor's combination message from a host: a message without a combination is answered but reaches no receiver; the program starts and stops without an Error line.
#include "HostLinkProgramTest.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <optional>
#include <set>
#include <string>

namespace hostlinkbb {
namespace {

std::string encodeText(const std::string& text)
{
    return hostlink::encodeText(text).value_or(std::string());
}

std::string subscription(const std::string& className)
{
    return "<CMessageReceiver ID=\"1 \" VERSION=\"0 \"><Register>1 </Register><MessageName>\"" + className +
           "\"</MessageName></CMessageReceiver>";
}

std::string injection(const std::string& message)
{
    return "<CMessageSender ID=\"1 \" VERSION=\"0 \">" + message + "</CMessageSender>";
}

class UspCombinationInjection : public HostLinkProgramTest {
protected:
    // Says the host is ready and waits until channels 5 and 6 are announced open.
    static bool waitForMessageChannels(hostlink::CHostLinkClient& host)
    {
        if (!host.sendRaw(std::string("\x00\x00\x01\x04\x00\x00\x00\x03\x00\x00\x00", 11))) {
            return false;
        }
        std::set<std::uint8_t> missing{5, 6};
        while (!missing.empty()) {
            const std::optional<std::string> control = host.receiveMessageOn(0, kReplyLimitMs);
            if (!control.has_value()) {
                return false;
            }
            if (control->size() == 8 && (*control)[0] == 1) {
                missing.erase(static_cast<std::uint8_t>((*control)[4]));
            }
        }
        return true;
    }
};

TEST_F(UspCombinationInjection, aCombinationMessageWithoutCombinationIsAnsweredButNotForwarded)
{
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(waitForMessageChannels(*host));

    ASSERT_TRUE(host->sendMessage(5, encodeText(subscription("CMsgUSPCombination"))));
    ASSERT_TRUE(host->sendMessage(5, encodeText(subscription("CMsgCMDOutput"))));
    ASSERT_TRUE(host->sendMessage(
        6, encodeText(injection("<Message TYPE=\"CMsgUSPCombination\"><ElementTreePacker TYPE=\"ElementTreePacker\">"
                                "<Combination TYPE=\"NULL\"/><Patterns SIZE=\"0 \"></Patterns>"
                                "</ElementTreePacker></Message>"))));
    // The forwarder serves both channels on one thread in order: the answer
    // to the first injection comes before anything the second one causes.
    std::optional<std::string> firstAnswer;
    while (!firstAnswer.has_value()) {
        const std::optional<hostlink::SMessage> message = host->receiveMessage(kReplyLimitMs);
        ASSERT_TRUE(message.has_value()) << "the injection was not answered";
        ASSERT_NE(message->channel, 5) << "forwarded: " << message->payload;
        if (message->channel == 6) {
            firstAnswer = message->payload;
        }
    }
    // Taken and sent inside the machine (a number, not -1), yet no receiver got it.
    EXPECT_NE(firstAnswer->find("<MessageId>"), std::string::npos) << *firstAnswer;
    EXPECT_EQ(firstAnswer->find("<MessageId>-1"), std::string::npos) << *firstAnswer;

    ASSERT_TRUE(host->sendMessage(
        6, encodeText(injection("<Message TYPE=\"CMsgCMDOutput\"><SessionId>5 </SessionId><Text>\"after\"</Text>"
                                "</Message>"))));
    std::optional<std::string> secondAnswer;
    std::optional<std::string> forwarded;
    while (!secondAnswer.has_value() || !forwarded.has_value()) {
        const std::optional<hostlink::SMessage> message = host->receiveMessage(kReplyLimitMs);
        ASSERT_TRUE(message.has_value());
        if (message->channel == 6) {
            secondAnswer = message->payload;
        } else if (message->channel == 5) {
            forwarded = message->payload;
        }
    }
    EXPECT_EQ(forwarded->find("CMsgUSPCombination"), std::string::npos) << *forwarded;
    EXPECT_NE(forwarded->find("\"after\""), std::string::npos) << *forwarded;
}

TEST_F(UspCombinationInjection, theProgramStartsAndStopsWithoutAnErrorLine)
{
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(waitForMessageChannels(*host));
    ASSERT_TRUE(m_link.run().sendSignal(SIGTERM));
    const auto status = m_link.run().waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->exitCode, 0);
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("/Error"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace hostlinkbb
