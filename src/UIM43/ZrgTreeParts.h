// The value editor's parts that the stitch-regulator window's pages share: the slider (value bar keeping the handle on the value, default bar keeping the mark on the default, touch bar) and the minus and plus keys.
#pragma once

#include "UIM43/CTreeBuilder.h"

#include <cstdint>

namespace UIF {
class CUIFPanel;
class CUIFValueButton;
class CUIFValueModel;
}  // namespace UIF

namespace UIM43::zrgparts {

struct SBox {
    std::int16_t x;
    std::int16_t y;
    std::int16_t width;
    std::int16_t height;
};

// Where a slider's elements lie on its scale, and their looks.
struct SSlider {
    SBox scale;
    CTreeBuilder::Look scaleLook;
    SBox valueBar;
    CTreeBuilder::Look valueBarLook;
    SBox defaultBar;
    CTreeBuilder::Look defaultBarLook;
    SBox mark;
    SBox handle;
    SBox touchBar;
};

// The kit identifiers the bars move: the handle follows the value, the
// mark the reference value.
constexpr std::uint16_t kHandleId = 1;
constexpr std::uint16_t kDefaultMarkId = 2;

// The slider: the value and default bars show `shown`; the touch bar, added
// last and so in front, sets `model` from the touch.
UIF::CUIFPanel* slider(const SSlider& at, UIF::CUIFValueModel* shown, UIF::CUIFValueModel* model);
// The same with the looks of the default mark and of the handle given.
UIF::CUIFPanel* slider(const SSlider& at, CTreeBuilder::Look markLook, CTreeBuilder::Look handleLook,
                       UIF::CUIFValueModel* shown, UIF::CUIFValueModel* model);

// A 52 x 48 minus or plus key: adds `step` on a press, repeats while held,
// stops at the limits.
UIF::CUIFValueButton* stepKey(std::int16_t x, std::int16_t y, UIF::CUIFValueModel* model, float step,
                              CTreeBuilder::Look look);

}  // namespace UIM43::zrgparts
