// The sewing controller's manager: sewing-state classification, run-mode entries with their tokens, the one-pending rule and the mode changer's life.
#include "SWC/CSewingController.h"
#include "SWC/CSwcMainDriveComposition.h"
#include "SWC/CSewingControllerMGR.h"
#include "SWC/CStitchManager.h"
#include "SWC/CSwcModeChanger.h"
#include "SWC/SWCEvents.h"
#include "SWC/SwcParamIds.h"
#include "USP/CUniversalSewingProcessorMGR.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SYMI/CConfirmationToken.h"
#include "SYMI/IManagerCB.h"
#include "SYMI/RunModes.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStart.h"
#include "USCI/IUpperShaftControl.h"
#include "USCI/IUpperShaftControlMGR.h"
#include "USPI/IUniversalSewingProcessorMGR.h"
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using namespace SYMI;

// The manager here has no thread and no subsystem, so the four answers can rest on nothing but the
// two arguments. They are independent of each other: service with sub-mode 175 is silent and
// working at once, and setup with 200 is idle and silent.
TEST(SwcClassification, sewingStateOfRunAndSubModes)
{
    struct SCase {
        std::int32_t runMode;
        std::int32_t subMode;
        bool idle;
        bool buttonholeCalibration;
        bool silent;
        bool working;
    };
    // Neither number decides alone. Sub-mode 200 is silent under setup and service but not under
    // embroidery or UI calibration, and sewing with 183 stays idle without being working, while
    // sewing with 0 or 1 is both. A new run mode or sub-mode needs a row with its own four
    // answers.
    const SCase cases[] = {
        {kRunModeSetup, 166, false, false, false, false},
        {kRunModeSetup, 109, false, true, false, false},
        {kRunModeSetup, 0, true, false, false, false},
        {kRunModeSetup, 200, true, false, true, false},
        {kRunModeService, 200, false, false, true, false},
        {kRunModeService, 0, false, false, false, false},
        {kRunModeService, 108, false, false, false, true},
        {kRunModeService, 175, false, false, true, true},
        {kRunModeProductionTest, 1, false, false, false, false},
        {kRunModeSewing, 1, true, false, false, true},
        {kRunModeSewing, 0, true, false, false, true},
        {kRunModeSewing, 183, true, false, false, false},
        {kRunModeStitchRegulator, 5, true, false, false, true},
        {kRunModeEmbroidery, 0, false, false, false, false},
        {kRunModeEmbroidery, 200, false, false, false, false},
        {kRunModeEmbroidery, 5, false, false, false, false},
        {kRunModeUICalibration, 200, false, false, false, false},
    };
    const SWC::CSewingControllerMGR manager;
    for (const SCase& c : cases) {
        // A failing row is named in the output by its two numbers, since the expectations
        // themselves are the same lines for each row.
        SCOPED_TRACE(std::to_string(c.runMode) + "/" + std::to_string(c.subMode));
        EXPECT_EQ(manager.isSewingIdleMode(c.runMode, c.subMode), c.idle);
        EXPECT_EQ(manager.isButtonholeCalibrationMode(c.runMode, c.subMode), c.buttonholeCalibration);
        EXPECT_EQ(manager.isSewingSilentMode(c.runMode, c.subMode), c.silent);
        EXPECT_EQ(manager.isSewingWorkingMode(c.runMode, c.subMode), c.working);
    }
}

// Notes when the token's step is done or failed.
class CStepWaiter : public IManagerCB {
public:
    void stepDone() override { ++done; }
    void stepFailed() override { ++failed; }

    // Atomic because the token may end on the manager's thread while the test body reads the
    // counts from its own.
    std::atomic<int> done{0};
    std::atomic<int> failed{0};
};

