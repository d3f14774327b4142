/*
 * Lends embroidery look records to the sewing window: aliases resolve by name on first use, then
 * are listed or applied from one table.
 */
#include "UIM43/sewing/SewingEbyLooks.h"

#include <string_view>

namespace UIM43 {

namespace {

const SLook& ebyLook(std::string_view name)
{
    for (const SLookAlias& alias : embroideryLookNames()) {
        if (name == alias.name) {
            return *alias.look;
        }
    }
    // The names below are second names of the embroidery table.
    return embroideryLooks().front();
}

const SLookAlias* aliases()
{
    static const SLookAlias kNames[] = {
        {"styleNormalThinSelectedFlat", &ebyLook("styleEbyThinFrameSelectedFlat")},
    };
    return kNames;
}

// Has to match the number of rows in kNames.
constexpr std::size_t kAliasCount = 1;

}  // namespace

std::span<const SLookAlias> sewingEbyLookNames()
{
    return {aliases(), kAliasCount};
}

void styleNormalThinSelectedFlat(UIF::CUIFWidget* widget)
{
    // Index 0 is this name's row in kNames.
    applyLook(widget, *aliases()[0].look);
}

}  // namespace UIM43
