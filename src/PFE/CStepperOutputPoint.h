// The emulated stepper "StepperOutputPoint": ramp-driven and microstep moves that change the motor's phase and position in the network.
#pragma once

#include "IOPI/IExtendedStepper.h"
#include "PFE/CEmulatedPoints.h"
#include "PFE/CInputExpression.h"
#include "PFE/CMultiStepAdapterFPGA.h"
#include "PFE/CStepperRampStrategyListener.h"
#include "BTI/CMutex.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace IOPI {
class IDigitalInput;
class IInterruptCB;
}  // namespace IOPI

namespace PFE {

// The value of the expression is the position, in position units; one
// phase unit (1/16 of an electrical cycle of four full steps) moves it by
// 1 / (16 × "Reduction"), and it stays within "MinValue" … "MaxValue". A
// move takes no time: it runs completely inside the execute call and pushes
// the position into the network after every step, under the network lock;
// the operating items it moves report once, where the move ended, before
// the move's callback (`CHeldItemReports`).
//
// Attributes: "PointId", "Description", "RangeMin", "RangeMax" (the point
// record), "SynchStep" (UnsignedInteger, taken as signed: the phase at
// position 0), "Reduction" (Float, above 0), "InitialValue", "MinValue",
// "MaxValue" (Float, MinValue not above MaxValue). A network whose values
// do not fit is refused at link time.
//
// Its users drive it from their own threads (an axis's runner, a host
// script): the ramp-driven operations share the prepared motion under the
// motion lock, taken before the network lock and never while a callback of
// the point runs.
class CStepperOutputPoint : public CInputExpression, public IOPI::IExtendedStepper {
public:
    using CMultiStepAdapterFPGA = PFE::CMultiStepAdapterFPGA;
    using CStepperRampStrategyListener = PFE::CStepperRampStrategyListener;

    // Times of one timing record in ns.
    class CTiming {
    public:
        std::vector<std::uint32_t> acceleration;
        std::vector<std::uint32_t> deceleration;
        std::uint32_t periodNs{0};
    };

    static constexpr double kTickNs = 242.424242;
    static constexpr std::size_t kMaxTimingSteps = 100;

    CStepperOutputPoint();
    ~CStepperOutputPoint() override;

    const char* getClassName() const override { return "StepperOutputPoint"; }
    void registerIOPoints() override;

    // -- stepper ---------------------------------------------------------
    std::int32_t getMaxRange() override { return static_cast<std::int32_t>(m_point.RangeMax); }
    std::int32_t getMinRange() override { return static_cast<std::int32_t>(m_point.RangeMin); }
    void setMotionStrategy(const MMU::CRcPtr<IOPI::IStepperRampStrategy>& strategy) override;
    bool prepareMove(std::int32_t steps, std::int32_t maxTimeUs) override;
    // Moves step by step while the strategy runs; true (after `onInterrupt`)
    // when it used up exactly the prepared steps.
    bool executeMotion(IOPI::IInterruptCB* callback) override;
    // Records the ramp first; a ramp that does not use up exactly the
    // prepared steps, or cannot be replayed, moves nothing and answers false.
    // On the edge of `endCondition` at `input` the replay jumps to the
    // deceleration; the callback hears the steps from the edge to the end.
    bool executeMove(std::int32_t endCondition, IOPI::IDigitalInput* input, IStepperMotionDoneCB* callback) override;
    bool isMotionFailed() override { return false; }
    // The stop condition of the microstep moves; an edge type 1 to 3 without
    // an input is an Error line, and the moves then stop at once.
    void setStopCondition(std::int32_t edgeType, IOPI::IDigitalInput* input) override;
    bool executeStepList(IOPI::IInterruptCB* callback, const std::vector<std::int32_t>& list, std::int32_t mode,
                         std::int32_t reserved, bool forward, std::int32_t repetitions, bool setPhase,
                         std::int32_t phase, std::int32_t reserved2, std::int32_t reserved3) override;

