// What the stitch-regulator foot reported about itself, each value published as its parameter when set.
#pragma once

#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>
#include <string>

namespace ASL {

// Holds what the foot reported about itself as six texts and two sensor resolutions, and pairs
// each with a parameter id. Values come in through the setters, go out as parameter changes
// through the inherited sender, and can be read back at any time with the getters. The class has
// no mutex, and the getters read the members directly, so callers must see to it that no set runs
// at the same time as a read.
class CZrgVersions : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    static constexpr std::int32_t kSerialNumberId = 441;
    static constexpr std::int32_t kChassisNumberId = 442;
    static constexpr std::int32_t kProductionDateId = 443;
    static constexpr std::int32_t kBootloaderVersionId = 444;
    static constexpr std::int32_t kApplicationVersionId = 445;
    static constexpr std::int32_t kSensorResolutionXId = 446;
    static constexpr std::int32_t kSensorResolutionYId = 447;
    static constexpr std::int32_t kHardwareRevisionId = 448;

    void setApplicationVersion(const std::string& text);
    void setBootloaderVersion(const std::string& text);
    void setChassisNumber(const std::string& text);
    void setHardwareRevision(const std::string& text);
    void setProductionDate(const std::string& text);
    void setSensorResolutionX(float resolution);
    void setSensorResolutionY(float resolution);
    void setSerialNumber(const std::string& text);

    // Empties every value through its setter, so each is published, the
    // hardware revision last.
    void clear();

    std::string getApplicationVersion() const { return m_applicationVersion; }
    std::string getHardwareRevision() const { return m_hardwareRevision; }
    std::string getBootloaderVersion() const { return m_bootloaderVersion; }
    std::string getChassisNumber() const { return m_chassisNumber; }
    std::string getProductionDate() const { return m_productionDate; }
    std::string getSerialNumber() const { return m_serialNumber; }
    float getSensorResolutionX() const { return m_resolutionX; }
    float getSensorResolutionY() const { return m_resolutionY; }

private:
    // The value's type picks the overload: 446 and 447 carry floats, the other six ids carry text.
    void publish(std::int32_t id, const std::string& text);
    void publish(std::int32_t id, float value);

    std::string m_applicationVersion;
    std::string m_bootloaderVersion;
    std::string m_chassisNumber;
    std::string m_hardwareRevision;
    std::string m_productionDate;
    // Both resolutions start at 0, so a reader cannot tell a foot that has not reported yet from
    // one that reported 0.
    float m_resolutionX{0.0F};
    float m_resolutionY{0.0F};
    std::string m_serialNumber;
};

}  // namespace ASL
