// The links the setup window's build makes once its tree is complete: their number by the deck they switch, and the reset area's links row by row of its navigation tables (the button's place and rect, the deck and the card it selects, after the button's other click actions).
#include "SetupWinFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace setupwintest {
namespace {

// The decks the links switch, as the select-action lister names them: the
// chain of cards they lie in, their rect and cards.
constexpr char kPageDeck[] = "1.0 (0,0,480,272) cards 7";
constexpr char kSewingDeck[] = "1.0.1 (0,0,480,272) cards 11";
constexpr char kEmbroideryDeck[] = "1.0.2 (0,0,480,272) cards 10";
constexpr char kMachineDeck[] = "1.0.6 (0,0,480,272) cards 7";
constexpr char kInfoDeck[] = "1.0.6.3 (0,0,480,272) cards 4";
constexpr char kServiceDeck[] = "1.0.6.4 (0,0,480,272) cards 10";
constexpr char kResetDeck[] = "1.0.6.5 (0,0,480,272) cards 7";
constexpr char kHomeDeck[] = "1.2 (0,0,480,272) cards 8";

// One select-value action: the button's place (the chain of deck cards it
// lies in) and rect, the deck and the card, the button's click actions in
// all (the link runs last).
struct SLink {
    const char* place;
    const char* rect;
    const char* deck;
    int card;
    int clicks;
};

std::string lineOf(const SLink& link)
{
    return "CUIFActionButton (" + std::string(link.rect) + ") in " + link.place + " click " +
           std::to_string(link.clicks) + "/" + std::to_string(link.clicks) + " select " + std::to_string(link.card) +
           " deck " + link.deck;
}

class SetupWindowLinks : public SetupWinFixture {
protected:
    Lines links()
    {
        Lines lines;
        runOn(m_thread, [&] { lines = UIM43::describeSelectActions(window().root()); });
        return lines;
    }
};

// Both components: every page of the machine's largest layouts, each deck
// with the links its pages' navigation tables give.
TEST_F(SetupWindowLinks, theLinksByTheDeckTheySwitch)
{
    components({"EBY", "SWC"});
    enter(3, 1);
    std::map<std::string, int> byDeck;
    const Lines all = links();
    for (const std::string& line : all) {
        byDeck[line.substr(line.find(" deck ") + 6)]++;
    }
    EXPECT_EQ(byDeck, (std::map<std::string, int>{{kPageDeck, 59},
                                                  {kSewingDeck, 28},
                                                  {kEmbroideryDeck, 20},
                                                  {kMachineDeck, 25},
                                                  {kInfoDeck, 6},
                                                  {kServiceDeck, 34},
                                                  {kResetDeck, 30},
                                                  {kHomeDeck, 12}}));
    EXPECT_EQ(all.size(), 214u);
}

TEST_F(SetupWindowLinks, theResetAreasLinks_rowByRowOfItsNavigationTables)
{
    enter(3, 1);
    // The three layouts: the crumbs, then the operation buttons in their
    // creation order; the six dialogs: confirm (after its operation),
    // cancel, close.
    constexpr char kSewing[] = "1.0.6.5.0.0";
    constexpr char kEmbroidery[] = "1.0.6.5.0.1.0";
    constexpr char kFull[] = "1.0.6.5.0.1.1";
    std::vector<SLink> expected = {
        {kSewing, "3,3,56,39", kPageDeck, 0, 1},
        {kSewing, "47,3,56,39", kMachineDeck, 0, 1},
        {kSewing, "29,112,121,67", kResetDeck, 1, 1},
        {kSewing, "180,112,121,67", kResetDeck, 4, 1},
        {kSewing, "330,112,121,67", kResetDeck, 6, 1},
        {kEmbroidery, "3,3,56,39", kPageDeck, 0, 1},
        {kEmbroidery, "47,3,56,39", kMachineDeck, 0, 1},
        {kEmbroidery, "29,112,121,67", kResetDeck, 2, 1},
        {kEmbroidery, "180,112,121,67", kResetDeck, 3, 1},
        {kEmbroidery, "330,112,121,67", kResetDeck, 5, 1},
        {kFull, "3,3,56,39", kPageDeck, 0, 1},
        {kFull, "47,3,56,39", kMachineDeck, 0, 1},
        {kFull, "242,192,221,67", kResetDeck, 6, 1},
        {kFull, "242,121,221,67", kResetDeck, 5, 1},
        {kFull, "17,50,221,67", kResetDeck, 1, 1},
        {kFull, "17,121,221,67", kResetDeck, 2, 1},
        {kFull, "17,192,221,67", kResetDeck, 3, 1},
        {kFull, "242,50,221,67", kResetDeck, 4, 1},
    };
    const std::string dialogs[] = {"1.0.6.5.1", "1.0.6.5.2", "1.0.6.5.3", "1.0.6.5.4", "1.0.6.5.5", "1.0.6.5.6"};
    for (const std::string& dialog : dialogs) {
        expected.push_back({dialog.c_str(), "336,208,82,44", kResetDeck, 0, 2});
        expected.push_back({dialog.c_str(), "257,208,82,44", kResetDeck, 0, 1});
        expected.push_back({dialog.c_str(), "392,15,39,39", kResetDeck, 0, 1});
    }
    Lines wanted;
    for (const SLink& link : expected) {
        wanted.push_back(lineOf(link));
    }
    Lines found;
    for (const std::string& line : links()) {
        if (line.find(" in 1.0.6.5") != std::string::npos) {
            found.push_back(line);
        }
    }
    EXPECT_EQ(found, wanted);
}

}  // namespace
}  // namespace setupwintest
