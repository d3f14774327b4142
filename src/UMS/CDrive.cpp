/*
 * Turns a signed speed command into outputs for the main motor, its direction and its brake.
 * setDriveCommand() stores the target, picks at most one event from the old and the new speed and
 * gives it to the state machine, whose states use the private actions. A speed set directly passes
 * through setReferenceSpeed(), speedToDac() and writeMotor(). createParts() must come before
 * readConfiguration() and initialize(), because both skip parts that are null.
 */
#include "UMS/CDrive.h"

#include "UMS/CBrakeObserver.h"
#include "UMS/CBrakePWM.h"
#include "UMS/CHammerObserver.h"
#include "UMS/CSpeedRamp.h"

#include "IOPI/IAnalogOutput.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "OSSI/Assert.h"
#include "PARI/CParameter.h"
#include "PARI/CPublicParamSetPacker.h"
#include "PARI/CVariant.h"
#include "PDOI/IPowerDownObserver.h"
#include "PDOI/IPowerDownObserverMGR.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <algorithm>
#include <limits>
#include <string>

namespace UMS {

namespace {

constexpr const char* kCDriveSource = "CDrive";

TCSI::CTraceChannel g_channelDrive("UMS_CDrive", TCSI::kWarning);

enum ECalibrationParameter : std::int32_t {
    kCalibrationOffset = 265,
    kCalibrationFactor = 266,
    kCalibrationDivisor = 267,
    kCalibration55rpm = 290,
};

// The output points the drive keeps; an absent one stays null.
IOPI::IDigitalOutput* findOutput(IOPI::IIOPointMGR& points, const char* name)
{
    return points.existsIOPoint(name) ? IOPI::toDigitalOutput(points.getIOPoint(name)) : nullptr;
}

void traceErrorDrive(const std::string& text)
{
    TCSI::trace(g_channelDrive, TCSI::kError, TCSI::kDefault, text);
}

}  // namespace

// The states take their parents by reference, so the member order in the class must keep each
// parent ahead of its children. The defaults lead an entry into running through idle down to
// noHammer.
CDrive::CDrive(OMThread* thread)
    : TCSI::CObservableReactive(thread),
      m_speedDacObservable("Speed DAC", g_channelDrive, 0),
      m_speedRefObservable("Speed Ref (rpm)", g_channelDrive, 0),
      m_stopped(*this, getRootState(), "stopped", CDriveState::kStopped),
      m_running(*this, getRootState(), "running", CDriveState::kRunning, OMStateKind::Or),
      m_idle(*this, m_running, "idle", CDriveState::kIdle, OMStateKind::Or),
      m_noHammer(*this, m_idle, "noHammer", CDriveState::kNoHammer),
      m_hammer(*this, m_idle, "Hammer", CDriveState::kHammer),
      m_postHammer(*this, m_idle, "postHammer", CDriveState::kPostHammer),
      m_braking(*this, m_running, "braking", CDriveState::kBraking),
      m_changeDirection(*this, getRootState(), "changeDirection", CDriveState::kChangeDirection, OMStateKind::Or),
      m_preChangeDir(*this, m_changeDirection, "preChangeDir", CDriveState::kPreChangeDir),
      m_changeDir(*this, m_changeDirection, "changeDir", CDriveState::kChangeDir),
      m_postChangeDir(*this, m_changeDirection, "postChangeDir", CDriveState::kPostChangeDir),
      m_endChangeDir(*this, m_changeDirection, "endChangeDir", CDriveState::kEndChangeDir)
{
    VXK_CHECK(thread != nullptr, kCDriveSource, 1);
    getRootState().setDefault(m_stopped);
    m_running.setDefault(m_idle);
    m_idle.setDefault(m_noHammer);
    m_changeDirection.setDefault(m_preChangeDir);
}

CDrive::~CDrive()
{
    withdrawObservable();
    // The power-down registration and the timer go first, while the parts their callbacks might
    // reach still exist.
    unregisterPowerDown();
    stopTimer();
    m_ramp.reset();
    // The brake PWM was given a plain pointer to the brake observer, so it must go before it.
    m_brakePWM.reset();
    m_hammerObserver.reset();
    m_brakeObserver.reset();
}

void CDrive::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SpeedRateMs", m_speedRateMs, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("BrakeRateMs", m_brakeRateMs, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("BrakeTolerance", m_brakeTolerance, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SpeedCorrectionFactor", m_speedCorrectionFactor, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WaitReduceCorrectionMs", m_waitReduceCorrectionMs, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("LowSpeedMax", m_lowSpeedMax, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("RpmPerBit", m_rpmPerBit, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("LowSpeedLowCurrent", m_lowSpeedLowCurrent, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MaxSpeed", m_maxSpeed, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("UseBrakeAtDirChange", m_useBrakeAtDirChange, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("UseSpeedConfig", m_useSpeedConfig, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SpeedFactor", m_speedFactor, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SpeedDivisor", m_speedDivisor, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SpeedOffset", m_speedOffset, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SpeedDac55rpm", m_speedDac55rpm, false));
    // The observers exist only after createParts(); reading the configuration earlier would leave
    // their attributes out.
    if (m_hammerObserver != nullptr) {
        SERI::CComplexAttribute hammer("HammerObserver", *m_hammerObserver);
        context.streamComplexAttribute(hammer);
    }
    if (m_brakeObserver != nullptr) {
        SERI::CComplexAttribute brake("BrakeObserver", *m_brakeObserver);
        context.streamComplexAttribute(brake);
    }
}

