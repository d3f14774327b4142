// The stepper command runner: merging, preparation, trigger, supervision, failures and aborts, with a fake stepper.
#include "CStepperCmdOwner.h"
#include "RampTestSupport.h"

#include "IOPI/CStepperRampStrategySimpleRamp.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IStepper.h"
#include "IOPMgr/CIOPointMGR.h"
#include "UHD/CStepperCmdCalibrate.h"
#include "UHD/CStepperCmdSettling.h"
#include "UHD/CStepperCmdExecutorMove.h"
#include "UHD/CStepperCmdMove.h"
#include "UHD/CStepperCmdNoMove.h"
#include "UHD/CStepperCmdRunner.h"
#include "UHDI/IStepperCmdTrigger.h"
#include "TCSI/ModuleChannels.h"
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace hwiotest {
namespace {

using Lines = std::vector<std::string>;
using IOPI::IStepperRampStrategy;

// A stepper point that records its calls; the test ends each motion.
class CFakeStepper : public IOPI::IStepper {
public:
    std::int32_t getMaxRange() override { return 0; }
    std::int32_t getMinRange() override { return 0; }
    // Records the request before judging it, so a refused move appears in m_prepared too. A
    // strategy must have been set first, and the distance must lie within m_reach.
    bool prepareMove(std::int32_t steps, std::int32_t maxTimeUs) override
    {
        m_prepared.push_back(steps);
        m_maxTimeUs = maxTimeUs;
        return m_strategy.getCount() != 0 && std::abs(steps) <= m_reach;
    }
    void setMotionStrategy(const IStepperRampStrategy::Ptr& strategy) override { m_strategy = strategy; }
    // Keeps the callback and counts the call even when it answers false, so a test can still
    // deliver a late end for a motion that was refused.
    bool executeMotion(IOPI::IInterruptCB* callback) override
    {
        m_motionDone = callback;
        ++m_executions;
        return m_acceptExecution;
    }
    bool isMotionFailed() override { return m_failed; }

    // The motion ends (on the caller's thread, as a producer's would).
    void endMotion(bool failed = false)
    {
        // The result has to be in place before the callback runs, because the receiver asks
        // isMotionFailed() to learn how the motion ended.
        m_failed = failed;
        IOPI::IInterruptCB* callback = m_motionDone;
        // Cleared before the call: a motion started from within the callback stores its own
        // pointer, which must not be wiped afterwards. A second endMotion() without a new motion
        // does nothing.
        m_motionDone = nullptr;
        if (callback != nullptr) {
            callback->onInterrupt();
        }
    }

    std::vector<std::int32_t> m_prepared;
    std::int32_t m_maxTimeUs{0};
    IStepperRampStrategy::Ptr m_strategy;
    IOPI::IInterruptCB* m_motionDone{nullptr};
    // Atomic because the owner thread counts while the test thread reads.
    std::atomic<int> m_executions{0};
    bool m_acceptExecution{true};
    bool m_failed{false};
    // Moves longer than this are beyond the axis: refused.
    std::int32_t m_reach{std::numeric_limits<std::int32_t>::max()};
};

// A trigger the test opens; its window time is fixed.
class CFakeTrigger : public UHDI::IStepperCmdTrigger {
public:
    void disarm() override
    {
        ++m_disarms;
        m_waiting = nullptr;
    }
    // Ends the wait just like disarm(), so m_disarms counts both kinds of call.
    void finished(UHDI::IStepperCmd* /*cmd*/) override { disarm(); }
    std::int32_t getWindowTimeUs() override { return m_windowTimeUs; }
    bool canStartNow() override { return m_open; }
    // An open trigger calls back from inside arm(), so the caller must be ready for that before it
    // arms. A closed one keeps the callback until open().
    void arm(UHDI::IStepperCmd* /*cmd*/, UHDI::IStepperCmdTriggerCB* callback) override
    {
        ++m_arms;
        if (m_open) {
            callback->triggered();
        } else {
            m_waiting = callback;
        }
    }
    // The trigger stays open, so later arms fire at once. The tests call this on the owner thread,
    // where the runner expects its callbacks.
    void open()
    {
        m_open = true;
        if (m_waiting != nullptr) {
            m_waiting->triggered();
        }
    }

    std::int32_t m_windowTimeUs{20000};
    bool m_open{false};
    int m_arms{0};
    int m_disarms{0};
    UHDI::IStepperCmdTriggerCB* m_waiting{nullptr};
};

// The runner on a time base the test sets.
class CTimedRunner : public UHD::CStepperCmdRunner {
public:
    using CStepperCmdRunner::CStepperCmdRunner;
    // The test moves this clock by hand, so measured latencies are exact and do not depend on the
    // machine's load.
    std::atomic<std::uint64_t> m_nowUs{1000000};

protected:
    std::uint64_t getTimeStampUs() override { return m_nowUs.load(); }
};

class StepperRunnerTest : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // Created once and left in place for the tests that follow; just the point "stTest" is
        // added and removed for each test.
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
        // Must come before the executor is made, which is given the point by its name.
        IOPI::IIOPointMGR::getInstance()->registerIOPoint("stTest", &m_stepper);
        m_thread = makeOwnerThread("FFY", 12);
        m_executor = makeOn<UHD::CStepperCmdExecutorMove>(m_thread, "stTest", false);
        m_runner = makeOn<CTimedRunner>(m_thread, m_thread);
        runOn(m_thread, [this] { m_runner->setCallback(&m_owner); });
        m_strategy = MMU::makeRc<IOPI::CStepperRampStrategySimpleRamp>(std::vector<std::uint16_t>{1000, 1000});
        TCSI::Channel::UHD.setCurrentLevel(TCSI::kInfo);
    }

    // The runner goes first because its commands point to the executor, and both go on their own
    // thread. The point is unregistered last, while the m_stepper member it refers to still
    // exists.
    void TearDown() override
    {
        destroyOn(m_thread, m_runner);
        destroyOn(m_thread, m_executor);
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("stTest");
        TCSI::Channel::UHD.setCurrentLevel(TCSI::kWarning);
        MessageThreadsFixture::TearDown();
    }

    // Without a trigger argument the move uses the fixture's m_trigger, which a default argument
    // could not name. The command keeps a pointer to m_position and measures its steps from there.
    UHD::CStepperCmdMove* move(std::int32_t target, UHDI::IStepperCmdTrigger* trigger = nullptr)
    {
        return new UHD::CStepperCmdMove(trigger != nullptr ? trigger : &m_trigger, m_executor.get(), m_strategy, target,
                                        &m_position);
    }

    // The runner takes over the command; a test must not delete it after this.
    void submit(UHDI::IStepperCmd* cmd)
    {
        runOn(m_thread, [this, cmd] { m_runner->runCommand(cmd); });
    }

    // Ends the motion on the test's thread, then waits with settle() until the owner thread has
    // dealt with it, so that the checks that follow see the result.
    void endMotion(bool failed = false)
    {
        m_stepper.endMotion(failed);
        settle();
    }

    CFakeStepper m_stepper;
    CFakeTrigger m_trigger;
    OMThread* m_thread{nullptr};
    std::unique_ptr<UHD::CStepperCmdExecutorMove> m_executor;
    std::unique_ptr<CTimedRunner> m_runner;
    CStepperCmdOwner m_owner;
    IStepperRampStrategy::Ptr m_strategy;
    std::int32_t m_position{0};
};

