// The fabric feed's subsystem manager: makes the handler on its thread and takes it through the life cycle.
#pragma once

#include "FFYI/IFabricFeedYMGR.h"
#include "UHD/CStepperAxisMGR.h"

namespace FFYOM2 {

class CFFYHandler;

// Everything of the component runs on the "FFY" thread; without a
// configuration the machine starts without the fabric feed.
class CFabricFeedYMGR : public UHD::CStepperAxisMGR<FFYI::IFabricFeedYMGR, CFFYHandler> {
public:
    CFabricFeedYMGR();
    ~CFabricFeedYMGR() override;

    const char* getName() const override { return "FFY"; }
};

}  // namespace FFYOM2
