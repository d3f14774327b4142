/*
 * Forwards installing, finding and destroying the manager to a single slot that only this source
 * can reach.
 */
#include "UEPI/IUepMGR.h"

#include "OSSI/CInstanceSlot.h"

namespace UEPI {

namespace {
OSSI::CInstanceSlot<IUepMGR> g_slot{"IUepMGR", 45, 46};
}  // namespace

void IUepMGR::setInstance(IUepMGR* instance)
{
    g_slot.set(instance);
}

IUepMGR* IUepMGR::getInstance()
{
    return g_slot.get();
}

void IUepMGR::destroyInstance()
{
    g_slot.destroy();
}

}  // namespace UEPI
