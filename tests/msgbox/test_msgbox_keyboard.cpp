// The text-entry cards of the message box: the Latin keyboard's pages against their transcription (keyboard.txt),
// what every key types, the allowed characters, paging and modes, backspace held on the kit clock, the input line,
// what a confirmed box hands back, the key checks' lines, and the card on screen (references in ref/).
#include "MsgBoxFixture.h"

#include "CardPictures.h"

#include "UIM43/application/LookInspector.h"
#include "UIM43/msgbox/MsgBoxKeyboard.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/IUIFFontProvider.h"
#include "UIF/IUIFTextProvider.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include "support/LookLines.h"
#include "support/screen/WidgetAs.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace msgboxtest {
namespace {

using UICUtil::IUIWinMsgBox;
using Lines = std::vector<std::string>;
using testsupport::cardAs;
using testsupport::childAs;
using testsupport::childWidgets;
using testsupport::shownCardAs;
using testsupport::widgetAs;
using testsupport::withoutVerdict;

// Drives the keyboard cards of message box types 5 and 13 and compares them with transcription
// files, expected texts, pixels and reference pictures. A test queues its steps with then and
// thenTap before it calls show, which runs them while the box is up and returns once a step has
// ended the box. The steps reach a key through the card, its mode deck, a mode's panel, that
// mode's page deck and the page. A tap or tick posted in one step has its effect by the next step,
// so results are checked one step later.
constexpr int kModes = 4;

// UTF-8 as the Windows-1252 bytes the keys type (every label of the file
// lies below U+0100, or is written as its reference).
std::string windows1252(const std::string& utf8)
{
    std::string bytes;
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        if (lead < 0x80) {
            bytes += static_cast<char>(lead);
        } else {
            const auto tail = static_cast<unsigned char>(utf8[++at]);
            // Joins the five payload bits of a two-byte lead with the six of its tail: C3 84 gives
            // (0x03 << 6) | 0x04 = 0xC4. Longer sequences are not handled, which is why characters
            // from U+0100 on must stand in the file as references.
            bytes += static_cast<char>(((lead & 0x1F) << 6) | (tail & 0x3F));
        }
    }
    return bytes;
}

// A text as the tree lister quotes it.
std::string quotedLikeTheLister(const std::string& bytes)
{
    std::string out = "\"";
    for (const char c : bytes) {
        // Going through unsigned char keeps bytes from 0x80 on positive. A negative char would be
        // widened with its sign, and 0xC4 would print as FFFFFFC4 instead of C4.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || byte == '"' || byte == '\\') {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// One page of a transcription file. The rows say where a key lies and order says when it was
// created. The two differ, so the tests walk order and look up each place with placeOf.
struct STranscribedPage {
    int mode{0};
    int page{0};
    std::string indicator;
    std::vector<std::vector<std::string>> rows;  // the typed bytes
    Lines order;
    Lines bottom;

    // The key's column and row.
    std::pair<int, int> placeOf(const std::string& label) const
    {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (std::size_t column = 0; column < rows[row].size(); ++column) {
                if (rows[row][column] == label) {
                    return {static_cast<int>(column), static_cast<int>(row)};
                }
            }
        }
        // The failure does not end the function, so a place must still be returned. With -1 for
        // both, the expected key line lands at (-35,-37) and matches no key.
        ADD_FAILURE() << "no key " << label;
        return {-1, -1};
    }
};

std::vector<STranscribedPage> transcribedPages(const char* file = VXK_MSGBOX_KEYBOARD_FILE)
{
    // A file that cannot be opened yields no pages; the callers catch that by asserting the page
    // count before they use the list.
    std::ifstream in(file);
    std::vector<STranscribedPage> pages;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream words(line);
        std::string what;
        words >> what;
        if (what == "page") {
            pages.emplace_back();
            words >> pages.back().mode >> pages.back().page;
            continue;
        }
        // The attributes belong to the latest "page" line, so the file must begin with one: back()
        // on an empty vector is undefined.
        STranscribedPage& page = pages.back();
        if (what == "indicator") {
            // Takes the rest of the line after the blanks, because an indicator such as "1 / 1"
            // contains spaces and would be split by the word reader.
            std::getline(words >> std::ws, page.indicator);
            continue;
        }
        Lines items;
        for (std::string word; words >> word;) {
            // Words of a "bottom" line are item names such as "previous" and stay as they are. All
            // other words are key labels and become the bytes that the keys type.
            items.push_back(what == "bottom" ? word : windows1252(word));
        }
        // A "row" line adds one row, so the file's row lines must run from top to bottom. An
        // "order" or "bottom" line replaces the whole list.
        if (what == "row") {
            page.rows.push_back(items);
        } else if (what == "order") {
            page.order = items;
        } else if (what == "bottom") {
            page.bottom = items;
        }
    }
    return pages;
}

// A widget as the lister shows it, cut to class, place, look, press mode
// and the normal face's fixed text.
std::string compactLine(UIF::CUIFWidget* widget)
{
    const Lines lines = withoutVerdict(UIM43::describeTree(widget));
    std::string out = lines[0].substr(0, lines[0].find(" name "));
    if (const std::size_t hold = lines[0].find(" hold "); hold != std::string::npos) {
        out += lines[0].substr(hold);
    }
    std::string label = "none";
    for (const std::string& one : lines) {
        // A prefix test with exactly two leading spaces, so that only the widget's own aspect 0
        // counts and lines indented more deeply are passed over.
        if (one.rfind("  aspect 0 ", 0) != 0) {
            continue;
        }
        // The 7 is the length of " text1 " with both its blanks.
        const std::string rest = one.substr(one.find(" text1 ") + 7);
        // A quoted label is kept with both quotes and may contain blanks; the search for the
        // closing quote starts at 1 to pass the opening one. An unquoted word such as none ends at
        // the next blank.
        label = rest.substr(0, rest[0] == '"' ? rest.find('"', 1) + 1 : rest.find(' '));
    }
    return out + " text1 " + label;
}

