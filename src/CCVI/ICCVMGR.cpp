#include "CCVI/ICCVMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace CCVI {

namespace {
SYMI::CSubSystemSlot<ICCVMGR> g_slot{"ICCVMGR", 46, 47};
}  // namespace

void ICCVMGR::setInstance(ICCVMGR* manager)
{
    g_slot.set(manager);
}

ICCVMGR* ICCVMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace CCVI
