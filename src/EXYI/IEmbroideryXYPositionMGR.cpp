#include "EXYI/IEmbroideryXYPositionMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace EXYI {

namespace {
SYMI::CSubSystemSlot<IEmbroideryXYPositionMGR> g_slot{"IEmbroideryXYPositionMGR", 49, 50};
}  // namespace

void IEmbroideryXYPositionMGR::setInstance(IEmbroideryXYPositionMGR* manager)
{
    g_slot.set(manager);
}

IEmbroideryXYPositionMGR* IEmbroideryXYPositionMGR::getInstance()
{
    return g_slot.get();
}

void IEmbroideryXYPositionMGR::clearInstance()
{
    g_slot.clear();
}

}  // namespace EXYI
