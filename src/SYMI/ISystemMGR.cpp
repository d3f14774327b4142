#include "SYMI/ISystemMGR.h"

#include "OSSI/CInstanceSlot.h"

namespace SYMI {

namespace {
OSSI::CInstanceSlot<ISystemMGR> g_slot{"CSystemMGR", 0, 0, 87};
}  // namespace

ISystemMGR* ISystemMGR::getInstance()
{
    return g_slot.get();
}

ISystemMGR* ISystemMGR::findInstance()
{
    return g_slot.find();
}

void ISystemMGR::setInstance(ISystemMGR* manager)
{
    // Null empties the slot (the manager's shut-down).
    if (manager == nullptr) {
        g_slot.release();
        return;
    }
    g_slot.set(manager);
}

}  // namespace SYMI
