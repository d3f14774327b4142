// The name on a placeholder picture: inside the picture for every picture the resources list, in the largest font
// that holds it, wrapped, and shortened in the middle rather than cut, so that pictures of similar names differ.
#include "CPlaceholderName.h"

#include "kit/PegFontFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::unique_ptr<PegFontSegment> readFont(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return pegReadFontFile(bytes.data(), bytes.size());
}

class PlaceholderName : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_small = readFont(VXK_SMALL_FONT);
        m_smaller = readFont(VXK_PLACEHOLDER_FONT);
        ASSERT_NE(m_small, nullptr);
        ASSERT_NE(m_smaller, nullptr);
        ASSERT_LT(m_smaller->height, m_small->height);
    }
    CPlaceholderName layOut(const std::string& name, int width, int height) const
    {
        return CPlaceholderName(name, width, height, {m_small.get(), m_smaller.get()});
    }
    // Every line lies inside the frame of a picture of that size.
    static void expectInside(const CPlaceholderName& shown, int width, int height, const std::string& what)
    {
        for (const CPlaceholderName::SLine& line : shown.lines()) {
            EXPECT_GE(line.x, 1) << what;
            EXPECT_GE(line.y, 1) << what;
            EXPECT_LE(line.x + line.width, width - 1) << what << " line " << line.text;
            EXPECT_LE(line.y + shown.font()->height, height - 1) << what << " line " << line.text;
            EXPECT_EQ(line.width, CPlaceholderName::textWidth(*shown.font(), line.text)) << what;
        }
    }

    std::unique_ptr<PegFontSegment> m_small;
    std::unique_ptr<PegFontSegment> m_smaller;
};

TEST_F(PlaceholderName, everyListedPicture_showsItsNameInsideIt)
{
    std::ifstream in(std::string(VXK_RESOURCE_LIST_DIR) + "/pictures.txt");
    std::string row;
    int pictures = 0;
    int written = 0;
    while (std::getline(in, row)) {
        if (row.empty() || row[0] == '#') {
            continue;
        }
        std::istringstream fields(row);
        std::string archive;
        int width = 0;
        int height = 0;
        std::string name;
        fields >> archive >> width >> height;
        std::getline(fields >> std::ws, name);
        const CPlaceholderName shown = layOut(name, width, height);
        expectInside(shown, width, height, name);
        ++pictures;
        written += shown.lines().empty() ? 0 : 1;
    }
    ASSERT_GT(pictures, 100);
    // Only pictures too small for a line of the smaller font go without a name.
    EXPECT_GE(written, pictures - 5);
}

TEST_F(PlaceholderName, theLargestFontThatHoldsTheName_wrappedAfterAnUnderscore_centred)
{
    const CPlaceholderName fits = layOut("BACK", 120, 40);
    EXPECT_EQ(fits.font(), m_small.get());
    ASSERT_EQ(fits.lines().size(), 1u);
    EXPECT_EQ(fits.lines()[0].text, "BACK");
    EXPECT_EQ(fits.lines()[0].x, (120 - fits.lines()[0].width) / 2);
    EXPECT_EQ(fits.lines()[0].y, (40 - m_small->height) / 2);

    const CPlaceholderName wrapped = layOut("ICON_07_023_01", 64, 64);
    EXPECT_EQ(wrapped.font(), m_small.get());
    ASSERT_GE(wrapped.lines().size(), 2u);
    EXPECT_EQ(wrapped.lines()[0].text.back(), '_');
    EXPECT_EQ(wrapped.shown(), "ICON_07_023_01");
    expectInside(wrapped, 64, 64, "wrapped");

    // Too long for the small font's two lines of a key: the smaller font holds it whole.
    const CPlaceholderName smaller = layOut("BUTTONPANELPAGINGPREVNORMAL", 58, 41);
    EXPECT_EQ(smaller.shown(), "BUTTONPANELPAGINGPREVNORMAL");
    EXPECT_EQ(smaller.font(), m_smaller.get());
    expectInside(smaller, 58, 41, "smaller");
}

TEST_F(PlaceholderName, aNameNoFontHolds_isShortenedInTheMiddle_keepingItsStartAndEnd)
{
    const std::string name = "BUTTONPANELNEEDLESELECTIONSTITCHPLATESELECTED";
    const CPlaceholderName shown = layOut(name, 60, 14);
    EXPECT_EQ(shown.font(), m_smaller.get());
    const std::string text = shown.shown();
    const std::size_t dots = text.find(CPlaceholderName::kEllipsis);
    ASSERT_NE(dots, std::string::npos) << text;
    EXPECT_GT(dots, 2u) << text;
    EXPECT_EQ(name.compare(0, dots, text, 0, dots), 0) << text;
    const std::string tail = text.substr(dots + CPlaceholderName::kEllipsis.size());
    EXPECT_GT(tail.size(), 2u) << text;
    EXPECT_EQ(name.compare(name.size() - tail.size(), tail.size(), tail), 0) << text;
    expectInside(shown, 60, 14, "shortened");

    // Keys whose names differ only in the middle or at the end stay apart.
    std::set<std::string> keys;
    for (const char* key : {"BUTTONPANELPAGINGPREVNORMAL", "BUTTONPANELPAGINGNEXTNORMAL",
                            "BUTTONPANELPAGINGPREVPRESSED", "BUTTONPANELPAGINGNEXTPRESSED"}) {
        keys.insert(layOut(key, 58, 41).shown());
    }
    EXPECT_EQ(keys.size(), 4u);
}

TEST_F(PlaceholderName, aPictureTooSmallForAnyLine_showsNoName)
{
    EXPECT_TRUE(layOut("ICON", 30, 8).lines().empty());
    EXPECT_TRUE(layOut("ICON", 3, 40).lines().empty());
    EXPECT_TRUE(layOut("", 100, 40).lines().empty());
}

}  // namespace
