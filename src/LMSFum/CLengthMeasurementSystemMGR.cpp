#include "LMSFum/CLengthMeasurementSystemMGR.h"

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

void CLengthMeasurementSystemMGR::doTerminate()
{
    m_measurement.reset();
    m_configuration.reset();
}

}  // namespace LMSFum