// The manager on its own thread "SWC", with the shared processor installed
// for the rest of the test program's process.
class SwcManagerTest : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The instance is process-wide, so a later test finds the one already set and must not
        // replace it.
        if (USPI::IUniversalSewingProcessorMGR::getInstance() == nullptr) {
            USPI::IUniversalSewingProcessorMGR::setInstance(new USP::CUniversalSewingProcessorMGR());
        }
        m_thread = makeOwnerThread("SWC", 13);
        m_manager = std::make_unique<SWC::CSewingControllerMGR>();
        m_manager->setThread(m_thread);
        // The mode changer exists only after this step, which is why the recorder is attached here
        // and not before.
        runOn(m_thread, [this] { m_manager->doCreateSubSystem(); });
        // Watching has to begin before doInitialize, because the changer enters its first state
        // there. Attached later, the recorder would miss "Enter readyForModeChange", the line the
        // first test expects.
        m_recorder.watch(*m_manager->getModeChanger(), "changer");
        runOn(m_thread, [this] { m_manager->doInitialize(CTokenRef(new CConfirmationToken(&m_initWaiter))); });
    }
    void TearDown() override
    {
        // The manager goes on the thread it was given, so this must come before the base teardown,
        // while that thread can still run work.
        runOn(m_thread, [this] { m_manager.reset(); });
        MessageThreadsFixture::TearDown();
    }

    // The recorded lines of the mode changer.
    Lines changerLines()
    {
        Lines lines;
        // take() hands out what was recorded since the last call, so each comparison sees only new
        // lines and calling changerLines() without using the result is a way to discard them.
        for (const std::string& line : m_recorder.take()) {
            // Searching backwards from position 0 can match only at the start of the line, so this
            // is a plain prefix test.
            if (line.rfind("changer: ", 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // Keeps the manager's thread busy until `release`.
    void holdThread()
    {
        // Work posted after this waits in the queue behind the blocked turn, which lets a test
        // count events that are posted but not yet handled. Both lambdas keep a reference to the
        // flag, so it has to outlive the blocked turn. A second hold before release() would
        // overwrite m_release and leave the first wait without its signal.
        OMOSEventFlag& flag = makeFlag();
        m_release = [&flag] { flag.signal(); };
        postTo(m_thread, [&flag] { flag.wait(); });
    }
    void release()
    {
        // Needs a holdThread() before it: calling an empty std::function throws. The settle()
        // afterwards lets the queued work run, so the caller may check results directly.
        m_release();
        settle();
    }

    OMThread* m_thread{nullptr};
    std::unique_ptr<SWC::CSewingControllerMGR> m_manager;
    CStateRecorder m_recorder;
    CStepWaiter m_initWaiter;
    std::function<void()> m_release;
};

// The number of events of each token-carrying class in use.
std::vector<std::uint32_t> tokenEventsInUse()
{
    // The order is the column order of the inUse rows in the run-mode table; changing one means
    // changing the other. The counts belong to the event classes and not to one manager, so an
    // event left over from anywhere in the process would show up here.
    return {SWC::evSWCEnterSewingMode::getUsedCount(), SWC::evSWCEnterEmbroideryMode::getUsedCount(),
            SWC::evSWCEnterFreeHandSewing::getUsedCount(), SWC::evSWCEnterZRGSewingMode::getUsedCount(),
            SWC::evSWCEnterServiceBalanceAdjustmentMode::getUsedCount()};
}

TEST_F(SwcManagerTest, initialize_startsTheModeChangerInReadyForModeChange)
{
    // The line comes from SetUp, which already ran doInitialize, and reading it also empties the
    // recorder for the second comparison below.
    EXPECT_EQ(changerLines(), Lines{"changer: Enter readyForModeChange"});
    EXPECT_EQ(m_initWaiter.done, 1);
    EXPECT_EQ(m_initWaiter.failed, 0);
    EXPECT_TRUE(m_manager->getStitchManager()->isBehaviorStarted());
    // The start, a mode change and termination are taken without a transition.
    runOn(m_thread, [this] {
        // doStart leaves no line at all, while the other two reach the changer as events that
        // readyForModeChange drops. The empty token shows that a mode change may be asked for with
        // nobody waiting.
        m_manager->doStart();
        m_manager->doPrepareModeChange(kRunModeEmbroidery, 0, CTokenRef());
        m_manager->doTerminate();
    });
    EXPECT_EQ(changerLines(),
              (Lines{"changer: Drop toSWCPrepareModeChange#31002", "changer: Drop evSWCTerminate#3220"}));
}

TEST_F(SwcManagerTest, initializeAgain_failsItsToken)
{
    CStepWaiter waiter;
    // SetUp has initialized the manager once already, so this is the second call. Its token must
    // end as failed and not also as done, or the waiting side would count the step as successful.
    runOn(m_thread, [&] { m_manager->doInitialize(CTokenRef(new CConfirmationToken(&waiter))); });
    EXPECT_EQ(waiter.failed, 1);
    EXPECT_EQ(waiter.done, 0);
}

// The processor's links first enter their scope while the manager is made, before the controller can hear them:
// the machine control inputs are published once the controller listens, which it does no longer afterwards.
class SwcManagerStartTest : public SwcManagerTest {
protected:
    void SetUp() override
    {
        // The value table is shared by the whole process. It is emptied before the manager is
        // made, because a mode published by an earlier test would otherwise satisfy this one
        // without anything being published.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        SwcManagerTest::SetUp();
    }
    void TearDown() override
    {
        // The table is emptied only after the manager is gone, so nothing written during its
        // teardown is left for the next test.
        SwcManagerTest::TearDown();
        PARI::CCurrentValueTable::getInstance().releaseAll();
    }
};

TEST_F(SwcManagerStartTest, initialize_publishesTheSingleOrCombinationMode_andLeavesTheControllerNotListening)
{
    EXPECT_EQ(m_initWaiter.done, 1);
    // The controller's queue publishes on its beat.
    advance(1000);
    const PARI::CParameterRef mode = PARI::getParameter(SWC::Param::SEW_MODE_IS_COMBINATION);
    // The checks are ordered so that each guards the next: the reference before it is followed,
    // the value pointer before its type is asked, and the type before the bool is read.
    ASSERT_FALSE(mode.isNull()) << "nobody published the single or combination mode";
    const PARI::CVariant* value = mode->getValue();
    ASSERT_NE(value, nullptr);
    ASSERT_TRUE(value->isBool());
    EXPECT_FALSE(value->getBool());
    EXPECT_FALSE(m_manager->getModeChanger()->getController()->areCallbacksRegistered());
}

// With the thread held, an entry that posts shows as one event in use and a token still open. An
// entry that posts nothing has its token completed by the time the call returns. After the release
// both kinds must have completed exactly once, which ties the completion to the event's end.
TEST_F(SwcManagerTest, runModeEntry_postsItsEventAndCompletesWhenTheEventIsGone)
{
    struct SCase {
        std::int32_t runMode;
        std::int32_t subMode;
        std::vector<std::uint32_t> inUse;  // sewing, embroidery, free hand, ZRG, balance
    };
    // The same sub-mode can lead to different results: 107 posts the sewing event under service
    // but nothing under the stitch regulator, and 108 posts the balance event under service and
    // under production test.
    const SCase cases[] = {
        {kRunModeSewing, 0, {1, 0, 0, 0, 0}},          {kRunModeSewing, 183, {1, 0, 0, 0, 0}},
        {kRunModeEmbroidery, 1, {0, 1, 0, 0, 0}},      {kRunModeService, 0, {0, 0, 0, 0, 0}},
        {kRunModeService, 5, {0, 0, 1, 0, 0}},         {kRunModeService, 6, {0, 0, 0, 1, 0}},
        {kRunModeService, 107, {1, 0, 0, 0, 0}},       {kRunModeService, 160, {1, 0, 0, 0, 0}},
        {kRunModeService, 108, {0, 0, 0, 0, 1}},       {kRunModeProductionTest, 108, {0, 0, 0, 0, 1}},
        {kRunModeProductionTest, 1, {0, 0, 0, 0, 0}},  {kRunModeStitchRegulator, 5, {0, 0, 1, 0, 0}},
        {kRunModeStitchRegulator, 6, {0, 0, 0, 1, 0}}, {kRunModeStitchRegulator, 107, {0, 0, 0, 0, 0}},
        {kRunModeSetup, 0, {0, 0, 0, 0, 0}},           {kRunModeUICalibration, 0, {0, 0, 0, 0, 0}},
        {kRunModeRovlix, 0, {0, 0, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.runMode) + "/" + std::to_string(c.subMode));
        // A fresh waiter for each row keeps the counts at 0 or 1. It lives until after release(),
        // so the token never outlasts the object it reports to.
        CStepWaiter waiter;
        holdThread();
        m_manager->doEnterRunMode(c.runMode, c.subMode, CTokenRef(new CConfirmationToken(&waiter)));
        // Any non-zero column means an event was posted. For {0, 0, 1, 0, 0} this is true and done
        // must still be 0; for the all-zero row it is false and done must already be 1.
        const bool posted = c.inUse != std::vector<std::uint32_t>(5, 0);
        EXPECT_EQ(tokenEventsInUse(), c.inUse);
        EXPECT_EQ(waiter.done, posted ? 0 : 1);
        release();
        EXPECT_EQ(waiter.done, 1);
        EXPECT_EQ(waiter.failed, 0);
        // The counts must be back at zero before the next row, which compares them as absolute
        // numbers.
        EXPECT_EQ(tokenEventsInUse(), std::vector<std::uint32_t>(5, 0));
    }
    // A refused post also completes its token, as the refusedPost test shows, so the done counts
    // alone could not tell the two apart. The empty assertion list does.
    EXPECT_TRUE(assertions().empty());
}

TEST_F(SwcManagerTest, prepareModeChange_completesAtOnceWhileTheChangerIsBusy)
{
    CStepWaiter entry;
    CStepWaiter prepare;
    holdThread();
    // The entry event is now queued behind the held turn, so the changer has a request outstanding
    // when the next call arrives.
    m_manager->doEnterRunMode(kRunModeSewing, 0, CTokenRef(new CConfirmationToken(&entry)));
    // The trigger runs on the calling thread, under the changer's lock.
    m_manager->doPrepareModeChange(kRunModeService, 200, CTokenRef(new CConfirmationToken(&prepare)));
    // The later request finishes first: its token is done although the thread is still blocked,
    // whereas the entry's token waits for its event to be handled.
    EXPECT_EQ(prepare.done, 1);
    EXPECT_EQ(entry.done, 0);
    EXPECT_FALSE(m_manager->isInSilentMode());
    EXPECT_FALSE(m_manager->isInSewingMode());
    release();
    EXPECT_EQ(entry.done, 1);
    // Only the queued entry took effect. Service with sub-mode 200 counts as silent in the
    // classification table, yet the changer is not silent afterwards, so the request made in
    // between was not stored for later.
    EXPECT_TRUE(m_manager->isInSewingMode());
    EXPECT_FALSE(m_manager->isInSilentMode());
}

TEST_F(SwcManagerTest, prepareTermination_completesWhenTheChangerLetsGo)
{
    CStepWaiter waiter;
    holdThread();
    // Called from the test's thread, this only posts. The event holds the token, so one event in
    // use and an unfinished waiter belong together until the thread handles it.
    m_manager->prepareTermination(CTokenRef(new CConfirmationToken(&waiter)));
    EXPECT_EQ(SWC::evSWCPrepareTerminate::getUsedCount(), 1U);
    EXPECT_EQ(waiter.done, 0);
    release();
    EXPECT_EQ(waiter.done, 1);
}

TEST_F(SwcManagerTest, onePending_twoRequestsInOneTurnPostOneEvent)
{
    SWC::CSwcModeChanger& changer = *m_manager->getModeChanger();
    holdThread();
    // The result is the number of events of that class found pending: 0 means this call posted
    // one, 1 means one was already waiting and no second was added.
    EXPECT_EQ(SWC::genOnePending<SWC::evSWCStartFading>(changer, "test", 1), 0U);
    EXPECT_EQ(SWC::genOnePending<SWC::evSWCStartFading>(changer, "test", 2), 1U);
    // Pending events are counted for each class separately, so a waiting fading event does not
    // hold back a rewind event.
    EXPECT_EQ(SWC::genOnePending<SWC::evSwcReleaseRewind>(changer, "test", 3, 0, 1, 2), 0U);
    EXPECT_EQ(SWC::evSWCStartFading::getUsedCount(), 1U);
    release();
    EXPECT_EQ(SWC::evSWCStartFading::getUsedCount(), 0U);
    EXPECT_EQ(SWC::evSwcReleaseRewind::getUsedCount(), 0U);
    // Once the earlier event has been handled the class is free again, and a new request posts as
    // the first did.
    EXPECT_EQ(SWC::genOnePending<SWC::evSWCStartFading>(changer, "test", 4), 0U);
    settle();
    EXPECT_TRUE(assertions().empty());
}

TEST_F(SwcManagerTest, refusedPost_assertsAndReleasesTheToken)
{
    CStepWaiter waiter;
    SWC::CSwcModeChanger& changer = *m_manager->getModeChanger();
    runOn(m_thread, [&] { changer.stopDispatching(); });
    m_manager->doEnterRunMode(kRunModeSewing, 0, CTokenRef(new CConfirmationToken(&waiter)));
    // Read without settling: the post is refused on the calling thread, so the token is let go
    // within the call. It ends as done, so whoever waits for the step is not left hanging.
    EXPECT_EQ(waiter.done, 1);
    const auto recorded = assertions();
    ASSERT_EQ(recorded.size(), 1U);
    EXPECT_EQ(recorded.front().first, "CSwcModeChanger");
    // The one expected assertion is taken out of the fixture's record after it has been checked.
    clearAssertions();
}

// The upper-shaft controls the sewing modes register, as lines: the type
// asked for, start gating, speed and the condition sets handed over.
class CShaftLog {
public:
    // The lock is needed because controls write from the manager's thread while the test reads
    // from its own.
    void add(std::string line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(std::move(line));
    }
    Lines take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Lines lines;
        // Swapping under the lock hands over the lines and leaves the log empty in one step, so no
        // line is lost or returned twice.
        lines.swap(m_lines);
        return lines;
    }

private:
    std::mutex m_mutex;
    Lines m_lines;
};

class CFakeShaftControl : public USCI::IUpperShaftControl {
public:
    // The control keeps a reference only. The log belongs to the fake manager, which is never
    // deleted, so it outlives each control.
    explicit CFakeShaftControl(CShaftLog& log) : m_log(log) {}
    void disableStart() override { m_log.add("disableStart"); }
    void enableStart() override { m_log.add("enableStart"); }
    void setMaxSpeed(std::uint32_t rpm) override { m_log.add("maxSpeed " + std::to_string(rpm)); }
    void setRunCondition(const std::string& conditionSet) override { m_log.add("run " + conditionSet); }
    void setStartCondition(const std::string& conditionSet) override { m_log.add("start " + conditionSet); }

private:
    CShaftLog& m_log;
};

// Installed once for the test program; each test starts it afresh.
class CFakeShaftManager : public USCI::IUpperShaftControlMGR {
public:
    static CFakeShaftManager& install()
    {
        // The static initializer runs on the first call only, so setInstance happens once. Later
        // calls merely drop the control and the lines a previous test left behind.
        static CFakeShaftManager* const manager = [] {
            auto* made = new CFakeShaftManager();
            USCI::IUpperShaftControlMGR::setInstance(made);
            return made;
        }();
        manager->m_control.reset();
        manager->log.take();
        return *manager;
    }

    USCI::IUpperShaftControl* createUpperShaftControl(std::uint32_t type, OMThread* thread) override
    {
        // The request is logged before it is decided, so refused attempts count as well; the retry
        // tests rely on this.
        log.add("create " + std::to_string(type));
        // There is one control for all threads. While it is held, by the same thread or another, a
        // request gets nullptr, and the pointer handed out stays owned by this manager.
        if (m_control != nullptr) {
            return nullptr;
        }
        m_control = std::make_unique<CFakeShaftControl>(log);
        m_owner = thread;
        return m_control.get();
    }
    USCI::IUpperShaftControl* getUpperShaftControl(OMThread* thread) override
    {
        return thread == m_owner ? m_control.get() : nullptr;
    }
    bool releaseUpperShaftControl(OMThread* thread) override
    {
        // A release from a thread that is not the owner is logged too, but it leaves the control
        // in place and answers false.
        log.add("release");
        if (thread != m_owner) {
            return false;
        }
        const bool had = m_control != nullptr;
        m_control.reset();
        m_owner = nullptr;
        return had;
    }
    // Another owner (the embroidery stitch loop, on no thread of this test) holds a control, and gives it back.
    void holdForAnother()
    {
        // With no owner thread recorded, the changer's thread can neither fetch nor release this
        // control, and its own requests are refused.
        m_control = std::make_unique<CFakeShaftControl>(log);
        m_owner = nullptr;
    }
    // Writes no "release" line, so such a line in the log stems from the code under test.
    void giveBackByAnother() { m_control.reset(); }

    CShaftLog log;

private:
    std::unique_ptr<CFakeShaftControl> m_control;
    OMThread* m_owner{nullptr};
};

constexpr std::int32_t kVxkThreadlessStitching = 440;

// The mode changer moved by the manager's steps, with the upper-shaft
// controls faked.
class SwcModeChangerSequenceTest : public SwcManagerTest {
protected:
    void SetUp() override
    {
        // The fake has to be installed before the base SetUp makes the manager, so that no control
        // can be asked for elsewhere.
        m_shafts = &CFakeShaftManager::install();
        SwcManagerTest::SetUp();
        // Discards the line of the initial state, so the tests see only what they cause
        // themselves.
        changerLines();
    }
    void TearDown() override
    {
        SwcManagerTest::TearDown();
        PARI::CCurrentValueTable::getInstance().releaseAll();
    }

    void enter(std::int32_t runMode, std::int32_t subMode)
    {
        CStepWaiter waiter;
        runOn(m_thread,
              [&] { m_manager->doEnterRunMode(runMode, subMode, CTokenRef(new CConfirmationToken(&waiter))); });
        // By the time runOn returns, the posted event has been handled and deleted, or the token
        // would still be open. The waiter is local, so this also has to hold for its lifetime.
        EXPECT_EQ(waiter.done, 1);
    }
    void prepare(std::int32_t runMode, std::int32_t subMode)
    {
        runOn(m_thread, [&] { m_manager->doPrepareModeChange(runMode, subMode, CTokenRef()); });
    }
    Lines shaft() { return m_shafts->log.take(); }

    CFakeShaftManager* m_shafts{nullptr};
};

TEST_F(SwcModeChangerSequenceTest, enterSewing_registersTheRegularControl_aSecondEnterChangesNothing)
{
    enter(kRunModeSewing, 0);
    EXPECT_EQ(changerLines(),
              (Lines{"changer: Transition readyForModeChange->sewingMode", "changer: Exit readyForModeChange",
                     "changer: Enter sewingMode", "changer: Enter sewingWorking"}));
    // An empty combination keeps the start disabled.
    EXPECT_EQ(shaft(), (Lines{"create 0", "disableStart", "run SWC_SewingMode", "start SWC_SewingMode"}));
    EXPECT_TRUE(m_manager->isInSewingMode());

    // The event is dropped because the changer is already sewing, so no second control is asked
    // for and the conditions are not set again.
    enter(kRunModeSewing, 0);
    EXPECT_EQ(changerLines(), (Lines{"changer: Drop evSWCEnterSewingMode#3206"}));
    EXPECT_EQ(shaft(), Lines{});
}

// Sewing entered while the mode before still holds its control (the embroidery stitch loop gives it back a moment
// after the mode changed): the sewing mode asks again every 100 ms and, given the control, hands it the conditions
// and the start and speed limits asked for meanwhile, as a control taken at once would have had them.
TEST_F(SwcModeChangerSequenceTest, enterSewingWhileAnotherOwnerHoldsTheControl_takesItOnceGivenBack)
{
    m_shafts->holdForAnother();
    enter(kRunModeSewing, 0);
    EXPECT_EQ(shaft(), Lines{"create 0"});
    // There is no control yet to take this limit, so it has to be remembered. It shows up as
    // "maxSpeed 400", the last line once the control is given.
    runOn(m_thread, [this] { m_manager->getModeChanger()->getController()->setSpeedRestriction(400); });
    advance(100);
    EXPECT_EQ(shaft(), Lines{"create 0"});
    m_shafts->giveBackByAnother();
    shaft();
    // The second retry finds the control free and applies everything in the order of a direct
    // start, with the stored limit at the end.
    advance(100);
    EXPECT_EQ(shaft(),
              (Lines{"create 0", "disableStart", "run SWC_SewingMode", "start SWC_SewingMode", "maxSpeed 400"}));
    // At 100 ms a try, this span would hold ten more requests; none may come once the control is
    // held.
    advance(1000);
    EXPECT_EQ(shaft(), Lines{});
    // The control taken late is the mode's as one taken at once: leaving sewing gives it back.
    CStepWaiter waiter;
    runOn(m_thread, [&] { m_manager->prepareTermination(CTokenRef(new CConfirmationToken(&waiter))); });
    const Lines lines = shaft();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "release");
    // After a release the fake's owner is null, so asking with a null thread matches and returns
    // the control itself. A null answer therefore proves that the control is gone, not just that
    // it belongs to someone else.
    EXPECT_EQ(m_shafts->getUpperShaftControl(nullptr), nullptr);
}

// A control never given back: the retries end after ten seconds (with an Error line) and ask no more.
TEST_F(SwcModeChangerSequenceTest, aControlNeverGivenBack_endsTheRetriesAfterTenSeconds)
{
    m_shafts->holdForAnother();
    enter(kRunModeSewing, 0);
    // Drops the "create 0" of the entry itself, so the count below covers retries alone.
    shaft();
    // The extra 500 ms leave room for further tries beyond the last allowed one. A size of exactly
    // kRetries shows that the limit ended them and not the end of the clock.
    advance(SWC::CSwcMainDriveComposition::kRetryMs * SWC::CSwcMainDriveComposition::kRetries + 500);
    const Lines lines = shaft();
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(SWC::CSwcMainDriveComposition::kRetries));
    advance(1000);
    EXPECT_EQ(shaft(), Lines{});
    m_shafts->giveBackByAnother();
}

