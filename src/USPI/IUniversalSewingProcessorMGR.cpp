#include "USPI/IUniversalSewingProcessorMGR.h"

#include "TCSI/Assert.h"

#include <atomic>

namespace USPI {

namespace {
std::atomic<IUniversalSewingProcessorMGR*> g_instance{nullptr};
}  // namespace

void IUniversalSewingProcessorMGR::setInstance(IUniversalSewingProcessorMGR* instance)
{
    if (!VXK_CHECK(g_instance.load() == nullptr, "IUniversalSewingProcessorMGR", 45) ||
        !VXK_CHECK(instance != nullptr, "IUniversalSewingProcessorMGR", 46)) {
        return;
    }
    g_instance.store(instance);
}

IUniversalSewingProcessorMGR* IUniversalSewingProcessorMGR::getInstance()
{
    return g_instance.load();
}

}  // namespace USPI
