// The embroidery window's bounding-box view (view 33): the canvas that positions the selected design by its bounding box or by selection points, in a normal and a zoomed layout that keeps its zoom over a hide, and the positioning tool panel with the two positioning toggles, the reset of the positioning and the bullet key.
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/service/ServiceStyles.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICEby/CDesignPositioningActions.h"
#include "UICEby/CDesignPositioningModels.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"
#include "UICEby/CUICEbyDrawer.h"
#include "UICEby/CUICEbyDrawerModels.h"
#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIVFMActionDelegator.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

using EbyTree::clickSelect;
using Look = CTreeBuilder::Look;

constexpr std::int16_t kCanvasHeight = 248;
constexpr std::int16_t kNormalCanvasWidth = 186;
constexpr std::int16_t kZoomedCanvasWidth = 238;
// The switches that choose the canvas: the bounding box, else the selection points.
constexpr std::int32_t kBoundingBoxParameter = 779;
constexpr std::int32_t kSelectionPointsParameter = 803;
constexpr std::int32_t kGreaterThan = 3;
constexpr std::int32_t kCompareValue = 3;
// The machine key that resets the selected design's transformations.
constexpr std::int32_t kResetFunction = 17;
// The drawer's options: hoop, hoop marks, the combined design's drawing; or
// hoop, the selected design's positioning overlay (the drawer's bit 0x4000),
// the combined design's drawing; the overview's.
constexpr std::uint16_t kPlainOptions = 0x1600;
constexpr std::uint16_t kPositioningOptions = 0x5200;
constexpr std::uint16_t kOverviewOptions = 0x1A20;
constexpr const char* kCanvasView = "BBoxView";
constexpr const char* kOverviewView = "zoomedIDialog_overview";
constexpr std::int32_t kAutoRepeat = 1;
constexpr std::int32_t kSlideIn = 0;
constexpr std::int32_t kSlideOut = 1;
constexpr std::int32_t kBodySlide = 145;
constexpr std::int32_t kSideSlide = 80;
constexpr std::int32_t kSideInCurve = 11;
constexpr std::int32_t kSlideMs = 500;
constexpr float kKnobCentre = 0.0f;
constexpr float kKnobNone = -1.0f;
// The hoop-positioning card of the mode deck.
constexpr std::int32_t kHoopCard = 1;
constexpr std::uint16_t kNoId = 0;

UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, Look look,
                      bool container, const char* help = nullptr)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height), look, container, help);
}

// A drawing of the designs with the drawer's `options` (a plain button without a drawer).
UIF::CUIFActionButton* drawing(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                               UICEby::CUICEbyDrawer* drawer, std::uint16_t options, Look look)
{
    auto* made = drawer != nullptr ? new UIF::CUIFActionButton(x, y, width, height, drawer, kNoId, options)
                                   : new UIF::CUIFActionButton(x, y, width, height, kNoId, options);
    return CTreeBuilder::shape(made, look, false);
}

// A deck of two cards chosen by whether `parameter` is above 0.
UIF::CUIFCardDeck* switchDeck(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                              UIF::CUIFValueModel* selector, const char* help = nullptr)
{
    auto* deck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(x, y, width, height, selector), applyCentredTextStyle, true, help);
    CTreeBuilder::rangeDeck(deck, 2);
    return deck;
}

void addShow(UIF::CUIFWidget* widget, UIF::IUIFActionCB* action)
{
    if (action != nullptr) {
        widget->addShowAction(action);
    }
}

void addHide(UIF::CUIFWidget* widget, UIF::IUIFActionCB* action)
{
    if (action != nullptr) {
        widget->addHideAction(action);
    }
}

}  // namespace

UIF::CUIFActionButton* CUIWinEmbroidery::buildBoundingBoxCanvas(std::int16_t width, bool zoomed, std::uint16_t options,
                                                                UIF::IUIFActionPosCB* press,
                                                                const SBoundingBoxZoom& zoom)
{
    UICEby::CUICEbyDrawer* const drawer = getDrawer();
    UIF::CUIFActionButton* const canvas =
        drawing(0, 0, width, kCanvasHeight, drawer, options, zoomed ? styleTextFont5TwoStates : ebyStyle109);
    canvas->setName("self");
    if (drawer != nullptr) {
        canvas->addShowAction(drawer->createActionInitView(kCanvasView));
        canvas->addHideAction(drawer->createActionExitView(kCanvasView));
    }
    if (press != nullptr) {
        canvas->addPressPositionAction(press);
    }
    if (zoomed) {
        // Shown, the canvas takes the saved zoom; hidden, it saves its zoom.
        canvas->addShowAction(new UIF::CUIFActionSelectValueFromModel(zoom.level, zoom.saved));
        canvas->addHideAction(new UIF::CUIFActionSelectValueFromModel(zoom.saved, zoom.level));
        if (drawer != nullptr) {
            canvas->addPointerMoveAction(drawer->createActionPan(kCanvasView));
        }
    }
    if (drawer != nullptr) {
        canvas->addGestureAction(drawer->createActionGesture(kCanvasView));
    }
    return canvas;
}