bool CDrive::createParts()
{
    m_calibrationSet = std::make_unique<PARI::CPublicParamSetPacker>(kCalibrationSetName);
    m_ramp = std::make_unique<CSpeedRamp>(*this, TCSI::CObservableReactive::getThread());
    m_hammerObserver = std::make_unique<CHammerObserver>(this, TCSI::CObservableReactive::getThread());
    m_brakeObserver = std::make_unique<CBrakeObserver>();
    m_brakePWM = std::make_unique<CBrakePWM>(TCSI::CObservableReactive::getThread());
    return true;
}

bool CDrive::readConfiguration()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    const bool loaded = persistence != nullptr && persistence->loadObject(this);
    if (!loaded) {
        traceErrorDrive(std::string("Configuration \"") + kClassName + "\" could not be read: the defaults stay");
    }
    // Runs whether or not the load succeeded, because speedToDac() divides by both values it
    // checks.
    checkConfiguration();
    if (m_brakeObserver != nullptr) {
        m_brakeObserver->takeConfiguration();
    }
    const bool published = m_calibrationSet != nullptr && m_calibrationSet->loadAndPublish();
    if (!published) {
        traceErrorDrive(std::string("Parameter set \"") + kCalibrationSetName + "\" could not be read");
    }
    if (m_useSpeedConfig) {
        broadcastCalibration();
    }
    return loaded && published;
}

void CDrive::checkConfiguration()
{
    // Both are divisors of the output formula.
    if (m_speedDivisor == 0) {
        traceErrorDrive(std::string(kClassName) + ": SpeedDivisor 0 refused, 10 is kept");
        m_speedDivisor = 10;
    }
    if (m_rpmPerBit == 0) {
        traceErrorDrive(std::string(kClassName) + ": RpmPerBit 0 refused, 1630 is kept");
        m_rpmPerBit = 1630;
    }
}

void CDrive::broadcastCalibration()
{
    for (const auto& [id, value] :
         {std::pair{kCalibrationFactor, m_speedFactor}, std::pair{kCalibrationDivisor, m_speedDivisor},
          std::pair{kCalibrationOffset, m_speedOffset}, std::pair{kCalibration55rpm, m_speedDac55rpm}}) {
        sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value))));
    }
}