// Builds the line that compactLine gives for a key in its normal state. The coordinates are
// relative to the page: "A" in the first column and row gives (15,5,50,40).
std::string expectedKeyLine(int x, int y, const std::string& label, const std::string& look = "styleKeyboardKey")
{
    return "CUIFActionButton (" + std::to_string(x) + "," + std::to_string(y) + ",50,40) look " + look +
           " hold 0 text1 " + quotedLikeTheLister(label);
}

// The bottom row lies at y 131, which is 5 + 42 * 3, the place of a fourth key row. Any item that
// is not one of the three key names is expected to be the page indicator, so a misspelt name in
// the file shows up as a differing line.
std::string expectedBottomLine(const std::string& item, const std::string& indicator)
{
    if (item == "space") {
        return "CUIFActionButton (165,131,150,40) look styleKeyboardSpace hold 0 text1 none";
    }
    if (item == "previous") {
        return "CUIFActionButton (315,131,50,40) look styleKeyboardPrevious hold 1 text1 none";
    }
    if (item == "next") {
        return "CUIFActionButton (415,131,50,40) look styleKeyboardNext hold 1 text1 none";
    }
    return "CUIFPanel (368,142,41,18) look stylePageIndicator text1 " + quotedLikeTheLister(indicator);
}

// Gives the tests the box, its pictures and the lookups from card to key. The lookups fetch the
// widgets afresh on each call and keep no pointers between boxes. Those that take a type default
// to the Latin card, 5; the Cyrillic card is 13.
class MsgBoxKeyboard : public MsgBoxFixture {
protected:
    void SetUp() override
    {
        MsgBoxFixture::SetUp();
        // The pictures go in after the base fixture is set up and come out only after it is torn
        // down, so they stay installed for as long as the base fixture is in use.
        m_pictures.install();
    }
    void TearDown() override
    {
        MsgBoxFixture::TearDown();
        m_pictures.uninstall();
    }
    std::int32_t show(std::int32_t type = 5, const PARI::CParameterRef& value = {}, const char* allowed = "")
    {
        // Blocks until the box has ended and then returns its result. The steps queued before the
        // call run inside it and reach the box through m_box, which this call fills in.
        return IUIWinMsgBox::show(type, "", value, &m_box, allowed);
    }
    // The box's card for message box type `type`.
    UIF::CUIFWidget* card(float type) const
    {
        // The deck holds cards of several box types, so the card is found by its user value and
        // not by its index. The value is a float, but small whole numbers such as 5 and 13 are
        // exact in it, so == is reliable.
        auto* cards = widgetAs<UIF::CUIFCardDeck>(m_box->root()->getFirstChild(), "the message box's card deck");
        for (std::size_t index = 0; cards != nullptr && index < cards->cardCount(); ++index) {
            UIF::CUIFWidget* const one = cards->card(index)->widget();
            if (one != nullptr && one->userValue() == type) {
                return one;
            }
        }
        ADD_FAILURE() << "no card of message box type " << type;
        return nullptr;
    }
    UIF::CUIFCardDeck* modeDeck(float type = 5) const
    {
        return childAs<UIF::CUIFCardDeck>(card(type), 0, "the keyboard's mode deck");
    }
    UIF::CUIFCardDeck* pageDeck(int mode, float type = 5) const
    {
        // The mode deck does not hold the page decks directly: each mode has a panel in between,
        // whose first child is the page deck.
        UIF::CUIFWidget* const panel = cardAs(modeDeck(type), static_cast<std::size_t>(mode), "a mode's panel");
        return childAs<UIF::CUIFCardDeck>(panel, 0, "a mode's page deck");
    }
    UIF::CUIFWidget* page(int mode, int number, float type = 5) const
    {
        return cardAs(pageDeck(mode, type), static_cast<std::size_t>(number), "a mode's page");
    }
    // How many pages a mode has (0 without its page deck).
    std::size_t pageCount(int mode, float type = 5) const
    {
        const UIF::CUIFCardDeck* deck = pageDeck(mode, type);
        return deck != nullptr ? deck->cardCount() : 0;
    }
    // The value of a deck's selector (-1 without the deck).
    static float selected(const UIF::CUIFCardDeck* deck)
    {
        // Selector values count from 0, so -1 can never be mistaken for a real mode or page.
        return deck != nullptr && deck->selector() != nullptr ? deck->selector()->value() : -1.0f;
    }
    // The page a mode shows now, and its key at `index`.
    UIF::CUIFWidget* shownPage(int mode, float type = 5) const
    {
        return shownCardAs(pageDeck(mode, type), "the page a mode shows");
    }
    // The index counts children in creation order, the keys first and the bottom row after them.
    // The order within the bottom row is not the same on all pages, so an index found on one page
    // does not carry over to another.
    static UIF::CUIFWidget* keyAt(const PegThing* page, std::size_t index) { return childAs(page, index, "a key"); }
    // A missing key is neither enabled nor labelled (its lookup failed the test).
    static bool isEnabled(UIF::CUIFWidget* key)
    {
        return key != nullptr && key->model() != nullptr && key->model()->isEnabled();
    }
    static const char* labelOf(UIF::CUIFWidget* key)
    {
        // Follows the normal face to its primary text and on to the provider. A gap anywhere gives
        // a readable text instead of a null pointer, so the result can go into a string or a
        // comparison as it is.
        UIF::CUIFVisualAspect* face = key != nullptr ? key->findVisualAspect(0) : nullptr;
        UIF::CUIFTextDescriptor* text = face != nullptr ? face->findPrimaryText() : nullptr;
        UIF::IUIFTextProvider* provider = text != nullptr ? text->textProvider() : nullptr;
        return provider != nullptr ? provider->text() : "(no label)";
    }
    std::string text() const { return m_box->textModel()->text(); }
    // Keeps the lower 24 bits, so that anything the screen stores above them does not disturb the
    // comparison.
    PegColor pixel(int x, int y) const { return m_screen.getPixel(x, y) & 0xFFFFFF; }
    // Queues the kit clock's ticks, each dispatched in turn.
    void ticks(int count)
    {
        for (int one = 0; one < count; ++one) {
            // Only posts the tick. A check of what the ticks did therefore belongs in a later
            // step, not behind the call in the same step.
            m_queue.timerTick();
        }
    }
    // Ends the box by a close request instead of a key, for tests that do not look at the result.
    // Without it or a tap on an ending key, show would not return.
    void closeBox() { m_box->onMsgUICMessageBoxClose(asClose(closeRequest(0))); }