TEST_F(SwcModeChangerSequenceTest, silentPhase_theWorkingRequestReturnsToWorking200msLater)
{
    enter(kRunModeSewing, 0);
    changerLines();
    prepare(kRunModeSewing, 175);
    EXPECT_EQ(changerLines(), (Lines{"changer: Transition sewingWorking->SewingSilent", "changer: Exit sewingWorking",
                                     "changer: Enter SewingSilent"}));
    EXPECT_TRUE(m_manager->isInSilentMode());
    EXPECT_EQ(m_manager->getModeChanger()->getNextSubMode(), 175);

    // The way back goes through a waiting state. The changer counts as not silent as soon as the
    // wait begins, although it is not working yet.
    prepare(kRunModeSewing, 0);
    EXPECT_EQ(changerLines(), (Lines{"changer: Transition SewingSilent->waitForSilentFinished",
                                     "changer: Exit SewingSilent", "changer: Enter waitForSilentFinished"}));
    EXPECT_FALSE(m_manager->isInSilentMode());
    advance(190);
    EXPECT_EQ(changerLines(), Lines{});
    // 190 ms and 20 ms together cross the 200 ms limit, so the wait is pinned between the two
    // checks.
    advance(20);
    EXPECT_EQ(changerLines(), (Lines{"changer: Timeout waitForSilentFinished@200",
                                     "changer: Transition waitForSilentFinished->sewingWorking",
                                     "changer: Exit waitForSilentFinished", "changer: Enter sewingWorking"}));
    EXPECT_EQ(m_manager->getModeChanger()->getNextSubMode(), 0);
    // The log was not emptied since the start of the test. One registration for the whole path
    // means the silent phase neither gives the control back nor asks for another.
    EXPECT_EQ(shaft(), (Lines{"create 0", "disableStart", "run SWC_SewingMode", "start SWC_SewingMode"}));
}