void CDrive::initialize(SYMI::CTokenRef token)
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (points == nullptr) {
        traceErrorDrive("CDrive: no I/O points");
        token.fail();
    } else {
        // The output is set to 1, forward, but m_direction stays kUnknown. The first command other
        // than 0 therefore counts as a direction change: 500 gives kForward against -1 and takes
        // toStartChangeDirId.
        if ((m_directionOutput = findOutput(*points, "doMainMotorDirection")) != nullptr) {
            m_directionOutput->isAvailable();
            m_directionOutput->open();
            m_directionOutput->write(1);
        }
        m_brake = findOutput(*points, "doMainMotorBrake");
        m_motor =
            points->existsIOPoint("aoMainMotor") ? IOPI::toAnalogOutput(points->getIOPoint("aoMainMotor")) : nullptr;
        m_speed = points->existsIOPoint("diSpeed2") ? IOPI::toDigitalInput(points->getIOPoint("diSpeed2")) : nullptr;
        if (m_motor != nullptr && m_speed != nullptr) {
            // True only if the brake point exists, is available and opens, tested in that order.
            // When it is false, setDriveCommand() takes toStartAccId where it would otherwise
            // brake.
            m_brakeAvailable = m_brake != nullptr && m_brake->isAvailable() && m_brake->open();
            m_motor->open();
            m_speed->open();
            if ((m_speedLow = findOutput(*points, "doMainMotorSpeedLow")) != nullptr) {
                m_speedLow->write(0);
            }
            if ((m_lowSpeedHighCurrent = findOutput(*points, "doLowSpeedHighCurrent")) != nullptr) {
                m_lowSpeedHighCurrent->open();
                m_lowSpeedHighCurrent->write(0);
            }
            if ((m_highCurrent = findOutput(*points, "doMainMotorHighCurrent")) != nullptr) {
                m_highCurrent->open();
                m_highCurrent->write(1);
            }
            if (IOPI::IDigitalOutput* pulse = findOutput(*points, "doABPosPulseLength")) {
                pulse->open();
                pulse->write(103);
            }
        } else {
            // A machine without its emulated points (an empty data
            // directory) still starts; the drive then outputs nothing.
            traceErrorDrive("CDrive: \"aoMainMotor\" or \"diSpeed2\" is missing: the main motor cannot be driven");
            // Both pointers are cleared even if one point was found, so writeMotor() returns early
            // and isSpeedReached() works without a reading.
            m_motor = nullptr;
            m_speed = nullptr;
        }
    }
    if (m_ramp != nullptr && !m_ramp->startBehavior()) {
        token.fail();
    }
    if (m_hammerObserver != nullptr) {
        m_hammerObserver->bindHammerObserver();
    }
    if (m_brakePWM != nullptr) {
        m_brakePWM->setBrakeOutput(m_brake);
        m_brakePWM->setObserver(m_brakeObserver.get());
        m_brakePWM->startBehavior();
    }
    if (PDOI::IPowerDownObserverMGR* manager = PDOI::IPowerDownObserverMGR::getInstance()) {
        PDOI::IPowerDownObserver* observer = manager->getPowerDownObserver();
        VXK_CHECK(observer != nullptr, kCDriveSource, 274);
        if (observer != nullptr) {
            observer->registerPowerDownCB(this);
            m_powerDownRegistered = true;
        }
    }
}

void CDrive::unregisterPowerDown()
{
    if (!m_powerDownRegistered) {
        return;
    }
    m_powerDownRegistered = false;
    if (PDOI::IPowerDownObserverMGR* manager = PDOI::IPowerDownObserverMGR::getInstance()) {
        if (PDOI::IPowerDownObserver* observer = manager->getPowerDownObserver()) {
            observer->unregisterPowerDownCB(this);
        }
    }
}

bool CDrive::startDrive()
{
    const bool onMainThread = TCSI::CObservableReactive::getThread() == OMThread::getMainThread();
    VXK_CHECK(!onMainThread, kCDriveSource, 481);
    // On the main thread the result is false and the state machine is not started.
    return !onMainThread && startBehavior();
}

bool CDrive::isInState(CDriveState::EId state) const
{
    // The state id is the index, so the order here must match CDriveState::EId, and a new state
    // needs its entry in the same place.
    const CDriveState* states[] = {&m_stopped,      &m_running,    &m_idle,          &m_noHammer,
                                   &m_hammer,       &m_postHammer, &m_braking,       &m_changeDirection,
                                   &m_preChangeDir, &m_changeDir,  &m_postChangeDir, &m_endChangeDir};
    return states[state]->isActive();
}

