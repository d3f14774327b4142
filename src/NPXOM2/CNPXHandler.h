// The needle-swing stepper handler: turns position requests into stepper moves in the shaft window of the fabric thickness, and publishes the stepper's state.
#pragma once

#include "NPXI/CMsgNPXCalibrate.h"
#include "NPXI/CMsgNPXMoveToPositionMm.h"
#include "NPXI/CMsgNPXMoveToPositionSteps.h"
#include "NPXI/CMsgNPXSetCurrent.h"
#include "NPXI/CMsgNPXSetMaxTraversingRangeMm.h"
#include "NPXI/CMsgNPXStateChanged.h"
#include "IOPI/CStepperRampStrategyRoot.h"
#include "IOPI/CStepperRampTraversingTimeCalculator.h"
#include "IOPI/IStepperRampStrategy.h"
#include "MMU/CGenericRcPtr.h"
#include "MSGI/CMsgTimer.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "SERI/IComplexType.h"
#include "SYMI/CTokenRef.h"
#include "UHD/StepperAxis.h"
#include "UHD/IStepperCmdRunnerCB.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OMThread;

namespace UHD {
class CStepperCmdExecutorMove;
class CStepperCmdRunner;
class CStepperCmdTriggerUMSRestricted;
}  // namespace UHD

namespace NPXOM2 {

class CStepperCmdTriggerThickness;

// Lives on the "NPX" thread, which runs its receivers, its stepper command
// runner and its window triggers. Nothing moves without a configuration
// (its absence is one Error line). Targets are kept inside the step range;
// ordinary moves (`Behavior` 0) wait for the window of the thickness rule in
// force, others drop what waits and start at once. A finished stepper
// command sets the position at once and publishes it 5 ms later, from a
// message timer: the thread takes its messages meanwhile instead of
// sleeping in the runner's callback. A command that finishes while a
// publication waits is published with it (the newest position).
class CNPXHandler : public NPXI::CMsgNPXMoveToPositionMm::CMsgNPXMoveToPositionMmReceiver,
                    public NPXI::CMsgNPXMoveToPositionSteps::CMsgNPXMoveToPositionStepsReceiver,
                    public UHD::IStepperCmdRunnerCB,
                    public NPXI::CMsgNPXCalibrate::CMsgNPXCalibrateReceiver,
                    public NPXI::CMsgNPXSetCurrent::CMsgNPXSetCurrentReceiver,
                    public NPXI::CMsgNPXSetMaxTraversingRangeMm::CMsgNPXSetMaxTraversingRangeMmReceiver,
                    public NPXI::CMsgNPXStateChanged::CMsgNPXStateChangedSender,
                    public SERI::IComplexType,
                    public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                    public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr const char* kClassName = "NPXOM2_CNPXHandler";
    static constexpr const char* kStepperName = "stNeedlePositionX";
    static constexpr const char* kCalibrationWindow = "NPX_Calibration";
    static constexpr std::int32_t kParamPresserFootPosition = 313;  // VXK_PRESSER_FOOT_POSITION
    static constexpr std::int32_t kParamStepperStrategy = 336;      // VXK_NPX_STEPPER_STRATEGY
    // Moves toward a range end that start this close to it use "ReduceSwing".
    static constexpr std::int32_t kReduceSwingZone = 20;
    static constexpr std::uint32_t kSettleMs = 5;

