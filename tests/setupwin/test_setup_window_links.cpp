// The links the setup window's build makes once its tree is complete: those of every page by the deck they switch, as the pages' tables list them, and the reset area's links row by row of its navigation tables (the button's place and rect, the deck and the card it selects, after the button's other click actions).
#include "SetupWinFixture.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

// The links of every page, by the deck they switch, as the page tables
// list them (page deck P, sewing settings S, embroidery settings E, machine
// settings M, machine information I, service V, reset R, home H): the
// crumbs of each title bar, the menus' entries, the pages' own buttons.
struct SPageLinks {
    const char* page;  // its card path
    int P, S, E, M, I, V, R, H;
};

// clang-format off
constexpr SPageLinks kPageLinks[] = {
    // The setup menu: its three button panels (5, 5 and 6 buttons).
    {"1.0.0",      16, 0, 0, 0, 0, 0, 0, 0},
    // Sewing settings: the menu's four entries, the programmable-buttons
    // menu's five; every page's first and sewing crumbs, the six
    // programmable-button pages' programmable-buttons crumb.
    {"1.0.1.0",     1, 4, 0, 0, 0, 0, 0, 0},
    {"1.0.1.1",     1, 1, 0, 0, 0, 0, 0, 0},
    {"1.0.1.2",     1, 1, 0, 0, 0, 0, 0, 0},
    {"1.0.1.3",     1, 6, 0, 0, 0, 0, 0, 0},
    {"1.0.1.4",     1, 2, 0, 0, 0, 0, 0, 0},
    {"1.0.1.5",     1, 2, 0, 0, 0, 0, 0, 0},
    {"1.0.1.6",     1, 2, 0, 0, 0, 0, 0, 0},
    {"1.0.1.7",     1, 2, 0, 0, 0, 0, 0, 0},
    {"1.0.1.8",     1, 2, 0, 0, 0, 0, 0, 0},
    {"1.0.1.9",     1, 1, 0, 0, 0, 0, 0, 0},
    {"1.0.1.10",    1, 2, 0, 0, 0, 0, 0, 0},
    // Embroidery settings: the menu's nine entries, the page head's two
    // crumbs; the reference-point page has no head, its close, confirm and
    // cancel buttons return to the menu.
    {"1.0.2.0",     1, 0, 9, 0, 0, 0, 0, 0},
    {"1.0.2.1",     1, 0, 1, 0, 0, 0, 0, 0},
    {"1.0.2.2",     1, 0, 1, 0, 0, 0, 0, 0},
    {"1.0.2.3",     1, 0, 1, 0, 0, 0, 0, 0},
    {"1.0.2.4",     1, 0, 1, 0, 0, 0, 0, 0},
    {"1.0.2.5",     0, 0, 3, 0, 0, 0, 0, 0},
    {"1.0.2.6",     1, 0, 1, 0, 0, 0, 0, 0},
    {"1.0.2.7",     1, 0, 1, 0, 0, 0, 0, 0},
    {"1.0.2.8",     1, 0, 1, 0, 0, 0, 0, 0},
    {"1.0.2.9",     1, 0, 1, 0, 0, 0, 0, 0},
    // Thread monitoring (both variants) and the sound page: a second crumb
    // to the sewing-settings menu, which is not on screen.
    {"1.0.3",       2, 2, 0, 0, 0, 0, 0, 0},
    {"1.0.4",       1, 1, 0, 0, 0, 0, 0, 0},
    {"1.0.5",       1, 0, 0, 0, 0, 0, 0, 0},
    // Machine settings: the menu's crumb and six buttons; the information
    // menu's three entries and its pages' third crumb.
    {"1.0.6.0",     1, 0, 0, 7, 0, 0, 0, 0},
    {"1.0.6.1",     1, 0, 0, 1, 0, 0, 0, 0},
    {"1.0.6.2",     1, 0, 0, 1, 0, 0, 0, 0},
    {"1.0.6.3.0",   1, 0, 0, 1, 3, 0, 0, 0},
    {"1.0.6.3.1",   1, 0, 0, 1, 1, 0, 0, 0},
    {"1.0.6.3.2",   1, 0, 0, 1, 1, 0, 0, 0},
    {"1.0.6.3.3",   1, 0, 0, 1, 1, 0, 0, 0},
    // Service: the menu's three layouts (4, 4 and 5 entries); every page's
    // service crumb; the update page's three function buttons; the upload
    // page's start button and the done and failed buttons of the three
    // progress pages; the confirmation's confirm, cancel and close.
    {"1.0.6.4.0",   1, 0, 0, 1, 0, 13, 0, 0},
    {"1.0.6.4.1",   1, 0, 0, 1, 0, 4, 0, 0},
    {"1.0.6.4.2",   1, 0, 0, 1, 0, 1, 0, 0},
    {"1.0.6.4.3",   1, 0, 0, 1, 0, 1, 0, 0},
    {"1.0.6.4.4",   1, 0, 0, 1, 0, 1, 0, 0},
    {"1.0.6.4.5",   1, 0, 0, 1, 0, 1, 0, 0},
    {"1.0.6.4.6",   1, 0, 0, 1, 0, 4, 0, 0},
    {"1.0.6.4.7",   1, 0, 0, 1, 0, 3, 0, 0},
    {"1.0.6.4.8",   1, 0, 0, 1, 0, 3, 0, 0},
    {"1.0.6.4.9",   0, 0, 0, 0, 0, 3, 0, 0},
    // Reset: the menu's three layouts (two crumbs and 3, 3 and 6 operation
    // buttons each), the six dialogs' confirm, cancel and close.
    {"1.0.6.5.0",   3, 0, 0, 3, 0, 0, 12, 0},
    {"1.0.6.5.1",   0, 0, 0, 0, 0, 0, 3, 0},
    {"1.0.6.5.2",   0, 0, 0, 0, 0, 0, 3, 0},
    {"1.0.6.5.3",   0, 0, 0, 0, 0, 0, 3, 0},
    {"1.0.6.5.4",   0, 0, 0, 0, 0, 0, 3, 0},
    {"1.0.6.5.5",   0, 0, 0, 0, 0, 0, 3, 0},
    {"1.0.6.5.6",   0, 0, 0, 0, 0, 0, 3, 0},
    // Home: the six mode buttons, the three advisor buttons, setup and
    // machine lock; the tutorial's close button.
    {"1.2.0",       0, 0, 0, 0, 0, 0, 0, 11},
    {"1.2.6",       0, 0, 0, 0, 0, 0, 0, 1},
};
// clang-format on

