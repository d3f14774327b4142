// Card decks and panels: selection modes, cards made when first needed, invisible decks, auto-advance and animation, controls, transitions, panel scrolling.
#include "WidgetFixture.h"

#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFPanel.h"

#include "support/screen/MemoryPictures.h"
#include "support/screen/WidgetAs.h"

#include <gtest/gtest-spi.h>

namespace widgettest {
namespace {

using UIF::CUIFCardDeck;
using UIF::CUIFColor;
using UIF::CUIFPanel;
using UIF::CUIFWidget;

// Fixture for deck tests. Every panel that card() makes is recorded in m_cards in the order of
// making, and shownIndex() turns the deck's current card back into a position in that list, so
// tests compare plain numbers. The position equals the card's place in the deck only when the
// cards are made in deck order, as deck() does.
class WidgetDecks : public WidgetFixture {
protected:
    // With drawn false the panel gets no visual aspect, which gives the tests a card with nothing
    // to draw.
    CUIFPanel* card(int userValue = 0, bool drawn = true)
    {
        auto* panel = new CUIFPanel(0, 0, 100, 50);
        if (drawn) {
            panel->addVisualAspect(makeAspect(0, CUIFColor(50, 60, 70, 0), 1));
        }
        panel->setUserValueFromInt(userValue);
        m_cards.push_back(panel);
        return panel;
    }
    // The cards get the user values 0, 10, 20 and so on, so a card's place and its user value
    // differ from the second card on and a test can tell which of the two selected it.
    CUIFCardDeck* deck(int cards, float minimum, float maximum)
    {
        auto* made = new CUIFCardDeck(10, 10, 100, 50);
        made->selector()->setMinimum(minimum);
        made->selector()->setMaximum(maximum);
        for (int i = 0; i < cards; ++i) {
            made->addCard(card(i * 10));
        }
        return made;
    }
    // Finds the card by comparing widget pointers. The answer is -1 both when the deck has no
    // current card and when that card's widget did not come from card().
    int shownIndex(CUIFCardDeck* shown) const
    {
        for (std::size_t i = 0; i < m_cards.size(); ++i) {
            if (shown->currentCard() != nullptr && shown->currentCard()->widget() == m_cards[i]) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Nothing here deletes through these pointers. Once a test has deleted its deck, the entries
    // must not be dereferenced.
    std::vector<CUIFPanel*> m_cards;
};

TEST_F(WidgetDecks, indexMode_selectsByTruncatedValue_clampedAtTheLastCard)
{
    CUIFCardDeck* three = show(deck(3, 0.0f, 2.0f));
    // 1.7 is cut to 1, and 5.0 lies beyond the three cards and gives the last one, 2. -1.0 is not
    // raised to the first card but selects none. The 2.0 after it checks that a deck hidden by a
    // missing card comes back.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {1.7f, 1}, {5.0f, 2}, {-1.0f, -1}, {2.0f, 2}};
    for (const auto& [value, expected] : cases) {
        three->selector()->setValue(value);
        EXPECT_EQ(shownIndex(three), expected) << value;
        EXPECT_EQ(three->isVisible(), expected >= 0) << value;
        if (expected >= 0) {
            EXPECT_EQ(three->getFirstChild(), m_cards[static_cast<std::size_t>(expected)]);
            EXPECT_TRUE(m_cards[static_cast<std::size_t>(expected)]->isShown());
        } else {
            EXPECT_EQ(three->getFirstChild(), nullptr);
            // A deck without a card also gives up its area, not only its child.
            EXPECT_TRUE(three->getRect().isEmpty());
        }
    }
}

TEST_F(WidgetDecks, userValueModes_matchTheCards_mode2FallsBackToTheLast)
{
    CUIFCardDeck* byValue = show(deck(3, 0.0f, 100.0f));
    byValue->setPagingMode(CUIFCardDeck::kModeUserValue);
    // The cards carry 0, 10 and 20, so 20 finds index 2 while 15 matches none and leaves the deck
    // without a card.
    byValue->selector()->setValue(20.0f);
    EXPECT_EQ(shownIndex(byValue), 2);
    byValue->selector()->setValue(15.0f);
    EXPECT_EQ(shownIndex(byValue), -1);
    byValue->setPagingMode(CUIFCardDeck::kModeUserValueOrLast);
    // 16 matches no card either, but this mode then takes the last one. The value differs from the
    // 15 before, so the selector really changes after the switch of mode. The 10 that follows
    // shows that an exact match still goes before the fallback.
    byValue->selector()->setValue(16.0f);
    EXPECT_EQ(shownIndex(byValue), 2);
    byValue->selector()->setValue(10.0f);
    EXPECT_EQ(shownIndex(byValue), 1);
}

TEST_F(WidgetDecks, proportionalMode_splitsTheRange)
{
    CUIFCardDeck* split = show(deck(4, 0.0f, 100.0f));
    split->setPagingMode(CUIFCardDeck::kModeProportional);
    // Four cards share the range of 100, 25 for each: 24.9 is still in the first share and 25.0
    // opens the second. 100 / 25 would give index 4, so the upper end is held at the last card, 3.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {24.9f, 0}, {25.0f, 1}, {99.0f, 3}, {100.0f, 3}};
    for (const auto& [value, expected] : cases) {
        split->selector()->setValue(value);
        EXPECT_EQ(shownIndex(split), expected) << value;
    }
}

// Cards made when first needed: the deck makes a card when it selects it
// (by its user value while it is still to be made), anyone asking for the
// widget makes it too, and each card is made once.
TEST_F(WidgetDecks, cardsMadeWhenNeeded_areMadeOnceWhenSelectedOrAskedFor)
{
    auto* made = new CUIFCardDeck(10, 10, 100, 50);
    made->selector()->setMaximum(100.0f);
    made->setPagingMode(CUIFCardDeck::kModeUserValue);
    // One counter for each card, raised by its maker. The makers hold a reference to this local,
    // so none may run after the test body ends; by then all three cards have been made.
    std::vector<int> makings(3, 0);
    for (int i = 0; i < 3; ++i) {
        made->addCardMadeWhenNeeded(
            [this, &makings, i] {
                ++makings[static_cast<std::size_t>(i)];
                // The panel is made with user value 0. The later check for 10 on the second card
                // shows that the value handed over with the maker is the one its widget ends up
                // with.
                return card();
            },
            static_cast<float>(i * 10));
    }
    show(made);
    struct SStep {
        float value;
        int shown;  // index into the made cards, -1: none
        std::vector<int> makings;
    };
    // Value 20 selects the third card of the deck, but it is the second one made, so it is found
    // at index 1 of m_cards. 15 matches nothing and makes nothing, and the return to 0 uses the
    // first card again without another making.
    const SStep steps[] = {{0.0f, 0, {1, 0, 0}}, {20.0f, 1, {1, 0, 1}}, {15.0f, -1, {1, 0, 1}}, {0.0f, 0, {1, 0, 1}}};
    for (const SStep& step : steps) {
        made->selector()->setValue(step.value);
        EXPECT_EQ(shownIndex(made), step.shown) << step.value;
        EXPECT_EQ(makings, step.makings) << step.value;
    }
    EXPECT_FALSE(made->card(1)->isMade());
    EXPECT_EQ(made->card(1)->userValue(), 10.0f);
    // Asking for the widget runs the maker but does not select the card, so the widget has no
    // parent until the selector reaches 10. The deck must then show this same widget, with the
    // counters unchanged.
    CUIFWidget* const asked = made->card(1)->widget();
    EXPECT_TRUE(made->card(1)->isMade());
    EXPECT_EQ(makings, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(asked->userValue(), 10.0f);
    EXPECT_EQ(asked->getParent(), nullptr);
    made->selector()->setValue(10.0f);
    EXPECT_EQ(made->getFirstChild(), asked);
    EXPECT_EQ(makings, (std::vector<int>{1, 1, 1}));
}

// A making that moves the selector: the deck shows the card the selector
// names once the making ends; a card made empty stays empty; cards never
// selected are never made, not even when the deck goes.
TEST_F(WidgetDecks, cardsMadeWhenNeeded_followTheSelectorMovedByAMaking_andAnEmptyMakingStaysEmpty)
{
    auto* made = new CUIFCardDeck(10, 10, 100, 50);
    made->selector()->setMaximum(3.0f);
    int makings = 0;
    made->addCard(card());
    // This maker changes the selector while the deck is still busy selecting card 1, so the
    // selection is entered again from inside itself.
    made->addCardMadeWhenNeeded([this, made, &makings] {
        ++makings;
        made->selector()->setValue(2.0f);
        return card();
    });
    made->addCardMadeWhenNeeded([&makings] {
        ++makings;
        return static_cast<CUIFWidget*>(nullptr);
    });
    // This card is at index 3, which the selector never reaches. Its maker would raise the count
    // to 3 if anything made it, the deck's deletion included.
    made->addCardMadeWhenNeeded([&makings] {
        ++makings;
        return static_cast<CUIFWidget*>(nullptr);
    });
    show(made);
    // Selecting card 1 runs its maker (count 1), which moves the selector to 2. Card 2 is then
    // made and comes out empty (count 2), so the deck ends without a current card, while the
    // widget made for card 1 is kept.
    made->selector()->setValue(1.0f);
    EXPECT_EQ(makings, 2);
    EXPECT_EQ(made->currentCard(), nullptr);
    EXPECT_FALSE(made->isVisible());
    EXPECT_TRUE(made->card(1)->isMade());
    EXPECT_NE(made->card(1)->widget(), nullptr);
    EXPECT_EQ(made->card(2)->widget(), nullptr);
    // The maker of card 1 has already run, so nothing moves the selector on this time and the card
    // stays. It is index 1 of m_cards, after the card added ready-made.
    made->selector()->setValue(1.0f);
    EXPECT_EQ(shownIndex(made), 1);
    made->selector()->setValue(2.0f);
    EXPECT_EQ(makings, 2);
    // The deck is taken out of the root before it is deleted, so the root keeps no pointer to it.
    // The count is read once more afterwards to show that the deletion made no card.
    m_root->remove(made);
    delete made;
    EXPECT_EQ(makings, 2);
}

TEST_F(WidgetDecks, emptyPanelAsCard_hidesTheDeckAndDropsTheCard)
{
    auto* made = new CUIFCardDeck(10, 10, 100, 50);
    made->selector()->setMaximum(1.0f);
    made->addCard(card(0, false));
    made->addCard(card(1));
    show(made);
    // The selector names the first card, but a panel without anything to draw counts as no card at
    // all: currentCard() is null, not a card with a blank widget.
    EXPECT_EQ(made->currentCard(), nullptr);
    EXPECT_FALSE(made->isVisible());
    made->selector()->setValue(1.0f);
    EXPECT_EQ(shownIndex(made), 1);
    // The full area is back after the deck was hidden. Edges are inclusive: 10 + 100 - 1 = 109 and
    // 10 + 50 - 1 = 59.
    EXPECT_EQ(made->getRect(), PegRect(10, 10, 109, 59));
}

// A card whose look is empty but whose model carries a picture (a wallpaper)
// draws that picture: the deck shows it.
class CPictureModel : public UIF::CUIFDefaultPresentationModel {
public:
    // The model holds its own reference to the picture for as long as it lives, and the destructor
    // gives it back. The picture must not be null, since retain() is called on it without a check.
    explicit CPictureModel(UIF::IUIFBitmapProvider* picture) : m_picture(picture) { m_picture->retain(); }
    ~CPictureModel() override { m_picture->release(); }
    UIF::IUIFBitmapProvider* bitmapProvider() override { return m_picture; }

private:
    UIF::IUIFBitmapProvider* m_picture;
};

TEST_F(WidgetDecks, cardDrawingOnlyItsModelsPicture_isShown_andThePictureDrawn)
{
    testsupport::CMemoryPictures pictures;
    UIF::IUIFBitmapStreamFactory* const previous = UIF::bitmapStreamFactory();
    // The factory is a global setting and pictures is a local, so the previous factory has to be
    // put back before the test returns. Otherwise later tests would load through a dead object.
    UIF::setBitmapStreamFactory(&pictures);
    pictures.streams["WALLPAPER"] = testsupport::framedPicture(100, 50, 30, 160, 90);
    {
        auto* made = new CUIFCardDeck(10, 10, 100, 50);
        auto* wallpaper = new CUIFPanel(0, 0, 100, 50, new CPictureModel(UIF::getBitmapProvider("WALLPAPER")));
        wallpaper->addVisualAspect(makeAspect(0, CUIFColor(false), 0, nullptr, true));
        made->addCard(wallpaper);
        show(made);
        EXPECT_EQ(made->currentCard() != nullptr ? made->currentCard()->widget() : nullptr, wallpaper);
        EXPECT_TRUE(made->isVisible());
        // Samples the middle of the deck, well away from the picture's frame. The mask leaves the
        // top eight bits out, so only the colour is compared.
        EXPECT_EQ(m_screen.getPixel(10 + 50, 10 + 25) & 0xFFFFFFu, pegRgb(30, 160, 90) & 0xFFFFFFu);
        // The deck goes, and the queue is worked off, while the memory pictures are still the
        // installed factory.
        m_root->destroy(made);
        pump();
    }
    UIF::setBitmapStreamFactory(previous);
}

// A deck whose look writes its model's text shows no number of its selector, also where its card lets the deck's
// own look show through (a card of a frame without fill).
TEST_F(WidgetDecks, aTransparentCard_letsTheDecksFillShow_butNoSelectorNumber)
{
    for (const float value : {0.0f, 8.0f}) {
        auto* made = new CUIFCardDeck(10, 10, 100, 50);
        made->addVisualAspect(makeAspect(0, CUIFColor(200, 200, 200, 0), 0, nullptr, true));
        made->selector()->setMaximum(9.0f);
        made->selector()->setValue(value);
        auto* frameOnly = new CUIFPanel(0, 0, 100, 50);
        frameOnly->addVisualAspect(makeAspect(0, CUIFColor(false), 2));
        made->addCard(frameOnly);
        show(made);
        ASSERT_TRUE(made->isVisible());
        int dark = 0;
        int filled = 0;
        // The scanned area lies 10 pixels or so inside the deck's edges (10 to 109 by 10 to 59),
        // so the card's frame is not counted.
        for (int y = 20; y <= 50; ++y) {
            for (int x = 20; x <= 100; ++x) {
                const std::uint32_t pixel = m_screen.getPixel(x, y) & 0xFFFFFFu;
                dark += pixel == (pegRgb(0, 0, 0) & 0xFFFFFFu) ? 1 : 0;
                filled += pixel == (pegRgb(200, 200, 200) & 0xFFFFFFu) ? 1 : 0;
            }
        }
        EXPECT_EQ(dark, 0) << value;
        // All 81 x 31 = 2511 scanned pixels must have the deck's fill. Finding no black pixel
        // would not be enough alone, because it would also hold if the deck had drawn nothing.
        EXPECT_EQ(filled, 81 * 31) << value;
        m_root->destroy(made);
        pump();
    }
}

TEST_F(WidgetDecks, autoAdvance_stepsEverySecond_andStartsFromTheFirstCardWhenShown)
{
    CUIFCardDeck* advancing = deck(4, 0.0f, 3.0f);
    advancing->setAutoAdvance(20);
    // Set before showing on purpose: an auto-advancing deck ignores this 2 and starts from card 0,
    // as the first entry of seen proves.
    advancing->selector()->setValue(2.0f);
    show(advancing);
    std::vector<int> seen;
    for (int second = 0; second < 5; ++second) {
        seen.push_back(shownIndex(advancing));
        tick(20);
    }
    // Each entry is taken before its 20 ticks, so the list begins with the card shown at once and
    // ends with the step from the last card back to the first.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0}));
    m_root->remove(advancing);
    // Leaving the root must stop the timer. Adding the deck again then starts from card 0,
    // although the selector was set to 2 in between.
    EXPECT_EQ(m_queue.getTimerCount(), 0u);
    advancing->selector()->setValue(2.0f);
    m_root->add(advancing);
    EXPECT_EQ(shownIndex(advancing), 0);
}

TEST_F(WidgetDecks, animation_stopsOnItsLastCard_andGoesOnFromTheSelectorWhenShownAgain)
{
    CUIFCardDeck* animated = deck(3, 0.0f, 2.0f);
    animated->setAnimation(5);
    // Unlike auto-advance, an animation starts from the selector's value: card 1 first, then card
    // 2 after five ticks.
    animated->selector()->setValue(1.0f);
    show(animated);
    EXPECT_EQ(shownIndex(animated), 1);
    tick(5);
    EXPECT_EQ(shownIndex(animated), 2);
    tick(5);
    // One period after the last card came up no timer is left, so the 20 further ticks neither
    // wrap to card 0 nor change anything else.
    EXPECT_EQ(m_queue.getTimerCount(), 0u);
    tick(20);
    EXPECT_EQ(shownIndex(animated), 2);
}

TEST_F(WidgetDecks, controls_pageInIndexMode_andAreDisabledAtTheEndsAndInOtherModes)
{
    CUIFCardDeck* paged = show(deck(3, 0.0f, 2.0f));
    auto* previous = show(new UIF::CUIFActionButton(200, 10, 40, 40));
    auto* next = show(new UIF::CUIFActionButton(250, 10, 40, 40));
    paged->setPreviousWidget(previous);
    paged->setNextWidget(next);
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    // x 260 falls on the next button (250 to 289) and x 210 on the previous one (200 to 239). Two
    // taps go from card 0 to card 2, and a third one there changes nothing.
    tap(260, 20);
    tap(260, 20);
    EXPECT_EQ(shownIndex(paged), 2);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(previous->isEnabled());
    tap(260, 20);
    EXPECT_EQ(shownIndex(paged), 2);
    tap(210, 20);
    EXPECT_EQ(shownIndex(paged), 1);
    // The deck is on the middle card here, where both buttons would be enabled in index mode, so
    // it is the mode that disables them. The states are read after modelChanged().
    paged->setPagingMode(CUIFCardDeck::kModeProportional);
    paged->modelChanged();
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_FALSE(next->isEnabled());
}

TEST_F(WidgetDecks, aSecondControlOfADirection_becomesTheKeptOne_theFirstStillPagesWithItsStateAsBound)
{
    CUIFCardDeck* paged = show(deck(2, 0.0f, 1.0f));
    auto* firstNext = show(new UIF::CUIFActionButton(200, 10, 40, 40));
    auto* secondNext = show(new UIF::CUIFActionButton(250, 10, 40, 40));
    paged->setNextWidget(firstNext);
    // The deck keeps the enabled state of one control per direction up to date, the one set last.
    // The first button keeps its click action, so it still pages, but it stays enabled at the last
    // card.
    paged->setNextWidget(secondNext);
    EXPECT_TRUE(firstNext->isEnabled());
    EXPECT_TRUE(secondNext->isEnabled());
    tap(210, 20);
    EXPECT_EQ(shownIndex(paged), 1);
    EXPECT_FALSE(secondNext->isEnabled());
    EXPECT_TRUE(firstNext->isEnabled());
    // At the end the first one changes nothing either.
    tap(210, 20);
    EXPECT_EQ(shownIndex(paged), 1);
    m_root->remove(paged);
    // From here on the buttons outlive the deck they were bound to. The taps may not reach into
    // it, and getting past them is the whole check.
    delete paged;
    tap(210, 20);
    tap(260, 20);
    SUCCEED();
}

TEST_F(WidgetDecks, deckGoingFirst_leavesItsControlHarmless)
{
    CUIFCardDeck* paged = show(deck(3, 0.0f, 2.0f));
    auto* next = show(new UIF::CUIFActionButton(250, 10, 40, 40));
    paged->setNextWidget(next);
    // The deck is still on its first card, so the next button is enabled when the deck goes and
    // the tap does run its action.
    m_root->remove(paged);
    delete paged;
    tap(260, 20);
    SUCCEED();
}

TEST_F(WidgetDecks, transitions_glideSameNumberedItemsTowardsTheNextCard)
{
    auto* advancing = new CUIFCardDeck(0, 0, 200, 100);
    advancing->selector()->setMaximum(1.0f);
    auto* first = new CUIFPanel(0, 0, 200, 100);
    first->addVisualAspect(makeAspect(0, CUIFColor(1, 1, 1, 0), 1));
    auto* moving = new CUIFPanel(10, 10, 20, 20, std::uint16_t{7});
    moving->addVisualAspect(makeAspect(0, CUIFColor(9, 9, 9, 0), 1));
    first->add(moving);
    auto* second = new CUIFPanel(0, 0, 200, 100);
    second->addVisualAspect(makeAspect(0, CUIFColor(2, 2, 2, 0), 1));
    // Carries the same number, 7, as the moving panel of the first card, which pairs the two. It
    // has no look of its own and serves as the place to glide to.
    second->add(new CUIFPanel(50, 30, 20, 20, std::uint16_t{7}));
    advancing->addCard(first);
    advancing->addCard(second);
    advancing->setAutoAdvance(4);
    show(advancing);
    ASSERT_EQ(advancing->currentCard()->items().size(), 1u);
    tick(1);
    // The way from (10, 10) to (50, 30) is 40 by 20, spread over the 4 ticks of a card: 10 by 5
    // for each tick. One tick gives (20, 15), three give (40, 25).
    EXPECT_EQ(moving->getRect(), PegRect(20, 15, 39, 34));
    tick(2);
    EXPECT_EQ(moving->getRect(), PegRect(40, 25, 59, 44));
}

TEST_F(WidgetDecks, tallPanel_scrollsInsideItsParent_fromZeroTo128)
{
    auto* parent = new CUIFPanel(0, 0, 480, 272);
    parent->addVisualAspect(makeAspect(0, CUIFColor(1, 1, 1, 0), 1));
    auto* tall = new CUIFPanel(0, 0, 480, 400);
    tall->addVisualAspect(makeAspect(0, CUIFColor(2, 2, 2, 0), 1));
    auto* inside = new CUIFPanel(10, 300, 20, 20);
    inside->addVisualAspect(makeAspect(0, CUIFColor(3, 3, 3, 0), 1));
    tall->add(inside);
    parent->add(tall);
    show(parent);
    UIF::CUIFValueModel* scroll = tall->scrollModel();
    EXPECT_EQ(scroll->minimum(), 0.0f);
    // The panel is 400 high in a parent of 272, so 400 - 272 = 128 is hidden. At that value its
    // bottom edge meets the parent's at 271, and the child moves along from 300 to 172.
    EXPECT_EQ(scroll->maximum(), 128.0f);
    scroll->setValue(128.0f);
    EXPECT_EQ(tall->getRect(), PegRect(0, -128, 479, 271));
    EXPECT_EQ(inside->getRect(), PegRect(10, 172, 29, 191));
}

// The tests' way to a widget: a miss (no deck, a card beyond the last, no
// parent, too few children, another type) fails the one test at the line that
// looked and answers null, so that test goes on instead of the program ending.
TEST_F(WidgetDecks, aTestsLookupThatMisses_failsTheTestWithThePlace_andAnswersNull)
{
    CUIFCardDeck* two = show(deck(2, 0.0f, 1.0f));
    // With the second card shown, the deck's only child is card 1. Child index and card index
    // therefore differ, and a lookup that mixed them up would be noticed.
    two->selector()->setValue(1.0f);
    EXPECT_EQ(testsupport::cardAs(two, 1, "the second card"), m_cards[1]);
    EXPECT_EQ(testsupport::shownCardAs(two, "the card shown"), m_cards[1]);
    EXPECT_EQ(testsupport::shownIndex(two), 1);
    EXPECT_EQ(testsupport::childWidgets(two), (std::vector<CUIFWidget*>{m_cards[1]}));
    EXPECT_EQ(testsupport::childAs<CUIFPanel>(two, 0, "the deck's child"), m_cards[1]);

    // EXPECT_NONFATAL_FAILURE wants exactly one failure containing the text. The inner EXPECT_EQ
    // has to pass, so the one failure is the lookup's own; a lookup that did not answer null would
    // add a second.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(testsupport::cardAs(two, 2, "a third card"), nullptr), "nothing at a third card");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(testsupport::cardAs(nullptr, 0, "a card of no deck"), nullptr),
                            "nothing at a card of no deck");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(testsupport::cardAs<CUIFCardDeck>(two, 0, "the first card"), nullptr),
                            "the widget at the first card is of another type");
    // The deck has two cards, but only the shown one is a child, so there is no child at index 1.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(testsupport::childAs(two, 1, "a second child"), nullptr),
                            "nothing at a second child");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(testsupport::childAs(nullptr, 0, "a child of nothing"), nullptr),
                            "nothing at a child of nothing");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(testsupport::shownCardAs(nullptr, "the card no deck shows"), nullptr),
                            "nothing at the card no deck shows");
    // These two answer a null deck with -1 and an empty list without failing the test, so they
    // stand outside the failure macro.
    EXPECT_EQ(testsupport::shownIndex(nullptr), -1);
    EXPECT_TRUE(testsupport::childWidgets(nullptr).empty());
}

}  // namespace
}  // namespace widgettest
