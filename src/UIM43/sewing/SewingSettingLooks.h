// The looks of the embroidery and the message-box windows that the sewing window's machine-setting screens apply, under the names the sewing window calls them.
#pragma once

#include "UIM43/shared/LookRecords.h"

#include <span>

namespace UIF {
class CUIFWidget;
}

namespace UIM43 {

// The second names, each bound to the record it shows.
std::span<const SLookAlias> sewingSettingLookNames();

// A one-pixel light grey frame.
void styleNormalFrameThinLightGrey(UIF::CUIFWidget* widget);
// A one-pixel frame, the model's text white in font 5.
void styleFrame2States0(UIF::CUIFWidget* widget);

}  // namespace UIM43
