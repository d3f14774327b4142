#include "UICI/CUIGenericParamAdapter.h"

#include "UICI/CUIGenericParameters.h"
#include "UICI/CUIParamValues.h"

#include "BTI/NumericHelpers.h"
#include "PARI/CParamInfo.h"
#include "PARI/CVariant.h"

#include <cmath>
#include <cstdio>

namespace UICI {

namespace {

enum EParameter : std::int32_t {
    kSrcValue = 175,
    kScaleX = 215,
    kScaleY = 216,
    kMachineThreadTension = 300,
    kSpeedLimit = 307,
    kPresserFootPressure = 316,
    kTimeFirst = 468,
    kTimeLast = 471,
    kOverlockTensionFirst = 722,
    kOverlockTensionLast = 726,
    kOverlockDifferentialFeed = 727,
    kMinSpeed = 770,
};

constexpr std::size_t kTextLimit = 60;

bool isOverlockTension(std::int32_t id)
{
    return id >= kOverlockTensionFirst && id <= kOverlockTensionLast;
}

}  // namespace

CUIGenericParamAdapter::CUIGenericParamAdapter(std::int32_t id, const std::string& format) : m_format(format), m_id(id)
{
}

CUIGenericParamAdapter::~CUIGenericParamAdapter()
{
    if (m_formatted != nullptr) {
        m_formatted->detach();
        m_formatted->release();
    }
    if (m_valueText != nullptr) {
        m_valueText->detach();
        m_valueText->release();
    }
    if (owner() != nullptr) {
        owner()->forget(*this);
    }
}

void CUIGenericParamAdapter::parameterChanged(const PARI::CParameterRef& parameter)
{
    m_parameter = parameter;
    if (m_formatted != nullptr) {
        m_formatted->markForReformat();
    }
    if (m_valueText != nullptr) {
        m_valueText->markForReformat();
    }
    notifyObservers();
}

float CUIGenericParamAdapter::defaultValue()
{
    return CUIParamValues::defaultValue(m_parameter);
}

float CUIGenericParamAdapter::value()
{
    return CUIParamValues::value(m_parameter);
}

float CUIGenericParamAdapter::maximum()
{
    if (!m_parameter) {
        return 1.0f;
    }
    if (CUIParamValues::hasMaximum(m_parameter)) {
        const PARI::CVariant* limit = m_parameter->getMax();
        return limit->isScalar() ? limit->getFloat() : 1.0f;
    }
    const PARI::CVariant* current = CUIParamValues::effective(m_parameter);
    if (current == nullptr || current->isNull()) {
        return 1.0f;
    }
    // By the id's type: the number of elements or bytes the value holds.
    switch (PARI::CParamInfo::getType(m_id)) {
    case PARI::kVarLongVector:
        return current->isLongVector() ? static_cast<float>(current->getLongVector().size()) : 1.0f;
    case PARI::kVarDoubleVector:
        return current->isDoubleVector() ? static_cast<float>(current->getDoubleVector().size()) : 1.0f;
    case PARI::kVarStringVector:
        return current->isStringVector() ? static_cast<float>(current->getStringVector().size()) : 1.0f;
    case PARI::kVarByteArray:
        return current->isByteArray() ? static_cast<float>(current->getByteArray().getSize()) : 1.0f;
    default:
        return 1.0f;
    }
}

float CUIGenericParamAdapter::minimum()
{
    return CUIParamValues::generalMinimum(m_parameter);
}

void CUIGenericParamAdapter::setValue(float value)
{
    if (owner() == nullptr) {
        return;
    }
    if (m_id == kSpeedLimit || m_id == kMinSpeed) {
        BTI::roundToGridFloat(value, 10.0f);
    } else if (isOverlockTension(m_id)) {
        BTI::roundToGridFloat(value, 0.01f);
    } else if (m_id == kOverlockDifferentialFeed) {
        BTI::roundToGridFloat(value, 0.1f);
    }
    if (CUIParamValues::hasMaximum(m_parameter) && value > maximum()) {
        value = maximum();
    }
    if (CUIParamValues::hasMinimum(m_parameter) && value < minimum()) {
        value = minimum();
    }
    owner()->requestChange(m_id, value);
}

UIF::IUIFTextProvider* CUIGenericParamAdapter::textProvider()
{
    if (!m_format.empty()) {
        if (m_formatted == nullptr) {
            m_formatted = new CUIGenericParamTextProvider(this);
            m_formatted->retain();
        }
        return m_formatted;
    }
    if (m_valueText == nullptr) {
        m_valueText = new CValueTextProvider(this);
        m_valueText->retain();
    }
    return m_valueText;
}

bool CUIGenericParamAdapter::isPressed()
{
    if (!CUIParamValues::hasNumericValue(m_parameter) || !CUIParamValues::isDefaultSet(m_parameter) ||
        !CUIParamValues::hasMaximum(m_parameter) || !CUIParamValues::hasMinimum(m_parameter)) {
        return false;
    }
    const float current = value();
    return CUIParamValues::isNear(current, defaultValue()) && CUIParamValues::isNear(current, maximum()) &&
           CUIParamValues::isNear(current, minimum());
}

bool CUIGenericParamAdapter::isEnabled()
{
    if (!CUIParamValues::hasValue(m_parameter)) {
        return false;
    }
    const float current = value();
    if (current == maximum() && current == minimum()) {
        return false;
    }
    if (m_id == kScaleX || m_id == kScaleY) {
        return !isPressed();
    }
    return true;
}

bool CUIGenericParamAdapter::isSelected()
{
    if (!CUIParamValues::hasValue(m_parameter)) {
        return false;
    }
    const PARI::CVariant* current = CUIParamValues::effective(m_parameter);
    if (current == nullptr) {
        return false;
    }
    if (current->isBool()) {
        return current->getBool();
    }
    return !CUIParamValues::isNear(value(), defaultValue());
}

bool CUIGenericParamAdapter::isVisible()
{
    return CUIParamValues::hasValue(m_parameter);
}

std::string CUIGenericParamAdapter::valueText()
{
    if (!CUIParamValues::hasValue(m_parameter)) {
        return std::string();
    }
    const PARI::CVariant* current = CUIParamValues::effective(m_parameter);
    if (current == nullptr) {
        return std::string();
    }
    if (current->isBool()) {
        return current->getBool() ? "1" : "0";
    }
    if (current->isLong()) {
        const std::int32_t v = current->getLong();
        if (m_id >= kTimeFirst && m_id <= kTimeLast) {
            return CUIParamValues::print(kTextLimit, "%d:%d", static_cast<int>(v / 60), static_cast<int>(v % 60));
        }
        return CUIParamValues::print(kTextLimit, "%d", static_cast<int>(v));
    }
    if (current->isFloat()) {
        const double v = current->getFloat();
        if (m_id == kSrcValue) {
            if (std::trunc(v) == v) {
                return CUIParamValues::print(kTextLimit, "%d", static_cast<int>(CUIParamValues::truncate(v)));
            }
            return CUIParamValues::print(kTextLimit, "%.2f", v);
        }
        if (m_id == kMachineThreadTension) {
            return CUIParamValues::print(kTextLimit, "%.4f", v);
        }
        if (m_id == kPresserFootPressure) {
            return CUIParamValues::print(kTextLimit, "%d", static_cast<int>(CUIParamValues::truncate(5.0 * v + 1.0)));
        }
        if (isOverlockTension(m_id)) {
            return CUIParamValues::print(kTextLimit, "%.1f",
                                         static_cast<double>(CUIParamValues::roundHalfAway(100.0 * v)) / 10.0);
        }
        if (m_id == kOverlockDifferentialFeed) {
            return CUIParamValues::print(kTextLimit, "%.1f", v);
        }
        return CUIParamValues::print(kTextLimit, "%.2f", v);
    }
    if (current->isString()) {
        return CUIParamValues::textValue(m_id, current->getString());
    }
    return std::string();
}

std::string CUIGenericParamAdapter::formattedText()
{
    if (!CUIParamValues::hasValue(m_parameter)) {
        return std::string();
    }
    const PARI::CVariant* current = CUIParamValues::effective(m_parameter);
    if (current == nullptr) {
        return std::string();
    }
    if (current->isBool()) {
        return current->getBool() ? "1" : "0";
    }
    if (current->isString()) {
        return current->getString().substr(0, kFormattedLimit);
    }
    if (!current->isNumeric()) {
        return std::string();
    }
    // The formats are the windows' own texts with one number, an integer
    // one ("d") or a floating one; the text is cut at the limit.
    const bool integer = m_format.find('d') != std::string::npos;
    const double v = current->getFloat();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    if (current->isLong()) {
        return CUIParamValues::print(kFormattedLimit, m_format.c_str(), static_cast<int>(current->getLong()));
    }
    if (integer) {
        return CUIParamValues::print(kFormattedLimit, m_format.c_str(), static_cast<int>(CUIParamValues::truncate(v)));
    }
    return CUIParamValues::print(kFormattedLimit, m_format.c_str(), v);
#pragma GCC diagnostic pop
}

}  // namespace UICI
