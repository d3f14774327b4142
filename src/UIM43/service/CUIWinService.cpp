/*
 * Builds the service tree on demand under a parent and keeps the root in m_root, with the three
 * deck pointers set in build and nulled in close.
 */
#include "UIM43/service/CUIWinService.h"

#include "UIM43/service/CServiceTreeBuild.h"
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/shared/CUIActionCalibrateTouch.h"
#include "UIM43/service/CUISubAppService.h"

#include "OSSI/Assert.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

CUIWinService::CUIWinService(CUISubAppService* subApp) : CUICSrcWinService(subApp), m_subApp(subApp)
{
    VXK_CHECK(subApp != nullptr, "CUIWinService", 127);
}

UIF::IUIFActionCB* CUIWinService::calibrateTouchAction() const
{
    if (m_subApp == nullptr) {
        return nullptr;
    }
    // The action is converted in two upcasts, through IUIAction; a null pointer stays null.
    UICI::IUIAction* action = m_subApp->touchCalibration();
    return action;
}

void CUIWinService::build(PegThing* parent)
{
    if (m_root.exists() || parent == nullptr) {
        return;
    }
    // The pages that bind a knob while they show reach the main application's
    // knob mapping through the builder.
    CTreeBuilder builder(mieMapAction());
    CServiceTreeBuild build(*this, builder);
    UIF::CUIFPanel* const root = build.build();
    m_mainDeck = build.mainDeck();
    m_menuDeck = build.menuDeck();
    m_pageDeck = build.pageDeck();

    m_root.hold(root);
    // A parent that is no widget skips only the centring; the root is still added.
    if (auto* parentWidget = UIF::CUIFWidget::asWidget(parent)) {
        root->centreOn(parentWidget);
    }
    parent->add(root, true);
}

void CUIWinService::close()
{
    m_root.close();
    // The decks go with the tree, so these would dangle.
    m_mainDeck = nullptr;
    m_menuDeck = nullptr;
    m_pageDeck = nullptr;
}

}  // namespace UIM43
