// The touch control's manager: hands out its calibration service; found through the process-wide accessor.
#pragma once

namespace SYMI {
class ISubSystemMGR;
}

namespace PDCI {

class ITouchCalibrationService;

// A machine without a touch control installs none, and the accessor answers
// null. The subsystem that serves the touch control installs it in its
// create step and removes it before it goes.
class ITouchControlMGR {
public:
    ITouchControlMGR() = default;
    virtual ~ITouchControlMGR() = default;

    ITouchControlMGR(const ITouchControlMGR&) = delete;
    ITouchControlMGR& operator=(const ITouchControlMGR&) = delete;

    virtual ITouchCalibrationService* touchCalibrationService() = 0;
    // The subsystem manager behind the touch control, which owns its thread.
    virtual SYMI::ISubSystemMGR* subSystem() = 0;

    // A second one or null asserts ("ITouchControlMGR" 1, 2).
    static void setInstance(ITouchControlMGR* manager);
    // Null when none is installed; otherwise reports the use of its
    // subsystem to the system manager.
    static ITouchControlMGR* getInstance();
    // Without reporting a use (start-up decisions).
    static bool isInstalled();
    // Empties the accessor while it holds `manager`.
    static void removeInstance(ITouchControlMGR* manager);
};

}  // namespace PDCI