TEST_F(StepperRunnerTest, queuedMoveAbsorbsANewerMoveOfTheSameAxis)
{
    submit(move(10));  // current: prepared, waits for its window
    EXPECT_EQ(m_stepper.m_prepared, (std::vector<std::int32_t>{10}));
    EXPECT_EQ(m_stepper.m_maxTimeUs, 20000 - UHD::CStepperCmdExecutorMove::kWindowReserveUs);

    // The waiting current move takes a newer target and is prepared again.
    submit(move(20));
    // The newer move shares trigger and axis with the waiting one and is merged into it, so
    // nothing is queued.
    EXPECT_EQ(m_runner->getQueueLength(), 0U);
    EXPECT_EQ(m_stepper.m_prepared, (std::vector<std::int32_t>{10, 20}));

    // A move of another trigger waits in the queue and absorbs a newer one.
    CFakeTrigger otherAxis;
    submit(move(50, &otherAxis));
    EXPECT_EQ(m_runner->getQueueLength(), 1U);
    // A second strategy object, to show that merging takes over the strategy along with the
    // target.
    auto other = MMU::makeRc<IOPI::CStepperRampStrategySimpleRamp>(std::vector<std::uint16_t>{500});
    submit(new UHD::CStepperCmdMove(&otherAxis, m_executor.get(), other, 100, &m_position));
    EXPECT_EQ(m_runner->getQueueLength(), 1U);

    // Only now does anything move: the single execution covers the merged move to 20, and the
    // owner never hears of target 10.
    runOn(m_thread, [this] { m_trigger.open(); });
    EXPECT_EQ(m_stepper.m_executions.load(), 1);
    endMotion();
    EXPECT_EQ(m_owner.m_events, (Lines{"finished 20"}));
    EXPECT_EQ(m_runner->getPosition(), 20);
    // The queued move runs with the newer target and strategy.
    EXPECT_EQ(m_stepper.m_prepared.back(), 100);
    EXPECT_TRUE(m_stepper.m_strategy == other);
    runOn(m_thread, [&otherAxis] { otherAxis.open(); });
    endMotion();
    EXPECT_EQ(m_owner.m_events, (Lines{"finished 20", "finished 100"}));
    EXPECT_FALSE(m_runner->isBusy());
}

