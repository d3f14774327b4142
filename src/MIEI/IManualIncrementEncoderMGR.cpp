/*
 * Keeps the one encoder manager in a file-local slot shared by both static functions, so it must
 * be set before anyone asks.
 */
#include "MIEI/IManualIncrementEncoderMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace MIEI {

namespace {
SYMI::CSubSystemSlot<IManualIncrementEncoderMGR> g_slot{"IManualIncrementEncoderMGR", 47, 48};
}  // namespace

void IManualIncrementEncoderMGR::setInstance(IManualIncrementEncoderMGR* manager)
{
    g_slot.set(manager);
}

IManualIncrementEncoderMGR* IManualIncrementEncoderMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace MIEI
