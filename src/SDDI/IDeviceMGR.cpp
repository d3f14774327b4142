#include "SDDI/IDeviceMGR.h"

#include "SDDI/CAnswerSlot.h"

#include "OSSI/CInstanceSlot.h"

namespace SDDI {

namespace {
OSSI::CInstanceSlot<IDeviceMGR> g_slot{"IDeviceMGR", 66, 67};
}  // namespace

void IDeviceMGR::setInstance(IDeviceMGR* instance)
{
    g_slot.set(instance);
}

IDeviceMGR* IDeviceMGR::getInstance()
{
    return g_slot.get();
}

void IDeviceMGR::destroyInstance()
{
    g_slot.destroy();
    // The devices went with the manager: what they left unanswered never will be.
    CAnswerSlot::cancelUnanswered();
}

}  // namespace SDDI
