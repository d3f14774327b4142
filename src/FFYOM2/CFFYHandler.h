// The fabric-feed stepper handler: turns work feeds and step positions into stepper moves in the feed's shaft window, and publishes the feed's state.
#pragma once

#include "FFYI/CMsgFFYCalibrate.h"
#include "FFYI/CMsgFFYMoveToPositionSteps.h"
#include "FFYI/CMsgFFYSetCurrent.h"
#include "FFYI/CMsgFFYSetMaxTraversingRangeMm.h"
#include "FFYI/CMsgFFYSetWorkFeedMm.h"
#include "FFYI/CMsgFFYStepperStrategy.h"
#include "FFYI/CMsgFFYWorkFeedStateChanged.h"
#include "IOPI/CStepperRampStrategyRoot.h"
#include "IOPI/CStepperRampTraversingTimeCalculator.h"
#include "IOPI/IStepperRampStrategy.h"
#include "MACI/CMsgMACSystemModeChanged.h"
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

class OMThread;

namespace PARI {
class CPublicParamSetPacker;
}

namespace UHD {
class CStepperCmdExecutorMove;
class CStepperCmdRunner;
class CStepperCmdTriggerUMSRestricted;
}  // namespace UHD

namespace FFYOM2 {

class CFeedDogLever;
class CFFYMaxSpeed;
class CFFYStepperAdjustment;

// Lives on the "FFY" thread, which runs its receivers, its stepper command
// runner and its window triggers. Nothing moves without a configuration
// (its absence is one Error line). Millimetres map linearly onto steps,
// clamped to the step range, with the step origin at 4 × the feed-dog
// balance (parameter 161); steps map back through the step tables. Work
// feeds and ordinary step moves wait for "FFY_Enable", calibration for
// "FFY_Calibration". A finished stepper command sets the position at once;
// inside "FFY_Enable" it is published 10 ms later, from a message timer (the
// thread takes its messages meanwhile instead of sleeping in the runner's
// callback), elsewhere at once. A command that finishes while a publication
// waits is published with it (the newest position).
class CFFYHandler : public UHD::IStepperCmdRunnerCB,
                    public SERI::IComplexType,
                    public FFYI::CMsgFFYCalibrate::CMsgFFYCalibrateReceiver,
                    public FFYI::CMsgFFYSetCurrent::CMsgFFYSetCurrentReceiver,
                    public FFYI::CMsgFFYSetWorkFeedMm::CMsgFFYSetWorkFeedMmReceiver,
                    public FFYI::CMsgFFYWorkFeedStateChanged::CMsgFFYWorkFeedStateChangedSender,
                    public FFYI::CMsgFFYMoveToPositionSteps::CMsgFFYMoveToPositionStepsReceiver,
                    public FFYI::CMsgFFYSetMaxTraversingRangeMm::CMsgFFYSetMaxTraversingRangeMmReceiver,
                    public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                    public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver,
                    public FFYI::CMsgFFYStepperStrategy::CMsgFFYStepperStrategyReceiver,
                    public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr const char* kClassName = "FFYOM2_CFFYHandler";
    static constexpr const char* kSetName = "FFY";
    static constexpr const char* kStepperName = "stFabricFeedY";
    static constexpr const char* kEnableWindow = "FFY_Enable";
    static constexpr const char* kCalibrationWindow = "FFY_Calibration";
    static constexpr std::int32_t kParamFeedDogBalance = 161;   // SEW_FEED_DOG_BALANCE_ADJUSTMENT
    static constexpr std::int32_t kParamUpperFeedActive = 325;  // VXK_UPPER_FEED_IS_ACTIVATED
    static constexpr std::int32_t kParamPresserFootName = 350;  // VXK_PRESSER_FOOT_NAME
    static constexpr std::int32_t kSubModeCalibrationButtonhole = 109;
    static constexpr std::int32_t kBalanceStepsPerUnit = 4;
    static constexpr std::uint32_t kSettleMs = 10;

    // On `thread`, which must be the constructing one.
    explicit CFFYHandler(OMThread* thread);
    ~CFFYHandler() override;
    CFFYHandler(const CFFYHandler&) = delete;
    CFFYHandler& operator=(const CFFYHandler&) = delete;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // The configuration, the set "FFY", the step tables and the strategies;
    // false with an Error line naming what is missing (then nothing moves).
    // Publishes the first state, with an unknown position.
    bool readConfiguration();
    // The part after loading the configuration object, the set and the
    // step tables: the strategies, the step origin and the first state.
    bool takeConfiguration();
    // Starts a calibration in the window "FFY_Calibration"; the token is
    // released at once.
    void doCalibrate(SYMI::CTokenRef token);
    // Behavior 0 waits for the calibration window, other values start at once.
    void calibrate(std::int32_t behavior);
    // Fills the traversing time calculator with `strategy` for the step range.
    void fillTimeCalculator(const IOPI::IStepperRampStrategy::Ptr& strategy);
    // Millimetres to steps: rounded half away from zero, clamped to the step
    // range, then shifted by the step origin. False for no number.
    bool mmToSteps(double mm, std::int32_t& steps) const;
    // Steps to millimetres through the step table in use; false (and `mm`
    // unchanged) when the table answers nothing.
    bool stepsToMm(std::int32_t steps, double& mm);
    // The largest step span one stroke of `maxStroke` mm needs within
    // [`lowerBound`, `upperBound`].
    std::int32_t findLargestStepSpan(double lowerBound, double upperBound, double maxStroke);

