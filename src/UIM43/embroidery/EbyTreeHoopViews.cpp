// The embroidery window's views around the stitch-out: no module or hoop attached (view 9), the hoop detection animation (view 10), ready to start (view 11), the secured-begin pop-up that offers to move the hoop (view 14) and the finished design (view 15); and the content of the hoop card (mode card 1) with its tools, the hoop picture and the list of hoops.
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICEby/CUIActionEbyEditDesign.h"
#include "UICEby/CUIActionEbyEscape.h"
#include "UICEby/CUIActionEbyParkModule.h"
#include "UICEby/CUICEbyApp.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"
#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyDrawer.h"
#include "UICEby/CUICEbyDrawerModels.h"
#include "UICEby/CUICEbyModelHoop.h"
#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIActionSendMsg.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFValueButton.h"

#include <array>

namespace UIM43 {

namespace {

using Look = CTreeBuilder::Look;
using EbyTree::click;

// The detection pictures' panels and the hoop picture carry kit id 1.
constexpr std::uint16_t kPictureId = 1;
// The detection steps every 3 seconds.
constexpr std::int32_t kDetectionTicks = 60;
constexpr const char* kMoveHoop = "CMsgEBYMoveHoopToDefinedPosition";
constexpr const char* kPosition0 = "<PositionId>0</PositionId>";
constexpr const char* kPosition1 = "<PositionId>1</PositionId>";
// The drawer's view options of the two finished-design panels and of the
// hoop picture, and their layout numbers.
constexpr std::uint16_t kFinishedSelfOptions = 0x9200;
constexpr std::uint16_t kFinishedOptions = 0x1E00;
constexpr std::uint16_t kHoopPictureOptions = 0x1600;
constexpr std::int32_t kFinishedLayout = 5;
constexpr std::int32_t kHoopPictureLayout = 8;
constexpr std::int32_t kEnduranceTest = 410;
constexpr std::int32_t kMoveHoopWhileEditing = 384;

UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, Look look,
                      bool container = false, UIF::CUIFPresentationModel* model = nullptr, std::uint16_t id = 0,
                      std::uint16_t style = 0)
{
    auto* made = model != nullptr ? new UIF::CUIFPanel(x, y, width, height, model, id, style)
                                  : new UIF::CUIFPanel(x, y, width, height, id, style);
    return CTreeBuilder::shape(made, look, container);
}

// One card of the detection animation: the picture at `y`.
UIF::CUIFPanel* detectionCard(std::int16_t y, Look picture)
{
    auto* card = panel(0, 0, 300, 250, styleNormalFrameFlat, true);
    CTreeBuilder::attach(card, panel(85, y, 130, 150, picture, false, nullptr, kPictureId));
    return card;
}

UIF::CUIFActionButton* escapeOnRelease(UIF::CUIFActionButton* button, UIF::IUIFActionCB* escape)
{
    click(button, escape);
    EbyTree::clickOnRelease(button);
    return button;
}

// A value button of the hoop tools over `model` (steps 1 and wraps).
UIF::CUIFValueButton* toolToggle(std::int16_t y, UIF::CUIFValueModel* model, Look look, const char* help)
{
    return CTreeBuilder::shape(new UIF::CUIFValueButton(2, y, 48, 48, model), look, false, help);
}

}  // namespace

UIF::CUIFPanel* CUIWinEmbroidery::buildNoModuleView()
{
    auto* card = panel(0, 0, kWidth, kHeight, styleNormalFrameFlat, true);
    CTreeBuilder::attach(card, panel(40, 60, 400, 50, ebyStyle084));
    CTreeBuilder::attach(card, panel(40, 120, 400, 50, ebyStyle085));
    return card;
}

UIF::CUIFPanel* CUIWinEmbroidery::buildHoopDetectionView()
{
    auto* card = panel(0, 0, kWidth, kHeight, styleNormalFrameFlat, true);
    // Steps through the pictures while shown, from card 0 on each showing.
    auto* steps = CTreeBuilder::shape(new UIF::CUIFCardDeck(90, 11, 300, 250), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(steps, 3);
    steps->setAutoAdvance(kDetectionTicks);
    CTreeBuilder::attach(steps, detectionCard(4, ebyStyle214));
    CTreeBuilder::attach(steps, detectionCard(128, ebyStyle215));
    CTreeBuilder::attach(steps, detectionCard(4, ebyStyle215));
    CTreeBuilder::attach(card, steps);
    // A detection that no module answers would keep the screen: its close key, where the secured-begin pop-up has
    // its own, goes back to the design edit view.
    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(392, 15, 39, 39), ebyStyle429, false);
    CTreeBuilder::attach(card, escapeOnRelease(close, getActionEbyEditDesign()));
    return card;
}

