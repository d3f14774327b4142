#include "USCI/IUpperShaftControlMGR.h"

#include "TCSI/Assert.h"

#include <atomic>

namespace USCI {

namespace {
std::atomic<IUpperShaftControlMGR*> g_instance{nullptr};
}  // namespace

void IUpperShaftControlMGR::setInstance(IUpperShaftControlMGR* instance)
{
    if (!VXK_CHECK(g_instance.load() == nullptr, "IUpperShaftControlMGR", 45) ||
        !VXK_CHECK(instance != nullptr, "IUpperShaftControlMGR", 46)) {
        return;
    }
    g_instance.store(instance);
}

IUpperShaftControlMGR* IUpperShaftControlMGR::getInstance()
{
    return g_instance.load();
}

}  // namespace USCI
