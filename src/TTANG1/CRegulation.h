// The thread-tension calibration regulation: moves the tension stepper until the measured tension stays at each point's target, and stores the results.
#pragma once

#include "TTANG1/CKpLineCollection.h"
#include "TTANG1/CRegulationStates.h"
#include "TTANG1/CRingBuffer.h"

#include "AODI/CMsgAODStartPlayingWaveFile.h"
#include "MSGI/CMsgTimer.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "SERI/IComplexType.h"
#include "SRCI/CMsgSRCTestCommand.h"
#include "SRCI/CMsgSRCTestResponse.h"
#include "TTAI/CMsgTTAStepperMoveToPosition.h"
#include "TTAI/CMsgTTAStepperStateChanged.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OMThread;

namespace TTANG1 {

class CCalibrationPoint;
class CCalibrationPointCollection;

// Everything runs on the thread it is made on ("TTA"): the receivers, the
// 1000 ms supervision timer and the behaviour, whose events are triggered
// operations taken at once. Its configuration is its own attributes
// ("CRegulation"). The integrating controller's output times the scale (2.0)
// is the stepper position; a point is done when `StableCounter` control
// steps in a row stayed within the point's tolerance. Every end moves the
// stepper to 0, answers the service and plays sound 1; only a successful
// end saves the parameters.
class CRegulation : public OMReactive,
                    public TTAI::CMsgTTAStepperMoveToPosition::CMsgTTAStepperMoveToPositionSender,
                    public MSGI::CMsgTimer::CMsgTimerReceiver,
                    public TTAI::CMsgTTAStepperStateChanged::CMsgTTAStepperStateChangedReceiver,
                    public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                    public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                    public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseReceiver,
                    public SERI::IComplexType,
                    public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsSender,
                    public SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandSender,
                    public AODI::CMsgAODStartPlayingWaveFile::CMsgAODStartPlayingWaveFileSender,
                    public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseSender,
                    public SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandReceiver {
public:
    static constexpr const char* kClassName = "CRegulation";
    static constexpr double kScale = 2.0;
    static constexpr std::uint32_t kTickMs = 1000;
    static constexpr std::int32_t kCommunicationTicks = 5;
    static constexpr std::size_t kHistoryLimit = 100;
    static constexpr std::int32_t kResultId = 506;
    static constexpr std::int32_t kAverageId = 671;
    static constexpr std::int32_t kDeviationHistoryId = 414;
    static constexpr std::int32_t kStepsHistoryId = 415;
    static constexpr std::int32_t kDesiredHistoryId = 416;
    static constexpr std::int32_t kAverageHistoryId = 435;
    static constexpr std::int32_t kEndSound = 1;
    // The result codes of parameter 506.
    static constexpr std::int32_t kResultNone = 0;
    static constexpr std::int32_t kResultPassed = 1;
    static constexpr std::int32_t kResultUserInterrupt = 2;
    static constexpr std::int32_t kResultControlTimeout = 3;
    static constexpr std::int32_t kResultCommunicationTimeout = 4;

    // Starts its behaviour at once when `start` (broadcasts 506 = 0).
    explicit CRegulation(OMThread* thread = nullptr, bool start = false);
    ~CRegulation() override;

    const char* getReactiveName() const override { return "CRegulation"; }
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // Broadcasts 506 = 0 and enters `inactive`.
    bool start();
    // The average filter with `AverageFilterLength` places; nothing when it exists.
    void createMeasurementFilter();
    void setCalibrationPoints(const CCalibrationPointCollection* points) { m_points = points; }

    // The application part switches the regulation on and off.
    void activate();
    void deactivate() { m_active = false; }
    // Ends a run in progress as interrupted (code 2, nothing saved).
    void stop();
    void leaveSubmode();
    void onMeasuredValue(double grams);

    void onMsgSRCTestCommand(const SRCI::CMsgSRCTestCommand& message) override;
    void onMsgSRCTestResponse(const SRCI::CMsgSRCTestResponse& message) override;
    void onMsgTTAStepperStateChanged(const TTAI::CMsgTTAStepperStateChanged& message) override;
    void onTimer(const MSGI::CMsgTimer& message) override;

    // The gain for an absolute error: the first line that holds it, else the
    // last line with a Warning; 0 (asserted) without lines.
    double findKp(double absError) const;

    bool isActive() const { return m_active; }
    bool isRunning() const { return m_running; }
    bool isMeasuring() const { return m_measuring; }
    std::int32_t getSteps() const { return m_steps; }
    std::int32_t getPreviousSteps() const { return m_previousSteps; }
    double getIntegrator() const { return m_integrator; }
    std::int32_t getStableCounter() const { return m_stableCounter; }
    std::int32_t getStableTimeoutCounter() const { return m_stableTimeoutCounter; }
    std::int32_t getAverageFilterLength() const { return m_averageFilterLength; }
    const CKpLineCollection& getKpLines() const { return m_kpLines; }
    const std::vector<double>& getDeviationHistory() const { return m_deviations; }
    const std::vector<double>& getStepsHistory() const { return m_stepHistory; }
    const std::vector<double>& getDesiredHistory() const { return m_desired; }
    const std::vector<double>& getAverageHistory() const { return m_averages; }

    // Actions of the states.
    void beginBurnIn();
    void beginRun();
    void loadNextPoint();
    void controlStep();
    void moveStepper();
    void endSuccessfully();
    void endFailed(const char* text, std::int32_t code);
    void noteIgnored(const char* text, std::int32_t level);
    OMState& getRunningState() { return m_runningState; }
    OMState& getBurnInState() { return m_burnIn; }
    OMState& getWaitTTAAnswerState() { return m_waitTTAAnswer; }
    OMState& getReadCurrentValuesState() { return m_readCurrentValues; }
    OMState& getEndedState() { return m_ended; }
    OMState& getInactiveState() { return m_inactive; }
    OMState& getFinalState() { return m_final; }

private:
    bool take(OMEventId id);
    void selectPoint(std::size_t index);
    // Start position of the current point: integrator and steps, then the move.
    void startAtDefault();
    void storePointResult();
    void appendHistory(std::vector<double>& history, double value, std::int32_t id);
    void broadcastResult(std::int32_t code);
    void setAverage(double average);
    void finishRun();

    std::uint16_t m_objectId{0};

    // Configuration.
    std::string m_timer;
    CKpLineCollection m_kpLines;
    std::int32_t m_stableCounter{5};
    std::int32_t m_stableTimeoutCounter{0};
    std::int32_t m_averageFilterLength{20};

    // Run time.
    bool m_active{false};
    bool m_running{false};
    bool m_measuring{false};
    std::size_t m_pointIndex{0};
    const CCalibrationPoint* m_point{nullptr};
    const CCalibrationPointCollection* m_points{nullptr};
    double m_integrator{0.0};
    double m_kp{0.0};
    double m_output{0.0};
    double m_average{0.0};
    std::int32_t m_steps{0};
    std::int32_t m_previousSteps{0};
    double m_lastMeasurement{0.0};
    std::unique_ptr<CRingBuffer<double>> m_filter;
    std::unique_ptr<CRingBuffer<std::int32_t>> m_stableBuffer;
    std::int32_t m_stableCount{0};
    bool m_valueReceived{false};
    bool m_pointDone{false};
    std::int32_t m_communicationTicks{0};
    std::int32_t m_controlTicks{0};
    std::vector<double> m_deviations;
    std::vector<double> m_stepHistory;
    std::vector<double> m_desired;
    std::vector<double> m_averages;

    CRegulation_inactive m_inactive;
    CRegulation_running m_runningState;
    CRegulation_burn_in m_burnIn;
    CRegulation_WaitTTAAnswer m_waitTTAAnswer;
    CRegulation_ReadCurrentValues m_readCurrentValues;
    CRegulation_ended m_ended;
    CRegulation_final m_final;
};

}  // namespace TTANG1
