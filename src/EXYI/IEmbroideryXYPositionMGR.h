// The interface of the embroidery XY positioning's subsystem manager and its three query faces.
#pragma once

#include "EXYI/IMinMaxPosition.h"
#include "EXYI/IMovingTime.h"
#include "EXYI/IStepperStrategy.h"
#include "SYMI/ISubSystemMGR.h"

namespace EXYI {

class IEmbroideryXYPositionMGR : public SYMI::ISubSystemMGR {
public:
    const char* getName() const override { return "EXY"; }

    // Null while the positioning has no handler.
    virtual IMinMaxPosition* getMinMaxPosition() = 0;
    virtual IMovingTime* getMovingTime() = 0;
    virtual IStepperStrategy* getStepperStrategy() = 0;

    // Asserts when set before (49) or with null (50); then registers the
    // manager with the system manager.
    static void setInstance(IEmbroideryXYPositionMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IEmbroideryXYPositionMGR* getInstance();
    // Empties the slot without deleting (tests that build several systems in one process).
    static void clearInstance();
};

}  // namespace EXYI
