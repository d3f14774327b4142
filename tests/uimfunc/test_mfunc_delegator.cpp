// The machine-function delegator: plain and repeating mappings on held keys, stacks of pushed mappings, the locked machine, and its end.
#include "MfuncFixture.h"

#include "UICUtil/CUIVFMActionDelegator.h"

namespace mfunctest {
namespace {

// Runs a new action once, as a widget's show or hide list does, and lets it go.
void runOnce(UICI::IUIAction* action)
{
    action->retain();
    action->execute(nullptr);
    action->release();
}

class UiMfuncDelegator : public MfuncFixture {
protected:
    void SetUp() override
    {
        MfuncFixture::SetUp();
        // The delegator is made, used and destroyed on the window thread, and is attached to that
        // thread before it is initialized.
        m_delegator = makeOn<UICUtil::CUIVFMActionDelegator>(m_thread);
        runOn(m_thread, [&] {
            EXPECT_TRUE(m_delegator->isReady());
            EXPECT_TRUE(m_delegator->attachThread(m_thread));
        });
        m_delegator->initialize(token());
        settle();
    }
    void TearDown() override
    {
        if (m_delegator != nullptr) {
            // The end runs in steps: deinitialize, terminate, then destruction on the window
            // thread, with the messages of each step settled before the next begins.
            m_delegator->deinitialize(token());
            settle();
            m_delegator->terminate();
            settle();
            destroyOn(m_thread, m_delegator);
        }
        for (CLogAction* action : {&m_a, &m_b}) {
            // This gives back the reference that each log action took in its constructor. It comes
            // after the delegator is gone, so no mapping can still run them.
            action->release();
        }
        MfuncFixture::TearDown();
    }
    void onThread(std::function<void(UICUtil::CUIVFMActionDelegator&)> work)
    {
        // Tests reach the delegator through this call, so its mappings, stacks and timer are
        // touched on the thread that also runs the actions.
        runOn(m_thread, [&] { work(*m_delegator); });
    }