void CDrive::take(EDriveEventId id)
{
    CDriveEvent event(id);
    takeTrigger(event);
}

std::int32_t CDrive::setDriveCommand(std::int32_t speed, std::int32_t acceleration)
{
    // Must be read before the target changes: with no ramp running, getReferenceSpeed() returns
    // m_targetSpeed, which would later be the new target and hide the difference the tests below
    // look for.
    const std::uint32_t current = getReferenceSpeed();
    m_rampStartSpeed = current;
    m_commandedSpeed = speed;
    m_speedRefObservable.setValue(speed);
    const std::int32_t oldDirection = m_direction;
    // A command of 0 keeps the last direction, so stopping and starting again the same way needs
    // no direction change.
    if (speed < 0) {
        m_direction = kReverse;
    } else if (speed > 0) {
        m_direction = kForward;
    }
    m_acceleration = acceleration;
    // Subtracting from 0 as unsigned also works for the lowest value: -2147483648 becomes
    // 2147483648, where negating the signed number would overflow.
    m_targetSpeed = speed < 0 ? 0U - static_cast<std::uint32_t>(speed) : static_cast<std::uint32_t>(speed);
    m_highSpeed = speed >= 100;

    const auto tolerance = static_cast<std::uint32_t>(m_brakeTolerance);
    // The order of the tests decides: stop, direction change, start from rest, slowing down, other
    // changes. With a tolerance of 10 and a target of 1000 the limit is 1000 + 100 = 1100. With
    // acceleration 0, a drive at 1200 brakes if it can, while one at 1050 takes toStartAccId.
    if (m_targetSpeed == 0) {
        take(toStopDriveId);
    } else if (m_direction != oldDirection) {
        take(toStartChangeDirId);
    } else if (current == 0) {
        take(toStartDriveId);
    } else if (m_targetSpeed + tolerance * m_targetSpeed / 100 < current && acceleration == 0) {
        take(m_brakeAvailable ? toStartBrakeId : toStartAccId);
    } else if (m_targetSpeed != current) {
        take(toStartAccId);
    } else if (acceleration == 0 && !isSpeedReached()) {
        // The target equals the current reference, but the measured speed is still above the
        // tolerance. Once it is reached, or if an acceleration is given, no event is taken.
        take(m_brakeAvailable ? toStartBrakeId : toStartAccId);
    }
    return 0;
}

