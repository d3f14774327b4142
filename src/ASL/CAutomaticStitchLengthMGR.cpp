#include "ASL/CAutomaticStitchLengthMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace ASL {

namespace {
SYMI::CSubSystemSlot<CAutomaticStitchLengthMGR> g_slot{"CAutomaticStitchLengthMGR", 43, 44};
}  // namespace

void CAutomaticStitchLengthMGR::setInstance(CAutomaticStitchLengthMGR* manager)
{
    g_slot.set(manager);
}

CAutomaticStitchLengthMGR* CAutomaticStitchLengthMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace ASL
