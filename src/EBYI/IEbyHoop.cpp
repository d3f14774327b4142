#include "EBYI/IEbyHoop.h"

#include "OSSI/CInstanceSlot.h"

namespace EBYI {

namespace {
OSSI::CInstanceSlot<IEbyHoop> g_slot{"IEbyHoop", 69, 69};
}  // namespace

void IEbyHoop::setInstance(IEbyHoop* instance)
{
    g_slot.set(instance);
}

IEbyHoop* IEbyHoop::getInstance()
{
    return g_slot.find();
}

void IEbyHoop::destroyInstance()
{
    g_slot.destroy();
}

}  // namespace EBYI
