// The themes to choose from: one entry per skin archive of the data directory, sorted by number.
#pragma once

#include "UICUtil/CStyleNumberList.h"
#include "UICUtil/CUIThemePresentationModel.h"

#include <cstdint>
#include <string>

namespace UICUtil {

// Choosing a theme asks for its code with the current texture; the list is
// read from the data directory once (while it has entries).
class CUIModelThemes : public CStyleNumberList<CUIThemePresentationModel> {
public:
    CUIModelThemes() = default;

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    const char* getClassName() const override { return "CUIModelThemes"; }

    // The theme number of a data directory file name holding "ui_skin_"; -1 when it has none.
    static std::int32_t themeNumberOf(const std::string& fileName);

protected:
    void build() override;
    std::int32_t numberOfCode(std::int32_t code) const override { return themeOfCode(code); }
    std::int32_t codeForNumber(std::int32_t number) const override { return codeForTheme(number); }

private:
    std::string m_prefix{kSmallTexturePrefix};
    std::string m_suffix;
};

}  // namespace UICUtil
