// The settings pages of the service page deck ("6g Reset All Settings", "1g Save Customer Settings", "1g Load
// Customer Settings") and the service-check page "1f" with its lubrication counters and maintenance records.
#include "UIM43/service/CServiceTreeBuild.h"

#include "UIM43/service/CUIWinService.h"

#include "UICI/CUIParamAdapter.h"
#include "UICSrc/CUIActionResetServiceStitches.h"
#include "UICSrc/CUICSrcModelState.h"
#include "UICUtil/CUIActionParamResetAllToFactory.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

#include <array>

namespace UIM43 {

namespace {

constexpr std::int16_t kConfirmWidth = 398;
constexpr std::int16_t kConfirmHeight = 46;
constexpr std::int32_t kConfirmQuestionCard = 1;
constexpr std::int32_t kResultCards = 5;
constexpr std::int16_t kResultKeyX = 410;
constexpr std::int16_t kResultKeyY = 2;
// `VXK_STITCHES_SINCE_LAST_LUBRICATION`, `VXK_STITCHES_SINCE_LAST_MAINTENANCE`
// and `VXK_STITCHES_OVER_LUBRICATION`.
constexpr std::int32_t kStitchesSinceLubricationId = 490;
constexpr std::int32_t kStitchesSinceServiceId = 491;
constexpr std::int32_t kStitchesOverLubricationId = 254;
// The maintenance records `SRC_MAINTENANCE1` to `_5`, top to bottom.
constexpr std::array<std::int16_t, 5> kRecordY = {33, 72, 111, 149, 187};
constexpr std::int32_t kFirstRecordId = 478;
constexpr std::int16_t kCardWidth = 480;
constexpr std::int16_t kCardHeight = 226;
constexpr std::int16_t kRowWidth = 467;
constexpr std::int16_t kResetHeight = 45;

void addClick(UIF::CUIFWidget* widget, UIF::IUIFActionCB* action)
{
    if (action != nullptr) {
        widget->addClickAction(action);
    }
}

// The looks of a result deck's cards, card by card (response 0 to 4).
struct SResultLooks {
    std::array<const char*, kResultCards> cards;
};

constexpr SResultLooks kSaveResults = {{"styleStatusInsertUSBStick", "styleStatusSaving", "styleStatusSaving",
                                        "styleStatusSettingsSaved", "styleStatusSaveFailed"}};
constexpr SResultLooks kLoadResults = {{"styleStatusInsertUSBStick", "styleStatusLoading", "styleStatusLoading",
                                        "styleStatusSettingsLoaded", "styleStatusLoadFailed"}};

}  // namespace

UIF::CUIFPanel* CServiceTreeBuild::buildResetAllSettingsPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    pageEscButton(page);
    CTreeBuilder::attach(page, panel(198, 52, kTileWidth, kTileHeight, "styleTile6gResetSettings"));
    CTreeBuilder::attach(page, panel(18, 129, 441, 58, "styleCaptionResetSewingSettingsPressOK"));

    // Two OKs reset: the first only leads to the question, and every visit
    // starts on the first.
    UIF::CUIFCardDeck* const confirm = ownDeck(0, 226, kConfirmWidth, kConfirmHeight, nullptr, 2);
    confirm->addShowAction(new UIF::CUIFActionSelectValue(confirm->selector(), 0.0f));
    UIF::CUIFPanel* const first = flatPanel(0, 0, kConfirmWidth, kConfirmHeight, true);
    UIF::CUIFActionButton* const firstOk = button(nullptr, 332, 2, kKeyWidth, kKeyHeight, "styleKeyOkCyan");
    m_builder.selectCard(firstOk, CTreeBuilder::EWhen::kClick, confirm, kConfirmQuestionCard);
    CTreeBuilder::attach(first, firstOk);
    CTreeBuilder::attach(confirm, first);
    UIF::CUIFPanel* const second = panel(0, 0, kConfirmWidth, kConfirmHeight, "styleInstructionReallyReset", true);
    UIF::CUIFActionButton* const secondOk = button(nullptr, 332, 2, kKeyWidth, kKeyHeight, "styleKeyOkCyan");
    addClick(secondOk, m_window.getActionResetAllToFactory12());
    addClick(secondOk, m_window.getActionPTUserCancelConfirmation());
    CTreeBuilder::attach(second, secondOk);
    CTreeBuilder::attach(confirm, second);
    CTreeBuilder::attach(page, confirm);

    titleBar(page, "styleTitle6gResetAllSettings");
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildCustomerSettingsPage(bool save)
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleBar(page, save ? "styleTitle1gSaveCustomerSettings" : "styleTitle1gLoadCustomerSettings");
    // The start key starts the machine's test, or steps it while it runs.
    auto* const start = styled(new UIF::CUIFValueButton(15, 113, 450, 58, m_window.getModelStartStep()),
                               save ? "styleKeySaveCustomerSettings" : "styleKeyLoadCustomerSettings");
    if (save) {
        CTreeBuilder::attach(page, customerSettingsResults(save));
        CTreeBuilder::attach(page, start);
    } else {
        CTreeBuilder::attach(page, start);
        CTreeBuilder::attach(page, customerSettingsResults(save));
        CTreeBuilder::attach(page, panel(15, 177, 450, 41, "styleWarningSettingsOverwritten"));
    }
    CTreeBuilder::attach(page, panel(198, 49, kTileWidth, kTileHeight, "styleTile1gCustomerSettings"));
    return page;
}

