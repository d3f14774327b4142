// The length sensor's subsystem manager: makes the configuration, the sensitivity adjuster and the measurement on its thread.
#pragma once

#include "LMSI/ILengthMeasurementSystemMGR.h"

#include <cstdint>
#include <memory>

namespace LMSFum {

class CButtonHoleCalibration;
class CLMSFumConfiguration;
class CLengthMeasurementSystem;
class CSensitivityAdjust;

// Everything of the component runs on the "LMS" thread. A missing
// configuration, set or point is an Error line each; the component then
// stays passive (it neither measures nor votes) and the start goes on.
class CLengthMeasurementSystemMGR : public LMSI::ILengthMeasurementSystemMGR {
public:
    static constexpr std::int32_t kCalibrationSubMode = 109;

    CLengthMeasurementSystemMGR();
    ~CLengthMeasurementSystemMGR() override;

    const char* getName() const override { return "LMS"; }
    std::uint32_t getDefaultPriority() const override { return 5; }

    void doCreateSubSystem() override;
    bool doReadConfiguration() override;
    bool doResolveRelations() override;
    void doInitialize(SYMI::CTokenRef token) override;
    // Sub-mode 109 makes the buttonhole calibration; leaving it lets the
    // calibration go, which then ends itself.
    void doEnterRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token) override;
    void doPrepareModeChange(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token) override;
    void doTerminate() override;

    bool isPassive() const { return !m_configured || !m_resolved; }
    CLengthMeasurementSystem* getMeasurement() const { return m_measurement.get(); }
    CLMSFumConfiguration* getConfiguration() const { return m_configuration.get(); }
    CSensitivityAdjust* getAdjust() const { return m_adjust.get(); }
    // Present only in the calibration sub-mode.
    CButtonHoleCalibration* getCalibration() const { return m_calibration; }

private:
    bool m_configured{false};
    bool m_resolved{false};
    std::unique_ptr<CLMSFumConfiguration> m_configuration;
    std::unique_ptr<CSensitivityAdjust> m_adjust;
    std::unique_ptr<CLengthMeasurementSystem> m_measurement;
    // Made with new; it deletes itself when its behaviour ends.
    CButtonHoleCalibration* m_calibration{nullptr};
};

}  // namespace LMSFum
