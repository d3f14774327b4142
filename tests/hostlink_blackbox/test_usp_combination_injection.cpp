// The processor's combination message from a host: a message without a combination is answered but reaches no receiver; one with a combination tells a host listening on the parameter channel its object id; the program starts and stops without an Error line.
#include "HostLinkProgramTest.h"
#include "HostLinkFormat.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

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
    // Says the host is ready and waits until `channels` are announced open.
    static bool waitForMessageChannels(hostlink::CHostLinkClient& host, std::set<std::uint8_t> channels = {5, 6})
    {
        if (!host.sendRaw(std::string("\x00\x00\x01\x04\x00\x00\x00\x03\x00\x00\x00", 11))) {
            return false;
        }
        std::set<std::uint8_t>& missing = channels;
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

// The machine's sewing controller hears the combination through the
// processor and publishes its object id (`SEW_COMBINATION_ID`, 17) with its
// next batch of parameters. The host's encoding carries no object id for a
// nested combination, so an injected one has id 0.
TEST_F(UspCombinationInjection, aCombinationMessageGivesAHostListeningToTheCombinationIdItsObjectId)
{
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(waitForMessageChannels(*host, {1, 5, 6}));
    ASSERT_TRUE(host->sendMessage(1, hostlink::encodeLongs({1, 17})));
    // A value the parameter already has is told at once; only a later one counts.
    const std::optional<std::string> current = host->receiveMessageOn(1, 2000);

    const std::string message = encodeText(
        injection("<Message TYPE=\"CMsgUSPCombination\"><ElementTreePacker TYPE=\"ElementTreePacker\">"
                  "<Combination TYPE=\"Combination\"><Title>\"Border\"</Title><Property TYPE=\"NULL\"/>"
                  "</Combination><Patterns SIZE=\"0 \"></Patterns><UserProperties SIZE=\"0 \"></UserProperties>"
                  "</ElementTreePacker></Message>"));
    // The controller is made while the machine starts: a message injected
    // before reaches no receiver, so it is sent again until it is heard.
    std::vector<std::string> heard;
    bool published = false;
    for (int attempt = 0; attempt < 20 && !published; ++attempt) {
        ASSERT_TRUE(host->sendMessage(6, message));
        bool answered = false;
        while (!published) {
            const std::optional<hostlink::SMessage> received = host->receiveMessage(answered ? 1000 : kReplyLimitMs);
            if (!received.has_value()) {
                ASSERT_TRUE(answered) << "the injection was not answered";
                break;
            }
            if (received->channel == 6) {
                EXPECT_EQ(received->payload.find("<MessageId>-1"), std::string::npos) << received->payload;
                answered = true;
            } else if (received->channel == 1) {
                const std::optional<std::vector<std::string>> texts = hostlink::decodeTexts(received->payload);
                ASSERT_TRUE(texts.has_value()) << hostlink::toHex(received->payload);
                heard.insert(heard.end(), texts->begin(), texts->end());
                published = std::find(texts->begin(), texts->end(), "4 17 0") != texts->end();
            }
        }
    }
    EXPECT_TRUE(published) << "told at once: " << (current.has_value() ? hostlink::toHex(*current) : "nothing")
                           << ", heard: " << ::testing::PrintToString(heard);
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("Assertion failed"), std::string::npos) << line;
        EXPECT_EQ(line.find("Fatal Error"), std::string::npos) << line;
    }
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
