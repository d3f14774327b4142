/*
 * Turns the increments of the knob mapper into the run of an action or into a new value for a
 * model or parameter. The two value bindings derive their factor from the limits, once when built
 * and again in modelChanged, and the mapper scales ticks with it before it calls increment. For
 * numbers, increment adds the amount and the kept remainder to the current value and rounds to the
 * step; what rounding cut off or added is carried over, so slow turns add up.
 */
#include "UICUtil/CUIManualIncrementEncoderItems.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PARI/EVariantType.h"
#include "TCSI/Assert.h"
#include "UICI/CUIParamAdapter.h"
#include "UIF/CUIFValueModel.h"

#include <cmath>

namespace UICUtil {

namespace {

constexpr const char* kCUIManualIncrementEncoderItemsSource = "CUIManualIncrementEncoder";
constexpr std::int32_t kLineParamItemNoAdapter = 83;
constexpr std::int32_t kLineUnknownType = 212;
constexpr std::int32_t kLineValueItemNoModel = 659;
// Without a range the knob is taken to turn 32 ticks per revolution.
constexpr float kTicksPerRevolution = 32.0f;
constexpr float kDegreesPerRevolution = 360.0f;

// Sign +1, or -1 when the range or the step is given negative; both are kept as absolute values.
float takeSign(float& degreesPerRange, float& step)
{
    // Two negatives do not cancel out: a range of -180 with a step of -5 gives sign -1, range 180
    // and step 5.
    float sign = 1.0f;
    if (degreesPerRange < 0.0f) {
        sign = -1.0f;
        degreesPerRange = -degreesPerRange;
    }
    if (step < 0.0f) {
        sign = -1.0f;
        step = -step;
    }
    return sign;
}

float numberOf(const PARI::CVariant* value, float fallback)
{
    if (value == nullptr || !value->isNumeric()) {
        return fallback;
    }
    return value->isLong() ? static_cast<float>(value->getLong()) : value->getFloat();
}

}  // namespace

float roundToKnobStep(float x, float step)
{
    if (step == 0.0f) {
        return x;
    }
    const float half = step * 0.5f;
    // Half a step is added away from zero before the cut toward zero: with step 0.5, 1.3 becomes
    // 1.55, which is 3.1 steps, cut to 3, so 1.5. The step must not be negative; the bindings pass
    // theirs through takeSign first.
    const float shifted = x >= 0.0f ? x + half : x - half;
    return std::trunc(shifted / step) * step;
}

float knobUnitsPerRevolution(float lower, float upper, float degreesPerRange, float step)
{
    if (degreesPerRange > 0.0f) {
        // Limits 0 and 50 swept in 180 degrees give 50 * 360 / 180 = 100 units per revolution.
        return (upper - lower) * kDegreesPerRevolution / degreesPerRange;
    }
    // A step of 0.5 gives 16 units per revolution, so one tick of 32 moves the value by one step.
    return step > 0.0f ? step * kTicksPerRevolution : kTicksPerRevolution;
}

CUIManualIncrementEncoder::CActionItem::CActionItem(float factor, UICI::IUIAction* action) : m_factor(factor)
{
    UIF::replaceHeld(m_action, action);
}

CUIManualIncrementEncoder::CActionItem::~CActionItem()
{
    UIF::replaceHeld(m_action, static_cast<UICI::IUIAction*>(nullptr));
}

void CUIManualIncrementEncoder::CActionItem::increment(float value)
{
    // Only the top item of the stack is called, so an item without an action also hides the
    // bindings below it.
    if (m_action != nullptr) {
        m_action->run(value);
    }
}

CUIManualIncrementEncoder::CActionIncrementValue::CActionIncrementValue(UIF::CUIFValueModel* model,
                                                                        float degreesPerRange, float step)
    : CActionItem(1.0f, nullptr), m_degreesPerRange(degreesPerRange), m_step(step)
{
    VXK_CHECK(model != nullptr, kCUIManualIncrementEncoderItemsSource, kLineValueItemNoModel);
    m_sign = takeSign(m_degreesPerRange, m_step);
    UIF::replaceHeld(m_model, model);
    if (m_model != nullptr) {
        m_model->addObserver(this);
    }
    // Replaces the initial factor of 1. The sign, the absolute range and step and the model must
    // be set by now, since the factor is computed from them; without a model it stays 1.
    modelChanged();
}

CUIManualIncrementEncoder::CActionIncrementValue::~CActionIncrementValue()
{
    // The observer is taken off while the model is still held; once the hold is given up, the
    // model may be gone.
    if (m_model != nullptr) {
        m_model->removeObserver(this);
    }
    UIF::replaceHeld(m_model, static_cast<UIF::CUIFValueModel*>(nullptr));
}

void CUIManualIncrementEncoder::CActionIncrementValue::increment(float value)
{
    if (m_model == nullptr) {
        return;
    }
    const float current = m_model->value();
    // With value 10 and step 5, an increment of 2 gives 12, rounded to 10: nothing is written and
    // 2 is kept. The next increment of 2 gives 14, rounded to 15, and leaves -1.
    const float x = m_remainder + (current + value);
    const float c = roundToKnobStep(x, m_step);
    m_remainder = x - c;
    if (c == current) {
        return;
    }
    // Limits apply after rounding, so a maximum off the step grid can still be reached: with
    // maximum 12 and step 5, 14 rounds to 15 and 12 is written. Clearing the remainder lets a turn
    // back start from the limit itself.
    if (c > m_model->maximum()) {
        m_remainder = 0.0f;
        m_model->setValue(m_model->maximum());
    } else if (c < m_model->minimum()) {
        m_remainder = 0.0f;
        m_model->setValue(m_model->minimum());
    } else {
        m_model->setValue(c);
    }
}

void CUIManualIncrementEncoder::CActionIncrementValue::modelChanged()
{
    if (m_model != nullptr) {
        setFactor(m_sign * knobUnitsPerRevolution(m_model->minimum(), m_model->maximum(), m_degreesPerRange, m_step));
    }
}

CUIManualIncrementEncoder::CActionIncrementParam::CActionIncrementParam(UICI::CUIParamAdapter* adapter,
                                                                        float degreesPerRange, float step)
    : CActionItem(1.0f, nullptr), m_degreesPerRange(degreesPerRange), m_step(step)
{
    VXK_CHECK(adapter != nullptr, kCUIManualIncrementEncoderItemsSource, kLineParamItemNoAdapter);
    m_sign = takeSign(m_degreesPerRange, m_step);
    UIF::replaceHeld(m_adapter, adapter);
    if (m_adapter != nullptr) {
        m_adapter->addObserver(this);
    }
    modelChanged();
}

CUIManualIncrementEncoder::CActionIncrementParam::~CActionIncrementParam()
{
    if (m_adapter != nullptr) {
        m_adapter->removeObserver(this);
    }
    UIF::replaceHeld(m_adapter, static_cast<UICI::CUIParamAdapter*>(nullptr));
}

void CUIManualIncrementEncoder::CActionIncrementParam::increment(float value)
{
    const float d = currentValue();
    const std::uint32_t type = m_adapter != nullptr ? PARI::CParamInfo::getType(m_adapter->parameterId()) : 0;
    float c = 0.0f;
    switch (type) {
    case PARI::kVarBool:
        // Only the direction counts: any positive increment switches on, anything else off. No
        // remainder is kept, and the value is written even if it is unchanged.
        c = value > 0.0f ? 1.0f : 0.0f;
        break;
    case PARI::kVarLong: {
        const float x = d + value + m_remainder;
        // Without a step the fraction waits in the remainder: from 7, three increments of 0.4 give
        // 7.4, 7.8 and then 8.2, and only the last one writes 8.
        const auto n = static_cast<std::int32_t>(x);
        if (m_step == 0.0f) {
            c = static_cast<float>(n);
        } else {
            // The half step is cut to a whole number. With step 5 it is 2: from 7, an increment of
            // 1.2 gives 8.2, n is 8, 10 / 5 is 2 steps, so 10 is written and -1.8 remains.
            const auto h = static_cast<std::int32_t>(n < 0 ? m_step * -0.5f : m_step * 0.5f);
            const float steps = std::trunc(static_cast<float>(n + h) / m_step);
            c = std::trunc(steps * m_step);
        }
        m_remainder = x - c;
        if (c == std::trunc(d)) {
            return;
        }
        break;
    }
    case PARI::kVarFloat: {
        const float x = d + value + m_remainder;
        c = roundToKnobStep(x, m_step);
        m_remainder = x - c;
        if (c == d) {
            return;
        }
        break;
    }
    default:
        // Nothing is written for other types, and the remainder and the cached value stay as they
        // were.
        VXK_CHECK(false, kCUIManualIncrementEncoderItemsSource, kLineUnknownType);
        return;
    }
    write(c);
}

void CUIManualIncrementEncoder::CActionIncrementParam::modelChanged()
{
    // A value written from elsewhere would otherwise stay hidden behind the cached one, and the
    // next turn would start from the wrong number.
    m_cached.reset();
    if (m_adapter != nullptr) {
        setFactor(m_sign *
                  knobUnitsPerRevolution(m_adapter->minimum(), m_adapter->maximum(), m_degreesPerRange, m_step));
    }
}

float CUIManualIncrementEncoder::CActionIncrementParam::currentValue() const
{
    // Turns that follow each other build on the last written value, even if the store does not
    // show it yet.
    if (m_cached.has_value()) {
        return *m_cached;
    }
    if (m_adapter == nullptr) {
        return 0.0f;
    }
    const PARI::CParameterRef parameter = PARI::getParameter(m_adapter->parameterId());
    return parameter ? numberOf(parameter->getValue(), 0.0f) : 0.0f;
}

void CUIManualIncrementEncoder::CActionIncrementParam::write(float value)
{
    float lower = 0.0f;
    float upper = 1.0f;
    const std::int32_t id = m_adapter != nullptr ? m_adapter->parameterId() : 0;
    // The parameter's own limits are passed over for these angles, so 350 plus 20 goes to the
    // adapter as 370 instead of stopping at the end of the range.
    if (id == kPatternOrientationAngleId || id == kCombinationOrientationAngleId) {
        lower = -kEndlessLimit;
        upper = kEndlessLimit;
    } else if (m_adapter != nullptr) {
        // If the parameter is not found, the limits 0 and 1 set above stay in force.
        if (const PARI::CParameterRef parameter = PARI::getParameter(id)) {
            lower = numberOf(parameter->getMin(), 0.0f);
            upper = numberOf(parameter->getMax(), 1.0f);
        }
    }
    // increment has stored the remainder before calling write, so clearing it here has the last
    // word.
    if (value > upper) {
        value = upper;
        m_remainder = 0.0f;
    } else if (value < lower) {
        value = lower;
        m_remainder = 0.0f;
    }
    // Set before the adapter is called: if setValue leads back to modelChanged, the cache is
    // cleared there, and assigning it afterwards would undo that.
    m_cached = value;
    if (m_adapter != nullptr) {
        m_adapter->setValue(value);
    }
}

}  // namespace UICUtil
