// The embroidery window's thread colour view (view 30): a small canvas with the design, a deck of three pages (the design's stop layers, the threads of a chart with the choice of chart, the colour wheel that turns the selected design's colours), a stepper through the stop layers or, while the wheel is open, through the designs, and a right column that leaves the view.
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/service/ServiceStyles.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICEby/CUIActionEbyEditDesign.h"
#include "UICEby/CUIActionEbyEscape.h"
#include "UICEby/CUIActionEbyStitchOut.h"
#include "UICEby/CUICEbyColorWheel.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"
#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyDrawer.h"
#include "UICEby/CUICEbyDrawerModels.h"
#include "UICEby/CUICEbyModelDesignStack.h"
#include "UICEby/CUICEbyModelDesignStackAdd.h"
#include "UICEby/CUICEbyThreadBrand.h"
#include "UICI/CUIActionAction.h"
#include "UICUtil/CUIModelFileContainer.h"
#include "UICUtil/CUIVFMActionDelegator.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

using EbyTree::click;
using EbyTree::clickSelect;
using Look = CTreeBuilder::Look;

// Holding a key repeats its step. The chart keys and both sets of stepper keys use this mode.
constexpr std::int32_t kAutoRepeat = UIF::CUIFClickable::kModeRepeat;
// The rows of a list keep their own models; only the decks in a row take
// the row's entry.
constexpr std::uint32_t kKeepChildModels = UIF::CUIFList::kOptionNoChildModels;
constexpr std::uint16_t kNoId = 0;
// The offset bar's two marks, found by their kit ids.
constexpr std::uint16_t kOffsetMark = 1;
// An id ties a thin bar to its mark: buildColorWheelPage gives the id to a bar with setMarker and
// to the panel that is the mark. Change both places together.
constexpr std::uint16_t kReferenceMark = 2;
// The machine key that, while the wheel is open, turns the wheel back.
constexpr std::int32_t kWheelResetFunction = 17;
// The canvas draws the hoop, its marks and the combined design's own drawing.
constexpr std::uint16_t kCanvasOptions = 0x1600;
constexpr std::int32_t kCanvasLayout = 5;
// The header crumb of the chart page slides in from 64 pixels to the left.
constexpr std::int32_t kCrumbSlide = -64;
constexpr std::int32_t kCrumbSlideMs = 500;
constexpr std::int32_t kSlideIn = 0;
// Knob 1 turns the wheel in whole degrees, knob 2 the offset in hundredths;
// travel 0: 32 steps a rotation.
constexpr float kKnobTravel = 0.0f;
constexpr float kWheelStep = 1.0f;
// The offset is kept as a fraction and shown times kPercent, so one knob step of 0.01 changes the
// readout by 1: an offset of 0.25 reads 25, the next step 26.
constexpr float kOffsetStep = 0.01f;
constexpr float kPercent = 100.0f;

// The thread deck's pages and the stepper's cards.
constexpr std::int32_t kThreadPages = 3;
// These numbers are card positions in m_threadDeck and must match the order in which
// buildThreadColours attaches the pages. A new page also needs kThreadPages raised.
constexpr std::int32_t kStopLayerPage = 0;
constexpr std::int32_t kChartPage = 1;
constexpr std::int32_t kWheelPage = 2;
// Values for m_threadStepper. The colour wheel page writes them when it is shown and hidden, and
// the deck in buildThreadStepper reads them as card positions, so the layers card has to be
// attached before the designs card.
constexpr std::int32_t kStopLayerStepper = 0;
constexpr std::int32_t kDesignStepper = 1;
// A card of the window's mode deck, not of the thread deck; the chart page opens it.
constexpr std::int32_t kModeCardThreadNumber = 7;

// One icon card. The type is the number the deck matches against, not the position in the table:
// in kRowIcons the entry at position 10 stands for type 20.
struct STypeIcon {
    Look look;
    std::int32_t type;
};

