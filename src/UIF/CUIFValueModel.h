// A presentation model with a number and its limits, and the plain model that stores them.
#pragma once

#include "UIF/CUIFPresentationModel.h"
#include "UIF/IUIFTextProvider.h"

#include <cstdint>
#include <optional>

namespace UIF {

class CUIFValueModel : public CUIFPresentationModel {
public:
    // Reports the model's `displayValue`; held by the model, so it does not
    // hold the model.
    class CUIFNumericValueProvider : public IUIFNumericValueProvider {
    public:
        explicit CUIFNumericValueProvider(CUIFValueModel* model) : m_model(model) {}
        float value() override { return m_model->displayValue(); }

    private:
        CUIFValueModel* m_model;
    };

    ~CUIFValueModel() override;

    // Made on the first call and held until the model goes.
    IUIFNumericValueProvider* numericValueProvider() override;

    virtual float defaultValue() { return 0.0f; }
    virtual float maximum() { return 0.0f; }
    virtual float minimum() { return 0.0f; }
    // Not retained for the caller.
    virtual CUIFPresentationModel* itemModel(float /*index*/) { return nullptr; }
    virtual float displayValue() { return value(); }
    virtual CUIFPresentationModel* currentItemModel() { return itemModel(value()); }
    virtual float value() { return 0.0f; }
    // The value exactly, when the model holds a whole number (a float keeps
    // only 24 bits of one); none otherwise.
    virtual std::optional<std::int64_t> wholeValue() { return std::nullopt; }
    virtual void setValue(float /*value*/) {}
    virtual void setDefaultValue(float /*value*/) {}
    virtual void setMaximum(float /*value*/) {}
    virtual void setMinimum(float /*value*/) {}

private:
    CUIFNumericValueProvider* m_provider{nullptr};
};

// Stores its figures; setters notify on a change only (a value that is not a
// number always counts as a change). Values are neither clamped nor checked
// against the limits.
class CUIFDefaultValueModel : public CUIFValueModel {
public:
    float defaultValue() override { return m_default; }
    float maximum() override { return m_maximum; }
    float minimum() override { return m_minimum; }
    float value() override { return m_value; }
    bool isEnabled() override { return m_enabled != 0; }
    bool isVisible() override { return m_visible != 0; }
    bool isSelected() override { return value() != defaultValue(); }
    void setValue(float value) override { store(m_value, value); }
    void setDefaultValue(float value) override { store(m_default, value); }
    void setMaximum(float value) override { store(m_maximum, value); }
    void setMinimum(float value) override { store(m_minimum, value); }
    void setEnabled(bool enabled) override;
    void setVisible(bool visible) override;

private:
    void store(float& field, float value);

    float m_default{0.0f};
    std::uint8_t m_enabled{1};
    std::uint8_t m_visible{1};
    float m_maximum{1.0f};
    float m_minimum{0.0f};
    float m_value{0.0f};
};

}  // namespace UIF
