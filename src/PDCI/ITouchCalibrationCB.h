// The callback of a touch calibration, implemented by the user interface's calibration action.
#pragma once

namespace PDCI {

// The touch control's calibration service calls it, possibly from the touch
// control's own thread: an implementation only queues its reaction.
class ITouchCalibrationCB {
public:
    ITouchCalibrationCB() = default;
    virtual ~ITouchCalibrationCB() = default;

    ITouchCalibrationCB(const ITouchCalibrationCB&) = delete;
    ITouchCalibrationCB& operator=(const ITouchCalibrationCB&) = delete;

    // The outcome of `endCalibration`.
    virtual void onCalibrationResult(bool ok) = 0;
    // The touch for the point of the last `setCalibrationPoint`: usable or to
    // be repeated.
    virtual void onCalibrationPoint(bool ok) = 0;
};

}  // namespace PDCI
