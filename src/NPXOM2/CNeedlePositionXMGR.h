// The needle-swing stepper's subsystem manager: makes the handler on its thread and takes it through the life cycle.
#pragma once

#include "NPXI/INeedlePositionXMGR.h"
#include "UHD/CStepperAxisMGR.h"

namespace NPXOM2 {

class CNPXHandler;

// Everything of the component runs on the "NPX" thread; without a
// configuration the machine starts without the needle swing.
class CNeedlePositionXMGR : public UHD::CStepperAxisMGR<NPXI::INeedlePositionXMGR, CNPXHandler> {
public:
    CNeedlePositionXMGR();
    ~CNeedlePositionXMGR() override;

    const char* getName() const override { return "NPX"; }
    // Switches the stepper current off.
    void onFatalError() override;
};

}  // namespace NPXOM2
