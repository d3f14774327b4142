// The items of a help page: the entities of its text, the attribute lookup, the colour names, and the tree the
// parser builds from the page text.
#include "UIF/CUIFHTMLItem.h"
#include "UIF/CUIFHTMLPageParser.h"
#include "UIF/CUIFHTMLPanel.h"

#include "CLockedTraceRecorder.h"

#include "UIF/IUIFFontProvider.h"

#include "kit/PegFont.h"

#include "OSSLinux/COSServiceMGR.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <iterator>
#include <string>

namespace {

using namespace UIF;
using Panel = CUIFHTMLPanel;

struct EntityCase {
    const char* text;
    const char* decoded;
};

TEST(UIFHtmlEntities, decodeEntities_replacesListedNamesAndCopiesEverythingElse)
{
    // Names are matched with their case and need the closing ';', and numeric entities are copied
    // as text. Each listed name becomes one byte of a single-byte character set, so &nbsp; is
    // 0xA0. Some fall back to a plain letter or sign, such as &OElig; to E and both dashes to '-'.
    // The split literal keeps the 'f' from being read as a further digit of \xFF.
    const EntityCase cases[] = {
        {"A&amp;B&lt;C&#38;", "A&B<C&#38;"},
        {"&foo;", "&foo;"},
        {"&quot;&gt;", "\">"},
        {"&AMP;", "&AMP;"},
        {"&amp", "&amp"},
        {"&&lt;", "&<"},
        {"a & b;", "a & b;"},
        {"&nbsp;", "\xA0"},
        {"&iexcl;&THORN;&szlig;&yuml;", "\xA1\xDE\xDF\xFF"},
        {"&OElig;&oelig;&Scaron;&scaron;&Yuml;&fnof;&circ;&tilde;&trade;",
         "EeSs\xFF"
         "f^~\x99"},
        {"&ndash;&mdash;&lsquo;&rsquo;&sbquo;&ldquo;&rdquo;&euro;", "--\x91\x92,\"\"\x80"},
        {"&bdquo;&dagger;&Dagger;&bull;&hellip;&permil;&lsaquo;&rsaquo;", "\x84\x86\x87\x95\x85\x89\x8B\x9B"},
    };
    for (const EntityCase& c : cases) {
        EXPECT_EQ(Panel::decodeEntities(c.text), c.decoded) << c.text;
    }
}

struct AttributeCase {
    const char* attributes;
    const char* name;
    const char* value;
};

TEST(UIFHtmlAttributes, getAttribute_firstOccurrenceThenEqualsThenValue)
{
    // The name is found as plain text, so "color" also matches inside "bgcolor". The value follows
    // the next '=', even that of a later attribute: "name" in " name usemap=#m" gives "#m". Blanks
    // around '=' are skipped and quotes dropped, but a blank ends the value inside quotes too, so
    // 'b c' gives "b". A missing attribute and one without a value both give an empty string.
    const AttributeCase cases[] = {
        {" href=x", "href", "x"},
        {" width=\"50%\" height=3", "width", "50%"},
        {" a = 'b c'", "a", "b"},
        {" bgcolor=red", "color", "red"},
        {" size=3\tcolor=#FF0000", "color", "#FF0000"},
        {" src", "src", ""},
        {" src=", "src", ""},
        {" alt=1", "src", ""},
        {" HREF=x", "href", ""},
        {" name usemap=#m", "name", "#m"},
    };
    for (const AttributeCase& c : cases) {
        EXPECT_EQ(getAttribute(c.attributes, c.name), c.value) << c.attributes << " / " << c.name;
    }
}

struct ColorCase {
    const char* value;
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// The value is used only in the messages, so callers may pass a label there instead of a real
// attribute value.
void expectRgb(const CUIFColor& color, const ColorCase& c, const char* what)
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    color.getRgb(red, green, blue);
    EXPECT_EQ(red, c.red) << what << " " << c.value;
    EXPECT_EQ(green, c.green) << what << " " << c.value;
    EXPECT_EQ(blue, c.blue) << what << " " << c.value;
}

TEST(UIFHtmlColors, namesAndHexValues_unknownIsWhiteBehindAndBlackForText)
{
    // These are the values the page knows, exact in their lower case. Green is full (0, 255, 0).
    const ColorCase named[] = {
        {"black", 0, 0, 0},      {"green", 0, 255, 0},     {"blue", 0, 0, 255},     {"red", 255, 0, 0},
        {"yellow", 255, 255, 0}, {"white", 255, 255, 255}, {"gray", 128, 128, 128}, {"silver", 192, 192, 192},
    };
    for (const ColorCase& c : named) {
        expectRgb(backgroundColorByName(c.value), c, "bgcolor");
        expectRgb(textColorByValue(c.value), c, "color");
    }
    expectRgb(backgroundColorByName("Red"), {"Red", 255, 255, 255}, "bgcolor");
    // The background lookup knows names only, so a hex value falls back to white. The text lookup
    // below reads "#" and six hex digits in either case.
    expectRgb(backgroundColorByName("#FF0000"), {"#FF0000", 255, 255, 255}, "bgcolor");
    expectRgb(textColorByValue("Red"), {"Red", 0, 0, 0}, "color");
    expectRgb(textColorByValue("#FF0000"), {"#FF0000", 255, 0, 0}, "color");
    expectRgb(textColorByValue("#1234ab"), {"#1234ab", 0x12, 0x34, 0xAB}, "color");
    // Five digits are not a colour, so the text falls back to black.
    expectRgb(textColorByValue("#12345"), {"#12345", 0, 0, 0}, "color");
}

// The item the text starts with, and what it consumed.
struct Parsed {
    // Owns the whole tree. Pointers and references that the helpers below return into it are good
    // only as long as this object lives.
    std::unique_ptr<CUIFHTMLItem> item;
    std::size_t consumed;
};

Parsed parse(const std::string& text)
{
    // The length goes in as the characters available and comes back as the characters consumed.
    std::size_t length = text.size();
    std::unique_ptr<CUIFHTMLItem> item = Panel::parseItem(text, length);
    return {std::move(item), length};
}

const std::string& tagOf(const CUIFHTMLItem& item)
{
    // The cast to a reference throws for an item of another kind, so a wrong tree fails the test
    // instead of being misread.
    return dynamic_cast<const Panel::CItemDefault&>(item).tagName();
}

const std::string& textOf(const CUIFHTMLItem& item)
{
    return dynamic_cast<const Panel::CItemText&>(item).text();
}

TEST(UIFHtmlParse, eachTagBecomesItsKind_otherNamesAGenericItem)
{
    EXPECT_NE(dynamic_cast<Panel::CItemBR*>(parse("<br>").item.get()), nullptr);
    // Blanks before the '<' and between it and the name are skipped.
    EXPECT_NE(dynamic_cast<Panel::CItemBR*>(parse(" \r\n< br >").item.get()), nullptr);
    EXPECT_NE(dynamic_cast<Panel::CItemImg*>(parse("<img src=a.png>").item.get()), nullptr);
    EXPECT_NE(dynamic_cast<Panel::CItemMap*>(parse("<map name=m></map>").item.get()), nullptr);
    EXPECT_NE(dynamic_cast<Panel::CItemArea*>(parse("<area shape=rect>").item.get()), nullptr);
    EXPECT_NE(dynamic_cast<Panel::CItemLI*>(parse("<li>x</li>").item.get()), nullptr);
    EXPECT_NE(dynamic_cast<Panel::CItemUL*>(parse("<ul></ul>").item.get()), nullptr);
    EXPECT_NE(dynamic_cast<Panel::CItemTable*>(parse("<table></table>").item.get()), nullptr);
    EXPECT_NE(dynamic_cast<Panel::CItemTR*>(parse("<tr></tr>").item.get()), nullptr);
    EXPECT_NE(dynamic_cast<Panel::CItemFont*>(parse("<font size=3>x</font>").item.get()), nullptr);
    EXPECT_NE(dynamic_cast<Panel::CItemP*>(parse("<p>x</p>").item.get()), nullptr);
    EXPECT_NE(dynamic_cast<Panel::CItemB*>(parse("<b>x</b>").item.get()), nullptr);
    EXPECT_NE(dynamic_cast<Panel::CItemA*>(parse("<a href=x>x</a>").item.get()), nullptr);

    // Names are compared over their length and must end in '>' or a blank.
    const struct {
        // Only an exact, lower-case name picks a special item. "<br/>" has the name "br/" and is
        // no line break, and "<bx>" is not taken for "b".
        const char* text;
        const char* tag;
    } generic[] = {{"<br/>", "br/"},
                   {"<BR>", "BR"},
                   {"<td width=50%>", "td"},
                   {"<bx>", "bx"},
                   {"<!DOCTYPE html>", "!DOCTYPE"},
                   {"<! comment >", "!"},
                   {"<pre>", "pre"}};
    for (const auto& c : generic) {
        Parsed parsed = parse(c.text);
        ASSERT_NE(parsed.item, nullptr) << c.text;
        // The exact type is compared because the special tag items can be cast to CItemDefault as
        // well; a dynamic_cast would accept them too.
        EXPECT_EQ(typeid(*parsed.item), typeid(Panel::CItemDefault)) << c.text;
        EXPECT_EQ(tagOf(*parsed.item), c.tag) << c.text;
    }
}

TEST(UIFHtmlParse, attributeTextRunsFromTheNameToTheClosingBracket)
{
    Parsed parsed = parse("<a href=\"p2\" >link</a>");
    ASSERT_NE(parsed.item, nullptr);
    // The text is kept as written, including the blank after the name and the one before the '>'.
    EXPECT_EQ(parsed.item->attributes(), " href=\"p2\" ");
    EXPECT_EQ(getAttribute(parsed.item->attributes(), "href"), "p2");
}

TEST(UIFHtmlParse, contentUpToTheEndTagBecomesChildren_blanksBetweenItemsSkipped)
{
    const std::string page = "<body>\n  <p>One</p>\r\n\t<p>Two &amp; more</p> </body>tail";
    Parsed parsed = parse(page);
    ASSERT_NE(parsed.item, nullptr);
    // Parsing stops right behind "</body>", so the four characters of "tail" are left to the
    // caller.
    EXPECT_EQ(parsed.consumed, page.size() - 4);
    // The line breaks, tabs and blanks between the paragraphs make no text items of their own.
    ASSERT_EQ(parsed.item->children().size(), 2U);
    const CUIFHTMLItem& second = *parsed.item->children()[1];
    EXPECT_EQ(second.parent(), parsed.item.get());
    ASSERT_EQ(second.children().size(), 1U);
    EXPECT_EQ(textOf(*second.children()[0]), "Two & more");
}

TEST(UIFHtmlParse, firstEndTagClosesTheElement_anInnerOneOfTheSameNameEndsItEarly)
{
    // The outer "p" ends at the first "</p>": its content is "a<p>b", where the inner "p" finds no end tag
    // inside the range and so has no content.
    Parsed parsed = parse("<p>a<p>b</p>c</p>");
    ASSERT_NE(parsed.item, nullptr);
    // The remaining "c</p>" is not read by this call.
    EXPECT_EQ(parsed.consumed, std::string("<p>a<p>b</p>").size());
    // The inner "p" ends right behind its own '>', so the "b" after it is read as the next child
    // of the outer one.
    ASSERT_EQ(parsed.item->children().size(), 3U);
    EXPECT_EQ(textOf(*parsed.item->children()[0]), "a");
    EXPECT_TRUE(parsed.item->children()[1]->children().empty());
    EXPECT_EQ(textOf(*parsed.item->children()[2]), "b");
}

TEST(UIFHtmlParse, missingEndTag_noContent_exceptHtmlBodyLiUlTakeTheRestOfTheRange)
{
    Parsed bold = parse("<b>x");
    ASSERT_NE(bold.item, nullptr);
    // Only "<b>" itself is taken; the "x" is left to be read as the item that follows it.
    EXPECT_EQ(bold.consumed, 3U);
    EXPECT_TRUE(bold.item->children().empty());

    for (const char* tag : {"html", "body", "li", "ul"}) {
        const std::string page = std::string("<") + tag + "><p>x</p>y";
        Parsed parsed = parse(page);
        ASSERT_NE(parsed.item, nullptr) << tag;
        EXPECT_EQ(parsed.consumed, page.size()) << tag;
        // With no end tag, the rest of the range becomes the content: the paragraph and the "y"
        // behind it.
        ASSERT_EQ(parsed.item->children().size(), 2U) << tag;
        EXPECT_EQ(textOf(*parsed.item->children()[1]), "y") << tag;
    }
}

TEST(UIFHtmlParse, textRunsToTheNextTag_aTagWithoutClosingBracketEndsTheContent)
{
    Parsed text = parse("A&lt;B<b>");
    ASSERT_NE(text.item, nullptr);
    // Counted in source characters: "A&lt;B" is 6 long, though the decoded text has only 3.
    EXPECT_EQ(text.consumed, 6U);
    EXPECT_EQ(textOf(*text.item), "A<B");

    EXPECT_EQ(parse("<b").item, nullptr);
    EXPECT_EQ(parse("").item, nullptr);

    // The body's content ends before "</body>", so the '>' of that end tag is out of reach for the
    // open "<b". A text cannot start at a '<' either, so reading stops after "one".
    Parsed body = parse("<body>one<b never closed</body>");
    ASSERT_NE(body.item, nullptr);
    ASSERT_EQ(body.item->children().size(), 1U);
    EXPECT_EQ(textOf(*body.item->children()[0]), "one");
}

TEST(UIFHtmlParse, imageNameAndRectArea)
{
    Parsed image = parse("<img src=\"help/images/pic.png\">");
    ASSERT_NE(image.item, nullptr);
    // The path and the ".png" are dropped and "language::" is put in front. The ".jpeg" below
    // stays part of the name.
    EXPECT_EQ(dynamic_cast<Panel::CItemImg&>(*image.item).bitmapName(), "language::pic");
    Parsed noExtension = parse("<img src=pic.jpeg>");
    ASSERT_NE(noExtension.item, nullptr);
    EXPECT_EQ(dynamic_cast<Panel::CItemImg&>(*noExtension.item).bitmapName(), "language::pic.jpeg");

    // The coordinates are left, top, right, bottom, so width and height are 12 - 2 and 13 - 3.
    Parsed map = parse("<map name=m><area shape=rect coords=2,3,12,13 href=p2></map>");
    ASSERT_NE(map.item, nullptr);
    ASSERT_EQ(map.item->children().size(), 1U);
    const CUIFHTMLItem& area = *map.item->children()[0];
    EXPECT_EQ(area.x(), 2);
    EXPECT_EQ(area.y(), 3);
    EXPECT_EQ(area.width(), 10);
    EXPECT_EQ(area.height(), 10);

    // A shape other than rect gives no area. Neither does a blank within the coordinates, since
    // the attribute value ends there and only "2," is left.
    for (const char* text : {"<area shape=circle coords=2,3,12,13>", "<area shape=rect coords=2, 3,12,13>"}) {
        Parsed other = parse(text);
        ASSERT_NE(other.item, nullptr) << text;
        EXPECT_EQ(other.item->width(), 0) << text;
        EXPECT_EQ(other.item->height(), 0) << text;
    }
}

class UIFHtmlParseTrace : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = TCSI::getTraceController();
        TCSI::setTraceController(&m_trace);
    }
    // Runs before the members are destroyed, so the controller no longer points to m_trace when
    // that goes away.
    void TearDown() override { TCSI::setTraceController(m_previous); }

    std::size_t warnings(const std::string& part)
    {
        return m_trace.countLines(TCSI::Channel::UIF, TCSI::kWarning, part);
    }

    OSSLinux::COSServiceMGR m_services;
    paramstest::CLockedTraceRecorder m_trace;
    TCSI::ITraceController* m_previous{nullptr};
};

