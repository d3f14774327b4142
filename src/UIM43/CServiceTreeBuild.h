// One build of the service window's widget tree: the root, the main deck over the sub mode, the deck of the thirteen
// menu screens, the page deck of the eighty pages, and the links between them made once the tree is complete.
#pragma once

#include "UIM43/CTreeBuilder.h"

#include <array>
#include <cstdint>
#include <functional>

namespace UIF {
class CUIFActionButton;
class CUIFCardDeck;
class CUIFPanel;
class CUIFPresentationModel;
class CUIFValueModel;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

class CUIWinService;

// Window thread; made for one `CUIWinService::build` and dropped after it. The
// widgets it makes belong to the tree under the root it answers.
class CServiceTreeBuild {
public:
    static constexpr std::int16_t kWidth = 480;
    static constexpr std::int16_t kHeight = 272;
    static constexpr std::int32_t kMainCards = 2;
    static constexpr std::int32_t kMenuCards = 13;
    static constexpr std::int32_t kPageCards = 80;
    // The run mode of every page request, the sub mode of the menus and the
    // parameter the start menu switches on when it shows.
    static constexpr std::int32_t kServiceRunMode = 2;
    static constexpr std::int32_t kSubModeIdle = 1;
    static constexpr std::int32_t kUpperThreadMonitorId = 90;
    // The cards of the menu deck.
    enum EMenu : std::int32_t {
        kStartMenu = 0,
        kEmbroideryMenu = 1,
        kDisplayMenu = 2,
        kSignalsMenu = 3,
        kAdjustmentsMenu = 4,
        kServiceInfoMenu = 5,
        kServiceScriptsList = 6,
        kStandardScriptsList = 7,
        kSensorsMenu = 8,
        kSensorsGMenu = 9,
        kNotYetImplemented = 10,
        kMotorsMenu = 11,
        kTestSewingMenu = 12,
    };
    // The sub mode each card of the page deck serves, in card order.
    static const std::array<std::int32_t, kPageCards>& pageSubModes();

    CServiceTreeBuild(CUIWinService& window, CTreeBuilder& builder) : m_window(window), m_builder(builder) {}

    // The tree's root panel with its links made; not yet placed on the screen.
    UIF::CUIFPanel* build();

    UIF::CUIFCardDeck* mainDeck() const { return m_mainDeck; }
    UIF::CUIFCardDeck* menuDeck() const { return m_menuDeck; }
    UIF::CUIFCardDeck* pageDeck() const { return m_pageDeck; }

    // Gives `widget` the service style `name` and keeps the name for the
    // tree's listing; answers the widget.
    template <typename Widget>
    static Widget* styled(Widget* widget, const char* name, bool container = false)
    {
        prepare(widget, name, container);
        return widget;
    }

private:
    // Makes the entry of an optional component inside the card that holds it.
    using MakeEntry = std::function<void(UIF::CUIFPanel* card)>;

    static void prepare(UIF::CUIFWidget* widget, const char* name, bool container);

    // Frame (CServiceTreeBuild.cpp)
    UIF::CUIFCardDeck* buildMenuDeck();
    UIF::CUIFPanel* buildPagePanel();
    // A screen of a later area: an empty card that keeps the cards after it
    // in place.
    static UIF::CUIFPanel* emptyCard();
    // The two-card deck of an entry that only machines with `component`
    // have: card 0 the yellow placeholder, card 1 a frame holding the entry
    // at (0, 0). `deckLook` null: the deck takes no look of its own.
    UIF::CUIFCardDeck* optionalEntry(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                     const char* component, const char* deckLook, const MakeEntry& makeEntry);
    UIF::IUIFActionCB* requestSubMode(std::int32_t subMode) const;

    // Start menu (CServiceTreeStartMenu.cpp)
    UIF::CUIFPanel* buildStartMenu();
    // A menu tile of the start menu opening `menu` (none: -1).
    UIF::CUIFActionButton* menuTile(UIF::CUIFWidget* parent, std::int16_t x, std::int16_t y, const char* look,
                                    std::int32_t menu, UIF::CUIFPresentationModel* model = nullptr);

    CUIWinService& m_window;
    CTreeBuilder& m_builder;
    UIF::CUIFCardDeck* m_mainDeck{nullptr};
    UIF::CUIFCardDeck* m_menuDeck{nullptr};
    UIF::CUIFCardDeck* m_pageDeck{nullptr};
};

}  // namespace UIM43
