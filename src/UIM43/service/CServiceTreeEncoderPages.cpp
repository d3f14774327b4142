// The magnetic position encoder's pages of the service page deck: the calibration "6o Calibrate Magnetic Position
// Encoder " (two hand-wheel positions, the reading's window shown by nested decks over comparisons) and the check
// "4h Signals / Sensors" (the angle with its two reference positions lit green).
#include "UIM43/service/CServiceTreeBuild.h"
#include "UIM43/service/ServiceSubModes.h"

#include "UIM43/service/CUIWinService.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIActionChangeParameter.h"
#include "UICUtil/CUIActionExecuteCmd.h"
#include "UICUtil/CUIActionParamApplyAndSave.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

// `SRC_VALUE` (the calibration step), `SRC_VALUE_LONG` (the reading),
// `RUS_TEST` (the sensor value) and `SRC_PPRINT_POSITION` (the angle).
constexpr std::int32_t kStepId = 175;
constexpr std::int32_t kReadingId = 506;
constexpr std::int32_t kSensorValueId = 180;
constexpr std::int32_t kAngleId = 151;
// The comparisons of the toolkit's comparison model, on the value.
constexpr std::int32_t kGreater = 3;
// The numbers belong to the comparison model and can't be renumbered here. kOnValue equals
// kGreater only by number: it goes into the model's last argument, not the one for the comparison.
constexpr std::int32_t kLess = 5;
constexpr std::int32_t kLessOrEqual = 6;
constexpr std::int32_t kOnValue = 3;
// The reading's accepted window (above the low end, up to the high end).
constexpr float kWindowLow = 329.0f;
// The high end itself counts as inside and the low end doesn't: 329 is out, 329.5 and 335 are in,
// 335.5 is out.
constexpr float kWindowHigh = 335.0f;
// The top reference lies strictly between 175 and 185, the low one below 10.
constexpr float kTopLow = 175.0f;
// Both ends are excluded, so 180 lights the top field while exactly 175 or 185 leaves it pale.
constexpr float kTopHigh = 185.0f;
constexpr float kLowHigh = 10.0f;
constexpr std::int16_t kStepWidth = 450;
constexpr std::int16_t kStepHeight = 100;
// The window row sits at y 60 of the step card and fills it to the bottom: 60 + 40 = 100.
constexpr std::int16_t kWindowHeight = 40;
// The prompt ends where the key column starts, at x 380, so text and key don't overlap.
constexpr std::int16_t kPromptWidth = 380;
constexpr std::int16_t kFieldWidth = 182;
constexpr std::int16_t kFieldHeight = 29;

void addClick(UIF::CUIFWidget* widget, UIF::IUIFActionCB* action)
{
    if (action != nullptr) {
        widget->addClickAction(action);
    }
}

UIF::CUIFPanel* thinPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height), styleNormalFrameThin, true);
}

}  // namespace

// Builds a deck that follows one yes/no test on a parameter without any action to switch it. The
// caller must attach exactly two cards, the one for "false" first. With kGreater and 0, a value of
// 0 shows the first card and a value of 1 the second.
UIF::CUIFCardDeck* CServiceTreeBuild::comparisonDeck(std::int16_t x, std::int16_t y, std::int16_t width,
                                                     std::int16_t height, bool thinFrame, std::int32_t parameterId,
                                                     std::int32_t comparison, float constant)
{
    // Result 0 shows card 0, result 1 card 1.
    auto* const selector =
        new UIF::CUIFValueModelComparison(m_window.parameterAdapter(parameterId), comparison, constant, kOnValue);
    auto* const deck = new UIF::CUIFCardDeck(x, y, width, height, selector);
    // Decks without a frame of their own take the centred-text look.
    CTreeBuilder::shape(deck, thinFrame ? styleNormalFrameThin : applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(deck, 2);
    return deck;
}

// The step parameter drives the page. At 0 the first card shows; its key writes 1, which brings up
// the checking card; the key there writes 2, which keeps that card (2 is also above 0) and
// releases OK. The page has no general OK or ESC, as the cards bring their own keys.
UIF::CUIFPanel* CServiceTreeBuild::buildEncoderCalibrationPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    // As a show action the script command runs at each showing of the page, not once when the page
    // is built.
    page->addShowAction(new UICUtil::CUIActionExecuteCmd(showScript(servicemode::kMagneticEncoderAdjustment)));
    titleAndPicture(page, "styleTitle6oCalibrateMagneticPositionEncoder", "styleTile6oMagneticEncoder");
    CTreeBuilder::attach(page, parameterPanel(29, 125, 200, 38, "styleValueSensorValue", kSensorValueId));
    CTreeBuilder::attach(page, parameterPanel(250, 125, 200, 40, "styleValueCalibratedPosition", kReadingId));
    UIF::CUIFCardDeck* const steps = comparisonDeck(10, 170, kStepWidth, kStepHeight, false, kStepId, kGreater, 0.0f);
    // The order matters: the moving card is for "step not above 0", the checking card for "step
    // above 0".
    CTreeBuilder::attach(steps, buildEncoderStepCard(false));
    CTreeBuilder::attach(steps, buildEncoderStepCard(true));
    CTreeBuilder::attach(page, steps);
    return page;
}