    CCardPictures m_pictures;
    // Null until the first show fills it in, so text, card and closeBox belong inside queued
    // steps.
    IUIWinMsgBox* m_box{nullptr};
};

TEST_F(MsgBoxKeyboard, eachLatinPage_holdsItsTranscribedKeysInCreationOrder_thenItsBottomRow)
{
    const std::vector<STranscribedPage> pages = transcribedPages();
    // Modes 0 and 1 have two pages each and modes 2 and 3 one each: 2 + 2 + 1 + 1. The check also
    // stops the test when the file could not be read.
    ASSERT_EQ(pages.size(), 6u);
    then([&] {
        for (const STranscribedPage& one : pages) {
            SCOPED_TRACE("mode " + std::to_string(one.mode) + " page " + std::to_string(one.page));
            Lines expected;
            for (const std::string& label : one.order) {
                const auto [column, row] = one.placeOf(label);
                // Columns are 50 apart and rows 42, while a key is 40 high, which leaves a gap of
                // 2 between rows. Column 2 in row 1 gives (115,47).
                expected.push_back(expectedKeyLine(15 + 50 * column, 5 + 42 * row, label));
            }
            for (const std::string& item : one.bottom) {
                expected.push_back(expectedBottomLine(item, one.indicator));
            }
            Lines listed;
            for (UIF::CUIFWidget* child : childWidgets(page(one.mode, one.page))) {
                listed.push_back(compactLine(child));
            }
            // Comparing whole lists checks number, order, place, look and label at once: an extra
            // or missing child fails just like a moved one.
            EXPECT_EQ(listed, expected);
        }
        // Each mode has its pages and no more.
        for (int mode = 0; mode < kModes; ++mode) {
            EXPECT_EQ(pageCount(mode), mode < 2 ? 2u : 1u);
        }
        closeBox();
    });
    show();
}

TEST_F(MsgBoxKeyboard, everyLatinKey_typesItsLabel_atTheTouchOfItsCentre)
{
    // The loops below run completely before the box opens. They only queue steps and work out, key
    // by key, the text that the box should hold at each step.
    const std::vector<STranscribedPage> pages = transcribedPages();
    ASSERT_EQ(pages.size(), 6u);
    std::string typed;
    for (const STranscribedPage& one : pages) {
        thenTap(modeKeyX(one.mode), kModeKeyY);
        // A mode opens on its first page, so a single tap on next leads to page 1.
        if (one.page == 1) {
            thenTap(kNextX, kPagingY);
        }
        for (std::size_t row = 0; row < one.rows.size(); ++row) {
            for (std::size_t column = 0; column < one.rows[row].size(); ++column) {
                // Copied, and captured by value below, because typed goes on growing while the
                // steps are queued; a reference would show each step the final text.
                const std::string before = typed;
                const std::string label = one.rows[row][column];
                typed += label;
                then([this, before, label, column, row] {
                    // Checks what the previous tap typed before posting the next one. If this
                    // fails, the key at fault is the one before the named label. The last key of
                    // all is checked by the closing step.
                    EXPECT_EQ(text(), before) << "before " << quotedLikeTheLister(label);
                    postTap(pageKeyX(static_cast<int>(column)), pageKeyY(static_cast<int>(row)));
                });
            }
        }
    }
    then([&] {
        EXPECT_EQ(text(), typed);
        closeBox();
    });
    show();
    // A few of them spelled out.
    EXPECT_NE(typed.find("A"), std::string::npos);
    // Spells out two neighbouring labels as one byte each, so the expectation does not rest on the
    // file and its conversion alone.
    EXPECT_NE(typed.find("\xC4\xC0"), std::string::npos);
    EXPECT_NE(typed.find("$&#8364;\xA3"), std::string::npos);
    EXPECT_NE(typed.find("/\\"), std::string::npos);
    EXPECT_NE(typed.find("\xBF()"), std::string::npos);
}

struct SAllowed {
    const char* allowed;
    std::set<std::string> enabled;
};

