// The embroidery messages in the running program: a host watches the hoop status it injects, and the serial-link
// bytes a host sends show in the message's send line.
#include "HostLinkProgramTest.h"

#include <gtest/gtest.h>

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

class EmbroideryMessages : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        m_link.run().writeTraceLevels("CMsgEBYSendData=4");
        ASSERT_TRUE(m_link.start());
        m_host = m_link.connectHost();
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(waitForMessageChannels(*m_host));
        // The channels are announced once they are registered, early in the start; their requests are served once
        // the forwarder runs, after every subsystem has read its configuration, which on a loaded computer takes
        // seconds more. The answer to a refused injection says that the forwarder serves.
        ASSERT_TRUE(m_host->sendMessage(6, encodeText("<CMessageSender/>")));
        ASSERT_TRUE(m_host->receiveMessageOn(6, kAnnounceLimitMs).has_value()) << "channel 6 is not served";
    }
    void TearDown() override
    {
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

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

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

TEST_F(EmbroideryMessages, aHostReceivesTheHoopStatusItInjects)
{
    ASSERT_TRUE(m_host->sendMessage(5, encodeText(subscription("CMsgEBYHoopStatus"))));
    ASSERT_TRUE(m_host->sendMessage(
        6, encodeText(injection("<Message TYPE=\"CMsgEBYHoopStatus\"><HoopType>3 </HoopType><MovingStatus>1 "
                                "</MovingStatus><PosInHoopX>100 </PosInHoopX><PosInHoopY>200 </PosInHoopY>"
                                "</Message>"))));
    std::optional<std::string> answer;
    std::optional<std::string> forwarded;
    while (!answer.has_value() || !forwarded.has_value()) {
        const std::optional<hostlink::SMessage> message = m_host->receiveMessage(kReplyLimitMs);
        ASSERT_TRUE(message.has_value()) << "no answer or no forwarded message";
        if (message->channel == 6) {
            answer = message->payload;
        } else if (message->channel == 5) {
            forwarded = message->payload;
        }
    }
    EXPECT_EQ(answer->find("<MessageId>-1"), std::string::npos) << *answer;
    EXPECT_NE(forwarded->find("CMsgEBYHoopStatus"), std::string::npos) << *forwarded;
    for (const char* field : {"<HoopType>3", "<MovingStatus>1", "<PosInHoopX>100", "<PosInHoopY>200"}) {
        EXPECT_NE(forwarded->find(field), std::string::npos) << field << " in " << *forwarded;
    }
}

TEST_F(EmbroideryMessages, theBytesToSendShowInTheSendLine_34AndTheCount)
{
    // Letters only: in a quoted text the backslash has a meaning of its own.
    const std::string bytes = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
    ASSERT_EQ(bytes.size(), 40U);
    ASSERT_TRUE(
        m_host->sendMessage(6, encodeText(injection("<Message TYPE=\"CMsgEBYSendData\"><DataToSend>\"" + bytes +
                                                    "\"</DataToSend><ResponseSize>5 </ResponseSize></Message>"))));
    ASSERT_TRUE(m_host->receiveMessageOn(6, kReplyLimitMs).has_value());
    std::string shown;
    for (std::size_t i = 0; i < 34; ++i) {
        char text[8] = {};
        std::snprintf(text, sizeof(text), i == 0 ? "0x%02X" : " 0x%02X", static_cast<unsigned char>(bytes[i]));
        shown += text;
    }
    EXPECT_TRUE(m_link.run().waitForLine("CMsgEBYSendData DataToSend: " + shown + " ... 40 ResponseSize: 5"));
    bool atInfo = false;
    for (const std::string& line : m_link.run().lines()) {
        if (line.find("DataToSend: 0x41") != std::string::npos) {
            atInfo = line.find("CMsgEBYSendData/Info/") != std::string::npos;
        }
    }
    EXPECT_TRUE(atInfo);
}

}  // namespace
}  // namespace hostlinkbb
