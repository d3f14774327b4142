// The logical axis of the needle's Y position: this machine has no such device, so the axis never moves.
#pragma once

#include "SWC/CSwcLogicalAxis.h"

namespace SWC {

class CSwcAxisNeedlePositionY : public CSwcLogicalAxis {
public:
    explicit CSwcAxisNeedlePositionY(const char* name);

    using CSwcLogicalAxis::doMove;
    // Nothing while the device is missing, which it always is.
    void doMove(float aValue) override;
    // The stored value; always true.
    bool getActualValue(float& aValue) override;

private:
    float myStoredValue{0.0F};
};

}  // namespace SWC
