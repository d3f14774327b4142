// The step range of the thread-tension stepper: the configured ends, narrowed by the calibrated range parameters.
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <limits>

namespace TTANG1 {

// While parameter 377 says the range was calibrated, 375 and 376 narrow the
// configured `Min` and `Max` but never widen them: a parameter beyond its
// end is answered with the end, and the first time such a value is seen
// the parameter is set back to the end and the settings are saved.
class CDeviceUnitRange : public SERI::IComplexType,
                         public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                         public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsSender {
public:
    static constexpr const char* kClassName = "TTA_DeviceUnitRange";

    const char* getClassName() const override { return kClassName; }
    // "Min", "Max".
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    std::int32_t getMin();
    std::int32_t getMax();
    // Into the range; true when `position` was inside already.
    bool clamp(std::int32_t& position);
    // The configured width, without the parameters.
    std::int32_t getWidth() const { return m_max - m_min; }

    void setConfigured(std::int32_t min, std::int32_t max);
    std::int32_t getConfiguredMin() const { return m_min; }
    std::int32_t getConfiguredMax() const { return m_max; }

private:
    // The end of one side: `configured`, or the calibrated parameter when it
    // lies inside; one outside is set back once per new value.
    std::int32_t calibratedEnd(std::int32_t parameterId, std::int32_t configured, bool upper, std::int32_t& lastSeen);

    std::uint16_t m_objectId{1};
    std::int32_t m_min{0};
    std::int32_t m_max{0};
    std::int32_t m_lastMinSeen{std::numeric_limits<std::int32_t>::max()};
    std::int32_t m_lastMaxSeen{std::numeric_limits<std::int32_t>::min()};
};

}  // namespace TTANG1
