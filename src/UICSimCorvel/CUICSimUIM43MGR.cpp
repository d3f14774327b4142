#include "UICSimCorvel/CUICSimUIM43MGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace UICSimCorvel {

namespace {
SYMI::CSubSystemSlot<CUICSimUIM43MGR> g_slot{"CUICSimUIM43MGR", 150, 151};
}  // namespace

void CUICSimUIM43MGR::setInstance(CUICSimUIM43MGR* manager)
{
    g_slot.set(manager);
}

CUICSimUIM43MGR* CUICSimUIM43MGR::getInstance()
{
    return g_slot.get();
}

}  // namespace UICSimCorvel
