/*
 * Requests a one-time stop by writing a flag under the id given at construction. A change request
 * runs the virtual `execute`, so key and request share one path, including the pattern variant
 * that may write 0 instead of 1. That path ends in `writeBreak`.
 */
#include "SWC/CInOpTemporaryBreakAtEnd.h"

#include "SWC/CSWCHelper.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"

namespace SWC {

CInOpTemporaryBreakAtEnd::CInOpTemporaryBreakAtEnd(ISewingController* controller, std::int32_t paramId)
    : CInOperation(controller), m_paramId(paramId)
{
}

bool CInOpTemporaryBreakAtEnd::notifyChange(const PARI::CParameterRef& /*parameter*/)
{
    execute();
    return true;
}

void CInOpTemporaryBreakAtEnd::execute()
{
    writeBreak(1);
}

void CInOpTemporaryBreakAtEnd::writeBreak(std::int32_t value)
{
    // The call must name the base class: an unqualified one would reach the override above, which
    // runs `execute` and comes back here without end.
    CInOperation::notifyChange(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(m_paramId), new PARI::CVariant(value))));
}

CInOpCombinationTemporaryBreakAtEnd::CInOpCombinationTemporaryBreakAtEnd(ISewingController* controller)
    : CInOpTemporaryBreakAtEnd(controller, Param::SEW_COMBINATION_TEMPORARY_BREAK_AT_END)
{
}

CInOpSegmentTemporaryBreakAtEnd::CInOpSegmentTemporaryBreakAtEnd(ISewingController* controller)
    : CInOpTemporaryBreakAtEnd(controller, Param::SEW_SEGMENT_TEMPORARY_BREAK_AT_END)
{
}

CInOpPatternTemporaryBreakAtEnd::CInOpPatternTemporaryBreakAtEnd(ISewingController* controller)
    : CInOpTemporaryBreakAtEnd(controller, Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END)
{
}

void CInOpPatternTemporaryBreakAtEnd::execute()
{
    bool notAllowed = false;
    if (processor() != nullptr) {
        // Addresses the pattern itself, with -1 for segment and action. A pattern whose flag is
        // unset or false gets 1.
        const PARI::CParameterRef own = CSWCHelper::getElementParameter(
            CSWCHelper::getCurrentPatternIndex(), -1, -1, Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END_NOT_ALLOWED);
        notAllowed = PARI::isParameterValueSet(own) && own->getValue()->getBool();
    }
    // Writing 0 rather than skipping the write also replaces a break requested earlier.
    writeBreak(notAllowed ? 0 : 1);
}

}  // namespace SWC
