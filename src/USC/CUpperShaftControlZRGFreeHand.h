// The upper-shaft controller of free-hand sewing with the stitch-regulator foot: the sewing controller with its own needle stop.
#pragma once

#include "USC/CUpperShaftControlSWC.h"

#include <cstdint>

class OMThread;

namespace USC {

// Everything is the sewing controller's (states, events, speeds, scripts)
// except the needle stop chosen by the operator: parameter 771
// "ZRG_FREEHAND_NEEDLE_STOP_POSITION_IS_UP" of the set "USC" in place of 39.
// Made and started by the manager for type 5.
class CUpperShaftControlZRGFreeHand : public CUpperShaftControlSWC {
public:
    explicit CUpperShaftControlZRGFreeHand(OMThread* thread);

    const char* getReactiveName() const override { return "CUpperShaftControlZRGFreeHand"; }

    void stopAtPreselectedNeedleStop(bool softStop) override;
    void positionToNeedleStop(bool rereadStopPosition) override;
};

}  // namespace USC