TEST_F(UIFHtmlParseTrace, tagNameOver29Characters_isAWarningAndEndsTheContent)
{
    // One character over the limit of 29.
    const std::string longName(30, 'x');
    Parsed parsed = parse("<body>a<" + longName + ">b</body>");
    ASSERT_NE(parsed.item, nullptr);
    // The tag that is refused ends the body's content, so the "b" behind it is missing from the
    // tree as well.
    ASSERT_EQ(parsed.item->children().size(), 1U);
    EXPECT_EQ(textOf(*parsed.item->children()[0]), "a");
    EXPECT_EQ(warnings("tag name too long"), 1U);
    EXPECT_TRUE(m_trace.getAssertions().empty());

    // 29 characters are within the limit (a generic item takes no such name, so the text is not read either).
    EXPECT_EQ(parse("<" + std::string(29, 'x') + ">").item, nullptr);
    // Still the one warning from above: the name of 29 characters added none.
    EXPECT_EQ(warnings("tag name too long"), 1U);
}

std::size_t depthOf(const CUIFHTMLItem& item)
{
    // An item without children has depth 1. The recursion is bounded because the parser limits the
    // nesting.
    std::size_t deepest = 0;
    for (const auto& child : item.children()) {
        deepest = std::max(deepest, depthOf(*child));
    }
    return deepest + 1;
}

