// The main-shaft window trigger with window messages, and composite stepper commands.
#include "CStepperCmdOwner.h"
#include "IOPI/CStepperRampStrategyAsLateAsPossible.h"
#include "IOPI/CStepperRampStrategySimpleRamp.h"
#include "IOPI/CStepperRampTraversingTimeCalculator.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "UHD/CStepperCmdComposite.h"
#include "UHD/CStepperCmdMove.h"
#include "UHD/CStepperCmdRunner.h"
#include "UHD/CStepperCmdTriggerUMSRestricted.h"
#include "UHDI/IStepperCmdExecutor.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "UMSI/CMsgUMSPositionSetMinWindowTime.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace hwiotest {
namespace {

using Lines = std::vector<std::string>;

// The main drive's side: records the minimum window times asked for.
class CMinTimeRecorder : public UMSI::CMsgUMSPositionSetMinWindowTime::CMsgUMSPositionSetMinWindowTimeReceiver {
public:
    void onMsgUMSPositionSetMinWindowTime(const UMSI::CMsgUMSPositionSetMinWindowTime& message) override
    {
        // The recorder is made on the drive's thread and receives there, while the tests call
        // take() from their own thread, so both sides go through this lock.
        std::lock_guard<std::mutex> guard(m_lock);
        m_times.push_back(message.getWindowName() + " " + std::to_string(message.getMinTimeUs()));
    }
    Lines take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        Lines times;
        // Swapping empties the record, so a later take() returns only the requests that came after
        // this one.
        times.swap(m_times);
        return times;
    }

private:
    std::mutex m_lock;
    Lines m_times;
};

class CTriggerCallback : public UHDI::IStepperCmdTriggerCB {
public:
    bool isMotionFinished() override { return m_finished; }
    void triggered() override { ++m_triggered; }
    int m_triggered{0};
    bool m_finished{false};
};

// Executes at once and reports done, or failed when told.
class CInstantExecutor : public UHDI::IStepperCmdExecutor {
public:
    // The callback runs inside this call, so a command is already done or failed when execute()
    // returns. The target is noted before the outcome is chosen, which is why a failing command
    // still shows up in m_executed.
    void execute(UHDI::IStepperCmd* cmd, UHDI::IStepperCmdExecutorCB* callback) override
    {
        m_executed.push_back(cmd->getTargetPosition());
        if (m_fail) {
            callback->onExecutionFailed();
        } else {
            callback->onExecutionDone();
        }
    }
    void prepare(UHDI::IStepperCmd* /*cmd*/, UHDI::IStepperCmdExecutorCB* callback) override { callback->onPrepared(); }
    std::vector<std::int32_t> m_executed;
    bool m_fail{false};
};

class StepperTriggerTest : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_owner = makeOwnerThread("NPX", 12);
        m_drive = makeOwnerThread("UMS", 5);
        m_recorder = makeOn<CMinTimeRecorder>(m_drive);
        m_trigger = makeOn<UHD::CStepperCmdTriggerUMSRestricted>(m_owner, "NPX_Window");
        // The single entry is the 12000 that the tests expect in the requests: for the move to 10
        // armed with this ramp, and for the move to 1 whose ramp was calculated beforehand.
        m_ramp = MMU::makeRc<IOPI::CStepperRampStrategySimpleRamp>(std::vector<std::uint16_t>{12000});
        // Each test starts with the drive in state 0, in which an armed trigger may release. A
        // test that needs the moving state sets it itself.
        setDriveState(0);
    }

    void TearDown() override
    {
        // Each object is destroyed on the thread it was made on, and before the base class's
        // TearDown, which has to come last.
        destroyOn(m_owner, m_trigger);
        destroyOn(m_drive, m_recorder);
        MessageThreadsFixture::TearDown();
    }

    // Sends from the drive's thread, as the main drive would. A negative windowTimeUs reports
    // entering or leaving the window without giving a new time.
    void report(const std::string& window, bool inWindow, std::int32_t windowTimeUs)
    {
        runOn(m_drive, [&] { m_windows.sendMsgUMSPositionWindowReached(window, inWindow, 1, windowTimeUs); });
    }

    void setDriveState(std::int32_t state)
    {
        runOn(m_drive, [&] { m_states.sendMsgUMSDriveState(state); });
    }

    OMThread* m_owner{nullptr};
    OMThread* m_drive{nullptr};
    std::unique_ptr<CMinTimeRecorder> m_recorder;
    std::unique_ptr<UHD::CStepperCmdTriggerUMSRestricted> m_trigger;
    UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender m_windows;
    UMSI::CMsgUMSDriveState::CMsgUMSDriveStateSender m_states;
    IOPI::IStepperRampStrategy::Ptr m_ramp;
    CInstantExecutor m_executor;
    // Each move in these tests is given this address, so they all share one position and it has to
    // outlive them.
    std::int32_t m_position{0};
};

