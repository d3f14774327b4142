// The sewing advisor window over the built pictures: the hourglass, then the fabric page; a fabric leads to its techniques, the breadcrumbs lead back, help buttons show their pages, OK applies before it closes, and one window at a time.
#include "WelcomeFixture.h"

#include "UICSew/CUICSewStitchAdvisor.h"
#include "UICSew/IUICSewWinStitchAdvisor.h"
#include "UIM43/sewing/CUICSewWinStitchAdvisor.h"
#include "UIM43/sewing/CUISubAppSewing.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "UIF/CUIFCardDeck.h"

#include <gtest/gtest.h>

#include <map>

namespace uiapptest {
namespace {

using UICSew::IUICSewWinStitchAdvisor;

// Points of the window's buttons on the screen.
constexpr PegPoint kFirstFabric{69, 85};
constexpr PegPoint kFirstTechnique{52, 85};
constexpr PegPoint kBreadcrumb1{31, 22};
constexpr PegPoint kNeedleHelp{262, 74};
constexpr PegPoint kHelpFabricCrumb{75, 23};
constexpr PegPoint kOk{426, 240};
constexpr PegPoint kClose{456, 21};
// Enough kit ticks for the breadcrumb's fader (500 ms) to finish.
constexpr int kFadeTicks = 12;

class UiStitchAdvisor : public WelcomeFixture {
protected:
    void SetUp() override
    {
        WelcomeFixture::SetUp();
        m_settings = makeOn<CPopupPeer>(m_peerThread, std::initializer_list<std::int32_t>{43, 81, 538});
    }
    void TearDown() override
    {
        // The open state outlives the test's kit.
        runOn(m_thread, [] { IUICSewWinStitchAdvisor::closeOpenWindow(); });
        pump();
        destroyOn(m_peerThread, m_settings);
        WelcomeFixture::TearDown();
    }
    UICSew::CUICSewStitchAdvisor* advisor() { return m_app->sewing()->stitchAdvisor(); }
    void open()
    {
        runOn(m_thread, [&] { IUICSewWinStitchAdvisor::showWindow(advisor()); });
        pump();
    }
    void tap(PegPoint point) { WelcomeFixture::tap(point.x, point.y); }
    float page()
    {
        float value = -1.0f;
        runOn(m_thread, [&] { value = advisor()->getPageModel()->value(); });
        return value;
    }

    std::unique_ptr<CPopupPeer> m_settings;
};

TEST_F(UiStitchAdvisor, opening_showsTheHourglass_oneTickLaterTheFabrics_aFabricLeadsToItsTechniques_crumb1Back)
{
    enter(0);
    open();
    ASSERT_TRUE(IUICSewWinStitchAdvisor::isOpen());
    EXPECT_TRUE(expectScreen("advisor_waiting.png"));
    ticks(1);
    EXPECT_TRUE(expectScreen("advisor_fabrics.png"));

    tap(kFirstFabric);
    ticks(kFadeTicks);
    EXPECT_EQ(page(), 1.0f);
    EXPECT_EQ(advisor()->fabricIndex(), 0);
    EXPECT_TRUE(expectScreen("advisor_techniques.png"));

    tap(kBreadcrumb1);
    EXPECT_EQ(page(), 0.0f);
    // The chosen fabric stays marked.
    EXPECT_TRUE(expectScreen("advisor_fabrics_chosen.png"));
    tap(kClose);
    EXPECT_FALSE(IUICSewWinStitchAdvisor::isOpen());
    EXPECT_TRUE(expectScreen("popups_sewing.png"));
}

TEST_F(UiStitchAdvisor, aHelpButton_showsItsPage_theFabricCrumbReturnsToTheOverview_okAppliesThenCloses)
{
    enter(0);
    open();
    ticks(1);
    tap(kFirstFabric);
    tap(kFirstTechnique);
    ticks(kFadeTicks);
    EXPECT_EQ(page(), 2.0f);
    EXPECT_EQ(advisor()->techniqueIndex(), 0);
    EXPECT_TRUE(expectScreen("advisor_recommendation.png"));

    tap(kNeedleHelp);
    ticks(kFadeTicks);
    EXPECT_TRUE(expectScreen("advisor_help_needle.png"));
    tap(kHelpFabricCrumb);
    ticks(kFadeTicks);
    EXPECT_TRUE(expectScreen("advisor_recommendation.png"));
    EXPECT_TRUE(m_settings->takeChanges().empty());

    // In combination mode the technique's apply leaves it first; its
    // pattern and settings follow once that is done.
    PARI::CCurrentValueTable::getInstance().store(
        PARI::CParameterRef(new PARI::CParameter(81, new PARI::CVariant(true))));
    tap(kOk);
    EXPECT_FALSE(IUICSewWinStitchAdvisor::isOpen());
    EXPECT_EQ(m_settings->takeChanges(), (std::vector<std::string>{"81=0"}));
    EXPECT_TRUE(expectScreen("popups_sewing.png"));
}

TEST_F(UiStitchAdvisor, openingTwiceInARow_leavesItClosed_theNextOpenStartsAtTheHourglass)
{
    enter(0);
    open();
    open();
    EXPECT_FALSE(IUICSewWinStitchAdvisor::isOpen());
    EXPECT_TRUE(expectScreen("popups_sewing.png"));
    open();
    EXPECT_TRUE(IUICSewWinStitchAdvisor::isOpen());
    EXPECT_TRUE(expectScreen("advisor_waiting.png"));
}

TEST_F(UiStitchAdvisor, theSewingAreaHoldsTheOneFactory_whileItIsEntered_misuseAsserts)
{
    open();
    EXPECT_FALSE(IUICSewWinStitchAdvisor::isOpen());
    enter(0);
    EXPECT_NE(IUICSewWinStitchAdvisor::factory(), nullptr);
    runOn(m_thread, [] { IUICSewWinStitchAdvisor::registerFactory(new UIM43::CUICSewWinStitchAdvisor::CFactory); });
    open();
    EXPECT_TRUE(IUICSewWinStitchAdvisor::isOpen());
    // Leaving the sewing screen takes the factory and the window with it.
    enter(1);
    EXPECT_EQ(IUICSewWinStitchAdvisor::factory(), nullptr);
    EXPECT_FALSE(IUICSewWinStitchAdvisor::isOpen());
    runOn(m_thread, [] { IUICSewWinStitchAdvisor::removeFactory(); });
    // A factory asked without a model opens nothing.
    runOn(m_thread, [] { UIM43::CUICSewWinStitchAdvisor::CFactory().createWindow(nullptr); });
    EXPECT_FALSE(IUICSewWinStitchAdvisor::isOpen());
    std::map<std::int32_t, int> lines;
    for (const auto& [source, line] : assertions()) {
        if (source == "IUICSewWinStitchAdvisor") {
            ++lines[line];
        }
    }
    EXPECT_EQ(lines, (std::map<std::int32_t, int>{{92, 1}, {117, 1}, {153, 1}, {166, 1}}));
    clearAssertions();
}

}  // namespace
}  // namespace uiapptest
