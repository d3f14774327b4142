// The owner of the length sensor's two channel sensitivities and of its filter circuit.
#pragma once

#include "SYMI/CTokenRef.h"

#include <cstdint>

namespace IOPI {
class IAnalogOutput;
class IDigitalOutput;
}  // namespace IOPI

namespace LMSFum {

class CLMSFumConfiguration;

// Used on the component's thread by the measurement and the calibration.
class CSensitivityAdjust {
public:
    static constexpr const char* kChannelAName = "aoLmsChannelA";
    static constexpr const char* kChannelBName = "aoLmsChannelB";
    static constexpr const char* kFilterName = "doLmsFilter";

    // Looks the three points up; each missing one is an Error line. Answers
    // whether all three exist.
    bool resolveRelations();
    void readStoredValues(const CLMSFumConfiguration& configuration);
    // Opens the points, sets the stored sensitivities and switches the filter
    // off; a point that refuses fails the token. Unequal upper limits of the
    // two channels are a fault of the data: an Error line and the smaller one
    // is the largest sensitivity.
    void initialize(SYMI::CTokenRef token);

    void setSensitivityA(std::int32_t value);
    void setSensitivityB(std::int32_t value);
    void switchFilterOn();
    IOPI::IDigitalOutput* getFilterOutput() const { return m_filter; }
    std::int32_t getMaxSensitivity() const { return m_maxSensitivity; }
    std::int32_t getStoredA() const { return m_storedA; }
    std::int32_t getStoredB() const { return m_storedB; }

private:
    void setSensitivity(IOPI::IAnalogOutput* output, const char* name, std::int32_t value);

    std::int32_t m_maxSensitivity{0};
    std::int32_t m_storedA{0};
    std::int32_t m_storedB{0};
    IOPI::IDigitalOutput* m_filter{nullptr};
    IOPI::IAnalogOutput* m_channelA{nullptr};
    IOPI::IAnalogOutput* m_channelB{nullptr};
};

}  // namespace LMSFum
