/*
 * Keeps the process-wide embroidery manager in one file-local slot, so that setting, looking up
 * and clearing act on the same pointer.
 */
#include "EBYI/IEmbroideryMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace EBYI {

namespace {
SYMI::CSubSystemSlot<IEmbroideryMGR> g_slotIEmbroideryMGR{"IEmbroideryMGR", 46, 47};
}  // namespace

void IEmbroideryMGR::setInstance(IEmbroideryMGR* manager)
{
    g_slotIEmbroideryMGR.set(manager);
}

IEmbroideryMGR* IEmbroideryMGR::getInstance()
{
    return g_slotIEmbroideryMGR.get();
}

void IEmbroideryMGR::clearInstance()
{
    g_slotIEmbroideryMGR.clear();
}

}  // namespace EBYI
