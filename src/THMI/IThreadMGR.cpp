#include "THMI/IThreadMGR.h"

#include "TCSI/Assert.h"

#include <atomic>

namespace THMI {

namespace {
std::atomic<IThreadMGR*> g_manager{nullptr};
}  // namespace

IThreadMGR* IThreadMGR::getInstance()
{
    IThreadMGR* manager = g_manager.load();
    VXK_CHECK(manager != nullptr, "CThreadMGR", 137);
    return manager;
}

IThreadMGR* IThreadMGR::findInstance()
{
    return g_manager.load();
}

std::int32_t IThreadMGR::mapPriority(std::uint32_t ownerPriority)
{
    if (ownerPriority <= 10) {
        return 2;
    }
    if (ownerPriority <= 20) {
        return 1;
    }
    if (ownerPriority <= 26) {
        return 0;
    }
    if (ownerPriority <= 28) {
        return -1;
    }
    if (ownerPriority <= 30) {
        return -2;
    }
    return -15;
}

void IThreadMGR::setInstance(IThreadMGR* manager)
{
    g_manager.store(manager);
}

}  // namespace THMI
