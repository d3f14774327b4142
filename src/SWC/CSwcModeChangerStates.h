// The states of the sewing controller's mode changer.
#pragma once

#include "oxf/OMOwnedState.h"

namespace SWC {

class CSwcModeChanger;

// Takes every run-mode entry, termination request and trigger; the event's
// token goes with the event once it is handled.
class CSwcModeChanger_Ready : public OMOwnedState<CSwcModeChanger> {
public:
    CSwcModeChanger_Ready(CSwcModeChanger& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace SWC
