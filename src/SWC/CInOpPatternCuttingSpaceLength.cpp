/*
 * Keeps the darning length and the cutting space length equal: whichever is requested, the other
 * gets the same value. With the machine standing it also moves sewing to the LMS pattern and sets
 * the replay mode. The snapshot is refreshed in either case.
 */
#include "SWC/CInOpPatternCuttingSpaceLength.h"

#include "SWC/CSwcCombinationStarter.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcLengthControl.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"

namespace SWC {

CInOpPatternCuttingSpaceLength::CInOpPatternCuttingSpaceLength(ISewingController* controller)
    : CInOperation(controller), m_starter(controller != nullptr ? controller->getCombinationStarter() : nullptr)
{
}

bool CInOpPatternCuttingSpaceLength::notifyChange(const PARI::CParameterRef& parameter)
{
    if (processor() == nullptr || !PARI::isParameterValueSet(parameter)) {
        return false;
    }
    const float length = parameter->getValue()->getFloat();
    const std::int32_t otherId = parameter->getId() == Param::SEW_PATTERN_DARNING_LENGTH
                                     ? Param::SEW_PATTERN_CUTTING_SPACE_LENGTH
                                     : Param::SEW_PATTERN_DARNING_LENGTH;
    // Only null is tested, so a partner that exists without a value is filled too.
    if (const PARI::CParameterRef other = readControlLink(otherId); !other.isNull()) {
        writeCombination(copyWithValue(other, length), false);
    }
    const bool written = writeCombination(parameter, false);
    if (!m_controller->isMachineRunning()) {
        const PARI::CParameterRef mode(new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_LENGTH_CONTROL_MODE),
                                                            new PARI::CVariant(LengthControl::kLmsReplay)));
        if (m_starter != nullptr) {
            m_starter->startAtLmsPattern();
        }
        // The base version is called by name, since this class's own override would take the mode
        // number for a length.
        CInOperation::notifyChange(mode);
    }
    refreshSnapshot(-1);
    return written;
}

}  // namespace SWC
