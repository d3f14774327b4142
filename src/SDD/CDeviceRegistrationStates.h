// The one state of the device registry: living, left and entered again for every request.
#pragma once

#include "oxf/OMOwnedState.h"

namespace SDD {

class CDeviceRegistration;

class CDeviceRegistration_living : public OMOwnedState<CDeviceRegistration> {
public:
    CDeviceRegistration_living(CDeviceRegistration& owner, OMState& parent) : OMOwnedState(owner, parent, "living") {}
    bool handle(const OMEvent& event) override;
};

}  // namespace SDD
