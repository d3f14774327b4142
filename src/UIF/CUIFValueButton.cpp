/*
 * Changes a value model when clicked: by a step, to a fixed value or back to the default,
 * depending on m_mode. The button holds the model and observes it, and setValueModelOf() keeps the
 * two in step. Whether it is enabled or selected is worked out from the model's current value at
 * each call, not stored.
 */
#include "UIF/CUIFValueButton.h"

#include "UIF/CUIFWidgetPool.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace UIF {

namespace {

// How many steps a repeat takes, by repeat count (the ninth and later: 10).
constexpr std::array<float, 10> kRepeatMultiplier{1, 1, 1, 2, 3, 4, 6, 8, 9, 10};

}  // namespace

CUIFValueButton::CUIFValueButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                 std::uint16_t id, std::uint16_t style)
    : CUIFValueButton(x, y, width, height, new CUIFDefaultValueModel, id, style)
{
}

CUIFValueButton::CUIFValueButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                 CUIFValueModel* model, std::uint16_t id, std::uint16_t style)
    : CUIFButton(x, y, width, height, id, style)
{
    setValueModelOf(model);
}

CUIFValueButton::CUIFValueButton(const CUIFValueButton& other)
    : CUIFButton(other),
      IUIFModelRegistrar(),
      m_wrapAround(other.m_wrapAround),
      m_step(other.m_step),
      m_mode(other.m_mode),
      m_fixedValue(other.m_fixedValue)
{
    // The initialiser list leaves m_model out on purpose: with the pointer already copied,
    // setValueModelOf() would return early and the copy would never become an observer. Both
    // buttons share the one model.
    setValueModelOf(other.m_model);
}

CUIFValueButton::~CUIFValueButton()
{
    if (m_model != nullptr) {
        // Done while the model is still held, as letting go of it may destroy it.
        m_model->removeObserver(this);
        replaceHeld(m_model, static_cast<CUIFValueModel*>(nullptr));
    }
}

void* CUIFValueButton::operator new(std::size_t size)
{
    return CUIFWidgetPool::allocate(size, sizeof(CUIFValueButton), "CUIFValueButton");
}

void CUIFValueButton::operator delete(void* block, std::size_t size) noexcept
{
    CUIFWidgetPool::release(block, size, sizeof(CUIFValueButton));
}

CUIFWidget* CUIFValueButton::clone()
{
    return new CUIFValueButton(*this);
}

void CUIFValueButton::registerModel(CUIFPresentationModel* model)
{
    // A model of another type is ignored and the current one stays.
    if (auto* values = dynamic_cast<CUIFValueModel*>(model)) {
        setValueModelOf(values);
    }
}

void CUIFValueButton::setValueModelOf(CUIFValueModel* model)
{
    if (model == m_model) {
        return;
    }
    if (m_model != nullptr) {
        m_model->removeObserver(this);
    }
    replaceHeld(m_model, model);
    if (m_model != nullptr) {
        m_model->addObserver(this);
    }
    if (isShown()) {
        modelChanged();
    }
}

void CUIFValueButton::setFixedValue(float value)
{
    m_fixedValue = value;
    m_mode = kModeFixed;
}

// Needs a model; click() checks for it first.
float CUIFValueButton::steppedValue(std::int32_t repeatCount)
{
    const auto k = static_cast<std::size_t>(std::clamp<std::int32_t>(repeatCount, 0, 9));
    // A repeat count of 5 has multiplier 4, so a step of 0.5 adds 2. Counts outside 0 to 9 use the
    // nearest entry.
    float v = m_model->value() + kRepeatMultiplier[k] * m_step;
    const float low = m_model->minimum();
    const float high = m_model->maximum();
    if (v > high) {
        // Wrapping lands exactly on the other end and drops the excess: in a range of 0 to 100, 98
        // plus 5 gives 0.
        v = m_wrapAround != 0 ? low : high;
    } else if (v < low) {
        v = m_wrapAround != 0 ? high : low;
    }
    const float size = std::fabs(m_step);
    if (size >= 1.0f) {
        // Steps of 1 or more snap to the nearest multiple of the step. Truncation goes towards
        // zero, so the half takes the sign of v: with step 5, 13 gives 15 and -13 gives -15.
        const float half = v > 0.0f ? size / 2.0f : -size / 2.0f;
        v = std::trunc((v + half) / m_step) * m_step;
        // Snapping can leave the range when a limit is no multiple of the step: with step 5 and
        // minimum 7, 7 snaps to 5 and is raised to 10.
        if (v < low) {
            v += size;
        }
        if (v > high) {
            v -= size;
        }
    }
    return v;
}

void CUIFValueButton::click(std::int32_t repeatCount)
{
    if (m_model != nullptr) {
        switch (m_mode) {
        case kModeStep:
            m_model->setValue(steppedValue(repeatCount));
            break;
        case kModeFixed:
            m_model->setValue(m_fixedValue);
            break;
        case kModeReset:
            longPress();
            break;
        default:
            break;
        }
    }
    // Comes after the model has been set, and runs without a model too.
    CUIFButton::click(repeatCount);
}

void CUIFValueButton::longPress()
{
    if (m_model != nullptr) {
        m_model->setValue(m_model->defaultValue());
    }
}

bool CUIFValueButton::isEnabled()
{
    if (!CUIFButton::isEnabled()) {
        return false;
    }
    if (m_model == nullptr) {
        return true;
    }
    switch (m_mode) {
    case kModeStep:
        if (m_wrapAround != 0) {
            return true;
        }
        // Disabled once the value has reached the end it steps towards; with wrap-around there is
        // no such end.
        return m_step > 0.0f ? m_model->value() < m_model->maximum() : m_model->value() > m_model->minimum();
    case kModeFixed:
        return m_model->minimum() <= m_fixedValue && m_fixedValue <= m_model->maximum();
    case kModeReset:
        // Compared within a tolerance, since float values that count as equal may differ slightly.
        return std::fabs(m_model->value() - m_model->defaultValue()) >= kEqualWithin;
    default:
        return true;
    }
}

bool CUIFValueButton::isSelected()
{
    // A fixed-value button shows as selected while the model holds its value, so several on one
    // model act like a choice group.
    if (m_mode == kModeFixed && m_model != nullptr) {
        return std::fabs(m_model->value() - m_fixedValue) < kEqualWithin;
    }
    return CUIFButton::isSelected();
}

}  // namespace UIF
