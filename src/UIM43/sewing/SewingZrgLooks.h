// The stitch-regulator window's looks that the sewing window's builder applies too, under the names the sewing window calls them.
#pragma once

#include "UIM43/shared/LookRecords.h"

#include <span>

namespace UIF {
class CUIFWidget;
}

namespace UIM43 {

// The second names, each bound to the stitch-regulator record it shows.
std::span<const SLookAlias> sewingZrgLookNames();

// The status bar's thread-tension button: the model's text in grey, yellow
// while selected.
void styleFrame1States026(UIF::CUIFWidget* widget);
// The tension icon deck: the model's text in grey.
void styleFrame1States0(UIF::CUIFWidget* widget);
// The pattern i-dialog's small value marks: the model's text in black,
// small (`_2`) or medium (`_3`, `_4`); `02` only while selected.
void styleFrame1States0_2(UIF::CUIFWidget* widget);
void styleFrame1States0_3(UIF::CUIFWidget* widget);
void styleFrame1States02(UIF::CUIFWidget* widget);
void styleFrame1States0_4(UIF::CUIFWidget* widget);

}  // namespace UIM43