// Makes one of the two step cards. The first asks for the loop lift position and has a fixed ESC;
// the checking card leaves the choice of prompt and answer key to decks that follow the reading.
UIF::CUIFPanel* CServiceTreeBuild::buildEncoderStepCard(bool checking)
{
    UIF::CUIFPanel* const card = thinPanel(0, 0, kStepWidth, kStepHeight);
    if (!checking) {
        CTreeBuilder::attach(card, panel(5, 60, 370, 35, "styleCaptionMoveToLoopLiftPosition"));
        auto* const reached =
            styled(new UIF::CUIFValueButton(140, 10, 200, 30), "styleCommandCalibrationPositionReached");
        // Writing 1 is what turns the page to the checking card, since the step deck tests for a
        // value above 0.
        reached->addClickAction(new UICUtil::CUIActionChangeParameter(kStepId, 1.0f));
        CTreeBuilder::attach(card, reached);
        UIF::CUIFActionButton* const esc = button(nullptr, 380, 60, kKeyWidth, kKeyHeight, "styleCommandEsc");
        // The answer goes through the window's cancel confirmation, the counterpart of the OK
        // confirmation in buildEncoderInsideCard.
        esc->addClickAction(m_window.getActionPTUserCancelConfirmation());
        CTreeBuilder::attach(card, esc);
        return card;
    }
    // Deck A: the reading at or below the window's low end; deck B inside
    // it: above its high end.
    UIF::CUIFCardDeck* const above =
        comparisonDeck(5, 60, kStepWidth, kWindowHeight, false, kReadingId, kGreater, kWindowLow);
    // Two nested tests make up the window. A reading of 320 fails the first and shows this card;
    // 332 passes both and shows the inside card; 340 passes the first but fails the second and
    // shows the other outside card. Each deck needs its own copy, hence the two build calls.
    CTreeBuilder::attach(above, buildEncoderOutsideCard());
    // This panel is the outer deck's second card and only carries the inner deck, which covers it
    // fully.
    UIF::CUIFPanel* const aboveLow = thinPanel(0, 0, kStepWidth, kWindowHeight);
    UIF::CUIFCardDeck* const within =
        comparisonDeck(0, 0, kStepWidth, kWindowHeight, true, kReadingId, kLessOrEqual, kWindowHigh);
    CTreeBuilder::attach(within, buildEncoderOutsideCard());
    CTreeBuilder::attach(within, buildEncoderInsideCard());
    CTreeBuilder::attach(aboveLow, within);
    CTreeBuilder::attach(above, aboveLow);
    CTreeBuilder::attach(card, above);
    auto* const reached = styled(new UIF::CUIFValueButton(140, 10, 200, 30), "styleCommandCheckPositionReached");
    // 2 still satisfies the step deck's test, so this card stays, but it now also passes the
    // "above 1" test that uncovers OK. The save is added after the change so that it can include
    // the new step.
    reached->addClickAction(new UICUtil::CUIActionChangeParameter(kStepId, 2.0f));
    addClick(reached, m_window.getActionParamApplyAndSave());
    CTreeBuilder::attach(card, reached);
    return card;
}

// Shown on either side of the window. It offers only ESC, so a reading outside can be cancelled
// but not accepted, even if the step is already 2.
UIF::CUIFPanel* CServiceTreeBuild::buildEncoderOutsideCard()
{
    UIF::CUIFPanel* const card = thinPanel(0, 0, kStepWidth, kWindowHeight);
    CTreeBuilder::attach(card, panel(0, 0, kPromptWidth, kWindowHeight, "styleMoveBackPromptGrey"));
    UIF::CUIFActionButton* const esc = button(nullptr, 380, 0, kKeyWidth, kKeyHeight, "styleCommandEsc");
    esc->addClickAction(m_window.getActionPTUserCancelConfirmation());
    CTreeBuilder::attach(card, esc);
    return card;
}

