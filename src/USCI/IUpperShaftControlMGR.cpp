#include "USCI/IUpperShaftControlMGR.h"

#include "OSSI/CInstanceSlot.h"

namespace USCI {

namespace {
OSSI::CInstanceSlot<IUpperShaftControlMGR> g_slot{"IUpperShaftControlMGR", 45, 46};
}  // namespace

void IUpperShaftControlMGR::setInstance(IUpperShaftControlMGR* instance)
{
    g_slot.set(instance);
}

IUpperShaftControlMGR* IUpperShaftControlMGR::getInstance()
{
    return g_slot.get();
}

void IUpperShaftControlMGR::clearInstance()
{
    g_slot.release();
}

}  // namespace USCI
