#include "IOPI/ScriptPointAccess.h"

#include "IOPI/IAnalogInput.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IMachinePosition.h"
#include "IOPI/IOPointCasts.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/ICmd.h"

#include <cctype>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace IOPI {

IIOPoint* fetchPoint(const std::string& name)
{
    IIOPointMGR* points = IIOPointMGR::getInstance();
    return points != nullptr ? points->getIOPoint(name) : nullptr;
}

void resolveScriptInput(const std::string& name, IDigitalInput*& digital, IAnalogInput*& analog,
                        IMachinePosition*& position)
{
    IIOPoint* point = findRegisteredPoint(name);
    if (point == nullptr) {
        return;
    }
    if ((digital = toDigitalInput(point)) != nullptr) {
        openPoint(*digital);
    } else if ((analog = toAnalogInput(point)) != nullptr) {
        openPoint(*analog);
    } else if ((position = toMachinePosition(point)) != nullptr) {
        openPoint(*position);
    }
}

bool readScriptInput(IDigitalInput* digital, IAnalogInput* analog, IMachinePosition* position,
                     std::uint16_t analogFilterCount, std::int32_t& reading)
{
    if (digital != nullptr) {
        return digital->read(reading);
    }
    if (analog != nullptr) {
        return analog->read(reading, analogFilterCount);
    }
    if (position != nullptr) {
        return position->read(reading);
    }
    return false;
}

std::int32_t truncateToInt32(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    const double truncated = std::trunc(value);
    if (truncated >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (truncated <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(truncated);
}

bool parseLeadingDecimal(const std::string& text, std::int32_t& value)
{
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at >= text.size() || std::isdigit(static_cast<unsigned char>(text[at])) == 0) {
        return false;
    }
    std::int64_t magnitude = 0;
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0; ++at) {
        magnitude = std::min<std::int64_t>(magnitude * 10 + (text[at] - '0'), kLimit);
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    value = static_cast<std::int32_t>(std::clamp<std::int64_t>(signedValue, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
    return true;
}

}  // namespace IOPI
