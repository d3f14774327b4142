#include "UICI/CUIParamValues.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParamInfo.h"
#include "PARI/CVariant.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <vector>

namespace UICI {

namespace {

constexpr std::int32_t kPresserFootRecommendation = 217;
constexpr std::int32_t kPresserFootName = 350;

bool isSet(const PARI::CVariant* variant)
{
    return variant != nullptr && !variant->isNull();
}

float asFloat(const PARI::CVariant* variant)
{
    return isSet(variant) && variant->isScalar() ? variant->getFloat() : 0.0f;
}

}  // namespace

const PARI::CVariant* CUIParamValues::effective(const PARI::CParameterRef& parameter)
{
    return parameter ? parameter->getValue() : nullptr;
}

bool CUIParamValues::hasValue(const PARI::CParameterRef& parameter)
{
    return isSet(effective(parameter));
}

bool CUIParamValues::hasNumericValue(const PARI::CParameterRef& parameter)
{
    const PARI::CVariant* variant = effective(parameter);
    return isSet(variant) && variant->isScalar();
}

float CUIParamValues::value(const PARI::CParameterRef& parameter)
{
    return asFloat(effective(parameter));
}

float CUIParamValues::defaultValue(const PARI::CParameterRef& parameter)
{
    return parameter ? asFloat(parameter->getValue(PARI::kLayerDefault, false)) : 0.0f;
}

bool CUIParamValues::isDefaultSet(const PARI::CParameterRef& parameter)
{
    return parameter && isSet(parameter->getValue(PARI::kLayerDefault, false));
}

bool CUIParamValues::hasMaximum(const PARI::CParameterRef& parameter)
{
    return parameter && isSet(parameter->getMax());
}

bool CUIParamValues::hasMinimum(const PARI::CParameterRef& parameter)
{
    return parameter && isSet(parameter->getMin());
}

float CUIParamValues::generalMaximum(const PARI::CParameterRef& parameter)
{
    if (!parameter) {
        return 1.0f;
    }
    const PARI::CVariant* limit = parameter->getMax();
    if (isSet(limit)) {
        return limit->isScalar() ? limit->getFloat() : 1.0f;
    }
    const PARI::CVariant* variant = effective(parameter);
    if (isSet(variant) && variant->isDoubleVector() && !variant->getDoubleVector().empty()) {
        return static_cast<float>(variant->getDoubleVector().back());
    }
    return 1.0f;
}

float CUIParamValues::generalMinimum(const PARI::CParameterRef& parameter)
{
    if (!parameter) {
        return 0.0f;
    }
    const PARI::CVariant* limit = parameter->getMin();
    if (isSet(limit)) {
        return limit->isScalar() ? limit->getFloat() : 0.0f;
    }
    const PARI::CVariant* variant = effective(parameter);
    if (isSet(variant) && variant->isDoubleVector() && !variant->getDoubleVector().empty()) {
        return static_cast<float>(variant->getDoubleVector().front());
    }
    return 0.0f;
}

bool CUIParamValues::currentBoolIs(std::int32_t id, bool wanted)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    const PARI::CVariant* variant = effective(parameter);
    return isSet(variant) && variant->isBool() && variant->getBool() == wanted;
}

bool CUIParamValues::isUnchanged(const PARI::CParameter& before, const PARI::CParameter& after)
{
    return PARI::CVariant::equals(before.getValue(), after.getValue()) &&
           PARI::CVariant::equals(before.getValue(PARI::kLayerDefault, false),
                                  after.getValue(PARI::kLayerDefault, false)) &&
           PARI::CVariant::equals(before.getMax(), after.getMax()) &&
           PARI::CVariant::equals(before.getMin(), after.getMin());
}

void CUIParamValues::sendTyped(PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender& sender, std::int32_t id,
                               float value)
{
    switch (PARI::CParamInfo::getType(id)) {
    case PARI::kVarBool:
        sender.sendMsgPARChangeParameter(id, value > 0.0f);
        break;
    case PARI::kVarLong:
        sender.sendMsgPARChangeParameter(id, truncate(value));
        break;
    default:
        sender.sendMsgPARChangeParameter(id, value);
        break;
    }
}

std::int32_t CUIParamValues::roundHalfAway(double value)
{
    return truncate(value >= 0.0 ? value + 0.5 : value - 0.5);
}

std::int32_t CUIParamValues::truncate(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    if (value <= kLow) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value >= kHigh) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

std::string CUIParamValues::textValue(std::int32_t id, const std::string& text)
{
    if ((id == kPresserFootRecommendation || id == kPresserFootName) && !text.empty() && text.back() == 'N') {
        return text.substr(0, text.size() - 1);
    }
    return text;
}

std::string CUIParamValues::print(std::size_t limit, const char* format, ...)
{
    std::vector<char> buffer(limit + 1, '\0');
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    return std::string(buffer.data());
}

}  // namespace UICI
