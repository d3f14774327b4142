/*
 * Builds the calibration's configuration and application part, loads the former and destroys both
 * in a fixed order. The application part holds references into the configuration object, so that
 * object must outlive it.
 */
#include "TTANG1/CTensionCalibration.h"

#include "TTANG1/CConfiguration.h"
#include "TTANG1/CRegulation.h"
#include "TTANG1/CTensionCalibrationApp.h"

#include "PLAI/IPersistenceMGR.h"

namespace TTANG1 {

CTensionCalibration::CTensionCalibration(OMThread* thread) : m_thread(thread)
{
}

// Defined here because the header only forward-declares the owned types, and unique_ptr needs them
// complete to delete them.
CTensionCalibration::~CTensionCalibration()
{
    // The application part uses the regulation: it goes first.
    m_app.reset();
    m_configuration.reset();
}

void CTensionCalibration::create()
{
    m_configuration = std::make_unique<CConfiguration>(m_thread);
    m_configuration->setObjectId(1);
    m_app = std::make_unique<CTensionCalibrationApp>(m_configuration->getRegulation(),
                                                     m_configuration->getCalibrationPoints());
}

bool CTensionCalibration::readConfiguration()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    // Loading goes into the existing object, so the references held by the application part stay
    // valid.
    return m_configuration != nullptr && persistence != nullptr &&
           persistence->loadObject(m_configuration.get(), CConfiguration::kClassName);
}

CRegulation* CTensionCalibration::getRegulation() const
{
    return m_configuration != nullptr ? &m_configuration->getRegulation() : nullptr;
}

}  // namespace TTANG1
