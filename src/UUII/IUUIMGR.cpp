#include "UUII/IUUIMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace UUII {

namespace {
SYMI::CSubSystemSlot<IUUIMGR> g_slot{"IUUIMGR", 126, 127};
}  // namespace

void IUUIMGR::setInstance(IUUIMGR* manager)
{
    g_slot.set(manager);
}

IUUIMGR* IUUIMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace UUII
