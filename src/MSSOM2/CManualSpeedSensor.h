// The manual speed sensor: turns the foot control, the start/stop buttons, the speed slider and the needle button into start, stop, speed and kickback requests for the upper-shaft control.
#pragma once

#include "MSSOM2/CManualSpeedSensorStates.h"
#include "MSSOM2/MSSEvents.h"
#include "MSSI/CMsgMSSResult.h"
#include "MSSI/CMsgMSSSet.h"
#include "KICI/CMsgKICKeyStateChanged.h"
#include "MSGI/CMsgTimer.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "SERI/IComplexType.h"
#include "SYMI/CTokenRef.h"
#include "UICI/CMsgUICMessageBoxClose.h"
#include "UICI/CMsgUICMessageBoxShow.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class OMThread;

namespace PARI {
class CPublicParamSetPacker;
}

namespace MSSOM2 {

// Configuration "MSS_ManualSpeedSensor" (object 1): IOPointFCConnect,
// IOPointFootControl, WaitButtonStartMs, WaitButtonStartEmbMs,
// WaitInactiveMs, PollingRateMs, WaitToggleStopMs, KickBackKeyCode.
//
// Lives on the "MSS" thread with all its parts: their pollers, timers and
// receivers call it there, and every input becomes a triggered operation
// taken inside the call. The upper-shaft control switches it on and off with
// `CMsgMSSResult` (4 and 7 on, 5 off); results answer a request only while
// their Id is not above the last request's sequence number (none before the
// first request). Serves `MSS_IGNORE_CONNECT` (763), publishes
// `MSS_FC_CONNECTED` (765); its parts publish 141 and 156.
class CManualSpeedSensor : public OMReactive,
                           public MSSI::CMsgMSSSet::CMsgMSSSetSender,
                           public MSSI::CMsgMSSResult::CMsgMSSResultReceiver,
                           public SERI::IComplexType,
                           public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowSender,
                           public UICI::CMsgUICMessageBoxClose::CMsgUICMessageBoxCloseSender,
                           public MSGI::CMsgTimer::CMsgTimerReceiver,
                           public KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedSender,
                           public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                           public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                           public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr const char* kClassName = "MSS_ManualSpeedSensor";
    static constexpr const char* kParamSetName = "SRC_CALIBRATION_SSU";
    static constexpr std::int32_t kFootControlPositionId = 141;  // SRC_FOOT_CONTROL_POSITION
    static constexpr std::int32_t kSliderPositionId = 156;       // VXK_SSU_SLIDER_POS
    static constexpr std::int32_t kMinCorrectionId = 271;        // SRC_CALIBRATION_SSU_MIN_VALUE_CORRECTION
    static constexpr std::int32_t kMaxCorrectionId = 272;        // SRC_CALIBRATION_SSU_MAX_VALUE_CORRECTION
    static constexpr std::int32_t kIgnoreConnectId = 763;        // MSS_IGNORE_CONNECT
    static constexpr std::int32_t kFCConnectedId = 765;          // MSS_FC_CONNECTED
    static constexpr std::int32_t kStartStopWithFCId = 827;      // MSS_START_STOP_WITH_FC
    static constexpr std::uint32_t kHeelHoldMs = 250;
    static constexpr std::uint32_t kBackKickHoldMs = 250;
    static constexpr std::int32_t kEmbroideryRunMode = 1;

    // Request and result states of `CMsgMSSSet` and `CMsgMSSResult`.
    enum EState : std::int32_t {
        kAbort = -1,
        kStop = 0,
        kStartFC = 1,
        kStartSU = 2,
        kChange = 3,
        kActivate = 4,
        kDeactivate = 5,
        kKickback = 6,
        kActivateUB = 7,
        kStopNozero = 8,
    };

    // Ranges of the foot control, as its observer reports them.
    enum ERange : std::int32_t {
        kRangeUndefined = -1,
        kRangeInactive = 0,
        kRangeBackward = 2,
        kRangeForward = 3,
        kRangeRestart = 4,
    };

    // Virtual functions of the key input the sensor follows.
    enum EFunction : std::int32_t {
        kNeedleButtonPress = 30,
        kNeedleButtonRelease = 31,
        kStartStopPress = 32,
        kButtonRelease = 33,
        kBackKickPress = 103,
    };

