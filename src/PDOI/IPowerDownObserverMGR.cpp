#include "PDOI/IPowerDownObserverMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace PDOI {

namespace {
SYMI::CSubSystemSlot<IPowerDownObserverMGR> g_slot{"IPowerDownObserverMGR", 46, 47};
}  // namespace

void IPowerDownObserverMGR::setInstance(IPowerDownObserverMGR* manager)
{
    g_slot.set(manager);
}

IPowerDownObserverMGR* IPowerDownObserverMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace PDOI
