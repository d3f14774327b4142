#include "SRCI/IProductionTestMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace SRCI {

namespace {
SYMI::CSubSystemSlot<IProductionTestMGR> g_slot{"IProductionTestMGR", 1, 2};
}  // namespace

void IProductionTestMGR::setInstance(IProductionTestMGR* manager)
{
    g_slot.set(manager);
}

IProductionTestMGR* IProductionTestMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace SRCI