UIF::CUIFCardDeck* CUIWinEmbroidery::buildCanvasChoiceDeck(std::int16_t x, std::int16_t y, std::int16_t width,
                                                           bool zoomed, const SBoundingBoxZoom& zoom)
{
    UICEby::CUICEbyDrawer* const drawer = getDrawer();
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    // The bounding box's canvas while 779 is 1, else the selection points'
    // while 803 is 1, else the plain one, which takes no press.
    auto* boxDeck = switchDeck(x, y, width, kCanvasHeight, parameterAdapter(kBoundingBoxParameter));
    auto* otherCard = panel(0, 0, width, kCanvasHeight, styleNormalFrameThin, true);
    auto* pointsDeck = switchDeck(0, 0, width, kCanvasHeight, parameterAdapter(kSelectionPointsParameter));
    auto* plainCard = panel(0, 0, width, kCanvasHeight, styleNormalFrameThin, true);
    CTreeBuilder::attach(plainCard, buildBoundingBoxCanvas(width, zoomed, kPlainOptions, nullptr, zoom));
    CTreeBuilder::attach(pointsDeck, plainCard);
    auto* pointsCard = panel(0, 0, width, kCanvasHeight, styleNormalFrameThin, true);
    CTreeBuilder::attach(
        pointsCard, buildBoundingBoxCanvas(width, zoomed, kPositioningOptions,
                                           drawer != nullptr ? drawer->createActionSelectStitch() : nullptr, zoom));
    CTreeBuilder::attach(pointsDeck, pointsCard);
    CTreeBuilder::attach(otherCard, pointsDeck);
    CTreeBuilder::attach(boxDeck, otherCard);
    auto* boxCard = panel(0, 0, width, kCanvasHeight, styleNormalFrameThin, true);
    CTreeBuilder::attach(
        boxCard,
        buildBoundingBoxCanvas(width, zoomed, kPositioningOptions,
                               design != nullptr ? design->getActionBoundingBoxBulletSelector() : nullptr, zoom));
    CTreeBuilder::attach(boxDeck, boxCard);
    return boxDeck;
}

