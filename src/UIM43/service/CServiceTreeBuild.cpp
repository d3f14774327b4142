/*
 * Assembles the service window's tree in two phases. First the menu screens and pages are built
 * and attached, while their buttons only note which deck or list they will drive, in the tree
 * builder or in `m_pageBindings`; then `wire` turns these notes into links. The small factories
 * for panels, decks, tiles and keys serve the screen builders. At run time the system's sub mode
 * chooses between menus and pages and picks the page, whereas the menu deck is switched by select
 * actions.
 */
#include "UIM43/service/CServiceTreeBuild.h"

#include "UIM43/service/CUIWinService.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/service/ServiceStyles.h"

#include "UICUtil/CUIActionInvokeSYMMode.h"
#include "UICUtil/CUIModelIsSubSystemRegistered.h"
#include "UICUtil/CUIModelSYMSubMode.h"

#include "OSSI/Assert.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

// The untyped half of `styled`, which keeps the widget's own type for its caller. The name must be
// known to `findServiceStyle`; the check comes before `shape`, so an unknown name is reported
// while the tree is built.
void CServiceTreeBuild::prepare(UIF::CUIFWidget* widget, const char* name, bool container, const char* help)
{
    const ServiceStyleFunction style = findServiceStyle(name);
    VXK_CHECK(style != nullptr, "CServiceTreeBuild", __LINE__);
    CTreeBuilder::shape(widget, style, container, help);
    widget->setLookName(name);
}

UIF::CUIFPanel* CServiceTreeBuild::build()
{
    auto* root = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), nullptr, true);
    styled(root, "styleGreyBackground");

    // The menus while the sub mode is 0 or 1, the pages above.
    auto* menusOrPages = new UIF::CUIFSelectedValueModel(m_window.getModelSYMSubMode(), false);
    m_mainDeck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, menusOrPages), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_mainDeck, kMainCards);

    // The attach order gives the card numbers: menus 0, pages 1. Sub mode 1 thus shows the menus
    // and sub mode 2 the pages.
    CTreeBuilder::attach(m_mainDeck, buildMenuDeck());
    CTreeBuilder::attach(m_mainDeck, buildPagePanel());
    CTreeBuilder::attach(root, m_mainDeck);

    // Has to follow both deck builders, because they and their helpers fill the lists that `wire`
    // works through; a button noted later would stay without its link.
    wire();
    return root;
}

void CServiceTreeBuild::wire()
{
    m_builder.makeSelectActions();
    for (const SPageBinding& binding : m_pageBindings) {
        // A binding with a list is a list's arrow and its deck is not read. Those from
        // `pageButton` have no list, so their deck must not be null.
        if (binding.list != nullptr) {
            // The list's bindings carry the kit's names: the "back" binding
            // is the control that moves forward, and the other way round.
            if (binding.previous) {
                binding.list->setScrollForwardWidget(binding.button);
            } else {
                binding.list->setScrollBackWidget(binding.button);
            }
        } else if (binding.previous) {
            binding.deck->setPreviousWidget(binding.button);
        } else {
            binding.deck->setNextWidget(binding.button);
        }
    }
}

UIF::CUIFCardDeck* CServiceTreeBuild::buildMenuDeck()
{
    // Stored before the screens are built, so that their builders can already name this deck as
    // the target of a select action.
    m_menuDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_menuDeck, kMenuCards);
    // The position of each call is the card number and must match `EMenu`: the sensors menu is the
    // ninth call and so card 8. A new screen needs its enumerator and a higher `kMenuCards`.
    CTreeBuilder::attach(m_menuDeck, buildStartMenu());
    CTreeBuilder::attach(m_menuDeck, buildEmbroideryMenu());
    CTreeBuilder::attach(m_menuDeck, buildDisplayMenu());
    CTreeBuilder::attach(m_menuDeck, buildSignalsMenu());
    CTreeBuilder::attach(m_menuDeck, buildAdjustmentsMenu());
    CTreeBuilder::attach(m_menuDeck, buildServiceInfoArea());
    CTreeBuilder::attach(m_menuDeck, buildServiceScripts());
    CTreeBuilder::attach(m_menuDeck, buildStandardScripts());
    CTreeBuilder::attach(m_menuDeck, buildSensorsMenu());
    CTreeBuilder::attach(m_menuDeck, buildSensorsPictureMenu());
    CTreeBuilder::attach(m_menuDeck, buildNotYetImplemented());
    CTreeBuilder::attach(m_menuDeck, buildMotorsMenu());
    CTreeBuilder::attach(m_menuDeck, buildTestSewingMenu());
    return m_menuDeck;
}

UIF::CUIFPanel* CServiceTreeBuild::buildPagePanel()
{
    auto* panel = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameFlat, true);
    m_pageDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, m_window.getModelSYMSubMode()),
                                     styleNormalFrameFlat, true);
    // The sub mode picks the page by its user value.
    CTreeBuilder::rangeDeck(m_pageDeck, kPageCards, 1);
    // Each card is found by its sub mode, not by its position in the table. The sub mode also goes
    // to the builder, so one function can serve several rows. A row added to `pages()` needs
    // `kPageCards` raised with it.
    for (const SPage& page : pages()) {
        CTreeBuilder::attachCard(m_pageDeck, page.build(*this, page.subMode), page.subMode);
    }
    CTreeBuilder::attach(panel, m_pageDeck);
    return panel;
}

UIF::CUIFPanel* CServiceTreeBuild::emptyCard()
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameFlat, true);
}

// Shapes the panel directly with the shared look, so unlike `panel` it stores no look name.
UIF::CUIFPanel* CServiceTreeBuild::flatPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                             bool container)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height), styleNormalFrameFlat, container);
}

