/*
 * Keeps the one system manager in a slot private to this source; both accessors read that slot,
 * and a derived manager fills or empties it through the protected setter.
 */
#include "SYMI/ISystemMGR.h"

#include "OSSI/CInstanceSlot.h"

namespace SYMI {

namespace {
OSSI::CInstanceSlot<ISystemMGR> g_slotISystemMGR{"CSystemMGR", 0, 0, 87};
}  // namespace

ISystemMGR* ISystemMGR::getInstance()
{
    return g_slotISystemMGR.get();
}

ISystemMGR* ISystemMGR::findInstance()
{
    return g_slotISystemMGR.find();
}

void ISystemMGR::setInstance(ISystemMGR* manager)
{
    // Null empties the slot (the manager's shut-down).
    if (manager == nullptr) {
        g_slotISystemMGR.release();
        return;
    }
    g_slotISystemMGR.set(manager);
}

}  // namespace SYMI
