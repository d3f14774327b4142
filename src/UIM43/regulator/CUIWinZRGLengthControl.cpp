// The stitch-regulator window's i-dialog length-control column: four segments that choose how the pattern's length is controlled (length counter, the pattern's own length, stitch counter, manual), or their disabled picture while no length control applies.
#include "UIM43/regulator/CUIWinZRG.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/regulator/ZrgLooks.h"

#include "UICSew/CUICSewSmallModels.h"
#include "UICI/CUIParamAdapter.h"

#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

// The segments tile the height without a gap: 49 + 50 + 50 + 49 = 198, so they start at y 0, 49,
// 99 and 149. Both cards of the column use these numbers, so a changed segment height has to be
// carried through both.
constexpr std::int16_t kColumnWidth = 52;
constexpr std::int16_t kColumnHeight = 198;

// The kinds of length control the segments stand for.
constexpr std::int32_t kLengthCounter = 0;
constexpr std::int32_t kPatternLength = 1;
constexpr std::int32_t kManual = 2;
constexpr std::int32_t kStitchCounter = 5;
// No segment uses this value; it goes to the same model class to make the selector that switches
// the column between its two cards.
constexpr std::int32_t kWholeColumn = 6;

// Parameter ids for getParamAdapter. The middle panel's length-control deck uses the same three
// numbers under its own constants, so a renumbering has to reach both files.
constexpr std::int32_t kTaperingLengthId = 304;
constexpr std::int32_t kCuttingSpaceLengthId = 167;
constexpr std::int32_t kDarningLengthId = 395;

// The variant decks over the manual-segment feature show card 0 while
// tapering is on (the model's value 2), card 1 otherwise.
constexpr std::int32_t kTaperingActive = 2;

// The y counts from the parent, not from the column: each call passes 0, because the deck around
// the panel already carries the segment's offset.
UIF::CUIFPanel* plainPanel(std::int16_t y, std::int16_t height, bool container = true)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(0, y, kColumnWidth, height), styleNormalFrameFlat, container);
}

UIF::CUIFCardDeck* twoCardDeck(std::int16_t y, std::int16_t height, UIF::CUIFValueModel* selector, std::int32_t mode)
{
    auto* deck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, y, kColumnWidth, height, selector), styleNormalFrameFlat, true);
    // The mode decides how cards must be attached: by index, the order of attaching counts; by
    // user value, one card needs its value through attachCard and the fallback card has to come
    // last.
    CTreeBuilder::rangeDeck(deck, 2, mode);
    return deck;
}

// A segment: a value button on a new model of its kind; each press asks for
// the kind's change.
UIF::CUIFValueButton* segment(std::int16_t y, std::int16_t height, std::int32_t kind, CTreeBuilder::Look look,
                              bool container, const char* help)
{
    // Pass container as true where a child goes into the button, as with the length labels; the
    // segments without a label pass false.
    return CTreeBuilder::shape(
        new UIF::CUIFValueButton(0, y, kColumnWidth, height, new UICSew::CUICSewModelLengthControlMode(kind)), look,
        container, help);
}

}  // namespace

