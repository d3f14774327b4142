/*
 * Keeps the length-control mode, its activation flag, the sensor and the combination starter in
 * step. Entry into the mode's scope goes through `enterMode` to a setter, which writes mode and
 * flag to their control links; `applyMode` reads the mode back, sets the sensor and informs the
 * starter, which then begins at the method's pattern. A value change goes straight to `applyMode`.
 * The class holds no copy of the mode, so a new mode must be in the link before `applyMode` can
 * act on it.
 */
#include "SWC/COutOpLengthControlMode.h"

#include "SWC/CSWCHelper.h"
#include "SWC/CSwcCombinationStarter.h"
#include "SWC/CSwcLMSSensorCB.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcLengthControl.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CParamInfo.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace SWC {

namespace {

constexpr const char* kCOutOpLengthControlModeSource = "COutOpLengthControlMode";

PARI::CParameterRef makeLong(std::int32_t paramId, std::int32_t value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(paramId), new PARI::CVariant(value)));
}

bool isFlag(std::int32_t paramId)
{
    return paramId == Param::SEW_MANUAL_IS_ACTIVE || paramId == Param::SEW_LMS_IS_ACTIVE ||
           paramId == Param::SEW_STITCH_COUNTER_IS_ACTIVE || paramId == Param::SEW_MM_COUNTER_IS_ACTIVE;
}

// Relies on the mode constants being numbered without a gap from 1 to 7: mode 0, which stands for
// a link without value, and mode 8 both fall outside.
bool isLengthControlled(std::int32_t mode)
{
    return mode >= LengthControl::kLmsReplay && mode <= LengthControl::kMmCounterReplay;
}

}  // namespace

// Both pointers stay null for a null controller, and later uses test them. A missing sensor is
// also reported by the assertion, a missing starter is not.
COutOpLengthControlMode::COutOpLengthControlMode(ISewingController* controller)
    : COutOperation(controller),
      m_starter(controller != nullptr ? controller->getCombinationStarter() : nullptr),
      m_sensor(controller != nullptr ? controller->getLmsSensorCB() : nullptr)
{
    if (m_sensor == nullptr) {
        ::assertionFailed(kCOutOpLengthControlModeSource, 44);
    }
}

// Replay needs the sensor as much as measuring does, so modes 1 and 5 switch it on; mode 3, for
// example, switches it off.
void COutOpLengthControlMode::switchSensor(std::int32_t mode)
{
    if (m_sensor == nullptr) {
        return;
    }
    if (mode == LengthControl::kLmsReplay || mode == LengthControl::kLmsMeasuring) {
        m_sensor->sensorOn();
    } else {
        m_sensor->sensorOff();
    }
}

// The two links are written together so that mode and flag do not contradict each other; callers
// run `applyMode` afterwards.
void COutOpLengthControlMode::writeMode(std::int32_t mode, std::int32_t flagId, bool flag)
{
    writeControlLink(makeLong(Param::SEW_LENGTH_CONTROL_MODE, mode));
    writeControlLink(CSWCHelper::makeBoolParameter(flagId, flag));
}

// The sensor goes on for either argument, since `on` chooses between measuring (mode 5, flag true)
// and replay (mode 1, flag false), not between use and disuse of the sensor.
bool COutOpLengthControlMode::setLms(bool on)
{
    if (m_sensor != nullptr) {
        m_sensor->sensorOn();
    }
    writeMode(on ? LengthControl::kLmsMeasuring : LengthControl::kLmsReplay, Param::SEW_LMS_IS_ACTIVE, on);
    return applyMode(Param::SEW_LENGTH_CONTROL_MODE);
}