TEST_F(StepperRunnerTest, supervisionTimeFollowsTheCalculatedDuration)
{
    // Below 10000 us the result is a fixed 4200 ms. From there on it is the duration in
    // milliseconds plus 200: 10000 us gives 210 and 150000 us gives 350.
    EXPECT_EQ(UHD::CStepperCmdRunner::getSupervisionMs(5000), 4200U);
    EXPECT_EQ(UHD::CStepperCmdRunner::getSupervisionMs(9999), 4200U);
    EXPECT_EQ(UHD::CStepperCmdRunner::getSupervisionMs(10000), 210U);
    EXPECT_EQ(UHD::CStepperCmdRunner::getSupervisionMs(150000), 350U);
}

TEST_F(StepperRunnerTest, triggerLatencyAbove2500UsIsAWarning)
{
    struct SCase {
        std::uint64_t latencyUs;
        bool warning;
    };
    // The limit itself, 2500 us, is still accepted; one microsecond more must give the warning.
    for (const SCase& item : {SCase{2500, false}, SCase{2501, true}}) {
        CFakeTrigger trigger;
        submit(move(static_cast<std::int32_t>(item.latencyUs), &trigger));
        runOn(m_thread, [this, &trigger, &item] {
            // Sets the flag without calling open(), and the trigger report is made by hand. As the
            // clock is moved in the same task, nothing else on this thread can run between the
            // trigger and the new time.
            trigger.m_open = true;
            m_runner->onCmdTriggered();
            m_runner->m_nowUs += item.latencyUs;
        });
        // At warning level the information lines are not printed, so a latency found in the
        // captured text must come from a warning.
        TCSI::Channel::UHD.setCurrentLevel(TCSI::kWarning);
        ::testing::internal::CaptureStdout();
        endMotion();
        const std::string warnings = ::testing::internal::GetCapturedStdout();
        TCSI::Channel::UHD.setCurrentLevel(TCSI::kInfo);
        const std::string expected = "Trigger: " + std::to_string(item.latencyUs);
        EXPECT_EQ(warnings.find(expected) != std::string::npos, item.warning) << warnings;
    }
}

TEST_F(StepperRunnerTest, abortAllWhileExecutingLetsTheMotionFinish)
{
    CFakeTrigger otherAxis;
    // With the trigger open before the submit, the first move starts at once and is already
    // executing when abortAll() comes.
    m_trigger.m_open = true;
    submit(move(30));
    submit(move(40, &otherAxis));  // queued behind it
    EXPECT_EQ(m_stepper.m_executions.load(), 1);
    // Drops the queued move, but a motion under way is not cut off: the runner stays busy until
    // the stepper reports its end.
    runOn(m_thread, [this] { m_runner->abortAll(); });
    EXPECT_EQ(m_runner->getQueueLength(), 0U);
    EXPECT_TRUE(m_runner->isBusy());
    endMotion();
    // The dropped move to 40 leaves no event with the owner.
    EXPECT_EQ(m_owner.m_events, (Lines{"finished 30"}));
    EXPECT_FALSE(m_runner->isBusy());
}

