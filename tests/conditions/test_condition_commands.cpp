// The condition and limit script commands run in scripts against the condition manager's parts.
#include "ConditionsFixture.h"

#include "CCVI/CMsgCCVLimit.h"
#include "CCVI/ConditionItems.h"

#include <gtest/gtest.h>

#include <limits>

namespace ccvtest {
namespace {

using cmdtest::element;
using cmdtest::makeScript;

// Builds a script with one command. result is written as 1 or 0 and names the outcome of the set
// that counts as success, so with false the command succeeds on a violated set.
std::string checkAndAssert(const std::string& set, std::int32_t timeoutMs, bool result)
{
    return makeScript(
        {element("CCmdCCVCheckAndAssertConditionSet", "<ConditionSetName>" + set + "</ConditionSetName><TimeoutMs>" +
                                                          std::to_string(timeoutMs) + "</TimeoutMs><Result>" +
                                                          (result ? "1" : "0") + "</Result>")});
}

// Adds one configured set, Sewing, to the common fixture. It holds a single item, which the tests
// drive through id 34, so publishing 34 alone decides whether the set holds.
class ConditionCommands : public ConditionsFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first. The set is then added before startConditions, so that
        // Sewing is configured when the first script asks for it.
        ConditionsFixture::SetUp();
        m_configuration.addConditionSet("Sewing", {"UpperThreadInserted"});
        startConditions(false);
    }
};

TEST_F(ConditionCommands, checkConditionSet_succeedsWhenTheSetHolds)
{
    const std::string script =
        makeScript({element("CCmdCCVCheckConditionSet", "<ConditionSetName>Sewing</ConditionSetName>")});
    // Nothing in this test has reported item 34 yet, and an item without a report counts as
    // fulfilled. The same script therefore succeeds here and fails after the publication below.
    EXPECT_EQ(runScript(script), "successful");
    publish(34, false, false);
    EXPECT_EQ(runScript(script), "failed");
}

TEST_F(ConditionCommands, checkAndAssert_succeedsWhenTheItemIsFixedInTime_andWithdraws)
{
    // The item is violated before the script starts. Otherwise the command would find the set
    // fulfilled and there would be no wait to observe.
    publish(34, false, false);
    ASSERT_TRUE(start(checkAndAssert("Sewing", 1000, true)));
    settle();
    EXPECT_EQ(m_client.getResult(), "running");
    // The waiting command asserts the set, and that shows as an observation of the set's item.
    EXPECT_TRUE(CCVI::CMsgCCVConditionItemStateChanged::isItemObserved(34));
    // Half of the 1000 ms timeout passes, so the repair that follows still arrives in time.
    advance(500);
    publish(34, true, false);
    EXPECT_EQ(m_client.getResult(), "successful");
    // Success has to take the assertion back as well. If it stayed, the item would go on being
    // observed for a script that has ended.
    EXPECT_FALSE(CCVI::CMsgCCVConditionItemStateChanged::isItemObserved(34));
}

TEST_F(ConditionCommands, checkAndAssert_failsAfterItsTimeout_andWithdraws)
{
    publish(34, false, false);
    ASSERT_TRUE(start(checkAndAssert("Sewing", 1000, true)));
    // 990 ms is just short of the 1000 ms timeout. The next step brings the total to 1010 ms, so
    // the two checks enclose the moment of failure.
    advance(990);
    EXPECT_EQ(m_client.getResult(), "running");
    advance(20);
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_FALSE(CCVI::CMsgCCVConditionItemStateChanged::isItemObserved(34));
}

TEST_F(ConditionCommands, checkAndAssert_resultFalseOnAViolatedSet_andAUserCancel)
{
    publish(34, false, false);
    // The expected result is false and item 34 is violated, so the command succeeds without
    // waiting for a change.
    EXPECT_EQ(runScript(checkAndAssert("Sewing", -1, false)), "successful");
    ASSERT_TRUE(start(checkAndAssert("Sewing", -1, true)));
    settle();
    // This command waits for a repair with timeout -1, and the user's cancel of the item is what
    // ends it, as a failure.
    userCancels(34);
    EXPECT_EQ(m_client.getResult(), "failed");
    // Item 34 has not been repaired in between, yet timeout 0 fails where -1 succeeded with the
    // same expected result. The two values are not interchangeable.
    EXPECT_EQ(runScript(checkAndAssert("Sewing", 0, false)), "failed");
}

