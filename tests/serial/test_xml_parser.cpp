// The XML parser: element trees, skipped parts, and the documents it refuses.
#include "SerialFixtures.h"

#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENVElement.h"
#include "SERI/CXMLENVParser.h"

#include <gtest/gtest.h>

#include <string>

namespace serialtest {
namespace {

using namespace SERI;

class XmlParser : public CSerialTest {
protected:
    CXMLENVElement* parse(const std::string& text) { return m_parser.parse(text.data(), text.size()); }

    CXMLENVParser m_parser;
};

TEST_F(XmlParser, tree_namesAttributesAndJoinedText)
{
    const CXMLENVElement* root = parse(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<!-- header -->\r\n"
        "<doc a='1' b = \"two words\" >\r\n"
        "  head <item/> middle <item  k=\"v\"></item>tail  \r\n"
        "  <!-- inside --><n>  5 </n>\r\n"
        "</doc>\r\n"
        "trailing text is ignored");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "doc");
    ASSERT_EQ(root->getAttributes().size(), 2U);
    EXPECT_EQ(*root->findAttribute("a"), "1");
    EXPECT_EQ(*root->findAttribute("B"), "two words");
    EXPECT_EQ(root->getText(), "head middle tail  \r\n  ");
    ASSERT_EQ(root->getChildren().size(), 3U);
    EXPECT_EQ(root->getChildren()[0]->getName(), "item");
    EXPECT_EQ(*root->getChildren()[1]->findAttribute("k"), "v");
    EXPECT_EQ(root->getChildren()[2]->getText(), "5 ");
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(XmlParser, quotedText_keepsTagCharactersAndEscapedQuotes)
{
    const CXMLENVElement* root = parse("<a>\"x<y\\\"</b>\" z</a>");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getText(), "\"x<y\\\"</b>\" z");
    EXPECT_TRUE(root->getChildren().empty());
}

TEST_F(XmlParser, entityReferences_decodedInTextAndAttributeValues)
{
    const struct {
        const char* encoded;
        const char* decoded;
    } cases[] = {
        {"a &lt; b", "a < b"},
        {"&gt;=&amp;&quot;&apos;", ">=&\"'"},
        {"&#60;&#x3C;&#X3e;&#65;", "<<>A"},
        {"&#233;&#xFF;", "\xE9\xFF"},
        {"&amp;lt;", "&lt;"},
        {"no references", "no references"},
    };
    for (const auto& c : cases) {
        const std::string text =
            std::string("<r a=\"") + c.encoded + "\" b='" + c.encoded + "'>" + c.encoded + "<x/>" + c.encoded + "</r>";
        const CXMLENVElement* root = parse(text);
        ASSERT_NE(root, nullptr) << text;
        EXPECT_EQ(*root->findAttribute("a"), c.decoded) << text;
        EXPECT_EQ(*root->findAttribute("b"), c.decoded) << text;
        EXPECT_EQ(root->getText(), std::string(c.decoded) + c.decoded) << text;
    }
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(XmlParser, endTagsCloseTheOpenElementWhateverTheirName)
{
    const CXMLENVElement* root = parse("<root><A>1</A></B>");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "root");
    ASSERT_EQ(root->getChildren().size(), 1U);
    EXPECT_EQ(root->getChildren()[0]->getText(), "1");
}

TEST_F(XmlParser, endTagWithoutOpenElement_endsTheParseAndKeepsTheTree)
{
    const CXMLENVElement* root = parse("<root><A/></root></extra><second/>");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getChildren().size(), 1U);
    EXPECT_NE(takeTrace().find("CXMLENVParser: Unbalanced Elements"), std::string::npos);
}

