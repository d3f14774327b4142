#include "SDDI/IDeviceMGR.h"

#include "TCSI/Assert.h"

#include <atomic>

namespace SDDI {

namespace {
std::atomic<IDeviceMGR*> g_instance{nullptr};
}  // namespace

void IDeviceMGR::setInstance(IDeviceMGR* instance)
{
    if (!VXK_CHECK(g_instance.load() == nullptr, "IDeviceMGR", 45) ||
        !VXK_CHECK(instance != nullptr, "IDeviceMGR", 46)) {
        return;
    }
    g_instance.store(instance);
}

IDeviceMGR* IDeviceMGR::getInstance()
{
    return g_instance.load();
}

void IDeviceMGR::destroyInstance()
{
    delete g_instance.exchange(nullptr);
}

}  // namespace SDDI
