#include "EBYI/IEmbroideryMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace EBYI {

namespace {
SYMI::CSubSystemSlot<IEmbroideryMGR> g_slot{"IEmbroideryMGR", 46, 47};
}  // namespace

void IEmbroideryMGR::setInstance(IEmbroideryMGR* manager)
{
    g_slot.set(manager);
}

IEmbroideryMGR* IEmbroideryMGR::getInstance()
{
    return g_slot.get();
}

void IEmbroideryMGR::clearInstance()
{
    g_slot.clear();
}

}  // namespace EBYI
