// The page sources: a page under its names with a title and paragraphs, lists and links in each language; the
// faults of a source, named by file and line; a name given twice and a link to no page in a set.
#include "PageSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pagegen::SPage;

// An ASSERT cannot be used in a function that returns a value, so a fault is only noted and the
// pages read so far come back. Callers must check the size before they touch a page.
std::vector<SPage> read(const std::string& text)
{
    std::vector<SPage> pages;
    std::string error;
    EXPECT_TRUE(pagegen::readPages(text, "area.txt", pages, error)) << error;
    return pages;
}

TEST(PageSource, aPage_hasItsNamesAsTheArchiveHoldsThem_andItsParagraphsListsAndLinksPerLanguage)
{
    const std::vector<SPage> pages = read(
        "# The dials.\n"
        "page w4744 value_dial.htm\n"
        "en Width and length\n"
        "  The dial shows the width\n"
        "  in millimetres.\n"
        "\n"
        "  - Turn knob 1.\n"
        "  - Touch the dial: the value goes\n"
        "    back, see [the width](w4869).\n"
        "de Breite und L\xC3\xA4nge\n"
        "  Das Rad zeigt die Breite.\n");
    ASSERT_EQ(pages.size(), 1u);
    const SPage& page = pages.front();
    // Only the name without a dot gets the ending; `value_dial.htm` is kept as written.
    EXPECT_EQ(page.names, (std::vector<std::string>{"w4744.htm", "value_dial.htm"}));
    EXPECT_EQ(page.line, 2);
    const pagegen::SText& english = page.texts[0];
    EXPECT_EQ(english.title, "Width and length");
    ASSERT_EQ(english.blocks.size(), 2u);
    EXPECT_FALSE(english.blocks[0].list);
    ASSERT_EQ(english.blocks[0].items.size(), 1u);
    ASSERT_EQ(english.blocks[0].items[0].size(), 1u);
    // Consecutive lines of a paragraph are joined by one space and form a single span as long as
    // no link splits them.
    EXPECT_EQ(english.blocks[0].items[0][0].text, "The dial shows the width in millimetres.");
    EXPECT_TRUE(english.blocks[1].list);
    EXPECT_EQ(english.blocks[1].line, 7);
    ASSERT_EQ(english.blocks[1].items.size(), 2u);
    // The item runs over two source lines and is cut at its link: the text before, the link, the
    // text after. The space before the link stays with the first span, and the full stop is a span
    // of its own.
    const std::vector<pagegen::SSpan>& second = english.blocks[1].items[1];
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0].text, "Touch the dial: the value goes back, see ");
    EXPECT_EQ(second[1].text, "the width");
    // The link is kept as the source writes it; the ending is added later, when the HTML is made
    // or the set is checked.
    EXPECT_EQ(second[1].link, "w4869");
    EXPECT_EQ(second[2].text, ".");
    EXPECT_EQ(page.texts[1].title, "Breite und L\xC3\xA4nge");
    ASSERT_EQ(page.texts[1].blocks.size(), 1u);
}

TEST(PageSource, theFaultsOfASource_areNamedByFileAndLine)
{
    struct SCase {
        const char* text;
        const char* error;
    };
    const SCase cases[] = {
        {"  text first\n", "area.txt:1: text belongs below a language line"},
        {"en Title\n  Text.\n", "area.txt:1: a language line belongs to a page"},
        {"page\n", "area.txt:1: a page needs its name"},
        {"page a/b\n", "area.txt:1: \"a/b\" is no page name"},
        {"page ..\n", "area.txt:1: \"..\" is no page name"},
        {"page p\nfr Titre\n", "area.txt:2: \"fr\" is neither \"page\" nor a language"},
        {"page p\nen\n", "area.txt:2: a language line gives the page's title"},
        {"page p\nen Title\nde Titel\n  Text.\n", "area.txt:2: the page says nothing below its title"},
        {"page p\nen Title\n  Text.\n", "area.txt:1: the page has no text in \"de\""},
        {"page p\nen Title\n  Text.\nen Title\n", "area.txt:4: the page has \"en\" twice"},
        {"page p\nen T\n  See [this(q).\n", "area.txt:3: a link is written \"[text](page)\""},
        {"page p\nen T\n  See [this] there.\n", "area.txt:3: a link is written \"[text](page)\""},
        {"page p\nen T\n  See [this]().\n", "area.txt:3: a link is written \"[text](page)\""},
        {"page p\nen T\n  See [this](a b).\n", "area.txt:3: a link is written \"[text](page)\""},
        {"page p\nen T\n  A stray ] here.\n", "area.txt:3: a link is written \"[text](page)\""},
        {"page p\nen T\n  One\n  - [x(\n", "area.txt:3: a link is written \"[text](page)\""},
        {"page p\nen T\n  T.\nde T\n  T.\npage q\n", "area.txt:6: the page has no text in \"en\""},
    };
    for (const SCase& c : cases) {
        std::vector<SPage> pages;
        std::string error;
        EXPECT_FALSE(pagegen::readPages(c.text, "area.txt", pages, error)) << c.text;
        // `rfind` with position 0 can match only at the very start, so this asks whether the
        // message begins with the expected text; more may follow it.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave " << error;
    }
}

TEST(PageSource, aSet_refusesANameGivenTwice_andALinkToNoPage_andTakesLinksByTheirEntryName)
{
    const std::string linked =
        "page a\nen A\n  See [b](b) and [c](c.htm).\nde A\n  Siehe [b](b.htm).\n"
        "page b c.htm\nen B\n  B.\nde B\n  B.\n";
    std::vector<SPage> pages;
    std::string error;
    ASSERT_TRUE(pagegen::readPages(linked, "one.txt", pages, error)) << error;
    EXPECT_TRUE(pagegen::checkPages(pages, error)) << error;

    std::vector<SPage> twice = pages;
    ASSERT_TRUE(pagegen::readPages("\npage d b.htm\nen D\n  D.\nde D\n  D.\n", "two.txt", twice, error));
    EXPECT_FALSE(pagegen::checkPages(twice, error));
    EXPECT_EQ(error, "two.txt:2: \"b.htm\" is the name of the page at one.txt:6 too");

    std::vector<SPage> dangling;
    ASSERT_TRUE(pagegen::readPages("page a\nen A\n  A.\nde A\n  Nach\n  [oben](top).\n", "three.txt", dangling, error));
    EXPECT_FALSE(pagegen::checkPages(dangling, error));
    EXPECT_EQ(error, "three.txt:5: the link to \"top\" leads to no page");
}

TEST(PageSource, entryName_givesANameWithoutDotTheEnding_htm)
{
    // A dot anywhere in the name counts as an ending, so `needle_80.universal` gets no second one.
    // Upper and lower case are kept.
    EXPECT_EQ(pagegen::entryName("w4744"), "w4744.htm");
    EXPECT_EQ(pagegen::entryName("W5037.htm"), "W5037.htm");
    EXPECT_EQ(pagegen::entryName("needle_80.universal"), "needle_80.universal");
}

}  // namespace
