// The production-test messages in the running program: the send line of an injected production-test status names the test and its status.
#include "HostLinkProgramTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace hostlinkbb {
namespace {

std::string checkResponse(const std::string& attributes)
{
    return "<Element v=\"CCmdSRCCheckTestResponse\">" + attributes + "</Element>";
}

std::string injection(const std::string& message)
{
    return "<CMessageSender ID=\"1 \" VERSION=\"0 \">" + message + "</CMessageSender>";
}

class ProductionTestProgram : public HostLinkProgramTest {
protected:
    bool startAndConnect(const std::string& traceLevels)
    {
        m_link.run().writeTraceLevels("SYM=4 " + traceLevels);
        m_host = startAndConnectOnceStarted({2, 6});
        return m_host != nullptr;
    }
    void TearDown() override
    {
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    // Injects `message` on channel 6 and waits for the answer there.
    bool inject(const std::string& message)
    {
        const std::optional<std::string> text = hostlink::encodeText(injection(message));
        if (!text.has_value() || !m_host->sendMessage(6, *text)) {
            return false;
        }
        for (;;) {
            const std::optional<hostlink::SMessage> answer = m_host->receiveMessage(3 * kReplyLimitMs);
            if (!answer.has_value()) {
                return false;
            }
            if (answer->channel == 6) {
                return true;
            }
        }
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

TEST_F(ProductionTestProgram, anInjectedProductionTestStatus_namesTheTestAndItsStatusInItsSendLine)
{
    ASSERT_TRUE(startAndConnect("CMsgSRCProductionTestStatus=4"));
    ASSERT_TRUE(
        inject("<Message TYPE=\"CMsgSRCProductionTestStatus\"><Test>152 </Test><IsEnabled>1 "
               "</IsEnabled><Status>1 </Status></Message>"));
    EXPECT_TRUE(m_link.run().waitForLine("Test: UserEbyTestPattern  Enabled: True  Status: eStatusPassed"));
}

// Injected before the start ends, a message waits for the delivery to begin; after it, the last state is
// there when the injection is answered.
TEST_F(ProductionTestProgram, aHostScriptChecksTheTestResponseThatAHostInjected)
{
    ASSERT_TRUE(startAndConnect("CMsgSRCTestResponse=4"));
    EXPECT_EQ(runFile(*m_host, "defaults.xml", checkResponse("")), "onCmdExecuterFailed");
    ASSERT_TRUE(inject("<Message TYPE=\"CMsgSRCTestResponse\"><Response>1 </Response></Message>"));
    EXPECT_EQ(runFile(*m_host, "running.xml", checkResponse("<TimeoutMs>1</TimeoutMs><Response>1</Response>")),
              "onCmdExecuterSuccessful");
    EXPECT_EQ(runFile(*m_host, "passed.xml", checkResponse("<TimeoutMs>0</TimeoutMs><Response>3</Response>")),
              "onCmdExecuterFailed");
    EXPECT_TRUE(m_link.run().waitForLine("CMsgSRCTestResponse/Info/Out> "));
}

}  // namespace
}  // namespace hostlinkbb
