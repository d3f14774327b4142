#include "PLAI/IPersistenceMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace PLAI {

namespace {
SYMI::CSubSystemSlot<IPersistenceMGR> g_slot{"IPersistenceMGR", 50, 51};
}  // namespace

void IPersistenceMGR::setInstance(IPersistenceMGR* manager)
{
    g_slot.set(manager);
}

IPersistenceMGR* IPersistenceMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace PLAI