UIF::CUIFCardDeck* CServiceTreeBuild::customerSettingsResults(bool save)
{
    const SResultLooks& looks = save ? kSaveResults : kLoadResults;
    UIF::CUIFCardDeck* const results = resultDeck(0, kWidth, "styleNormalTextFont5", kResultCards);
    for (std::size_t response = 0; response < looks.cards.size(); ++response) {
        UIF::CUIFPanel* const card = panel(0, 0, kWidth, kConfirmHeight, looks.cards[response], true);
        // Idle and failed offer the way back, passed the confirmation;
        // a running test none.
        if (response == 0 || response == 4) {
            UIF::CUIFActionButton* const esc =
                button(nullptr, kResultKeyX, kResultKeyY, kKeyWidth, kKeyHeight, "styleKeyEscMenuPages");
            esc->addClickAction(m_window.getActionPTUserCancelConfirmation());
            CTreeBuilder::attach(card, esc);
        } else if (response == 3) {
            UIF::CUIFActionButton* const ok =
                button(nullptr, kResultKeyX, kResultKeyY, kKeyWidth, kKeyHeight, "styleCommandOkEsc");
            ok->addClickAction(m_window.getActionPTUserOKConfirmation());
            CTreeBuilder::attach(card, ok);
        }
        CTreeBuilder::attach(results, card);
    }
    return results;
}

UIF::CUIFPanel* CServiceTreeBuild::buildServiceCheckPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    // The page's only way back: OK in ESC's place.
    UIF::CUIFActionButton* const ok = button(nullptr, 410, 228, kKeyWidth, kKeyHeight, "styleKeyOkCyan");
    ok->addClickAction(m_window.getActionPTUserOKConfirmation());
    CTreeBuilder::attach(page, ok);

    UIF::CUIFCardDeck* const pages = ownDeck(0, 0, kCardWidth, kCardHeight, nullptr, 2);
    pages->addShowAction(new UIF::CUIFActionSelectValue(pages->selector(), 0.0f));
    CTreeBuilder::attach(pages, buildLubricateServiceCard());
    CTreeBuilder::attach(pages, buildServiceCheckCard());
    CTreeBuilder::attach(page, pages);
    pageButton(page, 162, 228, pages, true);
    pageButton(page, 252, 228, pages, false);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildLubricateServiceCard()
{
    UIF::CUIFPanel* const card = flatPanel(0, 0, kCardWidth, kCardHeight, true);
    CTreeBuilder::attach(card, panel(15, 8, 450, 21, "styleTitle1fLubricateService"));
    CTreeBuilder::attach(
        card, parameterPanel(6, 49, kRowWidth, 28, "styleInfoStitchesSinceLubrication", kStitchesSinceLubricationId));

    // The lubrication counter resets only after its question is answered.
    UIF::CUIFCardDeck* const reset = ownDeck(6, 80, kRowWidth, kResetHeight, nullptr, 2);
    reset->addShowAction(new UIF::CUIFActionSelectValue(reset->selector(), 0.0f));
    UIF::CUIFPanel* const ask = flatPanel(0, 0, kRowWidth, kResetHeight, true);
    UIF::CUIFActionButton* const resetKey =
        button(nullptr, 0, 0, kRowWidth, kResetHeight, "styleKeyResetLubricateStitches");
    m_builder.selectCard(resetKey, CTreeBuilder::EWhen::kClick, reset, kConfirmQuestionCard);
    CTreeBuilder::attach(ask, resetKey);
    CTreeBuilder::attach(reset, ask);
    UIF::CUIFPanel* const question = panel(0, 0, kRowWidth, kResetHeight, "styleCaptionResetLubricateStitches", true);
    escButton(question, 404, 2, "styleKeyEscCyan", reset, 0);
    UIF::CUIFActionButton* const resetOk = button(nullptr, 327, 2, kKeyWidth, kKeyHeight, "styleKeyOKLubricateService");
    resetOk->addClickAction(
        new UIF::CUIFActionSelectValue(m_window.parameterAdapter(kStitchesOverLubricationId), 0.0f));
    m_builder.selectCard(resetOk, CTreeBuilder::EWhen::kClick, reset, 0);
    CTreeBuilder::attach(question, resetOk);
    CTreeBuilder::attach(reset, question);
    CTreeBuilder::attach(card, reset);

    CTreeBuilder::attach(
        card, parameterPanel(6, 137, kRowWidth, 28, "styleInfoStitchesSinceService", kStitchesSinceServiceId));
    UIF::CUIFActionButton* const service =
        button(nullptr, 6, 168, kRowWidth, kResetHeight, "styleCommandResetServiceStitches");
    service->addClickAction(new UICSrc::CUIActionResetServiceStitches);
    CTreeBuilder::attach(card, service);
    return card;
}

UIF::CUIFPanel* CServiceTreeBuild::buildServiceCheckCard()
{
    UIF::CUIFPanel* const card = flatPanel(0, 0, kCardWidth, kCardHeight, true);
    CTreeBuilder::attach(card, panel(15, 8, 450, 21, "styleTitle1fServiceCheck"));
    std::int32_t id = kFirstRecordId;
    for (const std::int16_t y : kRecordY) {
        CTreeBuilder::attach(card, parameterPanel(6, y, kRowWidth, 35, "styleRowMaintainedByOn", id++));
    }
    return card;
}

UIF::CUIFPanel* CServiceTreeBuild::parameterPanel(std::int16_t x, std::int16_t y, std::int16_t width,
                                                  std::int16_t height, const char* look, std::int32_t parameterId,
                                                  bool container)
{
    return styled(new UIF::CUIFPanel(x, y, width, height, m_window.parameterAdapter(parameterId)), look, container);
}

}  // namespace UIM43
