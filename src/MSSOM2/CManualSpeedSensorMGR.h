// The foot control and start/stop button's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "SYMI/CIdleSubSystemMGR.h"

#include <cstdint>

namespace MSSOM2 {

class CManualSpeedSensorMGR : public SYMI::CIdleSubSystemMGR<> {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CManualSpeedSensorMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CManualSpeedSensorMGR* getInstance();

    const char* getName() const override { return "MSS"; }
    std::uint32_t getDefaultPriority() const override { return 13; }
};

}  // namespace MSSOM2
