// The building steps of the sewing window's tree: the deck range rule under each paging mode, a selector with its own range, select actions keeping the value of the end of the build, the faders' paths and restarts, and the encoder mappings.
#include "SewWinFixture.h"

#include "support/screen/WidgetAs.h"

#include "UIM43/shared/CTreeBuilder.h"

#include "UICI/IMIEMapAction.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFVisualAspect.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace sewwintest {
namespace {

using UIM43::CTreeBuilder;

// A deck of `cards` panels on a selector with minimum `minimum`, ranged and
// shown on the presentation manager.
struct SDeck {
    // Setting its value is how the tests choose a card. They use it only until the deck is
    // destroyed.
    UIF::CUIFDefaultValueModel* selector;
    UIF::CUIFCardDeck* deck;
};

class SewWinSteps : public SewWinFixture {
protected:
    // With empty userValues the cards are attached by position alone. Otherwise the list needs at
    // least one entry per card, since it is indexed without a check.
    SDeck makeDeck(std::int32_t cards, float minimum, std::int32_t mode, const std::vector<std::int32_t>& userValues)
    {
        auto* selector = new UIF::CUIFDefaultValueModel;
        // The minimum comes first, so the starting value is the lower end of the range.
        selector->setMinimum(minimum);
        selector->setValue(minimum);
        auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 480, 272, selector), nullptr, true);
        // The number of cards is passed in, so the range can be set while the deck is still empty.
        // The maximum becomes minimum + cards - 1: three cards from 2 give 2 to 4.
        CTreeBuilder::rangeDeck(deck, cards, mode);
        for (std::int32_t i = 0; i < cards; ++i) {
            auto* card = new UIF::CUIFPanel(0, 0, 480, 272);
            // A card that draws nothing is never shown.
            auto* aspect = new UIF::CUIFVisualAspect(0);
            aspect->fillColor() = UIF::CUIFColor(10, 20, 30, 0);
            aspect->setFrameStyle(1);
            card->addVisualAspect(aspect);
            if (userValues.empty()) {
                CTreeBuilder::attach(deck, card);
            } else {
                CTreeBuilder::attachCard(deck, card, userValues[static_cast<std::size_t>(i)]);
            }
        }
        m_presentation->add(deck, true);
        return SDeck{selector, deck};
    }
};

TEST_F(SewWinSteps, deckRule_rangesTheSelector_andEachPagingModeShowsItsCard)
{
    struct SRow {
        std::int32_t mode;
        std::int32_t cards;
        float minimum;
        std::vector<std::int32_t> userValues;
        float value;
        int shown;  // -1: no card
    };
    // Mode 0 shows card value - minimum: 3 - 2 = 1. A value below the minimum shows none, one
    // above the maximum the last card. Mode 1 wants an exact user value, so 25 finds nothing among
    // 10, 20 and 30. Mode 2 fits the first user value not below the selector's: 25 goes to the
    // card of 30, index 2. Mode 3 takes the value as the index here, with a minimum of 0.
    const std::vector<SRow> rows = {
        {0, 3, 2.0f, {}, 1.0f, -1},  // below the minimum
        {0, 3, 2.0f, {}, 2.0f, 0},
        {0, 3, 2.0f, {}, 3.0f, 1},
        {0, 3, 2.0f, {}, 9.0f, 2},  // above the maximum
        {1, 3, 0.0f, {10, 20, 30}, 20.0f, 1},
        {1, 3, 0.0f, {10, 20, 30}, 25.0f, -1},
        {2, 3, 0.0f, {10, 20, 30}, 10.0f, 0},
        {2, 3, 0.0f, {10, 20, 30}, 25.0f, 2},
        {3, 3, 0.0f, {}, 0.0f, 0},
        {3, 3, 0.0f, {}, 1.0f, 1},
        {3, 3, 0.0f, {}, 2.0f, 2},
        {0, 1, 4.0f, {}, 4.0f, 0},  // one card: maximum = minimum
    };
    for (const SRow& row : rows) {
        const SDeck made = makeDeck(row.cards, row.minimum, row.mode, row.userValues);
        const std::string label = "mode " + std::to_string(row.mode) + " value " + std::to_string(row.value);
        EXPECT_FLOAT_EQ(made.selector->maximum(), row.minimum + static_cast<float>(row.cards - 1)) << label;
        // The value may lie outside the range just checked: user value 20 is set on a selector
        // whose maximum is 2, and the deck still finds its card.
        made.selector->setValue(row.value);
        EXPECT_EQ(testsupport::shownIndex(made.deck), row.shown) << label;
        // Each row makes its own deck, so this one is removed before the next is added.
        m_presentation->destroy(made.deck);
        pump();
    }
}

// A selector whose range is its own: writes to its limits change nothing.
class CFixedRange : public UIF::CUIFValueModel {
public:
    // The limits are constants from overridden getters, so whatever is written through the base
    // class never shows.
    float defaultValue() override { return 0.0f; }
    float maximum() override { return 7.0f; }
    float minimum() override { return 3.0f; }
    float value() override { return m_value; }
    void setValue(float value) override
    {
        // Stored before the observers are told, so that they read the new value. It is not clamped
        // to 3..7.
        m_value = value;
        notifyObservers();
    }
    float m_value{3.0f};
};

