#include "USSOM2/CUpperShaftSecurityMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace USSOM2 {

namespace {
SYMI::CSubSystemSlot<CUpperShaftSecurityMGR> g_slot{"CUpperShaftSecurityMGR", 115, 116};
}  // namespace

void CUpperShaftSecurityMGR::setInstance(CUpperShaftSecurityMGR* manager)
{
    g_slot.set(manager);
}

CUpperShaftSecurityMGR* CUpperShaftSecurityMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace USSOM2
