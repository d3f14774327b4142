// The motor stage of the main drive: turns a commanded speed into the main motor's output, switches brake and direction, and runs the direction change.
#pragma once

#include "UMS/CDriveStates.h"
#include "UMS/CHammerPulsers.h"
#include "UMS/IDriveCommand.h"
#include "MSGI/CMsgTimer.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PDOI/IPowerDownCB.h"
#include "SERI/IComplexType.h"
#include "SYMI/CTokenRef.h"
#include "TCSI/CObservableReactive.h"
#include "TCSI/CObservableValue.h"

#include <cstdint>
#include <memory>

class OMThread;

namespace IOPI {
class IAnalogOutput;
class IDigitalInput;
class IDigitalOutput;
}  // namespace IOPI

namespace PARI {
class CPublicParamSetPacker;
}

namespace UMS {
class CBrakeObserver;
class CBrakePWM;
class CHammerObserver;
class CSpeedRamp;
}  // namespace UMS

namespace UMS {

// Configuration "UMS_CDrive" (object 1). Runs on the main drive's thread;
// `setDriveCommand` takes its event inside the call. Speed changes with a
// ramp step of 2 or more run through the speed ramp (made in `createParts`;
// without it the target is taken at once). `createParts` also makes the
// hammer observer (attribute "HammerObserver"), the brake observer
// ("BrakeObserver") and the brake PWM, through which the drive brakes.
class CDrive final : public TCSI::CObservableReactive,
                     public SERI::IComplexType,
                     public MSGI::CMsgTimer::CMsgTimerReceiver,
                     public PDOI::IPowerDownCB,
                     public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                     public IDriveCommand,
                     public IHammerDrive {
public:
    static constexpr const char* kClassName = "UMS_CDrive";
    static constexpr const char* kCalibrationSetName = "SRC_CALIBRATION_SPEED";
    enum EDirection : std::int32_t { kReverse = 0, kForward = 1, kUnknown = -1 };
    enum EReturnState : std::int32_t { kReturnStopped = 0, kReturnRunning = 1, kReturnChangeDirection = 2 };

    // Construct it on `thread`; asserts on a null thread.
    explicit CDrive(OMThread* thread);
    ~CDrive() override;

    const char* getReactiveName() const override { return "CDrive"; }
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // Resolve relations: the parts the drive owns; true.
    bool createParts();
    // "UMS_CDrive", then the calibration set; the AND of both loads. A
    // configuration that cannot be read, or sets a divisor of 0, is an Error
    // line and the defaults stay.
    bool readConfiguration();
    // Binds the I/O points and registers for the power-down. Without
    // "aoMainMotor" or "diSpeed2" it writes an Error line and drives nothing;
    // without the I/O point registry it fails the token.
    void initialize(SYMI::CTokenRef token);
    // Starts the state machine; asserts on the framework's main thread.
    bool startDrive();

    // The speed command: rpm (signed, the sign is the direction) and the
    // ramp step in rpm per ramp tick (below 2: no ramp). Always 0.
    std::int32_t setDriveCommand(std::int32_t speed, std::int32_t acceleration) override;
    // The ramp's speed while a ramp runs, else the target speed.
    std::uint32_t getReferenceSpeed() const override;
    // Writes the output for `rpm`.
    void setReferenceSpeed(std::uint32_t rpm);
    // The output value for `rpm`; switches the low-speed outputs on the way.
    std::uint32_t speedToDac(std::uint32_t rpm);
    // "diSpeed2" within the brake tolerance of the target.
    bool isSpeedReached();
    void startHammer() override;
    void stopHammer() override;

    void onPowerDown() override;
    std::uint32_t getPriority() const override { return 5; }
    OMThread* getThread() const override { return TCSI::CObservableReactive::getThread(); }
    void onTimer(const MSGI::CMsgTimer& message) override;

    // For tests and the monitor.
    std::int32_t getDirection() const { return m_direction; }
    std::uint32_t getTargetSpeed() const { return m_targetSpeed; }
    std::uint32_t getOutputValue() const { return m_outputValue; }
    std::int32_t getCommandedSpeed() const { return m_commandedSpeed; }
    bool isLowSpeedMode() const { return m_lowSpeedMode; }
    // "doMainMotorSpeedLow" is on: the current observer's slow threshold applies.
    bool isSpeedLowOutputOn() const { return m_speedLowOutputOn; }
    bool isInState(CDriveState::EId state) const;
    // Null before `createParts`.
    CHammerObserver* getHammerObserver() const { return m_hammerObserver.get(); }
    CBrakeObserver* getBrakeObserver() const { return m_brakeObserver.get(); }
    CBrakePWM* getBrakePWM() const { return m_brakePWM.get(); }

private:
    friend class CDriveState;

    void take(EDriveEventId id);
    // The actions of the states.
    void startMotion();
    void accelerate();
    void startRamp(std::uint32_t from, std::uint32_t to);
    void stopRamp();
    void startBrake();
    void stopBrake();
    void startObserveHammer();
    void stopObserveHammer();
    void writeBrake(bool on);
    void writeDirection();
    void writeMotor(std::uint32_t value);
    void startPeriodicTimer(std::uint32_t ms);
    void checkConfiguration();
    void broadcastCalibration();
    void unregisterPowerDown();

    // Configuration.
    std::uint32_t m_speedRateMs{5000};
    std::int32_t m_brakeRateMs{10};
    std::int32_t m_brakeTolerance{10};
    std::int32_t m_speedCorrectionFactor{4};
    std::uint32_t m_waitReduceCorrectionMs{60000};
    std::uint32_t m_lowSpeedMax{100};
    std::int32_t m_rpmPerBit{1630};
    bool m_lowSpeedLowCurrent{false};
    std::int32_t m_maxSpeed{0};
    bool m_useBrakeAtDirChange{false};
    bool m_useSpeedConfig{true};
    std::int32_t m_speedFactor{525};
    std::int32_t m_speedDivisor{10};
    std::int32_t m_speedOffset{55000};
    std::int32_t m_speedDac55rpm{3070};

    // Run time.
    std::uint32_t m_targetSpeed{0};
    std::int32_t m_commandedSpeed{0};
    std::int32_t m_direction{kUnknown};
    std::int32_t m_acceleration{0};
    std::uint32_t m_rampStartSpeed{0};
    std::uint32_t m_referenceSpeed{0};
    std::uint32_t m_outputValue{0};
    bool m_highSpeed{false};
    bool m_lowSpeedMode{false};
    bool m_speedLowOutputOn{false};
    bool m_brakeAvailable{false};
    std::int32_t m_returnState{kReturnStopped};
    bool m_powerDownRegistered{false};

    IOPI::IAnalogOutput* m_motor{nullptr};
    IOPI::IDigitalInput* m_speed{nullptr};
    IOPI::IDigitalOutput* m_brake{nullptr};
    IOPI::IDigitalOutput* m_directionOutput{nullptr};
    IOPI::IDigitalOutput* m_speedLow{nullptr};
    IOPI::IDigitalOutput* m_lowSpeedHighCurrent{nullptr};
    IOPI::IDigitalOutput* m_highCurrent{nullptr};
    std::unique_ptr<PARI::CPublicParamSetPacker> m_calibrationSet;
    std::unique_ptr<CSpeedRamp> m_ramp;
    std::unique_ptr<CHammerObserver> m_hammerObserver;
    std::unique_ptr<CBrakeObserver> m_brakeObserver;
    std::unique_ptr<CBrakePWM> m_brakePWM;

    TCSI::CObservableLong m_speedDacObservable;
    TCSI::CObservableLong m_speedRefObservable;

    CDriveState m_stopped;
    CDriveState m_running;
    CDriveState m_idle;
    CDriveState m_noHammer;
    CDriveState m_hammer;
    CDriveState m_postHammer;
    CDriveState m_braking;
    CDriveState m_changeDirection;
    CDriveState m_preChangeDir;
    CDriveState m_changeDir;
    CDriveState m_postChangeDir;
    CDriveState m_endChangeDir;
};

}  // namespace UMS
