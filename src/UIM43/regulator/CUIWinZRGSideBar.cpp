// The stitch-regulator window's side bar: the column of machine-state entries (thread tension, presser foot, pressure, needle and stitch plate, feed dog, lower bobbin) that every view carries, each entry opening its view.
#include "UIM43/regulator/CUIWinZRG.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/shared/CUIModelLowerBobbinFillLevel.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/shared/SharedLooks.h"
#include "UIM43/regulator/ZrgLooks.h"

#include "UICUtil/CModelParamToBitmap.h"
#include "UICUtil/CUIModelFoot.h"
#include "UICUtil/CUIModelFootItems.h"
#include "UICUtil/CUIModelIsSubSystemRegistered.h"
#include "UICUtil/CUIModelModifiedPercentage.h"
#include "UICUtil/CUIModelVectorParam.h"
#include "UICI/CUIParamAdapter.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFGridPanel.h"
#include "UIF/CUIFPanel.h"

#include <array>

namespace UIM43 {

namespace {

using EWhen = CTreeBuilder::EWhen;

constexpr std::int16_t kBarWidth = 54;
constexpr std::int16_t kBarHeight = 272;
constexpr std::int16_t kEntryHeight = 44;
constexpr std::int16_t kIconWidth = 48;

// The parameters the entries show.
constexpr std::int32_t kThreadTensionId = 14;
constexpr std::int32_t kThreadTensionOffsetId = 15;
constexpr std::int32_t kFeedDogIsUpId = 55;
constexpr std::int32_t kPlateNamesId = 211;
constexpr std::int32_t kFootPressureId = 316;
constexpr std::int32_t kPlateNameId = 525;
constexpr std::int32_t kNeedleNameId = 534;

// The views the entries open.
constexpr std::int32_t kThreadTensionView = 1;
constexpr std::int32_t kFootPressureView = 2;
constexpr std::int32_t kFeedDogView = 3;
constexpr std::int32_t kNeedleView = 4;
constexpr std::int32_t kBobbinView = 5;

// The plate deck shows the five-plate labels above this many plates less one.
constexpr float kFivePlatesAbove = 3.9f;
constexpr std::int32_t kCompareGreater = 3;
constexpr std::int32_t kCompareMaximum = 2;
// The plate alert's corner panel, in the needle entry.
constexpr std::int16_t kPlateAlertTop = 20;
// 15 ticks of 50 ms.
constexpr std::int32_t kBobbinBlinkTicks = 15;

// Card 0 icon 10 down to card 9, the unnumbered icon.
constexpr std::array<CTreeBuilder::Look, 10> kTensionIcons = {
    styleZrgThreadTensionIcon10, styleZrgThreadTensionIcon09, styleZrgThreadTensionIcon08, styleZrgThreadTensionIcon07,
    styleZrgThreadTensionIcon06, styleZrgThreadTensionIcon05, styleZrgThreadTensionIcon04, styleZrgThreadTensionIcon03,
    styleZrgThreadTensionIcon02, styleZrgThreadTensionIcon01};

constexpr std::array<CTreeBuilder::Look, 3> kThreePlateLabels = {
    styleZrgPlateLabel5p5mmGrey, styleZrgPlateLabel0mmYellow, styleZrgPlateLabelCutYellow};
constexpr std::array<CTreeBuilder::Look, 5> kFivePlateLabels = {
    styleZrgPlateLabel9mmGrey, styleZrgPlateLabel5p5mmYellow, styleZrgPlateLabel0mmYellow,
    styleZrgPlateLabelPunchYellow, styleZrgPlateLabelCutYellow};

// The current plate's index among the available ones; each deck its own.
UIF::CUIFValueModel* plateModel()
{
    return new UICUtil::CUIModelVectorParam(kPlateNamesId, kPlateNameId);
}

// A framed entry of the pressure rows: panel, frame, then `inner`.
UIF::CUIFPanel* framedEntry(std::int16_t y, UIF::CUIFWidget* inner)
{
    auto* entry = CTreeBuilder::shape(new UIF::CUIFPanel(0, y, kBarWidth, kEntryHeight), applyCentredTextStyle, true);
    auto* frame = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kBarWidth, kEntryHeight), styleNormalFrameThin, true);
    CTreeBuilder::attach(frame, inner);
    CTreeBuilder::attach(entry, frame);
    return entry;
}

}  // namespace