TEST_F(MsgBoxKeyboard, allowedCharacters_enableExactlyTheKeysOfTheirCodes_andLeaveTheOtherKeysWorking)
{
    // A key is enabled only by the very form that it types. The euro key types the reference
    // "&#8364;", so that enables it and the byte \x80 does not; the key for \xA3 is the other way
    // round, and "&#163;" enables nothing. A reference also counts as one character: its digits do
    // not enable the digit keys.
    const SAllowed cases[] = {
        {"ABC", {"A", "B", "C"}}, {"0123456789", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"&#8364;", {"&#8364;"}}, {"\x80", {}},
        {"\xA3", {"\xA3"}},       {"&#163;", {}},
        {"\xE4", {"\xE4"}},       {"&#228;", {}},
    };
    for (const SAllowed& one : cases) {
        SCOPED_TRACE(quotedLikeTheLister(one.allowed));
        // Capturing by reference works because the show at the end of the same round runs the step
        // before one and the trace go out of scope.
        then([&] {
            std::set<std::string> enabled;
            std::size_t keys = 0;
            for (int mode = 0; mode < kModes; ++mode) {
                for (std::size_t number = 0; number < pageCount(mode); ++number) {
                    for (UIF::CUIFWidget* child : childWidgets(page(mode, static_cast<int>(number)))) {
                        const std::string look = child->lookName();
                        if (look == "styleKeyboardKey") {
                            ++keys;
                            if (isEnabled(child)) {
                                enabled.insert(labelOf(child));
                            }
                        } else if (look == "styleKeyboardSpace") {
                            EXPECT_TRUE(isEnabled(child));
                        }
                    }
                }
            }
            // The keys per mode over all its pages. The capitals' 56 are 26 on the first page and
            // 30 on the second. Counting them proves that the loops really visited the keys, since
            // an empty walk would also find none enabled.
            EXPECT_EQ(keys, 56u + 56u + 28u + 11u);
            EXPECT_EQ(enabled, one.enabled);
            // Paging and the mode keys work as without a list.
            EXPECT_TRUE(isEnabled(keyAt(page(0, 0), 26 + 2)));  // the capitals' next
            // The mode keys are the children of the card's last child.
            const std::vector<UIF::CUIFWidget*> rows = childWidgets(card(5));
            EXPECT_FALSE(rows.empty());
            for (UIF::CUIFWidget* modeKey : childWidgets(rows.empty() ? nullptr : rows.back())) {
                EXPECT_TRUE(isEnabled(modeKey));
            }
            closeBox();
        });
        show(5, {}, one.allowed);
        pump();
    }
}

TEST_F(MsgBoxKeyboard, aDisabledKey_showsTheDisabledPlate_andTypesNothing_theSpaceStillTypes)
{
    thenTap(pageKeyX(3), pageKeyY(0));  // "D"
    thenTap(pageKeyX(2), pageKeyY(0));  // "C"
    thenTap(200, 48 + 131 + 20);        // space
    then([this] {
        // "D" is not in the list and leaves no trace, "C" is typed, and the space is typed
        // although the list does not name it.
        EXPECT_EQ(text(), "C ");
        idle();
        // Both points are the top left corners of keys in the first row: x 165 is column 3, the
        // "D", and x 115 is column 2, the "C". The page begins at y 48 and its first row 5 below
        // that.
        EXPECT_EQ(pixel(15 + 150, 53), colour(kKeyDisabled));
        EXPECT_EQ(pixel(15 + 100, 53), colour(kKeyNormal));
        closeBox();
    });
    show(5, {}, "ABC");
}

TEST_F(MsgBoxKeyboard, aTouchOnTheInputLine_emptiesTheText)
{
    // The parameter does two jobs: its text fills the input line when the box opens, and
    // confirming writes the new text back into the same object.
    const PARI::CParameterRef value(new PARI::CParameter(259, new PARI::CVariant("hello")));
    then([this] {
        EXPECT_EQ(text(), "hello");
        postTap(kInputLineX, kInputLineY);
    });
    then([this] {
        EXPECT_EQ(text(), "");
        postTap(pageKeyX(0), pageKeyY(0));
    });
    thenTap(kKbConfirmX, kKbConfirmY);
    // The parameter may be read only after show has returned, since the confirming tap is handled
    // inside it.
    EXPECT_EQ(show(5, value), IUIWinMsgBox::kConfirmed);
    EXPECT_EQ(value->getValue()->getString(), "A");
}

TEST_F(MsgBoxKeyboard, nextHeldOnPageOne_stopsOnPageTwo_wherePreviousLeadsBack)
{
    then([this] {
        EXPECT_EQ(shownPage(0), page(0, 0));
        PegMessage down(PegMsg::kPointerDown);
        down.point = PegPoint{kNextX, kPagingY};
        down.data = 1;
        m_queue.post(down);
        // With the hold rhythm of 9 ticks and then 7, these 30 ticks bring repeats at 9, 16, 23
        // and 30. That is more than two pages need, so the key must stop at the last page and not
        // wrap round.
        ticks(9 + 7 + 7 + 7);
    });
    then([this] {
        EXPECT_EQ(selected(pageDeck(0)), 1.0f);
        EXPECT_EQ(shownPage(0), page(0, 1));
        // On this page previous and next are not neighbours: another item of the bottom row was
        // created between them and has index 32.
        EXPECT_TRUE(isEnabled(keyAt(page(0, 1), 31)));   // previous
        EXPECT_FALSE(isEnabled(keyAt(page(0, 1), 33)));  // next
        PegMessage up(PegMsg::kPointerUp);
        up.point = PegPoint{kNextX, kPagingY};
        // Ends the hold before the next taps, and at the same point, so that the release reaches
        // the key that was pressed.
        m_queue.post(up);
    });
    thenTap(kPreviousX, kPagingY);
    then([this] {
        EXPECT_EQ(shownPage(0), page(0, 0));
        // The first page's keys page again after the second page's were bound.
        postTap(kNextX, kPagingY);
    });
    then([this] {
        EXPECT_EQ(shownPage(0), page(0, 1));
        closeBox();
    });
    show();
}

