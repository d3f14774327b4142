// The modify screen's tree in a window whose area was never entered: each card of the modify deck against its transcribed rows, every select action of the screen against its navigation table, and the ranges of the screen's own decks.
#include "SewWinFixture.h"

#include "SewWinWidgets.h"

#include "support/TranscribedTrees.h"

#include "UIM43/application/LookInspector.h"

#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFValueModel.h"

#include <string>
#include <vector>

namespace sewmodifytest {
namespace {

using sewwintest::cardAs;
using sewwintest::childAs;
using sewwintest::childAt;

constexpr std::size_t kModifyScreen = 11;
constexpr int kCards = 7;
// The cards of the modify deck lie two levels below the frame.
const std::string kCardIndent(4, ' ');

// The transcribed rows of card `card`, as the lister writes the card alone.
std::vector<std::string> cardRows(int card)
{
    std::vector<std::string> rows;
    int current = -1;
    for (const std::string& line : testsupport::transcribedRows(VXK_MODIFY_TREE_FILE)) {
        const bool cardLine = line.rfind(kCardIndent + "CUIF", 0) == 0;
        current += cardLine ? 1 : 0;
        if (current == card && line.rfind(kCardIndent, 0) == 0) {
            rows.push_back(line.substr(kCardIndent.size()));
        }
    }
    return rows;
}

class ModifyTree : public sewwintest::SewWinFixture {
protected:
    void SetUp() override
    {
        SewWinFixture::SetUp();
        m_window->build(m_presentation.get());
        pump();
    }
    UIF::CUIFWidget* frame() { return cardAs(m_window->mainDeck(), kModifyScreen, "the modify screen"); }
    UIF::CUIFCardDeck* modifyDeck() { return childAs<UIF::CUIFCardDeck>(frame(), 0, "the modify deck"); }
};

TEST_F(ModifyTree, eachCardOfTheModifyDeck_matchesItsTranscribedRows)
{
    UIF::CUIFCardDeck* const deck = modifyDeck();
    ASSERT_NE(deck, nullptr);
    ASSERT_EQ(deck->cardCount(), static_cast<std::size_t>(kCards));
    for (int card = 0; card < kCards; ++card) {
        const std::vector<std::string> rows = cardRows(card);
        ASSERT_FALSE(rows.empty()) << card;
        EXPECT_EQ(UIM43::describeTree(deck->card(static_cast<std::size_t>(card))->widget()), rows) << "card " << card;
    }
    // The frame's only child is the deck.
    EXPECT_EQ(childAt(frame(), 1), nullptr);
}

TEST_F(ModifyTree, everySelectAction_matchesTheNavigationTable)
{
    EXPECT_EQ(UIM43::describeSelectActions(frame()), testsupport::transcribedRows(VXK_MODIFY_SELECTS_FILE));
}

TEST_F(ModifyTree, decks_areRangedOverTheirCards)
{
    UIF::CUIFCardDeck* const deck = modifyDeck();
    ASSERT_NE(deck, nullptr);
    UIF::CUIFValueModel* const selector = deck->selector();
    EXPECT_EQ(selector->minimum(), 0.0f);
    EXPECT_EQ(selector->maximum(), 6.0f);

    // The attribute dialog's page deck and the combination page's deck.
    UIF::CUIFWidget* const dialog = childAs(cardAs(deck, 1, "the attribute dialog's card"), 0, "the attribute dialog");
    auto* const pages = childAs<UIF::CUIFCardDeck>(dialog, 0, "the attribute dialog's page deck");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->cardCount(), 4U);
    EXPECT_EQ(pages->selector()->maximum(), pages->selector()->minimum() + 3.0f);
    auto* const combination =
        childAs<UIF::CUIFCardDeck>(cardAs(pages, 3, "the combination page"), 0, "the combination page's deck");
    ASSERT_NE(combination, nullptr);
    EXPECT_EQ(combination->selector()->maximum(), combination->selector()->minimum() + 1.0f);
}

}  // namespace
}  // namespace sewmodifytest
