/*
 * Keeps the manager in one sub-system slot that both functions go through, so setting and use are
 * both seen by the slot.
 */
#include "SRCI/IProductionTestMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace SRCI {

namespace {
SYMI::CSubSystemSlot<IProductionTestMGR> g_slotIProductionTestMGR{"IProductionTestMGR", 1, 2};
}  // namespace

void IProductionTestMGR::setInstance(IProductionTestMGR* manager)
{
    g_slotIProductionTestMGR.set(manager);
}

IProductionTestMGR* IProductionTestMGR::getInstance()
{
    return g_slotIProductionTestMGR.get();
}

}  // namespace SRCI
