// A design walked stitch by stitch by a script of the module commands, on the design's own thread, as the stitch loop does.
#include "EmmDesignFixture.h"
#include "support/CScriptClient.h"

#include "CMDI/CCmdExecuter.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/CommandCreators.h"
#include "EBYI/CEBYStitches.h"
#include "EMMCmd/ScriptCommandCreators.h"
#include "MSGI/MessageCreators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using emmtest::SLayer;
using emmtest::SStitch;

// The two item kinds in the test's queue: plain stitches, then one end item that repeats the last
// position.
constexpr std::uint8_t kWalkStitch = EBYI::CEBYStitches::kStitch;
constexpr std::uint8_t kWalkEnd = EBYI::CEBYStitches::kEndOfDesign;

// Loads the queue, then copies the front item into variables and advances
// until the stop reason is the end of the design (1), counting the stitches.
const char* const kWalk = R"(<root><CCmdComposite><Commands>
  <Element v="CCmdSetVariable"><Name>count</Name><Value>0</Value></Element>
  <Element v="CCmdEMMInitialiseStitchDataBuffer"><Setting>1</Setting></Element>
  <Element v="CCmdRepeat"><RepeatCount>0</RepeatCount><AbortOnFailure>1</AbortOnFailure>
    <CommandRepeat v="CCmdComposite"><Commands>
      <Element v="CCmdEMMStitchDataToVariable"><PositionX>x</PositionX><PositionY>y</PositionY>
        <StitchLength>length</StitchLength><StitchIndex>index</StitchIndex><StopReason>why</StopReason></Element>
      <Element v="CCmdIncrementVariable"><Name>count</Name><Value>1</Value></Element>
      <Element v="CCmdConditional">
        <CommandCheck v="CCmdCheckVariable"><TimeoutMs>0</TimeoutMs><Name>why</Name><Value>1</Value></CommandCheck>
        <CommandSuccessful v="CCmdFail"></CommandSuccessful>
        <CommandFailed v="CCmdEMMInitialiseStitchDataBuffer"><Setting>2</Setting></CommandFailed>
      </Element>
    </Commands></CommandRepeat>
  </Element>
</Commands></CCmdComposite></root>)";

// The executer is created, run, queried and terminated on m_thread through runOn; the test's own
// thread just holds the pointer.
class EmmStitchWalk : public emmtest::EmmDesignFixture {
protected:
    void SetUp() override
    {
        EmmDesignFixture::SetUp();
        CMDI::registerCommandCreators();
        MSGI::registerMessageCreators();
        EMMCmd::registerCommandCreators();
        // setInstance hands back the instance it replaces, which is deleted here. TearDown drops
        // the returned pointer instead, because the fixture's smart pointer still owns m_design.
        delete EBYI::IEbyDesign::setInstance(m_design.get());
    }
    void TearDown() override
    {
        // Null if a test ended before it created an executer. Termination comes before the design
        // is withdrawn, so the script cannot step through a design that is gone.
        if (m_executer != nullptr) {
            runOn(m_thread, [this] { m_executer->terminate(); });
            m_executer = nullptr;
        }
        settle();
        EBYI::IEbyDesign::setInstance(nullptr);
        EmmDesignFixture::TearDown();
    }
    // Answers -9999 if the session has no variable context, a value that no expectation uses, so a
    // missing context fails the comparison.
    double variable(const std::string& name)
    {
        double value = -9999.0;
        runOn(m_thread, [&] {
            if (auto* variables = m_executer->getSession().getVariableContext(false)) {
                variables->getVariable(name, value);
            }
        });
        return value;
    }

    CMDI::CCmdExecuter* m_executer{nullptr};
    testsupport::CScriptClient m_client;
};

// Five items give five passes. On items 0 to 3 the check of "why" against 1 fails and Setting 2
// advances; on item 4 it succeeds, CCmdFail runs and AbortOnFailure ends the repeat. Hence index
// 4, count 5 and the overall result "failed".
TEST_F(EmmStitchWalk, aScriptWalksThePublishedDesign_toTheEndOfTheDesignAtItsLastStitch)
{
    sendStitchData(emmtest::makeStitches(
        {{kWalkStitch, 10, 0}, {kWalkStitch, 20, 0}, {kWalkStitch, 30, 10}, {kWalkStitch, 40, 10}, {kWalkEnd, 40, 10}},
        {SLayer{}}));
    bool loaded = false;
    runOn(m_thread, [&] {
        m_executer = new CMDI::CCmdExecuter();
        loaded = m_executer->loadFromString(kWalk);
        if (loaded) {
            m_executer->run(&m_client, false);
        }
    });
    // Asserted out here because a fatal assertion inside the lambda would leave the lambda only.
    ASSERT_TRUE(loaded);
    settle();
    // The loop ends on the end of the design.
    EXPECT_EQ(m_client.getResult(), "failed");
    // The variables can still be read because the executer is not terminated until TearDown.
    EXPECT_EQ(variable("why"), 1.0);
    EXPECT_EQ(variable("index"), 4.0);
    EXPECT_EQ(variable("x"), 40.0);
    EXPECT_EQ(variable("y"), 10.0);
    EXPECT_EQ(variable("count"), 5.0);
}

}  // namespace
