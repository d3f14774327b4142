// The thread-tension pages of the service page deck ("6j Adjust Thread Tension", "6f Reset Thread Tensions"), the
// page shown while a stitch program loads for test sewing, and "6b Balance Adjustment".
#include "UIM43/service/CServiceTreeBuild.h"

#include "UIM43/service/CUIWinService.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLooks.h"

#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIActionChangeParameter.h"
#include "UICUtil/CUIActionParamApplyAndSave.h"
#include "UICUtil/CUIActionParamClearSettings.h"
#include "UICUtil/CUIActionParamResetAllToFactory.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

#include <array>

namespace UIM43 {

namespace {

// `SRC_TTA_LOWER_TENSION_STEPS`, `SRC_TTA_HIGHER_TENSION_STEPS` and
// `SRC_TTA_LOWER_HIGHER_TENSION_STEPS_DONE`.
constexpr std::int32_t kLowerTensionStepsId = 427;
constexpr std::int32_t kHigherTensionStepsId = 428;
constexpr std::int32_t kTensionStepsDoneId = 429;
// `SEW_FEED_DOG_BALANCE_ADJUSTMENT`, `SEW_PERMANENT_REVERSE_Y`,
// `SRC_CALIBRATION_BALANCE_DONE` and `SRC_CALIBRATION_UFY_DONE`.
constexpr std::int32_t kBalanceId = 161;
constexpr std::int32_t kPermanentReverseId = 226;
constexpr std::int32_t kBalanceDoneId = 263;
constexpr std::int32_t kDualFeedDoneId = 326;
// Knob 1 sweeps the balance's whole range in a third of a turn.
constexpr float kBalanceKnobDegrees = 120.0f;
constexpr std::int16_t kConfirmWidth = 398;
constexpr std::int16_t kConfirmHeight = 46;
constexpr std::int32_t kConfirmQuestionCard = 1;
// Serves as both the list's page size and the length of the position table. If it grows without
// new positions, the missing ones become 0 and the extra items pile up at the left edge without a
// compile error.
constexpr std::int32_t kCatalogPage = 6;
// Left edges inside the list, alternately 65 and 64 apart: 6, 71, 135 and so on up to 329.
constexpr std::array<std::int16_t, kCatalogPage> kCatalogItemX = {6, 71, 135, 200, 264, 329};

// Adds an action only if there is one. The window's getters go through here, so a null result
// leaves the key with its other actions; actions created on the spot with new are added directly.
void addClick(UIF::CUIFWidget* widget, UIF::IUIFActionCB* action)
{
    if (action != nullptr) {
        widget->addClickAction(action);
    }
}

}  // namespace

// Wraps everything in a content panel bound to the done parameter, so the keys, the status line
// and the step counts all hang below that one panel, not directly on the page.
UIF::CUIFPanel* CServiceTreeBuild::buildAdjustThreadTensionPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    // The whole content follows the flag that the adjustment was done.
    UIF::CUIFPanel* const content =
        styled(new UIF::CUIFPanel(0, 0, kWidth, kHeight, m_window.parameterAdapter(kTensionStepsDoneId)),
               "styleGreyBackground", true);
    titleBar(content, "styleTitle6jAdjustThreadTension");
    UIF::CUIFActionButton* const ok = answerOkButton(content);
    // The done flag is set ahead of apply-and-save, so that the save finds it already at 1;
    // swapping the two would leave the flag out of that save. This counts on click actions running
    // in the order they were added.
    ok->addClickAction(new UICUtil::CUIActionChangeParameter(kTensionStepsDoneId, 1.0f));
    addClick(ok, m_window.getActionParamApplyAndSave());
    UIF::CUIFActionButton* const esc = answerEscButton(content);
    // ESC gets the clear action alone and leaves the done flag unwritten, so leaving this way
    // doesn't mark the adjustment as done.
    addClick(esc, m_window.getActionParamClearSettings());
    testButton(content, "styleTileThreadTensionOffsetValue");
    statusBar(content);
    // The two step counts are separate panels, each bound to its own parameter; 167 + 24 = 191
    // keeps the lower one, at 192, clear of the upper one.
    CTreeBuilder::attach(content,
                         styled(new UIF::CUIFPanel(14, 167, 276, 24, m_window.parameterAdapter(kLowerTensionStepsId)),
                                "styleStatusStepsLowerTension"));
    CTreeBuilder::attach(content,
                         styled(new UIF::CUIFPanel(14, 192, 276, 24, m_window.parameterAdapter(kHigherTensionStepsId)),
                                "styleStatusStepsHigherTension"));
    CTreeBuilder::attach(page, content);
    return page;
}