UIF::CUIFPanel* CUIWinZRG::buildSideBar(CTreeBuilder& builder, UIF::CUIFCardDeck* views)
{
    auto* bar = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kBarWidth, kBarHeight), styleNormalFrameFlat, true);
    auto* background =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kBarWidth, kBarHeight), styleZrgSideBarBackground, true);
    auto* grid = CTreeBuilder::shape(new UIF::CUIFGridPanel(0, 0, kBarWidth, kBarHeight), styleNormalFrameThin, true);
    grid->setColumns(1);
    grid->setMargins(3, 0, 3, 3);
    grid->setCellSize(50, 0);

    // Thread tension: the tension as text, selected with the tension or its
    // offset; the icon follows the tension's deviation from its default.
    UICI::CUIParamAdapter* const tension = getParamAdapter(kThreadTensionId);
    auto* tensionEntry = CTreeBuilder::shape(
        new UIF::CUIFActionButton(
            0, 0, kBarWidth, 45,
            new UIF::CUIFValueStateModel(tension, new UIF::CUIFMultipleSelectedPresentationModel(
                                                      tension, getParamAdapter(kThreadTensionOffsetId)))),
        styleZrgSideBarThreadTensionButton, true, "w0230");
    builder.selectCard(tensionEntry, EWhen::kClick, views, kThreadTensionView);
    auto* icons = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 0, kIconWidth, kEntryHeight, new UICUtil::CUIModelModifiedPercentage(tension, false)),
        styleZrgSideBarTensionIconDeck, true);
    CTreeBuilder::rangeDeck(icons, static_cast<std::int32_t>(kTensionIcons.size()),
                            UIF::CUIFCardDeck::kModeProportional);
    for (const CTreeBuilder::Look look : kTensionIcons) {
        CTreeBuilder::attach(icons,
                             CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kIconWidth, kEntryHeight), look, false));
    }
    CTreeBuilder::attach(tensionEntry, icons);
    CTreeBuilder::attach(grid, tensionEntry);

    // Presser foot: shows the attached foot; a press opens nothing.
    auto* footEntry = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 45, kBarWidth, kEntryHeight),
                                          styleZrgSideBarPresserFootButton, true, "w0236");
    auto* footPanel =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kBarWidth, kEntryHeight), applyCentredTextStyle, true);
    auto* footFrame =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kBarWidth, kEntryHeight), styleNormalFrameThin, true);
    CTreeBuilder::attach(footFrame, CTreeBuilder::shape(new UIF::CUIFActionButton(
                                                            0, 0, kBarWidth, kEntryHeight,
                                                            UICUtil::CUIModelFoot::getInstance()->getModelRealFoot()),
                                                        styleZrgSideBarPresserFootButtonText, false, "w0236"));
    CTreeBuilder::attach(footPanel, footFrame);
    CTreeBuilder::attach(footEntry, footPanel);
    CTreeBuilder::attach(grid, footEntry);

    // Pressure: the value with its icon, and the icon alone, at one place.
    auto* pressure =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, kBarWidth, kEntryHeight, getParamAdapter(kFootPressureId)),
                            styleZrgSideBarFootPressureButtonText, false, "w5010");
    builder.selectCard(pressure, EWhen::kClick, views, kFootPressureView);
    CTreeBuilder::attach(grid, framedEntry(89, pressure));
    auto* pressureIcon = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, kBarWidth, kEntryHeight),
                                             styleZrgSideBarFootPressureButton, false, "w5010");
    builder.selectCard(pressureIcon, EWhen::kClick, views, kFootPressureView);
    CTreeBuilder::attach(grid, framedEntry(89, pressureIcon));

    CTreeBuilder::attach(grid, sideBarNeedleEntry(builder, views));

    // Feed dog: the normal icon while it is up.
    auto* feedDog =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 183, kBarWidth, kEntryHeight, getParamAdapter(kFeedDogIsUpId)),
                            styleZrgSideBarFeedDogButton, false, "w4934");
    builder.selectCard(feedDog, EWhen::kClick, views, kFeedDogView);
    CTreeBuilder::attach(grid, feedDog);

    CTreeBuilder::attach(grid, sideBarBobbinDeck(builder, views));
    CTreeBuilder::attach(background, grid);
    CTreeBuilder::attach(bar, background);
    return bar;
}

