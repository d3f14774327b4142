// The condition manager's evaluation of sets: one-time checks, assertions by requesting threads, violations, the user's cancel and confirm.
#include "ConditionsFixture.h"

#include "support/CStateRecorder.h"

#include "CCVI/ConditionItems.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ccvtest {
namespace {

using CCVI::CMsgCCVConditionItemStateChanged;
using Lines = std::vector<std::string>;

// A parameter id for broadcastBool, not the id of a condition item. The tests see its effect on
// items 23 and 24.
constexpr std::int32_t kPresserFootIsUp = 54;

// Takes its own copy to sort. It is for checks where lines from two threads may arrive in either
// order.
Lines sorted(Lines lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

class ConditionSets : public ConditionsFixture {
protected:
    // Sewing has two items here, 34 and 38, so the tests can tell answers per item from answers
    // per set. The sets are added before a test calls startConditions.
    void SetUp() override
    {
        ConditionsFixture::SetUp();
        m_configuration.addConditionSet("PresserFootLowered", {"PresserFootLowered"});
        m_configuration.addConditionSet("Sewing", {"UpperThreadInserted", "MainDriveUnblocked"});
        m_configuration.addConditionSet("Tool", {"AttachSewPresserFoot"});
    }
};

// What the machine does with the presser foot up: the lowered item is
// reported only after it stayed up for 600 ms.
TEST_F(ConditionSets, presserFootUpForLongerThan600ms_checkOnceFails_andAnnouncesTheItemOnce)
{
    // The foot is down before the conditions start, so the first check finds the item fulfilled
    // and no delay is running.
    broadcastBool(kPresserFootIsUp, false);
    startConditions();
    check(m_requesterA, "PresserFootLowered");
    EXPECT_EQ(m_listener->take(), Lines{"Result PresserFootLowered 1"});

    broadcastBool(kPresserFootIsUp, true);
    advance(590);
    EXPECT_TRUE(CMsgCCVConditionItemStateChanged::isItemFulfilled(CCVI::kPresserFootLowered));
    // The total is now 610 ms, past the 600 ms limit, while the check at 590 ms still had to find
    // the item fulfilled.
    advance(20);
    EXPECT_FALSE(CMsgCCVConditionItemStateChanged::isItemFulfilled(CCVI::kPresserFootLowered));
    // Drops the state lines published meanwhile, so that the next check sees just what the request
    // itself causes.
    m_listener->take();

    check(m_requesterA, "PresserFootLowered");
    EXPECT_EQ(m_listener->take(), (Lines{"Violated 23", "Result PresserFootLowered 0"}));
    // The one-time check leaves nobody watching.
    EXPECT_FALSE(CMsgCCVConditionItemStateChanged::isItemObserved(CCVI::kPresserFootLowered));
}

TEST_F(ConditionSets, presserFootUpAndDownWithin600ms_neverPublishesLoweredAsViolated)
{
    broadcastBool(kPresserFootIsUp, false);
    startConditions();
    broadcastBool(kPresserFootIsUp, true);
    // 300 ms is half of the delay. Lowering the foot now has to cancel the pending violation.
    advance(300);
    broadcastBool(kPresserFootIsUp, false);
    // Waits well beyond the 600 ms, so a delay that was not cancelled would have run out and
    // published the item.
    advance(1000);
    EXPECT_EQ(m_listener->linesStartingWith("State 23"), Lines{});
    // Item 24 has no such delay: it follows the foot at once in both directions, and so shows that
    // the broadcasts did arrive.
    EXPECT_EQ(m_listener->linesStartingWith("State 24"), (Lines{"State 24 1 0", "State 24 0 0"}));
}

TEST_F(ConditionSets, twoUserCancelsOfAnAssertedSet_giveOneSetCancel)
{
    startConditions();
    publish(34, false, false);
    publish(38, false, false);
    m_listener->take();
    assertSet(m_requesterA, "Sewing");
    // Both violated items are named before the result, in the order of the set, so a receiver
    // knows the reasons when the answer comes.
    EXPECT_EQ(m_listener->take(), (Lines{"Violated 34", "Violated 38", "Result Sewing 0"}));
    userCancels(34);
    // The first cancel has already cancelled the set, so the cancel of its other item must not
    // produce a second line.
    userCancels(38);
    EXPECT_EQ(m_listener->take(), Lines{"Cancelled Sewing"});
}

TEST_F(ConditionSets, whileAsserted_aViolationAndItsRepair_areReported)
{
    startConditions();
    assertSet(m_requesterA, "Sewing");
    EXPECT_EQ(m_listener->take(), Lines{"Result Sewing 1"});
    EXPECT_TRUE(CMsgCCVConditionItemStateChanged::isItemObserved(34));

    // The publication reaches the listener and the manager on their own
    // threads, so only the manager's answers have a fixed order.
    publish(34, false, false);
    // While the set is asserted the manager answers a change by itself, without a new request. The
    // expected lines stand in alphabetical order to match sorted().
    EXPECT_EQ(sorted(m_listener->take()), (Lines{"Result Sewing 0", "State 34 0 0", "Violated 34"}));
    publish(34, true, false);
    EXPECT_EQ(sorted(m_listener->take()), (Lines{"Result Sewing 1", "State 34 1 0"}));
}

TEST_F(ConditionSets, twoRequesters_theLastWithdrawalStopsTheSensors)
{
    startConditions();
    assertSet(m_requesterA, "Sewing");
    assertSet(m_requesterB, "Sewing");
    ignoreSet(m_requesterA, "Sewing");
    EXPECT_TRUE(CMsgCCVConditionItemStateChanged::isItemObserved(34));
    // Requester A withdraws a second time. Requests are kept per thread and not merely counted, so
    // this must not use up the assertion that B still holds.
    ignoreSet(m_requesterA, "Sewing");
    EXPECT_TRUE(CMsgCCVConditionItemStateChanged::isItemObserved(34));
    ignoreSet(m_requesterB, "Sewing");
    EXPECT_FALSE(CMsgCCVConditionItemStateChanged::isItemObserved(34));
    m_listener->take();
    publish(34, false, false);
    // With nobody asserting the set, the publication still reaches the listener, but the manager
    // adds no violation and no result.
    EXPECT_EQ(m_listener->take(), Lines{"State 34 0 0"});
}

// The evaluation's life, as its state machine shows it.
TEST_F(ConditionSets, evaluationSequence_idleAssertedIdle)
{
    // The recorder exists before the conditions start, so that it also catches the first entry
    // into Idle.
    CStateRecorder recorder;
    // Gives a label to the state machine of the set evaluation alone, so the expected list holds
    // no lines from others.
    recorder.setLabeller([](const OMReactive& reactive) {
        return std::string(reactive.getReactiveName()) == "CCheckConditionSet" ? "Sewing" : "";
    });
    startConditions();
    check(m_requesterA, "Sewing");
    assertSet(m_requesterA, "Sewing");
    assertSet(m_requesterB, "Sewing");
    check(m_requesterA, "Sewing");
    ignoreSet(m_requesterA, "Sewing");
    ignoreSet(m_requesterB, "Sewing");
    ignoreSet(m_requesterB, "Sewing");
    // Seven requests make just one round trip. Checks cause no transition in either state, the
    // second assertion finds the set asserted already, and only the last requester's withdrawal
    // leads back to Idle. The repeated withdrawal changes nothing.
    EXPECT_EQ(recorder.take(), (Lines{"Sewing: Enter Idle", "Sewing: Transition Idle->Asserted", "Sewing: Exit Idle",
                                      "Sewing: Enter Asserted", "Sewing: Transition Asserted->Idle",
                                      "Sewing: Exit Asserted", "Sewing: Enter Idle"}));
}

TEST_F(ConditionSets, aSetThatIsNotConfigured_answersNotOk_withAnErrorLinePerRequest)
{
    startConditions();
    check(m_requesterA, "NoSuchSet");
    assertSet(m_requesterA, "NoSuchSet");
    ignoreSet(m_requesterA, "NoSuchSet");
    // The check and the assertion are each answered with 0, so a requester is not left waiting.
    // The withdrawal gets no answer and adds no error line, which is why two lines are counted for
    // three calls.
    EXPECT_EQ(m_listener->take(), (Lines{"Result NoSuchSet 0", "Result NoSuchSet 0"}));
    m_trace += takeTrace();
    EXPECT_EQ(countTraceLines("CCV/Error/Default> Conditionset NoSuchSet is not configured!!!"), 2U);
}

TEST_F(ConditionSets, aConfirmationItem_isAskedForAgain_andTheUsersConfirmFulfilsIt)
{
    startConditions(false);
    publish(16, true, true);
    m_listener->take();
    assertSet(m_requesterA, "Tool");
    // Asserting resets the item although it was published as fulfilled: an item that needs
    // confirmation must be confirmed anew. It is therefore announced as violated, and asked for a
    // second time.
    EXPECT_EQ(m_listener->take(),
              (Lines{"State 16 0 1", "Violated 16", "Result Tool 0", "Result Tool 0", "Violated 16"}));
    userConfirms(16);
    EXPECT_EQ(m_listener->take(), (Lines{"State 16 1 1", "Result Tool 1"}));
}

TEST_F(ConditionSets, inSewing_theFeedDogItemsFollowTheirMonitor)
{
    m_configuration.addConditionSet("Feed", {"FeedDogRaised"});
    // The run mode is set before the conditions start, so the feed dog items follow the rules for
    // sewing from the beginning.
    m_runMode.setRunMode(CCV::CRunModeState::kSewing);
    broadcastBool(55, false);
    startConditions();
    check(m_requesterA, "Feed");
    EXPECT_EQ(m_listener->take(), (Lines{"Violated 20", "Result Feed 0"}));
    broadcastBool(91, false);
    m_listener->take();
    check(m_requesterA, "Feed");
    // Parameter 55 is still false, but the item is now fulfilled. In this mode it follows
    // parameter 91 instead.
    EXPECT_EQ(m_listener->take(), Lines{"Result Feed 1"});
}

}  // namespace
}  // namespace ccvtest
