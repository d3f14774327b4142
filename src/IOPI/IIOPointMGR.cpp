#include "IOPI/IIOPointMGR.h"

#include "OSSI/CInstanceSlot.h"
#include "TCSI/Assert.h"

namespace IOPI {

namespace {
OSSI::CInstanceSlot<IIOPointMGR> g_slot{"IIOPointMGR", 48, 49};
}  // namespace

IIOPointMGR::~IIOPointMGR() = default;

IAsyncSerialInputOutput* IIOPointMGR::getAsyncSerialIO(std::int32_t /*index*/)
{
    return nullptr;
}

std::string IIOPointMGR::getFirstIOPointName()
{
    return {};
}

std::string IIOPointMGR::getNextIOPointName()
{
    return {};
}

ISpeedMeasuring* IIOPointMGR::getSpeedMeasuring()
{
    return nullptr;
}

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
    g_slot.set(instance);
}

IIOPointMGR* IIOPointMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace IOPI
