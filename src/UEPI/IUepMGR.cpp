#include "UEPI/IUepMGR.h"

#include "TCSI/Assert.h"

#include <atomic>

namespace UEPI {

namespace {
std::atomic<IUepMGR*> g_instance{nullptr};
}  // namespace

void IUepMGR::setInstance(IUepMGR* instance)
{
    if (!VXK_CHECK(g_instance.load() == nullptr, "IUepMGR", 45) || !VXK_CHECK(instance != nullptr, "IUepMGR", 46)) {
        return;
    }
    g_instance.store(instance);
}

IUepMGR* IUepMGR::getInstance()
{
    return g_instance.load();
}

void IUepMGR::destroyInstance()
{
    delete g_instance.exchange(nullptr);
}

}  // namespace UEPI
