#include "PARI/ParameterCommandValues.h"

#include "PARI/CParamInfo.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace PARI {

namespace {

// Values beyond this are written as the bound: the texts are one line each.
constexpr double kTextBound = 1e15;

}  // namespace

CVariant* makeValueFromNumber(double number, std::uint32_t type)
{
    const double truncated = std::isnan(number) ? 0.0 : std::trunc(number);
    switch (type) {
    case kVarBool:
        return new CVariant(truncated != 0.0);
    case kVarLong: {
        constexpr double kLow = std::numeric_limits<std::int32_t>::min();
        constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
        const double limited = truncated < kLow ? kLow : truncated > kHigh ? kHigh : truncated;
        return new CVariant(static_cast<std::int32_t>(limited));
    }
    case kVarFloat:
        return new CVariant(static_cast<float>(number));
    default:
        return nullptr;
    }
}

bool isNumberType(std::uint32_t type)
{
    return type == kVarBool || type == kVarLong || type == kVarFloat;
}

bool hasNumberValue(const CParameterRef& parameter, EParamLayer layer)
{
    if (!isParameterValueSet(parameter, layer, true)) {
        return false;
    }
    return parameter->hasNumericValue(layer, true) || parameter->getValue(layer, true)->isBool();
}

bool matchesExpected(const CParameterRef& parameter, const CVariant* expected)
{
    if (parameter.isNull()) {
        return expected == nullptr;
    }
    const CVariant* value = parameter->getValue(kLayerTemp, true);
    if (expected != nullptr) {
        return CVariant::equals(value, expected);
    }
    return value == nullptr || value->isNull();
}

std::string formatListedValue(const CVariant& value, std::size_t maxLength)
{
    if (value.isString()) {
        return value.getString().substr(0, maxLength);
    }
    if (value.isBool()) {
        return value.getBool() ? "true" : "false";
    }
    if (value.isLong()) {
        return formatLong(value.getLong());
    }
    if (value.isFloat()) {
        return formatFixed(value.getFloat(), 2);
    }
    return value.toString().substr(0, maxLength);
}

std::string formatLong(std::int64_t value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%lld", static_cast<long long>(value));
    return text;
}

std::string formatFixed(double value, int decimals)
{
    if (std::isfinite(value)) {
        value = value > kTextBound ? kTextBound : value < -kTextBound ? -kTextBound : value;
    }
    char text[48];
    std::snprintf(text, sizeof(text), "%.*f", decimals, value);
    return text;
}

}  // namespace PARI
