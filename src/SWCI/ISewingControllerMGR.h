// The interface of the sewing controller's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

#include <cstdint>

namespace SWCI {

class ISewingControllerMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(ISewingControllerMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static ISewingControllerMGR* getInstance();

    // Whether the mode changer is in its sewing-mode or its silent state.
    virtual bool isInSewingMode() const = 0;
    virtual bool isInSilentMode() const = 0;
    // Which sewing state a (run mode, sub mode) pair asks for; they read no
    // state and may be asked from any thread.
    virtual bool isSewingIdleMode(std::int32_t runMode, std::int32_t subMode) const = 0;
    virtual bool isButtonholeCalibrationMode(std::int32_t runMode, std::int32_t subMode) const = 0;
    virtual bool isSewingSilentMode(std::int32_t runMode, std::int32_t subMode) const = 0;
    virtual bool isSewingWorkingMode(std::int32_t runMode, std::int32_t subMode) const = 0;
};

}  // namespace SWCI
