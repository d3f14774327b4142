/*
 * Holds the manager pointer in one file-local slot, which `setInstance` fills and `getInstance`
 * reads; both leave checks and reporting to the slot.
 */
#include "TTAI/IThreadTensionAdjustmentMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace TTAI {

namespace {
SYMI::CSubSystemSlot<IThreadTensionAdjustmentMGR> g_slot{"IThreadTensionAdjustmentMGR", 46, 47};
}  // namespace

void IThreadTensionAdjustmentMGR::setInstance(IThreadTensionAdjustmentMGR* manager)
{
    g_slot.set(manager);
}

IThreadTensionAdjustmentMGR* IThreadTensionAdjustmentMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace TTAI