UIF::CUIFPanel* CUIWinEmbroidery::buildBoundingBoxView(CTreeBuilder& builder)
{
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    UICEby::CUICEbyDrawer* const drawer = getDrawer();
    auto* card = panel(0, 0, kWidth, kHeight, ebyStyle123, true);
    card->setUserValueFromInt(kViewBoundingBox);

    // The zoom the view comes back with; the layout deck shows the zoomed
    // layout while it is above 0.
    SBoundingBoxZoom zoom;
    auto* saved = new UIF::CUIFDefaultValueModel;
    saved->setValue(0.0f);
    zoom.saved = saved;
    zoom.layout = new UIF::CUIFFader::CModel(saved);
    zoom.level = drawer != nullptr ? drawer->getModelZoomIn(kCanvasView) : nullptr;

    // While shown, the reset key resets the selected design's transformations.
    if (UICUtil::CUIVFMActionDelegator* const keys = getActionDelegator(); keys != nullptr && design != nullptr) {
        card->addShowAction(keys->createActionPushAction(kResetFunction, design->createActionResetTransformations()));
        card->addHideAction(keys->createActionPopAction(kResetFunction));
    }

    auto* layouts =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, zoom.layout), applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(layouts, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);

    auto* normal = panel(0, 0, kWidth, kHeight, ebyStyle147, true);
    CTreeBuilder::attach(normal, buildPositioningSidePanel(builder));
    CTreeBuilder::attach(normal, buildCanvasChoiceDeck(62, 12, kNormalCanvasWidth, false, zoom));
    auto* zoomHolder = panel(60, 222, 64, 44, styleNormalFrameFlat, true);
    auto* enter = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 64, 44), ebyStyle343, false, "w5625");
    clickSelect(enter, zoom.layout, 1.0f);
    enter->setPressMode(kAutoRepeat);
    CTreeBuilder::attach(zoomHolder, enter);
    CTreeBuilder::attach(normal, zoomHolder);
    CTreeBuilder::attach(layouts, normal);

    auto* zoomed = panel(0, 0, kWidth, kHeight, ebyStyle249, true);
    CTreeBuilder::attach(zoomed, buildCanvasChoiceDeck(12, 12, kZoomedCanvasWidth, true, zoom));
    // Panels without a look: their help pages serve the context help.
    auto* panHolder = panel(122, 222, 117, 44, nullptr, true);
    CTreeBuilder::attach(panHolder, panel(0, 0, 57, 44, nullptr, false, "w5012"));
    CTreeBuilder::attach(panHolder, panel(57, 0, 60, 44, nullptr, false, "w5013"));
    CTreeBuilder::attach(zoomed, panHolder);

    // Zoom in; zoom out, at zoom 1 back to the normal layout.
    auto* controls = panel(6, 222, 117, 44, styleNormalFrameFlat, true);
    auto* zoomIn =
        CTreeBuilder::shape(new UIF::CUIFValueButton(58, 0, 60, 44, zoom.level), ebyStyle347, false, "w4856");
    zoomIn->setPressMode(kAutoRepeat);
    zoomIn->setWrapAround(false);
    CTreeBuilder::attach(controls, zoomIn);
    auto* zoomOut = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 60, 44, zoom.level), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(zoomOut, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    auto* leaveCard = panel(0, 0, 60, 44, styleNormalFrameFlat, true);
    auto* leave = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 60, 44), ebyStyle391, false, "w4857");
    clickSelect(leave, zoom.level, 0.0f);
    clickSelect(leave, zoom.layout, 0.0f);
    leave->setPressMode(kAutoRepeat);
    CTreeBuilder::attach(leaveCard, leave);
    CTreeBuilder::attachCard(zoomOut, leaveCard, 1);
    auto* stepCard = panel(0, 0, 60, 44, styleNormalFrameFlat, true);
    auto* stepDown = CTreeBuilder::shape(new UIF::CUIFValueButton(0, 0, 60, 44, zoom.level), ebyStyle391, false);
    stepDown->setWrapAround(false);
    stepDown->setStep(-1.0f);
    CTreeBuilder::attach(stepCard, stepDown);
    CTreeBuilder::attach(zoomOut, stepCard);
    CTreeBuilder::attach(controls, zoomOut);
    CTreeBuilder::attach(zoomed, controls);

    // The whole hoop; a click opens the hoop screen.
    UIF::CUIFActionButton* const overview = drawing(23, 25, 82, 86, drawer, kOverviewOptions, styleNormalSelectedFlat);
    if (drawer != nullptr) {
        overview->addShowAction(drawer->createActionInitView(kOverviewView));
        overview->addHideAction(drawer->createActionExitView(kOverviewView));
    }
    builder.selectCard(overview, CTreeBuilder::EWhen::kClick, m_modeDeck, kHoopCard);
    CTreeBuilder::attach(zoomed, overview);

    // Out of sight; it would slide in only when the edit view's zoom state is next set.
    UIF::CUIFPanel* const side = buildSidePanelFrame(builder, -kSideSlide);
    auto* in = new UIF::CUIFFader(side, kSlideOut, kSideSlide, 0, kSideInCurve, kSlideMs, nullptr,
                                  CTreeBuilder::kFaderSnapshotMode);
    if (auto* state = dynamic_cast<UIF::CUIFFader::CModel*>(m_zoomFader)) {
        side->addShowAction(new UIF::CUIFFader::CModel::CActionRegisterExitValueFader(state, in));
    } else {
        in->retain();
        in->release();
    }
    CTreeBuilder::attach(zoomed, side);
    CTreeBuilder::attach(layouts, zoomed);
    CTreeBuilder::attach(card, layouts);

    buildPositioningToolPanel(builder, card);
    return card;
}