TEST_F(ConditionCommands, checkAndAssert_anAbortedScriptWithdrawsTheAssertion)
{
    publish(34, false, false);
    ASSERT_TRUE(start(checkAndAssert("Sewing", -1, true)));
    settle();
    EXPECT_TRUE(CCVI::CMsgCCVConditionItemStateChanged::isItemObserved(34));
    // Setting this session variable to 1 makes the running script fail. The settle after it lets
    // the withdrawal take effect before the observation is checked.
    m_executer->setSessionVariable("$abort", 1.0);
    settle();
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_FALSE(CCVI::CMsgCCVConditionItemStateChanged::isItemObserved(34));

    // A script ended while the command still waits.
    ASSERT_TRUE(start(checkAndAssert("Sewing", -1, true)));
    settle();
    EXPECT_TRUE(CCVI::CMsgCCVConditionItemStateChanged::isItemObserved(34));
    // Here the script is ended from outside instead of through the variable. What matters is that
    // the observation goes, so no result is checked.
    finish();
    settle();
    EXPECT_FALSE(CCVI::CMsgCCVConditionItemStateChanged::isItemObserved(34));
}

TEST_F(ConditionCommands, itemQueries_andAnUnknownItemName)
{
    // The commands queried in this test take the same single parameter, so one helper builds the
    // script for each.
    const auto query = [](const char* command, const char* item) {
        return makeScript({element(command, std::string("<ConditionItemName>") + item + "</ConditionItemName>")});
    };
    EXPECT_EQ(runScript(query("CCmdCCVConditionItemIsFulfilled", "MainDriveUnblocked")), "successful");
    // Fulfilled and observed are separate: the item counts as fulfilled, but no assertion is
    // watching it.
    EXPECT_EQ(runScript(query("CCmdCCVIsConditionItemObserved", "MainDriveUnblocked")), "failed");
    // The trace so far is put aside and a new one begun, so that the two failing lookups below are
    // recorded together.
    m_trace += takeTrace();
    beginTrace();
    // This name differs from the valid one above only in the case of its first letter, which is
    // enough to make it unknown.
    EXPECT_EQ(runScript(query("CCmdCCVConditionItemIsFulfilled", "mainDriveUnblocked")), "failed");
    EXPECT_EQ(runScript(query("CCmdCCVWaitOnUserConfirmation", "Nope")), "failed");
    m_trace += takeTrace();
    beginTrace();
    EXPECT_EQ(countTraceLines("Invalid ConditionItemName!"), 2U);

    ASSERT_TRUE(start(query("CCmdCCVWaitOnUserConfirmation", "AttachSewPresserFoot")));
    settle();
    // Item 15 is not the one waited for, so its cancel leaves the command running. The
    // confirmation of 16, the id of AttachSewPresserFoot, ends it.
    userCancels(15);
    EXPECT_EQ(m_client.getResult(), "running");
    userConfirms(16);
    EXPECT_EQ(m_client.getResult(), "successful");
}

TEST_F(ConditionCommands, limitCommands_holdTheLimitWhileTheirCommandRuns)
{
    // The first command holds a maximum of 600 for as long as its inner wait of 100 ms runs. The
    // second runs after that and copies the limit then in force into the variable.
    const std::string limit = makeScript(
        {element("CCmdCCVLimit", "<Name>Speed</Name><Value>600</Value><Max>1</Max>" +
                                     cmdtest::attribute("CommandLimit", "CCmdWait", "<TimeoutMs>100</TimeoutMs>")),
         element("CCmdCCVLimitToVariable",
                 "<Name>Speed</Name><Variable>after</Variable><Max>1</Max><Permanent>0</Permanent>")});
    ASSERT_TRUE(start(limit));
    settle();
    // The second argument selects the kind of limit: true goes with Max 1 in the script, false
    // with Max 0.
    EXPECT_EQ(CCVI::CMsgCCVLimit::CLimitManager::getInstance().getLimit("Speed", true), 600.0);
    advance(110);
    EXPECT_EQ(m_client.getResult(), "successful");
    // With the request gone, a maximum reads as the largest double, so code that compares against
    // it finds no restriction.
    EXPECT_EQ(variable("after"), std::numeric_limits<double>::max());

    // Without a command nothing is requested.
    EXPECT_EQ(runScript(makeScript({element("CCmdCCVLimit", "<Name>Idle</Name><Max>1</Max>")})), "successful");
    EXPECT_FALSE(CCVI::CMsgCCVLimit::CLimitManager::getInstance().hasRecord("Idle"));
}