TEST_F(StepperRunnerTest, failedMotionIsReportedAndTheNextCommandStarts)
{
    m_trigger.m_open = true;
    submit(move(5));
    // Queued behind the running move, it shows that a failure does not hold up the queue.
    submit(new UHD::CStepperCmdNoMove(nullptr, m_executor.get(), m_strategy, &m_position));
    endMotion(true);
    EXPECT_EQ(m_owner.m_events, (Lines{"aborted 5"}));
    // The no-move command has no trigger: it runs at once.
    EXPECT_EQ(m_stepper.m_executions.load(), 2);
    // Without a trigger the window time counts as 0, so after taking off the reserve the limit is
    // negative.
    EXPECT_EQ(m_stepper.m_maxTimeUs, -UHD::CStepperCmdExecutorMove::kWindowReserveUs);
    endMotion();
    EXPECT_EQ(m_owner.m_events, (Lines{"aborted 5", "finished 0"}));
}

// A move the stepper refuses (its target lies beyond the axis, from a value
// the owner was given) fails like a failed motion: an Error line, the
// owner hears of it, nothing moves, and the next command runs.
TEST_F(StepperRunnerTest, moveBeyondTheAxisFailsAndTheNextCommandStarts)
{
    // 5000 steps lie beyond this reach and 20 within it, so the first command is refused and the
    // second accepted.
    m_stepper.m_reach = 1000;
    m_trigger.m_open = true;
    ::testing::internal::CaptureStdout();
    submit(move(5000));
    submit(move(20));
    settle();
    const std::string trace = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Stepper 'stTest' refused a move of 5000 steps: the command fails"), std::string::npos)
        << trace;
    // A target out of reach is bad input and not a programming error, so it must not raise an
    // assertion.
    EXPECT_EQ(trace.find("Assert"), std::string::npos) << trace;
    EXPECT_EQ(m_owner.m_events, (Lines{"aborted 5000"}));
    // The one execution belongs to the move to 20; the refused command never got that far.
    EXPECT_EQ(m_stepper.m_executions.load(), 1);
    endMotion();
    EXPECT_EQ(m_owner.m_events, (Lines{"aborted 5000", "finished 20"}));
}

// Target and position at opposite ends of 32 bits: a distance beyond every
// axis, never a wrapped one.
TEST_F(StepperRunnerTest, stepsOfAMoveBetweenExtremePositionsDoNotWrap)
{
    struct SCase {
        std::int32_t target;
        std::int32_t position;
        std::int32_t steps;
    };
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // The exact distance from -20000 to the maximum is 2147503647, which is limited to 2147483647.
    // The lower limit is -kMax and not kMin, even where kMin would fit (from 0 to kMin), so that
    // the magnitude of a step count can still be held in 32 bits.
    for (const SCase& c : {SCase{kMax, -20000, kMax}, SCase{kMin, 20000, -kMax}, SCase{kMin, kMax, -kMax},
                           SCase{kMax, kMin, kMax}, SCase{kMin, 0, -kMax}, SCase{120, -20000, 20120}}) {
        m_position = c.position;
        UHD::CStepperCmdMove* cmd = move(c.target);
        EXPECT_EQ(cmd->getSteps(), c.steps) << c.target << " from " << c.position;
        // This command was never submitted, so it still belongs to the test.
        delete cmd;
    }
}

TEST_F(StepperRunnerTest, supervisionTimeOutEndsAHangingMotionAsFailed)
{
    // The stepper refuses to start, so no end of motion will come by itself and the supervision
    // has to finish the command.
    m_stepper.m_acceptExecution = false;
    m_trigger.m_open = true;
    ::testing::internal::CaptureStdout();
    submit(move(8));
    // The strategy's two steps last 2000 us, which is under 10000, so the supervision time is the
    // fixed 4200 ms.
    advance(4200);
    settle();
    const std::string trace = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("DoExecuteMotion failed!!!!"), std::string::npos) << trace;
    EXPECT_NE(trace.find("Stepper Timeout! - Stepper still Moving"), std::string::npos) << trace;
    EXPECT_NE(trace.find("...Interrupt Pending!"), std::string::npos) << trace;
    EXPECT_NE(trace.find("Try to abort stepper!"), std::string::npos) << trace;
    EXPECT_EQ(m_owner.m_events, (Lines{"aborted 8"}));
    EXPECT_FALSE(m_runner->isBusy());
    // A late end of the given-up motion reaches nobody.
    m_stepper.endMotion();
    settle();
    EXPECT_EQ(m_owner.m_events, (Lines{"aborted 8"}));
}

