// The sewing window's status bar: the 54-pixel column of the machine-setting cells (thread tension, presser foot, pressure, needle and stitch plate, feed dog, bobbin), each opening the screen where its setting is changed.
#include "UIM43/sewing/CUIWinSewing.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/shared/CUIModelLowerBobbinFillLevel.h"
#include "UIM43/sewing/CUISubAppSewing.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/sewing/SewingZrgLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICI/CUIParamAdapter.h"
#include "UICSew/CUICSewSmallModels.h"
#include "UICUtil/CModelParamToBitmap.h"
#include "UICUtil/CUIModelFoot.h"
#include "UICUtil/CUIModelFootItems.h"
#include "UICUtil/CUIModelIsSubSystemRegistered.h"
#include "UICUtil/CUIModelModifiedPercentage.h"
#include "UICUtil/CUIModelVectorParam.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFGridPanel.h"
#include "UIF/CUIFPanel.h"

#include <iterator>
#include <span>

namespace UIM43 {

namespace {

constexpr std::int16_t kBarWidth = 54;
constexpr std::int16_t kBarHeight = 272;

// The parameters the cells follow.
constexpr std::int32_t kThreadTensionId = 14;
// The offset takes part in the first cell's selected state only; the icon there follows the
// tension itself.
constexpr std::int32_t kThreadTensionOffsetId = 15;
constexpr std::int32_t kFeedDogIsUpId = 55;
constexpr std::int32_t kStitchPlateNamesId = 211;
constexpr std::int32_t kPresserFootPressureId = 316;
constexpr std::int32_t kStitchPlateNameId = 525;
constexpr std::int32_t kNeedleNameId = 534;
constexpr const char* kNeedlePicturePrefix = "IconStatusBarIconsNeedleSmallAlternate_";
constexpr const char* kNeedleHelpPrefix = "needle_";
// The component whose presence shows the bobbin's fill level.
constexpr const char* kFillLevelComponent = "LTO";

// The screens of the main deck the cells open.
constexpr std::int32_t kThreadTensionScreen = 7;
constexpr std::int32_t kPresserFootScreen = 8;
constexpr std::int32_t kPressureScreen = 9;
constexpr std::int32_t kFeedDogScreen = 10;
constexpr std::int32_t kNeedleScreen = 12;
constexpr std::int32_t kBobbinScreen = 13;

// Five plates or more: the last index of the plate list is above 3.9.
constexpr std::int32_t kCompareGreater = 3;
constexpr std::int32_t kCompareMaximum = 2;
// The limit lies between two whole indices, so a float comparison cannot fall on the edge: four
// plates end at index 3, which is not above 3.9, and five end at index 4, which is.
constexpr float kFourPlatesLastIndex = 3.9f;
// The blink deck's next picture every 15 kit ticks (750 ms).
constexpr std::int32_t kBlinkTicks = 15;

// The ten tension icons, lowest tension first.
constexpr CTreeBuilder::Look kTensionIcons[] = {
    styleICONSTATUSBARTHREADTENSION,
    styleICONSTATUSBARTHREADTENSIONALTERNATE09,
    styleICONSTATUSBARTHREADTENSIONALTERNATE08,
    styleICONSTATUSBARTHREADTENSIONALTERNATE07,
    styleICONSTATUSBARTHREADTENSIONALTERNATE06,
    styleICONSTATUSBARTHREADTENSIONALTERNATE05,
    styleICONSTATUSBARTHREADTENSIONALTERNATE04,
    styleICONSTATUSBARTHREADTENSIONALTERNATE03,
    styleICONSTATUSBARTHREADTENSIONALTERNATE02,
    styleICONSTATUSBARTHREADTENSIONALTERNATE,
};

// The stitch-plate labels: up to four plates, then five or more.
constexpr CTreeBuilder::Look kShortPlateLabels[] = {styleText5P5Mm, styleText0Mm, styleTextCut};
// A label's position is the index of its plate in the list of plate names, because the deck that
// shows it is driven by that index. Reordering a row here puts the wrong text beside the needle.
constexpr CTreeBuilder::Look kLongPlateLabels[] = {styleText9Mm, styleText5P5Mm_2, styleText0Mm, styleTextPunch,
                                                   styleTextCut};

// Pass true for `container` when the panel will get children; the panels in this file that have
// something attached to them do so, and the plain pictures pass false.
UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, CTreeBuilder::Look look,
                      bool container)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height), look, container);
}

}  // namespace

