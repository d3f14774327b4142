// The mode controller: first mode, requests under the white list and the lock count, the previous modes, and its state sequence.
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "MAC/CChangeRunModeCB.h"
#include "MAC/CModeController.h"
#include "MAC/CStartupModeInvestigator.h"
#include "MACI/CMsgMACEnterInitialMode.h"
#include "MACI/CMsgMACSystemInitialized.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/CMsgMACChangeToPreviousRunMode.h"
#include "MACI/CMsgMACChangeToPreviousSystemMode.h"
#include "MACI/CMsgMACLockSystemMode.h"
#include "MACI/CMsgMACRequestedSystemModeNotSet.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "SYMI/ISystemMGR.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Stands for the system manager: records the changes it is asked for; the
// test completes them.
class CFakeSystemMGR final : public SYMI::ISystemMGR {
public:
    CFakeSystemMGR() { setInstance(this); }
    ~CFakeSystemMGR() override { setInstance(nullptr); }
    void registerSubSystem(SYMI::ISubSystemMGR* /*manager*/) override {}
    bool isSubSystemRegistered(const std::string& /*name*/) override { return true; }
    void resolveRelation(SYMI::ISubSystemMGR* /*usedManager*/) override {}
    void registerModeMaster(SYMI::IChangeRunModeCB* modeMaster) override { master = modeMaster; }
    void changeRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::IChangeRunModeCB* requester) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back("change " + std::to_string(runMode) + "," + std::to_string(subMode) +
                        (requester == master ? "" : " (not the mode master)"));
    }
    void terminate() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back("terminate");
    }
    Strings take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        Strings taken;
        taken.swap(calls);
        return taken;
    }

    SYMI::IChangeRunModeCB* master{nullptr};
    std::mutex mutex;
    Strings calls;
};

// Listens to the controller's answers and sends requests.
class CModeClient : public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver,
                    public MACI::CMsgMACRequestedSystemModeNotSet::CMsgMACRequestedSystemModeNotSetReceiver {
public:
    void onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message) override
    {
        seen.push_back("changed " + std::to_string(message.getRunMode()) + "," + std::to_string(message.getSubMode()));
    }
    void onMsgMACRequestedSystemModeNotSet(const MACI::CMsgMACRequestedSystemModeNotSet& message) override
    {
        seen.push_back("not set " + std::to_string(message.getRunMode()) + "," + std::to_string(message.getSubMode()));
    }
    Strings take()
    {
        Strings taken;
        taken.swap(seen);
        return taken;
    }
    Strings seen;
};

class ModeController : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_recorder.ignoreDrops();
        m_macThread = makeOwnerThread("MAC", 25);
        m_clientThread = makeOwnerThread("CLIENT", 15);
        m_controller = makeOn<MAC::CModeController>(m_macThread, "MAC", m_macThread);
        runOn(m_macThread, [&] { m_callback = std::make_unique<MAC::CChangeRunModeCB>(m_controller.get()); });
        m_recorder.watch(*m_controller);
        m_recorder.take();
        m_client = makeOn<CModeClient>(m_clientThread);
    }
    void TearDown() override
    {
        destroyOn(m_clientThread, m_client);
        runOn(m_macThread, [&] {
            m_callback.reset();
            m_controller.reset();
        });
        MessageThreadsFixture::TearDown();
    }

    // Every run mode may go to every run mode.
    void allowAll()
    {
        for (std::uint16_t from = 0; from < 10; ++from) {
            m_controller->getWhiteList().setEntry(from, std::vector<std::uint16_t>(10, 1));
        }
    }
    void settle()
    {
        runOn(m_macThread, [] {});
    }
    // Starts the controller and brings it into (run, sub) through the first mode.
    void startIn(std::int32_t runMode, std::int32_t subMode)
    {
        runOn(m_macThread, [&] { m_controller->initialize(SYMI::CTokenRef()); });
        m_controller->enterInitialRunMode(runMode, subMode);
        settle();
        m_system.take();
        m_controller->onSystemManagerDone();
        settle();
        m_client->take();
        m_recorder.take();
    }
    // Lets the system manager finish the change it was asked for.
    void finishChange()
    {
        m_controller->onSystemManagerDone();
        settle();
    }
    void request(std::int32_t runMode, std::int32_t subMode)
    {
        m_requests.sendMsgMACChangeSystemMode(runMode, subMode);
        settle();
    }

    CStateRecorder m_recorder;
    CFakeSystemMGR m_system;
    OMThread* m_macThread{nullptr};
    OMThread* m_clientThread{nullptr};
    std::unique_ptr<MAC::CModeController> m_controller;
    std::unique_ptr<MAC::CChangeRunModeCB> m_callback;
    std::unique_ptr<CModeClient> m_client;
    MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeSender m_requests;
};

