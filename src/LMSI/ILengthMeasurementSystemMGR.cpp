#include "LMSI/ILengthMeasurementSystemMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace LMSI {

namespace {
SYMI::CSubSystemSlot<ILengthMeasurementSystemMGR> g_slot{"ILengthMeasurementSystemMGR", 46, 47};
}  // namespace

void ILengthMeasurementSystemMGR::setInstance(ILengthMeasurementSystemMGR* manager)
{
    g_slot.set(manager);
}

ILengthMeasurementSystemMGR* ILengthMeasurementSystemMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace LMSI
