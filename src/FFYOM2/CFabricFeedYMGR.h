// The fabric feed's subsystem manager: makes the handler on its thread and takes it through the life cycle.
#pragma once

#include "FFYI/IFabricFeedYMGR.h"

#include <cstdint>
#include <memory>

namespace FFYOM2 {

class CFFYHandler;

// Everything of the component runs on the "FFY" thread. A configuration
// that cannot be read is reported by the handler, which then moves nothing;
// the start goes on. The calibrate step does not wait for the calibration.
class CFabricFeedYMGR : public FFYI::IFabricFeedYMGR {
public:
    CFabricFeedYMGR();
    ~CFabricFeedYMGR() override;

    const char* getName() const override { return "FFY"; }
    std::uint32_t getDefaultPriority() const override { return 1; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override { return true; }
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef /*token*/) override {}
    void doCalibrate(SYMI::CTokenRef token) override;
    void doTerminate() override;

    CFFYHandler* getHandler() const { return m_handler.get(); }

private:
    std::unique_ptr<CFFYHandler> m_handler;
};

}  // namespace FFYOM2
