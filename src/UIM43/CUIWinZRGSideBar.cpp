// The side bar that every view of the stitch-regulator window carries: entries for the thread tension, the presser
// foot, its pressure, the needle and stitch plate, the feed dog and the lower bobbin, each opening its view.
#include "UIM43/CUIWinZRG.h"

#include "UIM43/CTreeBuilder.h"
#include "UIM43/CUIModelLowerBobbinFillLevel.h"
#include "UIM43/CUISubAppZRG.h"
#include "UIM43/MsgBoxLooks.h"
#include "UIM43/SharedLooks.h"
#include "UIM43/ZrgLooks.h"

#include "UICI/CUIParamAdapter.h"
#include "UICSew/CUICSewControl.h"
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

namespace UIM43 {

namespace {

using Look = CTreeBuilder::Look;

// The parameters the entries show.
constexpr std::int32_t kThreadTension = 14;
constexpr std::int32_t kThreadTensionOffset = 15;
constexpr std::int32_t kFeedDogIsUp = 55;
constexpr std::int32_t kStitchPlateNames = 211;
constexpr std::int32_t kPresserFootPressure = 316;
constexpr std::int32_t kStitchPlateName = 525;
constexpr std::int32_t kNeedleName = 534;
// The views the entries open.
constexpr std::int32_t kViewThreadTension = 1;
constexpr std::int32_t kViewFootPressure = 2;
constexpr std::int32_t kViewFeedDog = 3;
constexpr std::int32_t kViewNeedle = 4;
constexpr std::int32_t kViewLowerBobbin = 5;
// The five-plate labels from an upper limit above this.
constexpr float kFivePlatesAbove = 3.9f;
constexpr std::int32_t kComparisonGreater = 3;
constexpr std::int32_t kComparedMaximum = 2;
// The blinking bobbin: a card every 15 ticks of 50 ms.
constexpr std::int32_t kBlinkTicks = 15;
constexpr const char* kNeedleBitmapBase = "IconStatusBarIconsNeedleSmallAlternate_";
constexpr const char* kBobbinSubsystem = "LTO";

constexpr Look kTensionIcons[] = {styleZrgThreadTensionIcon10, styleZrgThreadTensionIcon09, styleZrgThreadTensionIcon08,
                                  styleZrgThreadTensionIcon07, styleZrgThreadTensionIcon06, styleZrgThreadTensionIcon05,
                                  styleZrgThreadTensionIcon04, styleZrgThreadTensionIcon03, styleZrgThreadTensionIcon02,
                                  styleZrgThreadTensionIcon01};
constexpr Look kThreePlates[] = {styleZrgPlateLabel5p5mmGrey, styleZrgPlateLabel0mmYellow, styleZrgPlateLabelCutYellow};
constexpr Look kFivePlates[] = {styleZrgPlateLabel9mmGrey, styleZrgPlateLabel5p5mmYellow, styleZrgPlateLabel0mmYellow,
                                styleZrgPlateLabelPunchYellow, styleZrgPlateLabelCutYellow};

UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, Look look,
                      bool container)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height), look, container);
}

// A deck over `selector` ranged for `cards`, its cards the panels of
// `looks` (width x height at the origin).
UIF::CUIFCardDeck* labelDeck(std::int16_t width, std::int16_t height, UIF::CUIFValueModel* selector, Look look,
                             std::initializer_list<Look> looks)
{
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, width, height, selector), look, true);
    CTreeBuilder::rangeDeck(deck, static_cast<std::int32_t>(looks.size()));
    for (const Look card : looks) {
        CTreeBuilder::attach(deck, panel(0, 0, width, height, card, false));
    }
    return deck;
}

// A frame of `look` holding a framed field: the pressure entries' and the
// foot entry's nesting.
UIF::CUIFPanel* framed(std::int16_t y, UIF::CUIFWidget* field)
{
    auto* entry = panel(0, y, 54, 44, applyCentredTextStyle, true);
    auto* frame = panel(0, 0, 54, 44, styleNormalFrameThin, true);
    CTreeBuilder::attach(frame, field);
    CTreeBuilder::attach(entry, frame);
    return entry;
}

}  // namespace

