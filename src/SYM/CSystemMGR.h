// The system manager: drives every subsystem through its life cycle, its run modes and the shut-down.
#pragma once

#include "SYM/CSubSystemList.h"
#include "SYM/CSystemMGRStates.h"
#include "BTI/CVersionInfo.h"
#include "SYMI/IManagerCB.h"
#include "SYMI/ISystemMGR.h"
#include "THMI/CTHMThreadPriorityBooster.h"
#include "oxf/OMProtected.h"
#include "oxf/OMReactive.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

class OMOSEventFlag;

namespace SYM {

// One instance, a reactive object on the framework's main thread ("SYM").
// Within a phase the subsystems are stepped one at a time: the current
// runner gets `evSYMNextStep` and its completion comes back as `evSYMDone`.
// Preparing a mode change and terminating go from the last subsystem to
// the first. After the final pause its behaviour ends; once it has ended it
// deletes its runners (not their managers, which stay in their slots) and
// wakes the start-up thread, which may then delete the object.
class CSystemMGR : public OMReactive, public SYMI::IManagerCB, public SYMI::ISystemMGR {
public:
    static constexpr const char* kThreadName = "SYM";

    // Asserts when an instance exists. Makes the termination event flag, the
    // manager on the framework's main thread, and starts its behaviour.
    static void createInstance();
    // Asserts when there is none (and answers null).
    static CSystemMGR* getInstance();

    // The start-up thread's hand-over: `announceSubSystemsRegistered`, then
    // `waitForTermination`.
    static void startAndWaitForTermination();
    // Every subsystem has registered: booting begins.
    static void announceSubSystemsRegistered();
    // Blocks until the system has terminated (no time limit); then empties
    // the instance slot and deletes the event flag. Asserts without a flag.
    static void waitForTermination();

    // Waits for a dispatch under way (framework). Runners still held are
    // deleted and with them their managers; managers of runners released at
    // the end of the behaviour are not.
    ~CSystemMGR() override;

    void registerSubSystem(SYMI::ISubSystemMGR* manager) override;
    bool isSubSystemRegistered(const std::string& name) override;
    void resolveRelation(SYMI::ISubSystemMGR* usedManager) override;
    void registerModeMaster(SYMI::IChangeRunModeCB* modeMaster) override;
    void changeRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::IChangeRunModeCB* requester) override;
    void terminate() override;

    // Any thread: a step is done, or it failed.
    void stepDone() override;
    void stepFailed() override;

    const CSubSystemList& getSubSystemList() const { return m_list; }
    const BTI::CVersionInfo& getVersionInfo() const { return m_version; }

    const char* getReactiveName() const override { return "CSystemMGR"; }

protected:
    // Wakes the start-up thread: only now, after the exit actions of the
    // final states, has nothing of the system manager's behaviour left to run.
    void onBehaviorEnded() override;

private:
    friend class CSystemMGR_BootingSubSystems;
    friend class CSystemMGR_SteppedPhase;
    friend class CSystemMGR_FatalErrorOccured;
    friend class CSystemMGR_Pause;
    friend class CSystemMGR_PrepareModeChange;
    friend class CSystemMGR_PrepareTermination;
    friend class CSystemMGR_ResolvingRelations;
    friend class CSystemMGR_RestingState;
    friend class CSystemMGR_RunModeSet;
    friend class CSystemMGR_SettingRunMode;
    friend class CSystemMGR_Started;
    friend class CSystemMGR_Terminate;
    friend class CSystemMGR_Terminating;
    friend class CSystemMGR_WaitOnFirstSubSystemRegister;
    friend class CSystemMGR_WaitOnSubSystemRegister;

    CSystemMGR();

    // Actions of the states, on the system manager's thread.
    void registerSystemThread();
    void appendRunner(SYMI::ISubSystemMGR* manager);
    void takePhaseStart();
    // Takes the phase start and steps the first runner.
    void startPhase();
    void nextStep();
    void tracePhaseElapsed(const char* phaseName) const;
    void traceStartBanner() const;
    // Info: the pools' count, blocks and memory (reserved, and used so far).
    void tracePoolTotals() const;
    // Steps the first runner whose relations are not resolved; false when
    // every runner is resolved.
    bool resolveNextSubSystem();
    void setRelationsFinal() { m_relationsFinal = true; }
    void registerModeMasterAction(SYMI::IChangeRunModeCB* modeMaster);
    void announceSystemReady();
    // Every subsystem is told that the system is initialised / calibrated.
    void sendSystemInitialized();
    void sendSystemCalibrated();
    bool isModeMaster(const SYMI::IChangeRunModeCB* requester) const;
    void traceIgnoredRequester() const;
    void refuseChange(SYMI::IChangeRunModeCB* requester, std::int32_t line);
    void enterRunModeStart(std::int32_t runMode, std::int32_t subMode);
    void sendEnterRunModeToCurrent();
    void announceRunModeSet();
    // The first time every subsystem has entered its run mode the start is
    // over: what the heap holds free goes back to the system, once.
    void releaseStartHeapOnce();
    void prepareModeChangeStart(std::int32_t runMode, std::int32_t subMode);
    void sendPrepareModeChangeToCurrent();
    void sendTerminateToLast();
    // False when the first runner was the current one.
    bool sendTerminateToPrevious();
    void fatalErrorAction();
    // A termination request that came while the system was not resting; it
    // is taken up when the system rests (started, run mode set, failed).
    void holdTermination();
    bool isTerminationHeld() const { return m_terminationHeld; }
    void finish();

    void traceInfo(const char* text) const;
    void generate(OMEvent* event, std::int32_t line);

    OMProtected m_namesLock;
    std::set<std::string> m_registeredNames;
    std::uint64_t m_phaseStart{0};
    std::atomic<std::uint64_t> m_lastCompletion{0};
    std::int32_t m_runMode{0};
    std::int32_t m_subMode{0};
    std::atomic<bool> m_relationsFinal{false};
    BTI::CVersionInfo m_version;
    CSubSystemList m_list;
    SYMI::IChangeRunModeCB* m_modeMaster{nullptr};
    bool m_terminationHeld{false};
    bool m_startHeapReleased{false};

    CSystemMGR_WaitOnFirstSubSystemRegister m_waitOnFirstSubSystemRegister;
    CSystemMGR_WaitOnSubSystemRegister m_waitOnSubSystemRegister;
    CSystemMGR_FatalErrorOccured m_fatalErrorOccured;
    CSystemMGR_BootingSubSystems m_bootingSubSystems;
    CSystemMGR_SteppedPhase m_creatingSubSystems;
    CSystemMGR_ResolvingRelations m_resolvingRelations;
    CSystemMGR_SteppedPhase m_readingConfiguration;
    CSystemMGR_SteppedPhase m_initializing;
    CSystemMGR_SteppedPhase m_calibrating;
    CSystemMGR_SteppedPhase m_postcalibrating;
    CSystemMGR_Started m_started;
    CSystemMGR_SettingRunMode m_settingRunMode;
    CSystemMGR_RunModeSet m_runModeSet;
    CSystemMGR_PrepareModeChange m_prepareModeChange;
    CSystemMGR_Terminate m_terminate;
    CSystemMGR_PrepareTermination m_prepareTermination;
    CSystemMGR_Terminating m_terminating;
    CSystemMGR_Pause m_pause;

    std::unique_ptr<THMI::CTHMThreadPriorityBooster> m_booster;
};

}  // namespace SYM