    std::unique_ptr<UICUtil::CUIVFMActionDelegator> m_delegator;
    // The log belongs to the base fixture and is therefore built before these two, so the
    // reference they store is valid from the start.
    CLogAction& m_a = *new CLogAction("a", m_log);
    CLogAction& m_b = *new CLogAction("b", m_log);
};

TEST_F(UiMfuncDelegator, heldRepeatingKey_runsAtOnce_againWithin200To300Ms_thenEvery200MsUntilItsStopFunction)
{
    const auto timerRuns = [&] {
        bool runs = false;
        onThread([&](auto& delegator) { runs = delegator.isTimerRunning(); });
        return runs;
    };
    // Key 740 serves both ends: its press raises function 70, which starts the repeats, and its
    // release raises 71, which stops them.
    onThread([&](auto& delegator) { delegator.addRepeatMapping(70, 71, 200, &m_a); });
    // Nothing repeats: no timer wakes the thread.
    EXPECT_FALSE(timerRuns());
    key(740, true);
    EXPECT_EQ(m_log, Strings{"a 0.000000"});
    EXPECT_TRUE(timerRuns());
    m_log.clear();
    // The timer ticks every 100 ms from the press: the countdown of 300 ms
    // runs out at the third tick.
    wait(190);
    // Only the tick at 100 ms has passed by now, which leaves 200 ms of the countdown.
    EXPECT_TRUE(m_log.empty());
    wait(110);
    EXPECT_EQ(m_log.size(), 1u);
    wait(400);
    // The run at 300 ms is followed by those at 500 and 700 ms, which makes three.
    EXPECT_EQ(m_log.size(), 3u);
    key(740, false);
    m_log.clear();
    wait(600);
    EXPECT_TRUE(m_log.empty());
    EXPECT_FALSE(timerRuns());
    // A second press starts it again.
    key(740, true);
    wait(300);
    // Two runs: the one at the press itself and the first repeat at 300 ms.
    EXPECT_EQ(m_log.size(), 2u);
    key(740, false);
}

TEST_F(UiMfuncDelegator, setActiveFalse_stopsTheRepeatsAtOnce_trueResumesThem_andTheStopFunctionStopsEvenWhileInactive)
{
    onThread([&](auto& delegator) { delegator.addRepeatMapping(70, 71, 200, &m_a); });
    key(740, true);
    m_log.clear();
    onThread([](auto& delegator) { delegator.setActive(false); });
    wait(600);
    EXPECT_TRUE(m_log.empty());
    onThread([](auto& delegator) { delegator.setActive(true); });
    wait(300);
    // The key was held all the time, so the repeats come back without a new press. Only their
    // return is checked, not their number.
    EXPECT_FALSE(m_log.empty());

    onThread([](auto& delegator) { delegator.setActive(false); });
    // The release comes while the delegator is inactive. If its stop function were dropped, the
    // repeats would return with the next setActive(true) although the key is up.
    key(740, false);
    onThread([](auto& delegator) { delegator.setActive(true); });
    m_log.clear();
    wait(600);
    EXPECT_TRUE(m_log.empty());
    // A press while inactive starts nothing.
    onThread([](auto& delegator) { delegator.setActive(false); });
    key(740, true);
    wait(300);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(UiMfuncDelegator, twoPushesOnOneFunction_onlyTheLaterRuns_afterItsPopTheEarlierRunsAgain)
{
    onThread([&](auto& delegator) {
        // Both actions go to function 17, which key 743 raises; the second push covers the first
        // without removing it, hence the depth of 2.
        runOnce(delegator.createActionPushAction(17, &m_a));
        runOnce(delegator.createActionPushAction(17, &m_b));
        EXPECT_EQ(delegator.stackDepth(17), 2u);
    });
    key(743, true);
    // The key has to go up before it can count as pressed again further down.
    key(743, false);
    EXPECT_EQ(m_log, Strings{"b 0.000000"});
    m_log.clear();
    onThread([&](auto& delegator) {
        runOnce(delegator.createActionPopAction(17));
        // A pop of a function without a stack does nothing.
        runOnce(delegator.createActionPopAction(72));
        EXPECT_EQ(delegator.stackDepth(72), 0u);
    });
    key(743, true);
    EXPECT_EQ(m_log, Strings{"a 0.000000"});
    m_log.clear();
    // A stack's top follows `setActive`; the covered mapping stays inactive.
    key(743, false);
    onThread([](auto& delegator) { delegator.setActive(false); });
    key(743, true);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(UiMfuncDelegator, whileTheMachineIsLocked_onlyFunction41ReachesAMapping)
{
    onThread([&](auto& delegator) {
        delegator.addMapping(72, &m_a);
        delegator.addMapping(41, &m_b);
    });
    // Both keys are pressed under the lock: 741 raises function 72, which is held back, and 742
    // raises 41, which gets through.
    setSubMode(181);
    key(741, true);
    key(742, true);
    EXPECT_EQ(m_log, Strings{"b 0.000000"});
    key(741, false);
    setSubMode(1);
    key(741, true);
    // The log was not cleared, so "b" is the run from the locked phase and "a" the one after
    // unlocking. The earlier press of key 741 is not made up for.
    EXPECT_EQ(m_log, (Strings{"b 0.000000", "a 0.000000"}));
}

TEST_F(UiMfuncDelegator, afterDeinitialize_noMappingAndNoStackRuns_andRemoveMappingTakesEveryMappingOfItsFunction)
{
    onThread([&](auto& delegator) {
        delegator.addMapping(72, &m_a);
        // A second mapping of the same function is added beside the first and does not replace it,
        // so the single removal below has to take both.
        delegator.addMapping(72, &m_b);
        delegator.removeMapping(72);
        EXPECT_EQ(delegator.mappingCount(), 0u);
        delegator.addMapping(72, &m_a);
        delegator.addRepeatMapping(70, 71, 200, &m_a);
        // One of each kind is now in place, a plain mapping, a repeating one and a stack, and
        // deinitialize has to clear them all.
        delegator.pushAction(17, &m_b);
    });
    // TearDown deinitializes once more with a new token, so a second call has to be tolerated.
    m_delegator->deinitialize(token());
    settle();
    onThread([](auto& delegator) {
        EXPECT_EQ(delegator.mappingCount(), 0u);
        EXPECT_EQ(delegator.stackDepth(17), 0u);
    });
    for (std::int32_t code : {740, 741, 743}) {
        key(code, true);
    }
    // This is longer than the 300 ms countdown, so a repeat that had survived would show up in the
    // log.
    wait(500, 100);
    EXPECT_TRUE(m_log.empty());
    // The one reference left is the fixture's own from the constructor, which shows that the
    // delegator gave back all it held. An action still held would have a higher count.
    EXPECT_EQ(m_a.referenceCount(), 1);
    EXPECT_EQ(m_b.referenceCount(), 1);
}

}  // namespace
}  // namespace mfunctest