// The stop-layer type icons of a list row and of the stepper, in card
// order; the stepper has no icon for type 22.
constexpr STypeIcon kRowIcons[] = {
    {ebyStyle287, 0},  {ebyStyle288, 1},  {ebyStyle289, 2},  {ebyStyle402, 3}, {ebyStyle403, 4},
    {ebyStyle292, 5},  {ebyStyle404, 6},  {ebyStyle405, 7},  {ebyStyle406, 8}, {ebyStyle407, 9},
    {ebyStyle297, 20}, {ebyStyle298, 21}, {ebyStyle408, 22},
};
constexpr STypeIcon kStepperIcons[] = {
    {ebyStyle287, 0}, {ebyStyle313, 1}, {ebyStyle314, 2}, {ebyStyle402, 3}, {ebyStyle403, 4},  {ebyStyle315, 5},
    {ebyStyle404, 6}, {ebyStyle405, 7}, {ebyStyle316, 8}, {ebyStyle407, 9}, {ebyStyle297, 20}, {ebyStyle298, 21},
};

// Builds and shapes a plain panel without a model. Pass true for container when children will be
// attached to it, as the callers here do.
UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, Look look,
                      bool container, const char* help = nullptr)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height), look, container, help);
}

// A deck of one icon panel per type, shown by the type's number.
template <std::size_t N> UIF::CUIFCardDeck* typeIcons(UIF::CUIFCardDeck* deck, Look look, const STypeIcon (&icons)[N])
{
    // The caller creates the deck because the two uses differ in their model: the deck in a list
    // row is made without one and takes the row's entry, while the stepper's deck is bound to the
    // type model of the stop-layer selector.
    CTreeBuilder::shape(deck, look, true);
    // Cards are chosen by user value because the type numbers have a gap, from 9 to 20. Choosing
    // by position would pick the wrong icon from type 20 on.
    CTreeBuilder::rangeDeck(deck, static_cast<std::int32_t>(N), UIF::CUIFCardDeck::kModeUserValue);
    for (const STypeIcon& icon : icons) {
        CTreeBuilder::attachCard(deck, panel(0, 0, 33, 35, icon.look, false), icon.type);
    }
    return deck;
}

// A list of rows copied from its first item.
UIF::CUIFList* templateList(std::int16_t width, std::int16_t height, UIF::CUIFValueModel* model, std::int32_t pageSize)
{
    // The model may be null when there is no design or thread brand; the list is laid out the same
    // way then.
    auto* list = CTreeBuilder::shape(new UIF::CUIFList(0, 0, width, height, model), styleNormalFrameFlat, true);
    list->setOptionFlags(kKeepChildModels, true);
    list->setLeftMargin(4);
    list->setTopMargin(7);
    list->setHorizontalGap(0);
    list->setVerticalGap(2);
    // In template mode the caller adds one fully built row, and the list makes its rows from that.
    // Anything the rows should show has to be attached to this one row.
    list->setTemplateMode(true);
    list->setPageSize(pageSize);
    return list;
}

// The list inside its scroll panel inside its frame.
UIF::CUIFPanel* framedList(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, UIF::CUIFList* list)
{
    // Only the frame takes x and y; the scroller and the list sit at 0,0 inside it. Callers pass
    // the same size here as to templateList, 258 by 220 for the stop layers and 257 by 177 for the
    // threads, so change the two calls together.
    auto* frame = panel(x, y, width, height, styleNormalFrameFlat, true);
    auto* scroller = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, width, height), styleNormalFrameFlat, true);
    CTreeBuilder::attach(scroller, list);
    CTreeBuilder::attach(frame, scroller);
    return frame;
}

// A chart step: repeats while held, stops at the first and the last chart.
UIF::CUIFValueButton* chartStep(std::int16_t x, UIF::CUIFValueModel* charts, Look look, const char* help, float step)
{
    auto* key = CTreeBuilder::shape(new UIF::CUIFValueButton(x, 1, 58, 41, charts), look, false, help);
    key->setPressMode(kAutoRepeat);
    key->setWrapAround(false);
    // Only a negative step is written. For 1.0f the button keeps its own default step, so passing
    // another positive number here would have no effect.
    if (step < 0.0f) {
        key->setStep(step);
    }
    return key;
}