// The two directions are not symmetrical: on writes mode and flag and withdraws the pattern repeat
// count, off leaves both links alone and publishes the repeat count again.
bool COutOpLengthControlMode::setManual(bool on)
{
    if (m_sensor != nullptr) {
        m_sensor->sensorOff();
    }
    if (on) {
        writeMode(LengthControl::kManual, Param::SEW_MANUAL_IS_ACTIVE, true);
        publishUnset(Param::SEW_PATTERN_REPEAT_COUNT);
    } else {
        const PARI::CParameterRef repeat =
            readControlLink(Param::SEW_PATTERN_REPEAT_COUNT, kCOutOpLengthControlModeSource, 0);
        // The count comes back from its control link; if that has no value, nothing is queued and
        // receivers keep the count as without value.
        if (PARI::isParameterValueSet(repeat)) {
            m_controller->queueParameterChanged(repeat);
        }
    }
    return applyMode(Param::SEW_LENGTH_CONTROL_MODE);
}

// Counting and replay both work without the sensor, so it goes off for either argument before the
// mode is written.
bool COutOpLengthControlMode::setMmCounter(bool on)
{
    if (m_sensor != nullptr) {
        m_sensor->sensorOff();
    }
    writeMode(on ? LengthControl::kMmCounterCounting : LengthControl::kMmCounterReplay, Param::SEW_MM_COUNTER_IS_ACTIVE,
              on);
    return applyMode(Param::SEW_LENGTH_CONTROL_MODE);
}

bool COutOpLengthControlMode::setStitchCounter(bool on)
{
    if (m_sensor != nullptr) {
        m_sensor->sensorOff();
    }
    writeMode(on ? LengthControl::kStitchCounterCounting : LengthControl::kStitchCounterReplay,
              Param::SEW_STITCH_COUNTER_IS_ACTIVE, on);
    return applyMode(Param::SEW_LENGTH_CONTROL_MODE);
}

// The answer tells whether the mode should be published without value, not whether the call
// succeeded: false covers both an applied mode and a call that could do nothing. With mode 3 in
// the link the sensor goes off, the starter gets the mode and the answer is false; with mode 0 the
// answer is true and neither is touched.
bool COutOpLengthControlMode::applyMode(std::int32_t paramId)
{
    if (processor() == nullptr || paramId != Param::SEW_LENGTH_CONTROL_MODE) {
        return false;
    }
    const PARI::CParameterRef mode =
        readControlLink(Param::SEW_LENGTH_CONTROL_MODE, kCOutOpLengthControlModeSource, 412);
    if (mode.isNull()) {
        return false;
    }
    const std::int32_t value = PARI::isParameterValueSet(mode) ? mode->getValue()->getLong() : 0;
    if (!isLengthControlled(value)) {
        return true;
    }
    switchSensor(value);
    if (m_starter != nullptr) {
        m_starter->changeLengthControlMode(mode);
    }
    return false;
}

std::int32_t COutOpLengthControlMode::readMode()
{
    const PARI::CParameterRef mode =
        readControlLink(Param::SEW_LENGTH_CONTROL_MODE, kCOutOpLengthControlModeSource, 412);
    return PARI::isParameterValueSet(mode) ? mode->getValue()->getLong() : 0;
}

void COutOpLengthControlMode::onCLChangeValue(std::int32_t paramId)
{
    // Changes of the activation flags end here, so the writes of `writeMode` to a flag cannot set
    // off another mode change through this handler.
    if (paramId != Param::SEW_LENGTH_CONTROL_MODE) {
        return;
    }
    const bool withoutLengthControl = applyMode(paramId);
    // The snapshot is refreshed after the mode is applied and before anything is published, so
    // that it does not lag behind the published mode.
    refreshSnapshot(CSWCHelper::getCurrentPatternIndex());
    if (withoutLengthControl) {
        publishUnset(paramId);
    } else {
        COutOperation::onCLChangeValue(paramId);
    }
}

