// The embroidery window's looks that the sewing window's builder applies too, under the names the sewing window calls them.
#pragma once

#include "UIM43/shared/LookRecords.h"

#include <span>

namespace UIF {
class CUIFWidget;
}

namespace UIM43 {

// The second names, each bound to the embroidery record it shows.
std::span<const SLookAlias> sewingEbyLookNames();

// A one-pixel frame, none while selected.
void styleNormalThinSelectedFlat(UIF::CUIFWidget* widget);

}  // namespace UIM43
