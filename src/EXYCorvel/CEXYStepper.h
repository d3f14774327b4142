// One axis (X or Y) of the XY positioning: moves to absolute step positions inside main-shaft windows, calibrates and tells traversing times.
#pragma once

#include "PARI/CNullableValue.h"
#include "SERI/IComplexType.h"
#include "UHD/IStepperCmdRunnerCB.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace UHD {
class CStepperCmdExecutorMove;
class CStepperCmdExecutorScript;
class CStepperCmdRunner;
class CStepperCmdTriggerUMSRestricted;
}  // namespace UHD

namespace EXYCorvel {

class CEXYHandler;
class CNamedRampStrategy;

// Configured as "CXYStepper" ("MinSteps", "MaxSteps", "StepperIOName",
// "CalibrationScript"). Runs on the handler's thread: the runner, the
// trigger and the callbacks; only the traversing times are asked on other
// threads. The position is null while a command runs, after an aborted one
// and before the first one ends.
class CEXYStepper : public SERI::IComplexType, public UHD::IStepperCmdRunnerCB {
public:
    static constexpr const char* kClassName = "CXYStepper";
    // `moveStepper` calls that take longer are traced (µs).
    static constexpr std::int32_t kSlowMoveUs = 1000;
    // Traversing-time computations that take longer are traced (µs).
    static constexpr std::int32_t kSlowTimeUs = 4000;

    CEXYStepper();
    ~CEXYStepper() override;
    CEXYStepper(const CEXYStepper&) = delete;
    CEXYStepper& operator=(const CEXYStepper&) = delete;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // On the handler's thread: the runner, the executors and the window
    // trigger on `windowName`.
    void initialize(CEXYHandler& handler, const std::string& windowName);
    // The start-up move of 0 steps; its end marks the axis calibrated at 0.
    void moveToZero();
    // A move to 0 and then "CalibrationScript"; ignored while one runs.
    void calibrate();
    // True when the handler must wait for the command's end before it
    // reports, false when it may report at once.
    bool moveStepper(std::int32_t target, std::int32_t behavior);

    const PARI::CNullableValue<std::int32_t>& getPosition() const { return m_position; }
    bool hasScaleStrategy() const;
    void setScaleFactor(double factor);
    // A null strategy is ignored.
    void setStrategy(CNamedRampStrategy* strategy);
    CNamedRampStrategy* getStrategy() const { return m_strategy.load(); }
    void setWindow(const std::string& windowName);
    // The window the trigger releases moves in (empty before `initialize`).
    std::string getWindow() const;
    // µs for |steps| steps on the current strategy; 0 for 0 steps or without one.
    std::int32_t getMovingTime(std::int32_t steps) const;
    std::int32_t getMovingTime(std::int32_t part, std::int32_t total) const;

    void stepperCmdFinished(UHDI::IStepperCmd* cmd) override;
    void stepperCmdAborted(UHDI::IStepperCmd* cmd) override;

    std::int32_t getMinSteps() const { return m_minSteps; }
    std::int32_t getMaxSteps() const { return m_maxSteps; }
    const std::string& getStepperIOName() const { return m_stepperIOName; }
    std::int32_t getPositionCounter() const { return m_positionCounter; }
    std::int32_t getRequestedTarget() const { return m_requestedTarget; }
    bool isCalibrated() const { return m_calibrated; }
    bool isCalibrating() const { return m_calibrating; }
    UHD::CStepperCmdRunner* getRunner() const { return m_runner.get(); }
    UHD::CStepperCmdTriggerUMSRestricted* getTrigger() const { return m_trigger.get(); }

private:
    void traceSlow(const char* what, std::uint64_t start, std::int32_t limitUs, std::int32_t level) const;
    // The Error line of a traversing time whose computation, started at
    // `start`, took longer than `kSlowTimeUs`: of `total` steps, or with
    // `partial` of their first `part`; `time` is its result.
    void traceSlowTime(std::uint64_t start, bool partial, std::int32_t part, std::int32_t total,
                       std::int32_t time) const;

    std::uint16_t m_objectId{1};
    std::int32_t m_minSteps{-100};
    std::int32_t m_maxSteps{-100};
    std::string m_stepperIOName;
    std::string m_calibrationScript;

    PARI::CNullableValue<std::int32_t> m_position;
    std::int32_t m_positionCounter{0};
    std::int32_t m_requestedTarget{0};
    bool m_calibrating{false};
    bool m_calibrated{false};
    // Read by the traversing times on other threads.
    std::atomic<CNamedRampStrategy*> m_strategy{nullptr};
    CEXYHandler* m_handler{nullptr};
    std::unique_ptr<UHD::CStepperCmdExecutorMove> m_moveExecutor;
    std::unique_ptr<UHD::CStepperCmdExecutorScript> m_scriptExecutor;
    std::unique_ptr<UHD::CStepperCmdTriggerUMSRestricted> m_trigger;
    std::unique_ptr<UHD::CStepperCmdRunner> m_runner;
};

}  // namespace EXYCorvel
