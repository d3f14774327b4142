/*
 * Keeps the process's one bus manager in a file-local slot, reached only through the static
 * functions here.
 */
#include "MSBI/IMsgBusMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace MSBI {

namespace {
SYMI::CSubSystemSlot<IMsgBusMGR> g_slot{"IMsgBusMGR", 45, 46};
}  // namespace

void IMsgBusMGR::setInstance(IMsgBusMGR* manager)
{
    g_slot.set(manager);
}

IMsgBusMGR* IMsgBusMGR::getInstance()
{
    return g_slot.get();
}

void IMsgBusMGR::clearInstance()
{
    g_slot.clear();
}

}  // namespace MSBI
