// The thread-tension stepper handler: turns tension requests, holds and positions into stepper moves and publishes the stepper's state.
#pragma once

#include "TTAI/CMsgTTAResetNoTension.h"
#include "TTAI/CMsgTTASetNoTension.h"
#include "TTAI/CMsgTTASetTension.h"
#include "TTAI/CMsgTTAStepperCalibrate.h"
#include "TTAI/CMsgTTAStepperMoveToPosition.h"
#include "TTAI/CMsgTTAStepperMoveToRegulatorPosition.h"
#include "TTAI/CMsgTTAStepperMoveToTension.h"
#include "TTAI/CMsgTTAStepperStateChanged.h"
#include "TTAI/CMsgTTAStepperStrategy.h"
#include "IOPI/CStepperRampStrategyRoot.h"
#include "IOPI/CStepperRampTraversingTimeCalculator.h"
#include "IOPI/IStepperRampStrategy.h"
#include "MMU/CGenericRcPtr.h"
#include "MSGI/CMsgValue.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CPublicParamSetPacker.h"
#include "SERI/IComplexType.h"
#include "SYMI/CTokenRef.h"
#include "UHD/IStepperCmdRunnerCB.h"

#include <cstdint>
#include <memory>
#include <string>

class OMThread;

namespace UHD {
class CStepperCmdExecutorMove;
class CStepperCmdExecutorScript;
class CStepperCmdRunner;
}  // namespace UHD

namespace TTANG1 {

class CDeviceUnitRange;
class CTraceTension;
class ITension2StepperPosition;

// Lives on the "TTA" thread, which runs its receivers and its stepper
// command runner. Tensions are on the scale of parameter 300; the curve gets
// them in tenths. Nothing moves before a calibration has been issued, nor
// without a configuration. Requests from outside that the curve cannot
// serve (or a tension mode other than -1, 0, 10) are Error lines and move
// nothing. Every target is kept inside the step range.
class CTTAHandler : public UHD::IStepperCmdRunnerCB,
                    public SERI::IComplexType,
                    public MSGI::CMsgValue::CMsgValueReceiver,
                    public TTAI::CMsgTTAStepperStateChanged::CMsgTTAStepperStateChangedSender,
                    public TTAI::CMsgTTAStepperMoveToPosition::CMsgTTAStepperMoveToPositionReceiver,
                    public TTAI::CMsgTTAStepperCalibrate::CMsgTTAStepperCalibrateReceiver,
                    public TTAI::CMsgTTASetNoTension::CMsgTTASetNoTensionReceiver,
                    public TTAI::CMsgTTAResetNoTension::CMsgTTAResetNoTensionReceiver,
                    public TTAI::CMsgTTAStepperMoveToRegulatorPosition::CMsgTTAStepperMoveToRegulatorPositionReceiver,
                    public TTAI::CMsgTTAStepperMoveToTension::CMsgTTAStepperMoveToTensionReceiver,
                    public TTAI::CMsgTTASetTension::CMsgTTASetTensionReceiver,
                    public PARI::CPublicParamSetPacker::CPublicParamSetPackerCB,
                    public TTAI::CMsgTTAStepperStrategy::CMsgTTAStepperStrategyReceiver,
                    public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    static constexpr const char* kClassName = "TTANG1_CTTAHandler";
    static constexpr const char* kSetName = "TTA";
    static constexpr const char* kStepperName = "stThreadTension";
    static constexpr const char* kCalibrationScript = "startupscripts.zip|_action_calibratetta.xml";

    // On `thread`, which must be the constructing one.
    explicit CTTAHandler(OMThread* thread);
    ~CTTAHandler() override;
    CTTAHandler(const CTTAHandler&) = delete;
    CTTAHandler& operator=(const CTTAHandler&) = delete;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // The configuration, the set "TTA", the strategies and the curve; false
    // with an Error line when one of them is missing or refused. The curve
    // trace is made in every case.
    bool readConfiguration();
    // The part after loading: `read` tells whether the configuration and the
    // set were read (the attributes were streamed into the handler).
    bool takeConfiguration(bool read);
    // Calibrates; `token` stays open until the calibration command ends
    // (failed when it is aborted). Without a configuration: an Error line
    // and the token is released at once.
    void doCalibrate(SYMI::CTokenRef token);

    // The dynamic tension's entry: true when the curve could be prepared and
    // no move was running.
    bool setTension(double tension, double offset);
    // The time (µs) the current strategy needs for the steps of a tension
    // difference.
    std::int32_t getTraversingTimeForTension(double tensionDifference);

