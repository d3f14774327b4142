// The touch control's calibration service: takes one touch per screen point and computes the correction from them.
#pragma once

#include <cstdint>

namespace PDCI {

class ITouchCalibrationCB;

class ITouchCalibrationService {
public:
    ITouchCalibrationService() = default;
    virtual ~ITouchCalibrationService() = default;

    ITouchCalibrationService(const ITouchCalibrationService&) = delete;
    ITouchCalibrationService& operator=(const ITouchCalibrationService&) = delete;

    // Computes and applies the correction from the points taken; reports the
    // outcome through `onCalibrationResult`.
    virtual void endCalibration() = 0;
    // Starts a calibration reporting to `callback`; null ends any calibration
    // without a report (the caller goes away).
    virtual void beginCalibration(ITouchCalibrationCB* callback) = 0;
    // The next touch is the touch for screen point (`x`, `y`); reported
    // through `onCalibrationPoint`.
    virtual void setCalibrationPoint(std::int32_t x, std::int32_t y) = 0;
};

}  // namespace PDCI
