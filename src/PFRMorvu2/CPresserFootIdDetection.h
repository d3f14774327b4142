// Reads the attached presser foot's optical code while the foot is up, recognises the length-sensor and stitch-regulator feet, and publishes the foot id.
#pragma once

#include "PFRMorvu2/CPresserFootIdDetectionStates.h"

#include "MSGI/CMsgTimer.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "SERI/IComplexType.h"
#include "SYMI/CTokenRef.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <memory>
#include <vector>

class OMThread;

namespace IOPI {
class IDigitalInput;
class IDigitalOutput;
}  // namespace IOPI

namespace PFRMorvu2 {

class CSensor2Id;

// Made on the component's thread; the messages become events taken at once
// on that thread. The two select lines are optional: without them only the
// first phase is read.
class CPresserFootIdDetection : public OMReactive,
                                public SERI::IComplexType,
                                public MSGI::CMsgTimer::CMsgTimerReceiver,
                                public UMSI::CMsgUMSDriveState::CMsgUMSDriveStateReceiver,
                                public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                                public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                                public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                                public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr const char* kClassName = "PFRMorvu2_CPresserFootIdDetection";
    static constexpr const char* kSignalName = "diLmsAbSignal";
    static constexpr const char* kCdSelectName = "doLmsCdSignalSelect";
    static constexpr const char* kLed2SelectName = "doLmsLed2Select";
    // The catalogue name of the length-sensor buttonhole foot.
    static constexpr const char* kLmsFootName = "LMS1";
    static constexpr std::int32_t kLmsFootSensor = 256;
    static constexpr std::int32_t kZrgFootSensor = 257;
    static constexpr std::int32_t kFootUpId = 54;
    static constexpr std::int32_t kRecommendationId = 217;
    static constexpr std::int32_t kZrgInstalledId = 248;
    static constexpr std::int32_t kOpticRecognizedId = 355;
    static constexpr std::int32_t kRecognizedId = 369;
    static constexpr std::int32_t kLmsRequiredId = 372;

    explicit CPresserFootIdDetection(OMThread* thread = nullptr);
    ~CPresserFootIdDetection() override;

    const char* getReactiveName() const override { return "CPresserFootIdDetection"; }
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // Loads the configuration; a missing one is an Error line.
    bool readConfiguration();
    // Looks the points up and starts listening; with the signal input the
    // periodic timer starts. A missing point is an Error line; answers
    // whether the signal input exists.
    bool resolveRelations();
    void initialize(SYMI::CTokenRef token);
    // Broadcasts 355 with the id of the last row for the sensor value.
    bool publish();

    void onTimer(const MSGI::CMsgTimer& message) override;
    void onMsgUMSDriveState(const UMSI::CMsgUMSDriveState& message) override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override;

    std::int32_t getSensorValue() const { return m_sensorValue; }
    std::int32_t getTimeoutMs() const { return m_timeoutMs; }
    std::size_t getRowCount() const { return m_rows.size(); }

    // Actions of the states.
    void resetSelectLines();
    void readPhase(std::int32_t phase);
    void startPolling();
    bool pollSignalChanged();
    void enterLmsFoot();
    void leaveLmsFoot();
    void enterZrgFoot();
    OMState& getDetectionState() { return m_detection; }
    OMState& getFirstPhaseState() { return m_get00; }
    OMState& getPresserfootDownState() { return m_presserfootDown; }
    OMState& getDriveStoppedState() { return m_driveStopped; }
    OMState& getDriveRunningState() { return m_driveRunning; }
    OMState& getLmsState() { return m_lms; }
    OMState& getStartLmsState() { return m_startLms; }
    OMState& getRunLmsState() { return m_runLms; }
    OMState& getPollingState() { return m_polling; }
    OMState& getIsLmsState() { return m_isLms; }
    OMState& getZrgState() { return m_zrg; }
    // `Detection` while the foot is up, else `PresserfootDown`.
    OMState& getFootState() { return m_footUp ? static_cast<OMState&>(m_detection) : m_presserfootDown; }

private:
    void take(OMEventId id);
    std::int32_t readSignal();
    void setSelectLines(std::uint32_t cd, std::uint32_t led2);

    std::uint16_t m_objectId{1};
    std::int32_t m_timeoutMs{100};
    std::vector<std::unique_ptr<CSensor2Id>> m_rows;

    std::int32_t m_sensorValue{-1};
    std::int32_t m_accumulator{0};
    std::int32_t m_lastSignal{-1};
    bool m_footUp{true};
    IOPI::IDigitalInput* m_signal{nullptr};
    IOPI::IDigitalOutput* m_cdSelect{nullptr};
    IOPI::IDigitalOutput* m_led2Select{nullptr};

    CPresserFootIdDetection_state_Detection m_detection;
    CPresserFootIdDetection_state_Init m_init;
    CPresserFootIdDetection_state_get m_get00;
    CPresserFootIdDetection_state_get m_get01;
    CPresserFootIdDetection_state_get m_get10;
    CPresserFootIdDetection_state_get m_get11;
    CPresserFootIdDetection_state_PresserfootDown m_presserfootDown;
    CPresserFootIdDetection_state_DriveStopped m_driveStopped;
    CPresserFootIdDetection_state_DriveRunning m_driveRunning;
    CPresserFootIdDetection_state_LMS m_lms;
    CPresserFootIdDetection_state_startLMS m_startLms;
    CPresserFootIdDetection_state_runLMS m_runLms;
    CPresserFootIdDetection_state_polling m_polling;
    CPresserFootIdDetection_state_isLMS m_isLms;
    CPresserFootIdDetection_state_ZRG m_zrg;
};

}  // namespace PFRMorvu2
