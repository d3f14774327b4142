// The length sensor's subsystem manager: makes the configuration, the sensitivity adjuster and the measurement on its thread.
#pragma once

#include "LMSI/ILengthMeasurementSystemMGR.h"

#include <cstdint>
#include <memory>

namespace LMSFum {

class CLMSFumConfiguration;
class CLengthMeasurementSystem;
class CSensitivityAdjust;

// Everything of the component runs on the "LMS" thread. A missing
// configuration, set or point is an Error line each; the component then
// stays passive (it neither measures nor votes) and the start goes on.
class CLengthMeasurementSystemMGR : public LMSI::ILengthMeasurementSystemMGR {
public:
    CLengthMeasurementSystemMGR();
    ~CLengthMeasurementSystemMGR() override;

    const char* getName() const override { return "LMS"; }
    std::uint32_t getDefaultPriority() const override { return 5; }

    void doCreateSubSystem() override;
    bool doReadConfiguration() override;
    bool doResolveRelations() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;

    bool isPassive() const { return !m_configured || !m_resolved; }
    CLengthMeasurementSystem* getMeasurement() const { return m_measurement.get(); }
    CLMSFumConfiguration* getConfiguration() const { return m_configuration.get(); }
    CSensitivityAdjust* getAdjust() const { return m_adjust.get(); }

private:
    bool m_configured{false};
    bool m_resolved{false};
    std::unique_ptr<CLMSFumConfiguration> m_configuration;
    std::unique_ptr<CSensitivityAdjust> m_adjust;
    std::unique_ptr<CLengthMeasurementSystem> m_measurement;
};

}  // namespace LMSFum
