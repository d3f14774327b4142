// The stitch regulator's configuration "ASL_CAslConfigurations": retry limits, the stitch-length range, message texts and three embedded configurations.
#pragma once

#include "ASL/CRegulatorConfigHolders.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace PLAI {
class IPersistenceMGR;
}

namespace ASL {

// A command that repeats a reading until it has N equal ones (the sensor
// resolution commands).
class IRetryCountTarget {
public:
    virtual ~IRetryCountTarget() = default;
    virtual void setRetryMax(std::uint16_t count) = 0;
};

class CAslConfigurations : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "ASL_CAslConfigurations";
    static constexpr std::int32_t kVersion = 1;

    struct SValues {
        std::uint16_t resolutionRetryMax{0};
        std::uint16_t onStreamErrorRetryCounterMax{2};
        std::uint32_t stitchLengthMin{0};
        std::uint32_t stitchLengthMax{0};
        float footStitchWidth{0.0F};
        std::string msgCheckZrgFoot;
        std::string msgZrgFootUpdateFailed;
        std::string msgRemoveFoot;
    };

    const char* getClassName() const override { return kClassName; }
    std::int32_t getVersion() const override { return kVersion; }
    // Every description (reading or writing) ends by giving both resolution
    // commands the retry count N.
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // The regulation, told after every description of its settings (may be null).
    void setSensorDataUser(ISensorDataConfigUser* user) { m_sensorData.setUser(user); }
    void notifySensorDataUser() { m_sensorData.notifyUser(); }
    // The sensor-resolution commands of X and Y (either may be null).
    void setResolutionCommands(IRetryCountTarget* x, IRetryCountTarget* y);

    // Reads the stored configuration into a scratch copy and takes it over
    // only when it was read whole; otherwise an Error line names it and the
    // values stay as they were. Answers whether it was read.
    bool load(PLAI::IPersistenceMGR* persistence);

    std::uint16_t getResolutionRetryMax() const { return m_values.resolutionRetryMax; }
    std::uint16_t getOnStreamErrorRetryCounterMax() const { return m_values.onStreamErrorRetryCounterMax; }
    std::uint32_t getStitchLengthMin() const { return m_values.stitchLengthMin; }
    std::uint32_t getStitchLengthMax() const { return m_values.stitchLengthMax; }
    float getFootStitchWidth() const { return m_values.footStitchWidth; }
    const std::string& getMsgCheckZrgFoot() const { return m_values.msgCheckZrgFoot; }
    const std::string& getMsgZrgFootUpdateFailed() const { return m_values.msgZrgFootUpdateFailed; }
    const std::string& getMsgRemoveFoot() const { return m_values.msgRemoveFoot; }
    const CGetSensorDataConfig::SValues& getSensorData() const { return m_sensorData.m_values; }
    const CSewWithZrgConfig::SValues& getSewWithZrg() const { return m_sewWithZrg.m_values; }
    const CTestZrgSensorConfig::SValues& getSensorTest() const { return m_sensorTest.m_values; }

    // For tests and owners that set values without a stored configuration.
    SValues& values() { return m_values; }
    CGetSensorDataConfig::SValues& sensorDataValues() { return m_sensorData.m_values; }
    CSewWithZrgConfig::SValues& sewWithZrgValues() { return m_sewWithZrg.m_values; }

private:
    void copyRetryMax();

    std::uint16_t m_objectId{1};
    SValues m_values;
    CGetSensorDataConfig m_sensorData;
    CSewWithZrgConfig m_sewWithZrg;
    CTestZrgSensorConfig m_sensorTest;
    IRetryCountTarget* m_resolutionX{nullptr};
    IRetryCountTarget* m_resolutionY{nullptr};
};

}  // namespace ASL