    // On `thread`, which must be the constructing one.
    explicit CNPXHandler(OMThread* thread);
    ~CNPXHandler() override;
    CNPXHandler(const CNPXHandler&) = delete;
    CNPXHandler& operator=(const CNPXHandler&) = delete;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // The configuration, the strategies and the thickness rules; false with
    // an Error line naming what is missing (then nothing moves). Publishes
    // the first state, with an unknown position.
    bool readConfiguration();
    // The part after loading the configuration object into the handler.
    bool takeConfiguration();
    // Starts a calibration in the window "NPX_Calibration"; the token is
    // released at once.
    void doCalibrate(SYMI::CTokenRef token);
    // Behavior 0 waits for the calibration window, other values start at once.
    void calibrate(std::int32_t behavior);
    // Switches the current off: drops every command, holds the stepper with
    // "CurrentOff" and moves nothing until the current is on again.
    void switchCurrentOff();
    // The rule whose band holds `thickness` chooses the moves' window.
    void applyFabricThickness(float thickness);
    // "ReduceSwing" for a move toward a range end that starts near it.
    IOPI::IStepperRampStrategy::Ptr selectRampStrategy(std::int32_t from, std::int32_t to) const;

    void onMsgNPXMoveToPositionMm(const NPXI::CMsgNPXMoveToPositionMm& message) override;
    void onMsgNPXMoveToPositionSteps(const NPXI::CMsgNPXMoveToPositionSteps& message) override;
    void onMsgNPXCalibrate(const NPXI::CMsgNPXCalibrate& message) override;
    void onMsgNPXSetCurrent(const NPXI::CMsgNPXSetCurrent& message) override;
    void onMsgNPXSetMaxTraversingRangeMm(const NPXI::CMsgNPXSetMaxTraversingRangeMm& message) override;
    // 313: the fabric thickness; 336: the name of the "Default" strategy.
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

    void stepperCmdFinished(UHDI::IStepperCmd* cmd) override;
    void stepperCmdAborted(UHDI::IStepperCmd* cmd) override;
    // The settling time after a finished command has passed: publishes the position.
    void onTimer(const MSGI::CMsgTimer& message) override;

    bool isConfigured() const { return m_configured; }
    bool isCurrentOff() const { return m_currentOff; }
    std::int32_t getCurrentPosition() const { return m_currentPosition; }
    std::int32_t getLastTarget() const { return m_lastTarget; }
    // The strategy names, for the tests; empty when missing.
    std::string getDefaultStrategyName() const;
    const CStepperCmdTriggerThickness* getCurrentRule() const { return m_currentRule; }
    UHD::CStepperCmdTriggerUMSRestricted* getMovesTrigger() const { return m_movesTrigger.get(); }
    UHD::CStepperCmdRunner& getRunner() { return *m_runner; }
    std::int32_t getFullStroke() const;

private:
    bool findStrategies();
    bool checkRules();
    void move(std::int32_t target, std::int32_t behavior);
    void setStrategyByName(const std::string& name);
    void publish(const PARI::CNullableValue<std::int32_t>& position);

    std::uint16_t m_objectId{1};
    OMThread* m_thread{nullptr};

    // Configuration.
    UHD::SStepperAxisRange m_range;
    bool m_useStepperDiagnostic{false};
    std::vector<std::unique_ptr<CStepperCmdTriggerThickness>> m_rules;
    MMU::CRcPtr<IOPI::CStepperRampStrategyRoot> m_strategies;

    // State.
    std::int32_t m_currentPosition{0};
    std::int32_t m_lastTarget{0};
    bool m_currentOff{false};
    bool m_configured{false};
    CStepperCmdTriggerThickness* m_currentRule{nullptr};

    IOPI::IStepperRampStrategy::Ptr m_defaultStrategy;
    IOPI::IStepperRampStrategy::Ptr m_calibrateStrategy;
    IOPI::IStepperRampStrategy::Ptr m_currentOffStrategy;
    IOPI::IStepperRampStrategy::Ptr m_reduceSwingStrategy;
    std::unique_ptr<UHD::CStepperCmdExecutorMove> m_executor;
    std::unique_ptr<IOPI::CStepperRampTraversingTimeCalculator> m_calculator;
    std::unique_ptr<UHD::CStepperCmdTriggerUMSRestricted> m_calibrationTrigger;
    std::unique_ptr<UHD::CStepperCmdTriggerUMSRestricted> m_movesTrigger;
    std::unique_ptr<UHD::CStepperCmdRunner> m_runner;
};

}  // namespace NPXOM2