UIF::CUIFPanel* CUIWinEmbroidery::buildSecuredBeginView()
{
    auto* card = panel(0, 0, kWidth, kHeight, ebyStyle041, true);
    CTreeBuilder::attach(card, panel(137, 72, 206, 95, ebyStyle086));
    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(392, 15, 39, 39), ebyStyle429, false);
    CTreeBuilder::attach(card, escapeOnRelease(close, getActionEbyEscape()));
    auto* confirm = CTreeBuilder::shape(new UIF::CUIFActionButton(336, 208, 82, 44), ebyStyle016, false, "w0315");
    CTreeBuilder::attach(card, escapeOnRelease(confirm, getActionEbyEscape()));
    auto* moveHoop = CTreeBuilder::shape(new UIF::CUIFActionButton(64, 206, 52, 48), ebyStyle087, false, "w0135");
    moveHoop->addClickAction(new UICUtil::CUIActionSendMsg(kMoveHoop, kPosition0));
    CTreeBuilder::attach(card, moveHoop);
    return card;
}

UIF::CUIFPanel* CUIWinEmbroidery::buildDesignFinishedView(CTreeBuilder& builder)
{
    auto* card = panel(0, 0, kWidth, kHeight, styleNormalFrameFlat, true);
    // Its pictures are loaded again when it is next drawn.
    card->addHideAction(UIF::CUIFWidget::CActionFreeResources::create(card, 0));
    auto* designs = panel(0, 0, kWidth, kHeight, ebyStyle169, true);
    UICEby::CUICEbyDrawer* const drawer = getDrawer();
    auto* self = panel(254, 50, 152, 188, ebyStyle217, false, drawer, 0, kFinishedSelfOptions);
    self->setName("self");
    self->setUserValueFromInt(kFinishedLayout);
    CTreeBuilder::attach(designs, self);
    auto* fill = CTreeBuilder::shape(new UIF::CUIFActionButton(367, 211, 52, 48), ebyStyle218, false, "w4583");
    click(fill, getActionEbyEndlessFillHoop());
    CTreeBuilder::attach(designs, fill);
    CTreeBuilder::attach(designs, panel(62, 50, 152, 188, applyCentredTextStyle, false, drawer, 0, kFinishedOptions));
    auto* escape = CTreeBuilder::shape(new UIF::CUIFActionButton(166, 211, 52, 48), ebyStyle219, false, "w0266");
    click(escape, getActionEbyEscape());
    CTreeBuilder::attach(designs, escape);
    CTreeBuilder::attach(card, designs);
    CTreeBuilder::attach(card, panel(57, 3, 56, 39, ebyStyle078));
    CTreeBuilder::attach(card, buildMenuBar(EMenuBar::kC));
    CTreeBuilder::attach(card, buildSidePanelFrame(builder, 0));
    CTreeBuilder::attach(card, panel(1, 47, 45, 168, ebyStyle082));
    return card;
}

