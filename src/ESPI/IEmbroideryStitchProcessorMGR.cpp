/*
 * Keeps the registered stitch processor manager in one slot private to this code, which
 * setInstance fills and getInstance reads.
 */
#include "ESPI/IEmbroideryStitchProcessorMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace ESPI {

namespace {
SYMI::CSubSystemSlot<IEmbroideryStitchProcessorMGR> g_slot{"IEmbroideryStitchProcessorMGR", 46, 47};
}  // namespace

void IEmbroideryStitchProcessorMGR::setInstance(IEmbroideryStitchProcessorMGR* manager)
{
    g_slot.set(manager);
}

IEmbroideryStitchProcessorMGR* IEmbroideryStitchProcessorMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace ESPI