// Passes a null brand on as a null list, so the chart page can hand the result straight to
// templateList.
UICEby::CUICEbyThreadBrand::CThreadList* threadListOf(UICEby::CUICEbyThreadBrand* brand)
{
    return brand != nullptr ? brand->threadList() : nullptr;
}

// The map-all action of the thread list, none without one.
UIF::IUIFActionCB* mapAllOf(UICEby::CUICEbyThreadBrand* brand)
{
    // Each call asks the list for a new action, so the map-all keys of the stop-layer page and the
    // chart page do not share one.
    UICEby::CUICEbyThreadBrand::CThreadList* const list = threadListOf(brand);
    return list != nullptr ? list->createActionMapAllDesignStopLayers() : nullptr;
}

}  // namespace

// Creates the two pieces of state the parts share, m_threadStepper and m_threadDeck, before it
// calls the part builders. The pages, the menu column and the stepper read these members while
// they are being built, so the creation has to stay ahead of those calls. m_stopLayerMode is used
// here but not created here.
UIF::CUIFPanel* CUIWinEmbroidery::buildThreadColours(CTreeBuilder& builder)
{
    auto* card = panel(0, 0, kWidth, kHeight, ebyStyle123, true);
    // Which stepper shows below the canvas: 1 while the wheel is open.
    m_threadStepper = new UIF::CUIFDefaultValueModel;

    // Every showing starts on the stop-layer list.
    m_threadDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(160, 0, 270, kHeight), styleNormalFrameFlat, true);
    m_threadDeck->addShowAction(new UIF::CUIFActionSelectValue(m_threadDeck->selector(), 0.0f));
    // The three attach calls below fill cards 0, 1 and 2, the numbers that kStopLayerPage,
    // kChartPage and kWheelPage stand for.
    CTreeBuilder::rangeDeck(m_threadDeck, kThreadPages);
    CTreeBuilder::attach(m_threadDeck, buildStopLayerPage(builder));
    CTreeBuilder::attach(m_threadDeck, buildThreadChartPage(builder));
    CTreeBuilder::attach(m_threadDeck, buildColorWheelPage(builder));
    CTreeBuilder::attach(card, m_threadDeck);

    // Without a drawer the canvas is built with the same place, id and options but no model, and
    // it gets no press action, since that action comes from the drawer.
    UICEby::CUICEbyDrawer* const drawer = getDrawer();
    auto* canvas = drawer != nullptr ? new UIF::CUIFActionButton(11, 4, 142, 214, drawer, kNoId, kCanvasOptions)
                                     : new UIF::CUIFActionButton(11, 4, 142, 214, kNoId, kCanvasOptions);
    CTreeBuilder::shape(canvas, styleTextFont5TwoStates, false);
    canvas->setName("self");
    // Puts the stop-layer mode at 1 whenever the canvas is shown, which fits the deck's own show
    // action starting on the stop-layer page. After that the colour wheel page sets it to 0 while
    // open and back to 1 when it closes.
    canvas->addShowAction(new UIF::CUIFActionSelectValue(m_stopLayerMode, 1.0f));
    if (drawer != nullptr) {
        canvas->addPressPositionAction(drawer->createActionSelectStitch());
    }
    canvas->setUserValueFromInt(kCanvasLayout);
    CTreeBuilder::attach(card, canvas);

    CTreeBuilder::attach(card, buildThreadMenuColumn(builder));
    CTreeBuilder::attach(card, buildThreadStepper());
    return card;
}

