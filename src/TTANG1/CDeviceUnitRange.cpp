/*
 * Answers the stepper's allowed range and forces positions into it. `clamp` asks both getters, and
 * these share `calibratedEnd`, which reads the parameters anew on each call. Asking for a limit
 * can therefore also send a parameter change and a save.
 */
#include "TTANG1/CDeviceUnitRange.h"

#include "TTANG1/TensionParameters.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace TTANG1 {

void CDeviceUnitRange::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Min", m_min));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Max", m_max));
}

void CDeviceUnitRange::setConfigured(std::int32_t min, std::int32_t max)
{
    m_min = min;
    m_max = max;
}

std::int32_t CDeviceUnitRange::calibratedEnd(std::int32_t parameterId, std::int32_t configured, bool upper,
                                             std::int32_t& lastSeen)
{
    bool calibrated = false;
    std::int32_t value = 0;
    // Without a finished calibration, or when a read fails, the configured end applies and
    // `lastSeen` stays as it was.
    if (!readParameter(kParamRangeCalibrationDone, calibrated) || !calibrated || !readParameter(parameterId, value)) {
        return configured;
    }
    const bool beyond = upper ? value > configured : value < configured;
    if (!beyond) {
        lastSeen = value;
        return value;
    }
    // With a configured maximum of 1000 and a parameter of 1200, the first call sends 1000 and a
    // save; further calls that still read 1200 just return 1000. The start values of `lastSeen`
    // are the opposite extremes, which can never lie beyond an end, so the first bad value is
    // always noticed.
    if (value != lastSeen) {
        sendMsgPARChangeParameter(parameterId, configured);
        sendMsgPARSaveParameterSettings();
    }
    lastSeen = value;
    return configured;
}

std::int32_t CDeviceUnitRange::getMax()
{
    return calibratedEnd(kParamRangeMax, m_max, true, m_lastMaxSeen);
}

std::int32_t CDeviceUnitRange::getMin()
{
    return calibratedEnd(kParamRangeMin, m_min, false, m_lastMinSeen);
}

// The minimum is applied last and wins if the ends cross: with minimum 50 and maximum 40, every
// position ends at 50.
bool CDeviceUnitRange::clamp(std::int32_t& position)
{
    const std::int32_t original = position;
    const std::int32_t max = getMax();
    if (position > max) {
        position = max;
    }
    const std::int32_t min = getMin();
    if (position < min) {
        position = min;
    }
    return position == original;
}

}  // namespace TTANG1
