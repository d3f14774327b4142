// A value model over one machine parameter, with the user interface's rules for rounding, limits, the control's looks and the value's text.
#pragma once

#include "UICI/CUIParameterCB.h"

#include "PARI/CParameter.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace UICI {

// Made by a `CUIParameters` (its owner, which tells it every change of its
// id and sends its change requests) or on its own (no owner: `setValue`
// does nothing). Reference counted like every model; the last release
// takes it out of its owner's map. Window thread only.
class CUIParamAdapter : public CUIParameterCB, public UIF::CUIFValueModel {
public:
    // The adapter's value as text, formatted again after each change.
    class CValueTextProvider : public UIF::IUIFTextProvider {
    public:
        // A null adapter asserts.
        explicit CValueTextProvider(CUIParamAdapter* adapter);
        const char* text() override;
        void markForReformat() { m_reformat = true; }
        // The adapter went: the text stays empty.
        void detach();

    private:
        CUIParamAdapter* m_adapter;
        std::string m_buffer;
        bool m_reformat{true};
    };

    explicit CUIParamAdapter(std::int32_t id);
    ~CUIParamAdapter() override;

    std::int32_t parameterId() const override { return m_id; }
    void parameterChanged(const PARI::CParameterRef& parameter) override;
    // A counted reference to the current parameter (empty before the first change).
    PARI::CParameterRef parameter() const { return m_parameter; }

    float defaultValue() override;
    float value() override;
    // The effective value of a long parameter.
    std::optional<std::int64_t> wholeValue() override;
    float maximum() override;
    float minimum() override;
    // Rounds, limits and asks the owner's parameter for the value.
    void setValue(float value) override;
    UIF::IUIFTextProvider* textProvider() override;
    bool isPressed() override;
    bool isEnabled() override;
    bool isSelected() override;
    bool isVisible() override;

    // The value as the text provider shows it.
    std::string valueText();

    // The shared maximum of `SEW_SCALE_X` (null at start; the sewing screen
    // sets it), window thread only.
    static void setScaleXMaximum(std::optional<float> maximum);
    static std::optional<float> scaleXMaximum();

private:
    bool hasValue() const;
    std::string longText(std::int32_t value);
    std::string floatText(float value) const;

    PARI::CParameterRef m_parameter;
    std::int32_t m_id;
    CValueTextProvider* m_textProvider{nullptr};
};

}  // namespace UICI