// The first page. Its list runs on the design's stop-layer selector, the same model the stepper
// below the canvas uses, so both work on one selection. The header holds the map-all key and the
// key that opens the wheel.
UIF::CUIFPanel* CUIWinEmbroidery::buildStopLayerPage(CTreeBuilder& builder)
{
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    UIF::CUIFValueModel* const selector = design != nullptr ? design->getModelStopLayerSelector() : nullptr;
    auto* page = panel(0, 0, 270, kHeight, ebyStyle136, true);

    UIF::CUIFList* const list = templateList(258, 220, selector, 1);
    auto* row = CTreeBuilder::shape(new UIF::CUIFActionButton(4, 7, 246, 47), ebyStyle356, true);
    CTreeBuilder::attach(row, panel(5, 5, 195, 37, ebyStyle381, false));
    // Selects the row's stop layer, then opens the chart page.
    auto* toChart = CTreeBuilder::shape(new UIF::CUIFActionButton(205, 5, 36, 37), ebyStyle382, false, "w5030");
    toChart->addClickAction(new UIF::CUIFMultipleAction(
        new UIF::CUIFClickable::CParentActionAction,
        new UIF::CUIFActionSelectValue(m_threadDeck->selector(), static_cast<float>(kChartPage))));
    builder.selectCard(toChart, CTreeBuilder::EWhen::kClick, m_threadDeck, kChartPage);
    CTreeBuilder::attach(row, toChart);
    // Made without a model on purpose: inside a row the deck takes the row's entry, and from that
    // the type whose icon it shows.
    CTreeBuilder::attach(row, typeIcons(new UIF::CUIFCardDeck(4, 6, 33, 35), styleNormalFrameThin, kRowIcons));
    list->addItem(row);
    CTreeBuilder::attach(page, framedList(10, 44, 258, 220, list));

    CTreeBuilder::attach(page, panel(5, 3, 56, 39, ebyStyle193, false));
    auto* mapAll = CTreeBuilder::shape(new UIF::CUIFActionButton(233, 3, 40, 40), ebyStyle194, false, "w5175");
    click(mapAll, mapAllOf(getThreadBrand()));
    CTreeBuilder::attach(page, mapAll);

    auto* holder = panel(79, 2, 100, 40, applyCentredTextStyle, true);
    auto* frame = panel(0, 0, 100, 40, styleNormalFrameThin, true);
    auto* toWheel = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 100, 40), ebyStyle312, false, "w5146");
    toWheel->clearPressedFeedback();
    builder.selectCard(toWheel, CTreeBuilder::EWhen::kClick, m_threadDeck, kWheelPage);
    CTreeBuilder::attach(frame, toWheel);
    CTreeBuilder::attach(holder, frame);
    CTreeBuilder::attach(page, holder);
    return page;
}

