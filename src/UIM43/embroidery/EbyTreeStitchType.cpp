// The embroidery window's stitch-type change view (view 24): the split switch with the split length that can be edited only while it is on, and the density percentage, all edited in the buffers of the selected design's stitch settings; confirm writes them, cancel, close and the first breadcrumb throw them away.
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EbyViewSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/service/ServiceStyles.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICEby/CModelDesignTransformation.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

using EbyTree::click;
using EbyTree::clickOnRelease;
using EbyView::button;
using EbyView::clickEvent;
using EbyView::EEvent;
using EbyView::modelPanel;
using EbyView::panel;
using Look = CTreeBuilder::Look;
using Apply = UICEby::CModelDesignTransformation;

constexpr std::int32_t kAutoRepeat = 1;
constexpr float kLengthStep = 0.1f;
constexpr float kDensityStep = 1.0f;
// The knob sweeps no fixed range: one revolution is 32 steps.
constexpr float kKnobByStep = 0.0f;
// The crumb slides in from 64 pixels to the left in half a second.
constexpr std::int32_t kCrumbSlide = -64;
constexpr std::int32_t kCrumbSlideMs = 500;
constexpr std::int32_t kSlideIn = 0;

// The stitch settings of the selected design, deferred until confirmed.
constexpr std::int32_t kSplit = 21;
constexpr std::int32_t kLength = 22;
constexpr std::int32_t kDensity = 23;

UIF::CUIFValueModel* setting(UICEby::CUICEbyCombinedDesign* design, std::int32_t kind)
{
    return EbyView::transformation(design, kind, false);
}

UIF::CUIFValueButton* valueButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                  UIF::CUIFValueModel* model, Look look, const char* help, bool container = false)
{
    return CTreeBuilder::shape(new UIF::CUIFValueButton(x, y, width, height, model), look, container, help);
}

// A step key: repeats while held, stops at the limit.
UIF::CUIFValueButton* stepKey(std::int16_t x, std::int16_t y, UIF::CUIFValueModel* model, Look look, float step)
{
    auto* key = valueButton(x, y, 56, 48, model, look, "w4724");
    key->setStep(step);
    key->setPressMode(kAutoRepeat);
    key->setWrapAround(false);
    return key;
}

// The large key: a press sets the neutral value; its label shows the value.
UIF::CUIFValueButton* resetKey(std::int16_t x, std::int16_t y, UIF::CUIFValueModel* model, Look look)
{
    auto* key = valueButton(x, y, 116, 48, model, look, "w4744", true);
    key->setMode(UIF::CUIFValueButton::kModeReset);
    return key;
}

// While `key` is shown, `encoder` changes a model of its own of `kind` by
// `step`.
void knobOn(CTreeBuilder& builder, UIF::CUIFWidget* key, std::int32_t encoder, UICEby::CUICEbyCombinedDesign* design,
            std::int32_t kind, float step)
{
    UIF::CUIFValueModel* const model = setting(design, kind);
    // Without the machine's knobs nobody takes it: it goes again.
    model->retain();
    builder.pushValue(key, encoder, model, kKnobByStep, step);
    builder.popOnHide(key, encoder);
    model->release();
}

void attachLabel(UIF::CUIFValueButton* key, UIF::CUIFValueModel* label)
{
    CTreeBuilder::attach(key, modelPanel(48, 7, 56, 34, label, styleTextFont5ThreeStates, false, 0, "w4744"));
}

}  // namespace