// Builds the reset as a deck of two cards: an OK that only switches cards, and the question whose
// OK carries the reset. The deck is filled before it is attached to the page.
UIF::CUIFPanel* CServiceTreeBuild::buildResetTensionsPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    pageEscButton(page);
    CTreeBuilder::attach(page, panel(198, 52, kTileWidth, kTileHeight, "styleTile6fResetTensions"));
    CTreeBuilder::attach(page, panel(18, 129, 441, 58, "styleCaptionResetTensionPressOK"));

    // Two OKs reset: the first only leads to the question.
    UIF::CUIFCardDeck* const confirm = ownDeck(2, 226, kConfirmWidth, kConfirmHeight, nullptr, 2);
    // Each show returns the deck to card 0. Without this, someone who pressed the first OK, left
    // with ESC and came back would face the question at once, one press from the reset.
    confirm->addShowAction(new UIF::CUIFActionSelectValue(confirm->selector(), 0.0f));
    UIF::CUIFPanel* const first = flatPanel(0, 0, kConfirmWidth, kConfirmHeight, true);
    UIF::CUIFActionButton* const firstOk = button(nullptr, 332, 2, kKeyWidth, kKeyHeight, "styleKeyOkCyan");
    // Selects card 1, which is the question only because `first` is attached to the deck before
    // `second`; changing that order means changing kConfirmQuestionCard too.
    m_builder.selectCard(firstOk, CTreeBuilder::EWhen::kClick, confirm, kConfirmQuestionCard);
    CTreeBuilder::attach(first, firstOk);
    CTreeBuilder::attach(confirm, first);
    UIF::CUIFPanel* const second = panel(0, 0, kConfirmWidth, kConfirmHeight, "styleInstructionReallyReset", true);
    UIF::CUIFActionButton* const secondOk = button(nullptr, 332, 2, kKeyWidth, kKeyHeight, "styleKeyOkCyan");
    // The reset comes first and the confirmation is cancelled after it; each is skipped on its own
    // if the window has no such action.
    addClick(secondOk, m_window.getActionResetAllToFactory16());
    addClick(secondOk, m_window.getActionPTUserCancelConfirmation());
    CTreeBuilder::attach(second, secondOk);
    CTreeBuilder::attach(confirm, second);
    CTreeBuilder::attach(page, confirm);

    titleBar(page, "styleTitle6fResetThreadTensions");
    return page;
}

// Offers only ESC and the message; nothing built here moves on when loading ends, so that has to
// be driven from outside the page.
UIF::CUIFPanel* CServiceTreeBuild::buildLoadingPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    answerEscButton(page);
    CTreeBuilder::attach(page, panel(21, 83, 441, 58, "styleMessageLoadingStitchProgram"));
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildBalancePage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    UIF::CUIFActionButton* const ok = okButton(page);
    // One OK marks both the balance and the dual feed calibration as done, and both flags are set
    // ahead of the save so that it includes them.
    ok->addClickAction(new UICUtil::CUIActionChangeParameter(kBalanceDoneId, 1.0f));
    ok->addClickAction(new UICUtil::CUIActionChangeParameter(kDualFeedDoneId, 1.0f));
    addClick(ok, m_window.getActionParamApplyAndSave());
    UIF::CUIFActionButton* const esc = pageEscButton(page);
    addClick(esc, m_window.getActionParamClearSettings());
    CTreeBuilder::attach(page, panel(209, 227, kKeyWidth, kKeyHeight, "styleTile6bBalance"));

    // Until the area has the sewing controller's catalog, the list stands on
    // an empty selection: no entries, nothing to page.
    UIF::CUIFValueModel* catalog = m_window.getModelSewCatalog();
    if (catalog == nullptr) {
        catalog = new UIF::CUIFDefaultValueModel;
        catalog->setMaximum(-1.0f);
    }
    auto* const list = CTreeBuilder::shape(new UIF::CUIFList(9, 167, 392, 60, catalog), styleNormalFrameFlat, true);
    list->setPageSize(kCatalogPage);
    // Adds one item per position, which makes as many items as the page size set above; the items
    // show the catalog page by page.
    for (const std::int16_t x : kCatalogItemX) {
        list->addItem(button(nullptr, x, 0, kKeyWidth, kTileHeight, "styleValueListItem"));
    }
    CTreeBuilder::attach(page, list);
    auto* const back =
        styled(new UIF::CUIFActionButton(15, 228, kKeyWidth, kKeyHeight), "styleKeyScrollUpBalance", false, "w0326");
    // Repeat mode lets a held key go on paging, which spares many single presses in a long
    // catalog.
    back->setPressMode(UIF::CUIFClickable::kModeRepeat);
    CTreeBuilder::attach(page, back);
    auto* const forward =
        styled(new UIF::CUIFActionButton(80, 228, kKeyWidth, kKeyHeight), "styleKeyScrollDownBalance", false, "w0219");
    forward->setPressMode(UIF::CUIFClickable::kModeRepeat);
    CTreeBuilder::attach(page, forward);
    // The keys get no click action here; each is recorded with the list it pages, true for back
    // and false for forward. The bindings hold plain pointers, so they must not be used after the
    // page's widgets are gone.
    m_pageBindings.push_back({nullptr, back, true, list});
    m_pageBindings.push_back({nullptr, forward, false, list});

    CTreeBuilder::attach(page, buildBalancePanel());
    CTreeBuilder::attach(page, panel(14, 3, 450, 27, "styleTitle6bBalanceAdjustment"));
    auto* const reverse = styled(
        new UIF::CUIFValueButton(410, 176, kKeyWidth, kKeyHeight, m_window.parameterAdapter(kPermanentReverseId)),
        "styleValueKeyPermanentReverse");
    reverse->setStep(1.0f);
    // With a step of 1 and wrap-around, a parameter running from 0 to 1 goes 0, 1, 0, so the one
    // key switches permanent reverse both on and off.
    reverse->setWrapAround(true);
    CTreeBuilder::attach(page, reverse);
    return page;
}