    void onMsgTTAStepperMoveToPosition(const TTAI::CMsgTTAStepperMoveToPosition& message) override;
    void onMsgTTAStepperCalibrate(const TTAI::CMsgTTAStepperCalibrate& message) override;
    void onMsgTTASetNoTension(const TTAI::CMsgTTASetNoTension& message) override;
    void onMsgTTAResetNoTension(const TTAI::CMsgTTAResetNoTension& message) override;
    void onMsgTTAStepperMoveToRegulatorPosition(const TTAI::CMsgTTAStepperMoveToRegulatorPosition& message) override;
    void onMsgTTAStepperMoveToTension(const TTAI::CMsgTTAStepperMoveToTension& message) override;
    void onMsgTTASetTension(const TTAI::CMsgTTASetTension& message) override;
    void onMsgTTAStepperStrategy(const TTAI::CMsgTTAStepperStrategy& message) override;
    // "TTACalibrationOverrun" and "TTARegulatorPosition" of the calibration script.
    void onMsgValue(const MSGI::CMsgValue& message) override;
    // Parameter 670 chose the dynamic or the static strategy.
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    // A request for parameter 300 below parameter 511 is raised to it.
    PARI::CParameterRef filterRequest(const PARI::CParameterRef& requested) override;

    void stepperCmdFinished(UHDI::IStepperCmd* cmd) override;
    void stepperCmdAborted(UHDI::IStepperCmd* cmd) override;

    std::int32_t getCurrentPosition() const { return m_currentPosition; }
    std::int32_t getTargetPosition() const { return m_targetPosition; }
    std::int32_t getTensionState() const { return m_tensionState; }
    bool isCalibrated() const { return m_calibrated; }
    bool isMoving() const { return m_moving; }
    bool isConfigured() const { return m_configured; }
    CDeviceUnitRange& getRange() { return *m_range; }
    ITension2StepperPosition* getCurve() const { return m_curve; }
    UHD::CStepperCmdRunner& getRunner() { return *m_runner; }

private:
    bool applyTension();
    bool moveToTension(double tension, double offset);
    // Clamps `target`; from below, a downward move first stops
    // `HysteresisOffset` under it. False before the calibration.
    bool moveTo(std::int32_t target, bool approachFromBelow);
    // The moves of the position messages: no approach from below.
    void moveDirectly(std::int32_t target);
    void issueMove(std::int32_t target);
    void calibrate();
    void selectRampStrategy();
    void publishState();
    double getMinTension() const;
    // The curve's position of `curveTension` (tenths); false, with an Error
    // line naming `what`, when the curve gives none.
    bool curvePosition(double curveTension, std::int32_t& steps, const char* what);
    bool readCurve();
    bool findStrategies();

    std::uint16_t m_objectId{1};
    OMThread* m_thread{nullptr};

    // Configuration.
    std::int32_t m_stepOffsetThreadTensionAdjustment{0};
    std::int32_t m_defaultNoTensionPosition{0};
    std::unique_ptr<CDeviceUnitRange> m_range;
    std::int32_t m_calibrationSteps{0};
    std::int32_t m_stepPositionAfterCalibration{0};
    bool m_calibrateByScript{false};
    std::int32_t m_hysteresisOffset{32};
    // Owned; replaced by the configuration reader through the curve factory.
    ITension2StepperPosition* m_curve{nullptr};
    MMU::CRcPtr<IOPI::CStepperRampStrategyRoot> m_strategies;

    // State.
    std::int32_t m_currentPosition{0};
    std::int32_t m_targetPosition{0};
    std::int32_t m_regulatorPosition{0};
    std::int32_t m_offsetSteps{0};
    double m_requestedTension{0.0};
    double m_dynamicOffset{0.0};
    std::int32_t m_tensionState{TTAI::CMsgTTAStepperStateChanged::kFollowTension};
    bool m_configured{false};
    bool m_calibrated{false};
    bool m_approachPending{false};
    bool m_tension10Mode{false};
    bool m_noTensionMode{false};
    bool m_moving{false};

    IOPI::IStepperRampStrategy::Ptr m_staticStrategy;
    IOPI::IStepperRampStrategy::Ptr m_dynamicStrategy;
    IOPI::IStepperRampStrategy::Ptr m_calibrationStrategy;
    IOPI::IStepperRampStrategy::Ptr m_currentStrategy;
    std::unique_ptr<IOPI::CStepperRampTraversingTimeCalculator> m_dynamicCalculator;
    std::unique_ptr<IOPI::CStepperRampTraversingTimeCalculator> m_staticCalculator;
    std::unique_ptr<IOPI::CStepperRampTraversingTimeCalculator> m_chosenCalculator;
    IOPI::CStepperRampTraversingTimeCalculator* m_currentCalculator{nullptr};
    SYMI::CTokenRef m_pendingToken;

    std::unique_ptr<PARI::CPublicParamSetPacker> m_set;
    std::unique_ptr<UHD::CStepperCmdExecutorMove> m_executor;
    std::unique_ptr<UHD::CStepperCmdExecutorScript> m_scriptExecutor;
    std::unique_ptr<UHD::CStepperCmdRunner> m_runner;
    std::unique_ptr<CTraceTension> m_trace;
};

}  // namespace TTANG1
