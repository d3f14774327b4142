/*
 * Keeps version texts and sensor resolutions and announces each value as a parameter change when
 * it is set. The setters store first and publish afterwards, so a receiver that reads the value
 * back finds the new one. Old and new are not compared: setting an equal value sends another
 * message.
 */
#include "ASL/CZrgVersions.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

namespace ASL {

void CZrgVersions::publish(std::int32_t id, const std::string& text)
{
    // Holds the variant while the parameter is built from its raw pointer.
    const PARI::CVariantRef value(new PARI::CVariant(text));
    sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value.get())));
}

void CZrgVersions::publish(std::int32_t id, float number)
{
    const PARI::CVariantRef value(new PARI::CVariant(number));
    // The id is narrowed to 16 bits, so it must lie between 0 and 65535; 65536 would arrive as 0.
    sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value.get())));
}

void CZrgVersions::setApplicationVersion(const std::string& text)
{
    m_applicationVersion = text;
    publish(kApplicationVersionId, text);
}

void CZrgVersions::setBootloaderVersion(const std::string& text)
{
    m_bootloaderVersion = text;
    publish(kBootloaderVersionId, text);
}

void CZrgVersions::setChassisNumber(const std::string& text)
{
    m_chassisNumber = text;
    publish(kChassisNumberId, text);
}

void CZrgVersions::setHardwareRevision(const std::string& text)
{
    m_hardwareRevision = text;
    publish(kHardwareRevisionId, text);
}

void CZrgVersions::setProductionDate(const std::string& text)
{
    m_productionDate = text;
    publish(kProductionDateId, text);
}

void CZrgVersions::setSensorResolutionX(float resolution)
{
    m_resolutionX = resolution;
    publish(kSensorResolutionXId, resolution);
}

void CZrgVersions::setSensorResolutionY(float resolution)
{
    m_resolutionY = resolution;
    publish(kSensorResolutionYId, resolution);
}

void CZrgVersions::setSerialNumber(const std::string& text)
{
    m_serialNumber = text;
    publish(kSerialNumberId, text);
}

// Goes through the setters and not the fields, so that receivers learn of the reset too: one call
// sends eight messages, one for each value.
void CZrgVersions::clear()
{
    setSerialNumber("");
    setChassisNumber("");
    setProductionDate("");
    setBootloaderVersion("");
    setApplicationVersion("");
    setSensorResolutionX(0.0F);
    setSensorResolutionY(0.0F);
    setHardwareRevision("");
}

}  // namespace ASL
