// The sewing controller's manager: sewing-state classification, run-mode entries with their tokens, the one-pending rule and the mode changer's life.
#include "SWC/CSewingControllerMGR.h"
#include "SWC/CStitchManager.h"
#include "SWC/CSwcModeChanger.h"
#include "SWC/SWCEvents.h"
#include "USP/CUniversalSewingProcessorMGR.h"

#include "SYMI/CConfirmationToken.h"
#include "SYMI/IManagerCB.h"
#include "SYMI/RunModes.h"
#include "USPI/IUniversalSewingProcessorMGR.h"
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using namespace SYMI;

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
        if (USPI::IUniversalSewingProcessorMGR::getInstance() == nullptr) {
            USPI::IUniversalSewingProcessorMGR::setInstance(new USP::CUniversalSewingProcessorMGR());
        }
        m_thread = makeOwnerThread("SWC", 13);
        m_manager = std::make_unique<SWC::CSewingControllerMGR>();
        m_manager->setThread(m_thread);
        runOn(m_thread, [this] { m_manager->doCreateSubSystem(); });
        m_recorder.watch(*m_manager->getModeChanger(), "changer");
        runOn(m_thread, [this] { m_manager->doInitialize(CTokenRef(new CConfirmationToken(&m_initWaiter))); });
    }
    void TearDown() override
    {
        runOn(m_thread, [this] { m_manager.reset(); });
        MessageThreadsFixture::TearDown();
    }

    // The recorded lines of the mode changer.
    Lines changerLines()
    {
        Lines lines;
        for (const std::string& line : m_recorder.take()) {
            if (line.rfind("changer: ", 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // Keeps the manager's thread busy until `release`.
    void holdThread()
    {
        OMOSEventFlag& flag = makeFlag();
        m_release = [&flag] { flag.signal(); };
        postTo(m_thread, [&flag] { flag.wait(); });
    }
    void release()
    {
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
    return {SWC::evSWCEnterSewingMode::getUsedCount(), SWC::evSWCEnterEmbroideryMode::getUsedCount(),
            SWC::evSWCEnterFreeHandSewing::getUsedCount(), SWC::evSWCEnterZRGSewingMode::getUsedCount(),
            SWC::evSWCEnterServiceBalanceAdjustmentMode::getUsedCount()};
}

TEST_F(SwcManagerTest, initialize_startsTheModeChangerInReady)
{
    EXPECT_EQ(changerLines(), Lines{"changer: Enter ready"});
    EXPECT_EQ(m_initWaiter.done, 1);
    EXPECT_EQ(m_initWaiter.failed, 0);
    EXPECT_TRUE(m_manager->getStitchManager()->isBehaviorStarted());
    // Entries, triggers and termination are taken in "ready": no transition.
    runOn(m_thread, [this] {
        m_manager->doStart();
        m_manager->doEnterRunMode(kRunModeSewing, 0, CTokenRef());
        m_manager->doPrepareModeChange(kRunModeEmbroidery, 0, CTokenRef());
        m_manager->doEnterRunMode(kRunModeEmbroidery, 0, CTokenRef());
        m_manager->doTerminate();
    });
    EXPECT_EQ(changerLines(), Lines{});
}

TEST_F(SwcManagerTest, initializeAgain_failsItsToken)
{
    CStepWaiter waiter;
    runOn(m_thread, [&] { m_manager->doInitialize(CTokenRef(new CConfirmationToken(&waiter))); });
    EXPECT_EQ(waiter.failed, 1);
    EXPECT_EQ(waiter.done, 0);
}

TEST_F(SwcManagerTest, runModeEntry_postsItsEventAndCompletesWhenTheEventIsGone)
{
    struct SCase {
        std::int32_t runMode;
        std::int32_t subMode;
        std::vector<std::uint32_t> inUse;  // sewing, embroidery, free hand, ZRG, balance
    };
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
        CStepWaiter waiter;
        holdThread();
        m_manager->doEnterRunMode(c.runMode, c.subMode, CTokenRef(new CConfirmationToken(&waiter)));
        const bool posted = c.inUse != std::vector<std::uint32_t>(5, 0);
        EXPECT_EQ(tokenEventsInUse(), c.inUse);
        EXPECT_EQ(waiter.done, posted ? 0 : 1);
        release();
        EXPECT_EQ(waiter.done, 1);
        EXPECT_EQ(waiter.failed, 0);
        EXPECT_EQ(tokenEventsInUse(), std::vector<std::uint32_t>(5, 0));
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(SwcManagerTest, prepareModeChange_completesAtOnceWhileTheChangerIsBusy)
{
    CStepWaiter entry;
    CStepWaiter prepare;
    holdThread();
    m_manager->doEnterRunMode(kRunModeSewing, 0, CTokenRef(new CConfirmationToken(&entry)));
    // The trigger runs on the calling thread, under the changer's lock.
    m_manager->doPrepareModeChange(kRunModeService, 200, CTokenRef(new CConfirmationToken(&prepare)));
    EXPECT_EQ(prepare.done, 1);
    EXPECT_EQ(entry.done, 0);
    EXPECT_TRUE(m_manager->isInSilentMode());
    EXPECT_FALSE(m_manager->isInSewingMode());
    release();
    EXPECT_EQ(entry.done, 1);
    EXPECT_TRUE(m_manager->isInSewingMode());
    EXPECT_FALSE(m_manager->isInSilentMode());
}

TEST_F(SwcManagerTest, prepareTermination_completesWhenTheChangerLetsGo)
{
    CStepWaiter waiter;
    holdThread();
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
    EXPECT_EQ(SWC::genOnePending<SWC::evSWCStartFading>(changer, "test", 1), 0U);
    EXPECT_EQ(SWC::genOnePending<SWC::evSWCStartFading>(changer, "test", 2), 1U);
    EXPECT_EQ(SWC::genOnePending<SWC::evSwcReleaseRewind>(changer, "test", 3, 0, 1, 2), 0U);
    EXPECT_EQ(SWC::evSWCStartFading::getUsedCount(), 1U);
    release();
    EXPECT_EQ(SWC::evSWCStartFading::getUsedCount(), 0U);
    EXPECT_EQ(SWC::evSwcReleaseRewind::getUsedCount(), 0U);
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
    EXPECT_EQ(waiter.done, 1);
    const auto recorded = assertions();
    ASSERT_EQ(recorded.size(), 1U);
    EXPECT_EQ(recorded.front().first, "CSwcModeChanger");
    clearAssertions();
}

}  // namespace
