/*
 * Keeps the process-wide hoop object in one file-local slot, through which it is installed, looked
 * up and finally deleted.
 */
#include "EBYI/IEbyHoop.h"

#include "OSSI/CInstanceSlot.h"

namespace EBYI {

namespace {
OSSI::CInstanceSlot<IEbyHoop> g_slotIEbyHoop{"IEbyHoop", 69, 69};
}  // namespace

void IEbyHoop::setInstance(IEbyHoop* instance)
{
    g_slotIEbyHoop.set(instance);
}

IEbyHoop* IEbyHoop::getInstance()
{
    return g_slotIEbyHoop.find();
}

void IEbyHoop::destroyInstance()
{
    g_slotIEbyHoop.destroy();
}

}  // namespace EBYI
