// The needle-swing stepper's subsystem manager: makes the handler on its thread and takes it through the life cycle.
#pragma once

#include "NPXI/INeedlePositionXMGR.h"

#include <cstdint>
#include <memory>

namespace NPXOM2 {

class CNPXHandler;

// Everything of the component runs on the "NPX" thread. A configuration
// that cannot be read is reported by the handler, which then moves nothing;
// the start goes on. The calibrate step does not wait for the calibration.
class CNeedlePositionXMGR : public NPXI::INeedlePositionXMGR {
public:
    CNeedlePositionXMGR();
    ~CNeedlePositionXMGR() override;

    const char* getName() const override { return "NPX"; }
    std::uint32_t getDefaultPriority() const override { return 1; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override { return true; }
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef /*token*/) override {}
    void doCalibrate(SYMI::CTokenRef token) override;
    void doTerminate() override;
    // Switches the stepper current off.
    void onFatalError() override;

    CNPXHandler* getHandler() const { return m_handler.get(); }

private:
    std::unique_ptr<CNPXHandler> m_handler;
};

}  // namespace NPXOM2
