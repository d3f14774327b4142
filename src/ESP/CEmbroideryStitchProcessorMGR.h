// The embroidery stitch processor's subsystem manager: owns the bus client that runs the stitch recalculations.
#pragma once

#include "ESPI/IEmbroideryStitchProcessorMGR.h"

#include <cstdint>
#include <memory>

namespace ESP {

class CESPMsgBusClient;

class CEmbroideryStitchProcessorMGR : public ESPI::IEmbroideryStitchProcessorMGR {
public:
    static constexpr std::int32_t kBusPriority = 1;

    CEmbroideryStitchProcessorMGR();
    ~CEmbroideryStitchProcessorMGR() override;

    const char* getName() const override { return "ESP"; }
    std::uint32_t getDefaultPriority() const override { return 20; }
    void doCreateSubSystem() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void prepareTermination(SYMI::CTokenRef token) override;
    bool doReadConfiguration() override { return true; }
    bool doResolveRelations() override { return true; }
    void doTerminate() override;

    // Null before the create step and after the terminate step.
    CESPMsgBusClient* getBusClient() const { return m_client.get(); }

private:
    std::unique_ptr<CESPMsgBusClient> m_client;
};

}  // namespace ESP
