#include "SPDI/ISerialProtokollMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace SPDI {

namespace {
SYMI::CSubSystemSlot<ISerialProtokollMGR> g_slot{"ISerialProtokollMGR", 47, 48};
}  // namespace

void ISerialProtokollMGR::setInstance(ISerialProtokollMGR* manager)
{
    g_slot.set(manager);
}

ISerialProtokollMGR* ISerialProtokollMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace SPDI