// The list and the chart chooser both hang on the thread brand. Without a brand their models are
// null, but the widgets are still built, so the page keeps its layout.
UIF::CUIFPanel* CUIWinEmbroidery::buildThreadChartPage(CTreeBuilder& builder)
{
    UICEby::CUICEbyThreadBrand* const brand = getThreadBrand();
    UICUtil::CUIModelFileContainer* const charts = brand != nullptr ? brand->chartContainer() : nullptr;
    auto* page = panel(0, 0, 270, kHeight, ebyStyle139, true);

    UIF::CUIFList* const list = templateList(257, 177, threadListOf(brand), 0);
    auto* row = CTreeBuilder::shape(new UIF::CUIFActionButton(6, 8, 246, 47, new UIF::CUIFPresentationModel),
                                    ebyStyle357, true);
    CTreeBuilder::attach(row, panel(6, 5, 234, 37, ebyStyle383, false));
    list->addItem(row);
    CTreeBuilder::attach(page, framedList(10, 87, 257, 177, list));

    auto* chooser = panel(8, 41, 261, 42, styleNormalFrameFlat, true);
    CTreeBuilder::attach(chooser, chartStep(203, charts, ebyStyle252, "w5032", 1.0f));
    // The name comes from the same container that the two step keys change, so it belongs to the
    // chart chosen there.
    UIF::CUIFPresentationModel* const chartName = charts != nullptr ? charts->getModelSelectedFile(true) : nullptr;
    auto* name = chartName != nullptr ? new UIF::CUIFActionButton(61, 6, 140, 32, chartName)
                                      : new UIF::CUIFActionButton(61, 6, 140, 32);
    CTreeBuilder::attach(chooser, CTreeBuilder::shape(name, ebyStyle253, false, "w4724"));
    CTreeBuilder::attach(chooser, chartStep(1, charts, ebyStyle254, "w5031", -1.0f));
    CTreeBuilder::attach(page, chooser);

    CTreeBuilder::attach(page, panel(5, 3, 56, 39, ebyStyle193, false));
    auto* crumb = panel(50, 3, 56, 39, styleNormalFrameFlat, true);
    auto* chartCrumb = panel(0, 0, 56, 39, ebyStyle255, false);
    // The crumb is 56 wide and starts at -64, so its right edge is at -8, wholly left of its
    // holder, before it slides to 0. The holder gives it a fixed place on the page to move in.
    CTreeBuilder::fader(chartCrumb, kSlideIn, kCrumbSlide, 0, kCrumbSlideMs);
    CTreeBuilder::attach(crumb, chartCrumb);
    CTreeBuilder::attach(page, crumb);

    // A plain key over the first crumb: it spans x 9 to 58, the crumb's picture 5 to 61. The
    // picture itself has no click action.
    auto* back = CTreeBuilder::shape(new UIF::CUIFActionButton(9, 3, 49, 39), styleNormalSelectedFlat, false);
    builder.selectCard(back, CTreeBuilder::EWhen::kClick, m_threadDeck, kStopLayerPage);
    CTreeBuilder::attach(page, back);
    auto* byNumber = CTreeBuilder::shape(new UIF::CUIFActionButton(231, 3, 39, 39), ebyStyle072, false, "w4616");
    // This switches the window's mode deck and does not touch m_threadDeck.
    builder.selectCard(byNumber, CTreeBuilder::EWhen::kClick, m_modeDeck, kModeCardThreadNumber);
    CTreeBuilder::attach(page, byNumber);
    auto* mapAll = CTreeBuilder::shape(new UIF::CUIFActionButton(194, 3, 39, 39), ebyStyle194, false);
    click(mapAll, mapAllOf(brand));
    CTreeBuilder::attach(page, mapAll);
    return page;
}