TEST_F(UIFHtmlParseTrace, nestingDeeperThan64_endsTheParseWithOneWarning)
{
    // Lists without end tags each take the rest of the page.
    std::string page;
    // Each list lies inside the one before it, which would make 5000 levels without the limit.
    for (int i = 0; i < 5000; ++i) {
        page += i % 2 == 0 ? "<ul>" : "<li>";
    }
    page += "deep";
    Parsed parsed = parse(page);
    ASSERT_NE(parsed.item, nullptr);
    // 64 items are opened with content. The one after them is still created but stays empty, which
    // gives 65 levels.
    EXPECT_EQ(depthOf(*parsed.item), static_cast<std::size_t>(Panel::kMaxNesting) + 1);
    // Going too deep ends the reading on all outer levels too, so the warning is not repeated on
    // the way back.
    EXPECT_EQ(warnings("nested too deep"), 1U);

    // The next page starts afresh.
    Parsed next = parse("<p><b>x</b></p>");
    ASSERT_NE(next.item, nullptr);
    EXPECT_EQ(depthOf(*next.item), 3U);
    EXPECT_EQ(warnings("nested too deep"), 1U);
}

TEST_F(UIFHtmlParseTrace, fortyThousandTagsWithoutEndTags_areReadUpToTheItemLimit_withOneWarning)
{
    // 880 kB of siblings: each tag's end tag is looked up once in the page's index, not searched for again.
    std::string page = "<html><body>";
    // A "b", "i" or "font" without an end tag has no content, so these become siblings and the
    // nesting limit is not touched. Each round adds 22 characters and three items.
    for (int i = 0; i < 40000; ++i) {
        page += "<b><i><font color=red>";
    }
    page += "Deep</body></html>";
    Parsed parsed = parse(page);
    ASSERT_NE(parsed.item, nullptr);
    // The end tag of "html" fixes what is consumed, so the whole page counts as read although the
    // tree was cut off.
    EXPECT_EQ(parsed.consumed, page.size());
    ASSERT_EQ(parsed.item->children().size(), 1U);
    const CUIFHTMLItem& body = *parsed.item->children()[0];
    // The "html" and "body" items count towards the limit too, hence the 2.
    EXPECT_EQ(body.children().size(), CUIFHTMLPageParser::kMaxItems - 2);
    EXPECT_EQ(tagOf(*body.children()[0]), "b");
    EXPECT_EQ(tagOf(*body.children()[2]), "font");
    EXPECT_TRUE(body.children()[0]->children().empty());
    EXPECT_EQ(warnings("page too large"), 1U);
}