UIF::CUIFPanel* CUIWinZRG::buildSideBar(CTreeBuilder& builder)
{
    auto* sideBar = panel(0, 0, 54, 272, styleNormalFrameFlat, true);
    auto* background = panel(0, 0, 54, 272, styleZrgSideBarBackground, true);
    auto* grid = CTreeBuilder::shape(new UIF::CUIFGridPanel(0, 0, 54, 272), styleNormalFrameThin, true);
    grid->setColumns(1);
    grid->setMargins(3, 0, 3, 3);
    grid->setCellSize(50, 0);

    // Thread tension: its value, selected with the tension or its offset;
    // the icon follows the tension.
    UIF::CUIFValueModel* const tension = parameterAdapter(kThreadTension);
    auto* tensionEntry = CTreeBuilder::shape(
        new UIF::CUIFActionButton(
            0, 0, 54, 45,
            new UIF::CUIFValueStateModel(tension, new UIF::CUIFMultipleSelectedPresentationModel(
                                                      tension, parameterAdapter(kThreadTensionOffset)))),
        styleZrgSideBarThreadTensionButton, true, "w0230");
    auto* tensionIcons = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 0, 48, 44, new UICUtil::CUIModelModifiedPercentage(tension, false)),
        styleZrgSideBarTensionIconDeck, true);
    CTreeBuilder::rangeDeck(tensionIcons, static_cast<std::int32_t>(std::size(kTensionIcons)),
                            UIF::CUIFCardDeck::kModeProportional);
    for (const Look icon : kTensionIcons) {
        CTreeBuilder::attach(tensionIcons, panel(0, 0, 48, 44, icon, false));
    }
    CTreeBuilder::attach(tensionEntry, tensionIcons);
    builder.selectCard(tensionEntry, CTreeBuilder::EWhen::kClick, m_viewDeck, kViewThreadTension);
    CTreeBuilder::attach(grid, tensionEntry);

    // Presser foot: the attached foot; a press opens nothing.
    auto* footEntry =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 45, 54, 44), styleZrgSideBarPresserFootButton, true, "w0236");
    auto* footField = CTreeBuilder::shape(
        new UIF::CUIFActionButton(0, 0, 54, 44, UICUtil::CUIModelFoot::getInstance()->getModelRealFoot()),
        styleZrgSideBarPresserFootButtonText, false, "w0236");
    CTreeBuilder::attach(footEntry, framed(0, footField));
    CTreeBuilder::attach(grid, footEntry);

    // Presser-foot pressure: the value with its icon, and the icon alone,
    // at one place.
    auto* pressureField =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 54, 44, parameterAdapter(kPresserFootPressure)),
                            styleZrgSideBarFootPressureButtonText, false, "w5010");
    builder.selectCard(pressureField, CTreeBuilder::EWhen::kClick, m_viewDeck, kViewFootPressure);
    CTreeBuilder::attach(grid, framed(89, pressureField));
    auto* pressureIcon =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 54, 44), styleZrgSideBarFootPressureButton, false, "w5010");
    builder.selectCard(pressureIcon, CTreeBuilder::EWhen::kClick, m_viewDeck, kViewFootPressure);
    CTreeBuilder::attach(grid, framed(89, pressureIcon));

    // Needle and stitch plate: the needle's picture, the plate's label (three
    // or five plates), the plate alert.
    auto* needleEntry = CTreeBuilder::shape(
        new UIF::CUIFActionButton(
            0, 134, 54, 50, new UICUtil::CUIBitmapStreamFactory::CModelParamToBitmap(kNeedleName, kNeedleBitmapBase)),
        styleModelPictureTop3, true, "w5297");
    UICSew::CUICSewControl* const control = subApp() != nullptr ? subApp()->controller() : nullptr;
    if (control != nullptr && control->getModelPatternSelectionType() != nullptr) {
        needleEntry->setValueModel(control->getModelPatternSelectionType());
    }
    auto* plates = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(
            0, 0, 54, 50,
            new UIF::CUIFValueModelComparison(new UICUtil::CUIModelVectorParam(kStitchPlateNames, kStitchPlateName),
                                              kComparisonGreater, kFivePlatesAbove, kComparedMaximum)),
        applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(plates, 2);
    for (const bool five : {false, true}) {
        auto* card = panel(0, 0, 54, 50, styleNormalFrameThin, true);
        auto* plateModel = new UICUtil::CUIModelVectorParam(kStitchPlateNames, kStitchPlateName);
        CTreeBuilder::attach(
            card, five ? labelDeck(54, 50, plateModel, styleNormalFrameFlat,
                                   {kFivePlates[0], kFivePlates[1], kFivePlates[2], kFivePlates[3], kFivePlates[4]})
                       : labelDeck(54, 50, plateModel, styleNormalFrameFlat,
                                   {kThreePlates[0], kThreePlates[1], kThreePlates[2]}));
        CTreeBuilder::attach(plates, card);
    }
    CTreeBuilder::attach(needleEntry, plates);
    // The plate's alert model is the sewing screens' (not here yet): the
    // corner shows its text look only.
    CTreeBuilder::attach(needleEntry, panel(32, 0, 24, 30, styleZrgSideBarAlertBanderole, false));
    builder.selectCard(needleEntry, CTreeBuilder::EWhen::kClick, m_viewDeck, kViewNeedle);
    CTreeBuilder::attach(grid, needleEntry);

    // Feed dog: the normal icon while it is up.
    auto* feedDog = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 183, 54, 44, parameterAdapter(kFeedDogIsUp)),
                                        styleZrgSideBarFeedDogButton, false, "w4934");
    builder.selectCard(feedDog, CTreeBuilder::EWhen::kClick, m_viewDeck, kViewFeedDog);
    CTreeBuilder::attach(grid, feedDog);

    // Lower bobbin: the plain key without the bobbin's subsystem, else the
    // fill level: the key at 0, a blinking bobbin for any warning.
    auto* bobbin = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(
            0, 230, 54, 44,
            new UIF::CUIFPresentationToValueModel(new UICUtil::CUIModelIsSubSystemRegistered(kBobbinSubsystem))),
        applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(bobbin, 2);
    auto* plain = panel(0, 0, 54, 44, styleNormalFrameFlat, true);
    auto* plainKey =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 48, 44), styleZrgSideBarBobbinButton, false, "w5047");
    builder.selectCard(plainKey, CTreeBuilder::EWhen::kClick, m_viewDeck, kViewLowerBobbin);
    CTreeBuilder::attach(plain, plainKey);
    CTreeBuilder::attach(bobbin, plain);
    auto* levelCard = panel(0, 0, 54, 44, styleNormalFrameFlat, true);
    auto* levels = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 48, 44, CUIModelLowerBobbinFillLevel::getInstance()),
                                       styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(levels, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    auto* levelKeyCard = panel(0, 0, 48, 44, styleNormalFrameFlat, true);
    auto* levelKey =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 48, 44), styleZrgSideBarBobbinLevelButton, false, "w5047");
    builder.selectCard(levelKey, CTreeBuilder::EWhen::kClick, m_viewDeck, kViewLowerBobbin);
    CTreeBuilder::attach(levelKeyCard, levelKey);
    CTreeBuilder::attachCard(levels, levelKeyCard, 0);
    auto* blinkCard = panel(0, 0, 48, 44, styleNormalFrameFlat, true);
    auto* blink = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 48, 44), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(blink, 2);
    blink->setAutoAdvance(kBlinkTicks);
    CTreeBuilder::attach(blink, panel(0, 0, 48, 44, styleZrgBobbinBlinkIconNormal, false));
    CTreeBuilder::attach(blink, panel(4, 0, 48, 44, styleZrgBobbinBlinkIconAlternate, false));
    CTreeBuilder::attach(blinkCard, blink);
    CTreeBuilder::attachCard(levels, blinkCard, 0);
    CTreeBuilder::attach(levelCard, levels);
    CTreeBuilder::attach(bobbin, levelCard);
    CTreeBuilder::attach(grid, bobbin);

    CTreeBuilder::attach(background, grid);
    CTreeBuilder::attach(sideBar, background);
    return sideBar;
}

}  // namespace UIM43
