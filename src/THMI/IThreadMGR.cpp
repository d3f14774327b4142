/*
 * Keeps the installed thread manager in a file-local slot, which setInstance fills or empties and
 * both lookups read, and turns owner priorities into OS levels.
 */
#include "THMI/IThreadMGR.h"

#include "OSSI/CInstanceSlot.h"

namespace THMI {

namespace {
OSSI::CInstanceSlot<IThreadMGR> g_slotIThreadMGR{"CThreadMGR", 0, 0, 137};
}  // namespace

IThreadMGR* IThreadMGR::getInstance()
{
    return g_slotIThreadMGR.get();
}

IThreadMGR* IThreadMGR::findInstance()
{
    return g_slotIThreadMGR.find();
}

// The bands are tested in ascending order, so each test needs only its upper bound: 20 fails the
// first and gives 1, 21 gives 0.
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
    // Null empties the slot (the manager's shut-down).
    if (manager == nullptr) {
        g_slotIThreadMGR.release();
        return;
    }
    g_slotIThreadMGR.set(manager);
}

}  // namespace THMI