TEST_F(MsgBoxKeyboard, modes_digitsAndSignsShowOnePage_withBothPagingKeysDisabled_eachModeKeepsItsPage)
{
    for (const int mode : {2, 3}) {
        thenTap(modeKeyX(mode), kModeKeyY);
        // The mode is captured by value because the loop is over before show runs the step.
        then([this, mode] {
            EXPECT_EQ(selected(modeDeck()), static_cast<float>(mode));
            // The page's last four: space, previous, next, indicator.
            const std::size_t keys = std::max<std::size_t>(childWidgets(shownPage(mode)).size(), 4) - 4;
            // The maximum above keeps the unsigned subtraction from wrapping: a missing page with
            // no children gives 4 - 4 = 0 and not a huge index.
            EXPECT_FALSE(isEnabled(keyAt(shownPage(mode), keys + 1)));
            EXPECT_FALSE(isEnabled(keyAt(shownPage(mode), keys + 2)));
            EXPECT_STREQ(labelOf(keyAt(shownPage(mode), keys + 3)), "1 / 1");
            idle();
            // The centre of the previous key: half its width of 50 and half its height of 40
            // beyond its corner.
            EXPECT_EQ(pixel(315 + 25, 48 + 131 + 20), colour(kPagingDisabled));
            EXPECT_EQ(pixel(415 + 25, 48 + 131 + 20), colour(kPagingDisabled));
            // The current mode's key is the pressed one.
            EXPECT_EQ(pixel(modeKeyX(mode), kModeKeyY), colour(kModePressed));
            EXPECT_EQ(pixel(modeKeyX(0), kModeKeyY), colour(kModeNormal));
        });
    }
    // Capitals page 2, small letters, capitals again: still page 2.
    thenTap(modeKeyX(0), kModeKeyY);
    thenTap(kNextX, kPagingY);
    thenTap(modeKeyX(1), kModeKeyY);
    then([this] {
        // The small letters open on their own first page although the capitals were left on their
        // second, since each mode has a page deck and selector of its own.
        EXPECT_EQ(shownPage(1), page(1, 0));
        postTap(modeKeyX(0), kModeKeyY);
    });
    then([this] {
        // Starts from the mode deck and takes whichever mode is shown. This proves that the
        // capitals are in front, which shownPage(0) alone would not.
        EXPECT_EQ(childAs<UIF::CUIFCardDeck>(shownCardAs(modeDeck(), "the shown mode"), 0, "its page deck"),
                  pageDeck(0));
        EXPECT_EQ(shownPage(0), page(0, 1));
        closeBox();
    });
    show();
}

TEST_F(MsgBoxKeyboard, backspaceHeld_removesOneAtOnce_theNextAfter9Ticks_thenOneEvery7)
{
    const PARI::CParameterRef value(new PARI::CParameter(259, new PARI::CVariant("abcdefgh")));
    struct SAfter {
        int ticks;
        const char* text;
    };
    then([this] {
        PegMessage down(PegMsg::kPointerDown);
        down.point = PegPoint{kBackspaceX, kBackspaceY};
        down.data = 1;
        m_queue.post(down);
    });
    // The ticks add up to 0, 8, 9, 15, 16, 23 and 30. Letters go at the press and at 9, 16, 23 and
    // 30, five of eight, which leaves "abc". The entries at 8 and 15 check that nothing goes one
    // tick early.
    const SAfter steps[] = {{0, "abcdefg"}, {8, "abcdefg"}, {1, "abcdef"}, {6, "abcdef"},
                            {1, "abcde"},   {7, "abcd"},    {7, "abc"}};
    for (const SAfter& one : steps) {
        // The ticks and the check are separate steps, because the ticks are only queued here and
        // must be dispatched before the text is read.
        then([this, one] { ticks(one.ticks); });
        then([this, one] { EXPECT_EQ(text(), one.text) << "after " << one.ticks; });
    }
    then([this] {
        PegMessage up(PegMsg::kPointerUp);
        up.point = PegPoint{kBackspaceX, kBackspaceY};
        m_queue.post(up);
    });
    // If the release had not ended the hold, 30 more ticks would be enough to remove the remaining
    // three letters.
    then([this] { ticks(30); });
    then([this] {
        EXPECT_EQ(text(), "abc");
        closeBox();
    });
    show(5, value);
}

// One way to end the box: the taps that enter the text, the key that ends it, the result that show
// must return and the number the parameter must hold afterwards.
struct SConfirm {
    const char* what;
    std::vector<std::pair<int, int>> taps;  // after the input line's touch
    std::pair<int, int> end;
    std::int32_t result;
    std::int32_t stored;
};

