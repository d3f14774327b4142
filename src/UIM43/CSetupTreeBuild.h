// One build of the setup window's widget tree: the frame, the pages card by card, and the links between them made once the tree is complete.
#pragma once

#include "UIM43/CTreeBuilder.h"

#include "UICStp/CUICStpWinSetup.h"

#include <cstdint>

namespace UIF {
class CUIFActionButton;
class CUIFCardDeck;
class CUIFHTMLPanel;
class CUIFPanel;
class CUIFPresentationModel;
class CUIFWidget;
class IUIFActionCB;
}  // namespace UIF

namespace UIM43 {

class CUIWinSetup;

// Window thread; made for one `CUIWinSetup::createWindow` and dropped after
// it. The widgets it makes belong to the tree under the root it answers.
class CSetupTreeBuild {
public:
    // The screen and every full-screen card.
    static constexpr std::int16_t kWidth = 480;
    static constexpr std::int16_t kHeight = 272;
    // Cards of the page deck (the setup menu first) and of the home deck.
    static constexpr std::int32_t kPageCards = 7;
    static constexpr std::int32_t kHomeCards = 8;
    static constexpr std::int32_t kTutorialCard = 6;
    // The run mode the home button and the setup menu ask for, and the sub
    // modes they name.
    static constexpr std::int32_t kSetupRunMode = UICStp::CUICStpWinSetup::kSetupRunMode;
    static constexpr std::int32_t kSubModeIdle = 1;
    static constexpr std::int32_t kSubModeHome = 183;

    CSetupTreeBuild(CUIWinSetup& window, CTreeBuilder& builder) : m_window(window), m_builder(builder) {}

    // The tree's root panel, its links made and its tutorial's history
    // controls bound; not yet placed on the screen.
    UIF::CUIFPanel* build();

    UIF::CUIFCardDeck* windowDeck() const { return m_windowDeck; }
    UIF::CUIFCardDeck* modeDeck() const { return m_modeDeck; }
    UIF::CUIFCardDeck* pageDeck() const { return m_pageDeck; }
    UIF::CUIFCardDeck* homeDeck() const { return m_homeDeck; }

private:
    using Look = CTreeBuilder::Look;

    // Frame (CSetupTreeBuild.cpp)
    UIF::CUIFCardDeck* buildModeDeck();
    UIF::CUIFPanel* buildSetupPagesCard();
    // A page of a later area: an empty card that keeps the indices after it.
    UIF::CUIFPanel* emptyPage();
    void wire();

    // Title bar
    UIF::CUIFPanel* homeButtonHolder();

    // Setup menu (CSetupTreeMenu.cpp)
    UIF::CUIFPanel* buildSetupMenu();
    UIF::CUIFPanel* buttonPanelA();
    UIF::CUIFPanel* buttonPanelB();
    UIF::CUIFPanel* buttonPanelC();
    // One menu button of 145 x 102 opening `card` of the page deck.
    void menuButton(UIF::CUIFWidget* panel, std::int16_t x, std::int16_t y, const char* help, Look look,
                    std::int32_t card, UIF::CUIFPresentationModel* model = nullptr);

    // Busy card, home screen and tutorial (CSetupTreeHome.cpp)
    UIF::CUIFPanel* buildRestoreBusyCard();
    UIF::CUIFPanel* buildHomeScreen();
    UIF::CUIFPanel* buildModeSelectionPage();
    UIF::CUIFCardDeck* buildModeButtonDeck();
    UIF::CUIFCardDeck* buildSewingButtonDeck();
    UIF::CUIFPanel* buildBottomMenu();
    UIF::CUIFPanel* modeChangeCard(std::int32_t runMode, std::int32_t subMode);
    UIF::CUIFPanel* buildTutorialPage();
    UIF::CUIFPanel* buildTutorialPanel();
    // A 153 x 153 mode button on the presence of `component`, opening `card`
    // of the home deck on release.
    UIF::CUIFActionButton* modeButton(std::int16_t x, std::int16_t y, const char* component, const char* help,
                                      Look look, std::int32_t card);

    // A full-screen panel (x, y, w, h) with its look, container bit and
    // help key.
    static UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, Look look,
                                 bool container, const char* help = nullptr);
    // A card deck with the range rule; null selector: its own.
    static UIF::CUIFCardDeck* deck(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                   UIF::CUIFPresentationModel* selector, Look look, std::int32_t cards,
                                   std::int32_t selectionMode = 0, std::int32_t animationTicks = 0);
    // A deck selecting card 1 while `component` is registered.
    static UIF::CUIFCardDeck* componentDeck(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                            const char* component, Look look);
    // Asks for run mode `runMode` with `subMode`; null without the area's
    // mode actions.
    UIF::IUIFActionCB* changeMode(std::int32_t runMode, std::int32_t subMode) const;

    CUIWinSetup& m_window;
    CTreeBuilder& m_builder;
    UIF::CUIFCardDeck* m_windowDeck{nullptr};
    UIF::CUIFCardDeck* m_modeDeck{nullptr};
    UIF::CUIFCardDeck* m_pageDeck{nullptr};
    UIF::CUIFCardDeck* m_homeDeck{nullptr};
    UIF::CUIFHTMLPanel* m_tutorialPage{nullptr};
    UIF::CUIFWidget* m_tutorialBack{nullptr};
    UIF::CUIFWidget* m_tutorialForward{nullptr};
};

}  // namespace UIM43
