// The start-up mode investigation: decides the machine's first mode once the system is initialised.
#pragma once

#include "AUCI/IAUCPreferredModeCB.h"
#include "MACI/CMsgMACEnterInitialMode.h"
#include "MACI/CMsgMACSystemInitialized.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "SERI/IComplexType.h"
#include "SRCI/IPTCPreferredModeCB.h"
#include "SYMI/CTokenRef.h"
#include "TCSI/CObservableReactive.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

#include <cstdint>
#include <memory>
#include <string>

class OMThread;

namespace CMDI {
class CCmdExecuterSet;
}

namespace PARI {
class CPublicParamSetPacker;
}

namespace VFM {
class CKeyCodeHandler;
}

namespace MAC {

class CModeController;
class CStartupKeyState;
class CStartupModeInvestigator;

class CStartupModeInvestigatorState final : public OMOwnedState<CStartupModeInvestigator> {
public:
    enum EId {
        kWorking,
        kStartingUp,
        kAutomaticUpdate,
        kProductionTest,
        kUICalibration,
        kWelcomeScreen,
        kStitchRegulator,
        kInvestigationDone
    };

    CStartupModeInvestigatorState(CStartupModeInvestigator& owner, OMState& parent, const char* name, EId id,
                                  OMStateKind kind = OMStateKind::Leaf);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
    bool goTo(OMState& target) { return transitionTo(target); }
    OMTimeoutHandle startTimeout(std::uint32_t ms) { return scheduleTimeout(ms); }
    void stopTimeout(OMTimeoutHandle& handle) { cancelTimeout(handle); }
    static bool isTimeoutOf(const OMEvent& event, OMTimeoutHandle handle) { return isTimeout(event, handle); }
    EId getId() const { return m_id; }

private:
    EId m_id;
};

// ROOT: Working (default: StartingUp, AutomaticUpdate, ProductionTest,
// UICalibration, WelcomeScreen, StitchRegulator), InvestigationDone.
// The automatic update and the production test are asked through their
// installed providers; without one the investigator answers the question
// itself with "no". The service key (function 29) and the calibration key
// (function 28) are start-up key states on the investigator's own key-code
// handler. Configuration "StartupModeInvestigator": "RunMode", "SubMode"
// (the run mode to start in; Sewing when it names none).
// The reactive base comes first: the framework's deleting operator then
// frees the object at the address it is given.
class CStartupModeInvestigator final : public TCSI::CObservableReactive,
                                       public SRCI::IPTCPreferredModeCB,
                                       public AUCI::IAUCPreferredModeCB,
                                       public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                                       public SERI::IComplexType,
                                       public MACI::CMsgMACEnterInitialMode::CMsgMACEnterInitialModeReceiver,
                                       public MACI::CMsgMACSystemInitialized::CMsgMACSystemInitializedSender {
public:
    static constexpr const char* kClassName = "StartupModeInvestigator";
    static constexpr std::uint32_t kWelcomeMs = 800;
    static constexpr std::uint32_t kDebugWelcomeMs = 10000;
    static constexpr std::int32_t kServiceKeyFunction = 29;
    static constexpr std::int32_t kCalibrationKeyFunction = 28;

    // Asserts on a null thread. Construct it on `thread`.
    CStartupModeInvestigator(CModeController* controller, PARI::CPublicParamSetPacker* machineSet, OMThread* thread);
    ~CStartupModeInvestigator() override;

    const char* getReactiveName() const override { return "CStartupModeInvestigator"; }
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // Starts the investigator, then its key-code handler, then the two key
    // states; fails the token when a machine does not start.
    void initialize(SYMI::CTokenRef token);
    void deinitialize(SYMI::CTokenRef token);
    bool resolveRelations() const;
    bool isWaitingForCalibration() const { return m_waitingForCalibration; }
    bool isDone() const { return m_done.isActive(); }
    // Posted by the mode-master callback when initialisation is done.
    void onSystemManagerDone();
    void productionTestRequested(bool requested, std::int32_t subMode, std::int32_t runMode) override;
    void automaticUpdateRequested(bool requested, std::int32_t subMode, std::int32_t runMode) override;

    void setConfiguredRunMode(const std::string& runMode) { m_runMode = runMode; }
    const std::string& getConfiguredRunMode() const { return m_runMode; }
    // Whether a user interface calibrates the touch screen and then sends
    // `CMsgMACEnterInitialMode`. Without one (the default: none does yet)
    // the calibration key is reported and the start goes on as without it,
    // so that the machine does not wait for ever in the calibration mode.
    void setUICalibrationAvailable(bool available) { m_uiCalibrationAvailable = available; }
    // Set by hand, or a touch control is installed.
    bool isUICalibrationAvailable() const;
    // Keeps the autorun file's script (the manager's start-up scripts);
    // without one the script is not run.
    void setScriptKeeper(CMDI::CCmdExecuterSet* keeper) { m_scriptKeeper = keeper; }
    CStartupKeyState& getServiceKey() { return *m_serviceKey; }
    CStartupKeyState& getCalibrationKey() { return *m_calibrationKey; }

    void onMsgMACEnterInitialMode(const MACI::CMsgMACEnterInitialMode& message) override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

    void enterState(CStartupModeInvestigatorState& state);
    void exitState(CStartupModeInvestigatorState& state);
    bool handleIn(CStartupModeInvestigatorState& state, const OMEvent& event);

private:
    void post(OMEvent* event, std::int32_t line);
    void decide(std::int32_t runMode, std::int32_t subMode);
    void deinitializeKeys();
    bool tryCalibrationKey();
    bool tryAutorun();
    std::string getWelcomeText() const;

    bool m_waitingForCalibration{false};
    bool m_footInstalled{false};
    std::string m_runMode;
    std::string m_subMode;
    bool m_uiCalibrationAvailable{false};
    CMDI::CCmdExecuterSet* m_scriptKeeper{nullptr};
    std::uint16_t m_objectId{1};
    CModeController* m_controller{nullptr};
    PARI::CPublicParamSetPacker* m_machineSet{nullptr};
    OMTimeoutHandle m_welcomeTimeout{};
    std::unique_ptr<VFM::CKeyCodeHandler> m_keyCodeHandler;
    std::unique_ptr<CStartupKeyState> m_serviceKey;
    std::unique_ptr<CStartupKeyState> m_calibrationKey;

    CStartupModeInvestigatorState m_working;
    CStartupModeInvestigatorState m_startingUp;
    CStartupModeInvestigatorState m_automaticUpdate;
    CStartupModeInvestigatorState m_productionTest;
    CStartupModeInvestigatorState m_uiCalibration;
    CStartupModeInvestigatorState m_welcomeScreen;
    CStartupModeInvestigatorState m_stitchRegulator;
    CStartupModeInvestigatorState m_done;
};

}  // namespace MAC