UIF::CUIFPanel* CUIWinEmbroidery::buildStitchType(CTreeBuilder& builder)
{
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    // The buttons that leave the view: first the pending settings, then the controller.
    const auto leave = [&](UIF::CUIFWidget* widget, bool commit) {
        click(widget, Apply::createActionApply(commit ? 1 : 0));
        clickEvent(widget, *this, commit ? EEvent::kOK : EEvent::kEscape);
    };

    auto* card = panel(0, 0, kWidth, kHeight, ebyStyle050, true);
    EbyView::freeOwnLooksOnHide(card);
    auto* cancel = button(305, 214, 82, 44, nullptr, ebyStyle017, "w0266");
    leave(cancel, false);
    CTreeBuilder::attach(card, cancel);
    auto* confirm = button(385, 214, 82, 44, nullptr, ebyStyle016, "w0315");
    leave(confirm, true);
    CTreeBuilder::attach(card, confirm);

    // The switch and the length: the length's keys work only while it is on.
    auto* row = panel(72, 54, 390, 70, styleNormalFrame7, true);
    CTreeBuilder::attach(row, panel(7, 11, 44, 44, ebyStyle182));
    auto* lengthDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(140, 0, 251, 71, setting(design, kSplit)),
                                           styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(lengthDeck, 2);
    auto* off = panel(0, 0, 251, 71, styleNormalFrameFlat, true);
    CTreeBuilder::attach(off, panel(10, 11, 56, 48, ebyStyle300, false, "w4724"));
    CTreeBuilder::attach(off, panel(68, 11, 116, 48, ebyStyle301, false, "w4744"));
    CTreeBuilder::attach(off, panel(186, 11, 56, 48, ebyStyle302, false, "w4724"));
    CTreeBuilder::attach(lengthDeck, off);
    auto* on = panel(0, 0, 251, 71, styleNormalFrameFlat, true);
    auto* length = resetKey(68, 11, setting(design, kLength), ebyStyle303);
    knobOn(builder, length, CTreeBuilder::kEncoder1, design, kLength, kLengthStep);
    attachLabel(length, setting(design, kLength));
    CTreeBuilder::attach(on, length);
    CTreeBuilder::attach(on, stepKey(10, 11, setting(design, kLength), ebyStyle304, -kLengthStep));
    CTreeBuilder::attach(on, stepKey(186, 11, setting(design, kLength), ebyStyle305, kLengthStep));
    CTreeBuilder::attach(lengthDeck, on);
    CTreeBuilder::attach(row, lengthDeck);
    CTreeBuilder::attach(row, valueButton(52, 19, 66, 31, setting(design, kSplit), ebyStyle183, "w4654"));
    CTreeBuilder::attach(card, row);

    auto* close = button(437, 3, 39, 39, nullptr, ebyStyle429);
    clickOnRelease(close);
    leave(close, false);
    CTreeBuilder::attach(card, close);
    auto* crumb =
        button(57, 3, 56, 39, design != nullptr ? design->getModelSelectedDesignChanged() : nullptr, ebyStyle102);
    leave(crumb, false);
    CTreeBuilder::attach(card, crumb);
    auto* crumbHolder = panel(101, 3, 56, 39, styleNormalFrameFlat, true);
    auto* second = panel(0, 0, 56, 39, ebyStyle184, false, "w0154");
    CTreeBuilder::fader(second, kSlideIn, kCrumbSlide, 0, kCrumbSlideMs);
    CTreeBuilder::attach(crumbHolder, second);
    CTreeBuilder::attach(card, crumbHolder);

    // The density, on knob 2 while the view is shown.
    auto* density = resetKey(280, 145, setting(design, kDensity), ebyStyle103);
    knobOn(builder, density, CTreeBuilder::kEncoder2, design, kDensity, kDensityStep);
    attachLabel(density, setting(design, kDensity));
    CTreeBuilder::attach(card, density);
    CTreeBuilder::attach(card, stepKey(222, 145, setting(design, kDensity), ebyStyle304, -kDensityStep));
    CTreeBuilder::attach(card, stepKey(398, 145, setting(design, kDensity), ebyStyle305, kDensityStep));
    CTreeBuilder::attach(card, panel(74, 136, 127, 67, ebyStyle104, false, "w0154"));
    return card;
}

}  // namespace UIM43