UIF::CUIFWidget* CUIWinZRG::sideBarNeedleEntry(CTreeBuilder& builder, UIF::CUIFCardDeck* views)
{
    // The inserted needle's picture; presses only while a pattern selection
    // allows it.
    auto* needle = CTreeBuilder::shape(
        new UIF::CUIFActionButton(0, 134, kBarWidth, 50,
                                  new UICUtil::CUIBitmapStreamFactory::CModelParamToBitmap(
                                      kNeedleNameId, "IconStatusBarIconsNeedleSmallAlternate_", "needle_")),
        styleModelPictureTop3, true, "w5297");
    needle->setValueModel(modelPatternSelectionType());
    builder.selectCard(needle, EWhen::kClick, views, kNeedleView);

    // Five labels from five plates on, else three; the label of the current
    // plate's index.
    auto* plates = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(
            0, 0, kBarWidth, 50,
            new UIF::CUIFValueModelComparison(plateModel(), kCompareGreater, kFivePlatesAbove, kCompareMaximum)),
        applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(plates, 2);
    const auto labelCard = [](const auto& looks) {
        auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kBarWidth, 50), styleNormalFrameThin, true);
        // Each label's user value is its position: a plate index past the
        // last label (four plates on the three-label card) shows none.
        auto* labels =
            CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kBarWidth, 50, plateModel()), styleNormalFrameFlat, true);
        CTreeBuilder::rangeDeck(labels, static_cast<std::int32_t>(looks.size()), UIF::CUIFCardDeck::kModeUserValue);
        std::int32_t position = 0;
        for (const CTreeBuilder::Look look : looks) {
            CTreeBuilder::attachCard(labels, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kBarWidth, 50), look, false),
                                     position++);
        }
        CTreeBuilder::attach(card, labels);
        return card;
    };
    CTreeBuilder::attach(plates, labelCard(kThreePlateLabels));
    CTreeBuilder::attach(plates, labelCard(kFivePlateLabels));
    CTreeBuilder::attach(needle, plates);
    // The plate's alert stands at the right below the label's row: at the top it would reach over the label's
    // end ("0mm"), and beside the needle's picture both stay readable.
    CTreeBuilder::attach(needle,
                         CTreeBuilder::shape(new UIF::CUIFPanel(32, kPlateAlertTop, 24, 30, modelStitchPlateAlerted()),
                                             styleZrgSideBarAlertBanderole, false));
    return needle;
}

UIF::CUIFWidget* CUIWinZRG::sideBarBobbinDeck(CTreeBuilder& builder, UIF::CUIFCardDeck* views)
{
    // The plain key without the bobbin monitor ("LTO"), else its fill level.
    auto* bobbin = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 230, kBarWidth, kEntryHeight,
                              new UIF::CUIFPresentationToValueModel(new UICUtil::CUIModelIsSubSystemRegistered("LTO"))),
        applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(bobbin, 2);
    const auto key = [&](CTreeBuilder::Look look) {
        auto* made =
            CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, kIconWidth, kEntryHeight), look, false, "w5047");
        builder.selectCard(made, EWhen::kClick, views, kBobbinView);
        return made;
    };
    auto* plain = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kBarWidth, kEntryHeight), styleNormalFrameFlat, true);
    CTreeBuilder::attach(plain, key(styleZrgSideBarBobbinButton));
    CTreeBuilder::attach(bobbin, plain);

    auto* monitored =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kBarWidth, kEntryHeight), styleNormalFrameFlat, true);
    // Level 0 the key; any warning grade the last card, a blinking bobbin.
    auto* levels = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 0, kIconWidth, kEntryHeight, CUIModelLowerBobbinFillLevel::getInstance()),
        styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(levels, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    auto* full = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kIconWidth, kEntryHeight), styleNormalFrameFlat, true);
    CTreeBuilder::attach(full, key(styleZrgSideBarBobbinLevelButton));
    CTreeBuilder::attachCard(levels, full, 0);
    auto* warning = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kIconWidth, kEntryHeight), styleNormalFrameFlat, true);
    auto* blink =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kIconWidth, kEntryHeight), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(blink, 2);
    blink->setAutoAdvance(kBobbinBlinkTicks);
    CTreeBuilder::attach(blink, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kIconWidth, kEntryHeight),
                                                    styleZrgBobbinBlinkIconNormal, false));
    CTreeBuilder::attach(blink, CTreeBuilder::shape(new UIF::CUIFPanel(4, 0, kIconWidth, kEntryHeight),
                                                    styleZrgBobbinBlinkIconAlternate, false));
    CTreeBuilder::attach(warning, blink);
    CTreeBuilder::attachCard(levels, warning, 0);
    CTreeBuilder::attach(monitored, levels);
    CTreeBuilder::attach(bobbin, monitored);
    return bobbin;
}

}  // namespace UIM43