// The page works as a session on the wheel. Showing the dial begins it, the knobs, the drag and
// the angle key change it, and hiding the page applies the turn. Without a wheel the same widgets
// are built, but the actions made from it are left out.
UIF::CUIFPanel* CUIWinEmbroidery::buildColorWheelPage(CTreeBuilder& builder)
{
    UICEby::CUICEbyColorWheel* const wheel = getColorWheel();
    UIF::CUIFValueModel* const offset = wheel != nullptr ? wheel->getModelBrightness() : nullptr;
    auto* page = panel(0, 0, 270, kHeight, ebyStyle136, true);

    // Open: the design stepper, function 17 turns the wheel back; closed:
    // the stop layers again and the turn applied.
    UICUtil::CUIVFMActionDelegator* const keys = getActionDelegator();
    page->addShowAction(new UIF::CUIFActionSelectValue(m_stopLayerMode, 0.0f));
    page->addShowAction(new UIF::CUIFActionSelectValue(m_threadStepper, static_cast<float>(kDesignStepper)));
    if (keys != nullptr && wheel != nullptr) {
        // Pushed on show and popped on hide, so the key has this meaning just while the page is
        // open. It triggers the wheel's cancel and leaves the page showing.
        page->addShowAction(keys->createActionPushAction(
            kWheelResetFunction, new UICI::CUIActionAction(wheel->createAction(UICEby::CUICEbyColorWheel::kCancel))));
    }
    page->addHideAction(new UIF::CUIFActionSelectValue(m_stopLayerMode, 1.0f));
    page->addHideAction(new UIF::CUIFActionSelectValue(m_threadStepper, static_cast<float>(kStopLayerStepper)));
    if (keys != nullptr) {
        page->addHideAction(keys->createActionPopAction(kWheelResetFunction));
    }
    if (wheel != nullptr) {
        // Applying hangs on the page being hidden and not on a key, so each way out of the page
        // takes this path, including the keys of the menu column.
        page->addHideAction(wheel->createAction(UICEby::CUICEbyColorWheel::kApply));
    }

    CTreeBuilder::attach(page, panel(5, 3, 56, 39, ebyStyle193, false));

    // The wheel: dragging turns it, the knobs turn it and move the offset.
    auto* dial = CTreeBuilder::shape(new UIF::CUIFActionButton(55, 45, 170, 170), ebyStyle195, true, "w5149");
    dial->setUserValueFromInt(75);
    if (wheel != nullptr) {
        dial->addShowAction(wheel->createAction(UICEby::CUICEbyColorWheel::kBegin));
        // The wheel is itself the value model of the angle, so knob 1 gets it directly, while knob
        // 2 gets its offset model. The offset is fetched only when there is a wheel, so the one
        // null check covers both. Each push has its pop on hide, which gives the knobs back.
        builder.pushValue(dial, CTreeBuilder::kEncoder1, wheel, kKnobTravel, kWheelStep);
        builder.pushValue(dial, CTreeBuilder::kEncoder2, offset, kKnobTravel, kOffsetStep);
        builder.popOnHide(dial, CTreeBuilder::kEncoder1);
        builder.popOnHide(dial, CTreeBuilder::kEncoder2);
        dial->addPointerMoveAction(new UICEby::CUICEbyColorWheel::CActionTurnWheel(wheel));
    }
    // The parts of the dial share one centre, 85,85 in its 170 square: the ring is 15 + 140 + 15,
    // the inner disc 45 + 80 + 45 and the angle key 50 + 70 + 50. Resizing one means moving its
    // corner as well.
    auto* ring = wheel != nullptr ? new UIF::CUIFPanel(15, 15, 140, 140, wheel) : new UIF::CUIFPanel(15, 15, 140, 140);
    CTreeBuilder::shape(ring, styleNormalTextFont5, false);
    ring->setUserValueFromInt(40);
    CTreeBuilder::attach(dial, ring);
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    UICEby::CUICEbyThreadBrand* const brand = getThreadBrand();
    // The inner disc gets a wheel object of its own, made from the same design and brand. The
    // knobs, the drag and the angle key act on the shared wheel and not on this one.
    auto* inner = design != nullptr && brand != nullptr
                      ? new UIF::CUIFPanel(45, 45, 80, 80, new UICEby::CUICEbyColorWheel(design, brand))
                      : new UIF::CUIFPanel(45, 45, 80, 80);
    CTreeBuilder::shape(inner, styleNormalFrameFlat, false);
    inner->setUserValue(30.0f);
    CTreeBuilder::attach(dial, inner);
    auto* knob = wheel != nullptr ? new UIF::CUIFPanel(0, 0, 170, 170, wheel) : new UIF::CUIFPanel(0, 0, 170, 170);
    CTreeBuilder::shape(knob, ebyStyle256, false);
    knob->setUserValueFromInt(1000);
    CTreeBuilder::attach(dial, knob);
    // The angle in whole degrees; a touch turns the wheel back to 0.
    auto* angle = wheel != nullptr
                      ? new UIF::CUIFActionButton(50, 50, 70, 70,
                                                  new UIF::CUIFNumericTextPresentationModel(wheel, "%.0f\xB0", 1.0f))
                      : new UIF::CUIFActionButton(50, 50, 70, 70);
    CTreeBuilder::shape(angle, ebyStyle257, false);
    clickSelect(angle, wheel, 0.0f);
    CTreeBuilder::attach(dial, angle);
    CTreeBuilder::attach(page, dial);

    auto* toList = CTreeBuilder::shape(new UIF::CUIFActionButton(79, 2, 100, 40), ebyStyle196, false, "w5146");
    toList->clearPressedFeedback();
    // This key and the close key below merely switch back to the stop-layer page. Neither applies
    // or cancels anything itself; the page's hide action does the applying.
    builder.selectCard(toList, CTreeBuilder::EWhen::kClick, m_threadDeck, kStopLayerPage);
    CTreeBuilder::attach(page, toList);
    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(233, 3, 40, 40), ebyStyle197, false);
    builder.selectCard(close, CTreeBuilder::EWhen::kClick, m_threadDeck, kStopLayerPage);
    CTreeBuilder::attach(page, close);

    // The offset in per cent, drawn as a bar from 0 with its mark, and the
    // wide bar that takes the finger.
    auto* bar = panel(12, 218, 253, 42, ebyStyle198, true, "w5150");
    // The readout, both thin bars and the wide bar share this one model, which is also on knob 2,
    // so a change made by finger or knob reaches all of them.
    UIF::CUIFValueModel* const shownOffset = offset;
    auto* percent =
        CTreeBuilder::shape(new UIF::CUIFPanel(42, 0, 35, 40, new UIF::CUIFMultipliedValueModel(shownOffset, kPercent)),
                            ebyStyle258, false);
    CTreeBuilder::attach(bar, percent);
    auto* fromZero =
        CTreeBuilder::shape(new UIF::CUIFBarGraph(84, 19, 155, 4, shownOffset), styleWhiteFillThreeStates, false);
    fromZero->setMarker(kOffsetMark);
    fromZero->setShowRange(true);
    CTreeBuilder::attach(bar, fromZero);
    auto* reference =
        CTreeBuilder::shape(new UIF::CUIFBarGraph(84, 19, 155, 4, shownOffset), stylePressedTextFont5, false);
    // This bar follows the model's reference value instead of its present one, and so places the
    // second mark.
    reference->setShowReferenceValue(true);
    reference->setMarker(kReferenceMark);
    CTreeBuilder::attach(bar, reference);
    CTreeBuilder::attach(bar,
                         CTreeBuilder::shape(new UIF::CUIFPanel(127, 6, 30, 30, kReferenceMark), ebyStyle260, false));
    CTreeBuilder::attach(bar, CTreeBuilder::shape(new UIF::CUIFPanel(171, 0, 43, 43, kOffsetMark), ebyStyle261, false));
    auto* slider =
        CTreeBuilder::shape(new UIF::CUIFBarGraph(0, 9, 260, 63, shownOffset), styleNormalSelectedFlat, false);
    slider->setMode(true);
    slider->setOwnDrawing(true);
    CTreeBuilder::attach(bar, slider);
    CTreeBuilder::attach(page, bar);
    return page;
}

