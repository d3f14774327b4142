// A button that steps its value model, sets a fixed value or resets the value to its default.
#pragma once

#include "UIF/CUIFButton.h"
#include "UIF/CUIFValueModel.h"

#include <cstddef>

namespace UIF {

// Objects come from a paged pool of this class's size.
class CUIFValueButton : public CUIFButton, public IUIFModelRegistrar {
public:
    static constexpr std::int32_t kKind = 3;
    static constexpr std::int32_t kModeStep = 0;
    static constexpr std::int32_t kModeFixed = 1;
    static constexpr std::int32_t kModeReset = 2;
    // Values closer than this count as equal.
    static constexpr float kEqualWithin = 0.0001f;

    // With a plain value model of its own.
    CUIFValueButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t id = 0,
                    std::uint16_t style = 0);
    CUIFValueButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, CUIFValueModel* model,
                    std::uint16_t id = 0, std::uint16_t style = 0);
    CUIFValueButton(const CUIFValueButton& other);
    ~CUIFValueButton() override;

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    CUIFWidget* clone() override;
    CUIFPresentationModel* model() override { return m_model; }
    std::int32_t widgetKind() override { return kKind; }
    bool isEnabled() override;
    bool isSelected() override;
    // Steps (with the repeat multiplier), sets or resets the value, then clicks.
    void click(std::int32_t repeatCount) override;
    // Resets the value to its default.
    void longPress() override;
    // A value model replaces the bound one; other models are ignored.
    void registerModel(CUIFPresentationModel* model) override;
    void setModel(CUIFPresentationModel* /*model*/) override {}

    void setMode(std::int32_t mode) { m_mode = mode; }
    void setFixedValue(float value);
    void setWrapAround(bool on) { m_wrapAround = on ? 1 : 0; }
    void setStep(float step) { m_step = step; }
    float step() const { return m_step; }
    float fixedValue() const { return m_fixedValue; }
    std::int32_t mode() const { return m_mode; }
    bool wrapsAround() const { return m_wrapAround != 0; }
    CUIFValueModel* valueModel() const { return m_model; }
    void setValueModelOf(CUIFValueModel* model);

private:
    float steppedValue(std::int32_t repeatCount);

    std::uint8_t m_wrapAround{1};
    float m_step{1.0f};
    std::int32_t m_mode{kModeStep};
    float m_fixedValue{0.0f};
    CUIFValueModel* m_model{nullptr};
};

}  // namespace UIF
