#include "MACI/IMachineControllerMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace MACI {

namespace {
SYMI::CSubSystemSlot<IMachineControllerMGR> g_slot{"IMachineControllerMGR", 46, 47};
}  // namespace

void IMachineControllerMGR::setInstance(IMachineControllerMGR* manager)
{
    g_slot.set(manager);
}

IMachineControllerMGR* IMachineControllerMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace MACI
