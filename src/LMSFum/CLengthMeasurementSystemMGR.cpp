#include "LMSFum/CLengthMeasurementSystemMGR.h"

#include "LMSFum/CButtonHoleCalibration.h"
#include "LMSFum/CLMSFumConfiguration.h"
#include "LMSFum/CLengthMeasurementSystem.h"
#include "LMSFum/CSensitivityAdjust.h"

namespace LMSFum {

CLengthMeasurementSystemMGR::CLengthMeasurementSystemMGR() = default;

CLengthMeasurementSystemMGR::~CLengthMeasurementSystemMGR() = default;

void CLengthMeasurementSystemMGR::doCreateSubSystem()
{
    // Called on the manager's own thread, so the measurement's receivers and
    // the set's handler are bound to it.
    m_measurement = std::make_unique<CLengthMeasurementSystem>(getThread());
    m_configuration = std::make_unique<CLMSFumConfiguration>();
    m_adjust = std::make_unique<CSensitivityAdjust>();
    m_measurement->setAdjust(m_adjust.get());
    m_measurement->setConfiguration(m_configuration.get());
}

bool CLengthMeasurementSystemMGR::doReadConfiguration()
{
    m_configured = m_configuration->load();
    m_adjust->readStoredValues(*m_configuration);
    return true;
}

bool CLengthMeasurementSystemMGR::doResolveRelations()
{
    const bool counter = m_measurement->resolveRelations();
    const bool outputs = m_adjust->resolveRelations();
    m_resolved = counter && outputs;
    return true;
}

void CLengthMeasurementSystemMGR::doInitialize(SYMI::CTokenRef token)
{
    if (isPassive()) {
        return;
    }
    m_adjust->initialize(token);
    m_measurement->doInitialize(token);
}

void CLengthMeasurementSystemMGR::doEnterRunMode(std::int32_t /*runMode*/, std::int32_t subMode, SYMI::CTokenRef token)
{
    if (subMode != kCalibrationSubMode || isPassive()) {
        return;
    }
    if (m_calibration != nullptr) {
        m_calibration->terminate(token);
    }
    m_calibration = new CButtonHoleCalibration(getThread(), *m_configuration, *m_adjust);
    m_calibration->initialize(token);
}

void CLengthMeasurementSystemMGR::doPrepareModeChange(std::int32_t /*runMode*/, std::int32_t /*subMode*/,
                                                      SYMI::CTokenRef token)
{
    if (m_calibration != nullptr) {
        m_calibration->terminate(token);
        m_calibration = nullptr;
    }
}

void CLengthMeasurementSystemMGR::doTerminate()
{
    // A calibration still here was never let go: its thread ends with the
    // program, so it goes now, on its own thread.
    if (m_calibration != nullptr) {
        delete m_calibration;
        m_calibration = nullptr;
    }
    m_measurement.reset();
    m_configuration.reset();
}

}  // namespace LMSFum
