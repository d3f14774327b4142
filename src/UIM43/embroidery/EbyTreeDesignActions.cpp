// The embroidery window's design actions view (view 31): new, save and delete design, the big new-design button in the middle, the side panel of the setting cards and a right column that leaves the view; and the blank view 4 that shows only its background.
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICEby/CUIActionEbyEditDesign.h"
#include "UICEby/CUIActionEbyEscape.h"
#include "UICEby/CUIActionEbyNewDesign.h"
#include "UICEby/CUIActionEbyStitchOut.h"
#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

namespace {

using EbyTree::click;
using Look = CTreeBuilder::Look;

// While the has-design model reports itself invisible, the save button
// stays shown but disabled.
constexpr std::uint32_t kDisabledWhileInvisible = 1;

}  // namespace

UIF::CUIFPanel* CUIWinEmbroidery::buildDesignActions(CTreeBuilder& builder)
{
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), ebyStyle019, true);

    // Each design button edits first, then does its own.
    auto designButton = [this](UIF::CUIFActionButton* button, Look look, const char* help, UIF::IUIFActionCB* then) {
        CTreeBuilder::shape(button, look, false, help);
        button->setUserValueFromInt(1);
        click(button, getActionEbyEditDesign());
        click(button, then);
        return button;
    };
    CTreeBuilder::attach(
        card, designButton(new UIF::CUIFActionButton(252, 13, 167, 48), ebyStyle057, "w0351", getActionEbyNewDesign()));
    UIF::CUIFPresentationModel* const hasDesign = design != nullptr ? design->getModelHasDesign() : nullptr;
    auto* save = designButton(hasDesign != nullptr ? new UIF::CUIFActionButton(252, 63, 167, 48, hasDesign)
                                                   : new UIF::CUIFActionButton(252, 63, 167, 48),
                              ebyStyle058, "w4972", getActionEbySaveDesign());
    save->setPressModeFlags(kDisabledWhileInvisible, true);
    CTreeBuilder::attach(card, save);
    CTreeBuilder::attach(card, designButton(new UIF::CUIFActionButton(252, 113, 167, 48), ebyStyle059, "w4973",
                                            getActionEbyDeleteDesign()));

    CTreeBuilder::attach(card, buildSidePanelFrame(builder, 0));

    auto* column = CTreeBuilder::shape(new UIF::CUIFPanel(430, 0, 50, kHeight), ebyStyle073, true);
    auto* edit = CTreeBuilder::shape(new UIF::CUIFActionButton(2, 72, 48, 60), styleNormalSelectedFlat, false, "w0134");
    click(edit, getActionEbyEditDesign());
    CTreeBuilder::attach(column, edit);
    auto* threads =
        CTreeBuilder::shape(new UIF::CUIFActionButton(2, 139, 48, 60), styleNormalSelectedFlat, true, "w0402");
    EbyTree::clickSelect(threads, getControl(), static_cast<float>(kViewThreadColours));
    CTreeBuilder::attach(threads,
                         CTreeBuilder::shape(new UIF::CUIFPanel(8, 9, 30, 18, m_stopLayerMode), ebyStyle165, false));
    CTreeBuilder::attach(column, threads);
    // Escape first, then the stitch-out.
    auto* stitchOut =
        CTreeBuilder::shape(new UIF::CUIFActionButton(2, 207, 48, 60), styleNormalSelectedFlat, false, "w0361");
    click(stitchOut, getActionEbyEscape());
    click(stitchOut, getActionEbyStitchOut());
    CTreeBuilder::attach(column, stitchOut);
    CTreeBuilder::attach(card, column);

    // A deck nothing changes: its card 0, the big new-design button, always shows.
    auto* middle = CTreeBuilder::shape(new UIF::CUIFCardDeck(61, 19, 166, 232), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(middle, 1);
    auto* big = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 166, 232), ebyStyle145, true);
    CTreeBuilder::attach(big, designButton(new UIF::CUIFActionButton(14, 20, 133, 194), styleFlatThreeStates, "w0351",
                                           getActionEbyNewDesign()));
    CTreeBuilder::attach(middle, big);
    CTreeBuilder::attach(card, middle);
    return card;
}

UIF::CUIFPanel* CUIWinEmbroidery::buildBlankView()
{
    // Only its background: no visible children.
    return CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), ebyStyle020, false);
}

}  // namespace UIM43
