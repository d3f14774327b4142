// The mode controller: decides every change of run mode and sub-mode under the lock count, the white list and the main drive's vote.
#pragma once

#include "MAC/CModeChangeRestrictor.h"
#include "MAC/CPreviousModeStack.h"
#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/CMsgMACChangeToPreviousRunMode.h"
#include "MACI/CMsgMACChangeToPreviousSystemMode.h"
#include "MACI/CMsgMACEnterInitialMode.h"
#include "MACI/CMsgMACLockSystemMode.h"
#include "MACI/CMsgMACRequestedSystemModeNotSet.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "MACI/CMsgMACUnlockAndChangeToPreviousSystemMode.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CPublicParamSetPacker.h"
#include "SYMI/CTokenRef.h"
#include "TCSI/CObservableReactive.h"
#include "TCSI/CObservableValue.h"
#include "UMSI/CMsgUMSDisableStart.h"
#include "UMSI/CMsgUMSDisableStartResult.h"
#include "oxf/OMOwnedState.h"

#include <cstdint>
#include <memory>
#include <string>

class OMEvent;
class OMThread;

namespace MAC {

class CChangeRunModeCB;
class CModeController;

// One state of the controller; what it does on entry, exit and per event is
// the controller's (`enterState`, `exitState`, `handleIn`).
class CModeControllerState final : public OMOwnedState<CModeController> {
public:
    enum EId {
        kWorking,
        kSetInitialMode,
        kWait,
        kChageToUICalibration,
        kUICalibrationActive,
        kOkForModeChange,
        kChangingMode,
        kInMode,
        kOkForTermination,
        kTerminate,
    };

