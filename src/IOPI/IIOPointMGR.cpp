#include "IOPI/IIOPointMGR.h"

#include "TCSI/Assert.h"

#include <atomic>

namespace IOPI {

namespace {
std::atomic<IIOPointMGR*> g_instance{nullptr};
}  // namespace

IIOPointMGR::~IIOPointMGR() = default;

IIOPoint* IIOPointMGR::getIOPoint(const std::string& /*name*/)
{
    VXK_CHECK(false, "IIOPointMGR", 112);
    return nullptr;
}

void IIOPointMGR::registerIOPoint(const std::string& /*name*/, IIOPoint* /*point*/, bool /*legacy*/)
{
    VXK_CHECK(false, "IIOPointMGR", 118);
}

void IIOPointMGR::registerIOPoint(const std::string& /*name*/, IIOPoint* /*point*/)
{
    VXK_CHECK(false, "IIOPointMGR", 123);
}

bool IIOPointMGR::unregisterIOPoint(const std::string& /*name*/)
{
    VXK_CHECK(false, "IIOPointMGR", 128);
    return false;
}

void IIOPointMGR::setInstance(IIOPointMGR* instance)
{
    if (!VXK_CHECK(g_instance.load() == nullptr, "IIOPointMGR", 48) ||
        !VXK_CHECK(instance != nullptr, "IIOPointMGR", 49)) {
        return;
    }
    g_instance.store(instance);
}

IIOPointMGR* IIOPointMGR::getInstance()
{
    return g_instance.load();
}

}  // namespace IOPI