// Builds both cards with all their variants at once and returns the deck unattached, so the caller
// has to place it. Nothing here switches cards later; the decks follow their selector models.
UIF::CUIFCardDeck* CUIWinZRG::buildLengthControlColumn()
{
    auto* column = CTreeBuilder::shape(new UIF::CUIFCardDeck(9, 7, kColumnWidth, kColumnHeight,
                                                             new UICSew::CUICSewModelLengthControlMode(kWholeColumn)),
                                       styleNormalFrameFlat, true);
    // Neither card is given a value of its own, so the order of attaching makes the disabled
    // picture card 0 and the working bar card 1.
    CTreeBuilder::rangeDeck(column, 2);

    // Card 0: the bar's disabled picture.
    auto* disabled = plainPanel(0, kColumnHeight);
    // These panels have no model, so the picture stays the same for darning and tapering; its
    // middle icons are those of the cutting-space and stitch-counter segments.
    CTreeBuilder::attach(
        disabled, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kColumnWidth, 49), styleZrgToggleBarTopDisabled, false));
    CTreeBuilder::attach(disabled, CTreeBuilder::shape(new UIF::CUIFPanel(0, 49, kColumnWidth, 50),
                                                       styleZrgToggleBarMiddleDisabledIcon043, false));
    CTreeBuilder::attach(disabled, CTreeBuilder::shape(new UIF::CUIFPanel(0, 99, kColumnWidth, 50),
                                                       styleZrgToggleBarMiddleDisabledIcon013, false));
    CTreeBuilder::attach(disabled, CTreeBuilder::shape(new UIF::CUIFPanel(0, 149, kColumnWidth, 49),
                                                       styleZrgToggleBarBottomDisabled, false));
    CTreeBuilder::attach(column, disabled);

    // Card 1: the working bar.
    auto* bar = plainPanel(0, kColumnHeight);
    // One model drives the variant decks of the top, second and bottom segments, so they change to
    // their tapering cards together.
    UIF::CUIFValueModel* const manualSegments = modelIsManualSegmentFeatureActive();

    // The top segment: by darning, then by tapering.
    auto* top = twoCardDeck(0, 49, modelIsDarningStitch(), UIF::CUIFCardDeck::kModeIndex);
    auto* topPlain = plainPanel(0, 49);
    auto* topVariants = twoCardDeck(0, 49, manualSegments, UIF::CUIFCardDeck::kModeUserValueOrLast);
    auto* tapering = plainPanel(0, 49);
    CTreeBuilder::attach(tapering, segment(0, 49, kLengthCounter, styleZrgToggleBarTop, false, "w4593"));
    CTreeBuilder::attachCard(topVariants, tapering, kTaperingActive);
    auto* counter = plainPanel(0, 49);
    CTreeBuilder::attach(counter, segment(0, 49, kLengthCounter, styleZrgToggleBarTop, false, "w4931"));
    // Attached after the tapering card so that it is the last one: a value such as 0 or 1 does not
    // match 2 and falls back to it.
    CTreeBuilder::attach(topVariants, counter);
    CTreeBuilder::attach(topPlain, topVariants);
    CTreeBuilder::attach(top, topPlain);
    auto* topDarning = plainPanel(0, 49);
    CTreeBuilder::attach(topDarning, segment(0, 49, kLengthCounter, styleZrgToggleBarTop, false, "w5097"));
    CTreeBuilder::attach(top, topDarning);
    CTreeBuilder::attach(bar, top);

    // The second segment: the pattern's length printed in it (tapering,
    // cutting space or darning length).
    const auto withLabel = [this](UIF::CUIFValueButton* button, std::int16_t x, std::int16_t y, std::int16_t width,
                                  std::int16_t height, CTreeBuilder::Look look, std::int32_t id) {
        // The label is a child of the button, so x and y count from the button's corner: the
        // tapering label at 14, 10 with size 21 x 16 ends at 35, 26, inside the 52 x 50 segment.
        CTreeBuilder::attach(
            button, CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height, getParamAdapter(id)), look, false));
        return button;
    };
    // Nested like the top segment, so both pick the same case. The three variants request the same
    // kind but print different parameters: 304 for tapering, 395 for darning, 167 otherwise.
    auto* second = twoCardDeck(49, 50, modelIsDarningStitch(), UIF::CUIFCardDeck::kModeIndex);
    auto* secondPlain = plainPanel(0, 50);
    auto* secondVariants = twoCardDeck(0, 50, manualSegments, UIF::CUIFCardDeck::kModeUserValueOrLast);
    auto* taperingLength = plainPanel(0, 50);
    CTreeBuilder::attach(
        taperingLength, withLabel(segment(0, 50, kPatternLength, styleZrgToggleBarMiddleIcon005, true, "w4592"), 14, 10,
                                  21, 16, styleZrgToggleBarValueLabelMedium, kTaperingLengthId));
    CTreeBuilder::attachCard(secondVariants, taperingLength, kTaperingActive);
    auto* cuttingSpace = plainPanel(0, 50);
    CTreeBuilder::attach(cuttingSpace,
                         withLabel(segment(0, 50, kPatternLength, styleZrgToggleBarMiddleIcon043, true, "w0286"), 11, 3,
                                   30, 15, styleThinModelTextFont1, kCuttingSpaceLengthId));
    CTreeBuilder::attach(secondVariants, cuttingSpace);
    CTreeBuilder::attach(secondPlain, secondVariants);
    CTreeBuilder::attach(second, secondPlain);
    auto* darningLength = plainPanel(0, 50);
    CTreeBuilder::attach(darningLength,
                         withLabel(segment(0, 50, kPatternLength, styleZrgToggleBarMiddleIcon051, true, "w5098"), 11, 3,
                                   30, 15, styleZrgToggleBarValueLabel, kDarningLengthId));
    CTreeBuilder::attach(second, darningLength);
    CTreeBuilder::attach(bar, second);

    // The stitch counter.
    CTreeBuilder::attach(bar, segment(99, 50, kStitchCounter, styleZrgToggleBarMiddleIcon013, false, "w0232"));

    // Manual: only while the pattern selection allows it.
    auto* bottom = twoCardDeck(149, 49, manualSegments, UIF::CUIFCardDeck::kModeUserValueOrLast);
    const auto manual = [this](const char* help) {
        UIF::CUIFValueButton* const button = segment(0, 49, kManual, styleZrgToggleBarBottom, false, help);
        // This call ties the key to the pattern selection; the other segments are built without
        // it. Going through the lambda gives both cards the same tie, leaving only the help text
        // different.
        button->setValueModel(modelPatternSelectionType());
        return button;
    };
    auto* bottomTapering = plainPanel(0, 49);
    CTreeBuilder::attach(bottomTapering, manual("w4784"));
    CTreeBuilder::attachCard(bottom, bottomTapering, kTaperingActive);
    auto* bottomManual = plainPanel(0, 49);
    CTreeBuilder::attach(bottomManual, manual("w0321"));
    CTreeBuilder::attach(bottom, bottomManual);
    CTreeBuilder::attach(bar, bottom);

    CTreeBuilder::attach(column, bar);
    return column;
}

}  // namespace UIM43
