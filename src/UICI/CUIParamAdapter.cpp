#include "UICI/CUIParamAdapter.h"

#include "UICI/CUIParamValues.h"
#include "UICI/CUIParameters.h"

#include "BTI/NumericHelpers.h"
#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParamInfo.h"
#include "PARI/CVariant.h"

#include <cmath>
#include <cstdlib>

namespace UICI {

namespace {

constexpr const char* kCUIParamAdapterSource = "CUIParamAdapter";

enum EParameter : std::int32_t {
    kCombinationScaleX = 3,
    kCombinationScaleY = 4,
    kBalanceX = 12,
    kBalanceY = 13,
    kThreadTension = 14,
    kThreadTensionOffset = 15,
    kEmbroideryThreadTensionOffset = 16,
    kCombinationRepeatCount = 22,
    kPatternRepeatCount = 23,
    kCombinationRepeatRemainder = 25,
    kPatternRepeatRemainder = 26,
    kPresserFootIsUp = 54,
    kLowerThreadMonitorIsOn = 89,
    kLmsLength = 117,
    kLmsIsActive = 122,
    kCuttingSpaceWidth = 128,
    kEmbroideryThreadTension = 131,
    kPresserFootPressureMachine = 160,
    kCuttingSpaceLength = 167,
    kSrcValue = 175,
    kSkipStitchesCount = 213,
    kOffsetX = 214,
    kScaleX = 215,
    kScaleY = 216,
    kMachineThreadTension = 300,
    kTaperingLength = 304,
    kPresserFootPosition = 313,
    kMmCounterIsActive = 314,
    kPresserFootPressure = 316,
    kPatternOverallLength = 327,
    kPatternOrientationAngle = 334,
    kLowerBobbinFillLevel = 337,
    kCombinationOrientationAngle = 338,
    kChangePatternOffsetX = 382,
    kChangePatternOffsetY = 383,
    kDarningLength = 395,
    kChangePatternOffsetBalanceX = 404,
    kChangePatternOffsetBalanceY = 405,
    kThreadlessStitching = 440,
    kModuleTimeFirst = 450,
    kModuleTimeLast = 452,
    kTimeFirst = 468,
    kTimeLast = 473,
    kSensorResolution = 500,
    kStitchPlateName = 525,
    kNeedleName = 534,
    kCombinationOverallLength = 552,
    kAirPumpTime = 769,
};

// The beep types: selected while not 0.
bool isBeepType(std::int32_t id)
{
    switch (id) {
    case 85:
    case 86:
    case 87:
    case 93:
    case 94:
    case 95:
    case 96:
    case 101:
    case 110:
        return true;
    default:
        return false;
    }
}

bool isOrientationAngle(std::int32_t id)
{
    return id == kPatternOrientationAngle || id == kCombinationOrientationAngle;
}

bool isThreadTension(std::int32_t id)
{
    return id == kThreadTension || id == kEmbroideryThreadTension;
}

// The tension's step of 0.025 as a whole number of thousandths.
std::int32_t tensionStep(float value)
{
    return ((12 - CUIParamValues::truncate(-1000.0 * static_cast<double>(value))) / 25) * 25;
}

std::optional<float> g_scaleXMaximum;

}  // namespace

CUIParamAdapter::CValueTextProvider::CValueTextProvider(CUIParamAdapter* adapter) : m_adapter(adapter)
{
    VXK_CHECK(adapter != nullptr, kCUIParamAdapterSource, 1);
}

const char* CUIParamAdapter::CValueTextProvider::text()
{
    if (m_reformat) {
        m_reformat = false;
        m_buffer = m_adapter != nullptr ? m_adapter->valueText() : std::string();
    }
    return m_buffer.c_str();
}

void CUIParamAdapter::CValueTextProvider::detach()
{
    m_adapter = nullptr;
    m_buffer.clear();
    m_reformat = false;
}

CUIParamAdapter::CUIParamAdapter(std::int32_t id) : m_id(id)
{
}

CUIParamAdapter::~CUIParamAdapter()
{
    if (m_textProvider != nullptr) {
        m_textProvider->detach();
        m_textProvider->release();
        m_textProvider = nullptr;
    }
    if (owner() != nullptr) {
        owner()->forget(*this);
    }
}

void CUIParamAdapter::setScaleXMaximum(std::optional<float> maximum)
{
    g_scaleXMaximum = maximum;
}

std::optional<float> CUIParamAdapter::scaleXMaximum()
{
    return g_scaleXMaximum;
}

void CUIParamAdapter::parameterChanged(const PARI::CParameterRef& parameter)
{
    m_parameter = parameter;
    if (m_textProvider != nullptr) {
        m_textProvider->markForReformat();
    }
    notifyObservers();
}

bool CUIParamAdapter::hasValue() const
{
    return CUIParamValues::hasValue(m_parameter);
}

float CUIParamAdapter::defaultValue()
{
    return CUIParamValues::defaultValue(m_parameter);
}

float CUIParamAdapter::value()
{
    return CUIParamValues::value(m_parameter);
}

std::optional<std::int64_t> CUIParamAdapter::wholeValue()
{
    if (!hasValue()) {
        return std::nullopt;
    }
    const PARI::CVariant* current = CUIParamValues::effective(m_parameter);
    if (current == nullptr || !current->isLong()) {
        return std::nullopt;
    }
    return current->getLong();
}

float CUIParamAdapter::maximum()
{
    switch (m_id) {
    case kCombinationScaleX:
    case kCombinationScaleY:
    case kScaleY:
        return 1.0f;
    case kScaleX:
        if (g_scaleXMaximum.has_value()) {
            return *g_scaleXMaximum;
        }
        break;
    case kPatternOrientationAngle:
    case kCombinationOrientationAngle:
        return 361.0f;
    default:
        break;
    }
    return CUIParamValues::generalMaximum(m_parameter);
}

float CUIParamAdapter::minimum()
{
    switch (m_id) {
    case kCombinationScaleX:
    case kCombinationScaleY:
    case kScaleX:
    case kScaleY:
        return 0.0f;
    case kPatternOrientationAngle:
    case kCombinationOrientationAngle:
        return -361.0f;
    default:
        return CUIParamValues::generalMinimum(m_parameter);
    }
}

void CUIParamAdapter::setValue(float value)
{
    if (owner() == nullptr) {
        return;
    }
    if (isThreadTension(m_id)) {
        BTI::roundToGridFloat(value, 0.025f);
    } else if (m_id == kOffsetX) {
        BTI::roundToGridFloat(value, 0.2f);
    } else if (isOrientationAngle(m_id)) {
        if (value < 0.0f) {
            value += 360.0f;
        } else if (value >= 360.0f) {
            value -= 360.0f;
        }
    }
    if (CUIParamValues::hasMaximum(m_parameter) && value > maximum()) {
        value = maximum();
    }
    if (CUIParamValues::hasMinimum(m_parameter) && value < minimum()) {
        value = minimum();
    }
    owner()->requestChange(m_id, value);
}

UIF::IUIFTextProvider* CUIParamAdapter::textProvider()
{
    if (m_textProvider == nullptr) {
        m_textProvider = new CValueTextProvider(this);
        m_textProvider->retain();
    }
    return m_textProvider;
}

bool CUIParamAdapter::isPressed()
{
    if (!hasValue()) {
        return false;
    }
    if (m_id == kPresserFootPressure && value() < 0.0f) {
        return true;
    }
    if (!CUIParamValues::hasNumericValue(m_parameter) || !CUIParamValues::isDefaultSet(m_parameter) ||
        !CUIParamValues::hasMaximum(m_parameter) || !CUIParamValues::hasMinimum(m_parameter)) {
        return false;
    }
    const float current = value();
    return CUIParamValues::isNear(current, defaultValue()) && CUIParamValues::isNear(current, maximum()) &&
           CUIParamValues::isNear(current, minimum());
}

bool CUIParamAdapter::isEnabled()
{
    if (!hasValue()) {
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

bool CUIParamAdapter::isSelected()
{
    // Without a value (see `hasValue`).
    const PARI::CVariant* current = CUIParamValues::effective(m_parameter);
    if (current == nullptr || current->isNull()) {
        return false;
    }
    if (current->isBool()) {
        return current->getBool();
    }
    const float v = value();
    const float d = defaultValue();
    const bool changed = !CUIParamValues::isNear(v, d);
    if (isBeepType(m_id)) {
        return v != 0.0f;
    }
    switch (m_id) {
    case kThreadTension:
    case kEmbroideryThreadTension:
        return std::abs(tensionStep(v) - tensionStep(d)) >= 25;
    case kCombinationRepeatRemainder:
    case kPatternRepeatRemainder:
        return changed && CUIParamValues::truncate(v) != 0;
    case kPresserFootPressureMachine:
        if (PARI::countChangeParameterReceivers(kPresserFootPressureMachine) > 0) {
            return changed;
        }
        return v > d + 5.0f || v < d - 5.0f;
    case kCuttingSpaceLength:
        return owner() != nullptr && CUIParamValues::currentBoolIs(kLmsIsActive, false);
    case kPresserFootPosition:
        return v >= 9.0f && v <= 13.0f;
    case kLowerBobbinFillLevel: {
        if (v > 25.0f) {
            return false;
        }
        if (owner() == nullptr) {
            return true;
        }
        const PARI::CParameterRef monitor = PARI::getParameter(kLowerThreadMonitorIsOn);
        const PARI::CParameterRef threadless = PARI::getParameter(kThreadlessStitching);
        const bool monitorOn =
            !CUIParamValues::hasValue(monitor) || CUIParamValues::currentBoolIs(kLowerThreadMonitorIsOn, true);
        const bool threadlessOff =
            !CUIParamValues::hasValue(threadless) || CUIParamValues::currentBoolIs(kThreadlessStitching, false);
        return monitorOn && threadlessOff;
    }
    case kDarningLength:
        return owner() != nullptr && CUIParamValues::currentBoolIs(kMmCounterIsActive, false);
    case kStitchPlateName:
    case kNeedleName: {
        const PARI::CVariant* defaults = m_parameter->getValue(PARI::kLayerDefault, false);
        return current->isString() && defaults != nullptr && defaults->isString() &&
               current->getString() != defaults->getString();
    }
    default:
        return changed;
    }
}

bool CUIParamAdapter::isVisible()
{
    return hasValue() || m_id == kPresserFootIsUp;
}

std::string CUIParamAdapter::valueText()
{
    // Without a value (see `hasValue`).
    const PARI::CVariant* current = CUIParamValues::effective(m_parameter);
    if (current == nullptr || current->isNull()) {
        return std::string();
    }
    if (current->isBool()) {
        return current->getBool() ? "1" : "0";
    }
    if (current->isLong()) {
        return longText(current->getLong());
    }
    if (current->isFloat()) {
        return floatText(current->getFloat());
    }
    if (current->isString()) {
        return CUIParamValues::textValue(m_id, current->getString());
    }
    return std::string();
}

std::string CUIParamAdapter::longText(std::int32_t value)
{
    constexpr std::size_t kLimit = 40;
    const auto minutes = [](std::int32_t figure) {
        return CUIParamValues::print(kLimit, "%02d:%02d", static_cast<int>(figure / 60), static_cast<int>(figure % 60));
    };
    if (m_id == kCombinationRepeatCount || m_id == kPatternRepeatCount) {
        if (value > 0) {
            return CUIParamValues::print(kLimit, "%d", static_cast<int>(value));
        }
        return isSelected() ? "x" : "";
    }
    if (m_id == kSkipStitchesCount) {
        return maximum() > 1.0f ? CUIParamValues::print(kLimit, "%d", static_cast<int>(value)) : "";
    }
    if (m_id == kLowerBobbinFillLevel) {
        return value <= 8 ? "<8" : CUIParamValues::print(kLimit, "%d", static_cast<int>(value));
    }
    if (m_id == kChangePatternOffsetX || m_id == kChangePatternOffsetY || m_id == kChangePatternOffsetBalanceX ||
        m_id == kChangePatternOffsetBalanceY) {
        return CUIParamValues::print(kLimit, "%.1f", static_cast<double>(value) / 1000.0);
    }
    if ((m_id >= kModuleTimeFirst && m_id <= kModuleTimeLast) || (m_id >= kTimeFirst && m_id <= kTimeLast)) {
        return minutes(value);
    }
    if (m_id == kAirPumpTime) {
        // 60 seconds still show as seconds: "00:60".
        if (value <= 60) {
            return CUIParamValues::print(kLimit, "%02d:%02d", 0, static_cast<int>(value));
        }
        return minutes(value);
    }
    return CUIParamValues::print(kLimit, "%d", static_cast<int>(value));
}

std::string CUIParamAdapter::floatText(float value) const
{
    constexpr std::size_t kLimit = 60;
    const double v = value;
    switch (m_id) {
    case kBalanceX:
    case kBalanceY:
    case kPresserFootPressure:
        return CUIParamValues::print(kLimit, "%d", static_cast<int>(CUIParamValues::roundHalfAway(100.0 * v)));
    case kThreadTension:
    case kThreadTensionOffset:
    case kEmbroideryThreadTensionOffset:
    case kEmbroideryThreadTension: {
        // Quarter steps of the tension scale (ten times the value).
        const double offset = v >= 0.0 ? 0.125 : -0.125;
        const double quarters = std::trunc(4.0 * (10.0 * v + offset)) * 0.25;
        const bool tenths = CUIParamValues::truncate(100.0 * quarters) % 10 == 0;
        return CUIParamValues::print(kLimit, tenths ? "%.1f" : "%.2f", quarters);
    }
    case kLmsLength:
    case kCuttingSpaceLength:
    case kDarningLength: {
        float rounded = value;
        BTI::roundToGridFloat(rounded, 0.5f);
        return CUIParamValues::print(kLimit, "%.1f", static_cast<double>(rounded));
    }
    case kCuttingSpaceWidth:
    case kPatternOverallLength:
    case kCombinationOverallLength:
        return CUIParamValues::print(kLimit, "%.1f", v);
    case kSrcValue:
        if (std::trunc(v) == v) {
            return CUIParamValues::print(kLimit, "%d", static_cast<int>(CUIParamValues::truncate(v)));
        }
        return CUIParamValues::print(kLimit, "%.2f", v);
    case kMachineThreadTension:
        return CUIParamValues::print(kLimit, "%.4f", v);
    case kTaperingLength:
        return CUIParamValues::print(kLimit, "%d", static_cast<int>(CUIParamValues::truncate(v)));
    case kPatternOrientationAngle:
    case kCombinationOrientationAngle: {
        double angle = v + 180.0;
        if (angle >= 360.0) {
            angle -= 360.0;
        }
        return CUIParamValues::print(kLimit, "%.1f", angle);
    }
    case kSensorResolution:
        return CUIParamValues::print(kLimit, "%.3f", v);
    default:
        return CUIParamValues::print(kLimit, "%.2f", v);
    }
}

}  // namespace UICI
