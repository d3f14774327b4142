#include "SYMI/ISystemMGR.h"

#include "TCSI/Assert.h"

#include <atomic>

namespace SYMI {

namespace {
std::atomic<ISystemMGR*> g_manager{nullptr};
}  // namespace

ISystemMGR* ISystemMGR::getInstance()
{
    ISystemMGR* manager = g_manager.load();
    VXK_CHECK(manager != nullptr, "CSystemMGR", 87);
    return manager;
}

ISystemMGR* ISystemMGR::findInstance()
{
    return g_manager.load();
}

void ISystemMGR::setInstance(ISystemMGR* manager)
{
    g_manager.store(manager);
}

}  // namespace SYMI
