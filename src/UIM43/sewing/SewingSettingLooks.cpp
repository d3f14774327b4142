#include "UIM43/sewing/SewingSettingLooks.h"

#include <string_view>

namespace UIM43 {

namespace {

const SLook& recordOf(std::span<const SLook> table, std::string_view name)
{
    for (const SLook& look : table) {
        if (name == look.name) {
            return look;
        }
    }
    // The names below are rows of their tables.
    return table.front();
}

const SLookAlias* aliases()
{
    // The embroidery window's grey frame line; the sewing window's own
    // record of a thin frame with the model's text white in font 5 shows
    // what the message box's look does.
    static const SLookAlias kNames[] = {
        {"styleNormalFrameThinLightGrey", &recordOf(embroideryLooks(), "ebyStyle273")},
        {"styleFrame2States0", &recordOf(sewingLooks(), "sewStyle030")},
    };
    return kNames;
}

constexpr std::size_t kAliasCount = 2;

}  // namespace

std::span<const SLookAlias> sewingSettingLookNames()
{
    return {aliases(), kAliasCount};
}

void styleNormalFrameThinLightGrey(UIF::CUIFWidget* widget)
{
    applyLook(widget, *aliases()[0].look);
}

void styleFrame2States0(UIF::CUIFWidget* widget)
{
    applyLook(widget, *aliases()[1].look);
}

}  // namespace UIM43