// More than a conversion: it also switches the low-speed outputs and stores m_outputValue, so a
// call made just to look up a number changes the drive. Speeds below m_lowSpeedMax use a separate
// formula based on the 55 rpm value.
std::uint32_t CDrive::speedToDac(std::uint32_t rpm)
{
    std::int32_t factor = m_speedFactor;
    std::int32_t divisor = m_speedDivisor;
    std::int32_t offset = m_speedOffset;
    std::int32_t value55 = m_speedDac55rpm;
    if (!m_useSpeedConfig && m_calibrationSet != nullptr) {
        const auto read = [this](std::int32_t id, std::int32_t& value) {
            // A parameter that is missing or null leaves the configured value in place.
            const PARI::CParameterRef parameter = m_calibrationSet->getParameter(id);
            if (parameter && !parameter->isNull()) {
                value = parameter->getValue()->getLong();
            }
        };
        read(kCalibrationFactor, factor);
        read(kCalibrationDivisor, divisor);
        read(kCalibrationOffset, offset);
        read(kCalibration55rpm, value55);
        // checkConfiguration() covers only the configured divisor, so one from the parameter set
        // is tested here, before the division.
        if (divisor == 0) {
            traceErrorDrive("Calculation Error valueDAC: SRC_CALIBRATION_SPEED_DIVISOR is 0");
            m_outputValue = 0;
            return 0;
        }
    }
    // m_maxSpeed starts at 0, so until the configuration sets it every speed becomes 0 here and so
    // does the output.
    const std::uint32_t r = std::min(rpm, static_cast<std::uint32_t>(m_maxSpeed));
    std::uint32_t value = 0;
    if (r >= m_lowSpeedMax) {
        // m_lowSpeedMode remembers the current side of the limit, so an output is written only
        // when the limit is crossed. m_lowSpeedLowCurrent chooses which of the two outputs is
        // used.
        if (m_lowSpeedLowCurrent) {
            if (m_lowSpeedMode && m_speedLow != nullptr) {
                m_speedLow->write(0);
                m_speedLowOutputOn = false;
                m_lowSpeedMode = false;
            }
        } else if (m_lowSpeedMode && m_lowSpeedHighCurrent != nullptr) {
            m_lowSpeedHighCurrent->write(0);
            m_lowSpeedMode = false;
        }
        // With the defaults, 600 rpm gives (500 * 525 + 55000) / 10 = 31750, and 100 rpm, the
        // lowest speed handled here, gives 5500.
        value = ((r - m_lowSpeedMax) * static_cast<std::uint32_t>(factor) + static_cast<std::uint32_t>(offset)) /
                static_cast<std::uint32_t>(divisor);
    } else if (r == 0) {
        m_outputValue = 0;
        m_speedDacObservable.setValue(0);
        return 0;
    } else {
        if (m_lowSpeedLowCurrent) {
            if (!m_lowSpeedMode && m_speedLow != nullptr) {
                m_speedLow->write(1);
                m_speedLowOutputOn = true;
                m_lowSpeedMode = true;
            }
        } else if (!m_lowSpeedMode && m_lowSpeedHighCurrent != nullptr) {
            m_lowSpeedHighCurrent->write(1);
            m_lowSpeedMode = true;
        }
        value = static_cast<std::uint32_t>(value55);
        // 55 rpm gets its value unchanged, whatever m_rpmPerBit is. With the defaults, 80 rpm
        // gives 3070 + 2550 / 1630 = 3071, and 20 rpm gives 3070 - 2 = 3068; the negative step
        // wraps correctly in unsigned arithmetic.
        if (r != 55) {
            value += static_cast<std::uint32_t>((static_cast<std::int32_t>(r) * 100 - 5450) / m_rpmPerBit);
        }
    }
    // A result below 0 shows as a set top bit: a 55 rpm value of 1 with a step of -2 gives -1,
    // which is output as 0.
    if (static_cast<std::int32_t>(value) < 0) {
        traceErrorDrive("Calculation Error valueDAC");
        value = 0;
    }
    m_outputValue = value;
    m_speedDacObservable.setValue(static_cast<std::int32_t>(value));
    return value;
}

void CDrive::setReferenceSpeed(std::uint32_t rpm)
{
    m_referenceSpeed = rpm;
    if (TCSI::isTraceLevelEnabled(g_channelDrive, TCSI::kInfo)) {
        TCSI::trace(g_channelDrive, TCSI::kInfo, TCSI::kDefault, "Reference Speed: " + std::to_string(rpm));
    }
    writeMotor(speedToDac(rpm));
}

void CDrive::writeMotor(std::uint32_t value)
{
    if (m_motor == nullptr) {
        return;
    }
    const std::int32_t fullScale = m_motor->getMaxRange();
    // A negative full scale means no clamping. m_outputValue keeps the value from before the
    // clamp: with a full scale of 30000, 31750 is written as 30000 while getOutputValue() still
    // returns 31750.
    if (fullScale >= 0 && value > static_cast<std::uint32_t>(fullScale)) {
        traceErrorDrive("CDrive: output value " + std::to_string(value) + " above the full scale " +
                        std::to_string(fullScale) + " of aoMainMotor: clamped");
        value = static_cast<std::uint32_t>(fullScale);
    }
    m_motor->write(value);
}

bool CDrive::isSpeedReached()
{
    // Without the input the measured speed stays at the highest value, so a missing reading is not
    // taken for a motor that has slowed down.
    std::int32_t measured = std::numeric_limits<std::int32_t>::max();
    if (m_speed != nullptr) {
        m_speed->read(measured);
    }
    const auto value = static_cast<std::uint32_t>(measured);
    const auto tolerance = static_cast<std::uint32_t>(m_brakeTolerance);
    // This is an upper limit only: a motor slower than the target passes. The second test helps
    // small targets, where the percentage rounds to 0: target 5 with tolerance 10 has the limit 5,
    // yet a reading of 9 passes.
    return value <= m_targetSpeed + tolerance * m_targetSpeed / 100 || value < tolerance;
}

