/*
 * Keeps the key input control's manager in one file-local slot that setInstance fills and
 * getInstance reads.
 */
#include "KICI/IKeyInputControlMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace KICI {

namespace {
SYMI::CSubSystemSlot<IKeyInputControlMGR> g_slot{"IKeyInputControlMGR", 47, 48};
}  // namespace

void IKeyInputControlMGR::setInstance(IKeyInputControlMGR* manager)
{
    g_slot.set(manager);
}

IKeyInputControlMGR* IKeyInputControlMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace KICI
