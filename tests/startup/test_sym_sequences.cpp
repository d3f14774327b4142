// The life of the system manager and its subsystem runners, read from the framework's state trace.
#include "StartupFixture.h"

#include "SYM/CSubSystemRunner.h"
#include "SYM/CSystemMGR.h"
#include "SYMI/ISubSystemMGR.h"
#include "SYMI/ISystemMGR.h"
#include "SYMI/RunModes.h"
#include "oxf/IOxfTraceObserver.h"
#include "oxf/OMState.h"
#include "oxf/OXF.h"
#include "support/CStateRecorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Labels the system manager "SYM" and each runner with its manager's name.
std::string labelOf(const OMReactive& reactive)
{
    if (dynamic_cast<const SYM::CSystemMGR*>(&reactive) != nullptr) {
        return "SYM";
    }
    if (const auto* runner = dynamic_cast<const SYM::CSubSystemRunner*>(&reactive)) {
        return runner->getManager()->getName();
    }
    return {};
}

// The recorder exists before SetUp makes the system manager, so that its
// first entry is recorded too.
class SymSequence : public startuptest::CLifeCycleFixture {
protected:
    SymSequence() { m_states.setLabeller(&labelOf); }

    // The lines of one machine since the last call, without its label.
    Lines take(const std::string& label)
    {
        for (std::string& line : m_states.take()) {
            const std::string machine = line.substr(0, line.find(": "));
            m_pending[machine].push_back(line.substr(machine.size() + 2));
        }
        Lines lines;
        lines.swap(m_pending[label]);
        return lines;
    }

    CStateRecorder m_states;
    std::map<std::string, Lines> m_pending;
};

TEST_F(SymSequence, systemManager_bootsThroughEveryPhaseChangesModeAndTerminatesThroughBye)
{
    startuptest::CTestModeMaster master(m_journal);
    add("A").modeMaster = &master;
    add("B");
    boot();
    EXPECT_EQ(take("SYM"), (Lines{"Enter WaitOnFirstSubSystemRegister",
                                  "Transition WaitOnFirstSubSystemRegister->WaitOnSubSystemRegister",
                                  "Exit WaitOnFirstSubSystemRegister",
                                  "Enter WaitOnSubSystemRegister",
                                  "Transition WaitOnSubSystemRegister->BootingSubSystems",
                                  "Exit WaitOnSubSystemRegister",
                                  "Enter BootingSubSystems",
                                  "Enter CreatingSubSystems",
                                  "Transition CreatingSubSystems->ResolvingRelations",
                                  "Exit CreatingSubSystems",
                                  "Enter ResolvingRelations",
                                  "Transition ResolvingRelations->ReadingConfiguration",
                                  "Exit ResolvingRelations",
                                  "Enter ReadingConfiguration",
                                  "Transition ReadingConfiguration->Initializing",
                                  "Exit ReadingConfiguration",
                                  "Enter Initializing",
                                  "Transition Initializing->Calibrating",
                                  "Exit Initializing",
                                  "Enter Calibrating",
                                  "Transition Calibrating->Postcalibrating",
                                  "Exit Calibrating",
                                  "Enter Postcalibrating",
                                  "Transition Postcalibrating->Started",
                                  "Exit Postcalibrating",
                                  "Enter Started",
                                  "Transition Started->SettingRunMode",
                                  "Exit Started",
                                  "Enter SettingRunMode",
                                  "Transition SettingRunMode->RunModeSet",
                                  "Exit SettingRunMode",
                                  "Enter RunModeSet"}));
    // The start is over: what the heap holds free goes back, once.
    EXPECT_EQ(m_services->getHeapReleases(), 1);

    SYMI::ISystemMGR::getInstance()->changeRunMode(SYMI::kRunModeService, 14, &master);
    settle();
    EXPECT_EQ(m_services->getHeapReleases(), 1);
    EXPECT_EQ(take("SYM"),
              (Lines{"Transition RunModeSet->PrepareModeChange", "Exit RunModeSet", "Enter PrepareModeChange",
                     "Transition PrepareModeChange->SettingRunMode", "Exit PrepareModeChange", "Enter SettingRunMode",
                     "Transition SettingRunMode->RunModeSet", "Exit SettingRunMode", "Enter RunModeSet"}));

    terminate();
    runUntilBye();
    advance(SYM::CSystemMGR_Pause::kPauseMs);
    SYM::CSystemMGR::waitForTermination();
    EXPECT_EQ(take("SYM"),
              (Lines{"Transition RunModeSet->Terminate", "Exit RunModeSet", "Exit BootingSubSystems", "Enter Terminate",
                     "Enter PrepareTermination", "Transition PrepareTermination->Terminating",
                     "Exit PrepareTermination", "Enter Terminating", "Transition Terminating->Pause",
                     "Exit Terminating", "Enter Pause", "Timeout Pause@500", "Exit Pause", "Exit Terminate"}));
}

