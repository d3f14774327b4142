#include "IOPI/CExceptionHandlerRegistry.h"

#include "OSSI/Assert.h"

#include <atomic>

namespace IOPI {

namespace {

// Constant-initialised, so a registration during static initialisation finds
// the slots ready whatever the order of the sources.
constinit std::atomic<CExceptionHandlerRegistry::Callback> g_slots[CExceptionHandlerRegistry::kSlotCount]{};

}  // namespace

void CExceptionHandlerRegistry::registerCallback(std::uint32_t slot, Callback callback)
{
    if (!VXK_CHECK(slot < kSlotCount, "CExceptionHandlerRegistry", 71)) {
        return;
    }
    Callback empty = nullptr;
    g_slots[slot].compare_exchange_strong(empty, callback);
}

void CExceptionHandlerRegistry::call(std::uint32_t slot)
{
    if (slot >= kSlotCount) {
        return;
    }
    if (Callback callback = g_slots[slot].load()) {
        callback();
    }
}

}  // namespace IOPI