TEST_F(ModeController, FirstModeThenAChangeUnderTheWhiteList_sequence)
{
    allowAll();
    runOn(m_macThread, [&] { m_controller->initialize(SYMI::CTokenRef()); });
    EXPECT_EQ(m_system.master, m_callback.get());
    m_controller->enterInitialRunMode(0, 0);
    settle();
    EXPECT_EQ(m_system.take(), (Strings{"change 0,0"}));
    finishChange();
    EXPECT_EQ(m_client->take(), (Strings{"changed 0,0"}));
    EXPECT_EQ(m_controller->getModeText(), "Sewing");

    request(1, 0);
    EXPECT_EQ(m_system.take(), (Strings{"change 1,0"}));
    finishChange();
    EXPECT_EQ(m_client->take(), (Strings{"changed 1,0"}));
    EXPECT_EQ(m_recorder.take(),
              (Strings{"Enter working", "Enter setInitialMode", "Enter wait", "Transition wait->ChangingMode",
                       "Exit wait", "Exit setInitialMode", "Enter ChangingMode", "Transition ChangingMode->InMode",
                       "Exit ChangingMode", "Enter InMode", "Transition InMode->OkForModeChange", "Exit InMode",
                       "Enter OkForModeChange", "Transition OkForModeChange->ChangingMode", "Exit OkForModeChange",
                       "Enter ChangingMode", "Transition ChangingMode->InMode", "Exit ChangingMode", "Enter InMode"}));
    std::int32_t run = -1;
    std::int32_t sub = -1;
    MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(run, sub);
    EXPECT_EQ(run, 1);
    EXPECT_EQ(sub, 0);
}

TEST_F(ModeController, AnEmptyWhiteListRefusesTheChangeWithAnError)
{
    startIn(0, 0);
    testing::internal::CaptureStdout();
    request(1, 0);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("MAC/Error/Default> Mode change from 'Sewing' to 'Embroidery' is not allowed!"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("MACConfig: run mode is missing in config:0"), std::string::npos);
    EXPECT_EQ(m_client->take(), (Strings{"not set 1,0"}));
    EXPECT_TRUE(m_system.take().empty());
}

TEST_F(ModeController, TheCurrentPairIsAnsweredAtOnceWithoutAChange)
{
    allowAll();
    startIn(2, 17);
    request(2, 17);
    EXPECT_EQ(m_client->take(), (Strings{"changed 2,17"}));
    EXPECT_TRUE(m_system.take().empty());
    EXPECT_TRUE(m_controller->getStack().isEmpty());
}