// Both components: every page of the machine's largest layouts, each page
// with the links its tables list, 214 in all. (The window's frame sums its
// links up as 240, 63 of them on the page deck, 37 on the sewing settings'
// deck, 23 on the embroidery settings', 30 on the machine settings', 37 on
// the service deck's and 14 on the home deck's; its pages list 59, 28, 20,
// 25, 34 and 12 of them. On the home deck the two more are the tutorial
// button's, which selects the tutorial as it is pressed and as it is
// released, not on a click. The pages' tables hold here.)
TEST_F(SetupWindowLinks, theLinksOfEveryPage_byTheDeckTheySwitch)
{
    components({"EBY", "SWC"});
    enter(3, 1);
    const std::pair<const char*, const char*> decks[] = {
        {"P", kPageDeck}, {"S", kSewingDeck},  {"E", kEmbroideryDeck}, {"M", kMachineDeck},
        {"I", kInfoDeck}, {"V", kServiceDeck}, {"R", kResetDeck},      {"H", kHomeDeck}};
    const auto deckName = [&](const std::string& deck) -> std::string {
        for (const auto& [name, line] : decks) {
            if (deck == line) {
                return name;
            }
        }
        return deck;
    };
    // The page a widget lies on: the longest card path of the table its
    // place begins with.
    const auto pageOf = [](const std::string& place) -> std::string {
        std::string found = "?";
        for (const SPageLinks& row : kPageLinks) {
            const std::string page = row.page;
            if ((place == page || place.rfind(page + ".", 0) == 0) && (found == "?" || page.size() > found.size())) {
                found = page;
            }
        }
        return found;
    };
    std::map<std::string, int> expected;
    for (const SPageLinks& row : kPageLinks) {
        const int counts[] = {row.P, row.S, row.E, row.M, row.I, row.V, row.R, row.H};
        for (std::size_t deck = 0; deck < std::size(counts); ++deck) {
            if (counts[deck] != 0) {
                expected[std::string(row.page) + " " + decks[deck].first] = counts[deck];
            }
        }
    }
    std::map<std::string, int> found;
    std::map<std::string, int> byDeck;
    const Lines all = links();
    for (const std::string& line : all) {
        const std::size_t in = line.find(" in ") + 4;
        const std::string place = line.substr(in, line.find(' ', in) - in);
        const std::string deck = deckName(line.substr(line.find(" deck ") + 6));
        found[pageOf(place) + " " + deck]++;
        byDeck[deck]++;
    }
    EXPECT_EQ(found, expected);
    EXPECT_EQ(byDeck, (std::map<std::string, int>{
                          {"P", 59}, {"S", 28}, {"E", 20}, {"M", 25}, {"I", 6}, {"V", 34}, {"R", 30}, {"H", 12}}));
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