TEST_F(ConditionCommands, limitCommands_anAbortedScriptLeavesNoLimit)
{
    // The inner wait is far longer than the test lets pass, so the limit is still held when the
    // script is aborted or finished.
    const std::string wait = cmdtest::attribute("CommandLimit", "CCmdWait", "<TimeoutMs>10000</TimeoutMs>");
    ASSERT_TRUE(
        start(makeScript({element("CCmdCCVLimit", "<Name>Speed</Name><Value>600</Value><Max>1</Max>" + wait),
                          element("CCmdCCVLimit", "<Name>Speed</Name><Value>400</Value><Max>1</Max>" + wait)})));
    settle();
    // The commands run in order and the first is still waiting, so the 400 of the second is not in
    // force yet.
    EXPECT_EQ(CCVI::CMsgCCVLimit::CLimitManager::getInstance().getLimit("Speed", true), 600.0);
    m_executer->setSessionVariable("$abort", 1.0);
    settle();
    // No record may remain at all. This covers the 600 being held and also the 400, which would
    // appear if the abort merely moved the script on to its second command.
    EXPECT_FALSE(CCVI::CMsgCCVLimit::CLimitManager::getInstance().hasRecord("Speed"));

    ASSERT_TRUE(start(
        makeScript({element("CCmdSetVariable", "<Name>v</Name><Value>300</Value>"),
                    element("CCmdCCVLimitVariable", "<Name>Speed</Name><Variable>v</Variable><Max>0</Max>" + wait)})));
    settle();
    // With Max 0 the value is a minimum, so it is read back with false. The number comes from the
    // variable v, set to 300 by the command before.
    EXPECT_EQ(CCVI::CMsgCCVLimit::CLimitManager::getInstance().getLimit("Speed", false), 300.0);
    finish();
    settle();
    EXPECT_FALSE(CCVI::CMsgCCVLimit::CLimitManager::getInstance().hasRecord("Speed"));
}

TEST_F(ConditionCommands, limitVariable_followsItsVariable_andLimitToVariableFollowsTheLimit)
{
    // The first command is permanent: it lets the script go on while the variable seen keeps
    // following the limit. The last one takes its limit from another variable, which its own inner
    // commands change from 700 to 650 between two waits of 100 ms.
    const std::string script = makeScript(
        {element("CCmdCCVLimitToVariable",
                 "<Name>Speed</Name><Variable>seen</Variable><Max>1</Max><Permanent>1</Permanent>"),
         element("CCmdSetVariable", "<Name>limit</Name><Value>700</Value>"),
         element("CCmdCCVLimitVariable",
                 "<Name>Speed</Name><Variable>limit</Variable><Max>1</Max>" +
                     cmdtest::attribute("CommandLimit", "CCmdComposite",
                                        "<Commands>" + element("CCmdWait", "<TimeoutMs>100</TimeoutMs>") +
                                            element("CCmdSetVariable", "<Name>limit</Name><Value>650</Value>") +
                                            element("CCmdWait", "<TimeoutMs>100</TimeoutMs>") + "</Commands>"))});
    ASSERT_TRUE(start(script));
    settle();
    EXPECT_EQ(variable("seen"), 700.0);
    // After 110 ms the first inner wait is over and the variable is 650. The change passes through
    // the limit into seen without a new limit command.
    advance(110);
    EXPECT_EQ(variable("seen"), 650.0);
    advance(110);
    EXPECT_EQ(m_client.getResult(), "successful");
    // Another 110 ms ends the second wait and with it the limit. The permanent link still reports
    // this, so seen goes to the value for no maximum.
    EXPECT_EQ(variable("seen"), std::numeric_limits<double>::max());
}

}  // namespace
}  // namespace ccvtest
