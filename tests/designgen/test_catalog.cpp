// The storage's side of the designs: the thread chart and hoops read, the INF block of a design's threads, the
// catalog's child lists and their text values.
#include "Catalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace designgen {
namespace {

// The three lines end in three ways: a carriage return with a line feed, a line feed alone, and
// the end of the text. A line needs seven fields, the colour in the last three, so 1002 with six
// is left out without failing the lines after it.
TEST(DesignCatalog, theChart_givesEachThreadItsChartNameAndColour_andSkipsShortLines)
{
    const std::map<int, SThread> chart = readThreadChart(
        "1001,Studio,Snow White,0,250,250,250\r\n1002,Studio,Short,0,1,2\n1003,Studio,Poppy Red,0,220,30,40");
    ASSERT_EQ(chart.size(), 2U);
    const SThread& red = chart.at(1003);
    EXPECT_EQ(red.chart, "Studio");
    EXPECT_EQ(red.name, "Poppy Red");
    EXPECT_EQ((std::vector<int>{red.red, red.green, red.blue}), (std::vector<int>{220, 30, 40}));
    // Blue is the last field, so on this line the carriage return follows it directly and must not
    // spoil the number.
    EXPECT_EQ(chart.at(1001).blue, 250);
}

TEST(DesignCatalog, aHoopFile_givesItsNameAndSize)
{
    std::string name;
    int width = 0;
    int height = 0;
    // StartPoint has an X and a Y of its own and stands before Size. The first X in the text would
    // give a width of 5; the right one is the 1000 inside Size.
    ASSERT_TRUE(
        readHoop("<root><HoopData><HoopName>Small</HoopName><PathButton>x</PathButton>"
                 "<StartPoint><X>5</X><Y>6</Y></StartPoint><Size><X>1000</X><Y>900</Y></Size></HoopData></root>",
                 name, width, height));
    EXPECT_EQ(name, "Small");
    EXPECT_EQ(width, 1000);
    EXPECT_EQ(height, 900);
    EXPECT_FALSE(readHoop("<root></root>", name, width, height));
}

// Big-endian: 1, 8, the length less 8, the count; each record its length
// (name + third text + 11), its number from 1, red, green, blue, the thread
// number, the name and the third text, each ending in 0.
TEST(DesignCatalog, theInfBlock_holdsOneRecordPerLayerAsTheLoaderReadsIt)
{
    // The 11 bytes of a record besides its texts are 2 for its length, 2 for its number, 3 for the
    // colour, 2 for the thread number and the two ending zeros.
    const std::vector<std::uint8_t> block =
        infBlock({SThread{1003, "Studio", "Red", 220, 30, 40}, SThread{1010, "S", "Navy", 20, 40, 110}});
    // The header takes 16 bytes and the records 20 + 16, 52 in all, so the length written is 52 -
    // 8 = 44.
    const std::vector<std::uint8_t> expected{0, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0, 44, 0, 0, 0, 2,
                                             // 6 + 3 + 11 = 20 bytes.
                                             0, 20, 0, 1, 220, 30, 40, 0x03, 0xEB, 'S', 't', 'u', 'd', 'i', 'o', 0, 'R',
                                             'e', 'd', 0,
                                             // 1 + 4 + 11 = 16 bytes.
                                             0, 16, 0, 2, 20, 40, 110, 0x03, 0xF2, 'S', 0, 'N', 'a', 'v', 'y', 0};
    EXPECT_EQ(block, expected);
    // The loader refuses blocks of 26 bytes and less.
    EXPECT_GT(block.size(), 26U);
}

TEST(DesignCatalog, base64_padsTheLastGroup)
{
    EXPECT_EQ(base64({}), "");
    EXPECT_EQ(base64({'M'}), "TQ==");
    EXPECT_EQ(base64({'M', 'a'}), "TWE=");
    EXPECT_EQ(base64({'M', 'a', 'n'}), "TWFu");
    // Four bytes make one full group and one byte over. High bytes must count as unsigned: 0xFF,
    // 0xEE, 0xDD give the six-bit values 63, 62, 59 and 29, which also reach the signs "/" and
    // "+".
    EXPECT_EQ(base64({0xFF, 0xEE, 0xDD, 0x00}), "/+7dAA==");
}

TEST(DesignCatalog, textValues_areQuotedWithTheirQuotesBackslashesAndXmlCharactersEscaped)
{
    EXPECT_EQ(quotedText("AB c"), "\"AB c\"");
    // Two escapes meet here: the backslash goes before the inner quote and doubles the inner
    // backslash, and the quote itself then becomes an XML entity. The enclosing quotes stay plain.
    EXPECT_EQ(quotedText("a\"b\\c"), "\"a\\&quot;b\\\\c\"");
    // The ampersand must be escaped first or in the same pass, or the "&" of "&lt;" would be
    // escaped again.
    EXPECT_EQ(quotedText("&<>"), "\"&amp;&lt;&gt;\"");
}

TEST(DesignCatalog, aChildList_holdsItsFoldersWithTheirListsAndItsEntriesWithTheirProperties)
{
    const std::string list =
        childList(6, {SCatalogNode{"Flowers", 9, {}}, SCatalogNode{"ROSE.EXP", 0, {{195, "1"}, {79, "AAAA"}}}});
    EXPECT_NE(list.find("<INTERN_EBY_DESIGNS ID=\"6\" VERSION=\"0\">"), std::string::npos) << list;
    const std::size_t folder = list.find("<Element v=\"CatalogFolder\">\n        <Name>Flowers</Name>");
    const std::size_t entry = list.find("<Element v=\"CatalogEntry\">\n        <Name>ROSE.EXP</Name>");
    // Both positions are needed before they are compared: npos is the largest value, so a missing
    // entry would pass as lying behind the folder.
    ASSERT_NE(folder, std::string::npos) << list;
    ASSERT_NE(entry, std::string::npos) << list;
    EXPECT_LT(folder, entry);
    EXPECT_NE(list.find("<FolderId>9</FolderId>"), std::string::npos);
    EXPECT_NE(list.find("<Element v=\"Parameter\"><ID>195</ID><Def>1</Def></Element>"), std::string::npos);
    EXPECT_NE(list.find("<Element v=\"Parameter\"><ID>79</ID><Def>AAAA</Def></Element>"), std::string::npos);
    // An entry has no list of its own.
    EXPECT_EQ(list.find("<FolderId>", entry), std::string::npos);
}

TEST(DesignCatalog, theNextIdOfAClass_isReadFromItsOwnElement)
{
    // B has no nextObjIds and stands before C, which has one. A search running past the end of B's
    // element would return C's 5 instead of 0; a name not in the catalog, such as D, gives 0 too.
    const std::string catalog =
        "<Element v=\"CClassClass\"><ClsId>110</ClsId><Name>A</Name><nextObjIds><e>17</e>"
        "</nextObjIds></Element><Element v=\"CZIPClassClass\"><Name>B</Name></Element>"
        "<Element v=\"CClassClass\"><Name>C</Name><nextObjIds><e>5</e></nextObjIds></Element>";
    EXPECT_EQ(nextCatalogId(catalog, "A"), 17);
    EXPECT_EQ(nextCatalogId(catalog, "B"), 0);
    EXPECT_EQ(nextCatalogId(catalog, "C"), 5);
    EXPECT_EQ(nextCatalogId(catalog, "D"), 0);
}

}  // namespace
}  // namespace designgen
