// The needle swing and the fabric feed in the running program: both calibrate at start-up, and a host's scripts move them while the host follows their states.
#include "HostLinkProgramTest.h"

#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

using testsupport::element;

// Drives the running program through scripts and checks both stepper axes from two sides: the
// trace lines the program writes and the state messages it forwards to a connected host on channel
// 5. The fixture brings the program up, connects the host and, after a test, searches the trace
// for error lines. A test first waits for the calibrated zero, then subscribes, then runs a
// script, because a state published before the subscription is not there to be matched later.
// Forwarded messages gather in one list, which a successful match shortens, so successive checks
// in a test build on each other.
constexpr const char* kStartLine = "SYM/Info/Master> ********** Start ***********";

// The pause is an element of the script, so it separates two commands of the composite.
std::string waitMs(int ms)
{
    return element("CCmdWait", "<TimeoutMs>" + std::to_string(ms) + "</TimeoutMs>");
}

class StepperAxesProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        // The levels are written before the program starts, since the tests match the start line
        // and the state lines of both axes in its trace.
        m_link.run().writeTraceLevels("SYM=4 CMsgNPXStateChanged=4 CMsgFFYWorkFeedStateChanged=4");
        ASSERT_TRUE(m_link.start());
        ASSERT_TRUE(m_link.run().waitForLine(kStartLine));
        m_host = m_link.connectHost();
        ASSERT_NE(m_host, nullptr);
        // Channel 5 brings the forwarded messages the tests read. The cast below makes a failure
        // print the channel as a number, as a std::uint8_t would be streamed as a character.
        for (std::uint8_t channel : {2, 5, 6}) {
            ASSERT_TRUE(CHostLinkRun::waitForChannel(*m_host, channel)) << static_cast<int>(channel);
        }
    }
    void TearDown() override
    {
        // Without a host, or after a fatal failure, the trace is not searched, so the first cause
        // stands alone in the report. A failed EXPECT does not suppress the search.
        if (m_host != nullptr && !::testing::Test::HasFatalFailure()) {
            for (const std::string& line : m_link.run().lines()) {
                EXPECT_EQ(line.find("Fatal Error"), std::string::npos) << line;
                EXPECT_EQ(line.find("NPXOM2/Error"), std::string::npos) << line;
                EXPECT_EQ(line.find("FFYOM2/Error"), std::string::npos) << line;
                EXPECT_EQ(line.find("UHD/Error"), std::string::npos) << line;
            }
        }
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    // The subscription is in place once the refused injection after it is answered.
    bool subscribe(const std::string& className) { return HostLinkProgramTest::subscribe(*m_host, className); }

    // Runs `commands` as a composite from the data directory's file `name`,
    // keeping what arrives on channel 5 meanwhile; how it ended.
    std::string runFile(const std::string& name, const std::string& commands)
    {
        // States can arrive while the script is still running, so they are kept here; messages on
        // other channels are not stored.
        return HostLinkProgramTest::runFile(*m_host, name, commands, [this](const hostlink::SMessage& message) {
            if (message.channel == 5) {
                m_forwarded.push_back(message.payload);
            }
        });
    }

    // Waits until the forwarded messages hold, in this order, a message of
    // `className` with each text of `parts`; the messages up to the last
    // one found are used up. The forwarder may send them after the script's
    // answer.
    bool forwardedInOrder(const std::string& className, const std::vector<std::string>& parts)
    {
        // The deadline is looked at between receives, so the wait can exceed ten seconds by one
        // receive.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (true) {
            // Every round searches the whole list afresh. For the parts -10 and 23 and the
            // messages 23, -10, 0, 23, the first 23 is passed over, the second and fourth messages
            // match, and used becomes 4.
            std::size_t next = 0;
            std::size_t used = 0;
            for (std::size_t index = 0; index < m_forwarded.size() && next < parts.size(); ++index) {
                if (m_forwarded[index].find(className) != std::string::npos &&
                    m_forwarded[index].find(parts[next]) != std::string::npos) {
                    ++next;
                    used = index + 1;
                }
            }
            if (next == parts.size()) {
                // Dropping the matched messages keeps a later call from finding them again; after
                // a timeout the list stays as it is.
                m_forwarded.erase(m_forwarded.begin(), m_forwarded.begin() + static_cast<std::ptrdiff_t>(used));
                return true;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                for (const std::string& text : m_forwarded) {
                    std::fprintf(stderr, "forwarded: %s\n", text.c_str());
                }
                return false;
            }
            const std::optional<std::string> message = m_host->receiveMessageOn(5, kReplyLimitMs);
            if (message.has_value()) {
                m_forwarded.push_back(*message);
            }
        }
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    // Payloads from channel 5 in order of arrival, added to by runFile and forwardedInOrder.
    std::vector<std::string> m_forwarded;
};

