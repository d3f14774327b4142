/*
 * Holds requests for the feed-dog parameter against the lever's sensor and lets through those that
 * agree with it. filterRequest gets the sensor from sensor(), which looks the point up on demand
 * and keeps the pointer for later calls.
 */
#include "FFYOM2/CFeedDogLever.h"

#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace FFYOM2 {

PARI::CParameterRef CFeedDogLever::filterRequest(const PARI::CParameterRef& requested)
{
    // The null test comes first because the others dereference the request.
    if (requested.isNull() || requested->getId() != kParamFeedDogIsUp || !PARI::isParameterValueSet(requested) ||
        !requested->getValue()->isScalar()) {
        return requested;
    }
    IOPI::IDigitalInput* const lever = sensor();
    std::int32_t reading = 0;
    if (lever == nullptr || !lever->read(reading)) {
        return requested;
    }
    const bool up = reading != 0;
    if (requested->getValue()->getBool() == up) {
        return requested;
    }
    TCSI::trace(TCSI::Channel::FFYOM2, TCSI::kInfo, TCSI::kDefault,
                std::string("The feed dog is ") + (up ? "up" : "down") + " at its lever: the request to " +
                    (up ? "lower" : "raise") + " it is declined");
    // A null reference is the refusal: with reading 1, a request for false ends here, while a
    // request for true was returned above.
    return PARI::CParameterRef();
}

IOPI::IDigitalInput* CFeedDogLever::sensor()
{
    // A failed search is not remembered, so the next request looks for the point again.
    if (m_sensor == nullptr) {
        IOPI::IIOPointMGR* const points = IOPI::IIOPointMGR::getInstance();
        if (points != nullptr && points->existsIOPoint(kSensorName)) {
            m_sensor = IOPI::toDigitalInput(points->getIOPoint(kSensorName));
            if (m_sensor != nullptr) {
                m_sensor->open();
            }
        }
    }
    return m_sensor;
}

}  // namespace FFYOM2
