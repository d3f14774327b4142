/*
 * Picks one of four courses from three facts: whether pattern 0 carries a counting method, whether
 * the mode is already a stitch-counter mode, and whether the request is on. With a counting method
 * the request directly selects the mode. Without one it acts as a toggle, so the value queued for
 * publication can differ from the one requested.
 */
#include "SWC/CInOpActivateStitchCounter.h"

#include "SWC/CSwcCombinationStarter.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcLengthControl.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CVariant.h"

namespace SWC {

namespace {

constexpr std::int32_t kNoMode = 0;

bool isCounting(const PARI::CParameterRef& mode)
{
    if (!PARI::isParameterValueSet(mode)) {
        return false;
    }
    const std::int32_t value = mode->getValue()->getLong();
    return value == LengthControl::kStitchCounterCounting || value == LengthControl::kStitchCounterReplay;
}

}  // namespace

CInOpActivateStitchCounter::CInOpActivateStitchCounter(ISewingController* controller) : CInOpLengthControl(controller)
{
}

bool CInOpActivateStitchCounter::hasCountingMethod()
{
    // Used without a null test: notifyChange checks the processor before it calls this.
    USPI::IUniversalSewingProcessor* usp = processor();
    for (const std::int32_t id :
         {Param::SEW_LMS_IS_ACTIVE, Param::SEW_STITCH_COUNTER_IS_ACTIVE, Param::SEW_MM_COUNTER_IS_ACTIVE}) {
        // Having a value is enough; a parameter set to false counts too.
        if (PARI::isParameterValueSet(usp->getControlLinkParameter(id, 0, -1, -1))) {
            return true;
        }
    }
    return false;
}

void CInOpActivateStitchCounter::startAtCounterPattern()
{
    if (m_starter != nullptr) {
        m_starter->startAtStitchCounterPattern();
    }
}

bool CInOpActivateStitchCounter::notifyChange(const PARI::CParameterRef& parameter)
{
    if (processor() == nullptr || !PARI::isParameterValueSet(parameter)) {
        return false;
    }
    const PARI::CParameterRef mode = readLengthControlMode();
    const bool on = isOn(parameter);
    if (hasCountingMethod()) {
        // Coming from another mode, the starter moves both before the mode is written and after
        // it; from modes 2 and 3 only after.
        if (!isCounting(mode)) {
            startAtCounterPattern();
        }
        setLengthControlMode(on ? LengthControl::kStitchCounterCounting : LengthControl::kStitchCounterReplay);
        writeCombination(parameter, true);
        startAtCounterPattern();
        return true;
    }
    if (isCounting(mode) && on) {
        writeCombination(PARI::CParameterRef(new PARI::CParameter(
                             static_cast<std::uint16_t>(Param::SEW_LENGTH_CONTROL_MODE), new PARI::CVariant(kNoMode))),
                         true);
        // The combination holds 0, but what is queued is the mode without a value.
        publishLengthControlModeUnset();
        writeCombination(parameter, true);
        if (m_starter != nullptr) {
            m_starter->restartAtFirstPattern();
        }
        m_controller->queueParameterChanged(withValue(parameter, false));
        return true;
    }
    // Only an off request gets here, as the branch above returned for on.
    if (isCounting(mode)) {
        writeCombination(parameter, true);
        setLengthControlMode(LengthControl::kStitchCounterReplay);
        startAtCounterPattern();
        return true;
    }
    // The request's own value no longer matters: in mode 4, even a false request gives mode 2 and
    // a counter written and queued as true.
    startAtCounterPattern();
    const PARI::CParameterRef counterOn = withValue(parameter, true);
    setLengthControlMode(LengthControl::kStitchCounterCounting);
    writeCombination(counterOn, true);
    m_controller->queueParameterChanged(counterOn);
    return true;
}

}  // namespace SWC
