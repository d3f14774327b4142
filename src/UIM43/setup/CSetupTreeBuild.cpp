#include "UIM43/setup/CSetupTreeBuild.h"

#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/setup/SetupTreeStyles.h"

#include "UICUtil/CUIActionInvokeSYMMode.h"
#include "UICUtil/CUIActionInvokeSYMModeFactory.h"
#include "UICUtil/CUIActionParamApplyAndSave.h"
#include "UICUtil/CUIModelIsSubSystemRegistered.h"
#include "UICUtil/CUIModelValue.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

using setuptree::styleOf;

UIF::CUIFPanel* CSetupTreeBuild::panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                       Look look, bool container, const char* help)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height), look, container, help);
}

UIF::CUIFCardDeck* CSetupTreeBuild::deck(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                         UIF::CUIFPresentationModel* selector, Look look, std::int32_t cards,
                                         std::int32_t selectionMode, std::int32_t animationTicks)
{
    auto* values = dynamic_cast<UIF::CUIFValueModel*>(selector);
    auto* made = values != nullptr ? new UIF::CUIFCardDeck(x, y, width, height, values)
                                   : new UIF::CUIFCardDeck(x, y, width, height);
    CTreeBuilder::shape(made, look, true);
    CTreeBuilder::rangeDeck(made, cards, selectionMode, animationTicks);
    return made;
}

UIF::CUIFCardDeck* CSetupTreeBuild::componentDeck(std::int16_t x, std::int16_t y, std::int16_t width,
                                                  std::int16_t height, const char* component, Look look)
{
    auto* present = new UIF::CUIFPresentationToValueModel(new UICUtil::CUIModelIsSubSystemRegistered(component));
    return deck(x, y, width, height, present, look, 2);
}

UIF::IUIFActionCB* CSetupTreeBuild::changeMode(std::int32_t runMode, std::int32_t subMode) const
{
    UICUtil::CUIActionInvokeSYMModeFactory* const factory = m_window.getActionInvokeSYMModeFactory();
    return factory != nullptr ? factory->createActionChangeSystemMode(runMode, subMode) : nullptr;
}

UIF::CUIFPanel* CSetupTreeBuild::build()
{
    // The root goes without the container bit: among the screen root's
    // children the bit would keep the setup tree ahead of every pop-up
    // added after it.
    auto* root = CTreeBuilder::wallpaperPanel(kWidth, kHeight);
    CTreeBuilder::shape(root, styleOf("SWGBACKGROUND"), false);
    root->addHideAction(m_window.getActionParamApplyAndSave());

    // The window deck: the hourglass for one tick each time it is shown,
    // then the content.
    m_windowDeck = deck(0, 0, kWidth, kHeight, nullptr, styleOf("styleNormalFrameFlat"), 2, 0, 1);
    m_windowDeck->addShowAction(new UIF::CUIFActionSelectValue(m_windowDeck->selector(), 0.0f));
    CTreeBuilder::attach(m_windowDeck, panel(0, 1, kWidth, kHeight, styleOf("ICONHOURGLASS_NORMAL"), false));
    auto* content = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameFlat"), true);

    UIF::CUIFCardDeck* const modes = buildModeDeck();
    CTreeBuilder::attach(content, modes);
    CTreeBuilder::attach(m_windowDeck, content);
    CTreeBuilder::attach(root, m_windowDeck);
    wire();
    return root;
}

UIF::CUIFCardDeck* CSetupTreeBuild::buildModeDeck()
{
    // Setup pages, the busy card while settings are restored, the home screen.
    m_modeDeck = deck(0, 0, kWidth, kHeight, m_window.getModelSetupVariant(), styleOf("styleNormalTextFont5"), 3);
    UIF::CUIFPanel* const pages = buildSetupPagesCard();
    CTreeBuilder::attach(m_modeDeck, pages);
    CTreeBuilder::attach(m_modeDeck, buildRestoreBusyCard());
    CTreeBuilder::attach(m_modeDeck, buildHomeScreen());
    return m_modeDeck;
}

UIF::CUIFPanel* CSetupTreeBuild::buildSetupPagesCard()
{
    auto* pages = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameFlat"), true);
    m_pageDeck = deck(0, 0, kWidth, kHeight, nullptr, styleOf("styleNormalFrameFlat"), kPageCards);
    CTreeBuilder::attach(m_pageDeck, buildSetupMenu());
    CTreeBuilder::attach(m_pageDeck, buildSewingSettingsArea());
    CTreeBuilder::attach(m_pageDeck, buildEmbroiderySettingsArea());
    CTreeBuilder::attach(m_pageDeck, buildThreadMonitoringArea());
    CTreeBuilder::attach(m_pageDeck, buildSoundSettingsPage());
    CTreeBuilder::attach(m_pageDeck, buildCustomizationPage());
    CTreeBuilder::attach(m_pageDeck, buildMachineSettingsGroup());
    CTreeBuilder::attach(pages, m_pageDeck);
    return pages;
}

UIF::CUIFPanel* CSetupTreeBuild::homeButtonHolder()
{
    auto* holder = panel(437, 3, 39, 39, styleOf("applyCentredTextStyle"), true);
    auto* inner = panel(0, 0, 39, 39, styleOf("styleNormalFrameThin"), true);
    auto* home =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 39, 39),
                            styleOf("BUTTONPANELCLOSENORMAL + BACK + I_SMALL_ALERT + BUTTONPANELCLOSEPRESSED"), false);
    home->addClickAction(changeMode(kSetupRunMode, kSubModeHome));
    home->clearPressedFeedback();
    CTreeBuilder::attach(inner, home);
    CTreeBuilder::attach(holder, inner);
    return holder;
}

void CSetupTreeBuild::wire()
{
    m_builder.makeSelectActions();
    if (m_logList != nullptr) {
        // The trace log's paging buttons. The list's bindings carry the
        // kit's names: its "forward" binding is the control that moves back.
        m_logList->setScrollForwardWidget(m_logPrevious);
        m_logList->setScrollBackWidget(m_logNext);
    }
    if (m_tutorialPage != nullptr) {
        // The control given as the history's forward widget moves back.
        m_tutorialPage->setHistoryForwardWidget(m_tutorialBack);
        m_tutorialPage->setHistoryBackWidget(m_tutorialForward);
    }
}

}  // namespace UIM43
