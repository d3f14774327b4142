// The callback of a touch calibration, implemented by the user interface's calibration action.
#pragma once

namespace PDCI {

class ITouchCalibrationCB {
public:
    ITouchCalibrationCB() = default;
    virtual ~ITouchCalibrationCB() = default;

    ITouchCalibrationCB(const ITouchCalibrationCB&) = delete;
    ITouchCalibrationCB& operator=(const ITouchCalibrationCB&) = delete;

    virtual void onCalibrationPoint() = 0;
    virtual void onCalibrationResult() = 0;
};

}  // namespace PDCI
