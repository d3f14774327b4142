// The interface of the buttonhole length sensor's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace LMSI {

class ILengthMeasurementSystemMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(ILengthMeasurementSystemMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static ILengthMeasurementSystemMGR* getInstance();
};

}  // namespace LMSI