TEST_F(StepperTriggerTest, armingAsksForTheCommandsTimeAndDisarmingRestoresTheMinimum)
{
    UHD::CStepperCmdMove cmd(m_trigger.get(), &m_executor, m_ramp, 10, &m_position);
    CTriggerCallback callback;
    runOn(m_owner, [&] { m_trigger->setMinWindowTime(5000); });
    runOn(m_owner, [&] { m_trigger->arm(&cmd, &callback); });
    runOn(m_owner, [&] { m_trigger->disarm(); });
    // The first 5000 comes from setting the minimum, 12000 from arming with a command that needs
    // longer, and the last 5000 from disarming. No window was ever reported, so the trigger must
    // not have released.
    EXPECT_EQ(m_recorder->take(), (Lines{"NPX_Window 5000", "NPX_Window 12000", "NPX_Window 5000"}));
    EXPECT_EQ(callback.m_triggered, 0);
}

// A ramp that starts as late as possible fills the window it is given: a
// move planned by a dry run in the last window asks for all of it again, so
// the shaft could never speed up. With the owner's calculator the move asks
// for its ramp alone.
TEST_F(StepperTriggerTest, aMoveWithACalculatorAsksForItsRampNotForTheWholeWindow)
{
    auto late = MMU::makeRc<IOPI::CStepperRampStrategyAsLateAsPossible>();
    late->addChild(m_ramp);
    IOPI::CStepperRampTraversingTimeCalculator calculator;
    // Filled before the move that uses it is armed. The move then has a time that does not depend
    // on the last window.
    calculator.calculate(late, 20);
    // Sets the last window's time to 40000 but reports the shaft outside it, so arming below sends
    // a request without releasing.
    report("NPX_Window", false, 40000);
    UHD::CStepperCmdMove planned(m_trigger.get(), &m_executor, late, 1, &m_position);
    UHD::CStepperCmdMove calculated(m_trigger.get(), &m_executor, late, 1, &m_position, &calculator);
    CTriggerCallback callback;
    runOn(m_owner, [&] { m_trigger->arm(&planned, &callback); });
    runOn(m_owner, [&] { m_trigger->disarm(); });
    runOn(m_owner, [&] { m_trigger->arm(&calculated, &callback); });
    runOn(m_owner, [&] { m_trigger->disarm(); });
    // The planned move asks for the full 40000 and the calculated one for 12000. Each disarm goes
    // back to 0 because this test sets no minimum of its own.
    EXPECT_EQ(m_recorder->take(), (Lines{"NPX_Window 40000", "NPX_Window 0", "NPX_Window 12000", "NPX_Window 0"}));
}

TEST_F(StepperTriggerTest, releasesOnlyInsideTheWindowAndNotWhileTheDriveMovesTowardsIt)
{
    UHD::CStepperCmdMove cmd(m_trigger.get(), &m_executor, m_ramp, 10, &m_position);
    CTriggerCallback callback;
    report("NPX_Window", true, 30000);
    // This says "outside", so if the trigger took it for its own window, the arm below would not
    // release.
    report("OtherWindow", false, 1);  // not registered: not seen
    runOn(m_owner, [&] { m_trigger->arm(&cmd, &callback); });
    EXPECT_EQ(callback.m_triggered, 1);
    // Ends the first command before the same trigger is armed again.
    runOn(m_owner, [&] { m_trigger->finished(&cmd); });

    setDriveState(UHD::CStepperCmdTriggerUMSRestricted::kDriveStateMoving);
    CTriggerCallback waiting;
    // The last report for NPX_Window still says inside, so the drive's state alone holds the
    // release back.
    runOn(m_owner, [&] { m_trigger->arm(&cmd, &waiting); });
    EXPECT_EQ(waiting.m_triggered, 0);
    // Leaving and entering again releases the trigger although the drive state is still moving: a
    // fresh entry counts, a stale one does not.
    report("NPX_Window", false, -1);
    report("NPX_Window", true, -1);
    EXPECT_EQ(waiting.m_triggered, 1);
    // The trigger was given the addresses of two locals, so it is disarmed before they go out of
    // scope.
    runOn(m_owner, [&] { m_trigger->disarm(); });
}

TEST_F(StepperTriggerTest, windowTimesAreClampedAndNegativeOnesIgnored)
{
    report("NPX_Window", true, 250000);
    EXPECT_EQ(m_trigger->getWindowTimeUs(), 200000);
    report("NPX_Window", false, -1);
    EXPECT_EQ(m_trigger->getWindowTimeUs(), 200000);
    // A shorter time replaces the held 200000, so the trigger keeps the latest valid time, not the
    // longest.
    report("NPX_Window", true, 1500);
    EXPECT_EQ(m_trigger->getWindowTimeUs(), 1500);
}