    void onMsgFFYCalibrate(const FFYI::CMsgFFYCalibrate& message) override;
    void onMsgFFYSetCurrent(const FFYI::CMsgFFYSetCurrent& message) override;
    void onMsgFFYSetWorkFeedMm(const FFYI::CMsgFFYSetWorkFeedMm& message) override;
    void onMsgFFYMoveToPositionSteps(const FFYI::CMsgFFYMoveToPositionSteps& message) override;
    void onMsgFFYSetMaxTraversingRangeMm(const FFYI::CMsgFFYSetMaxTraversingRangeMm& message) override;
    // 161: the step origin; 325 and 350: whether the upper feed is engaged.
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    void onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message) override;
    void onMsgFFYStepperStrategy(const FFYI::CMsgFFYStepperStrategy& message) override;

    void stepperCmdFinished(UHDI::IStepperCmd* cmd) override;
    void stepperCmdAborted(UHDI::IStepperCmd* cmd) override;
    // The settling time after a finished command has passed: publishes the position.
    void onTimer(const MSGI::CMsgTimer& message) override;

    bool isConfigured() const { return m_configured; }
    bool isCurrentOff() const { return m_currentOff; }
    bool isUpperFeedActive() const { return m_upperFeedActive; }
    std::int32_t getCurrentPosition() const { return m_currentPosition; }
    std::int32_t getCurrentTarget() const { return m_currentTarget; }
    std::int32_t getStepOrigin() const { return m_stepOrigin; }
    double getWorkFeed() const { return m_workFeed; }
    std::string getWorkingStrategyName() const;
    CFFYMaxSpeed& getMaxSpeed() { return *m_maxSpeed; }
    CFFYStepperAdjustment& getTable() { return *m_table; }
    CFFYStepperAdjustment& getUpperFeedTable() { return *m_upperFeedTable; }
    UHD::CStepperCmdTriggerUMSRestricted& getEnableTrigger() { return *m_enableTrigger; }
    UHD::CStepperCmdRunner& getRunner() { return *m_runner; }
    std::int32_t getStepRange() const;

private:
    bool findStrategies();
    // Submits a move to the current target in the "FFY_Enable" window, unless
    // the current is off or the feed stands there with nothing running.
    void feedToCurrentTarget();
    void setWorkingStrategy(const IOPI::IStepperRampStrategy::Ptr& strategy);
    void publish(const PARI::CNullableValue<std::int32_t>& steps, const PARI::CNullableValue<double>& mm);
    // The step origin of a balance: 4 steps a unit, within 32 bits.
    static std::int32_t stepOriginOf(std::int32_t balance);
    void applyBalance(std::int32_t balance);

    std::uint16_t m_objectId{1};
    OMThread* m_thread{nullptr};

    // Configuration.
    UHD::SStepperAxisRange m_range;
    bool m_useStepRemainder{false};
    MMU::CRcPtr<IOPI::CStepperRampStrategyRoot> m_strategies;

    // State.
    bool m_configured{false};
    bool m_upperFeedActive{false};
    bool m_upperFeedSetByParameter{false};
    std::int32_t m_stepOrigin{0};
    std::int32_t m_currentPosition{0};
    std::int32_t m_currentTarget{0};
    bool m_currentOff{false};
    double m_workFeed{0.0};
    double m_remainder{0.0};

    IOPI::IStepperRampStrategy::Ptr m_workingStrategy;
    IOPI::IStepperRampStrategy::Ptr m_defaultStrategy;
    IOPI::IStepperRampStrategy::Ptr m_calibrateStrategy;
    IOPI::IStepperRampStrategy::Ptr m_currentOffStrategy;
    IOPI::IStepperRampStrategy::Ptr m_forwardStrategy;
    IOPI::IStepperRampStrategy::Ptr m_backStrategy;

    std::unique_ptr<CFeedDogLever> m_feedDog;
    std::unique_ptr<PARI::CPublicParamSetPacker> m_set;
    std::unique_ptr<CFFYStepperAdjustment> m_table;
    std::unique_ptr<CFFYStepperAdjustment> m_upperFeedTable;
    std::unique_ptr<CFFYMaxSpeed> m_maxSpeed;
    std::unique_ptr<IOPI::CStepperRampTraversingTimeCalculator> m_calculator;
    std::unique_ptr<UHD::CStepperCmdExecutorMove> m_executor;
    std::unique_ptr<UHD::CStepperCmdTriggerUMSRestricted> m_enableTrigger;
    std::unique_ptr<UHD::CStepperCmdTriggerUMSRestricted> m_calibrationTrigger;
    std::unique_ptr<UHD::CStepperCmdRunner> m_runner;
};

}  // namespace FFYOM2
