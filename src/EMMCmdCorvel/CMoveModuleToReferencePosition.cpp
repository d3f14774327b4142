/*
 * Passes moves at standstill to the shared module driver and returns its result code: kReached,
 * kInvalid or kSent.
 */
#include "EMMCmdCorvel/CMoveModuleToReferencePosition.h"

#include "EMMCmdCorvel/CModuleCorvel.h"

namespace EMMCmdCorvel {

CMoveModuleToReferencePosition::CMoveModuleToReferencePosition() : m_module(CModuleCorvel::getInstance())
{
}

std::int32_t CMoveModuleToReferencePosition::moveToReferencePosition(std::int32_t x, std::int32_t y,
                                                                     bool /*isHoopMove*/)
{
    return moveToHoopPosition(x, y);
}

std::int32_t CMoveModuleToReferencePosition::moveToReferencePositionWithRamp(std::int32_t x, std::int32_t y,
                                                                             std::int32_t /*driveRunning*/,
                                                                             std::int32_t rampSetId,
                                                                             std::int32_t /*withRamp*/)
{
    if (m_module == nullptr) {
        return CModuleCorvel::kInvalid;
    }
    // The false selects the standstill branch of moveToPosition, whatever drive state the caller
    // passed. There a ramp set of 5 leads to strategy 8 and any other value to strategy 7.
    return m_module->moveToPosition(x, y, false, rampSetId);
}

std::int32_t CMoveModuleToReferencePosition::moveToHoopPosition(std::int32_t x, std::int32_t y)
{
    if (m_module == nullptr) {
        return CModuleCorvel::kInvalid;
    }
    // Ramp set 0 is not 5, so this move runs on strategy 7 and also ends a strategy 8 left by an
    // earlier move.
    return m_module->moveToPosition(x, y, false, 0);
}

}  // namespace EMMCmdCorvel
