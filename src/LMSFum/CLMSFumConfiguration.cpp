/*
 * Holds the settings of the length measurement and gives access to the calibrated sensitivities,
 * which live in a separate parameter set. load() fills both and should run before the stored
 * values are read. Reads go straight to the set, while changes are sent out as messages, so a
 * value read right after a request may still be the old one.
 */
#include "LMSFum/CLMSFumConfiguration.h"

#include "PARI/CParameter.h"
#include "PARI/CPublicParamSetPacker.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace LMSFum {

CLMSFumConfiguration::CLMSFumConfiguration() : m_set(std::make_unique<PARI::CPublicParamSetPacker>(kSetName))
{
}

// Defined here because the unique_ptr needs the complete packer type to delete it, and the header
// only declares that type.
CLMSFumConfiguration::~CLMSFumConfiguration() = default;

void CLMSFumConfiguration::describe(SERI::ISerContext& context)
{
    // The attribute names are the keys of the stored configuration and must stay as they are for
    // existing data to be read. Until a value is loaded, the member keeps its default, such as 50
    // for CalibrationDelayMs.
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("SignalAdjustDelay", m_signalAdjustDelay));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("FilterCircuitEnable", m_filterCircuitEnable));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::int32_t>("CalibrateStepperSinglePeriod", m_calibrateStepperSinglePeriod));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::int32_t>("CalibrateStepperMoveRepeater", m_calibrateStepperMoveRepeater));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::int32_t>("CalibratePreDetectMinCount", m_calibratePreDetectMinCount));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::int32_t>("CalibrateFineDetectMinCount", m_calibrateFineDetectMinCount));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::int32_t>("CalibrationCorrection", m_calibrationCorrection));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Offset9mmCorrection", m_offset9mmCorrection));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("CalibrationDelayMs", m_calibrationDelayMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("StopDelayMs", m_stopDelayMs));
}

bool CLMSFumConfiguration::load()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    // A missing persistence manager counts as not loaded, just like a failed load.
    const bool configured = persistence != nullptr && persistence->loadObject(this);
    if (!configured) {
        TCSI::trace(TCSI::Channel::LMS, TCSI::kError, TCSI::kDefault,
                    std::string("Configuration ") + kClassName + " not loaded");
    }
    // The set is loaded even if the configuration was not, so one call reports both failures. With
    // only the configuration missing, the answer is false although the set has been published.
    const bool published = m_set->loadAndPublish();
    if (!published) {
        TCSI::trace(TCSI::Channel::LMS, TCSI::kError, TCSI::kDefault,
                    std::string("Parameter set ") + kSetName + " not loaded");
    }
    return configured && published;
}

std::int32_t CLMSFumConfiguration::getStoredSensitivityA() const
{
    return getStoredSensitivity(kSensitivityAId);
}

std::int32_t CLMSFumConfiguration::getStoredSensitivityB() const
{
    return getStoredSensitivity(kSensitivityBId);
}

void CLMSFumConfiguration::requestStoredSensitivityA(std::int32_t value)
{
    // The set is not written here and no result comes back; the change only goes out as a message.
    sendMsgPARChangeParameter(kSensitivityAId, value);
}

void CLMSFumConfiguration::requestStoredSensitivityB(std::int32_t value)
{
    sendMsgPARChangeParameter(kSensitivityBId, value);
}

void CLMSFumConfiguration::requestCalibrationDone(bool done)
{
    sendMsgPARChangeParameter(kCalibrationDoneId, done);
}

std::int32_t CLMSFumConfiguration::getStoredSensitivity(std::int32_t id) const
{
    // The set comes from the data directory: a parameter that is missing or
    // holds no number is reported and taken as 0.
    const PARI::CParameterRef parameter = m_set->getParameter(id);
    // A missing parameter becomes a null value, so the test below covers a missing parameter, an
    // empty one and one of another type.
    const PARI::CVariant* value = parameter ? parameter->getValue() : nullptr;
    if (value == nullptr || !value->isLong()) {
        TCSI::trace(TCSI::Channel::LMS, TCSI::kError, TCSI::kDefault,
                    "Stored sensitivity " + std::to_string(id) + " of " + kSetName + " has no value, taken as 0");
        // The caller cannot tell this 0 from a stored 0; only the trace line shows the difference.
        return 0;
    }
    return value->getLong();
}

}  // namespace LMSFum
