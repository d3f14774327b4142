#include "FSAI/IAbstractFactory.h"

#include "OSSI/CInstanceSlot.h"

namespace FSAI {

namespace {
OSSI::CInstanceSlot<IAbstractFactory> g_slot{"IAbstractFactory", 40, 41};
}  // namespace

std::string IAbstractFactory::getBootloaderVersion() const
{
    return "Undefined Bootloader Version";
}

bool IAbstractFactory::liesWithin(const std::string& /*path*/, const std::string& /*folder*/)
{
    return true;
}

std::string IAbstractFactory::getId() const
{
    return "No Id";
}

void IAbstractFactory::setInstance(IAbstractFactory* instance)
{
    g_slot.set(instance);
}

IAbstractFactory* IAbstractFactory::getInstance()
{
    return g_slot.get();
}

void IAbstractFactory::destroyInstance()
{
    g_slot.destroy();
}

IAbstractFactory* getFileAccessFactory()
{
    return g_slot.find();
}

}  // namespace FSAI