    // -- microstep moves and timing records --------------------------------
    void addTimingRecord(const CTiming& timing);
    std::optional<std::uint32_t> getStepTime(std::uint16_t halfStepIndex, std::int32_t kind, std::int32_t reserved,
                                             std::uint16_t offset);
    bool executeStepListWithDoneCB(const std::vector<std::int32_t>& list, std::int32_t mode, std::int32_t reserved,
                                   bool forward, std::int32_t repetitions, bool setPhase, std::int32_t phase,
                                   std::int32_t reserved2, std::int32_t reserved3);
    std::optional<std::uint32_t> prepareSteps(std::uint16_t units, std::int32_t mode, bool forward,
                                              std::uint16_t wiggle);
    bool setDoneCB(IOPI::IInterruptCB* callback);
    void setTimingValue(std::int32_t key, std::int32_t value) { m_timingValues[key] = value; }
    void runSteps();
    // The start time of step `index` in µs: from the table, beyond it by the
    // period of the last record.
    std::uint32_t getStepStartTime(std::size_t index);
    // Makes the position agree with the phase: the nearest position of that
    // phase, or the one an electrical cycle away when the nearest is out of
    // range.
    void syncPositionToPhase();

    // -- used by the listener ----------------------------------------------
    // Moves the phase by `delta` units (modulo 16) and the position by
    // delta / (16 × Reduction), limited to the range, and pushes it.
    void moveByPhaseUnits(std::int32_t delta);
    void setPhase(std::int32_t phase) { m_phase = phase; }

    std::int32_t getPhase() const { return m_phase; }
    double getPosition() const { return getInputValue(); }
    CMultiStepAdapterFPGA& getCommandEncoder() { return *m_encoder; }
    const std::vector<std::uint32_t>& getStepStartTimes() const { return m_startTimes; }

protected:
    void resolve() override;

private:
    class CTimingRecord {
    public:
        std::vector<std::uint16_t> accelerationTicks;
        std::vector<std::uint16_t> decelerationTicks;
        std::int64_t accelerationSumUs{0};
        std::int64_t decelerationSumUs{0};
        std::int32_t periodUs{0};
        std::uint16_t periodTicks{0};
        std::uint16_t stepCount{0};
    };

    // `executeMove` up to its callback, under the motion lock: false when
    // the ramp cannot be replayed; the steps from the edge to the end in
    // `stepsAfterEdge`.
    bool replayMove(std::int32_t endCondition, IOPI::IDigitalInput* input, std::int32_t& stepsAfterEdge);
    // Moves the position by `delta` phase units' worth, limited, and pushes it.
    void movePosition(std::int32_t delta);
    void pushPosition(double position);
    bool checkStopCondition();
    // The edge type needs an input; false (with an Error line) when missing.
    bool hasInputFor(std::int32_t edgeType, const IOPI::IDigitalInput* input, const char* what) const;
    static std::int32_t readInput(IOPI::IDigitalInput* input);
    static std::int32_t phaseUnitsOfMode(std::int32_t mode);
    void runStepList(IOPI::IInterruptCB* callback, std::size_t entries, std::int32_t mode, bool forward,
                     std::int32_t repetitions, bool setPhase, std::int32_t phase);

    CNumericIOPoint m_point;
    std::array<std::uint16_t, CMultiStepAdapterFPGA::kCommandWords> m_commandBuffer{};
    std::array<std::uint32_t, CMultiStepAdapterFPGA::kTableMemoryWords> m_tableMemory{};
    std::unique_ptr<CMultiStepAdapterFPGA> m_encoder;
    // Guards the strategy and the listener's motion.
    BTI::CMutex m_motionLock;
    std::unique_ptr<CStepperRampStrategyListener> m_listener;
    MMU::CRcPtr<IOPI::IStepperRampStrategy> m_strategy;
    double m_reduction{1.0};
    double m_minValue{0.0};
    double m_maxValue{0.0};
    std::int32_t m_phase{0};
    std::int32_t m_synchStep{0};

    // Stop condition of the microstep moves.
    std::int32_t m_edgeType{0};
    IOPI::IDigitalInput* m_stopInput{nullptr};
    std::int32_t m_previousInput{0};
    bool m_running{true};

    // The prepared microstep move.
    std::int32_t m_unitsToGo{0};
    std::int32_t m_mode{0};
    bool m_moveForward{true};
    std::int32_t m_wiggle{0};
    IOPI::IInterruptCB* m_doneCallback{nullptr};

    // Timing records and the step start times.
    std::vector<CTimingRecord> m_pending;
    std::optional<CTimingRecord> m_current;
    std::vector<std::uint32_t> m_startTimes;
    std::int32_t m_periodUs{0};
    std::int32_t m_halfPeriodUs{0};
    std::uint16_t m_periodTicks{0};
    std::uint16_t m_halfPeriodTicks{0};
    std::map<std::int32_t, std::int32_t> m_timingValues;
};

}  // namespace PFE
