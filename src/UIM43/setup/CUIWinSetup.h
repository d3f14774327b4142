// The window of the setup screen area over its sub-application: the setup pages, the busy card of a settings restore and the home screen, built in one pass.
#pragma once

#include "UIM43/shared/CUIWinRoot.h"

#include "UICStp/CUICStpWinSetup.h"

class PegThing;

namespace UIF {
class CUIFCardDeck;
class IUIFActionCB;
}  // namespace UIF

namespace UICUtil {
class CUIModelText;
}

namespace UIM43 {

class CUISubAppSetup;

// Window thread only. A null sub-application asserts ("CUIWinSetup" 127);
// the window is made all the same and builds its tree without the area's
// models and actions.
class CUIWinSetup : public UICStp::CUICStpWinSetup {
public:
    explicit CUIWinSetup(CUISubAppSetup* subApp);

    // Builds the whole tree on `parent`; when it is built already, only asks
    // for the redraw. Null parent: nothing.
    void createWindow(PegThing* parent);
    // Destroys the tree and asks for the redraw; nothing when not built.
    void close() override;
    bool isOpen() const { return m_root.exists(); }
    PegThing* root() const { return m_root.root(); }
    CUISubAppSetup* subApp() const { return m_subApp; }

    // The owner's objects for the builder: its touch calibration as a click
    // action (null when it holds none) and the calculator's text model. Both
    // null without an owner; neither retains nor releases.
    UIF::IUIFActionCB* getCalibrateTouchAction() const;
    UICUtil::CUIModelText* getModelCalculatorText() const;

    // The decks of the built tree (null while not built): the window deck
    // (hourglass, content), the mode deck (setup pages, busy card, home
    // screen), the page deck (the setup menu and the six areas) and the
    // home deck.
    UIF::CUIFCardDeck* windowDeck() const { return m_windowDeck; }
    UIF::CUIFCardDeck* modeDeck() const { return m_modeDeck; }
    UIF::CUIFCardDeck* pageDeck() const { return m_pageDeck; }
    UIF::CUIFCardDeck* homeDeck() const { return m_homeDeck; }
    // The sewing-settings area's deck (its menu and its ten pages).
    UIF::CUIFCardDeck* sewingDeck() const { return m_sewingDeck; }
    // The embroidery-settings area's deck and the thread-monitoring area's
    // deck (its two variants).
    UIF::CUIFCardDeck* embroideryDeck() const { return m_embroideryDeck; }
    UIF::CUIFCardDeck* monitoringDeck() const { return m_monitoringDeck; }
    // The machine-settings group's deck (its menu and the six cards it
    // opens).
    UIF::CUIFCardDeck* machineSettingsDeck() const { return m_machineSettingsDeck; }
    // The service area's deck (its menu and the nine pages it opens).
    UIF::CUIFCardDeck* serviceDeck() const { return m_serviceDeck; }
    // The machine-information group's deck (its menu and its three pages).
    UIF::CUIFCardDeck* machineInfoDeck() const { return m_machineInfoDeck; }
    // The reset area's deck (its menu and the six dialogs it opens).
    UIF::CUIFCardDeck* resetDeck() const { return m_resetDeck; }

private:
    CUIWinRoot m_root;
    CUISubAppSetup* m_subApp;
    UIF::CUIFCardDeck* m_windowDeck{nullptr};
    UIF::CUIFCardDeck* m_modeDeck{nullptr};
    UIF::CUIFCardDeck* m_pageDeck{nullptr};
    UIF::CUIFCardDeck* m_homeDeck{nullptr};
    UIF::CUIFCardDeck* m_sewingDeck{nullptr};
    UIF::CUIFCardDeck* m_embroideryDeck{nullptr};
    UIF::CUIFCardDeck* m_monitoringDeck{nullptr};
    UIF::CUIFCardDeck* m_machineSettingsDeck{nullptr};
    UIF::CUIFCardDeck* m_serviceDeck{nullptr};
    UIF::CUIFCardDeck* m_machineInfoDeck{nullptr};
    UIF::CUIFCardDeck* m_resetDeck{nullptr};
};

}  // namespace UIM43