TEST_F(SwcModeChangerSequenceTest, switchToTheRegulator_reRegistersControlAndStartVote)
{
    // Taken before any mode is entered and compared at the end: a changed mode must replace its
    // start vote, not add a second one.
    const std::size_t voters =
        UMSI::CMsgUMSImmediatelyBeforeStart::CImmediatelyBeforeStartManager::getInstance().getVoterCount();
    enter(kRunModeSewing, 0);
    prepare(kRunModeStitchRegulator, 1);
    EXPECT_EQ(changerLines().back(), "changer: Enter SewingIdle");
    shaft();

    enter(kRunModeStitchRegulator, 6);
    EXPECT_EQ(changerLines(), (Lines{"changer: Transition SewingIdle->sewingWorking", "changer: Exit SewingIdle",
                                     "changer: Enter sewingWorking"}));
    const Lines lines = shaft();
    const Lines expected{"create 2", "disableStart", "run SWC_ZRGMode", "start SWC_ZRGMode"};
    // Only the tail is compared, since calls of the mode being left come before it. The size check
    // keeps the iterator arithmetic inside the vector.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(Lines(lines.end() - static_cast<std::ptrdiff_t>(expected.size()), lines.end()), expected);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "release"), lines.end());
    EXPECT_TRUE(m_manager->getModeChanger()->getController()->isImmediatelyBeforeStartRegistered());
    EXPECT_EQ(UMSI::CMsgUMSImmediatelyBeforeStart::CImmediatelyBeforeStartManager::getInstance().getVoterCount(),
              voters);
    EXPECT_EQ(m_manager->getModeChanger()->getCurrentMode(), m_manager->getModeChanger()->getZrgMode());
}