TEST_F(StepperTriggerTest, aNewWindowNameTakesEffectAtItsFirstReportWhileNothingIsArmed)
{
    runOn(m_owner, [&] { m_trigger->setWindowName("NPX_Other"); });
    EXPECT_EQ(m_trigger->getWindowName(), "NPX_Window");
    // This one report does three things: it makes the new name current, brings its time of 700,
    // and puts the trigger inside the window so that it can start.
    report("NPX_Other", true, 700);
    EXPECT_EQ(m_trigger->getWindowName(), "NPX_Other");
    EXPECT_EQ(m_trigger->getWindowTimeUs(), 700);
    EXPECT_TRUE(m_trigger->canStartNow());
}

class StepperCompositeTest : public StepperTriggerTest {
protected:
    void SetUp() override
    {
        StepperTriggerTest::SetUp();
        m_runner = makeOn<UHD::CStepperCmdRunner>(m_owner, m_owner);
        // Set before any command runs, so that the end of each one is recorded in m_events.
        runOn(m_owner, [this] { m_runner->setCallback(&m_events); });
    }

    void TearDown() override
    {
        // The runner goes before the trigger, because the composites it was given point to that
        // trigger.
        destroyOn(m_owner, m_runner);
        StepperTriggerTest::TearDown();
    }

    UHD::CStepperCmdComposite* composite(std::int32_t first, std::int32_t second)
    {
        // The moves get no trigger of their own; only the composite waits for the window. With a
        // trigger each, the second move could wait for another window.
        return new UHD::CStepperCmdComposite(
            m_trigger.get(), new UHD::CStepperCmdMove(nullptr, &m_executor, m_ramp, first, &m_position),
            new UHD::CStepperCmdMove(nullptr, &m_executor, m_ramp, second, &m_position), m_owner);
    }

    std::unique_ptr<UHD::CStepperCmdRunner> m_runner;
    CStepperCmdOwner m_events;
};

TEST_F(StepperCompositeTest, runsBothCommandsInOneWindow)
{
    // Made before the command runs, so that the composite's very first "Enter idle" is caught.
    CStateRecorder states;
    states.ignoreDrops();
    states.setLabeller([](const OMReactive& reactive) {
        return std::string(reactive.getReactiveName()) == "CStepperCmdComposite" ? "C" : "";
    });
    runOn(m_owner, [this] { m_runner->runCommand(composite(4, 9)); });
    // The command is running but no window has been reported, so neither move may have started.
    EXPECT_TRUE(m_executor.m_executed.empty());
    report("NPX_Window", true, 50000);
    EXPECT_EQ(m_executor.m_executed, (std::vector<std::int32_t>{4, 9}));
    EXPECT_EQ(m_events.m_events, (Lines{"finished 9"}));
    EXPECT_EQ(m_runner->getPosition(), 9);
    const Lines lines = states.take();
    // Only the first three lines and the last are pinned down; the states in between may change
    // without breaking this test.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
              (Lines{"C: Enter idle", "C: Transition idle->preparingCmd1", "C: Exit idle"}));
    EXPECT_EQ(lines.back(), "C: Enter done");
}

TEST_F(StepperCompositeTest, aFailingCommandFailsTheComposite)
{
    m_executor.m_fail = true;
    // Reported before the command runs, so the composite finds the window open and needs no
    // further report.
    report("NPX_Window", true, 50000);
    runOn(m_owner, [this] { m_runner->runCommand(composite(4, 9)); });
    // The failure at 4 stops the composite, so 9 is never executed. The abort still names 9, the
    // target of the second move.
    EXPECT_EQ(m_executor.m_executed, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(m_events.m_events, (Lines{"aborted 9"}));
    EXPECT_FALSE(m_runner->isBusy());
}

// A message made by name from a script or the host without "UseBrake" brakes.
TEST(MinWindowTimeMessage, useBrakeIsOptionalAndTrueWhenLeftOut)
{
    for (const auto& [body, expected] :
         {std::pair<std::string, bool>{"", true}, std::pair<std::string, bool>{"<UseBrake>0</UseBrake>", false}}) {
        const std::string text =
            "<root><CMsgUMSPositionSetMinWindowTime><MinTimeUs>5</MinTimeUs>"
            "<WindowName>W</WindowName>" +
            body + "</CMsgUMSPositionSetMinWindowTime></root>";
        // The reader is given a pointer and a length, so text has to stay alive and unchanged
        // while the message is read.
        SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
        SERI::CXMLENV2ObjStreamer in(reader);
        // A new message for each case, so the flag cannot carry over from the case before.
        UMSI::CMsgUMSPositionSetMinWindowTime message;
        in.streamComplexType(message);
        // A missing UseBrake is not a stream error: the stream stays good and the flag reads true.
        EXPECT_TRUE(in.isGood()) << body;
        EXPECT_EQ(message.getMinTimeUs(), 5) << body;
        EXPECT_EQ(message.getUseBrake(), expected) << body;
    }
}

}  // namespace
}  // namespace hwiotest
