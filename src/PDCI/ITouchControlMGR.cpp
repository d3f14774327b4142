/*
 * Keeps the one touch control manager in a process-wide slot; `getInstance` also reports the use
 * of its subsystem, while `isInstalled` only looks.
 */
#include "PDCI/ITouchControlMGR.h"

#include "OSSI/CInstanceSlot.h"
#include "SYMI/ISubSystemMGR.h"
#include "SYMI/ISystemMGR.h"

namespace PDCI {

namespace {
OSSI::CInstanceSlot<ITouchControlMGR> g_slot{"ITouchControlMGR", 1, 2};
}  // namespace

void ITouchControlMGR::setInstance(ITouchControlMGR* manager)
{
    g_slot.set(manager);
}

ITouchControlMGR* ITouchControlMGR::getInstance()
{
    ITouchControlMGR* const manager = g_slot.find();
    // The manager may name no subsystem, and the system manager may be absent; either way the
    // manager is still returned, just without a report.
    if (manager != nullptr && manager->subSystem() != nullptr) {
        if (SYMI::ISystemMGR* system = SYMI::ISystemMGR::findInstance()) {
            system->resolveRelation(manager->subSystem());
        }
    }
    return manager;
}

bool ITouchControlMGR::isInstalled()
{
    return g_slot.find() != nullptr;
}

void ITouchControlMGR::removeInstance(ITouchControlMGR* manager)
{
    g_slot.releaseIf(manager);
}

}  // namespace PDCI