// The first state of each handler has no position; the calibration's ends at 0.
TEST_F(StepperAxesProgram, bothAxesPublishAnUnknownPositionAndThenZeroAfterTheirCalibration)
{
    for (const std::string& prefix : {std::string("CMsgNPXStateChanged  PositionSteps  NullableValue    "),
                                      std::string("CMsgFFYWorkFeedStateChanged  WorkFeedSteps  NullableValue    ")}) {
        SCOPED_TRACE(prefix);
        // Once this line is there, the copy of the trace taken below holds it too. The space after
        // the 0 ends the number, so a longer value does not match.
        ASSERT_TRUE(m_link.run().waitForLine(prefix + "IsNull=0     Value=0 "));
        std::optional<std::size_t> unknown;
        std::optional<std::size_t> zero;
        const std::vector<std::string> lines = m_link.run().lines();
        for (std::size_t index = 0; index < lines.size(); ++index) {
            // The first occurrence of each state counts, so later returns to zero do not affect
            // the comparison.
            if (!unknown && lines[index].find(prefix + "IsNull=1") != std::string::npos) {
                unknown = index;
            }
            if (!zero && lines[index].find(prefix + "IsNull=0     Value=0 ") != std::string::npos) {
                zero = index;
            }
        }
        ASSERT_TRUE(unknown.has_value());
        ASSERT_TRUE(zero.has_value());
        EXPECT_LT(*unknown, *zero);
    }
}

TEST_F(StepperAxesProgram, scriptsMoveTheNeedleInMillimetresAndBackThroughThePositionList)
{
    ASSERT_TRUE(m_link.run().waitForLine("CMsgNPXStateChanged  PositionSteps  NullableValue    IsNull=0     Value=0 "));
    ASSERT_TRUE(subscribe("CMsgNPXStateChanged"));
    // The needle moves in steps of 0.1 mm: 2.25 mm would be 22.5 steps and becomes 23, so the
    // script reads back 2.3, and the tolerance of 0.0001 would refuse 2.25.
    const std::string moveTo225 = element("CCmdNPXMoveToPositionMm", "<Mm>2.25</Mm><Behavior>1</Behavior>");
    EXPECT_EQ(runFile("npx_move.xml", moveTo225 + element("CCmdNPXPositionMmToVariable", "<Variable>x</Variable>") +
                                          element("CCmdSetVariable", "<Name>expected</Name><Value>2.3</Value>") +
                                          element("CCmdCompareVariableIsInRange",
                                                  "<TimeoutMs>0</TimeoutMs><NameA>x</NameA><NameB>expected</NameB>"
                                                  "<Delta>0.0001</Delta>")),
              "onCmdExecuterSuccessful");
    EXPECT_TRUE(forwardedInOrder("CMsgNPXStateChanged", {"<Value>23 "}));

    // The push stores the position at 23 steps, the move goes to -10, and the pop returns to the
    // stored one.
    EXPECT_EQ(runFile("npx_list.xml", element("CCmdNPXPushPositionMm") +
                                          element("CCmdNPXMoveToPositionMm", "<Mm>-1.0</Mm><Behavior>1</Behavior>") +
                                          element("CCmdNPXPopPositionMm", "<Behavior>1</Behavior>") + moveTo225),
              "onCmdExecuterSuccessful");
    // The 23 of the first script was used up by the check above, so this one must come after the
    // -10.
    EXPECT_TRUE(forwardedInOrder("CMsgNPXStateChanged", {"<Value>-10 ", "<Value>23 "}));
}

TEST_F(StepperAxesProgram, scriptsSetTheWorkFeedAndTellAReverseFeed)
{
    ASSERT_TRUE(
        m_link.run().waitForLine("CMsgFFYWorkFeedStateChanged  WorkFeedSteps  NullableValue    IsNull=0     Value=0 "));
    ASSERT_TRUE(subscribe("CMsgFFYWorkFeedStateChanged"));
    // The feed counts 20 steps to the millimetre, so 2.5 mm gives 50 steps. The script pauses for
    // 300 ms before it reads the feed back.
    EXPECT_EQ(
        runFile("ffy_feed.xml", element("CCmdFFYMoveToVariableMm", "<PositionMm>2.5mm</PositionMm>") + waitMs(300) +
                                    element("CCmdFFYWorkFeedMmToVariable", "<WorkFeedMm>w</WorkFeedMm>") +
                                    element("CCmdSetVariable", "<Name>expected</Name><Value>2.5</Value>") +
                                    element("CCmdCompareVariableIsInRange",
                                            "<TimeoutMs>0</TimeoutMs><NameA>w</NameA><NameB>expected</NameB>"
                                            "<Delta>0.0001</Delta>")),
        "onCmdExecuterSuccessful");
    EXPECT_TRUE(forwardedInOrder("CMsgFFYWorkFeedStateChanged", {"<Value>50 "}));
    EXPECT_TRUE(
        m_link.run().waitForLine("CMsgFFYWorkFeedStateChanged  WorkFeedSteps  NullableValue    IsNull=0     "
                                 "Value=50     WorkFeedMm  NullableValue    IsNull=0     Value=2.500000e+00"));

    // -1 mm gives -20 steps; the negative sign is what makes the feed a reverse one when the last
    // command asks.
    EXPECT_EQ(runFile("ffy_reverse.xml", element("CCmdFFYMoveToVariableMm", "<PositionMm>-1</PositionMm>") +
                                             waitMs(300) + element("CCmdFFYIsReverseFeed")),
              "onCmdExecuterSuccessful");
    EXPECT_TRUE(
        m_link.run().waitForLine("CMsgFFYWorkFeedStateChanged  WorkFeedSteps  NullableValue    IsNull=0     "
                                 "Value=-20 "));
}

}  // namespace
}  // namespace hostlinkbb
