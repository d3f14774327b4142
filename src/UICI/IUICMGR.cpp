#include "UICI/IUICMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace UICI {

namespace {
SYMI::CSubSystemSlot<IUICMGR> g_slot{"IUICMGR", 52, 53};
}  // namespace

void IUICMGR::setInstance(IUICMGR* manager)
{
    g_slot.set(manager);
}

IUICMGR* IUICMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace UICI
