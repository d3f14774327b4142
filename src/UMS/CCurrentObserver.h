// Watches the main motor's current: blocks the drive when it stays too high, and publishes the averaged current and the motor power.
#pragma once

#include "UMS/CCurrentObserverStates.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "UMSI/CMsgUMSOverCurrentControl.h"
#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "MSGI/CMsgTimer.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "SERI/IComplexType.h"
#include "SYMI/CTokenRef.h"
#include "TCSI/CObservableValue.h"
#include "oxf/OMReactive.h"

#include <array>
#include <cstdint>
#include <memory>

class OMThread;

namespace IOPI {
class IAnalogInput;
}

namespace UMS {

class CDrive;

// Configuration "UMS_CCurrentObserverConfig" (object 1) with the power
// evaluator's "PowerEvaluator" inside. Made by the manager; runs on the main
// drive's thread.
//
// Every 100 ms (10 ms while `CMsgUMSOverCurrentControl` says Start) it reads
// "aiMainMotorCurrent" and converts the sample to mA (FactorM mA per volt
// plus the offset; the slow threshold and offset apply while the drive's
// "doMainMotorSpeedLow" is on). A current above the threshold for
// WarmUpTimeMs blocks the drive (`CVXK_MainDriveBlocked` "Current overflow
// or Overheat", condition item 38 not fulfilled), again at each start of a
// move until the current stayed below the threshold for CoolDownTimeMs.
// The average of the last ten samples is published as 320 `VXK_CURRENT`
// when it moved by more than 50 mA. A failed read skips the sample with a
// Warning line; without the input (or with an input of no range) nothing
// is sampled, with an Error line.
class CCurrentObserver final : public OMReactive,
                               public UMSI::CMsgUMSDriveState::CMsgUMSDriveStateReceiver,
                               public SERI::IComplexType,
                               public UMSI::CMsgUMSOverCurrentControl::CMsgUMSOverCurrentControlReceiver,
                               public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                               public MSGI::CMsgTimer::CMsgTimerReceiver,
                               public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender {
public:
    static constexpr const char* kClassName = "UMS_CCurrentObserverConfig";
    static constexpr const char* kInputName = "aiMainMotorCurrent";
    static constexpr std::int32_t kCurrentParamId = 320;
    static constexpr std::int32_t kUnblockedItem = 38;
    static constexpr std::int32_t kPublishHysteresisMA = 50;
    static constexpr std::uint32_t kFastPeriodMs = 10;
    static constexpr std::uint32_t kSlowPeriodMs = 100;
    static constexpr std::size_t kRingSize = 10;

    // Estimates the motor's power from the published current and the
    // measured speed every 2000 ms; publishes 152 `SRC_MAIN_MOTOR_POWER`
    // when it moved by more than 0.1.
    class CPowerEvaluator final : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                                  public SERI::IComplexType,
                                  public MSGI::CMsgTimer::CMsgTimerReceiver {
    public:
        static constexpr const char* kClassName = "UMS_CPowerEvaluator";
        static constexpr std::int32_t kPowerParamId = 152;
        static constexpr std::int32_t kSpeedParamId = 158;
        static constexpr std::uint32_t kPeriodMs = 2000;

        CPowerEvaluator();
        ~CPowerEvaluator() override;

        const char* getClassName() const override { return kClassName; }
        void describe(SERI::ISerContext& context) override;
        std::uint16_t getObjectId() const override { return 0; }
        void setObjectId(std::uint16_t /*objectId*/) override {}

        // Sum 0, count 1, the periodic timer started.
        void start();
        void addCurrent(std::int32_t mA);
        void evaluate();
        void onTimer(const MSGI::CMsgTimer& message) override;

        double getLastPower() const { return m_lastPower; }
        double getConstantTorque() const { return m_constantTorque; }

    private:
        double m_idleCurrent{0.53};
        double m_constantTorque{39.2};
        double m_gearRatio{8.33};
        std::int32_t m_sum{0};
        std::int32_t m_count{1};
        double m_lastPower{0.0};
        TCSI::CObservableFloat m_powerObservable;
    };

    CCurrentObserver(CDrive* drive, OMThread* thread);
    ~CCurrentObserver() override;

    const char* getReactiveName() const override { return "CCurrentObserver"; }
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // Resolve relations; true.
    bool createPowerEvaluator();
    // "UMS_CCurrentObserverConfig"; a configuration that cannot be read is an
    // Error line and the defaults stay.
    bool readConfiguration();
    // Binds the input, starts the behaviour (the token fails when it cannot),
    // the evaluator and the sampling.
    void initialize(SYMI::CTokenRef token);

    // One sample in raw counts of the input.
    void processSample(std::int32_t sample);

    void onTimer(const MSGI::CMsgTimer& message) override;
    void onMsgUMSOverCurrentControl(const UMSI::CMsgUMSOverCurrentControl& message) override;
    void onMsgUMSDriveState(const UMSI::CMsgUMSDriveState& message) override;

    CPowerEvaluator* getPowerEvaluator() const { return m_evaluator.get(); }
    std::int32_t getPublishedCurrent() const { return m_publishedCurrent; }
    std::int32_t getSampleCurrent() const { return m_sampleCurrent; }
    std::uint32_t getSamplingPeriodMs() const { return m_samplingPeriodMs; }
    bool isInState(CCurrentObserverState::EId state) const;

private:
    friend class CCurrentObserverState;

    void take(ECurrentObserverEventId id);
    void startSampling(std::uint32_t periodMs);
    void raiseOverCurrentException();
    std::uint32_t warmUpTimeMs() const;
    std::uint32_t coolDownTimeMs() const;

    // Configuration.
    std::int32_t m_overCurrentFastMA{5200};
    std::int32_t m_overCurrentSlowMA{3500};
    std::int32_t m_warmUpTimeMs{3000};
    std::int32_t m_factorM{-3746};
    std::int32_t m_offsetFastMA{8802};
    std::int32_t m_offsetSlowMA{8802};
    std::int32_t m_referenceVoltageMV{3300};
    std::int32_t m_coolDownTimeMs{6000};

    CDrive* m_drive;
    IOPI::IAnalogInput* m_input{nullptr};
    std::int32_t m_fullScale{0};
    std::array<std::int32_t, kRingSize> m_ring{};
    std::size_t m_next{0};
    std::int32_t m_sampleCurrent{0};
    std::int32_t m_publishedCurrent{0};
    std::uint32_t m_samplingPeriodMs{kSlowPeriodMs};
    bool m_sampling{false};
    std::unique_ptr<CPowerEvaluator> m_evaluator;

    TCSI::CObservableLong m_sampleObservable;
    TCSI::CObservableLong m_voltageObservable;
    TCSI::CObservableLong m_currentObservable;

    CCurrentObserverState m_idle;
    CCurrentObserverState m_warmUp;
    CCurrentObserverState m_overCurrentException;
    CCurrentObserverState m_overCurrent;
    CCurrentObserverState m_coolDown;
};

}  // namespace UMS
