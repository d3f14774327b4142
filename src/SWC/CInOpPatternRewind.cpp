/*
 * Rewinds sewing to the start of the current pattern. `execute` turns the mode flag into an index
 * id and passes a parameter without a value to `notifyChange`, which decides by the id alone. Only
 * the pattern index reaches the starter; other ids end in an error trace and false.
 */
#include "SWC/CInOpPatternRewind.h"

#include "SWC/CSwcCombinationStarter.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CParamInfo.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace SWC {

namespace {

// Restarts at the start of the current pattern.
constexpr std::int32_t kRestartCurrentPattern = 1;

void traceNotProvided(const PARI::CParameterRef& parameter, const char* what)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kError)) {
        // The lookup may give null, which must not be appended to a `std::string`, so an empty
        // text takes its place.
        const char* name = PARI::CParamInfo::getName(parameter->getId());
        TCSI::trace(TCSI::Channel::SWC, TCSI::kError, TCSI::kDefault,
                    std::string("CInOpPatternRewind::notifyChange( ") + (name != nullptr ? name : "") + " )  " + what);
    }
}

}  // namespace

CInOpPatternRewind::CInOpPatternRewind(ISewingController* controller)
    : CInOperation(controller), m_starter(controller != nullptr ? controller->getCombinationStarter() : nullptr)
{
}

void CInOpPatternRewind::execute()
{
    const PARI::CParameterRef mode = readControlLink(Param::SEW_MODE_IS_COMBINATION);
    if (mode.isNull()) {
        ::assertionFailed("CInOpPatternRewind", 56);
        return;
    }
    // A mode that cannot be read as a flag is passed on under its own id, which matches no index
    // and so ends in the default branch.
    if (!PARI::isParameterValueSet(mode) || !mode->getValue()->isScalar()) {
        notifyChange(mode);
        return;
    }
    // Single mode (false) yields the pattern index and restarts; combination mode (true) yields
    // the combination index, which is only traced.
    const std::int32_t index =
        mode->getValue()->getBool() ? Param::SEW_ELEMENT_COMBINATION_INDEX : Param::SEW_ELEMENT_PATTERN_INDEX;
    notifyChange(PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(index))));
}

bool CInOpPatternRewind::notifyChange(const PARI::CParameterRef& parameter)
{
    if (parameter.isNull()) {
        return false;
    }
    switch (parameter->getId()) {
    case Param::SEW_ELEMENT_PATTERN_INDEX:
        if (m_starter != nullptr) {
            m_starter->restartCombination(kRestartCurrentPattern);
        }
        return true;
    case Param::SEW_ELEMENT_COMBINATION_INDEX:
        traceNotProvided(parameter, "rewind to CombinationStart not implemented");
        return false;
    case Param::SEW_ELEMENT_SEGMENT_INDEX:
        traceNotProvided(parameter, "rewind to SegmentStart not implemented");
        return false;
    default:
        traceNotProvided(parameter, "no defined rewind");
        return false;
    }
}

}  // namespace SWC