    CModeControllerState(CModeController& owner, OMState& parent, const char* name, EId id,
                         OMStateKind kind = OMStateKind::Leaf);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
    bool goTo(OMState& target) { return transitionTo(target); }
    EId getId() const { return m_id; }

private:
    EId m_id;
};

// ROOT
//   working (default)
//     setInitialMode (default): wait (default), chageToUICalibration, UICalibrationActive
//     OkForModeChange, ChangingMode, InMode, OkForTermination
//   Terminate
// Runs on the machine controller's thread; every receiver delivers there.
// Before every change and the termination it bans the start of the main
// drive and waits for the drive's answer: a drive that was moving refuses
// the change. Without a main drive (nobody receives the ban) a change goes
// on at once. Its ban is lifted whenever it is in a mode again.
class CModeController final
    : public TCSI::CObservableReactive,
      public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeReceiver,
      public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender,
      public MACI::CMsgMACRequestedSystemModeNotSet::CMsgMACRequestedSystemModeNotSetSender,
      public MACI::CMsgMACChangeToPreviousSystemMode::CMsgMACChangeToPreviousSystemModeReceiver,
      public MACI::CMsgMACLockSystemMode::CMsgMACLockSystemModeReceiver,
      public MACI::CMsgMACUnlockAndChangeToPreviousSystemMode::CMsgMACUnlockAndChangeToPreviousSystemModeReceiver,
      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
      public MACI::CMsgMACChangeToPreviousRunMode::CMsgMACChangeToPreviousRunModeReceiver,
      public MACI::CMsgMACEnterInitialMode::CMsgMACEnterInitialModeReceiver,
      public PARI::CPublicParamSetPacker::CPublicParamSetPackerCB,
      public UMSI::CMsgUMSDisableStart::CMsgUMSDisableStartSender,
      public UMSI::CMsgUMSDisableStartResult::CMsgUMSDisableStartResultReceiver {
public:
    static constexpr std::int32_t kNoRunMode = 10;
    static constexpr std::int32_t kNoSubMode = 207;
    // "ZRG_PRESSER_FOOT_INSTALLED".
    static constexpr std::int32_t kStitchRegulatorFootParameter = 248;

    // Asserts on a null thread. Construct it on `thread`.
    CModeController(const std::string& managerName, OMThread* thread);
    ~CModeController() override;

    const char* getReactiveName() const override { return "CModeController"; }
    const char* getClassName() const override { return "CModeController"; }

    // Registers the mode-master callback with the system manager and starts
    // the state machine; fails the token when the start fails.
    void initialize(SYMI::CTokenRef token);
    // The white list, then the history set "MACHistory", then the machine
    // set. True: what is missing is reported and the machine starts.
    bool readConfiguration();
    bool resolveRelations();
    PARI::CPublicParamSetPacker& getMachineSet() { return *m_machineSet; }

    // The first mode, from the start-up mode investigator.
    void enterInitialRunMode(std::int32_t runMode, std::int32_t subMode);
    // The mode the machine enters after its start-up, as the investigator decides it: the stitch regulator with
    // its foot installed, embroidery with the module attached, else the configured run mode (Sewing when it
    // names none of this machine's, or UICalibration).
    static SModePair chooseInitialMode(bool footInstalled, const std::string& configuredRunMode);
    // The configured run mode of the start-up (the investigator's "RunMode"), kept for later initial modes.
    void setConfiguredRunMode(const std::string& runMode) { m_configuredRunMode = runMode; }
    void onSystemManagerDone();
    void requestTermination();
    void changeRunMode(std::int32_t runMode, std::int32_t subMode);
    void changeToPreviousMode();
    void changeToPreviousRunMode();

    void setModeMaster(CChangeRunModeCB* modeMaster) { m_modeMaster = modeMaster; }
    CChangeRunModeCB* getModeMaster() const { return m_modeMaster; }

    // For tests and the monitor.
    std::int32_t getRunMode() const { return m_runMode; }
    std::int32_t getSubMode() const { return m_subMode; }
    std::int32_t getLockCount() const { return m_lockCount; }
    const CPreviousModeStack& getStack() const { return m_stack; }
    CModeChangeRestrictor& getWhiteList() { return m_whiteList; }
    std::string getModeText() const { return m_modeText.getValue(); }
    bool isInMode() const { return m_inMode.isActive(); }
    bool isTerminated() const { return m_terminate.isActive(); }

    void onMsgMACChangeSystemMode(const MACI::CMsgMACChangeSystemMode& message) override;
    void onMsgMACChangeToPreviousSystemMode(const MACI::CMsgMACChangeToPreviousSystemMode& message) override;
    void onMsgMACChangeToPreviousRunMode(const MACI::CMsgMACChangeToPreviousRunMode& message) override;
    // The user interface ends a touch calibration started by run mode UICalibration after the start-up: the
    // machine enters its initial mode (during the start-up the investigator takes the request).
    void onMsgMACEnterInitialMode(const MACI::CMsgMACEnterInitialMode& message) override;
    void onMsgMACLockSystemMode(const MACI::CMsgMACLockSystemMode& message) override;
    void onMsgMACUnlockAndChangeToPreviousSystemMode(
        const MACI::CMsgMACUnlockAndChangeToPreviousSystemMode& message) override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    // The main drive's answer to the ban: State 0 lets the change go on, 1
    // refuses it.
    void onMsgUMSDisableStartResult(const UMSI::CMsgUMSDisableStartResult& message) override;
    // The history set changed: it is stored.
    void onParameterChanged(const PARI::CParameterRef& parameter) override;

    // The state behaviour (called by the states).
    void enterState(CModeControllerState::EId state);
    void exitState(CModeControllerState::EId state);
    bool handleIn(CModeControllerState& state, const OMEvent& event);

private:
    bool handleInMode(CModeControllerState& state, const OMEvent& event);
    bool handleSetInitialMode(CModeControllerState& state, const OMEvent& event);
    void refuse(std::int32_t runMode, std::int32_t subMode);
    // The announcement of the pair that a request asked for and that is set already.
    void confirmCurrent(std::int32_t runMode, std::int32_t subMode);
    bool refuseWhileChanging(const OMEvent& event, const char* previousModeText, const char* previousRunModeText);
    void warn(const std::string& text) const;
    void askSystemManagerToChange();
    void askMainDrive();
    void applyStitchRegulatorRule();
    void decrementLock();
    void post(OMEvent* event, std::int32_t line);
    void setCurrent(std::int32_t runMode, std::int32_t subMode);

    std::int32_t m_runMode{0};
    std::int32_t m_subMode{0};
    std::int32_t m_runModeBefore{0};
    std::int32_t m_subModeBefore{0};
    TCSI::CObservableString m_modeText;
    std::int32_t m_lockCount{0};
    // The sub-mode of the stitch regulator asked for last (free hand or sewing).
    std::int32_t m_stitchRegulatorSubMode{0};
    bool m_fromStack{false};
    std::string m_configuredRunMode;
    std::unique_ptr<PARI::CPublicParamSetPacker> m_historySet;
    std::unique_ptr<PARI::CPublicParamSetPacker> m_machineSet;
    CChangeRunModeCB* m_modeMaster{nullptr};
    CPreviousModeStack m_stack;
    CModeChangeRestrictor m_whiteList;

    CModeControllerState m_working;
    CModeControllerState m_setInitialMode;
    CModeControllerState m_wait;
    CModeControllerState m_chageToUICalibration;
    CModeControllerState m_uiCalibrationActive;
    CModeControllerState m_okForModeChange;
    CModeControllerState m_changingMode;
    CModeControllerState m_inMode;
    CModeControllerState m_okForTermination;
    CModeControllerState m_terminate;
};

}  // namespace MAC
