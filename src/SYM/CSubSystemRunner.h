// Drives one subsystem manager through its life-cycle steps, on the manager's own thread.
#pragma once

#include "SYM/CSubSystemRunnerStates.h"
#include "SYM/SYMEvents.h"
#include "SYMI/IManagerCB.h"
#include "THMI/CTHMThreadPriorityBooster.h"
#include "oxf/OMReactive.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace SYMI {
class ISubSystemMGR;
}

namespace SYM {

// The system manager sends the runner its step events; the runner calls the
// manager's operation, makes the confirmation token of asynchronous steps
// (waiting for it itself, except for the prepare-termination step, whose
// token reports straight to the system manager) and traces how long each step
// took. A runner owns its manager until it is released; the system manager
// deletes its runners once its behaviour has ended.
class CSubSystemRunner : public OMReactive, public SYMI::IManagerCB {
public:
    // Binds to the manager's thread and starts the behaviour (`Registered`).
    CSubSystemRunner(SYMI::ISubSystemMGR* manager, SYMI::IManagerCB* waiter);
    // Deletes the manager, unless it was released.
    ~CSubSystemRunner() override;

    // Sending, from the system manager's thread. The first three also take
    // the sent time stamp, against which the runner measures its delay.
    void sendNextStep();
    void sendEnterRunMode(std::int32_t runMode, std::int32_t subMode);
    void sendPrepareModeChange(std::int32_t runMode, std::int32_t subMode);
    void sendSystemInitialized();
    void sendSystemCalibrated();
    void sendTerminate();
    void sendFatalError();

    // The waiter of the runner's tokens: traces the step's timing and tells
    // the system manager. Any thread.
    void stepDone() override;
    void stepFailed() override;

    SYMI::ISubSystemMGR* getManager() const { return m_manager; }
    // The runner no longer owns its manager: answers it, undeleted.
    SYMI::ISubSystemMGR* releaseManager() { return std::exchange(m_manager, nullptr); }
    bool isRelationsResolved() const { return m_relationsResolved; }
    void setRelationsResolved() { m_relationsResolved = true; }

    const char* getReactiveName() const override { return "CSubSystemRunner"; }

private:
    friend class CSubSystemRunner_Booting;
    friend class CSubSystemRunner_Calibrating;
    friend class CSubSystemRunner_ConfigurationRead;
    friend class CSubSystemRunner_EnteringRunMode;
    friend class CSubSystemRunner_FatalErrorOccured;
    friend class CSubSystemRunner_Initializing;
    friend class CSubSystemRunner_ModeChangePrepared;
    friend class CSubSystemRunner_NEXTHelperState;
    friend class CSubSystemRunner_Registered;
    friend class CSubSystemRunner_RelationsResolved;
    friend class CSubSystemRunner_RunModeEntered;
    friend class CSubSystemRunner_Running;
    friend class CSubSystemRunner_StepState;
    friend class CSubSystemRunner_SubSystemCreated;
    friend class CSubSystemRunner_TerminationPrepared;
    friend class CSubSystemRunner_Terminating;

    // The steps, called by the states on the runner's thread.
    void createStep();
    bool resolveStep();
    bool readConfigurationStep();
    void initializeStep();
    void calibrateStep();
    void postCalibrateStep();
    void enterRunModeStep(std::int32_t runMode, std::int32_t subMode);
    void prepareModeChangeStep(std::int32_t runMode, std::int32_t subMode);
    void startStep();
    void prepareTerminationStep();
    void terminateStep();
    void systemInitializedCall();
    void systemCalibratedCall();
    void fatalErrorCall();
    // The terminate time-out ran out: the runner is done for good.
    void reportTerminated();
    // A terminate step of a subsystem that was never created: done at once.
    void acknowledgeTerminate();

    // Traces "<name>-><operation>" and takes the step start.
    void beginStep(const std::string& operation);
    // Reports a synchronous step's result to the system manager.
    void reportResult(const char* stepName, bool ok);
    void traceStepTiming(const std::string& stepName) const;
    void generate(OMEvent* event, std::int32_t line);

    // The events of the steps sent to one runner after the other, the runner's own (a pooled one only while its
    // own is still out).
    CRunnerStepEvent<evSYMEnterRunMode> m_enterRunModeEvent{0, 0};
    CRunnerStepEvent<evSYMPrepareModeChange> m_prepareModeChangeEvent{0, 0};
    CRunnerStepEvent<evSYMTerminate> m_terminateEvent;
    bool m_relationsResolved{false};
    std::string m_pendingStepName;
    std::unique_ptr<THMI::CTHMThreadPriorityBooster> m_booster;
    SYMI::ISubSystemMGR* m_manager{nullptr};
    SYMI::IManagerCB* m_waiter{nullptr};
    std::atomic<std::uint64_t> m_stepStart{0};
    std::atomic<std::uint64_t> m_sent{0};

    CSubSystemRunner_Registered m_registered;
    CSubSystemRunner_Booting m_booting;
    CSubSystemRunner_SubSystemCreated m_subSystemCreated;
    CSubSystemRunner_RelationsResolved m_relationsResolvedState;
    CSubSystemRunner_ConfigurationRead m_configurationRead;
    CSubSystemRunner_NEXTHelperState m_nextHelperState;
    CSubSystemRunner_Running m_running;
    CSubSystemRunner_Initializing m_initializing;
    CSubSystemRunner_Calibrating m_calibrating;
    CSubSystemRunner_ModeChangePrepared m_modeChangePrepared;
    CSubSystemRunner_EnteringRunMode m_enteringRunMode;
    CSubSystemRunner_RunModeEntered m_runModeEntered;
    CSubSystemRunner_FatalErrorOccured m_fatalErrorOccured;
    CSubSystemRunner_TerminationPrepared m_terminationPrepared;
    CSubSystemRunner_Terminating m_terminating;
};

}  // namespace SYM