// Writes the mode again although it came from the link, because the matching flag has to be set
// with it. Mode 1, for example, becomes `setLms(false)`: mode 1 and flag false are written and
// applied, then the start at the pattern follows. The start must come last, since the starter gets
// the mode through `applyMode`. Without a starter nothing is written.
void COutOpLengthControlMode::enterMode(std::int32_t mode)
{
    if (m_starter == nullptr) {
        return;
    }
    switch (mode) {
    case LengthControl::kLmsReplay:
        setLms(false);
        m_starter->startAtLmsPattern();
        break;
    case LengthControl::kStitchCounterCounting:
        setStitchCounter(true);
        m_starter->startAtStitchCounterPattern();
        break;
    case LengthControl::kStitchCounterReplay:
        setStitchCounter(false);
        m_starter->startAtStitchCounterPattern();
        break;
    case LengthControl::kManual:
        setManual(true);
        m_starter->startAtManualPattern();
        break;
    case LengthControl::kLmsMeasuring:
        setLms(true);
        m_starter->startAtLmsPattern();
        break;
    case LengthControl::kMmCounterCounting:
        setMmCounter(true);
        m_starter->startAtMmCounterPattern();
        break;
    case LengthControl::kMmCounterReplay:
        setMmCounter(false);
        m_starter->startAtMmCounterPattern();
        break;
    // Mode 0 and modes above 7 write nothing and start no pattern.
    default:
        break;
    }
}

void COutOpLengthControlMode::onCLEnterScope(std::int32_t paramId)
{
    const std::int32_t mode = readMode();
    if (paramId == Param::SEW_MANUAL_IS_ACTIVE) {
        const PARI::CParameterRef manual = readControlLink(paramId, kCOutOpLengthControlModeSource, 0);
        // In manual mode a flag of false would contradict the mode, so it is corrected in the link
        // before it is published. A flag without value is left so.
        if (PARI::isParameterValueSet(manual) && !manual->getValue()->getBool() && mode == LengthControl::kManual) {
            writeControlLink(CSWCHelper::makeBoolParameter(Param::SEW_MANUAL_IS_ACTIVE, true));
        }
        // The screens offer the manual length control (the i-dialog's length column, the segment stepper) while
        // the pattern's flag has a value: it is told as the pattern comes in.
        publishControlLink(Param::SEW_MANUAL_IS_ACTIVE);
    } else if (paramId == Param::SEW_LENGTH_CONTROL_MODE) {
        // Without this test a link that has no value would read as mode 0 and switch the sensor
        // off.
        if (PARI::isParameterValueSet(readControlLink(paramId, kCOutOpLengthControlModeSource, 412))) {
            switchSensor(mode);
        }
        enterMode(mode);
        // Mode 0 is not published on entry; a mode above 7 still is.
        if (mode != 0) {
            COutOperation::onCLEnterScope(paramId);
        }
    }
    const std::int32_t pattern = CSWCHelper::getCurrentPatternIndex();
    // Reached for the other flags too: their entry publishes nothing of its own but still brings
    // the snapshot up to date.
    refreshSnapshot(pattern);
    updateStitchAndSnapshot(pattern, paramId, 0, false);
}

void COutOpLengthControlMode::onCLExitScope(std::int32_t paramId)
{
    // Counterpart of the entry, where this flag is published while the other three are not; those
    // leave silently below.
    if (paramId == Param::SEW_MANUAL_IS_ACTIVE) {
        publishLost(paramId);
        return;
    }
    if (isFlag(paramId)) {
        return;
    }
    if (paramId == Param::SEW_LENGTH_CONTROL_MODE) {
        // The sensor goes off whatever the mode was, so that it does not stay on once no mode is
        // in scope.
        if (m_sensor != nullptr) {
            m_sensor->sensorOff();
        }
        COutOperation::onCLExitScope(paramId);
        return;
    }
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kError)) {
        const char* name = PARI::CParamInfo::getName(paramId);
        // The name may be null for an unknown id, and building a string from null is undefined,
        // hence the empty text.
        TCSI::trace(TCSI::Channel::SWC, TCSI::kError, TCSI::kDefault,
                    std::string("COutOpLengthControlMode::onCLExitScope( ") + (name != nullptr ? name : "") +
                        " )  no handler available");
    }
    ::assertionFailed(kCOutOpLengthControlModeSource, 257);
}

}  // namespace SWC
