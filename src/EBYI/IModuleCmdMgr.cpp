#include "EBYI/IModuleCmdMgr.h"

#include "OSSI/CInstanceSlot.h"

namespace EBYI {

namespace {
OSSI::CInstanceSlot<IModuleCmdMgr> g_slot{"IModuleCmdMgr", 53, 53};
}  // namespace

void IModuleCmdMgr::setInstance(IModuleCmdMgr* instance)
{
    g_slot.set(instance);
}

IModuleCmdMgr* IModuleCmdMgr::getInstance()
{
    return g_slot.get();
}

void IModuleCmdMgr::destroyInstance()
{
    g_slot.destroy();
}

}  // namespace EBYI
