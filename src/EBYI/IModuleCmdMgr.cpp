/*
 * Keeps the installed module factory in one file-local slot that deletes it at shut-down, so code
 * that fetches it must not delete it.
 */
#include "EBYI/IModuleCmdMgr.h"

#include "OSSI/CInstanceSlot.h"

namespace EBYI {

namespace {
OSSI::CInstanceSlot<IModuleCmdMgr> g_slotIModuleCmdMgr{"IModuleCmdMgr", 53, 53};
}  // namespace

void IModuleCmdMgr::setInstance(IModuleCmdMgr* instance)
{
    g_slotIModuleCmdMgr.set(instance);
}

IModuleCmdMgr* IModuleCmdMgr::getInstance()
{
    return g_slotIModuleCmdMgr.get();
}

void IModuleCmdMgr::destroyInstance()
{
    g_slotIModuleCmdMgr.destroy();
}

}  // namespace EBYI
