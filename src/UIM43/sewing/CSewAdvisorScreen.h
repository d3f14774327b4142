// The stitch advisor of the sewing window, card 0 of its advisor deck (the advisor sub-mode): the start deck with its hourglass, the page deck on the advisor's page model with the fabric selection and the recommendation card, the recommendations with their "more" buttons and the six help pages.
#pragma once

#include "UIM43/shared/CTreeBuilder.h"

#include "SYMI/RunModes.h"
#include "UICUtil/CUIActionInvokeSYMModeFactory.h"

#include <cstdint>

namespace UICSew {
class CUICSewStitchAdvisor;
}

namespace UIF {
class CUIFActionButton;
class CUIFCardDeck;
class CUIFPanel;
class CUIFWidget;
class IUIFActionCB;
}  // namespace UIF

namespace UIM43 {

class CUIWinSewing;

// Window thread only; one object serves one build of the window's tree.
class CSewAdvisorScreen {
public:
    // The advisor deck shows this card in the advisor sub-mode.
    static constexpr std::int32_t kSubMode = SYMI::kSubModeAdvisor;
    static constexpr std::int32_t kFabricItems = 12;
    static constexpr std::int32_t kTechniqueItems = 9;
    // The detail deck: 0 the recommendation page, 1 to 6 the help pages.
    static constexpr std::int32_t kDetailCards = 7;
    // Both encoders run through a help page's whole scroll range in this
    // much travel.
    static constexpr float kScrollTravel = 720.0f;

    CSewAdvisorScreen(CUIWinSewing& window, CTreeBuilder& builder);

    // The advisor screen (user value 205 is set by the caller's attach).
    UIF::CUIFPanel* build();

private:
    UIF::CUIFPanel* fabricSelection();
    UIF::CUIFPanel* recommendationCard();
    UIF::CUIFPanel* recommendationPage();
    UIF::CUIFPanel* recommendationPanel();
    // A help page over the page parameter `parameterId`; `crumbsFirst`: the
    // breadcrumb row is added first (the more crumb before the fabric crumb).
    UIF::CUIFPanel* helpPage(std::int32_t parameterId, bool crumbsFirst);
    // The fabric crumb composite at (`x`, `y`); `slides`: the follow panel
    // slides in whenever it is shown.
    UIF::CUIFActionButton* fabricCrumb(std::int16_t x, std::int16_t y, bool slides);
    // The 39 x 39 close button at (437, 2): back to the previous run mode.
    UIF::CUIFActionButton* closeButton();
    UIF::IUIFActionCB* previousRunMode();
    UIF::IUIFActionCB* sewingMode();

    CUIWinSewing& m_window;
    CTreeBuilder& m_builder;
    UICSew::CUICSewStitchAdvisor* m_advisor;
    // Makes the mode actions while the sewing area has no factory of its
    // own (an area that was never entered); the actions do not keep it.
    UICUtil::CUIActionInvokeSYMModeFactory m_standInModes;
    UIF::CUIFCardDeck* m_startDeck{nullptr};
    UIF::CUIFCardDeck* m_pageDeck{nullptr};
    UIF::CUIFCardDeck* m_detailDeck{nullptr};
};

}  // namespace UIM43