TEST_F(SewWinSteps, deckRule_leavesASelectorWithItsOwnRange)
{
    auto* selector = new CFixedRange;
    auto* deck = new UIF::CUIFCardDeck(0, 0, 480, 272, selector);
    // Two cards from a minimum of 3 would ask for a maximum of 4; the selector must still answer
    // 7.
    CTreeBuilder::rangeDeck(deck, 2);
    EXPECT_EQ(selector->minimum(), 3.0f);
    EXPECT_EQ(selector->maximum(), 7.0f);
    // This deck was never added to the presentation manager, so the test deletes it itself.
    delete deck;
}

TEST_F(SewWinSteps, selectActions_areMadeAtTheEnd_andKeepTheMinimumReadThen)
{
    const SDeck made = makeDeck(3, 0.0f, 0, {});
    auto* button = new UIF::CUIFActionButton(0, 0, 40, 40);
    CTreeBuilder builder;
    // Only notes the wish: the button has no action for it until makeSelectActions() runs, which
    // is why the pending count goes to 2 and then back to 0.
    builder.selectCard(button, CTreeBuilder::EWhen::kClick, made.deck, 2);
    builder.selectCard(button, CTreeBuilder::EWhen::kShow, made.deck, 1);
    EXPECT_EQ(builder.pendingSelectActions(), 2U);
    // The minimum changes before the end of the build, and again after it.
    made.selector->setMinimum(5.0f);
    // The values are fixed here, from the minimum of this moment: 5 + 2 = 7 for the click and 5 +
    // 1 = 6 for the show.
    builder.makeSelectActions();
    EXPECT_EQ(builder.pendingSelectActions(), 0U);
    // Had the actions read the minimum when they run, they would now set 2 and 1.
    made.selector->setMinimum(0.0f);
    button->runClickActions();
    EXPECT_FLOAT_EQ(made.selector->value(), 7.0f);
    button->runShowActions();
    EXPECT_FLOAT_EQ(made.selector->value(), 6.0f);
    delete button;
}

TEST_F(SewWinSteps, fader_pathHasDurationBy50Steps_endingAtItsPlace)
{
    struct SRow {
        // 0 runs from the offset to the widget's place, 1 from the place out to the offset.
        std::int32_t direction;
        std::int32_t dx;
        std::int32_t dy;
        std::int32_t duration;
        UIF::CUIFFader::SPoint first;
        UIF::CUIFFader::SPoint last;
    };
    const SRow rows[] = {
        {0, -64, 0, 400, {-64, 0}, {0, 0}},
        {0, 0, 272, 500, {0, 272}, {0, 0}},
        {1, 480, 0, 400, {0, 0}, {480, 0}},
    };
    for (const SRow& row : rows) {
        auto* panel = new UIF::CUIFPanel(100, 50, 300, 100);
        // Also ties the fader to the panel's show actions, which start it further down.
        UIF::CUIFFader* const fader = CTreeBuilder::fader(panel, row.direction, row.dx, row.dy, row.duration);
        const auto path =
            UIF::CUIFFader::buildPath(row.direction, row.dx, row.dy, CTreeBuilder::kFaderCurve, row.duration);
        // 400 ms make 8 steps and so 9 or 10 points; 500 ms make 10 steps and 11 or 12 points.
        const std::size_t steps = static_cast<std::size_t>(row.duration / 50);
        // The start, one point per step, and the place itself when the last
        // step falls short of it.
        ASSERT_GE(path.size(), steps + 1) << row.duration;
        EXPECT_LE(path.size(), steps + 2) << row.duration;
        EXPECT_EQ(path.front(), row.first);
        EXPECT_EQ(path.back(), row.last);
        // Exponential ease-out: at least half the way is done in the first
        // step, more than nine tenths by the fourth.
        const auto share = [&](std::size_t i) {
            // Each row moves along one axis only, so adding x and y gives the distance travelled.
            // With dx = -64, a first step that reaches x = -32 has a share of 32 / 64 = 0.5.
            return std::abs((path[i].x - row.first.x) + (path[i].y - row.first.y)) /
                   static_cast<double>(std::abs(row.dx + row.dy));
        };
        EXPECT_GE(share(1), 0.5) << row.duration;
        EXPECT_GT(share(4), 0.9) << row.duration;
        // Shown: the fader starts on the widget's path.
        EXPECT_FALSE(fader->isRunning());
        panel->runShowActions();
        EXPECT_TRUE(fader->isRunning());
        // The path was built separately above from the same arguments, so the fader must run
        // exactly that one.
        EXPECT_EQ(fader->path(), path);
        EXPECT_EQ(fader->target(), panel);
        // Ends the run before the panel goes, so that no running fader is left with a deleted
        // target.
        fader->finishNow();
        delete panel;
    }
}

// Counts its runs.
class CCountAction : public UIF::IUIFActionCB {
public:
    void execute(UIF::CUIFWidget* /*widget*/) override { ++runs; }
    int runs{0};
};