TEST_F(ModeController, PreviousRunModeDropsTheModesOfTheCurrentRunMode)
{
    allowAll();
    startIn(0, 0);
    request(1, 0);
    finishChange();
    request(1, 1);
    finishChange();
    m_client->take();
    ASSERT_EQ(m_controller->getStack().getSize(), 2U);

    MACI::CMsgMACChangeToPreviousRunMode::CMsgMACChangeToPreviousRunModeSender previousRunMode;
    previousRunMode.sendMsgMACChangeToPreviousRunMode();
    settle();
    EXPECT_EQ(m_system.take(), (Strings{"change 1,0", "change 1,1", "change 0,0"}));
    finishChange();
    EXPECT_EQ(m_client->take(), (Strings{"changed 0,0"}));
    EXPECT_TRUE(m_controller->getStack().isEmpty());

    // Previous mode with an empty stack is refused; previous run mode is not answered.
    MACI::CMsgMACChangeToPreviousSystemMode::CMsgMACChangeToPreviousSystemModeSender previousMode;
    previousMode.sendMsgMACChangeToPreviousSystemMode();
    previousRunMode.sendMsgMACChangeToPreviousRunMode();
    settle();
    EXPECT_EQ(m_client->take(), (Strings{"not set 10,207"}));
}

TEST_F(ModeController, PreviousModeTakesTheTopOfTheStack)
{
    allowAll();
    startIn(0, 0);
    request(1, 0);
    finishChange();
    request(1, 1);
    finishChange();
    m_system.take();
    m_client->take();
    MACI::CMsgMACChangeToPreviousSystemMode::CMsgMACChangeToPreviousSystemModeSender previousMode;
    previousMode.sendMsgMACChangeToPreviousSystemMode();
    settle();
    EXPECT_EQ(m_system.take(), (Strings{"change 1,0"}));
}

