// The needle lists that the sewing window's needle screen and the stitch-regulator window's needle view both show: the page of needles and stitch plates following the machine's parameters, and the page of needle type and size. Each window gives its own looks and first-item marker.
#pragma once

#include "UIM43/shared/CTreeBuilder.h"

#include <cstdint>

namespace UIF {
class CUIFCardDeck;
class CUIFPanel;
}  // namespace UIF

namespace UIM43::needleparts {

// One window's looks of the lists' items and of the panel that holds the
// type and size lists (null: none).
struct SLooks {
    CTreeBuilder::Look needle;
    CTreeBuilder::Look plate;
    CTreeBuilder::Look type;
    CTreeBuilder::Look size;
    CTreeBuilder::Look typeAndSizeArea;
};

// Makes the deck on the first needle and the first plate item, at `x` of
// the item.
using MarkerDeck = UIF::CUIFCardDeck* (*)(std::int16_t x);

// The 412 x 222 frame at (2, 43): a page of 13 needles that follows the
// current needle over a page of 5 stitch plates.
UIF::CUIFPanel* needleAndPlateFrame(const SLooks& looks, MarkerDeck marker);

// The 412 x 222 frame at (2, 43): one item per needle type, made from the
// template item (with its texts when `typeTexts`), beside eight fixed size
// items paged by eight to the current size.
UIF::CUIFPanel* typeAndSizeFrame(const SLooks& looks, bool typeTexts);

}  // namespace UIM43::needleparts
