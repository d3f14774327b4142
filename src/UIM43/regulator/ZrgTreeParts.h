// The value editor's parts that the stitch-regulator window's pages and the sewing window's tension screen share: the slider (value bar keeping the handle on the value, default bar keeping the mark on the default, touch bar), the minus and plus keys and the thread tension's diagnostics.
#pragma once

#include "UIM43/shared/CTreeBuilder.h"

#include <cstdint>

namespace UICI {
class CUIParamAdapter;
}  // namespace UICI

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
    // The mark's and the handle's looks (null: the stitch-regulator's own).
    CTreeBuilder::Look markLook{nullptr};
    CTreeBuilder::Look handleLook{nullptr};
};

// The kit identifiers the bars move: the handle follows the value, the
// mark the reference value.
constexpr std::uint16_t kHandleId = 1;
constexpr std::uint16_t kDefaultMarkId = 2;

// The slider: the value and default bars show `shown`; the touch bar, added
// last and so in front, sets `model` from the touch.
UIF::CUIFPanel* slider(const SSlider& at, UIF::CUIFValueModel* shown, UIF::CUIFValueModel* model);

// A 52 x 48 minus or plus key: adds `step` on a press, repeats while held,
// stops at the limits.
UIF::CUIFValueButton* stepKey(std::int16_t x, std::int16_t y, UIF::CUIFValueModel* model, float step,
                              CTreeBuilder::Look look);

// Where the thread tension's diagnostics lie, and their looks.
struct SDiagnostics {
    SBox panel;
    CTreeBuilder::Look panelLook;
    // The list of the actuator's position, and the look of its one item.
    std::int16_t positionWidth;
    CTreeBuilder::Look positionLook;
    // The three values below it.
    std::int16_t valueWidth;
    CTreeBuilder::Look offsetLook;
    CTreeBuilder::Look adjustmentLook;
    CTreeBuilder::Look rawTensionLook;
};

// The parameters the diagnostics show.
struct SDiagnosticValues {
    UICI::CUIParamAdapter* offset;
    UICI::CUIParamAdapter* adjustment;
    UICI::CUIParamAdapter* rawTension;
};

// The thread tension's diagnostics, shown in the debug mode only: the
// actuator's position as the start-up scripts observe it, then the tension
// offset, the adjustment and the actuator's raw tension.
UIF::CUIFPanel* tensionDiagnostics(const SDiagnostics& at, const SDiagnosticValues& values);

}  // namespace UIM43::zrgparts
