// The out-operation of the length-control mode and its four activation flags: switches the sensor, writes mode and flag together and restarts at the pattern of the method.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

class CSwcCombinationStarter;
class CSwcLMSSensorCB;

// Bound to `SEW_LENGTH_CONTROL_MODE` and `SEW_LMS_IS_ACTIVE`,
// `SEW_MM_COUNTER_IS_ACTIVE`, `SEW_STITCH_COUNTER_IS_ACTIVE`,
// `SEW_MANUAL_IS_ACTIVE`. The sensor is on in modes 1 and 5 and off in all
// others; a mode outside 1..7 means that no length control applies and is
// published without value. The flags themselves are never published here.
class COutOpLengthControlMode : public COutOperation {
public:
    // The controller's sensor link must exist (an assertion otherwise).
    explicit COutOpLengthControlMode(ISewingController* controller);

    void onCLChangeValue(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;
    void onCLExitScope(std::int32_t paramId) override;

    // Each writes the mode with its flag, then answers `applyMode`.
    bool setLms(bool on);
    bool setManual(bool on);
    bool setMmCounter(bool on);
    bool setStitchCounter(bool on);
    // False without a processor, for another id than the mode or without
    // its control link; true for a mode without length control; otherwise
    // switches the sensor, hands the mode to the combination starter and
    // answers false.
    bool applyMode(std::int32_t paramId);

private:
    void switchSensor(std::int32_t mode);
    void writeMode(std::int32_t mode, std::int32_t flagId, bool flag);
    void enterMode(std::int32_t mode);
    // The value of the mode's control link, 0 without one.
    std::int32_t readMode();

    CSwcCombinationStarter* m_starter;
    CSwcLMSSensorCB* m_sensor;
};

}  // namespace SWC