UIF::CUIFPanel* CUIWinEmbroidery::buildThreadMenuColumn(CTreeBuilder& builder)
{
    auto* column = panel(430, 0, 50, kHeight, ebyStyle055, true);
    auto* threads =
        CTreeBuilder::shape(new UIF::CUIFActionButton(2, 139, 48, 60), styleNormalSelectedFlat, true, "w0402");
    // Returns to the stop-layer page from the other two. If the wheel is open, this hides its page
    // and so applies the turn.
    builder.selectCard(threads, CTreeBuilder::EWhen::kClick, m_threadDeck, kStopLayerPage);
    // The symbol follows the stop-layer mode: 1 on the list pages, 0 while the wheel is open.
    CTreeBuilder::attach(threads,
                         CTreeBuilder::shape(new UIF::CUIFPanel(8, 9, 30, 18, m_stopLayerMode), ebyStyle209, false));
    CTreeBuilder::attach(column, threads);
    // The stitch-out first, then the escape.
    auto* stitchOut =
        CTreeBuilder::shape(new UIF::CUIFActionButton(2, 207, 48, 60), styleNormalSelectedFlat, false, "w0361");
    click(stitchOut, getActionEbyStitchOut());
    click(stitchOut, getActionEbyEscape());
    CTreeBuilder::attach(column, stitchOut);
    auto* actions =
        CTreeBuilder::shape(new UIF::CUIFActionButton(2, 3, 48, 60), styleNormalSelectedFlat, false, "w4971");
    // Selects another view in the window's control, so this key leaves the thread colour view,
    // unlike the one above that changes pages inside it.
    clickSelect(actions, getControl(), static_cast<float>(kViewDesignActions));
    CTreeBuilder::attach(column, actions);
    auto* edit = CTreeBuilder::shape(new UIF::CUIFActionButton(2, 72, 48, 60), styleNormalSelectedFlat, false, "w0134");
    click(edit, getActionEbyEditDesign());
    CTreeBuilder::attach(column, edit);
    return column;
}