    class CFootControlConnectObserver;
    class CFootControlSensorObserver;
    class CStartStopSensorObserver;
    class CVFMObserver;
    class CChangeNeedleStopPosition;

    // On `thread`, which must be the constructing one and not the
    // framework's main thread.
    explicit CManualSpeedSensor(OMThread* thread);
    ~CManualSpeedSensor() override;
    CManualSpeedSensor(const CManualSpeedSensor&) = delete;
    CManualSpeedSensor& operator=(const CManualSpeedSensor&) = delete;

    const char* getReactiveName() const override { return "CManualSpeedSensor"; }
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // The life cycle, called by the manager on the sensor's thread.
    // Makes the parts: connect, foot control, buttons 32/33 and 103/33,
    // slider, needle button 30/31, needle-stop toggle.
    void createParts();
    // The set "SRC_CALIBRATION_SSU", both configurations and the two points.
    // Whatever is missing or refused is one Error line; its defaults stay.
    // Answers whether everything was read.
    bool readConfiguration();
    // Initialises the connect, foot-control and slider observers with the
    // token, starts the behaviour and the needle-stop toggle.
    void initialise(SYMI::CTokenRef token);

    // What the parts report.
    void onFootControl(std::int32_t value, std::int32_t range);
    void onFootControlConnect(bool connected);
    void onVirtualFunction(std::int32_t function);
    void onSliderChanged(std::int32_t value);

    void onMsgMSSResult(const MSSI::CMsgMSSResult& message) override;
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override;
    void onTimer(const MSGI::CMsgTimer& message) override;

    // The limits of the foot control's input (0 and 0 without one) and of
    // the slider (0 and 100 without one).
    std::int32_t getFootControlLower() const;
    std::int32_t getFootControlUpper() const;
    std::int32_t getSliderLower() const;
    std::int32_t getSliderUpper() const;

    // Actions of the states.
    // slider x foot control x 100 / (FC upper x slider upper - FC lower x
    // slider lower) in signed 64 bits; a negative result or divisor gives 0.
    std::uint32_t computeSpeed() const;
    void sendRequest(std::int32_t state, std::uint32_t value);
    // The speed from the current inputs, then that start request.
    void sendStart(std::int32_t state);
    void sendStopRequest();
    // Switched on again while on. The switch-on may come from a host or a
    // script: the abort passes the door of the request's pool.
    void sendAbort();
    // A change request only when the speed moved.
    void recomputeSpeedAndSendChange();
    void kickbackOn();
    void kickbackOff();
    // MSS_START_STOP_WITH_FC at 1 fails the check and asks for 3.
    bool passesStartCheck();
    void sendKickBackKeyClick();
    void sendKickBackKey(bool pressed);
    void showFootControlMessage();
    void closeFootControlMessage();
    void publishConnected(bool connected);
    // The button hold of the run mode in force.
    std::uint32_t getButtonHoldMs() const;
    void startMessageTimer(std::uint32_t ms);
    void stopMessageTimer() { stopTimer(); }
    void setFootControlValueToUpper() { m_footControlValue = getFootControlUpper(); }
    // Key-code handlers, observers and pollers of the active sensor.
    void startInputs();
    void stopInputs();
    void startFootControlPoller();
    void stopFootControlPoller();

    std::uint32_t getWaitInactiveMs() const { return m_waitInactiveMs; }
    std::uint32_t getKickBackKeyCode() const { return m_kickBackKeyCode; }
    std::int32_t getLastResult() const { return m_lastResult; }
    std::int32_t getFootControlRange() const { return m_footControlRange; }
    std::int32_t getFootControlValue() const { return m_footControlValue; }
    std::int32_t getSliderValue() const { return m_sliderValue; }
    std::uint32_t getSpeed() const { return m_speed; }
    bool isButtonStartAllowed() const { return m_buttonStartAllowed; }
    bool isHeelReleased() const { return m_heelReleased; }
    void setHeelReleased(bool released) { m_heelReleased = released; }
    std::uint32_t getPollingRateMs() const { return m_pollingRateMs; }
    const std::optional<std::int32_t>& getLastRequest() const { return m_lastRequest; }
    PARI::CPublicParamSetPacker* getParamSet() const { return m_paramSet.get(); }