UIF::CUIFValueModel* CUIWinSewing::modelPatternSelectionType()
{
    if (UIF::CUIFValueModel* const model = getPatternSelectionTypeModel()) {
        return model;
    }
    if (m_selectionTypeStandIn == nullptr) {
        // The controller's type model ranges to 9.
        m_selectionTypeStandIn = new CFixedRangeModel(9.0f);
        m_selectionTypeStandIn->retain();
    }
    return m_selectionTypeStandIn;
}

// Nests bar, background and grid, and puts six cells in the grid's single column. The cells'
// clicks refer to m_mainDeck, so the main deck has to be made before this is called. The returned
// bar has no parent yet; the caller attaches it.
UIF::CUIFPanel* CUIWinSewing::statusBar(CTreeBuilder& builder)
{
    auto* bar = panel(0, 0, kBarWidth, kBarHeight, styleNormalFrameFlat, true);
    auto* background = panel(0, 0, kBarWidth, kBarHeight, stylePANELSTATUSBARBACKGROUND, true);
    auto* grid = CTreeBuilder::shape(new UIF::CUIFGridPanel(0, 0, kBarWidth, kBarHeight), styleNormalFrameThin, true);
    // With one column the order of the attach calls is the order of the cells from top to bottom,
    // so a new cell has to be attached at its place in the sequence.
    grid->setColumns(1);
    grid->setMargins(3, 0, 3, 3);
    grid->setCellSize(50, 0);

    // 1: thread tension, selected while the tension or its offset is.
    auto* tensionState =
        new UIF::CUIFValueStateModel(getParamAdapter(kThreadTensionId),
                                     new UIF::CUIFMultipleSelectedPresentationModel(
                                         getParamAdapter(kThreadTensionId), getParamAdapter(kThreadTensionOffsetId)));
    // The button takes a single model, so the state model joins two sources: the value comes from
    // the tension parameter and the selected state from the tension or its offset.
    auto* tension =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 54, 45, tensionState), styleFrame1States026, true, "w0230");
    builder.selectCard(tension, CTreeBuilder::EWhen::kClick, m_mainDeck, kThreadTensionScreen);
    // Its own -100..100 range, mapped onto the ten icons.
    auto* tensionIcons = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 0, 48, 44,
                              new UICUtil::CUIModelModifiedPercentage(getParamAdapter(kThreadTensionId), false)),
        styleFrame1States0, true);
    // The proportional mode spreads the model's range over the cards, so -100 shows the first icon
    // and 100 the last. The card count is taken from the table, so adding an icon there narrows
    // the share of each one without another change here.
    CTreeBuilder::rangeDeck(tensionIcons, static_cast<std::int32_t>(std::size(kTensionIcons)),
                            UIF::CUIFCardDeck::kModeProportional);
    for (const CTreeBuilder::Look look : kTensionIcons) {
        CTreeBuilder::attach(tensionIcons, panel(0, 0, 48, 44, look, false));
    }
    CTreeBuilder::attach(tension, tensionIcons);
    CTreeBuilder::attach(grid, tension);

    // 2: presser foot, with the attached foot's button over it.
    auto* foot =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 45, 54, 44), styleICONSTATUSBARPRESSERFOOT, true, "w0236");
    builder.selectCard(foot, CTreeBuilder::EWhen::kClick, m_mainDeck, kPresserFootScreen);
    auto* footHolder = panel(0, 0, 54, 44, applyCentredTextStyle, true);
    auto* footFrame = panel(0, 0, 54, 44, styleNormalFrameThin, true);
    auto* realFoot = CTreeBuilder::shape(
        new UIF::CUIFActionButton(0, 0, 54, 44, UICUtil::CUIModelFoot::getInstance()->getModelRealFoot()),
        styleICONSTATUSBARPRESSERFOOT_2, false, "w0236");
    // This button is as large as the cell and lies over the outer one, so it carries the same
    // click action; otherwise a touch on the attached foot's picture would not open the
    // presser-foot screen.
    builder.selectCard(realFoot, CTreeBuilder::EWhen::kClick, m_mainDeck, kPresserFootScreen);
    CTreeBuilder::attach(footFrame, realFoot);
    CTreeBuilder::attach(footHolder, footFrame);
    CTreeBuilder::attach(foot, footHolder);
    CTreeBuilder::attach(grid, foot);

    // 3: presser-foot pressure.
    auto* pressureCell = panel(0, 89, 54, 44, applyCentredTextStyle, true);
    auto* pressureHolder = panel(0, 0, 54, 44, styleNormalFrameThin, true);
    auto* pressure =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 54, 44, getParamAdapter(kPresserFootPressureId)),
                            styleICONSTATUSBARPRESSERFOOTPRESSURE, false, "w5010");
    builder.selectCard(pressure, CTreeBuilder::EWhen::kClick, m_mainDeck, kPressureScreen);
    CTreeBuilder::attach(pressureHolder, pressure);
    CTreeBuilder::attach(pressureCell, pressureHolder);
    CTreeBuilder::attach(grid, pressureCell);

    // 4: needle, whose picture follows the needle's name; enabled only
    // while a pattern may be chosen.
    auto* needle =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 134, 54, 50,
                                                      new UICUtil::CUIBitmapStreamFactory::CModelParamToBitmap(
                                                          kNeedleNameId, kNeedlePicturePrefix, kNeedleHelpPrefix)),
                            styleFrame1States02_2, true, "w5297");
    // The constructor's model supplies the needle's picture and help key, while this one is a
    // second, separate model that decides whether the button can be used. Setting it does not
    // replace the picture's source.
    needle->setValueModel(modelPatternSelectionType());
    builder.selectCard(needle, CTreeBuilder::EWhen::kClick, m_mainDeck, kNeedleScreen);
    // The comparison looks at the highest index of the plate list, not at the mounted plate, so
    // changing the plate does not switch the label set. Its result, 0 or 1, is the card number of
    // the deck below.
    auto* manyPlates =
        new UIF::CUIFValueModelComparison(new UICUtil::CUIModelVectorParam(kStitchPlateNamesId, kStitchPlateNameId),
                                          kCompareGreater, kFourPlatesLastIndex, kCompareMaximum);
    auto* plates = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 54, 50, manyPlates), applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(plates, 2);
    // The short row has to come first: a false comparison is 0 and shows the first card, a true
    // one shows the second. Both passes build their own card and their own inner deck.
    for (const std::span<const CTreeBuilder::Look> labels : {std::span<const CTreeBuilder::Look>(kShortPlateLabels),
                                                             std::span<const CTreeBuilder::Look>(kLongPlateLabels)}) {
        auto* card = panel(0, 0, 54, 50, styleNormalFrameThin, true);
        // The inner deck follows the mounted plate's index in the list, so with the long labels
        // index 3 shows the fourth one, the punch text. It has its own model object, separate from
        // the one wrapped in the comparison.
        auto* current = CTreeBuilder::shape(
            new UIF::CUIFCardDeck(0, 0, 54, 50,
                                  new UICUtil::CUIModelVectorParam(kStitchPlateNamesId, kStitchPlateNameId)),
            styleNormalFrameFlat, true);
        CTreeBuilder::rangeDeck(current, static_cast<std::int32_t>(labels.size()));
        for (const CTreeBuilder::Look look : labels) {
            CTreeBuilder::attach(current, panel(0, 0, 54, 50, look, false));
        }
        CTreeBuilder::attach(card, current);
        CTreeBuilder::attach(plates, card);
    }
    CTreeBuilder::attach(needle, plates);
    // The alert while the pattern is wider than the mounted plate; the
    // process-wide model keeps its own reference.
    CTreeBuilder::attach(
        needle,
        CTreeBuilder::shape(new UIF::CUIFPanel(32, 0, 24, 30, UICSew::CUICSewModelStitchPlateAlerted::getInstance()),
                            styleICONBANDEROLERIGHTALERT, false));
    CTreeBuilder::attach(grid, needle);

    // 5: feed dog.
    auto* feedDog = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 183, 54, 44, getParamAdapter(kFeedDogIsUpId)),
                                        styleICONSTATUSBARFEEDDOG, false, "w4934");
    builder.selectCard(feedDog, CTreeBuilder::EWhen::kClick, m_mainDeck, kFeedDogScreen);
    CTreeBuilder::attach(grid, feedDog);

    // 6: bobbin: the plain button, or the fill level where a component
    // measures it.
    auto* bobbin = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(
            0, 230, 54, 44,
            new UIF::CUIFPresentationToValueModel(new UICUtil::CUIModelIsSubSystemRegistered(kFillLevelComponent))),
        applyCentredTextStyle, true);
    // Card 0 is the plain button and card 1 the measured level, matching the 0 or 1 that the
    // registration model gives. The two cards must be attached in that order.
    CTreeBuilder::rangeDeck(bobbin, 2);
    auto* plain = panel(0, 0, 54, 44, styleNormalFrameFlat, true);
    auto* plainButton =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 48, 44), styleICONSTATUSBARBOBBIN, false, "w5047");
    builder.selectCard(plainButton, CTreeBuilder::EWhen::kClick, m_mainDeck, kBobbinScreen);
    CTreeBuilder::attach(plain, plainButton);
    CTreeBuilder::attach(bobbin, plain);
    auto* measured = panel(0, 0, 54, 44, styleNormalFrameFlat, true);
    auto* fillLevel = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 0, 48, 44, CUIModelLowerBobbinFillLevel::getInstance()), styleNormalFrameFlat, true);
    // In this mode a value that no card claims shows the last card. The blinking picture is
    // therefore attached after the normal one and serves as the fallback.
    CTreeBuilder::rangeDeck(fillLevel, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    auto* full = panel(0, 0, 48, 44, styleNormalFrameFlat, true);
    auto* fullButton =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 48, 44), styleICONSTATUSBARBOBBINNORMAL, false, "w5047");
    builder.selectCard(fullButton, CTreeBuilder::EWhen::kClick, m_mainDeck, kBobbinScreen);
    CTreeBuilder::attach(full, fullButton);
    CTreeBuilder::attach(fillLevel, full);
    auto* low = panel(0, 0, 48, 44, styleNormalFrameFlat, true);
    // Restarts on its first picture whenever it is shown.
    auto* blink = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 48, 44), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(blink, 2);
    // Two pictures of 750 ms each give a full blink every 1.5 seconds. The deck has no model, so
    // the timer alone moves it on.
    blink->setAutoAdvance(kBlinkTicks);
    CTreeBuilder::attach(blink, panel(0, 0, 48, 44, styleICONSTATUSBARBOBBIN_2, false));
    CTreeBuilder::attach(blink, panel(4, 0, 48, 44, styleICONSTATUSBARICONSBOBBIN, false));
    CTreeBuilder::attach(low, blink);
    CTreeBuilder::attach(fillLevel, low);
    CTreeBuilder::attach(measured, fillLevel);
    CTreeBuilder::attach(bobbin, measured);
    CTreeBuilder::attach(grid, bobbin);

    CTreeBuilder::attach(background, grid);
    CTreeBuilder::attach(bar, background);
    return bar;
}

}  // namespace UIM43