TEST_F(ModeController, RequestsAreRefusedWhileLockedOrWhileAChangeRuns)
{
    allowAll();
    startIn(0, 0);
    {
        MACI::CMsgMACLockSystemMode::CLockSystemMode lock;
        settle();
        request(1, 0);
        EXPECT_EQ(m_client->take(), (Strings{"not set 1,0"}));
    }
    settle();
    request(1, 0);
    // The change runs: a second request is refused, not queued.
    request(3, 0);
    EXPECT_EQ(m_client->take(), (Strings{"not set 3,0"}));
    finishChange();
    EXPECT_EQ(m_client->take(), (Strings{"changed 1,0"}));

    // An unlock without a lock (a script or a host can send one) leaves the
    // mode unlocked and asserts nothing.
    MACI::CMsgMACLockSystemMode::CMsgMACLockSystemModeSender locks;
    locks.sendMsgMACLockSystemMode(false);
    settle();
    EXPECT_EQ(m_controller->getLockCount(), 0);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(ModeController, StitchRegulatorSubModeIsRemembered)
{
    allowAll();
    startIn(0, 0);
    request(6, 0);
    EXPECT_EQ(m_system.take(), (Strings{"change 6,0"}));
    finishChange();
    request(6, 5);
    finishChange();
    request(0, 0);
    finishChange();
    m_system.take();
    request(6, 0);
    EXPECT_EQ(m_system.take(), (Strings{"change 6,5"}));
    finishChange();
}

TEST_F(ModeController, UICalibrationAsFirstModeIsNotAnnouncedAndTheNextFirstModeIs)
{
    runOn(m_macThread, [&] { m_controller->initialize(SYMI::CTokenRef()); });
    m_controller->enterInitialRunMode(5, 0);
    settle();
    finishChange();
    EXPECT_TRUE(m_client->take().empty());
    m_controller->enterInitialRunMode(0, 0);
    settle();
    finishChange();
    EXPECT_EQ(m_system.take(), (Strings{"change 5,0", "change 0,0"}));
    EXPECT_EQ(m_client->take(), (Strings{"changed 0,0"}));
    EXPECT_TRUE(m_controller->isInMode());
}

TEST_F(ModeController, TerminationFromInModeAsksTheSystemManager)
{
    startIn(0, 0);
    m_controller->requestTermination();
    settle();
    EXPECT_EQ(m_system.take(), (Strings{"terminate"}));
    EXPECT_TRUE(m_controller->isTerminated());
}

class CWelcomeListener : public MACI::CMsgMACSystemInitialized::CMsgMACSystemInitializedReceiver {
public:
    void onMsgMACSystemInitialized(const MACI::CMsgMACSystemInitialized& message) override
    {
        seen.push_back(message.getWelcomeText());
    }
    Strings seen;
};

// The investigation on the manual clock, with the controller started and
// no autorun file (no file access is installed).
class StartupInvestigation : public ModeController {
protected:
    void SetUp() override
    {
        ModeController::SetUp();
        runOn(m_macThread, [&] { m_controller->initialize(SYMI::CTokenRef()); });
        m_investigator = makeOn<MAC::CStartupModeInvestigator>(m_macThread, m_controller.get(), nullptr, m_macThread);
        m_callback->setInvestigator(m_investigator.get());
        m_welcome = makeOn<CWelcomeListener>(m_clientThread);
        m_recorder.watch(*m_investigator, "SMI");
        runOn(m_macThread, [&] { m_investigator->initialize(SYMI::CTokenRef()); });
        m_recorder.take();
    }
    void TearDown() override
    {
        destroyOn(m_clientThread, m_welcome);
        m_callback->setInvestigator(nullptr);
        destroyOn(m_macThread, m_investigator);
        ModeController::TearDown();
    }
    Strings investigatorLines()
    {
        Strings lines;
        for (const std::string& line : m_recorder.take()) {
            if (line.rfind("SMI: ", 0) == 0) {
                lines.push_back(line.substr(5));
            }
        }
        return lines;
    }

    std::unique_ptr<MAC::CStartupModeInvestigator> m_investigator;
    std::unique_ptr<CWelcomeListener> m_welcome;
};

TEST_F(StartupInvestigation, PlainStartShowsTheWelcomeAndEntersSewingAfter800ms_sequence)
{
    m_callback->onSystemReady();
    settle();
    EXPECT_EQ(m_welcome->seen, (Strings{""}));
    advance(799);
    settle();
    EXPECT_TRUE(m_system.take().empty());
    advance(1);
    settle();
    EXPECT_EQ(m_system.take(), (Strings{"change 0,0"}));
    EXPECT_TRUE(m_investigator->isDone());
    EXPECT_EQ(investigatorLines(),
              (Strings{"Transition StartingUp->AutomaticUpdate", "Exit StartingUp", "Enter AutomaticUpdate",
                       "Transition AutomaticUpdate->ProductionTest", "Exit AutomaticUpdate", "Enter ProductionTest",
                       "Transition ProductionTest->WelcomeScreen", "Exit ProductionTest", "Enter WelcomeScreen",
                       "Timeout WelcomeScreen@800", "Transition WelcomeScreen->StitchRegulator", "Exit WelcomeScreen",
                       "Enter StitchRegulator", "Transition StitchRegulator->InvestigationDone", "Exit StitchRegulator",
                       "Exit Working", "Enter InvestigationDone"}));
}

TEST_F(StartupInvestigation, TheUserInterfaceEndsTheWelcomeEarly_andTheConfiguredRunModeIsTaken)
{
    m_investigator->setConfiguredRunMode("Setup");
    m_callback->onSystemReady();
    settle();
    MACI::CMsgMACEnterInitialMode::CMsgMACEnterInitialModeSender ui;
    ui.sendMsgMACEnterInitialMode();
    settle();
    EXPECT_EQ(m_system.take(), (Strings{"change 3,0"}));
}

TEST_F(StartupInvestigation, AnInstalledStitchRegulatorFootWins)
{
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender foot;
    foot.sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(248, new PARI::CVariant(true))));
    settle();
    m_callback->onSystemReady();
    settle();
    advance(800);
    settle();
    EXPECT_EQ(m_system.take(), (Strings{"change 6,6"}));
}

TEST_F(StartupInvestigation, AConfiguredNameOfAnotherCaseGivesSewing)
{
    m_investigator->setConfiguredRunMode("setup");
    m_callback->onSystemReady();
    settle();
    advance(800);
    settle();
    EXPECT_EQ(m_system.take(), (Strings{"change 0,0"}));
}

}  // namespace
