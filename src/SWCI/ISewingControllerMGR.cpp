/*
 * Keeps the one manager instance in a file-local slot; setInstance() must run before getInstance()
 * can answer a manager.
 */
#include "SWCI/ISewingControllerMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace SWCI {

namespace {
SYMI::CSubSystemSlot<ISewingControllerMGR> g_slot{"ISewingControllerMGR", 46, 47};
}  // namespace

void ISewingControllerMGR::setInstance(ISewingControllerMGR* manager)
{
    g_slot.set(manager);
}

ISewingControllerMGR* ISewingControllerMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace SWCI
