/*
 * Keeps the subsystem manager in one file-local slot, which setInstance() fills and getInstance()
 * reads.
 */
#include "NPXI/INeedlePositionXMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace NPXI {

namespace {
SYMI::CSubSystemSlot<INeedlePositionXMGR> g_slot{"INeedlePositionXMGR", 46, 47};
}  // namespace

void INeedlePositionXMGR::setInstance(INeedlePositionXMGR* manager)
{
    g_slot.set(manager);
}

INeedlePositionXMGR* INeedlePositionXMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace NPXI
