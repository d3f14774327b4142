// The window of the service screen area over its sub-application: builds the whole tree of the service menus and
// pages when the run mode becomes Service and takes it down on close.
#pragma once

#include "UIM43/shared/CUIWinRoot.h"

#include "UICSrc/CUICSrcWinService.h"

class PegThing;

namespace UIF {
class CUIFCardDeck;
class IUIFActionCB;
}  // namespace UIF

namespace UIM43 {

class CUISubAppService;

// Window thread only. A null sub-application asserts ("CUIWinService" 127).
// States: not built (no root) and built; `build` leads from the first to the
// second, `close` back.
class CUIWinService : public UICSrc::CUICSrcWinService {
public:
    explicit CUIWinService(CUISubAppService* subApp);

    // Builds the tree, centres it on `parent` and adds it there, which shows
    // it. Nothing at all (nothing posted) while the tree is built, or without
    // a parent.
    void build(PegThing* parent);
    // Destroys the tree and asks for the redraw (kit message 14); nothing
    // when it is not built.
    void close() override;
    bool isOpen() const { return m_root.exists(); }
    PegThing* root() const { return m_root.root(); }
    CUISubAppService* subApp() const { return m_subApp; }
    // The main deck (menus or pages), the deck of the menu screens and the
    // page deck of the built tree; null while it is not built.
    UIF::CUIFCardDeck* mainDeck() const { return m_mainDeck; }
    UIF::CUIFCardDeck* menuDeck() const { return m_menuDeck; }
    UIF::CUIFCardDeck* pageDeck() const { return m_pageDeck; }
    // The owner's touch calibration as a click action; null when the owner
    // has none. Adds no reference: the button that takes it retains it.
    UIF::IUIFActionCB* calibrateTouchAction() const;

private:
    CUIWinRoot m_root;
    CUISubAppService* m_subApp;
    UIF::CUIFCardDeck* m_mainDeck{nullptr};
    UIF::CUIFCardDeck* m_menuDeck{nullptr};
    UIF::CUIFCardDeck* m_pageDeck{nullptr};
};

}  // namespace UIM43
