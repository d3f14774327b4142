// The sewing window's stitch advisor in the entered sewing area, in the advisor sub-mode over the built data directory: a listener on the machine thread notes every change request and mode request the advisor's buttons send; the places on the screen of the advisor's buttons.
#pragma once

#include "SettingAppFixture.h"

#include "support/CLineLog.h"
#include "support/screen/WidgetAs.h"

#include "UIM43/sewing/CSewAdvisorScreen.h"

#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/CMsgMACChangeToPreviousRunMode.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "UICSew/CUICSewStitchAdvisor.h"
#include "UIF/CUIFHTMLPanel.h"

namespace sewadvisortest {

using sewsettingtest::Lines;

// Notes, in the order they come: "ask <id>" for each change request of a
// parameter it serves, "mode <run>,<sub>" and "previous run mode".
class CAdvisorListener : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                         public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeReceiver,
                         public MACI::CMsgMACChangeToPreviousRunMode::CMsgMACChangeToPreviousRunModeReceiver {
public:
    // Serves the parameters the advisor's techniques set.
    CAdvisorListener()
    {
        for (const std::int32_t id : {43, 55, 528, 529, 530, 531, 538, 539, 540, 541, 543, 544, 545}) {
            setServing(id, true);
        }
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        note("ask " + std::to_string(message.getParameter()->getId()));
    }
    void onMsgMACChangeSystemMode(const MACI::CMsgMACChangeSystemMode& message) override
    {
        note("mode " + std::to_string(message.getRunMode()) + "," + std::to_string(message.getSubMode()));
    }
    void onMsgMACChangeToPreviousRunMode(const MACI::CMsgMACChangeToPreviousRunMode& /*message*/) override
    {
        note("previous run mode");
    }
    Lines take() { return m_log.take(); }

private:
    void note(const std::string& line) { m_log.add(line); }

    testsupport::CLineLog m_log;
};

class AdvisorAppFixture : public sewsettingtest::SettingAppFixture {
protected:
    struct SPoint {
        int x;
        int y;
    };
    // The centres of the buttons on the screen.
    static SPoint fabricItem(int item) { return {10 + kFabricX[item % 4] + 58, 45 + kFabricY[item / 4] + 32}; }
    static SPoint techniqueItem(int item) { return {13 + kTechniqueX[item % 3] + 36, 50 + kTechniqueY[item / 3] + 32}; }
    static constexpr SPoint kClose{456, 21};
    static constexpr SPoint kConfirm{426, 240};
    static constexpr SPoint kCancel{346, 240};
    // The advisor crumb of the recommendation page, left of the fabric crumb.
    static constexpr SPoint kAdvisorCrumb{25, 22};
    // The fabric crumb of a help page, left of the more crumb.
    static constexpr SPoint kHelpFabricCrumb{60, 22};
    // The "more" buttons by the detail card they open.
    static SPoint moreButton(int card)
    {
        switch (card) {
        case 1:
            return {262, 74};
        case 2:
            return {262, 121};
        case 3:
            return {410, 121};
        case 5:
            return {262, 167};
        default:
            return {410, 167};
        }
    }

    void SetUp() override
    {
        SettingAppFixture::SetUp();
        m_listener = makeOn<CAdvisorListener>(m_machineThread);
    }
    void TearDown() override
    {
        destroyOn(m_machineThread, m_listener);
        SettingAppFixture::TearDown();
    }

    UICSew::CUICSewStitchAdvisor* advisor() const { return window()->getStitchAdvisor(); }
    UIF::CUIFCardDeck* advisorDeck() const { return window()->advisorDeck(); }
    UIF::CUIFWidget* advisorScreen() const { return testsupport::cardAs(advisorDeck(), 0, "the advisor screen"); }
    UIF::CUIFCardDeck* startDeck() const { return deckAt(advisorScreen(), 0); }
    // Start deck, advisor panel, page deck.
    UIF::CUIFCardDeck* pageDeck() const { return deckAt(testsupport::cardAs(startDeck(), 1, "the advisor panel"), 0); }
    UIF::CUIFCardDeck* detailDeck() const
    {
        return deckAt(testsupport::cardAs(pageDeck(), 1, "the advisor's page"), 0);
    }
    static UIF::CUIFCardDeck* deckAt(UIF::CUIFWidget* parent, int index)
    {
        return testsupport::childAs<UIF::CUIFCardDeck>(parent, static_cast<std::size_t>(index),
                                                       "a deck of the advisor");
    }
    // The help view of detail card `card` (1 to 6): in its help frame, the
    // first child of the needle's page and the last of the others.
    UIF::CUIFHTMLPanel* helpView(int card) const
    {
        UIF::CUIFWidget* const page =
            testsupport::cardAs(detailDeck(), static_cast<std::size_t>(card), "a detail card");
        UIF::CUIFWidget* const frame = card == 1 ? sewwintest::childAt(page, 0) : sewwintest::lastChildOf(page);
        return testsupport::childAs<UIF::CUIFHTMLPanel>(frame, 0, "a detail card's help view");
    }

    // The advisor sub-mode as the machine announces it, then the hourglass's tick.
    void enterAdvisor()
    {
        enter(0, UIM43::CSewAdvisorScreen::kSubMode);
        ticks(2);
    }
    void tap(const SPoint& point) { tapAt(point.x, point.y); }
    Lines requests()
    {
        settle();
        return m_listener->take();
    }
    float fabric() { return valueOf(advisor()->getFabricModel()); }
    float page() { return valueOf(advisor()->getPageModel()); }
    float technique() { return valueOf(advisor()->getTechniqueModel()); }

    std::unique_ptr<CAdvisorListener> m_listener;

private:
    static constexpr int kFabricX[] = {1, 115, 229, 343};
    static constexpr int kFabricY[] = {8, 79, 150};
    static constexpr int kTechniqueX[] = {3, 76, 149};
    static constexpr int kTechniqueY[] = {3, 74, 145};
};

}  // namespace sewadvisortest
