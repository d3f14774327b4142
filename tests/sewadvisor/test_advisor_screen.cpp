// The stitch advisor at work in the advisor sub-mode: the hourglass tick, the pages following the page model, choosing a fabric and a technique by touch, the confirm, cancel and close buttons, and the help pages with their encoder mappings.
#include "AdvisorAppFixture.h"

#include "support/CStateRecorder.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFList.h"
#include "UIF/IUIFTextProvider.h"

#include <string>

namespace sewadvisortest {
namespace {

class AdvisorScreen : public AdvisorAppFixture {
protected:
    void SetUp() override
    {
        // Only the test's own lines: no machine of the framework.
        m_recorder.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
        AdvisorAppFixture::SetUp();
    }
    std::string bindingsLine() { return "encoders " + std::to_string(bindings(1)) + " " + std::to_string(bindings(2)); }
    std::string pageName(int card)
    {
        std::string name;
        runOn(m_thread, [&] {
            const UIF::CUIFHTMLPanel* const view = helpView(card);
            name = view != nullptr ? view->pageName() : "";
        });
        return name;
    }

    CStateRecorder m_recorder;
};

TEST_F(AdvisorScreen, enteringTheSubMode_showsTheHourglassForOneTick_thenTheFabrics_everyTime)
{
    EXPECT_EQ(shownOn(advisorDeck()), 1);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        enter(0, UIM43::CSewAdvisorScreen::kSubMode);
        m_recorder.note("advisor " + std::to_string(shownOn(advisorDeck())) + " start " +
                        std::to_string(shownOn(startDeck())));
        ticks(1);
        m_recorder.note("start " + std::to_string(shownOn(startDeck())) + " page " +
                        std::to_string(shownOn(pageDeck())));
        ticks(3);
        m_recorder.note("start " + std::to_string(shownOn(startDeck())));
        EXPECT_EQ(m_recorder.take(), (Lines{"advisor 0 start 0", "start 1 page 0", "start 1"}));
        // Another sub-mode shows the sewing screens again.
        enter(0, 0);
        EXPECT_EQ(shownOn(advisorDeck()), 1);
    }
}

TEST_F(AdvisorScreen, thePageDeck_showsTheFabricsOnPage0_andTheRecommendationsOnEveryOtherPage)
{
    enterAdvisor();
    // The deck's range: two cards.
    EXPECT_EQ(valueOf(advisor()->getPageModel()), 0.0f);
    float maximum = 0.0f;
    runOn(m_thread, [&] { maximum = advisor()->getPageModel()->maximum(); });
    EXPECT_EQ(maximum, 1.0f);
    const std::pair<float, int> rows[] = {{1.0f, 1}, {0.0f, 0}, {2.0f, 1}, {0.0f, 0}};
    for (const auto& [value, card] : rows) {
        runOn(m_thread, [&] { advisor()->getPageModel()->setValue(value); });
        pump();
        EXPECT_EQ(shownOn(pageDeck()), card) << value;
    }
}

TEST_F(AdvisorScreen, aTouchOnAFabric_showsItsTechniques_aTouchBeyondTheLastFabricSelectsNothing)
{
    enterAdvisor();
    std::int32_t fabrics = 0;
    runOn(m_thread, [&] { fabrics = static_cast<std::int32_t>(advisor()->getFabricModel()->maximum()) + 1; });
    ASSERT_GT(fabrics, 0);
    ASSERT_LT(fabrics, UIM43::CSewAdvisorScreen::kFabricItems);

    tap(fabricItem(fabrics));
    EXPECT_EQ(fabric(), -1.0f);
    EXPECT_EQ(shownOn(pageDeck()), 0);

    tap(fabricItem(fabrics - 1));
    EXPECT_EQ(fabric(), static_cast<float>(fabrics - 1));
    EXPECT_EQ(shownOn(pageDeck()), 1);
    EXPECT_EQ(shownOn(detailDeck()), 0);
    EXPECT_EQ(technique(), -1.0f);

    // The advisor crumb goes back to the fabrics; the fabric stays chosen.
    tap(kAdvisorCrumb);
    EXPECT_EQ(shownOn(pageDeck()), 0);
    EXPECT_EQ(fabric(), static_cast<float>(fabrics - 1));
    EXPECT_EQ(requests(), Lines{});
}

TEST_F(AdvisorScreen, aTouchOnATechnique_choosesIt_itsMarkStands_andTheRecommendationsShowItsValues)
{
    enterAdvisor();
    tap(fabricItem(0));
    std::int32_t techniques = 0;
    runOn(m_thread, [&] { techniques = static_cast<std::int32_t>(advisor()->getTechniqueModel()->maximum()) + 1; });
    ASSERT_GE(techniques, 2);

    // Beyond the last technique: nothing.
    tap(techniqueItem(techniques));
    EXPECT_EQ(technique(), -1.0f);

    tap(techniqueItem(1));
    EXPECT_EQ(technique(), 1.0f);
    EXPECT_EQ(shownOn(pageDeck()), 1);
    // The items' banderole decks: the confirm mark on the chosen one only.
    UIF::CUIFWidget* const recommendations = detailDeck()->card(0)->widget();
    auto* const list = dynamic_cast<UIF::CUIFList*>(sewwintest::lastChildOf(recommendations));
    ASSERT_NE(list, nullptr);
    for (int item = 0; item < techniques; ++item) {
        auto* const mark = deckAt(sewwintest::childAt(list, item), 0);
        ASSERT_NE(mark, nullptr);
        // The empty card draws nothing: the deck counts as showing none.
        EXPECT_EQ(shownOn(mark) == 1, item == 1) << item;
    }

    // The needle text shows the chosen technique's needle.
    UIF::CUIFWidget* const panel = sewwintest::childAt(recommendations, 0);
    UIF::CUIFWidget* const needle = sewwintest::childAt(panel, 2);
    std::string expected;
    runOn(m_thread, [&] {
        UIF::IUIFTextProvider* const text = advisor()->getParamAdapter(538)->textProvider();
        expected = text != nullptr && text->text() != nullptr ? text->text() : "";
    });
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(textOf(needle), expected);
}

TEST_F(AdvisorScreen, confirm_appliesTheChosenTechniqueThenLeavesForSewing_withoutOneItOnlyLeaves)
{
    enterAdvisor();
    tap(fabricItem(0));
    requests();
    // Bound to the recommended stitch, the button hides while no technique
    // is chosen: a touch there does nothing. Its click alone applies
    // nothing and still leaves.
    auto* const confirm = dynamic_cast<UIF::CUIFActionButton*>(
        sewwintest::childAt(sewwintest::childAt(detailDeck()->card(0)->widget(), 0), 0));
    ASSERT_NE(confirm, nullptr);
    bool visible = true;
    runOn(m_thread, [&] { visible = confirm->model()->isVisible(); });
    EXPECT_FALSE(visible);
    tap(kConfirm);
    EXPECT_EQ(requests(), Lines{});
    runOn(m_thread, [&] { confirm->click(0); });
    EXPECT_EQ(requests(), Lines{"mode 0,0"});

    // With a technique, in combination mode: the apply leaves that mode
    // first (its pattern and settings follow once the machine has), then
    // the sewing mode.
    publish(zrgwintest::boolParameter(81, true));
    machine();
    tap(techniqueItem(0));
    runOn(m_thread, [&] { visible = confirm->model()->isVisible(); });
    EXPECT_TRUE(visible);
    tap(kConfirm);
    EXPECT_EQ(machine(), (Lines{"81=0", "mode 0,0"}));
    EXPECT_EQ(requests(), Lines{"mode 0,0"});
}

TEST_F(AdvisorScreen, cancelAndClose_leaveForThePreviousRunMode_fromEveryPage_applyingNothing)
{
    enterAdvisor();
    // The fabrics' close button.
    tap(kClose);
    EXPECT_EQ(requests(), Lines{"previous run mode"});

    tap(fabricItem(0));
    tap(techniqueItem(0));
    requests();
    tap(kCancel);
    EXPECT_EQ(requests(), Lines{"previous run mode"});
    tap(kClose);
    EXPECT_EQ(requests(), Lines{"previous run mode"});

    // Every help page's close button.
    for (const int card : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(card);
        choose(detailDeck(), card);
        ticks(2);
        ASSERT_EQ(shownOn(detailDeck()), card);
        tap(kClose);
        EXPECT_EQ(requests(), Lines{"previous run mode"});
    }
}

TEST_F(AdvisorScreen, eachMoreButton_showsItsHelpPage_whileShownBothEncodersAreItsOwn_hidingPopsBoth)
{
    enterAdvisor();
    tap(fabricItem(0));
    tap(techniqueItem(0));
    const std::string base = bindingsLine();
    struct SRow {
        int card;
        std::int32_t parameter;
    };
    // Card 4 (presser-foot pressure) has no button: the deck's selector shows it.
    const SRow rows[] = {{1, 539}, {2, 540}, {3, 541}, {4, 543}, {5, 544}, {6, 545}};
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.card);
        std::string named;
        runOn(m_thread, [&] {
            UIF::IUIFTextProvider* const text = advisor()->getParamAdapter(row.parameter)->textProvider();
            named = text != nullptr && text->text() != nullptr ? text->text() : "";
        });
        ASSERT_FALSE(named.empty());
        if (row.card == 4) {
            choose(detailDeck(), 4);
            ticks(2);
        } else {
            tap(moreButton(row.card));
        }
        m_recorder.note("card " + std::to_string(shownOn(detailDeck())) + " " + bindingsLine());
        EXPECT_EQ(pageName(row.card), named);
        tap(kHelpFabricCrumb);
        m_recorder.note("card " + std::to_string(shownOn(detailDeck())) + " " + bindingsLine());
        EXPECT_EQ(m_recorder.take(), (Lines{"card " + std::to_string(row.card) + " encoders 1 1", "card 0 " + base}));
    }
}