UIF::CUIFPanel* CServiceTreeBuild::panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                         const char* look, bool container)
{
    return styled(new UIF::CUIFPanel(x, y, width, height), look, container);
}

UIF::CUIFCardDeck* CServiceTreeBuild::ownDeck(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                              const char* look, std::int32_t cards)
{
    auto* deck = new UIF::CUIFCardDeck(x, y, width, height);
    // Without a look of its own the deck takes the flat one. The caller attaches the cards, as
    // many as `cards` says.
    if (look != nullptr) {
        styled(deck, look, true);
    } else {
        CTreeBuilder::shape(deck, styleNormalFrameFlat, true);
    }
    CTreeBuilder::rangeDeck(deck, cards);
    return deck;
}

UIF::CUIFActionButton* CServiceTreeBuild::button(UIF::CUIFWidget* parent, std::int16_t x, std::int16_t y,
                                                 std::int16_t width, std::int16_t height, const char* look,
                                                 UIF::CUIFPresentationModel* model)
{
    auto* made = model != nullptr ? new UIF::CUIFActionButton(x, y, width, height, model)
                                  : new UIF::CUIFActionButton(x, y, width, height);
    styled(made, look);
    // With a null parent the button comes back loose: the caller can add its actions first, but
    // must then attach it.
    if (parent != nullptr) {
        CTreeBuilder::attach(parent, made);
    }
    return made;
}

UIF::CUIFActionButton* CServiceTreeBuild::iconTile(UIF::CUIFWidget* parent, std::int16_t x, std::int16_t y,
                                                   const char* look, std::int32_t subMode,
                                                   UIF::CUIFPresentationModel* model)
{
    UIF::CUIFActionButton* const tile = button(nullptr, x, y, kTileWidth, kTileHeight, look, model);
    // With -1 the tile gets no action here and the caller can add its own; 0 is a real sub mode
    // and does get one.
    if (subMode >= 0) {
        tile->addClickAction(requestSubMode(subMode));
    }
    CTreeBuilder::attach(parent, tile);
    return tile;
}

UIF::CUIFActionButton* CServiceTreeBuild::framedTile(UIF::CUIFWidget* parent, std::int16_t x, std::int16_t y,
                                                     const char* look, std::int32_t subMode)
{
    UIF::CUIFPanel* const holder = panel(x, y, kTileWidth, kTileHeight, "styleFramedPanel", true);
    UIF::CUIFActionButton* const tile = iconTile(holder, 0, 0, look, subMode);
    CTreeBuilder::attach(parent, holder);
    // Answers the tile, not its frame, since further click actions belong on the tile.
    return tile;
}

void CServiceTreeBuild::escButton(UIF::CUIFWidget* parent, std::int16_t x, std::int16_t y, const char* look,
                                  UIF::CUIFCardDeck* deck, std::int32_t card)
{
    UIF::CUIFActionButton* const esc = button(nullptr, x, y, kKeyWidth, kKeyHeight, look);
    // Only noted here; the click action itself is made by `makeSelectActions` in `wire`, so `deck`
    // may still be waiting for its cards.
    m_builder.selectCard(esc, CTreeBuilder::EWhen::kClick, deck, card);
    CTreeBuilder::attach(parent, esc);
}

UIF::CUIFActionButton* CServiceTreeBuild::pageButton(UIF::CUIFWidget* parent, std::int16_t x, std::int16_t y,
                                                     UIF::CUIFCardDeck* deck, bool previous, bool bind)
{
    UIF::CUIFActionButton* const made =
        button(nullptr, x, y, kKeyWidth, kKeyHeight, previous ? "stylePagePrevious" : "stylePageNext");
    made->setPressMode(UIF::CUIFClickable::kModeRepeat);
    // Without `bind` nothing links the button to `deck`, and the caller has to connect it in
    // another way.
    if (bind) {
        m_pageBindings.push_back({deck, made, previous});
    }
    CTreeBuilder::attach(parent, made);
    return made;
}

UIF::CUIFCardDeck* CServiceTreeBuild::optionalEntry(std::int16_t x, std::int16_t y, std::int16_t width,
                                                    std::int16_t height, const char* component, const char* deckLook,
                                                    const MakeEntry& makeEntry)
{
    // Turns the component's presence into the card number: 0 while it is not registered, 1 once it
    // is. The placeholder must therefore be attached before the entry's card.
    auto* present = new UIF::CUIFPresentationToValueModel(new UICUtil::CUIModelIsSubSystemRegistered(component));
    auto* deck = new UIF::CUIFCardDeck(x, y, width, height, present);
    if (deckLook != nullptr) {
        styled(deck, deckLook, true);
    } else {
        CTreeBuilder::shape(deck, nullptr, true);
    }
    CTreeBuilder::rangeDeck(deck, 2);
    CTreeBuilder::attach(deck, styled(new UIF::CUIFPanel(0, 0, width, height), "styleBlankYellowCard"));
    auto* card = styled(new UIF::CUIFPanel(0, 0, width, height), "styleFramedPanel", true);
    // Runs during this call and whether or not the component is registered, so the entry's widgets
    // exist in both cases and only the card shown differs.
    makeEntry(card);
    CTreeBuilder::attach(deck, card);
    return deck;
}

// No deck is switched here directly. The action asks for a change of the system mode, and the
// decks follow through the sub mode model: a request for 40 brings the main deck to card 1 and the
// page deck to the card whose user value is 40.
UIF::IUIFActionCB* CServiceTreeBuild::requestSubMode(std::int32_t subMode) const
{
    return m_window.createActionChangeSystemMode(subMode);
}

}  // namespace UIM43
