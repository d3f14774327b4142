/*
 * Both static methods share one file-local slot, so getInstance answers null until setInstance has
 * stored a manager in it.
 */
#include "USPI/IUniversalSewingProcessorMGR.h"

#include "OSSI/CInstanceSlot.h"

namespace USPI {

namespace {
OSSI::CInstanceSlot<IUniversalSewingProcessorMGR> g_slot{"IUniversalSewingProcessorMGR", 45, 46};
}  // namespace

void IUniversalSewingProcessorMGR::setInstance(IUniversalSewingProcessorMGR* instance)
{
    g_slot.set(instance);
}

IUniversalSewingProcessorMGR* IUniversalSewingProcessorMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace USPI