TEST_F(AdvisorScreen, theRecommendationCard_opensOnItsRecommendationPage_theAdvisorReopensOnThePageLastShown)
{
    enterAdvisor();
    tap(fabricItem(0));
    tap(techniqueItem(0));
    tap(moreButton(2));
    ASSERT_EQ(shownOn(detailDeck()), 2);
    // Back to the fabrics and on to the recommendations again.
    runOn(m_thread, [&] { advisor()->getPageModel()->setValue(0.0f); });
    pump();
    tap(fabricItem(0));
    EXPECT_EQ(shownOn(detailDeck()), 0);

    // Leaving the sub-mode and coming back: the recommendations again.
    enter(0, 0);
    enterAdvisor();
    EXPECT_EQ(shownOn(startDeck()), 1);
    EXPECT_EQ(shownOn(pageDeck()), 1);
    EXPECT_EQ(shownOn(detailDeck()), 0);
}

TEST_F(AdvisorScreen, theNeedlesHelpPage_bothEncodersScrollItAlike_throughItsWholeRangeWithinTheirTravel)
{
    enterAdvisor();
    tap(fabricItem(0));
    tap(techniqueItem(0));
    tap(moreButton(1));
    ASSERT_EQ(shownOn(detailDeck()), 1);
    UIF::CUIFValueModel* scroll = nullptr;
    float range = 0.0f;
    UIF::CUIFHTMLPanel* view = nullptr;
    runOn(m_thread, [&] { view = helpView(1); });
    ASSERT_NE(view, nullptr);
    runOn(m_thread, [&] {
        scroll = view->scrollModel();
        range = scroll->maximum();
    });
    // The shipped needle page is longer than its view.
    ASSERT_GT(range, 0.0f);
    turn(1, 1);
    const float first = valueOf(scroll);
    runOn(m_thread, [&] { scroll->setValue(0.0f); });
    turn(2, 1);
    const float second = valueOf(scroll);
    EXPECT_GT(first, 0.0f);
    EXPECT_EQ(second, first);
    turn(1, 1000);
    EXPECT_EQ(valueOf(scroll), range);
    turn(2, -1000);
    EXPECT_EQ(valueOf(scroll), 0.0f);
}

}  // namespace
}  // namespace sewadvisortest