TEST_F(MsgBoxKeyboard, confirmingOverAnIntegerParameter_storesTheNumberTheTextStartsWith_cancelNothing)
{
    const std::pair<int, int> digits{modeKeyX(2), kModeKeyY};
    const std::pair<int, int> small{modeKeyX(1), kModeKeyY};
    const std::pair<int, int> one{pageKeyX(0), pageKeyY(0)};
    const std::pair<int, int> two{pageKeyX(1), pageKeyY(0)};
    // The same places as one and two. What a tap there types depends on the mode chosen before it,
    // so the order within taps matters.
    const std::pair<int, int> a{pageKeyX(0), pageKeyY(0)};
    const std::pair<int, int> b{pageKeyX(1), pageKeyY(0)};
    const std::pair<int, int> confirm{kKbConfirmX, kKbConfirmY};
    const std::pair<int, int> cancel{kKbCancelX, kKbCancelY};
    const std::pair<int, int> close{kKbCloseX, kKbCloseY};
    // Confirming "12ab" stores 12, and "ab", which starts with no digit, stores 0. Cancel and
    // close both return 1 and leave the parameter at 5, a value that neither confirmed case
    // stores.
    const SConfirm cases[] = {
        {"12ab", {digits, one, two, small, a, b}, confirm, 0, 12},
        {"ab", {small, a, b}, confirm, 0, 0},
        {"12 cancelled", {digits, one, two}, cancel, 1, 5},
        {"12 closed", {digits, one, two}, close, 1, 5},
    };
    for (const SConfirm& c : cases) {
        SCOPED_TRACE(c.what);
        const PARI::CParameterRef value(new PARI::CParameter(74, new PARI::CVariant(std::int32_t{5})));
        then([this] {
            EXPECT_EQ(text(), "5");
            // Empties the line first. Otherwise the digits would follow the 5 that came from the
            // parameter, and "12" would be read as 512.
            postTap(kInputLineX, kInputLineY);
        });
        for (const auto& [x, y] : c.taps) {
            thenTap(x, y);
        }
        thenTap(c.end.first, c.end.second);
        EXPECT_EQ(show(5, value), c.result);
        // Proves that the box was ended by the last queued tap and not by an earlier one, which
        // would have left steps for the next case.
        EXPECT_TRUE(m_queue.steps.empty());
        EXPECT_EQ(value->getValue()->getLong(), c.stored);
        pump();
    }
}

TEST_F(MsgBoxKeyboard, keyChecks_reportTheLineOfTheKeysCreationOrder)
{
    // Within a page each further key adds 11 to the line. "A" is at 51 and "Z", the last of 26, at
    // 51 + 25 * 11 = 326. "Q" at 150 is 9 keys after "A", so the lines follow creation order and
    // not the alphabet.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"A", 51},   {"Q", 150},  {"Z", 326},   {"\xC4", 356}, {"a", 715},  {"\xFE", 1339},
        {"1", 1378}, {"%", 1477}, {"\\", 1675}, {"@", 1714},   {")", 1824},
    };
    // Counts the comparisons made, since a label that no page holds would otherwise pass without
    // being compared.
    std::size_t found = 0;
    for (const UIM43::keyboard::SMode& mode : UIM43::keyboard::latinModes()) {
        for (const UIM43::keyboard::SPage& page : mode.pages) {
            for (const UIM43::keyboard::SKey& key : page.keys) {
                for (const auto& [label, line] : cases) {
                    if (std::string(key.label) == label) {
                        EXPECT_EQ(UIM43::keyboard::assertionLine(page, key), line) << label;
                        ++found;
                    }
                }
            }
        }
    }
    EXPECT_EQ(found, std::size(cases));
    // A face without a text provider is reported at L + 3 and gives no key.
    then([this] {
        auto* box = dynamic_cast<UIM43::CUIWinMsgBox*>(m_box);
        ASSERT_NE(box, nullptr);
        // (The test thread is no receiver thread: the box's receivers report that.)
        const std::size_t before = assertions().size();
        // The last argument is the key's own line L, here 51, so the missing text is reported at
        // 51 + 3 = 54.
        EXPECT_EQ(box->createLatinKey(nullptr, 15, 5, 51), nullptr);
        EXPECT_EQ(assertions().size(), before + 1);
        EXPECT_EQ(assertionCount(UIM43::CUIWinMsgBox::kKeyCheckSource, 54), 1u);
        UIF::CUIFWidget* const key = box->createLatinKey("A", 15, 5, 51);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(assertions().size(), before + 1);
        // This key was never added to a page, so nothing else would delete it.
        delete key;
        closeBox();
    });
    show();
}

TEST_F(MsgBoxKeyboard, screen_box5OpensOnCapitalsPageOne_andTheNextKeyShowsPageTwo)
{
    then([this] {
        idle();
        // "A" at (15, 53, 50, 40): its plate's corners, the empty gap after it.
        EXPECT_EQ(pixel(15, 53), colour(kKeyNormal));
        // The last pixel of the plate: 15 + 50 - 1 and 53 + 40 - 1. One line further down, at 93,
        // the gap between the rows begins.
        EXPECT_EQ(pixel(64, 92), colour(kKeyNormal));
        EXPECT_EQ(pixel(15, 93), colour(kKeyboardPlate));
        EXPECT_EQ(pixel(315, 179), colour(kPagingDisabled));
        EXPECT_EQ(pixel(415, 179), colour(kPagingNormal));
        EXPECT_EQ(pixel(15, 221), colour(kModePressed));
        EXPECT_EQ(pixel(90, 221), colour(kModeNormal));
        EXPECT_EQ(pixel(15, 11), colour(kInputField));
        // The single pixels before this name the part that differs; the picture covers the rest of
        // the screen.
        EXPECT_TRUE(expectScreen("box5_capitals1.png"));
        postTap(kNextX, kPagingY);
    });
    then([this] {
        idle();
        EXPECT_STREQ(labelOf(keyAt(shownPage(0), 0)), "\xC4");
        EXPECT_EQ(pixel(315, 179), colour(kPagingNormal));
        EXPECT_EQ(pixel(415, 179), colour(kPagingDisabled));
        // The second page uses the bottom row for letters too. The space begins only at x 165,
        // which leaves columns 0 to 2 free for them.
        EXPECT_EQ(pixel(15, 131 + 48), colour(kKeyNormal));  // "Û" below the third row
        EXPECT_TRUE(expectScreen("box5_capitals2.png"));
        closeBox();
    });
    show();
}