void CDrive::startMotion()
{
    // The brake is released before the motor gets its speed, so the motor does not drive against
    // it. This writes the output directly, past the brake PWM.
    writeBrake(false);
    accelerate();
}

void CDrive::accelerate()
{
    // Steps 0 and 1 set the target at once and stop a ramp that may still run. Larger steps start
    // from the speed saved by setDriveCommand(): if a ramp to 1000 has reached 400 and 600 is
    // commanded, the new ramp runs from 400 to 600.
    if (static_cast<std::uint32_t>(m_acceleration) < 2) {
        setReferenceSpeed(m_targetSpeed);
        stopRamp();
    } else {
        startRamp(m_rampStartSpeed, m_targetSpeed);
    }
}

std::uint32_t CDrive::getReferenceSpeed() const
{
    std::uint32_t rpm = m_targetSpeed;
    if (m_ramp != nullptr && m_ramp->getRampSpeed(rpm)) {
        return rpm;
    }
    return m_targetSpeed;
}

void CDrive::startRamp(std::uint32_t from, std::uint32_t to)
{
    if (m_ramp == nullptr) {
        // Without the speed ramp the target is taken at once.
        setReferenceSpeed(to);
        return;
    }
    m_ramp->startRamp(from, to, static_cast<std::uint32_t>(m_acceleration));
}

void CDrive::stopRamp()
{
    if (m_ramp != nullptr) {
        m_ramp->stopRamp();
    }
}

void CDrive::startBrake()
{
    // The drive always brakes fully.
    if (m_brakePWM != nullptr && m_brakePWM->isBehaviorStarted()) {
        m_brakePWM->startBrake(100);
    } else {
        // Without a started brake PWM the output is switched directly; stopBrake() tests the same
        // condition, so start and stop take the same path.
        writeBrake(true);
    }
}

void CDrive::stopBrake()
{
    if (m_brakePWM != nullptr && m_brakePWM->isBehaviorStarted()) {
        m_brakePWM->stopBrake();
    } else {
        writeBrake(false);
    }
}

void CDrive::startObserveHammer()
{
    if (m_hammerObserver != nullptr) {
        m_hammerObserver->startObserve();
    }
}

void CDrive::stopObserveHammer()
{
    if (m_hammerObserver != nullptr) {
        m_hammerObserver->stopObserve();
    }
}

void CDrive::writeBrake(bool on)
{
    if (m_brake != nullptr) {
        m_brake->write(on ? 1U : 0U);
    }
}

void CDrive::writeDirection()
{
    // Needs a direction set by a command other than 0, since kUnknown is -1 and not an output
    // level. setDriveCommand() stores the direction before it takes toStartChangeDirId.
    if (m_directionOutput != nullptr) {
        m_directionOutput->write(static_cast<std::uint32_t>(m_direction));
    }
}

void CDrive::startPeriodicTimer(std::uint32_t ms)
{
    // A running timer is stopped first so that the new period replaces the old one. If the start
    // fails, no toTimerId follows from it.
    if (isTimerRunning()) {
        stopTimer();
    }
    if (!startTimerPeriodic(ms)) {
        traceErrorDrive("CDrive: the drive's timer could not start");
    }
}

void CDrive::startHammer()
{
    take(toStartHammerId);
}

void CDrive::stopHammer()
{
    take(toStopHammerId);
}

void CDrive::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    // One timer serves the whole state machine, so the active state decides what its expiry means.
    take(toTimerId);
}

void CDrive::onPowerDown()
{
    // Writes 0 straight to the output, past the ramp, the state machine and speedToDac();
    // m_targetSpeed and m_outputValue keep their values.
    if (m_motor != nullptr) {
        m_motor->write(0);
    }
}

}  // namespace UMS
