/*
 * Carries requested values and increments into the combination through the sewing processor, as
 * the base of the in-operations. `notifyChange` writes a value as it comes, `onParameterChanged`
 * adds an increment within the limits, and both end in `writeCombination`. The other helpers give
 * derived classes pattern-wise access, index checks, the rule for changes on a running machine and
 * the start of securing chains. The processor is fetched anew for each call, and without one the
 * writes return false.
 */
#include "SWC/CInOperation.h"

#include "SWC/CSwcFunctionChainSecuring.h"
#include "SWC/ControllerParts.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/COutsideDoor.h"

#include <algorithm>
#include <string>

namespace SWC {

namespace {

// The numbers of a list value, whichever kind of list it is.
std::size_t countNumbers(const PARI::CVariant& value)
{
    if (value.isDoubleVector()) {
        return value.getDoubleVector().size();
    }
    if (value.isLongVector()) {
        return value.getLongVector().size();
    }
    // Neither kind of list, so no numbers; `isChangeAllowedWhileRunning` then answers false.
    return 0;
}

}  // namespace

CInOperation::CInOperation(ISewingController* controller) : CSwcInOutOperation(controller)
{
}

// Passes no element address, in contrast to `writeAtPattern`; a false result can also mean a null
// parameter or no processor.
bool CInOperation::writeCombination(const PARI::CParameterRef& parameter, bool forced)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr || parameter.isNull()) {
        return false;
    }
    return usp->setControlLinkValue(parameter, nullptr, true, true, forced, PARI::kLayerTemp);
}

// Works on a clone, so the source stays as it was. The value passes through a float, which holds
// whole numbers exactly only up to 16777216. The parameter must not be null.
PARI::CParameterRef CInOperation::copyWithValue(const PARI::CParameterRef& parameter, double value)
{
    PARI::CParameterRef copy(parameter->clone());
    copy->setFloat(static_cast<float>(value));
    return copy;
}

PARI::CParameterRef CInOperation::readPattern(std::int32_t paramId, std::int32_t pattern)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    return usp != nullptr ? usp->getControlLinkParameter(paramId, pattern, -1, -1) : PARI::CParameterRef();
}

bool CInOperation::writeAtPattern(const PARI::CParameterRef& parameter, std::int32_t pattern)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr || parameter.isNull()) {
        return false;
    }
    // The address lives only for the duration of the call. This write is forced, whereas
    // `writeCombination` leaves that to its caller.
    USPI::CElementAddress address;
    address.patternIndex = pattern;
    return usp->setControlLinkValue(parameter, &address, true, true, true, PARI::kLayerTemp);
}

bool CInOperation::notifyChange(const PARI::CParameterRef& parameter)
{
    return writeCombination(parameter, false);
}

// The increment is added to the combination's own value: 4.8 plus 0.5 with a maximum of 5.0 is
// written as 5.0. The limits come from the combination's parameter, not from the increment.
void CInOperation::onParameterChanged(const PARI::CParameterRef& parameter)
{
    if (processor() == nullptr || parameter.isNull()) {
        return;
    }
    const PARI::CParameterRef current = readControlLink(parameter->getId());
    if (current.isNull()) {
        return;
    }
    if (current->getId() != parameter->getId()) {
        ::assertionFailed("CInOperation", 79);
    }
    const PARI::CParameterRef sum(current->clone());
    // If either side is not numeric, the copy keeps the current value and is written unchanged.
    if (current->hasNumericValue() && parameter->hasNumericValue()) {
        float value = current->getValue()->getFloat() + parameter->getValue()->getFloat();
        if (const PARI::CVariant* max = sum->getMax(); max != nullptr && max->isScalar()) {
            value = std::min(value, max->getFloat());
        }
        // Applied after the maximum, so the minimum wins should the two contradict each other.
        if (const PARI::CVariant* min = sum->getMin(); min != nullptr && min->isScalar()) {
            value = std::max(value, min->getFloat());
        }
        sum->setFloat(value);
    }
    writeCombination(sum, false);
}