TEST_F(SwcModeChangerSequenceTest, freeHandAndThreadless_typeFivePunchingConditionsAndTheirRevoke)
{
    // Stored before the mode is entered, so that the controller finds the value when it connects.
    PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(kVxkThreadlessStitching), new PARI::CVariant(true))));
    enter(kRunModeStitchRegulator, 5);
    // The threadless in-operation hears the stored value when the controller connects and sets them once more.
    EXPECT_EQ(shaft(), (Lines{"create 5", "disableStart", "run SWC_PunchingMode", "start SWC_PunchingMode",
                              "run SWC_PunchingMode", "start SWC_PunchingMode"}));
    runOn(m_thread,
          [this] { m_manager->getModeChanger()->getController()->revokeConditionsForThreadlessStitchingMode(); });
    // Nothing was stored for the punching mode: the names of the construction come back.
    EXPECT_EQ(shaft(), (Lines{"run SWC_SewingMode", "start SWC_SewingMode"}));
    runOn(m_thread, [this] { m_manager->getModeChanger()->getController()->revokeSpeedRestriction(); });
    // Revoking sends a limit of 2147483647, the largest signed 32-bit number, instead of a
    // separate call for no limit.
    EXPECT_EQ(shaft(), (Lines{"maxSpeed 2147483647"}));
}

TEST_F(SwcModeChangerSequenceTest, termination_fromSewingStopsTheModeAndReleasesTheControl)
{
    enter(kRunModeSewing, 0);
    changerLines();
    shaft();
    CStepWaiter waiter;
    runOn(m_thread, [&] { m_manager->prepareTermination(CTokenRef(new CConfirmationToken(&waiter))); });
    EXPECT_EQ(waiter.done, 1);
    // The inner state is left before the outer one, and the control is returned within this step,
    // before doTerminate.
    EXPECT_EQ(changerLines(), (Lines{"changer: Transition sewingMode->readyToTerminate", "changer: Exit sewingWorking",
                                     "changer: Exit sewingMode", "changer: Enter readyToTerminate"}));
    const Lines lines = shaft();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "release");
    EXPECT_FALSE(m_manager->isInSewingMode());
    runOn(m_thread, [this] { m_manager->doTerminate(); });
    // doTerminate drops the controller, so a pointer fetched earlier must not be used after it.
    EXPECT_EQ(m_manager->getModeChanger()->getController(), nullptr);
}

}  // namespace
