/*
 * Each style function applies the record that one fixed row of a shared alias table points to. The
 * rows are bound by name on first use and also handed out as a span. Functions find their row by
 * position, so the row order and their indexes must change together.
 */
#include "UIM43/sewing/SewingZrgLooks.h"

#include "UIM43/regulator/ZrgLooks.h"

#include <string_view>

namespace UIM43 {

namespace {

// An exact-name search; a name without a row gets the table's first record, so a misspelt name
// shows another look instead of failing.
const SLook& zrgLook(std::string_view name)
{
    for (const SLook& look : zrgLooks()) {
        if (name == look.name) {
            return look;
        }
    }
    // The names below are rows of the stitch-regulator table.
    return zrgLooks().front();
}

const SLookAlias* aliases()
{
    static const SLookAlias kNames[] = {
        {"styleFrame1States026", &zrgLook("styleZrgSideBarThreadTensionButton")},
        {"styleFrame1States0", &zrgLook("styleZrgSideBarTensionIconDeck")},
        {"styleFrame1States0_2", &zrgLook("styleZrgToggleBarValueLabel")},
        {"styleFrame1States0_3", &zrgLook("styleZrgSmallValueMark")},
        {"styleFrame1States02", &zrgLook("styleZrgSmallValueMarkSelected")},
        {"styleFrame1States0_4", &zrgLook("styleZrgToggleBarValueLabelMedium")},
    };
    return kNames;
}

// Must equal the number of rows in kNames, because the pointer from aliases() carries no length.
constexpr std::size_t kAliasCount = 6;

}  // namespace

std::span<const SLookAlias> sewingZrgLookNames()
{
    return {aliases(), kAliasCount};
}

void styleFrame1States026(UIF::CUIFWidget* widget)
{
    applyLook(widget, *aliases()[0].look);
}

void styleFrame1States0(UIF::CUIFWidget* widget)
{
    applyLook(widget, *aliases()[1].look);
}

}  // namespace UIM43

namespace UIM43 {

void styleFrame1States0_2(UIF::CUIFWidget* widget)
{
    applyLook(widget, *aliases()[2].look);
}

void styleFrame1States0_3(UIF::CUIFWidget* widget)
{
    applyLook(widget, *aliases()[3].look);
}

void styleFrame1States02(UIF::CUIFWidget* widget)
{
    applyLook(widget, *aliases()[4].look);
}

void styleFrame1States0_4(UIF::CUIFWidget* widget)
{
    applyLook(widget, *aliases()[5].look);
}

}  // namespace UIM43
