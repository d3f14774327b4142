#include "UMS/CUpperMainShaftMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace UMS {

namespace {
SYMI::CSubSystemSlot<CUpperMainShaftMGR> g_slot{"CUpperMainShaftMGR", 57, 58};
}  // namespace

void CUpperMainShaftMGR::setInstance(CUpperMainShaftMGR* manager)
{
    g_slot.set(manager);
}

CUpperMainShaftMGR* CUpperMainShaftMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace UMS