TEST_F(SymSequence, runner_stepsThroughItsLifeOnItsOwnThread)
{
    startuptest::CTestModeMaster master(m_journal);
    add("A").modeMaster = &master;
    add("B");
    boot();
    EXPECT_EQ(take("B"), (Lines{"Enter Registered",
                                "Transition Registered->Booting",
                                "Exit Registered",
                                "Enter Booting",
                                "Enter SubSystemCreated",
                                "Transition SubSystemCreated->RelationsResolved",
                                "Exit SubSystemCreated",
                                "Enter RelationsResolved",
                                "Transition RelationsResolved->ConfigurationRead",
                                "Exit RelationsResolved",
                                "Enter ConfigurationRead",
                                "Transition ConfigurationRead->NEXTHelperState",
                                "Exit ConfigurationRead",
                                "Enter NEXTHelperState",
                                "Transition NEXTHelperState->Running",
                                "Exit NEXTHelperState",
                                "Exit Booting",
                                "Enter Running",
                                "Enter Initializing",
                                "Transition Initializing->Calibrating",
                                "Exit Initializing",
                                "Enter Calibrating",
                                "Transition Calibrating->ModeChangePrepared",
                                "Exit Calibrating",
                                "Enter ModeChangePrepared",
                                "Transition ModeChangePrepared->EnteringRunMode",
                                "Exit ModeChangePrepared",
                                "Enter EnteringRunMode",
                                "Transition EnteringRunMode->RunModeEntered",
                                "Exit EnteringRunMode",
                                "Enter RunModeEntered"}));

    SYMI::ISystemMGR::getInstance()->changeRunMode(SYMI::kRunModeService, 14, &master);
    settle();
    EXPECT_EQ(
        take("B"),
        (Lines{"Transition RunModeEntered->ModeChangePrepared", "Exit RunModeEntered", "Enter ModeChangePrepared",
               "Transition ModeChangePrepared->EnteringRunMode", "Exit ModeChangePrepared", "Enter EnteringRunMode",
               "Transition EnteringRunMode->RunModeEntered", "Exit EnteringRunMode", "Enter RunModeEntered"}));

    terminate();
    runUntilBye();
    EXPECT_EQ(take("B"),
              (Lines{"Transition Running->TerminationPrepared", "Exit RunModeEntered", "Exit Running",
                     "Enter TerminationPrepared", "Transition TerminationPrepared->Terminating",
                     "Exit TerminationPrepared", "Enter Terminating", "Timeout Terminating@5", "Exit Terminating"}));
}