// Does nothing by default, so an in-operation without a key function, such as the scale, need not
// override it.
void CInOperation::execute()
{
}

void CInOperation::refresh()
{
}

void CInOperation::resynchronize()
{
}

// A standing machine allows changes, a running one in combination mode does not. Running in single
// mode, the needle bar range decides: unset allows the change, a list of one or two numbers allows
// it too, and an empty or longer list forbids it.
bool CInOperation::isChangeAllowedWhileRunning()
{
    const bool running = m_controller->isMachineRunning();
    if (running && m_controller->isCombinationMode()) {
        return false;
    }
    if (!running) {
        return true;
    }
    const PARI::CParameterRef range = PARI::getParameter(Param::VXK_ALLOWED_NEEDLE_BAR_RANGE);
    if (!PARI::isParameterValueSet(range)) {
        return true;
    }
    const std::size_t numbers = countNumbers(*range->getValue());
    return numbers >= 1 && numbers <= 2;
}

// Acts as a toggle: if securing stitches are already being inserted, the request cancels the
// chains and returns false; otherwise it primes and starts the chain at the current pattern and
// returns true.
bool CInOperation::startSecuringChain(CSwcFunctionChainSecuring* chain, PARI::IParameterSet& parameters, bool prime)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr || !m_controller->isInSewingMode() || chain == nullptr) {
        return false;
    }
    chain->setSecuringParameters(parameters);
    const PARI::CParameterRef insert = readControlLink(Param::SEW_INSERT_SECURING_STITCHES);
    if (PARI::isParameterValueSet(insert)) {
        if (insert->getValue()->getBool()) {
            m_controller->cancelFunctionChains();
            chain->cancelFunctionChain();
            return false;
        }
        // An insert flag that is present but false is detached only if the securing mode is set
        // and not 0; without a flag value the detach is unconditional.
        const PARI::CParameterRef mode = PARI::getParameter(Param::SEW_SECURING_STITCH_MODE);
        if (PARI::isParameterValueSet(mode) && mode->getValue()->getLong() != 0) {
            m_controller->detachInsertSecuringStitchesInSingleMode();
        }
    } else {
        m_controller->detachInsertSecuringStitchesInSingleMode();
    }
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    usp->getActualPosition(pattern, segment, action);
    // Priming comes before the start, which uses the pattern index just read from the processor.
    chain->primeFunctionChain(2, prime);
    chain->startFunctionChain(pattern);
    return true;
}

void CInOperation::resetNeedlePositionCorrection()
{
    // While the machine runs, the correction flag keeps its state.
    if (!m_controller->isMachineRunning()) {
        m_controller->setNeedlePositionCorrected(false);
    }
}

// Accepts an index from the published minimum to the maximum, both included. With a maximum of 4
// and no minimum, 0 to 4 pass and 5 is refused as not in 0..4.
bool CInOperation::isPublishedIndex(TCSI::COutsideDoor& door, std::int32_t paramId, const char* what,
                                    const char* missing, std::int32_t index)
{
    const PARI::CParameterRef current = readStateOutput(paramId);
    const PARI::CVariant* min = current.isNull() ? nullptr : current->getMin();
    const PARI::CVariant* max = current.isNull() ? nullptr : current->getMax();
    // Without a numeric maximum there is no range to check against, so the index is refused with
    // the caller's `missing` text.
    if (max == nullptr || !max->isScalar()) {
        door.refuse(std::string(what) + " " + std::to_string(index) + ": " + missing);
        return false;
    }
    const std::int32_t low = min != nullptr && min->isScalar() ? min->getLong() : 0;
    const std::int32_t high = max->getLong();
    if (index < low || index > high) {
        door.refuse(std::string(what) + " " + std::to_string(index) + " is not in " + std::to_string(low) + ".." +
                    std::to_string(high));
        return false;
    }
    return true;
}

}  // namespace SWC