// The euro key's label is the reference "&#8364;": the key shows the euro sign, and so does the input line once
// the key has typed the reference.
TEST_F(MsgBoxKeyboard, screen_box5DigitPage_theEuroKeyAndTheTypedEuroShowTheSign)
{
    thenTap(modeKeyX(2), kModeKeyY);
    then([this] {
        idle();
        // The index 14 counts creation order, while the tap below goes by place, column 2 in row
        // 1. The two numbers are not derived from each other.
        EXPECT_STREQ(labelOf(keyAt(shownPage(2), 14)), "&#8364;");
        postTap(pageKeyX(2), pageKeyY(1));  // "0 $ &#8364;" begin the second row
    });
    then([this] {
        idle();
        // The model keeps the seven characters of the reference; only the drawing turns them into
        // one sign, which is what the picture checks.
        EXPECT_EQ(text(), "&#8364;");
        EXPECT_TRUE(expectScreen("box5_digits_euro.png"));
        closeBox();
    });
    show();
}

// The "keyboard <type>" block of cards.txt.
Lines transcribedFrame(const std::string& type)
{
    std::ifstream in(VXK_MSGBOX_CARDS_FILE);
    Lines block;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // Any header at the start of a line ends the block before it, and only the wanted one
        // opens a new block. The header itself is not part of the block. A type without a block
        // gives an empty list, which then fails the comparison.
        if (line == "frame" || line.rfind("card ", 0) == 0 || line.rfind("keyboard ", 0) == 0) {
            inside = line == "keyboard " + type;
            continue;
        }
        if (inside) {
            block.push_back(line);
        }
    }
    return block;
}

TEST_F(MsgBoxKeyboard, bothCards_listTheirTranscribedFrame_theCyrillicOneWithoutHelpIdsAndWithItsOwnModeKeys)
{
    CThreeFonts fonts;
    for (const float type : {5.0f, 13.0f}) {
        const std::string name = std::to_string(static_cast<int>(type));
        SCOPED_TRACE(name);
        // The type is captured by value and the rest by reference, which holds because this
        // round's show runs the step.
        then([&, type] {
            Lines listed;
            bool inModes = false;
            for (const std::string& line : withoutVerdict(UIM43::describeTree(card(type)))) {
                // The mode deck's line stays; its cards are the pages' business.
                if (inModes && line.rfind("    ", 0) == 0) {
                    continue;
                }
                // Worked out anew for each line that is kept, so the skipping ends at the first
                // line that is indented less than the deck's cards.
                inModes = line.rfind("  CUIFCardDeck", 0) == 0;
                listed.push_back(line);
            }
            EXPECT_EQ(listed, transcribedFrame(name));
            for (int mode = 0; mode < kModes; ++mode) {
                EXPECT_EQ(pageCount(mode, type), mode < 2 ? 2u : 1u);
            }
            closeBox();
        });
        show(static_cast<std::int32_t>(type));
        pump();
    }
}

TEST_F(MsgBoxKeyboard, theCyrillicCard_endsLikeTheLatinOne_andItsModeKeysSwitchItsModes)
{
    thenTap(modeKeyX(3), kModeKeyY);
    then([this] {
        EXPECT_EQ(selected(modeDeck(13)), 3.0f);
        // Each card has a mode selector of its own: the tap on the Cyrillic card must leave the
        // Latin one on its first mode.
        EXPECT_EQ(selected(modeDeck(5)), 0.0f);
        postTap(kKbConfirmX, kKbConfirmY);
    });
    EXPECT_EQ(show(13), IUIWinMsgBox::kConfirmed);
    thenTap(kKbCloseX, kKbCloseY);
    EXPECT_EQ(show(13), IUIWinMsgBox::kNotConfirmed);
}

TEST_F(MsgBoxKeyboard, eachCyrillicPage_holdsItsTranscribedKeysRowByRow_thenItsBottomRow)
{
    const std::vector<STranscribedPage> pages = transcribedPages(VXK_MSGBOX_CYRILLIC_FILE);
    ASSERT_EQ(pages.size(), 6u);
    then([&] {
        std::size_t keys = 0;
        for (const STranscribedPage& one : pages) {
            SCOPED_TRACE("mode " + std::to_string(one.mode) + " page " + std::to_string(one.page));
            Lines expected;
            for (const std::string& label : one.order) {
                const auto [column, row] = one.placeOf(label);
                // Cyrillic keys sit on the same grid as the Latin ones but have a look of their
                // own, which replaces the default one.
                expected.push_back(expectedKeyLine(15 + 50 * column, 5 + 42 * row, label, "styleKeyboardKeyTwoStates"));
            }
            keys += one.order.size();
            for (const std::string& item : one.bottom) {
                expected.push_back(expectedBottomLine(item, one.indicator));
            }
            Lines listed;
            for (UIF::CUIFWidget* child : childWidgets(page(one.mode, one.page, 13))) {
                listed.push_back(compactLine(child));
            }
            EXPECT_EQ(listed, expected);
        }
        // Adds up to 113 keys, the pages in the order of the file.
        EXPECT_EQ(keys, 26u + 19u + 26u + 19u + 16u + 7u);
        for (int mode = 0; mode < kModes; ++mode) {
            EXPECT_EQ(pageCount(mode, 13), mode < 2 ? 2u : 1u);
        }
        closeBox();
    });
    show(13);
}

