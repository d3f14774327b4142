#include "EBYI/IModuleCmdMgr.h"

#include "TCSI/Assert.h"

#include <atomic>

namespace EBYI {

namespace {
std::atomic<IModuleCmdMgr*> g_instance{nullptr};
}  // namespace

void IModuleCmdMgr::setInstance(IModuleCmdMgr* instance)
{
    if (!VXK_CHECK(g_instance.load() == nullptr, "IModuleCmdMgr", 53) ||
        !VXK_CHECK(instance != nullptr, "IModuleCmdMgr", 53)) {
        return;
    }
    g_instance.store(instance);
}

IModuleCmdMgr* IModuleCmdMgr::getInstance()
{
    return g_instance.load();
}

void IModuleCmdMgr::destroyInstance()
{
    delete g_instance.exchange(nullptr);
}

}  // namespace EBYI