// The graphs, step keys, reset key and knob are all bound to the same balance parameter, so they
// work together through its value and need no links between them. Positions count from the panel
// at 9, 55: the minus key at 203, 2 lands at 212, 57 on the page.
UIF::CUIFPanel* CServiceTreeBuild::buildBalancePanel()
{
    auto* const balance = CTreeBuilder::shape(new UIF::CUIFPanel(9, 55, 465, 43), styleNormalFrame7Grey, true);
    CTreeBuilder::attach(balance, styled(new UIF::CUIFBarGraph(50, 12, 147, 18, m_window.parameterAdapter(kBalanceId)),
                                         "styleGraphBalanceValue"));
    CTreeBuilder::attach(balance, stepButton(203, 2, 60, 37, "styleValueMinus", kBalanceId, -1.0f));
    CTreeBuilder::attach(balance, stepButton(312, 2, 60, 37, "styleValuePlus", kBalanceId, 1.0f));
    auto* const reset =
        styled(new UIF::CUIFValueButton(377, 2, 83, 37, m_window.parameterAdapter(kBalanceId)), "styleValueReset");
    // Reset mode makes this key restore the value in place of stepping it, so it needs no step of
    // its own.
    reset->setMode(UIF::CUIFValueButton::kModeReset);
    CTreeBuilder::attach(balance, reset);
    UIF::CUIFPanel* const knob = panel(266, 2, 44, 39, "stylePictureKnobStitchWidth");
    // Knob 1 is tied to the picture's visibility: the parameter is pushed for this widget and
    // popped when it hides. Keep the two calls paired on the same widget and encoder, or the knob
    // would go on changing the balance from another page. At 120 degrees for the whole range, a
    // turn of 60 degrees covers half of it.
    m_builder.pushParameter(knob, CTreeBuilder::kEncoder1, m_window.parameterAdapter(kBalanceId), kBalanceKnobDegrees,
                            0.0f);
    m_builder.popOnHide(knob, CTreeBuilder::kEncoder1);
    CTreeBuilder::attach(balance, knob);
    // A second, thinner graph of the same value, this one with the reference value shown. Its left
    // edge and width must match the graph above, 50 and 147, or equal values would no longer line
    // up.
    auto* const reference =
        styled(new UIF::CUIFBarGraph(50, 29, 147, 6, m_window.parameterAdapter(kBalanceId)), "styleGraphBalanceBar");
    reference->setShowReferenceValue(true);
    CTreeBuilder::attach(balance, reference);
    // Both pictures are 45 wide from 5, so they end at 50, just where the graphs begin.
    CTreeBuilder::attach(balance, panel(5, 2, 45, 26, "stylePictureBalanceLight"));
    CTreeBuilder::attach(balance, panel(5, 26, 45, 9, "stylePictureFeedDogUp"));
    return balance;
}

}  // namespace UIM43
