// The logical axes and the interfaces without a device in the running program: which axes find their device, and what a host's scripts and injections of those interfaces get.
#include "HostLinkProgramTest.h"

#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>

namespace hostlinkbb {
namespace {

using testsupport::element;

// The trace line that SetUp waits for before it connects a host, so a test starts its work once
// the program has written it.
constexpr const char* kStartLine = "SYM/Info/Master> ********** Start ***********";

// Each test gets a program of its own with one connected host. Results come back two ways: as
// lines of the program's trace, and as answers on channel 2 for scripts and channel 6 for
// injections.
class LogicalAxesProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        // Set before the start, because the start line itself carries the SYM tag and is waited
        // for just below.
        m_link.run().writeTraceLevels("SYM=4 SWC=4");
        ASSERT_TRUE(m_link.start());
        ASSERT_TRUE(m_link.run().waitForLine(kStartLine));
        m_host = m_link.connectHost();
        ASSERT_NE(m_host, nullptr);
        // Nothing is sent into a channel before it is announced. The cast in the failure text
        // makes the number readable, as a std::uint8_t would be printed as a character.
        for (std::uint8_t channel : {2, 6}) {
            ASSERT_TRUE(CHostLinkRun::waitForChannel(*m_host, channel)) << static_cast<int>(channel);
        }
    }
    void TearDown() override
    {
        // The host goes first, so it no longer holds its link when the base class tears down.
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    // Runs `commands` as a composite from the data directory's file `name`; how it ended.
    std::string runFile(const std::string& name, const std::string& commands)
    {
        // The unnamed stream closes at the end of this statement, so the file is complete on disk
        // before the script naming it is sent.
        std::ofstream(m_link.run().dataDirectory() / name)
            << "<root><CCmdComposite><Commands>" << commands << "</Commands></CCmdComposite></root>";
        // Only this short composite crosses the link. Its single CCmdFromFile element names the
        // file, from which the real commands are read.
        const std::string object =
            "<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"1\"><Element "
            "TYPE=\"CCmdFromFile\"><FileName>\"" +
            name + "\"</FileName></Element></Commands></CCmdComposite></OBJECT>";
        if (!m_host->sendMessage(2, hostlink::frameScript(object))) {
            return "not sent";
        }
        // The limit is checked between waits, so a run may last up to one reply limit longer than
        // 20 s.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            const std::optional<std::string> response = m_host->receiveMessageOn(2, kReplyLimitMs);
            if (!response.has_value()) {
                // Silence is no verdict yet: a script that waits for its own time-out may answer
                // late, so the loop goes on until the deadline.
                continue;
            }
            const std::optional<std::string> result = hostlink::unframeScriptResponse(*response);
            if (!result.has_value()) {
                return "bad framing";
            }
            // A response with neither ending is passed over and the next one is read. The distinct
            // return texts let a failed comparison show which step broke.
            for (const char* ending : {"onCmdExecuterSuccessful", "onCmdExecuterFailed"}) {
                if (result->find(ending) != std::string::npos) {
                    return ending;
                }
            }
        }
        return "no answer";
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

TEST_F(LogicalAxesProgram, theNeedleAndTheFeedYFindTheirDevicesAndTheOthersDoNot)
{
    // The texts are matched as the program writes them, including the two blanks before the
    // exclamation marks. Feed Y has its device while feed X and the upper feed Y have none, so the
    // axes are told apart one by one.
    for (const char* line : {"CSwcAxisNeedlePositionX: available", "CSwcAxisFabricFeedY: available",
                             "CSwcAxisFabricFeedX:  !!! no FabricFeedX available !!!",
                             "CSwcAxisUpperFeedY:  !!! no UpperFeedY available !!!",
                             "CSwcAxisNeedleBarClutch:  !!! no NeedleBarClutch available !!!",
                             "CSwcAxisNeedlePositionY:  !!! no NeedlePositionY available !!!"}) {
        EXPECT_TRUE(m_link.run().waitForLine(line)) << line;
    }
}

TEST_F(LogicalAxesProgram, hostScriptsOfTheInterfacesWithoutADevice_failOrEndByTheirTimeOut)
{
    EXPECT_EQ(runFile("ffx.xml", element("CCmdFFXSetWorkFeedMm", "<Mm>1.0</Mm>")), "onCmdExecuterFailed");
    // The failure alone would not tell why the command ended; this line ties it to the state
    // message that was missing.
    EXPECT_TRUE(m_link.run().waitForLine("FFX not yet initialized. Missing CMsgFFXWorkFeedStateChanged"));
    EXPECT_EQ(runFile("pfp.xml", element("CCmdPFPStepperMoveToPositionMm", "<PositionMm>2.0</PositionMm>")),
              "onCmdExecuterSuccessful");
    // Like the presser foot command before it, this one ends as successful although the needle bar
    // clutch has no device.
    EXPECT_EQ(runFile("nbc.xml", element("CCmdNBCState", "<Clutched>1</Clutched>")), "onCmdExecuterSuccessful");
}

TEST_F(LogicalAxesProgram, aSkipStitchInjectedByTheHost_isRefused)
{
    ASSERT_TRUE(m_host->sendMessage(
        6, hostlink::encodeText("<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"CMsgNBCSkipStitch\">"
                                "<Actual>1 </Actual><Next>0 </Next><Last>0 </Last></Message></CMessageSender>")
               .value_or("")));
    // Read before the second injection is sent, so that the two answers on channel 6 cannot be
    // mixed up.
    const std::optional<std::string> answer = m_host->receiveMessageOn(6, kReplyLimitMs);
    ASSERT_TRUE(answer.has_value());
    // A refusal is still an answer: it carries the message id -1, whereas the accepted injection
    // below is answered with the name of its message.
    EXPECT_NE(answer->find("<MessageId>-1"), std::string::npos) << *answer;
    // A clutch state the host may inject is taken.
    ASSERT_TRUE(m_host->sendMessage(
        6, hostlink::encodeText("<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"CMsgNBCStateChanged\">"
                                "<NeedleBarClutchStateClutched>0 </NeedleBarClutchStateClutched></Message>"
                                "</CMessageSender>")
               .value_or("")));
    const std::optional<std::string> taken = m_host->receiveMessageOn(6, kReplyLimitMs);
    ASSERT_TRUE(taken.has_value());
    EXPECT_NE(taken->find("<MessageName>\"CMsgNBCStateChanged\"</MessageName>"), std::string::npos) << *taken;
}

}  // namespace
}  // namespace hostlinkbb
