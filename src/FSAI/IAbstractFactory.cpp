#include "FSAI/IAbstractFactory.h"

#include "TCSI/Assert.h"

#include <atomic>

namespace FSAI {

namespace {
std::atomic<IAbstractFactory*> g_instance{nullptr};
}  // namespace

std::string IAbstractFactory::getBootloaderVersion() const
{
    return "Undefined Bootloader Version";
}

std::string IAbstractFactory::getId() const
{
    return "No Id";
}

void IAbstractFactory::setInstance(IAbstractFactory* instance)
{
    if (!VXK_CHECK(g_instance.load() == nullptr, "IAbstractFactory", 40) ||
        !VXK_CHECK(instance != nullptr, "IAbstractFactory", 41)) {
        return;
    }
    g_instance.store(instance);
}

IAbstractFactory* IAbstractFactory::getInstance()
{
    return g_instance.load();
}

void IAbstractFactory::destroyInstance()
{
    delete g_instance.exchange(nullptr);
}

IAbstractFactory* getFileAccessFactory()
{
    return g_instance.load();
}

}  // namespace FSAI
