// A value model over one machine parameter whose text format the asking window gives.
#pragma once

#include "UICI/CUIGenericParameterCB.h"
#include "UICI/CUIGenericParamTextProvider.h"
#include "UICI/CValueTextProvider.h"

#include "PARI/CParameter.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>
#include <string>

namespace UICI {

// As `CUIParamAdapter`, with simpler looks (pressed: value, default and
// both limits equal; selected: a true bool or a value off its default;
// visible: it has a value), limits that fall back on the parameter's type,
// its own rounding (speeds, overlock tensions and feed) and, when a format
// is given, the value printed in that format.
class CUIGenericParamAdapter : public UIF::CUIFValueModel, public CUIGenericParameterCB {
public:
    // The formatted text is cut after this many characters.
    static constexpr std::size_t kFormattedLimit = 29;

    // `format`: a printf format of one number (empty: the value text).
    CUIGenericParamAdapter(std::int32_t id, const std::string& format);
    ~CUIGenericParamAdapter() override;

    std::int32_t parameterId() const override { return m_id; }
    void parameterChanged(const PARI::CParameterRef& parameter) override;
    PARI::CParameterRef parameter() const { return m_parameter; }
    const std::string& format() const { return m_format; }

    float defaultValue() override;
    float value() override;
    float maximum() override;
    float minimum() override;
    void setValue(float value) override;
    UIF::IUIFTextProvider* textProvider() override;
    bool isPressed() override;
    bool isEnabled() override;
    bool isSelected() override;
    bool isVisible() override;

    std::string valueText();
    std::string formattedText();

private:
    std::string m_format;
    PARI::CParameterRef m_parameter;
    std::int32_t m_id;
    CUIGenericParamTextProvider* m_formatted{nullptr};
    CValueTextProvider* m_valueText{nullptr};
};

}  // namespace UICI
