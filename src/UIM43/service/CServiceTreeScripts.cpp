// The service scripts of "servicescripts.zip": the list that runs a script the moment it is touched (card 6 of the
// menu deck) and the list whose touched script shows on a card of its own with a start/stop button (card 7).
#include "UIM43/service/CServiceTreeBuild.h"

#include "UIM43/service/CUIWinService.h"
#include "UIM43/msgbox/MsgBoxLooks.h"

#include "UICUtil/CUIModelFileContainer.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

constexpr std::int16_t kEscX = 410;
// The foot row of the list that runs on touch, and of the other list.
constexpr std::int16_t kRunListFootY = 228;
constexpr std::int16_t kChooseListFootY = 227;
// The list and its four items.
constexpr std::int32_t kItems = 4;
constexpr std::int16_t kItemWidth = 468;
constexpr std::int16_t kItemHeight = 51;
constexpr std::int16_t kItemY[kItems] = {2, 56, 109, 163};
constexpr std::int16_t kBackX = 255;
constexpr std::int16_t kForwardX = 327;
// The cards of the script deck.
constexpr std::int32_t kScriptListCard = 0;
constexpr std::int32_t kChosenScriptCard = 1;

}  // namespace

UIF::CUIFList* CServiceTreeBuild::scriptList(UIF::CUIFWidget* screen, std::int16_t footY, UIF::CUIFValueModel* scripts)
{
    escButton(screen, kEscX, footY, "styleKeyEscScripts", m_menuDeck, kStartMenu);
    auto* list = CTreeBuilder::shape(new UIF::CUIFList(5, 2, 470, 221, scripts), styleNormalFrameFlat, true);
    list->setPageSize(kItems);
    for (const std::int16_t y : kItemY) {
        list->addItem(button(nullptr, 0, y, kItemWidth, kItemHeight, "styleScriptEntry"));
    }
    CTreeBuilder::attach(screen, list);
    UIF::CUIFActionButton* const back =
        button(nullptr, kBackX, footY, kKeyWidth, kKeyHeight, "styleKeyScrollUpScripts");
    back->setHelpPage("w0326");
    back->setPressMode(UIF::CUIFClickable::kModeRepeat);
    CTreeBuilder::attach(screen, back);
    UIF::CUIFActionButton* const forward =
        button(nullptr, kForwardX, footY, kKeyWidth, kKeyHeight, "styleKeyScrollDownScripts");
    forward->setHelpPage("w0219");
    forward->setPressMode(UIF::CUIFClickable::kModeRepeat);
    CTreeBuilder::attach(screen, forward);
    m_pageBindings.push_back({nullptr, back, true, list});
    m_pageBindings.push_back({nullptr, forward, false, list});
    return list;
}

UIF::CUIFPanel* CServiceTreeBuild::buildServiceScripts()
{
    UIF::CUIFPanel* const screen = panel(0, 0, kWidth, kHeight, "styleYellowBackground", true);
    screen->addShowAction(requestSubMode(kSubModeIdle));
    // A list of its own whose touch runs the script, or stops it when it
    // is the one running.
    UICUtil::CUIModelFileContainer* const scripts =
        m_window.createModelFileContainer(UICSrc::CUICSrcWinService::kServiceScriptsArchive);
    scripts->setRunOnSelect();
    scriptList(screen, kRunListFootY, scripts);
    CTreeBuilder::attach(screen, panel(11, 227, 186, 37, "styleLabelServiceScriptsArchive"));
    return screen;
}

UIF::CUIFPanel* CServiceTreeBuild::buildStandardScripts()
{
    UIF::CUIFPanel* const outer = panel(0, 0, kWidth, kHeight, "styleYellowBackground", true);
    outer->addShowAction(requestSubMode(kSubModeIdle));
    UIF::CUIFCardDeck* const deck = ownDeck(0, 0, kWidth, kHeight, nullptr, 2);
    // The window's own list, which only records the choice.
    UICUtil::CUIModelFileContainer* const scripts = m_window.getModelServiceScripts();

    UIF::CUIFPanel* const listCard = panel(0, 0, kWidth, kHeight, "styleYellowBackground", true);
    listCard->addShowAction(requestSubMode(kSubModeIdle));
    UIF::CUIFList* const list = scriptList(listCard, kChooseListFootY, scripts);
    // The item selects its script first, then the card shows it.
    for (std::int32_t item = 0; item < kItems; ++item) {
        m_builder.selectCard(list->itemWidget(static_cast<std::size_t>(item)), CTreeBuilder::EWhen::kClick, deck,
                             kChosenScriptCard);
    }
    // The caption names the standard archive although the list is the other.
    CTreeBuilder::attach(listCard, panel(5, 227, 246, 37, "styleLabelStandardScriptsArchive"));
    CTreeBuilder::attach(deck, listCard);

    UIF::CUIFPanel* const chosen = panel(0, 0, kWidth, kHeight, "styleYellowBackground", true);
    escButton(chosen, kEscX, kChooseListFootY, "styleKeyEscScripts", deck, kScriptListCard);
    CTreeBuilder::attach(chosen, styled(new UIF::CUIFPanel(15, 121, 455, 79, scripts->getModelSelectedFile(true)),
                                        "styleScriptFileName"));
    CTreeBuilder::attach(chosen, styled(new UIF::CUIFValueButton(198, 26, 75, 58, scripts->getModelStartStopScript()),
                                        "styleScriptStartStopKey"));
    CTreeBuilder::attach(deck, chosen);

    CTreeBuilder::attach(outer, deck);
    return outer;
}

}  // namespace UIM43