TEST_F(MsgBoxKeyboard, everyCyrillicKey_typesItsLabel_atTheTouchOfItsCentre)
{
    const std::vector<STranscribedPage> pages = transcribedPages(VXK_MSGBOX_CYRILLIC_FILE);
    ASSERT_EQ(pages.size(), 6u);
    std::string typed;
    for (const STranscribedPage& one : pages) {
        thenTap(modeKeyX(one.mode), kModeKeyY);
        if (one.page == 1) {
            thenTap(kNextX, kPagingY);
        }
        for (std::size_t row = 0; row < one.rows.size(); ++row) {
            for (std::size_t column = 0; column < one.rows[row].size(); ++column) {
                const std::string before = typed;
                const std::string label = one.rows[row][column];
                typed += label;
                then([this, before, label, column, row] {
                    EXPECT_EQ(text(), before) << "before " << label;
                    postTap(pageKeyX(static_cast<int>(column)), pageKeyY(static_cast<int>(row)));
                });
                // Keep the text under the model's limit: empty it after each page's row.
                if (column + 1 == one.rows[row].size()) {
                    then([this] { postTap(kInputLineX, kInputLineY); });
                    then([this] { EXPECT_EQ(text(), ""); });
                    // Runs while the steps are being queued, so the first key of the next row
                    // expects an empty text, in line with the two steps queued just above.
                    typed.clear();
                }
            }
        }
    }
    then([this] { closeBox(); });
    show(13);
}

TEST_F(MsgBoxKeyboard,
       cyrillicKeys_typeSevenOrOneCharacters_stayEnabledWhateverIsAllowed_andBackspaceTakesAReferenceWhole)
{
    // "&#1040;" for A, then the space and a digit, one character each.
    thenTap(pageKeyX(0), pageKeyY(0));
    then([this] {
        EXPECT_EQ(text(), "&#1040;");
        EXPECT_EQ(text().size(), 7u);
        // The space key reaches from x 165 to 314, so x 200 lies on it.
        postTap(200, kPagingY);
    });
    thenTap(modeKeyX(2), kModeKeyY);
    thenTap(pageKeyX(0), pageKeyY(1));  // "0"
    then([this] {
        // Nine characters: seven for the reference and one each for the space and the digit.
        EXPECT_EQ(text(), "&#1040; 0");
        std::size_t keys = 0;
        for (int mode = 0; mode < kModes; ++mode) {
            for (std::size_t number = 0; number < pageCount(mode, 13); ++number) {
                for (UIF::CUIFWidget* child : childWidgets(page(mode, static_cast<int>(number), 13))) {
                    if (std::string(child->lookName()) == "styleKeyboardKeyTwoStates") {
                        ++keys;
                        // No label here is in the list "ABC" that this box is given, yet each key
                        // stays enabled. On the Latin card the same list leaves only three keys
                        // enabled.
                        EXPECT_TRUE(isEnabled(child)) << labelOf(child);
                    }
                }
            }
        }
        EXPECT_EQ(keys, 113u);
        postTap(kBackspaceX, kBackspaceY);
    });
    // The second of two backspaces: the first takes the "0" and this one the space, so the
    // reference is left complete for the third.
    thenTap(kBackspaceX, kBackspaceY);
    then([this] {
        EXPECT_EQ(text(), "&#1040;");
        postTap(kBackspaceX, kBackspaceY);
    });
    then([this] {
        EXPECT_EQ(text(), "");
        closeBox();
    });
    show(13, {}, "ABC");
}

TEST_F(MsgBoxKeyboard, screen_box13OpensOnCyrillicCapitalsPageOne_theDigitPageShowsOneOfOneWithBothPagingKeysDisabled)
{
    then([this] {
        idle();
        // The capital A at (15, 53, 50, 40): its plate's corners, the gap below it.
        EXPECT_STREQ(labelOf(keyAt(shownPage(0, 13), 0)), "&#1040;");
        EXPECT_EQ(pixel(15, 53), colour(kKeyNormal));
        EXPECT_EQ(pixel(64, 92), colour(kKeyNormal));
        EXPECT_EQ(pixel(15, 93), colour(kKeyboardPlate));
        EXPECT_EQ(pixel(315, 179), colour(kPagingDisabled));
        EXPECT_EQ(pixel(415, 179), colour(kPagingNormal));
        EXPECT_TRUE(expectScreen("box13_capitals1.png"));
        postTap(modeKeyX(2), kModeKeyY);
    });
    then([this] {
        idle();
        const std::vector<UIF::CUIFWidget*> digits = childWidgets(shownPage(2, 13));
        // Must end the step on a mismatch, because the lines below index the list directly. The
        // page has 16 keys and 4 items in its bottom row.
        ASSERT_EQ(digits.size(), 16u + 4u);
        EXPECT_FALSE(isEnabled(digits[16 + 1]));  // previous
        EXPECT_FALSE(isEnabled(digits[16 + 2]));  // next
        EXPECT_EQ(pixel(315, 179), colour(kPagingDisabled));
        EXPECT_EQ(pixel(415, 179), colour(kPagingDisabled));
        // Row 3 holds no key.
        EXPECT_EQ(pixel(15, 48 + 89), colour(kKeyboardPlate));
        EXPECT_TRUE(expectScreen("box13_digits.png"));
        closeBox();
    });
    show(13);
}

}  // namespace
}  // namespace msgboxtest