void CUIWinEmbroidery::buildHoopContent(CTreeBuilder& builder, UIF::CUIFPanel* content)
{
    UIF::CUIFValueModel* const viewNumber = getControl();
    UICEby::CUICEbyApp* const area = app();
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();

    // The tools: two defined positions, park, grid, hoop-position mode and
    // moving the hoop while editing; taller than their column, they scroll.
    auto* column = panel(244, 43, 56, 218, styleNormalFrameThin, true);
    auto* tools = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, 56, 312), styleNormalFrameThin, true);
    auto* position0 = CTreeBuilder::shape(new UIF::CUIFActionButton(2, 6, 48, 48), ebyStyle150, false, "w0135");
    position0->addClickAction(new UICUtil::CUIActionSendMsg(kMoveHoop, kPosition0));
    CTreeBuilder::attach(tools, position0);
    auto* position1 = CTreeBuilder::shape(new UIF::CUIFActionButton(2, 56, 48, 48), ebyStyle151, false, "w4729");
    position1->addClickAction(new UICUtil::CUIActionSendMsg(kMoveHoop, kPosition1));
    CTreeBuilder::attach(tools, position1);
    auto* park = CTreeBuilder::shape(new UIF::CUIFActionButton(2, 106, 48, 48), ebyStyle152, false, "w5466");
    click(park, area != nullptr ? area->actionParkModule() : nullptr);
    CTreeBuilder::attach(tools, park);
    UICEby::CUICEbyDrawer* const drawer = getDrawer();
    UIF::CUIFValueModel* const grid = drawer != nullptr ? drawer->getModelGrid() : nullptr;
    CTreeBuilder::attach(tools, toolToggle(156, grid, ebyStyle153, "w0449"));
    CTreeBuilder::attach(
        tools, toolToggle(206, design != nullptr ? design->getModelHoopPosMode() : nullptr, ebyStyle154, "w0137"));
    CTreeBuilder::attach(tools, toolToggle(256, parameterAdapter(kMoveHoopWhileEditing), ebyStyle155, "w4730"));
    CTreeBuilder::attach(column, tools);
    CTreeBuilder::attach(content, column);

    // The hoop with its designs, whatever the view number.
    auto* pictureDeck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(13, 43, 226, 220, viewNumber), styleNormalFrameThin, true);
    CTreeBuilder::rangeDeck(pictureDeck, 1, UIF::CUIFCardDeck::kModeUserValueOrLast);
    auto* pictureCard = panel(0, 0, 226, 220, ebyStyle179, true);
    auto* picture = panel(0, 0, 226, 220, ebyStyle156, false, getDrawer(), 0, kHoopPictureOptions);
    picture->setUserValueFromInt(kHoopPictureLayout);
    // The drawer's "HoopSelectorView" is initialised while shown and released when hidden.
    if (drawer != nullptr) {
        picture->addShowAction(drawer->createActionInitView("HoopSelectorView"));
        picture->addHideAction(drawer->createActionExitView("HoopSelectorView"));
    }
    CTreeBuilder::attach(pictureCard, picture);
    CTreeBuilder::attach(pictureDeck, pictureCard);
    CTreeBuilder::attach(content, pictureDeck);

    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(389, 3, 39, 39), ebyStyle429, false);
    EbyTree::clickOnRelease(close);
    builder.selectCard(close, CTreeBuilder::EWhen::kClick, m_modeDeck, 0);
    CTreeBuilder::attach(content, close);

    // The hoops to choose from, two to a row, overlapping by 3 pixels.
    auto* listFrame = panel(298, 46, 126, 220, styleNormalFrameThin, true);
    auto* scroller = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, 126, 218), styleNormalFrameFlat, true);
    UIF::CUIFValueModel* const hoops = getModelHoop();
    auto* list = CTreeBuilder::shape(new UIF::CUIFList(0, 0, 124, 218, hoops), styleNormalFrameThin, true);
    list->setLeftMargin(0);
    list->setTopMargin(0);
    list->setHorizontalGap(-3);
    list->setVerticalGap(0);
    list->setTemplateMode(true);
    list->setPageSize(1);
    list->addItem(CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 62, 100), ebyStyle202, false));
    CTreeBuilder::attach(scroller, list);
    CTreeBuilder::attach(listFrame, scroller);
    CTreeBuilder::attach(content, listFrame);

    CTreeBuilder::attach(content, panel(9, 1, 60, 43, ebyStyle023));
    // The endurance test's switch stands in the title row, right of the card's symbol: lower down it would lie over
    // the hoop picture, and the row leaves it 40 of its 50 pixels of height.
    CTreeBuilder::attach(content,
                         CTreeBuilder::shape(new UIF::CUIFValueButton(74, 2, 127, 40, parameterAdapter(kEnduranceTest)),
                                             ebyStyle024, false, "w4657"));

    // The list is free in the editing views, dimmed in every other.
    auto* cover = CTreeBuilder::shape(new UIF::CUIFCardDeck(296, 49, 129, 216, viewNumber), styleNormalFrameFlat, true);
    constexpr std::array<std::int32_t, 4> kFreeViews{6, 31, 27, 32};
    CTreeBuilder::rangeDeck(cover, static_cast<std::int32_t>(kFreeViews.size()) + 1,
                            UIF::CUIFCardDeck::kModeUserValueOrLast);
    for (const std::int32_t view : kFreeViews) {
        auto* free = panel(0, view == 32 ? 9 : 0, 129, 216, styleNormalFrameFlat);
        free->setUserValueFromInt(view);
        CTreeBuilder::attach(cover, free);
    }
    CTreeBuilder::attach(cover, panel(0, 0, 129, 216, ebyStyle066));
    CTreeBuilder::attach(content, cover);
}

}  // namespace UIM43
