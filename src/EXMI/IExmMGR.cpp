/*
 * Holds the installed exception manager in one slot private to this source, to which the static
 * functions of IExmMGR forward; setInstance must run before the lookups find a manager.
 */
#include "EXMI/IExmMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace EXMI {

namespace {
SYMI::CSubSystemSlot<IExmMGR> g_slot{"IExmMGR", 49, 50};
}  // namespace

void IExmMGR::setInstance(IExmMGR* manager)
{
    g_slot.set(manager);
}

IExmMGR* IExmMGR::getInstance()
{
    return g_slot.get();
}

IExmMGR* IExmMGR::findInstance()
{
    return g_slot.peek();
}

void IExmMGR::clearInstance()
{
    g_slot.clear();
}

}  // namespace EXMI
