/*
 * Keeps the one manager pointer in a file-local slot, which both static accessors share.
 */
#include "FFYI/IFabricFeedYMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace FFYI {

namespace {
SYMI::CSubSystemSlot<IFabricFeedYMGR> g_slot{"IFabricFeedYMGR", 46, 47};
}  // namespace

void IFabricFeedYMGR::setInstance(IFabricFeedYMGR* manager)
{
    g_slot.set(manager);
}

IFabricFeedYMGR* IFabricFeedYMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace FFYI