TEST_F(StepperRunnerTest, calibrationExpectsItsRamp_andSetsThePositionAfterSettlingWithoutBlockingItsThread)
{
    auto ramp = MMU::makeRc<IOPI::CStepperRampStrategySimpleRamp>(std::vector<std::uint16_t>(3, 10000));
    std::int32_t unused = 0;
    UHD::CStepperCmdCalibrate sized(nullptr, m_executor.get(), ramp, 0, -400, &unused);
    // Three ramp steps of 10000 us make 30000, and the 10 ms of settling add 10000. The 400 steps
    // do not enter into it.
    EXPECT_EQ(sized.getExpectedDurationUs(), 40000);
    EXPECT_EQ(sized.getSteps(), -400);

    for (const bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "failed" : "done");
        // A value other than 0, so that the change made after settling can be seen.
        m_position = 77;
        submit(new UHD::CStepperCmdCalibrate(nullptr, m_executor.get(), ramp, 0, -400, &m_position));
        endMotion(failed);
        // The axis settles on a timer: the thread goes on, nothing is reported yet.
        bool settling = false;
        // The owner thread must answer this task while the axis settles; a thread blocked in a
        // wait could not.
        runOn(m_thread, [&] { settling = m_runner->isBusy(); });
        EXPECT_TRUE(settling);
        EXPECT_EQ(m_position, 77);
        EXPECT_TRUE(m_owner.m_events.empty());
        advance(10);
        settle();
        // The position is set after a failed calibration as well; only the event tells the two
        // outcomes apart.
        EXPECT_EQ(m_position, 0);
        EXPECT_EQ(m_owner.m_events, (Lines{failed ? "aborted 0" : "finished 0"}));
        m_owner.m_events.clear();
    }
}

// The settling time of a command: the first end report (from any thread)
// starts it, later ones change nothing, its time-out reports on once.
TEST_F(StepperRunnerTest, sequenceOfTheSettlingTime_firstEndCounts_reportedOnceAfterItsTime)
{
    std::vector<std::string> reports;
    // The callback writes to `reports` through a reference, so that vector must outlive the
    // settling object.
    std::unique_ptr<UHD::CStepperCmdSettling> settling = makeOn<UHD::CStepperCmdSettling>(
        m_thread, m_thread, 10, [&reports](bool failed) { reports.push_back(failed ? "failed" : "done"); });
    CStateRecorder states;
    states.watch(*settling);
    // The first report decides the outcome: "failed" stays although a successful end follows at
    // once.
    settling->settle(true);
    settling->settle(false);
    settle();
    // Half of the 10 ms: still too early to report. The next 5 ms complete the time counted from
    // the first end.
    advance(5);
    EXPECT_TRUE(reports.empty());
    advance(5);
    // An end that comes after the report must neither start a new settling time nor report again.
    settling->settle(false);
    settle();
    EXPECT_EQ(reports, (Lines{"failed"}));
    EXPECT_EQ(states.take(),
              (Lines{"Transition moving->settling", "Exit moving", "Enter settling", "Timeout settling@10",
                     "Transition settling->reported", "Exit settling", "Enter reported"}));
    destroyOn(m_thread, settling);
}

TEST_F(StepperRunnerTest, sequenceOfTheRunnerThroughMergingAndAbort)
{
    CStateRecorder states;
    states.watch(*m_runner);
    states.ignoreDrops();
    submit(move(1));
    submit(move(2));  // absorbed in prepared: prepared again
    runOn(m_thread, [this] { m_runner->abortAll(); });
    // The merge leaves "prepared" for "pendingPrepares" and comes back, which prepares the move
    // anew. "running" encloses both and is entered and left only once. The abort goes straight
    // from "prepared" to "idle", without executing.
    EXPECT_EQ(states.take(), (Lines{"Transition idle->prepared", "Exit idle", "Enter running", "Enter prepared",
                                    "Transition prepared->pendingPrepares", "Exit prepared", "Enter pendingPrepares",
                                    "Transition pendingPrepares->prepared", "Exit pendingPrepares", "Enter prepared",
                                    "Transition prepared->idle", "Exit prepared", "Exit running", "Enter idle"}));
    // With the trigger already open the next move passes through "prepared" to "executing" with no
    // wait, and the end of the motion leads back to "idle" because the queue is empty.
    m_trigger.m_open = true;
    submit(move(3));
    endMotion();
    EXPECT_EQ(states.take(), (Lines{"Transition idle->prepared", "Exit idle", "Enter running", "Enter prepared",
                                    "Transition prepared->executing", "Exit prepared", "Enter executing",
                                    "Transition executing->idle", "Exit executing", "Exit running", "Enter idle"}));
}

}  // namespace
}  // namespace hwiotest