    bool isInState(CMSSState::EId state) const;
    CFootControlSensorObserver* getFootControlObserver() const { return m_footControlObserver.get(); }
    CFootControlConnectObserver* getConnectObserver() const { return m_connectObserver.get(); }
    CStartStopSensorObserver* getSliderObserver() const { return m_sliderObserver.get(); }
    CVFMObserver* getStartStopObserver() const { return m_startStopObserver.get(); }
    CVFMObserver* getBackKickObserver() const { return m_backKickObserver.get(); }
    CVFMObserver* getNeedleButtonObserver() const { return m_needleButtonObserver.get(); }
    CChangeNeedleStopPosition* getNeedleStopToggle() const { return m_needleStopToggle.get(); }

    void take(ESensorEventId id);

private:
    friend class CMSSState;

    struct SConfiguration {
        std::string ioPointFCConnect;
        std::string ioPointFootControl;
        std::uint32_t waitButtonStartMs{2000};
        std::uint32_t waitButtonStartEmbMs{200};
        std::uint32_t waitInactiveMs{500};
        std::uint32_t pollingRateMs{200};
        std::uint32_t waitToggleStopMs{2000};
        std::uint32_t kickBackKeyCode{0};
    };
    SConfiguration saveConfiguration() const;
    void restoreConfiguration(const SConfiguration& configuration);
    bool readOwnConfiguration();
    bool bindFootControl();
    bool isIgnoringConnect() const;
    CMSSState& stateOf(CMSSState::EId id);

    std::uint16_t m_objectId{1};
    std::string m_ioPointFCConnect;
    std::string m_ioPointFootControl;
    std::uint32_t m_waitButtonStartMs{2000};
    std::uint32_t m_waitButtonStartEmbMs{200};
    std::uint32_t m_waitInactiveMs{500};
    std::uint32_t m_pollingRateMs{200};
    std::uint32_t m_waitToggleStopMs{2000};
    std::uint32_t m_kickBackKeyCode{0};

    std::int32_t m_footControlValue{0};
    std::optional<std::int32_t> m_lastRequest;
    std::int32_t m_footControlRange{kRangeUndefined};
    std::uint32_t m_speed{0};
    std::int32_t m_sliderValue{0};
    std::int32_t m_lastResult{kStop};
    bool m_buttonStartAllowed{false};
    bool m_heelReleased{false};
    std::uint32_t m_messageBoxId{0};
    bool m_messageBoxShown{false};

    std::unique_ptr<PARI::CPublicParamSetPacker> m_paramSet;
    std::unique_ptr<CFootControlConnectObserver> m_connectObserver;
    std::unique_ptr<CFootControlSensorObserver> m_footControlObserver;
    std::unique_ptr<CVFMObserver> m_startStopObserver;
    std::unique_ptr<CVFMObserver> m_backKickObserver;
    std::unique_ptr<CStartStopSensorObserver> m_sliderObserver;
    std::unique_ptr<CVFMObserver> m_needleButtonObserver;
    std::unique_ptr<CChangeNeedleStopPosition> m_needleStopToggle;

    CMSSState m_inactive;
    CMSSState m_active;
    CMSSState m_start;
    CMSSState m_waitStopConnect;
    CMSSState m_footControlDisconnected;
    CMSSState m_footControlDisconnectedWaitStop;
    CMSSState m_runDisconnect;
    CMSSState m_stop;
    CMSSState m_moving;
    CMSSState m_waitStop;
    CMSSState m_run;
    CMSSState m_kickback;
    CMSSState m_buttonPressed;
    CMSSState m_footControlConnected;
    CMSSState m_waitNullpass;
    CMSSState m_waitConnect;
    CMSSState m_runConnect;
    CMSSState m_runConnectWaitInactive;
    CMSSState m_testInactive;
    CMSSState m_waitInactive;
    CMSSState m_in;
    CMSSState m_runConnectStop;
    CMSSState m_waitKickback;
    CMSSState m_sendKICKKeyCode;
    CMSSState m_idle;
    CMSSState m_runConnectMoving;
    CMSSState m_waitStopFC;
    CMSSState m_movingWaitStop;
    CMSSState m_movingRun;
    CMSSState m_backKickStartStopRun;
    CMSSState m_backKickPressed;
    CMSSState m_backKickNotPressed;
    CMSSState m_backKickConfirmed;
    CMSSState m_runConnectKickback;
    CMSSState m_buttonPressedNoFunction;
    CMSSState m_runConnectButtonPressed;
};

}  // namespace MSSOM2