// OK needs two conditions: the reading inside the window, which brings up this card, and the
// confirmed step, which the small deck tests. If the reading drifts out again, the outside card
// replaces this one and OK goes with it.
UIF::CUIFPanel* CServiceTreeBuild::buildEncoderInsideCard()
{
    UIF::CUIFPanel* const card = thinPanel(0, 0, kStepWidth, kWindowHeight);
    // OK only once the check position was confirmed (step above 1).
    UIF::CUIFCardDeck* const confirm = comparisonDeck(380, 0, kKeyWidth, kKeyHeight, false, kStepId, kGreater, 1.0f);
    // The blank card has to come first: at step 1 the test "above 1" is false and the key's place
    // stays empty; at step 2 the OK card takes it.
    CTreeBuilder::attach(confirm, thinPanel(0, 0, kKeyWidth, kKeyHeight));
    UIF::CUIFPanel* const okCard = thinPanel(0, 0, kKeyWidth, kKeyHeight);
    UIF::CUIFActionButton* const ok = button(nullptr, 0, 0, kKeyWidth, kKeyHeight, "styleKeyOKEncoderStep");
    ok->addClickAction(m_window.getActionPTUserOKConfirmation());
    CTreeBuilder::attach(okCard, ok);
    CTreeBuilder::attach(confirm, okCard);
    CTreeBuilder::attach(card, confirm);
    CTreeBuilder::attach(card, panel(0, 0, kPromptWidth, kWindowHeight, "styleMoveBackPromptGreen"));
    return card;
}

// Unlike the calibration page this one starts no script and writes nothing; its fields and decks
// only follow the angle parameter, so the colours change as the angle does.
UIF::CUIFPanel* CServiceTreeBuild::buildEncoderCheckPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    CTreeBuilder::attach(page, panel(15, 5, 450, 27, "styleTitle4hSignalsSensors"));
    okButton(page);
    pageEscButton(page);

    UIF::CUIFPanel* const holder = flatPanel(5, 40, 450, 180, true);
    UIF::CUIFPanel* const encoder = thinPanel(5, 0, 450, 180);
    CTreeBuilder::attach(encoder, panel(70, 70, kTileWidth, kTileHeight, "styleSwatchMagneticEncoder"));

    // Top: pale at or below 175; above it deck T2 pale from 185 on, green
    // below.
    UIF::CUIFPanel* const top =
        parameterPanel(23, 32, kFieldWidth, kFieldHeight, "styleSignalPositionValue", kAngleId, true);
    // Tracing the top field: 170 fails "above 175" and shows the large pale card; 180 passes it
    // and "below 185", which shows green; 190 passes only the first and shows the inner pale card.
    UIF::CUIFCardDeck* const aboveTop =
        comparisonDeck(0, 0, kFieldWidth, kFieldHeight, true, kAngleId, kGreater, kTopLow);
    CTreeBuilder::attach(aboveTop,
                         parameterPanel(0, 0, kFieldWidth, kFieldHeight, "stylePositionTopPaleLarge", kAngleId));
    UIF::CUIFPanel* const aboveTopCard =
        parameterPanel(0, 0, kFieldWidth, kFieldHeight, "styleSensorValueRightBlue", kAngleId, true);
    UIF::CUIFCardDeck* const belowTop =
        comparisonDeck(0, 0, kFieldWidth, kFieldHeight, false, kAngleId, kLess, kTopHigh);
    // Pale goes in before green, as the first card stands for a failed test. Swapping the two
    // lines would light the field from 185 on.
    CTreeBuilder::attach(belowTop, parameterPanel(0, 0, kFieldWidth, kFieldHeight, "stylePositionTopPale", kAngleId));
    CTreeBuilder::attach(belowTop, parameterPanel(0, 0, kFieldWidth, kFieldHeight, "stylePositionTopGreen", kAngleId));
    CTreeBuilder::attach(aboveTopCard, belowTop);
    CTreeBuilder::attach(aboveTop, aboveTopCard);
    CTreeBuilder::attach(top, aboveTop);
    CTreeBuilder::attach(encoder, top);

    // Low: green below 10.
    UIF::CUIFPanel* const low =
        parameterPanel(23, 140, kFieldWidth, kFieldHeight, "styleSignalPositionValue", kAngleId, true);
    // One deck is enough, because only an upper bound is tested: 9.5 shows green, exactly 10 shows
    // pale.
    UIF::CUIFCardDeck* const belowLow =
        comparisonDeck(0, 0, kFieldWidth, kFieldHeight, false, kAngleId, kLess, kLowHigh);
    CTreeBuilder::attach(belowLow, parameterPanel(0, 0, kFieldWidth, kFieldHeight, "stylePositionLowPale", kAngleId));
    CTreeBuilder::attach(belowLow, parameterPanel(0, 0, kFieldWidth, kFieldHeight, "stylePositionLowGreen", kAngleId));
    CTreeBuilder::attach(low, belowLow);
    CTreeBuilder::attach(encoder, low);
    CTreeBuilder::attach(holder, encoder);
    CTreeBuilder::attach(page, holder);

    // The same angle once more, outside the decks, so it stays readable in one look whichever
    // colours the two reference fields have.
    CTreeBuilder::attach(page,
                         parameterPanel(266, 72, kFieldWidth, kFieldHeight, "styleValuePositionSignals", kAngleId));
    CTreeBuilder::attach(page, panel(188, 227, kTileWidth, 41, "styleTile4HEmblem"));
    return page;
}

}  // namespace UIM43