TEST_F(UIFHtmlParseTrace, aPageUnderTheLimits_isReadWhole_evenWithManyEndTagsOfOtherNames)
{
    std::string page = "<body>";
    for (int i = 0; i < 2000; ++i) {
        // Each round makes 6 items: the paragraph, its four children and the text within the "b".
        // With the body that is 12,001, which must stay below the item limit.
        page += "<p>a</b></i><b>b</b></p>";
    }
    page += "</body>";
    Parsed parsed = parse(page);
    ASSERT_NE(parsed.item, nullptr);
    EXPECT_EQ(parsed.consumed, page.size());
    ASSERT_EQ(parsed.item->children().size(), 2000U);
    // A stray end tag is a generic item of the name "/b".
    const CUIFHTMLItem& last = *parsed.item->children()[1999];
    // The four are the text "a", the stray "/b" and "/i", and the "b" element.
    ASSERT_EQ(last.children().size(), 4U);
    EXPECT_EQ(tagOf(*last.children()[1]), "/b");
    EXPECT_EQ(textOf(*last.children()[3]->children()[0]), "b");
    EXPECT_EQ(warnings("page too large"), 0U);
}

// The parse as it is specified, element by element: each element searches the rest of the page for its end tag
// and reads its content before it returns (time in the square of a page of many elements). The page's parser must
// build the same tree. A tree is written as its tags, attribute texts and texts.
class CReferenceParse {
public:
    // The tree of the first item of `text`, and the characters it takes; empty when it is no item.
    std::string parse(std::string_view text, std::size_t& length)
    {
        // As with the parser under test, the length goes in as the range and comes out as what was
        // taken.
        std::string tree;
        length = parseItem(text, length, tree);
        return tree;
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    static std::size_t skip(std::string_view text, std::size_t pos, std::size_t length)
    {
        // The position is checked before the character is read, so a range that ends in blanks
        // gives `length` and no read behind it.
        while (pos < length && isBlank(text[pos])) {
            ++pos;
        }
        return pos;
    }
    // A run of blanks becomes one blank only if it holds a line break or a tab; two plain blanks
    // stay two. For "one \r\n   two", the blank after "one" is copied first, then removed at the
    // '\r', the rest of the run is skipped and a single blank is added.
    static std::string joinLines(const std::string& text)
    {
        std::string out;
        std::size_t pos = 0;
        while (pos < text.size()) {
            const char c = text[pos];
            if (c != '\r' && c != '\n' && c != '\t') {
                out.push_back(c);
                ++pos;
                continue;
            }
            // Takes back blanks that were already copied before the line break was seen.
            while (!out.empty() && out.back() == ' ') {
                out.pop_back();
            }
            while (pos < text.size() &&
                   (text[pos] == '\r' || text[pos] == '\n' || text[pos] == '\t' || text[pos] == ' ')) {
                ++pos;
            }
            out.push_back(' ');
        }
        return out;
    }
    std::size_t parseItem(std::string_view text, std::size_t length, std::string& tree)
    {
        // The names are tried one after the other, and the null at the end stands for a generic
        // item of whatever name the text has. "b" cannot take "<br>", because a '>' or a blank
        // must follow the name directly.
        static const char* const kTags[] = {"!",     "img", "map",  "area", "br", "li", "ul",
                                            "table", "tr",  "font", "p",    "b",  "a",  nullptr};
        for (const char* tag : kTags) {
            std::string item;
            if (const std::size_t consumed = parseTag(text, length, tag, item)) {
                tree += item;
                return consumed;
            }
        }
        length = std::min(length, text.size());
        // The search may run past the range or find nothing; the minimum brings both cases back to
        // the range's end.
        const std::size_t end = std::min(text.find('<'), length);
        // Either nothing is left, or the text starts with a '<' that made no tag. Returning 0
        // tells the caller to end the content here.
        if (end == 0) {
            return 0;
        }
        // Entities are decoded before the lines are joined, while the return value counts the
        // undecoded characters.
        tree += "\"" + joinLines(Panel::decodeEntities(text.substr(0, end))) + "\"";
        return end;
    }
    // Returns the characters taken, or 0 when the text is not this tag; nothing is added to the
    // tree in that case. With `fixed` null, the name comes from the text.
    std::size_t parseTag(std::string_view text, std::size_t length, const char* fixed, std::string& tree)
    {
        length = std::min(length, text.size());
        std::size_t pos = skip(text, 0, length);
        if (pos >= length || text[pos] != '<') {
            return 0;
        }
        pos = skip(text, pos + 1, length);
        std::size_t nameEnd = pos;
        while (nameEnd < length && !isBlank(text[nameEnd]) && text[nameEnd] != '>') {
            ++nameEnd;
        }
        const std::size_t nameLength = nameEnd - pos;
        // The limit holds for the special names as well, as it is checked before the name is
        // compared.
        if (nameLength > 29) {
            return 0;
        }
        // A generic name of 20 to 29 characters becomes empty here. The check below then finds a
        // letter where a '>' or a blank must be and refuses the tag. "<>" passes with an empty
        // name, since the '>' follows at once.
        const std::string tag = fixed != nullptr  ? fixed
                                : nameLength < 20 ? std::string(text.substr(pos, nameLength))
                                                  : "";
        const std::size_t afterName = pos + tag.size();
        // The range is checked first so that the character after the name can be read. Only '>' or
        // a plain blank may follow: a tab or a line break ends the name in the loop above, yet the
        // tag is refused here.
        if (afterName >= length || text.compare(pos, tag.size(), tag) != 0 ||
            (text[afterName] != '>' && text[afterName] != ' ')) {
            return 0;
        }
        // The first '>' closes the tag, even inside a quoted value. If it lies beyond the range,
        // the tag counts as unfinished.
        const std::size_t close = text.find('>', afterName);
        if (close == std::string_view::npos || close >= length) {
            return 0;
        }
        tree += "<" + tag + "|" + std::string(text.substr(afterName, close - afterName)) + ">";
        const std::size_t contentStart = close + 1;
        const std::string endTag = "</" + tag + ">";
        // The first end tag of that name is taken, without counting inner elements of the same
        // name.
        const std::size_t endTagAt = text.find(endTag, contentStart);
        std::size_t contentEnd = 0;
        std::size_t consumed = 0;
        // The end tag must lie wholly within the range. One further on belongs to the
        // surroundings, so the element counts as having none.
        if (endTagAt != std::string_view::npos && endTagAt + endTag.size() <= length) {
            contentEnd = endTagAt;
            consumed = endTagAt + endTag.size();
        } else if (tag == "html" || tag == "body" || tag == "li" || tag == "ul") {
            contentEnd = length;
            consumed = length;
        } else {
            tree += "()";
            // Without an end tag, only the tag itself is consumed, and what follows becomes its
            // siblings.
            return contentStart;
        }
        tree += "(";
        // The element stays in the tree and still consumes its range, but its content is not read.
        // The flag then ends the loops of all the levels around it.
        if (m_depth >= Panel::kMaxNesting) {
            m_tooDeep = true;
            tree += ")";
            return consumed;
        }
        ++m_depth;
        std::size_t at = contentStart;
        while (!m_tooDeep) {
            at = skip(text, at, contentEnd);
            if (at >= contentEnd) {
                break;
            }
            // The view still reaches past the content's end, so the remaining length has to be
            // passed along as the limit.
            const std::size_t taken = parseItem(text.substr(at), contentEnd - at, tree);
            // Without this the loop would stay at the same position for ever.
            if (taken == 0) {
                break;
            }
            at += taken;
        }
        --m_depth;
        tree += ")";
        return consumed;
    }

    int m_depth{0};
    // Not reset by parse(), so each page needs a new object.
    bool m_tooDeep{false};
};

// A tree of the page's parser, written as the reference writes it.
std::string treeOf(const CUIFHTMLItem& item)
{
    // Texts come first, because the cast below throws for an item that is not a tag.
    if (const auto* text = dynamic_cast<const Panel::CItemText*>(&item)) {
        return "\"" + text->text() + "\"";
    }
    const auto& tag = dynamic_cast<const Panel::CItemDefault&>(item);
    // Must write exactly the reference's form, including "()" for an element without content,
    // since the two strings are compared as they are.
    std::string tree = "<" + tag.tagName() + "|" + std::string(tag.attributes()) + ">(";
    for (const auto& child : item.children()) {
        tree += treeOf(*child);
    }
    return tree + ")";
}

TEST(UIFHtmlParse, thePagesParser_buildsTheTreeOfTheSpecifiedSteps_forPagesOfAllKinds)
{
    // Whole tags are mixed with broken ones, stray end tags, blanks and entities, so that random
    // joins also form tags across the pieces, such as "<" followed by "text" and ">".
    const char* const kPieces[] = {"<html>",
                                   "</html>",
                                   "<body>",
                                   "</body>",
                                   "<p>",
                                   "</p>",
                                   "<b>",
                                   "</b>",
                                   "<li>",
                                   "</li>",
                                   "<ul>",
                                   "</ul>",
                                   "<font color=red size=2>",
                                   "</font>",
                                   "<a href=p2>",
                                   "</a>",
                                   "<img src=x.png>",
                                   "<br>",
                                   "<br/>",
                                   "<table width=50%>",
                                   "</table>",
                                   "<tr>",
                                   "</tr>",
                                   "<td>",
                                   "</td>",
                                   "<x y=1>",
                                   "</x>",
                                   "<!-- note -->",
                                   "<>",
                                   "</>",
                                   "< b >",
                                   "<b",
                                   "</",
                                   ">",
                                   "<",
                                   "text",
                                   " ",
                                   "\n",
                                   "\t",
                                   "&amp;",
                                   "&lt;",
                                   "&#38;",
                                   "word ",
                                   "<pre>",
                                   "</pre>",
                                   "<map name=m>",
                                   "</map>",
                                   "<area shape=rect>"};
    // A fixed start value gives the same 4000 pages in each run, so a failure can be repeated.
    std::uint32_t seed = 4242;
    const auto next = [&seed](std::uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after a short time, so the lowest 8 are dropped.
        return (seed >> 8) % bound;
    };
    for (int round = 0; round < 4000; ++round) {
        std::string page;
        // 0 to 39 pieces: the empty page is among the cases, and the nesting limit of 64 is out of
        // reach.
        const std::uint32_t pieces = next(40);
        for (std::uint32_t i = 0; i < pieces; ++i) {
            page += kPieces[next(static_cast<std::uint32_t>(std::size(kPieces)))];
        }
        std::size_t expectedLength = page.size();
        CReferenceParse reference;
        const std::string expected = reference.parse(page, expectedLength);
        Parsed parsed = parse(page);
        // An empty string can only mean "no item", since even an empty text would be written with
        // its quotes.
        if (expected.empty()) {
            ASSERT_EQ(parsed.item, nullptr) << page;
            continue;
        }
        ASSERT_NE(parsed.item, nullptr) << page;
        ASSERT_EQ(treeOf(*parsed.item), expected) << page;
        ASSERT_EQ(parsed.consumed, expectedLength) << page;
    }
}

TEST(UIFHtmlEntities, aLongRunOfAmpersands_isCopiedAsItIs)
{
    const std::string run(100000, '&');
    // Only the last '&' begins an entity; "&amp;" gives one '&' back, so the result has the length
    // of the run.
    EXPECT_EQ(Panel::decodeEntities(run + "amp;"), run);
}

// The page's root laid out at (0, 0) within `width`, bound.
Parsed layOut(const std::string& page, std::int32_t width = 480)
{
    Parsed parsed = parse(page);
    if (parsed.item != nullptr) {
        // Layout comes before bind(), because binding a map takes over the size its image has by
        // then.
        parsed.item->layout({0, 0}, width);
        parsed.item->bind();
    }
    return parsed;
}

// The first text item (depth first) that reads `text`.
const Panel::CItemText* findText(const CUIFHTMLItem& item, const std::string& text)
{
    // Compares the text after decoding and joining of lines, and the whole of it: "A" is not found
    // in "A B".
    if (const auto* own = dynamic_cast<const Panel::CItemText*>(&item); own != nullptr && own->text() == text) {
        return own;
    }
    for (const auto& child : item.children()) {
        if (const Panel::CItemText* found = findText(*child, text); found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

int lineHeight()
{
    return PegFont::builtin16().getHeight();
}

TEST(UIFHtmlLayout, paragraphs_tenPixelsAboveAndBelow)
{
    Parsed page = layOut("<body><p>One</p><p>Two</p></body>");
    ASSERT_NE(page.item, nullptr);
    const CUIFHTMLItem& first = *page.item->children()[0];
    const Panel::CItemText* one = findText(*page.item, "One");
    const Panel::CItemText* two = findText(*page.item, "Two");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(one->absolutePosition().y, 10);
    EXPECT_EQ(one->height(), lineHeight());
    // Each paragraph has its own 10 pixels on both sides and they add up, so 20 pixels lie between
    // the two texts. The body is two line heights plus 40 high.
    EXPECT_EQ(first.y() + first.height(), one->absolutePosition().y + one->height() + 10);
    EXPECT_EQ(two->absolutePosition().y, first.y() + first.height() + 10);
    EXPECT_EQ(page.item->height(), two->absolutePosition().y + lineHeight() + 10);
}

TEST(UIFHtmlLayout, textFlowsRightOfTheTextBefore_brStartsALine_brSlashDoesNot)
{
    const int widthA = PegFont::builtin16().getTextWidth("A");
    const struct {
        const char* page;
        // The expected place of "B". A negative x marks the page whose text stays a single item,
        // "A B", in which no "B" of its own can be found.
        CUIFHTMLPen b;
    } cases[] = {
        {"<body>A<br>B</body>", {0, lineHeight()}},
        {"<body>A<br/>B</body>", {widthA, 0}},
        {"<body>A B</body>", {-1, -1}},
        {"<body>A<b>B</b></body>", {widthA, 0}},
    };
    for (const auto& c : cases) {
        Parsed page = layOut(c.page);
        ASSERT_NE(page.item, nullptr) << c.page;
        const Panel::CItemText* a = findText(*page.item, "A");
        const Panel::CItemText* b = findText(*page.item, "B");
        if (c.b.x < 0) {
            ASSERT_NE(findText(*page.item, "A B"), nullptr) << c.page;
            continue;
        }
        ASSERT_NE(a, nullptr) << c.page;
        ASSERT_NE(b, nullptr) << c.page;
        EXPECT_EQ(a->absolutePosition(), (CUIFHTMLPen{0, 0})) << c.page;
        EXPECT_EQ(b->absolutePosition(), c.b) << c.page;
    }
}

TEST(UIFHtmlLayout, lineBreaksAndTabsOfTheSource_areOneBlank_theTextBreaksOnlyAtTheWidth)
{
    const struct {
        const char* page;
        const char* text;
    } cases[] = {
        {"<body>one\ntwo</body>", "one two"},
        {"<body>one \r\n   two</body>", "one two"},
        {"<body>one\r\n\r\n\ttwo\nthree</body>", "one two three"},
        {"<body>one  two</body>", "one  two"},
        {"<body>one\n</body>", "one "},
    };
    for (const auto& c : cases) {
        Parsed page = layOut(c.page);
        ASSERT_NE(page.item, nullptr) << c.page;
        const Panel::CItemText* text = findText(*page.item, c.text);
        ASSERT_NE(text, nullptr) << c.page;
        // The breaks of the source must not start a line; 480 pixels are wide enough for each of
        // these texts.
        ASSERT_EQ(text->lines().size(), 1U) << c.page;
        EXPECT_EQ(text->lines()[0], c.text) << c.page;
        EXPECT_EQ(text->height(), lineHeight()) << c.page;
    }
}

TEST(UIFHtmlLayout, listItems_oneBelowTheOther_bulletWidthAdded)
{
    Parsed page = layOut("<body><ul><li>A</li><li>B</li></ul></body>");
    ASSERT_NE(page.item, nullptr);
    const CUIFHTMLItem& list = *page.item->children()[0];
    ASSERT_EQ(list.children().size(), 2U);
    const auto& first = dynamic_cast<const Panel::CItemLI&>(*list.children()[0]);
    const auto& second = dynamic_cast<const Panel::CItemLI&>(*list.children()[1]);
    // The room for the bullet is measured as the width of this text in the item's font.
    const int bullet = PegFont::builtin16().getTextWidth("ooooo");
    EXPECT_EQ(first.bulletWidth(), bullet);
    EXPECT_EQ(first.y(), 0);
    // Positions are relative to the parent, so the second item starts at the height of the first.
    EXPECT_EQ(second.y(), first.height());
    EXPECT_EQ(first.height(), lineHeight());
    EXPECT_EQ(first.width(), PegFont::builtin16().getTextWidth("A") + bullet);
}

TEST(UIFHtmlLayout, cellWidthInPercent_ofTheTableWidth_limitsItsContent)
{
    std::string words;
    for (int i = 0; i < 40; ++i) {
        words += "word ";
    }
    for (const auto& [cell, limit] :
         {std::pair{"<td width=50%>", 200}, std::pair{"<td width=120>", 120}, std::pair{"<td>", 400}}) {
        Parsed page = layOut("<table width=400><tr>" + std::string(cell) + words + "</td></tr></table>");
        ASSERT_NE(page.item, nullptr) << cell;
        const CUIFHTMLItem& row = *page.item->children()[0];
        const CUIFHTMLItem& td = *row.children()[0];
        const auto& text = dynamic_cast<const Panel::CItemText&>(*td.children()[0]);
        EXPECT_LE(text.width(), limit) << cell;
        // Breaking far too early would also keep the limit, so the widest line must come within 50
        // pixels of it.
        EXPECT_GT(text.width(), limit - 50) << cell;
        EXPECT_GT(text.lines().size(), 1U) << cell;
        EXPECT_EQ(text.height(), static_cast<int>(text.lines().size()) * lineHeight()) << cell;
        // The table adds nothing above or below its only row.
        EXPECT_EQ(page.item->height(), text.height()) << cell;
    }
}

TEST(UIFHtmlLayout, rowCells_sideBySide_allAsHighAsTheRow)
{
    Parsed page = layOut("<table><tr><td>A</td><td>B<br>C</td></tr><tr><td>D</td></tr></table>");
    ASSERT_NE(page.item, nullptr);
    const CUIFHTMLItem& row = *page.item->children()[0];
    const CUIFHTMLItem& second = *page.item->children()[1];
    ASSERT_EQ(row.children().size(), 2U);
    EXPECT_EQ(row.children()[1]->x(), row.children()[0]->width());
    // The second cell has two lines and sets the row's height; the cell with "A" is stretched to
    // it.
    EXPECT_EQ(row.height(), 2 * lineHeight());
    EXPECT_EQ(row.children()[0]->height(), 2 * lineHeight());
    EXPECT_EQ(second.y(), row.height());
}

// Nine fonts told apart by their address.
class CHtmlFonts : public IUIFFontProvider {
public:
    CHtmlFonts()
    {
        for (int i = 0; i < 9; ++i) {
            m_fonts.emplace_back(1);
        }
    }
    const PegFont* fontByIndex(std::int32_t index) override
    {
        // An index outside 0 to 8 gives null, so it matches none of the nine fonts.
        return index >= 0 && index < 9 ? &m_fonts[static_cast<std::size_t>(index)] : nullptr;
    }

private:
    // Adding to the end of a deque does not move its elements, so the addresses the test compares
    // stay the same.
    std::deque<PegFont> m_fonts;
};

TEST(UIFHtmlStyle, colourAndFontOfTextByItsEnclosingElements)
{
    // Only has to exist: it is handed to nothing below, and style() is expected to return its
    // fonts.
    CHtmlFonts fonts;
    const struct {
        const char* page;
        const char* text;
        ColorCase color;
        int font;
    } cases[] = {
        {"<body>x</body>", "x", {"black", 0, 0, 0}, 5},
        {"<body><b>x</b></body>", "x", {"black", 0, 0, 0}, 6},
        {"<font size=3 color=#FF0000>x</font>", "x", {"red", 255, 0, 0}, 5},
        {"<b><font size=3 color=#FF0000>x</font></b>", "x", {"red", 255, 0, 0}, 5},
        {"<font size=3 color=#FF0000><b>x</b></font>", "x", {"red", 255, 0, 0}, 6},
        {"<a href=x>x</a>", "x", {"blue", 0, 0, 255}, 5},
        {"<a href=x><b>x</b></a>", "x", {"blue", 0, 0, 255}, 6},
        {"<font color=green size=0>x</font>", "x", {"green", 0, 255, 0}, 1},
        {"<font size=1><b>x</b></font>", "x", {"none", 0, 0, 0}, 2},
        {"<font size=2>x</font>", "x", {"none", 0, 0, 0}, 3},
        {"<font size=5><b>x</b></font>", "x", {"none", 0, 0, 0}, 7},
        {"<font size=6>x</font>", "x", {"none", 0, 0, 0}, 8},
        {"<font size=9>x</font>", "x", {"none", 0, 0, 0}, 5},
        {"<font size=big color=nosuch>x</font>", "x", {"nosuch", 0, 0, 0}, 5},
    };
    for (const auto& c : cases) {
        Parsed page = parse(c.page);
        ASSERT_NE(page.item, nullptr) << c.page;
        const Panel::CItemText* text = findText(*page.item, c.text);
        ASSERT_NE(text, nullptr) << c.page;
        CUIFColor color;
        // style() returns the font and writes the colour into its argument, so the colour is
        // checked afterwards.
        EXPECT_EQ(text->style(color, false), fonts.fontByIndex(c.font)) << c.page;
        expectRgb(color, c.color, c.page);
    }
}

TEST(UIFHtmlHitTest, deepestItemUnderThePoint_mapBeforeItsImageAnswersWithTheArea)
{
    Parsed page = parse(
        "<body><map name=m><area shape=rect coords=0,0,10,10 href=p2></map>"
        "<img src=x.png usemap=#m>A</body>");
    ASSERT_NE(page.item, nullptr);
    page.item->layout({0, 0}, 480);
    ASSERT_EQ(page.item->children().size(), 3U);
    CUIFHTMLItem& image = *page.item->children()[1];
    // No bitmap of that name here: the image is given a size as its bitmap would.
    image.setWidth(40);
    // The sizes have to be set before bind(), from which the map takes its image's size.
    image.setHeight(30);
    page.item->setWidth(100);
    page.item->setHeight(30);
    page.item->bind();
    const auto& map = dynamic_cast<const Panel::CItemMap&>(*page.item->children()[0]);
    // The map stands before the image in the page, so it can find the image only once the whole
    // tree is there.
    EXPECT_EQ(map.image(), &image);
    EXPECT_EQ(map.width(), 40);

    const CUIFHTMLItem* area = page.item->children()[0]->children()[0].get();
    const struct {
        CUIFHTMLPen point;
        const CUIFHTMLItem* hit;
    } cases[] = {
        {{0, 0}, area},      {{9, 9}, area},     {{10, 9}, &map}, {{39, 29}, &map}, {{99, 29}, page.item.get()},
        {{100, 0}, nullptr}, {{0, 30}, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(page.item->hitTest(c.point), c.hit) << c.point.x << "," << c.point.y;
    }
    EXPECT_EQ(getAttribute(area->attributes(), "href"), "p2");
}

TEST(UIFHtmlLayout, aPageReachingBeyondTheExtent_isCutThere_aLongTextKeepsItsLinesAbove)
{
    std::string paragraphs = "<body>";
    // Each paragraph takes a line and 20 pixels of margin, so 3000 of them are far beyond the
    // extent.
    for (int i = 0; i < 3000; ++i) {
        paragraphs += "<p>x</p>";
    }
    paragraphs += "</body>";
    Parsed tall = layOut(paragraphs);
    ASSERT_NE(tall.item, nullptr);
    EXPECT_TRUE(tall.item->isPageCut());
    EXPECT_LE(tall.item->height(), CUIFHTMLItem::kMaxExtent);
    const CUIFHTMLItem& last = *tall.item->children().back();
    EXPECT_LE(last.y() + last.height(), CUIFHTMLItem::kMaxExtent);
    // What does not fit is removed from the tree, not just left undrawn.
    EXPECT_LT(tall.item->children().size(), 3000U);

    std::string words;
    for (int i = 0; i < 40000; ++i) {
        words += "word ";
    }
    Parsed text = layOut("<body>" + words + "</body>", 100);
    ASSERT_NE(text.item, nullptr);
    EXPECT_TRUE(text.item->isPageCut());
    const auto& lines = dynamic_cast<const Panel::CItemText&>(*text.item->children()[0]).lines();
    // The division rounds down, so only whole lines that fit into the extent are kept.
    EXPECT_EQ(static_cast<int>(lines.size()), CUIFHTMLItem::kMaxExtent / lineHeight());
    EXPECT_LE(text.item->height(), CUIFHTMLItem::kMaxExtent);

    // The next page lays out whole again.
    Parsed small = layOut("<body><p>x</p></body>");
    EXPECT_FALSE(small.item->isPageCut());
}

TEST(UIFHtmlLayout, aTextBeginningWithAZeroByte_atANegativeWidth_hasNoLines)
{
    // The length of 15 is given because the string would otherwise end at its zero byte: 6 for
    // "<body>", 2 for the content, 7 for "</body>".
    Parsed parsed = layOut(std::string("<body>\0x</body>", 15), -5);
    ASSERT_NE(parsed.item, nullptr);
    ASSERT_EQ(parsed.item->children().size(), 1U);
    EXPECT_TRUE(dynamic_cast<const Panel::CItemText&>(*parsed.item->children()[0]).lines().empty());
}

TEST(UIFHtmlLayout, wrapText_ofALongTextWithOneLineFeedAtItsEnd_breaksAtTheWidth)
{
    std::string text;
    for (int i = 0; i < 20000; ++i) {
        text += "abc ";
    }
    // The only line feed comes after 80,000 characters. The text before it must be broken at the
    // width all the same.
    text += "\nend";
    // Goes in as the limit and comes back as the width actually used.
    std::int32_t width = 100;
    std::int32_t height = 0;
    std::vector<std::string> lines;
    ASSERT_TRUE(wrapText(text.c_str(), &PegFont::builtin16(), width, height, lines));
    ASSERT_GT(lines.size(), 100U);
    EXPECT_LE(width, 100);
    // The line feed starts a new line, so "end" is not joined to the words before it.
    EXPECT_EQ(lines.back(), "end");
    EXPECT_EQ(height, static_cast<std::int32_t>(lines.size()) * PegFont::builtin16().getHeight());
}

}  // namespace
