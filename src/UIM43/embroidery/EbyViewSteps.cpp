/*
 * Builds small pieces for the embroidery window's views and wires them up. The model-bound helpers
 * choose a constructor by whether a model was passed, then CTreeBuilder::shape gives the new
 * widget its look, container flag and help. For clicks, an EEvent is turned into one of the
 * window's actions, which is added to the widget. No state is kept here between calls.
 */
#include "UIM43/embroidery/EbyViewSteps.h"

#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"

#include "UICEby/CModelDesignTransformation.h"
#include "UICEby/CUIActionEbyEditDesign.h"
#include "UICEby/CUIActionEbyEscape.h"
#include "UICEby/CUIActionEbyStitchOut.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyControl.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueModel.h"

namespace UIM43::EbyView {

namespace {
// Passed where the kit's constructors take an id, so the model-bound panels and buttons made here
// share the id 0.
constexpr std::uint16_t kNoId = 0;
}  // namespace

UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, Look look,
                      bool container, const char* help)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height), look, container, help);
}

UIF::CUIFPanel* modelPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                           UIF::CUIFPresentationModel* model, Look look, bool container, std::uint16_t style,
                           const char* help)
{
    // The two constructors differ only in the model argument; a null model is left out rather than
    // passed on.
    auto* made = model != nullptr ? new UIF::CUIFPanel(x, y, width, height, model, kNoId, style)
                                  : new UIF::CUIFPanel(x, y, width, height, kNoId, style);
    return CTreeBuilder::shape(made, look, container, help);
}

UIF::CUIFActionButton* button(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                              UIF::CUIFPresentationModel* model, Look look, const char* help, std::uint16_t style,
                              bool container)
{
    auto* made = model != nullptr ? new UIF::CUIFActionButton(x, y, width, height, model, kNoId, style)
                                  : new UIF::CUIFActionButton(x, y, width, height, kNoId, style);
    return CTreeBuilder::shape(made, look, container, help);
}

void freeOwnLooksOnHide(UIF::CUIFWidget* widget)
{
    constexpr std::int32_t kOwnLooks = 0;
    // Bound to this widget and to its own hide, so a second call for the same widget adds a second
    // action.
    widget->addHideAction(UIF::CUIFWidget::CActionFreeResources::create(widget, kOwnLooks));
}

UICI::IUIAction* controlEvent(const CUIWinEmbroidery& window, EEvent event)
{
    switch (event) {
    case EEvent::kOK:
        return window.getActionEbyOK();
    case EEvent::kEscape:
        return window.getActionEbyEscape();
    case EEvent::kEditDesign:
        return window.getActionEbyEditDesign();
    case EEvent::kStitchOut:
        return window.getActionEbyStitchOut();
    case EEvent::kWait:
        return window.getActionEbyWait();
    case EEvent::kSaveDesign:
        return window.getActionEbySaveDesign();
    case EEvent::kUndoSkipStitches:
        return window.getActionEbyUndoSkipStitches();
    case EEvent::kEndlessFillHoop:
        return window.getActionEbyEndlessFillHoop();
    }
    // Reached only by a value outside the enumerators, as each of the eight has its case above. A
    // new enumerator needs a case too, or it ends here as null.
    return nullptr;
}

void clickEvent(UIF::CUIFWidget* widget, const CUIWinEmbroidery& window, EEvent event)
{
    EbyTree::click(widget, controlEvent(window, event));
}

UIF::CUIFValueModel* transformation(UICEby::CUICEbyCombinedDesign* design, std::int32_t kind, bool live)
{
    if (design == nullptr) {
        // Callers get a model in both cases, so a view can be built without a design; this one is
        // not tied to a design that arrives later.
        return new UIF::CUIFDefaultValueModel;
    }
    return design->createModelDesignTransformation(kind, live);
}

}  // namespace UIM43::EbyView