// Two cards of equal size in one deck, chosen by m_threadStepper. Nothing in this method switches
// them; the show and hide actions of the colour wheel page do, so the model must exist before this
// runs.
UIF::CUIFPanel* CUIWinEmbroidery::buildThreadStepper()
{
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    auto* const selector =
        design != nullptr
            ? static_cast<UICEby::CUICEbyCombinedDesign::CModelStopLayerSelector*>(design->getModelStopLayerSelector())
            : nullptr;
    auto* frame = panel(8, 221, 149, 44, ebyStyle056, true);
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 149, 44, m_threadStepper), styleNormalTextFont5, true);
    CTreeBuilder::rangeDeck(deck, 2);

    auto* layers = panel(0, 0, 149, 44, styleNormalFrameFlat, true);
    UIF::CUIFValueModel* const layerModel = selector;
    auto layerStep = [layerModel](std::int16_t x, Look look, const char* help, float step) {
        auto* key = CTreeBuilder::shape(new UIF::CUIFValueButton(x, 1, 51, 42, layerModel), look, false, help);
        key->setPressMode(kAutoRepeat);
        key->setWrapAround(false);
        // As with the chart keys, only the backward step is written; the forward key keeps the
        // button's default.
        if (step < 0.0f) {
            key->setStep(step);
        }
        return key;
    };
    CTreeBuilder::attach(layers, layerStep(1, ebyStyle262, "w5016", -1.0f));
    UIF::CUIFValueModel* const type = selector != nullptr ? selector->getModelStopLayerType() : nullptr;
    CTreeBuilder::attach(layers,
                         typeIcons(new UIF::CUIFCardDeck(59, 4, 33, 35, type), styleNormalFrame7, kStepperIcons));
    CTreeBuilder::attach(layers, layerStep(97, ebyStyle263, "w5015", 1.0f));
    CTreeBuilder::attach(deck, layers);

    // The process's stack with the add entry steps through the designs.
    UICEby::CUICEbyModelDesignStackAdd* const stack = createModelDesignStackAdd();
    auto* designs = panel(0, 0, 149, 44, styleNormalFrameFlat, true);
    // The direction is a choice, not a signed step: 0 for the left key, 1 for the right. The key's
    // model and its click action are made from the same stack and direction and must agree.
    auto designStep = [stack](std::int16_t x, Look look, const char* help, std::int32_t direction) {
        auto* key = CTreeBuilder::shape(
            new UIF::CUIFActionButton(x, 1, 51, 42, EbyTree::stackStepModel(stack, direction)), look, false, help);
        click(key, EbyTree::stackStepAction(stack, direction));
        // These are action buttons, so each repeat runs the click action again; there is no step
        // or wrap-around to set as on the stop-layer keys.
        key->setPressMode(kAutoRepeat);
        return key;
    };
    CTreeBuilder::attach(designs, designStep(1, ebyStyle264, "w5147", 0));
    CTreeBuilder::attach(designs, panel(59, 4, 33, 35, ebyStyle265, false));
    CTreeBuilder::attach(designs, designStep(97, ebyStyle266, "w5148", 1));
    CTreeBuilder::attach(deck, designs);
    CTreeBuilder::attach(frame, deck);
    return frame;
}

}  // namespace UIM43
