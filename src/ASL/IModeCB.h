// The answer to a query of the stitch regulator's working mode.
#pragma once

namespace ASL {

// Exactly one operation is called per query, on the mode machine's thread.
class IModeCB {
public:
    virtual ~IModeCB() = default;
    virtual void modeChanging() = 0;
    virtual void stitchRegulatorMode() = 0;
    virtual void testZrgSensorMode() = 0;
};

}  // namespace ASL