TEST_F(SymSequence, failedStep_leadsEveryMachineToItsFatalErrorStateAndStillTerminates)
{
    add("A");
    add("B").failReadConfiguration = true;
    boot();
    EXPECT_EQ(take("SYM"), (Lines{"Enter WaitOnFirstSubSystemRegister",
                                  "Transition WaitOnFirstSubSystemRegister->WaitOnSubSystemRegister",
                                  "Exit WaitOnFirstSubSystemRegister", "Enter WaitOnSubSystemRegister",
                                  "Transition WaitOnSubSystemRegister->BootingSubSystems",
                                  "Exit WaitOnSubSystemRegister", "Enter BootingSubSystems", "Enter CreatingSubSystems",
                                  "Transition CreatingSubSystems->ResolvingRelations", "Exit CreatingSubSystems",
                                  "Enter ResolvingRelations", "Transition ResolvingRelations->ReadingConfiguration",
                                  "Exit ResolvingRelations", "Enter ReadingConfiguration",
                                  "Transition BootingSubSystems->FatalErrorOccured", "Exit ReadingConfiguration",
                                  "Exit BootingSubSystems", "Enter FatalErrorOccured"}));
    EXPECT_EQ(
        take("A"),
        (Lines{"Enter Registered", "Transition Registered->Booting", "Exit Registered", "Enter Booting",
               "Enter SubSystemCreated", "Transition SubSystemCreated->RelationsResolved", "Exit SubSystemCreated",
               "Enter RelationsResolved", "Transition RelationsResolved->ConfigurationRead", "Exit RelationsResolved",
               "Enter ConfigurationRead", "Transition Booting->FatalErrorOccured", "Exit ConfigurationRead",
               "Exit Booting", "Enter FatalErrorOccured"}));
    EXPECT_EQ(take("B"),
              (Lines{"Enter Registered", "Transition Registered->Booting", "Exit Registered", "Enter Booting",
                     "Enter SubSystemCreated", "Transition SubSystemCreated->RelationsResolved",
                     "Exit SubSystemCreated", "Enter RelationsResolved", "Transition Booting->FatalErrorOccured",
                     "Exit RelationsResolved", "Exit Booting", "Enter FatalErrorOccured"}));

    terminate();
    runUntilBye();
    advance(SYM::CSystemMGR_Pause::kPauseMs);
    EXPECT_EQ(take("SYM"),
              (Lines{"Transition FatalErrorOccured->Terminate", "Exit FatalErrorOccured", "Enter Terminate",
                     "Enter PrepareTermination", "Transition PrepareTermination->Terminating",
                     "Exit PrepareTermination", "Enter Terminating", "Transition Terminating->Pause",
                     "Exit Terminating", "Enter Pause", "Timeout Pause@500", "Exit Pause", "Exit Terminate"}));
    EXPECT_EQ(take("A"),
              (Lines{"Transition FatalErrorOccured->TerminationPrepared", "Exit FatalErrorOccured",
                     "Enter TerminationPrepared", "Transition TerminationPrepared->Terminating",
                     "Exit TerminationPrepared", "Enter Terminating", "Timeout Terminating@5", "Exit Terminating"}));
}

// Records, with thread and time, when the system manager leaves its final
// state `Pause` (reported as its exit action is about to run). Before it
// records, it gives a start-up thread woken too early the time to show up.
class CExitWitness final : public IOxfTraceObserver {
public:
    void onStateEntered(const OMReactive& /*reactive*/, const OMState& /*state*/) override {}
    void onStateExited(const OMReactive& reactive, const OMState& state) override
    {
        if (labelOf(reactive) != "SYM" || std::strcmp(state.getName(), "Pause") != 0) {
            return;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::milliseconds(200), [this] { return m_woken; });
        m_events.push_back("exit Pause");
        m_exitThread = std::this_thread::get_id();
        m_exitTime = std::chrono::steady_clock::now();
    }
    void onTransition(const OMReactive& /*reactive*/, const OMState& /*source*/, const OMState& /*target*/) override {}
    void onTimeout(const OMReactive& /*r*/, const OMState* /*s*/, std::uint32_t /*ms*/, bool /*stale*/) override {}
    void onEventDropped(const OMReactive& /*r*/, const OMEvent& /*e*/, OMDropReason /*why*/) override {}

    void woken()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back("woken");
        m_wokenThread = std::this_thread::get_id();
        m_wokenTime = std::chrono::steady_clock::now();
        m_woken = true;
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_woken{false};
    Lines m_events;
    std::thread::id m_exitThread;
    std::thread::id m_wokenThread;
    std::chrono::steady_clock::time_point m_exitTime;
    std::chrono::steady_clock::time_point m_wokenTime;
};

TEST_F(SymSequence, startUpThread_isWokenOnlyAfterTheExitActionsOfTheFinalStates)
{
    add("A");
    boot();
    terminate();
    runUntilBye();

    CExitWitness witness;
    IOxfTraceObserver* const previous = OXF::getTraceObserver();
    OXF::setTraceObserver(&witness);
    std::thread startUp([&] {
        SYM::CSystemMGR::waitForTermination();
        witness.woken();
    });
    advance(SYM::CSystemMGR_Pause::kPauseMs);
    startUp.join();
    OXF::setTraceObserver(previous);

    EXPECT_EQ(witness.m_events, (Lines{"exit Pause", "woken"}));
    EXPECT_NE(witness.m_exitThread, witness.m_wokenThread);
    EXPECT_LE(witness.m_exitTime, witness.m_wokenTime);
    EXPECT_TRUE(isEnded());
}

}  // namespace
