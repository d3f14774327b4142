// The thread tension in the running program: the stepper calibrates before the start, and injected messages and a host's script move it.
#include "HostLinkProgramTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

constexpr const char* kStartLine = "SYM/Info/Master> ********** Start ***********";
// The send line of a stepper state, up to the tension state.
std::string stateLine(const std::string& position, int tensionState)
{
    return "IsNull=0     Value=" + position +
           "     MinSteps=0   MaxSteps=800   TensionState=" + std::to_string(tensionState);
}

class ThreadTensionProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        m_link.run().writeTraceLevels("SYM=4 CMsgTTAStepperStateChanged=4");
        m_host = startAndConnectOnceStarted({2});
        ASSERT_NE(m_host, nullptr);
    }
    void TearDown() override
    {
        if (m_host != nullptr && !::testing::Test::HasFatalFailure()) {
            for (const std::string& line : m_link.run().lines()) {
                EXPECT_EQ(line.find("Fatal Error"), std::string::npos) << line;
                if (!m_expectedErrors) {
                    EXPECT_EQ(line.find("TTANG1/Error"), std::string::npos) << line;
                }
            }
        }
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    std::size_t countLines(const std::string& text)
    {
        std::size_t count = 0;
        for (const std::string& line : m_link.run().lines()) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Waits until more than `before` lines hold `text`.
    bool waitForMore(const std::string& text, std::size_t before)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (countLines(text) > before) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // Injects a message on channel 6; whether the host got its answer.
    bool inject(const std::string& type, const std::string& attributes)
    {
        const std::optional<std::string> text =
            hostlink::encodeText("<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"" + type + "\">" +
                                 attributes + "</Message></CMessageSender>");
        return text.has_value() && m_host->sendMessage(6, *text) &&
               m_host->receiveMessageOn(6, kReplyLimitMs).has_value();
    }

    // Runs `commands` as a composite from the data directory's file `name`;
    // how it ended.
    std::string runFile(const std::string& name, const std::string& commands)
    {
        return HostLinkProgramTest::runFile(*m_host, name, commands);
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    bool m_expectedErrors{false};
};

// The calibrate step waits for the calibration run: its state comes first.
TEST_F(ThreadTensionProgram, theStepperIsCalibratedBeforeTheStart)
{
    const std::vector<std::string> lines = m_link.run().lines();
    std::optional<std::size_t> calibrated;
    std::optional<std::size_t> started;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (!calibrated && lines[index].find(stateLine("0", -1)) != std::string::npos) {
            calibrated = index;
        }
        if (!started && lines[index].find(kStartLine) != std::string::npos) {
            started = index;
        }
    }
    ASSERT_TRUE(calibrated.has_value());
    ASSERT_TRUE(started.has_value());
    EXPECT_LT(*calibrated, *started);
}

TEST_F(ThreadTensionProgram, injectedMessagesAndAScript_moveTheStepper)
{
    ASSERT_TRUE(inject("CMsgTTAStepperMoveToTension", "<ThreadTension>0.5</ThreadTension>"));
    EXPECT_TRUE(waitForMore(stateLine("300", -1), 0));
    ASSERT_TRUE(inject("CMsgTTASetNoTension", ""));
    EXPECT_TRUE(waitForMore(stateLine("0", 10), 0));
    const std::size_t following = countLines(stateLine("0", -1));
    ASSERT_TRUE(inject("CMsgTTAResetNoTension", ""));
    EXPECT_TRUE(waitForMore(stateLine("0", -1), following));
    // The time-out only ends a broken run: a loaded machine may take a while.
    EXPECT_EQ(runFile("tension10.xml",
                      "<Element v=\"CCmdTTASetThreadTension\"><ThreadTension>10</ThreadTension>"
                      "<TimeOut>10000</TimeOut></Element>"),
              "onCmdExecuterSuccessful");
    EXPECT_TRUE(waitForMore(stateLine("600", 10), 0));
}

// A tension mode the handler does not know is refused; the stepper stays.
TEST_F(ThreadTensionProgram, anUnknownTensionMode_isAnErrorLine)
{
    ASSERT_TRUE(inject("CMsgTTASetTension", "<ThreadTension>7</ThreadTension>"));
    EXPECT_TRUE(m_link.run().waitForLine("CMsgTTASetTension 7 refused"));
    // The expected Error line is no failure of the run.
    m_expectedErrors = true;
}

}  // namespace
}  // namespace hostlinkbb