void CUIWinEmbroidery::buildPositioningToolPanel(CTreeBuilder& builder, UIF::CUIFPanel* card)
{
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    UICEby::CUICEbyDrawer* const drawer = getDrawer();
    auto* tools = panel(331, 0, 149, kHeight, ebyStyle065, true);
    tools->addShowAction(new UIF::CUIFActionSelectValue(m_knobActions, kKnobCentre));
    tools->addHideAction(new UIF::CUIFActionSelectValue(m_knobActions, kKnobNone));
    buildToolPanelHeader(builder, tools, ebyStyle148);

    // Shown, the body slides in, puts the handles of unchanged designs back on
    // their boxes and keeps the transformations; hidden, it gives them back.
    auto* body = panel(8, 42, 135, 224, styleNormalFrameThin, true);
    CTreeBuilder::fader(body, kSlideIn, kBodySlide, 0, kSlideMs);
    if (design != nullptr) {
        addShow(body, design->getActionResetBulletAndMarkerCollections());
        addShow(body, design->getActionDesignPositioningPushTransformations());
        addHide(body, design->getActionDesignPositioningPopTransformations());
    }

    // The two positioning aids; releasing one switches the other off.
    UIF::CUIFValueModel* const boundingBox = drawer != nullptr ? drawer->getModelBoundingBox() : nullptr;
    UIF::CUIFValueModel* const selectionPoints = drawer != nullptr ? drawer->getModelSelectionPoints() : nullptr;
    auto* box = CTreeBuilder::shape(new UIF::CUIFValueButton(15, 7, 106, 48, boundingBox), ebyStyle199, false, "w5519");
    box->addReleaseAction(new UIF::CUIFActionSelectValue(selectionPoints, 0.0f));
    CTreeBuilder::attach(body, box);
    auto* points =
        CTreeBuilder::shape(new UIF::CUIFValueButton(15, 57, 106, 48, selectionPoints), ebyStyle200, false, "w5520");
    if (drawer != nullptr) {
        points->addPressPositionAction(drawer->createActionSelectHoopPosInMiddleOfDesign());
    }
    points->addReleaseAction(new UIF::CUIFActionSelectValue(boundingBox, 0.0f));
    CTreeBuilder::attach(body, points);

    // Puts the selected design's positioning back.
    UIF::CUIFValueModel* const changed =
        design != nullptr ? design->getModelDesignPositioningSelectedDesignChanged() : nullptr;
    auto* reset = CTreeBuilder::shape(new UIF::CUIFValueButton(41, 113, 52, 48, changed), ebyStyle201, false, "w5563");
    reset->setMode(UIF::CUIFValueButton::kModeReset);
    CTreeBuilder::attach(body, reset);

    // The bullet key of the bounding box or of the selection points; without
    // either a key that is always disabled.
    UIF::IUIFActionCB* const setBullet = design != nullptr ? design->getActionSetBoundingBoxBullet() : nullptr;
    const auto bulletKey = [setBullet] {
        auto* key = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 106, 48), ebyStyle385, false);
        if (setBullet != nullptr) {
            key->addPressAction(setBullet);
        }
        return key;
    };
    auto* bullets = switchDeck(
        15, 168, 106, 48,
        new UIF::CUIFValueModelComparison(parameterAdapter(kBoundingBoxParameter), kGreaterThan, 0.0f, kCompareValue),
        "w5521");
    auto* otherCard = panel(0, 0, 106, 48, styleNormalFrameThin, true);
    auto* pointBullets = switchDeck(0, 0, 106, 48,
                                    new UIF::CUIFValueModelComparison(parameterAdapter(kSelectionPointsParameter),
                                                                      kGreaterThan, 0.0f, kCompareValue));
    auto* noneCard = panel(0, 0, 106, 48, styleNormalFrameThin, true);
    CTreeBuilder::attach(noneCard,
                         CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 106, 48, m_disabled), ebyStyle384, false));
    CTreeBuilder::attach(pointBullets, noneCard);
    auto* pointsCard = panel(0, 0, 106, 48, styleNormalFrameThin, true);
    CTreeBuilder::attach(pointsCard, bulletKey());
    CTreeBuilder::attach(pointBullets, pointsCard);
    CTreeBuilder::attach(otherCard, pointBullets);
    CTreeBuilder::attach(bullets, otherCard);
    auto* boxCard = panel(0, 0, 106, 48, styleNormalFrameThin, true);
    CTreeBuilder::attach(boxCard, bulletKey());
    CTreeBuilder::attach(bullets, boxCard);
    CTreeBuilder::attach(body, bullets);
    CTreeBuilder::attach(tools, body);
    CTreeBuilder::attach(card, tools);

    buildDesignChooser(builder, card, 49);
}

}  // namespace UIM43