TEST_F(XmlParser, refusedDocuments)
{
    const struct {
        const char* text;
        const char* trace;
    } cases[] = {
        {"<root/><root/>", "CXMLENVParser:: More than one Top-Element"},
        {"<root><A>", "CXMLENVParser::parse(). Error"},
        {"<root><A>\"open quote</A></root>", "CXMLENVParser::parse(). Error"},
        {"<root><1/></root>", "CXMLENVParser::parseChar(): Error at char: 1 in following traceback:"},
        {"<root a=1/>", "CXMLENVParser::parseChar(): Error at char: 1"},
        {"<root a=\"1\"b=\"2\"/>", "Error at char: b"},
        {"<root a/>", "CXMLENVParser::parse(). Error"},  // "a/>" is a name
        {"<root></ x>", "Error at char:  "},
        {"<root></x y>", "Error at char: y"},
        {"<root/ >", "Error at char:  "},
        // Unknown or malformed entity and character references.
        {"<r>a &nbsp; b</r>", "unknown or malformed entity \"&nbsp;\" in element r"},
        {"<r>AT&T</r>", "unknown or malformed entity \"&T\" in element r"},
        {"<r><x v=\"&lt\"/></r>", "unknown or malformed entity \"&lt\" in element x"},
        {"<r>&#;</r>", "\"&#;\""},
        {"<r>&#x;</r>", "\"&#x;\""},
        {"<r>&#12a;</r>", "\"&#12a;\""},
        {"<r>&#0;</r>", "\"&#0;\""},
        {"<r>&#256;</r>", "\"&#256;\""},
        {"<r>&#x100000000041;</r>", "\"&#x100000000..."},
        {"<r>&;</r>", "\"&;\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse(c.text), nullptr) << c.text;
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find(c.trace), std::string::npos) << c.text << "\n" << trace;
        EXPECT_NE(trace.find("CXMLENVParser::parse(). Error"), std::string::npos) << c.text << "\n" << trace;
    }
}

TEST_F(XmlParser, failure_showsUpTo200CharactersBeforeTheBadOne)
{
    const std::string filler(300, 'x');
    EXPECT_EQ(parse("<root>" + filler + "<%"), nullptr);
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("> " + filler.substr(0, 199) + "<"), std::string::npos) << trace;
    EXPECT_EQ(trace.find(filler.substr(0, 200) + "<"), std::string::npos) << trace;
}

TEST_F(XmlParser, nestingLimit)
{
    const auto nested = [](std::size_t depth) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) {
            text += "<a>";
        }
        for (std::size_t i = 0; i < depth; ++i) {
            text += "</a>";
        }
        return text;
    };
    EXPECT_NE(parse(nested(CXMLENVParser::kMaxDepth)), nullptr);
    EXPECT_EQ(parse(nested(CXMLENVParser::kMaxDepth + 1)), nullptr);
    EXPECT_NE(takeTrace().find("elements nested deeper than 1000 levels"), std::string::npos);
}

TEST_F(XmlParser, typedReaderInput_acrossBlockBoundaries_andReuse)
{
    std::string text = "<root>";
    for (int i = 0; i < 200; ++i) {
        text += "<item n=\"" + std::to_string(i) + "\">value " + std::to_string(i) + "</item>";
    }
    text += "</root>";
    ASSERT_GT(text.size(), 3 * CXMLENVParser::kBlockSize);
    CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
    const CXMLENVElement* root = m_parser.parse(reader);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildren().size(), 200U);
    EXPECT_EQ(*root->getChildren()[199]->findAttribute("n"), "199");
    EXPECT_EQ(root->getChildren()[123]->getText(), "value 123");

    // A second parse replaces the tree.
    root = parse("<other/>");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "other");
    EXPECT_EQ(m_parser.getRoot(), root);
    EXPECT_EQ(parse("<broken"), nullptr);
    EXPECT_EQ(m_parser.getRoot(), nullptr);
}

TEST_F(XmlParser, findChild_unreadFirst_sameLengthIgnoringCase_thenInsideItems)
{
    const CXMLENVElement* root = parse("<r><Ab>1</Ab><ab>2</ab><e><x>3</x></e><e><x>4</x><abc/></e></r>");
    ASSERT_NE(root, nullptr);
    CXMLENVElement* first = root->findChild("AB");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getText(), "1");
    first->markRead();
    EXPECT_EQ(root->findChild("aB")->getText(), "2");
    EXPECT_EQ(root->findChild("a"), nullptr);
    CXMLENVElement* x = root->findChild("X");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->getText(), "3");
    x->markRead();
    EXPECT_EQ(root->findChild("x")->getText(), "4");
    EXPECT_EQ(root->countChildNames(), 3U);
}

}  // namespace
}  // namespace serialtest