TEST_F(SewWinSteps, fader_restartEndsTheRunningPathFirst_puttingTheWidgetInPlace)
{
    auto* panel = new UIF::CUIFPanel(100, 50, 300, 100);
    m_presentation->add(panel, true);
    UIF::CUIFFader* const fader = CTreeBuilder::fader(panel, 0, -64, 0, 400);
    auto* ended = new CCountAction;
    fader->setEndAction(ended);
    fader->execute(panel);
    pump();
    EXPECT_TRUE(fader->isRunning());
    EXPECT_EQ(ended->runs, 0);
    // Starting again while running first completes the old path, so its end action runs once, and
    // then begins a new one.
    fader->execute(panel);
    EXPECT_EQ(ended->runs, 1);
    EXPECT_TRUE(fader->isRunning());
    fader->finishNow();
    EXPECT_EQ(ended->runs, 2);
    // Back at 100, not at 100 - 64 = 36 or somewhere between: the second run must not take a
    // position on the way for the widget's place.
    EXPECT_EQ(panel->getRect().left, 100);
    EXPECT_EQ(panel->getRect().top, 50);
    m_presentation->destroy(panel);
    pump();
}

// Writes what each mapping does when it runs.
class CMappings : public UICI::IMIEMapAction {
public:
    // Writes its line when it is run, not when it is created, so the log shows the order of
    // execution. It holds the log by reference and must not outlive the CMappings that made it.
    class CLine : public UICI::IUIAction {
    public:
        CLine(std::vector<std::string>& log, std::string line) : m_log(log), m_line(std::move(line)) {}
        void run(float /*context*/) override { m_log.push_back(m_line); }

    private:
        std::vector<std::string>& m_log;
        std::string m_line;
    };
    UICI::IUIAction* createActionPopAction(std::int32_t encoder) override
    {
        return new CLine(log, "pop " + std::to_string(encoder));
    }
    // The action and the float are left out of the line; only the encoder is logged.
    UICI::IUIAction* createActionPushAction(std::int32_t encoder, UICI::IUIAction* /*action*/, float /*f*/) override
    {
        return new CLine(log, "push action " + std::to_string(encoder));
    }
    UICI::IUIAction* createActionPushNULLAction(std::int32_t encoder) override
    {
        return new CLine(log, "push nothing " + std::to_string(encoder));
    }
    UICI::IUIAction* createActionPushParamAction(std::int32_t encoder, UICI::CUIParamAdapter* /*adapter*/, float travel,
                                                 float step) override
    {
        // The cast drops the fraction, so 720.0 is logged as "720". The expected lines rely on
        // whole numbers.
        return new CLine(log, "push parameter " + std::to_string(encoder) + " " + std::to_string(int(travel)) + " " +
                                  std::to_string(int(step)));
    }
    UICI::IUIAction* createActionPushValueAction(std::int32_t encoder, UIF::CUIFValueModel* /*model*/, float travel,
                                                 float step) override
    {
        return new CLine(log, "push value " + std::to_string(encoder) + " " + std::to_string(int(travel)) + " " +
                                  std::to_string(int(step)));
    }
    std::vector<std::string> log;
};

TEST_F(SewWinSteps, encoderMappings_pushWhileShown_andPopOnHide)
{
    CMappings mappings;
    CTreeBuilder builder(&mappings);
    auto* panel = new UIF::CUIFPanel(0, 0, 100, 100);
    UIF::CUIFDefaultValueModel scroll;
    // The model is on the stack, so the test holds a reference of its own; otherwise the mappings
    // giving up theirs could delete it.
    scroll.retain();
    builder.pushValue(panel, CTreeBuilder::kEncoder1, &scroll, 0.0f, 20.0f);
    builder.pushValue(panel, CTreeBuilder::kEncoder2, &scroll, 0.0f, 40.0f);
    // No adapter is needed, as the logging factory ignores it.
    builder.pushParameter(panel, CTreeBuilder::kEncoder1, nullptr, 720.0f, 0.0f);
    builder.pushNothing(panel, CTreeBuilder::kEncoder2);
    builder.popOnHide(panel, CTreeBuilder::kEncoder1);
    builder.popOnHide(panel, CTreeBuilder::kEncoder2);
    panel->runShowActions();
    panel->runHideActions();
    // Showing runs the four pushes in the order they were added, hiding then runs the two pops.
    // The numbers after the encoder are travel and step.
    const std::vector<std::string> expected = {
        "push value 1 0 20", "push value 2 0 40", "push parameter 1 720 0", "push nothing 2", "pop 1", "pop 2"};
    EXPECT_EQ(mappings.log, expected);
    // Goes before the mappings leave scope, since the panel's actions write into their log.
    delete panel;

    // Without encoders nothing is added.
    CTreeBuilder plain;
    auto* other = new UIF::CUIFPanel(0, 0, 100, 100);
    plain.pushNothing(other, CTreeBuilder::kEncoder1);
    plain.popOnHide(other, CTreeBuilder::kEncoder1);
    // This builder was given no mapping factory, so both runs must get by without one.
    other->runShowActions();
    other->runHideActions();
    delete other;
}

}  // namespace
}  // namespace sewwintest
