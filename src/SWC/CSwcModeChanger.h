// The sewing controller's mode changer: takes the manager's run-mode entries and loads the controller's configuration.
#pragma once

#include "SWC/CSwcModeChangerStates.h"

#include "SWCI/SWCEventIds.h"
#include "SYMI/RunModes.h"

#include "oxf/OMEvent.h"
#include "oxf/OMReactive.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace SWC {

class CSewingController;
class CSewingControllerMGR;
class CStitchManager;
class CSwcConfiguration;
class CSwcMode;

// The trigger `toSWCPrepareModeChange` with the coming run mode and sub mode.
class CSwcPrepareModeChange : public OMEvent {
public:
    CSwcPrepareModeChange(std::int32_t runMode, std::int32_t subMode)
        : OMEvent(SWCI::toSWCPrepareModeChangeId), m_runMode(runMode), m_subMode(subMode)
    {
    }
    const char* getClassName() const override { return "toSWCPrepareModeChange"; }
    std::int32_t getRunMode() const { return m_runMode; }
    std::int32_t getSubMode() const { return m_subMode; }

private:
    std::int32_t m_runMode;
    std::int32_t m_subMode;
};

// Owns the controller (until termination) and the four sewing modes; the
// manager posts one event per life-cycle step, and the step completes when
// the event holding its token is gone. Everything runs on the component's
// thread; the two flags are read from other threads.
// ROOT > readyForModeChange | readyToTerminate | sewingMode > sewingWorking
// | SewingSilent | waitForSilentFinished | SewingIdle.
class CSwcModeChanger : public OMReactive {
public:
    // The run mode no real run mode has ("LAST_RUNMODE").
    static constexpr std::int32_t kLastRunMode = SYMI::kRunModeCount;
    static constexpr std::uint32_t kSilentFinishMs = 200;

    CSwcModeChanger(const std::string& name, CStitchManager* stitchManager, CSewingControllerMGR* manager,
                    OMThread* thread);
    ~CSwcModeChanger() override;
    CSwcModeChanger(const CSwcModeChanger&) = delete;
    CSwcModeChanger& operator=(const CSwcModeChanger&) = delete;

    const char* getReactiveName() const override { return "CSwcModeChanger"; }

    // The controller's configuration step.
    virtual bool readConfiguration();
    virtual bool isSewingSilentMode(std::int32_t runMode, std::int32_t subMode);
    virtual bool isSewingIdleMode(std::int32_t runMode, std::int32_t subMode);
    virtual bool isButtonholeCalibrationMode(std::int32_t runMode, std::int32_t subMode);
    virtual bool isSewingWorkingMode(std::int32_t runMode, std::int32_t subMode);

    // Starts the behaviour and initialises the controller; false when either fails.
    bool initialize();
    void doStart();
    void prepareModeChange(std::int32_t runMode, std::int32_t subMode);

    const CSwcConfiguration& getConfiguration() const;
    CSewingController* getController() const { return m_controller.get(); }
    CSwcMode* getCurrentMode() const { return m_currentMode; }
    CSwcMode* getRegularMode() const { return m_regular.get(); }
    CSwcMode* getServiceBalanceAdjustmentMode() const { return m_serviceBalance.get(); }
    CSwcMode* getZrgMode() const { return m_zrg.get(); }
    CSwcMode* getZrgFreeHandMode() const { return m_zrgFreeHand.get(); }
    bool isInSewingMode() const { return m_inSewingMode.load(std::memory_order_relaxed); }
    bool isInSilentMode() const { return m_inSilentMode.load(std::memory_order_relaxed); }
    std::int32_t getCurrentRunMode() const { return m_currentRunMode; }
    std::int32_t getCurrentSubMode() const { return m_currentSubMode; }
    std::int32_t getNextRunMode() const { return m_nextRunMode; }
    std::int32_t getNextSubMode() const { return m_nextSubMode; }

    // Actions of the states.
    CSwcMode* modeFor(OMEventId enterEvent) const;
    void switchSewingMode(CSwcMode* mode);
    void stopCurrentMode(std::int32_t runMode);
    void forgetCurrentMode() { m_currentMode = nullptr; }
    bool leavesSewing(const CSwcPrepareModeChange& request);
    void setNext(const CSwcPrepareModeChange& request);
    void setCurrent(const CSwcPrepareModeChange& request);
    void setInSewingMode(bool on) { m_inSewingMode.store(on, std::memory_order_relaxed); }
    void setInSilentMode(bool on) { m_inSilentMode.store(on, std::memory_order_relaxed); }
    void enterReadyForModeChange();
    void enterSewingWorking();
    void exitSewingMode();
    void finishSilentPhase();
    void shutdownController();
    void terminate();
    void disableNotification();

private:
    std::string m_name;
    CStitchManager* m_stitchManager;
    CSewingControllerMGR* m_manager;
    std::unique_ptr<CSewingController> m_controller;
    std::unique_ptr<CSwcMode> m_regular;
    std::unique_ptr<CSwcMode> m_serviceBalance;
    std::unique_ptr<CSwcMode> m_zrg;
    std::unique_ptr<CSwcMode> m_zrgFreeHand;
    CSwcMode* m_currentMode{nullptr};
    std::int32_t m_currentRunMode{kLastRunMode};
    std::int32_t m_currentSubMode{0};
    std::int32_t m_nextRunMode{kLastRunMode};
    std::int32_t m_nextSubMode{0};
    bool m_startVoteDropped{false};
    std::atomic<bool> m_inSewingMode{false};
    std::atomic<bool> m_inSilentMode{false};
    CSwcModeChanger_readyForModeChange m_readyForModeChange;
    CSwcModeChanger_readyToTerminate m_readyToTerminate;
    CSwcModeChanger_sewingMode m_sewingMode;
    CSwcModeChanger_sewingWorking m_sewingWorking;
    CSwcModeChanger_SewingSilent m_sewingSilent;
    CSwcModeChanger_waitForSilentFinished m_waitForSilentFinished;
    CSwcModeChanger_SewingIdle m_sewingIdle;

    friend class CSwcModeChanger_readyForModeChange;
    friend class CSwcModeChanger_sewingMode;
    friend class CSwcModeChanger_sewingWorking;
    friend class CSwcModeChanger_SewingSilent;
    friend class CSwcModeChanger_waitForSilentFinished;
    friend class CSwcModeChanger_SewingIdle;
};

}  // namespace SWC
