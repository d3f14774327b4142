/*
 * Builds the setup widget tree on demand and keeps plain pointers to its decks for as long as it
 * stands. m_root holds the tree, and createWindow and close set and clear the deck pointers
 * together with it. The getters for the calibration and the calculator text ask the
 * sub-application each time, so they follow its current state.
 */
#include "UIM43/setup/CUIWinSetup.h"

#include "UIM43/setup/CSetupTreeBuild.h"
#include "UIM43/shared/CUIActionCalibrateTouch.h"
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/setup/CUISubAppSetup.h"

#include "OSSI/Assert.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

CUIWinSetup::CUIWinSetup(CUISubAppSetup* subApp) : CUICStpWinSetup(subApp), m_subApp(subApp)
{
    VXK_CHECK(subApp != nullptr, "CUIWinSetup", 127);
}

UIF::IUIFActionCB* CUIWinSetup::getCalibrateTouchAction() const
{
    return m_subApp != nullptr ? m_subApp->touchCalibration() : nullptr;
}

UICUtil::CUIModelText* CUIWinSetup::getModelCalculatorText() const
{
    return m_subApp != nullptr ? m_subApp->calculatorText() : nullptr;
}

void CUIWinSetup::createWindow(PegThing* parent)
{
    // The redraw is tried first, so a tree that is already built is redrawn even when parent is
    // null.
    if (m_root.redrawIfBuilt() || parent == nullptr) {
        return;
    }
    CTreeBuilder builder(mieMapAction());
    CSetupTreeBuild build(*this, builder);
    UIF::CUIFPanel* const root = build.build();
    // The decks exist only after build() has run, and the local builder ends with this call, so
    // they are copied here.
    m_windowDeck = build.windowDeck();
    m_modeDeck = build.modeDeck();
    m_pageDeck = build.pageDeck();
    m_homeDeck = build.homeDeck();
    m_sewingDeck = build.sewingDeck();
    m_embroideryDeck = build.embroideryDeck();
    m_monitoringDeck = build.monitoringDeck();
    m_machineSettingsDeck = build.machineSettingsDeck();
    m_serviceDeck = build.serviceDeck();
    m_machineInfoDeck = build.machineInfoDeck();
    m_resetDeck = build.resetDeck();

    m_root.hold(root);
    // A parent that is not a CUIFWidget leaves the root at the position it was built with.
    if (auto* parentWidget = UIF::CUIFWidget::asWidget(parent)) {
        root->centreOn(parentWidget);
    }
    parent->add(root, true);
}

void CUIWinSetup::close()
{
    // Destroying the tree takes its decks along, so each pointer below must be cleared.
    m_root.close();
    m_windowDeck = nullptr;
    m_modeDeck = nullptr;
    m_pageDeck = nullptr;
    m_homeDeck = nullptr;
    m_sewingDeck = nullptr;
    m_embroideryDeck = nullptr;
    m_monitoringDeck = nullptr;
    m_machineSettingsDeck = nullptr;
    m_serviceDeck = nullptr;
    m_machineInfoDeck = nullptr;
    m_resetDeck = nullptr;
}

}  // namespace UIM43
