// The stitch definitions as the generator reads them: each way of giving stitches yields the needle positions and
// feeds a user expects, and each fault names its file and line instead of making a pattern the machine cannot sew.
#include "CStitchDefinitionReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using stitchgen::CStitchDefinitionReader;
using stitchgen::SLibrary;
using stitchgen::SStitch;

// One way of writing stitches and what it must yield. In the expected stitches x is the needle's
// position across and feed the way moved for that stitch, so x is absolute and feed is relative.
struct SStitchCase {
    const char* what;
    const char* body;
    std::vector<SStitch> stitches;
};

std::string patternText(const std::string& body)
{
    return "category Practical\npattern 7 Test stitch\n  family Test\n" + body;
}

// Joins the segments in order, so a case need not know how its stitches are divided. With no
// pattern read, at() throws instead of reading past the end.
std::vector<SStitch> stitchesOf(const SLibrary& library)
{
    std::vector<SStitch> all;
    for (const auto& segment : library.patterns.at(0).segments) {
        all.insert(all.end(), segment.stitches.begin(), segment.stitches.end());
    }
    return all;
}

// Paths are cut piece by piece. From -1,0 to 2,4 is 5 mm, two stitches of 2.5, so the needle goes
// to 0.5 and 2 with a feed of 2 each. The way back is 3 mm, more than one step of 2.5, so it also
// takes two stitches, with no feed.
TEST(StitchDefinitions, eachFormOfStitches_givesItsNeedlePositionsAndFeeds)
{
    // In the satin row the left edge runs from 0 to -2 and the right one from 0 to 2 over 1 mm, a
    // stitch every 0.25 mm. The stitches lie at a quarter, half, three quarters and the end: right
    // 0.5, left -1, right 1.5, left -2. In the last row 1 mm in steps of 0.4 needs three stitches,
    // at 0.333, 0.667 and 1, which makes the feeds 0.333, 0.334 and 0.333.
    const SStitchCase cases[] = {
        {"stitch lines", "2 0.5\n-2 0.5\n", {{2, 0.5}, {-2, 0.5}}},
        {"a counted stitch", "0 2.5 *3\n", {{0, 2.5}, {0, 2.5}, {0, 2.5}}},
        {"a repeat", "repeat 2\n 1 1\n -1 0\nend\n", {{1, 1}, {-1, 0}, {1, 1}, {-1, 0}}},
        {"a nested repeat",
         "repeat 2\n repeat 2\n  0 1\n end\n 1 0\nend\n0 0\n",
         {{0, 1}, {0, 1}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {0, 0}}},
        // Right and left in turn, the edges interpolated to where each stitch lies along the column.
        {"a satin column", "satin 0 0 -2 2 1 0.25\n", {{0.5, 0.25}, {-1, 0.25}, {1.5, 0.25}, {-2, 0.25}}},
        // Each piece in equal stitches no longer than the step; the feed is the way along.
        {"a path", "path 0,0 0,2 3,2 0,2 step 1\n", {{0, 1}, {0, 1}, {1, 0}, {2, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}},
        {"a path with a diagonal", "path -1,0 2,4 -1,4 step 2.5\n", {{0.5, 2}, {2, 2}, {0.5, 0}, {-1, 0}}},
        // A third of a mm is kept on the grid of a thousandth, the feeds adding up to the way along.
        {"a path on the grid", "path 0,0 0,1 step 0.4\n", {{0, 0.333}, {0, 0.334}, {0, 0.333}}},
    };
    for (const SStitchCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own library and reader, so the pattern looked at is its own and no
        // earlier fault is carried along.
        SLibrary library;
        CStitchDefinitionReader reader(library);
        ASSERT_TRUE(reader.read(patternText(c.body), "test.stitches")) << ::testing::PrintToString(reader.errors());
        const std::vector<SStitch> stitches = stitchesOf(library);
        // The loop below uses one index for both lists, so a wrong number of stitches has to end
        // the test first.
        ASSERT_EQ(stitches.size(), c.stitches.size());
        for (std::size_t index = 0; index < stitches.size(); ++index) {
            EXPECT_NEAR(stitches[index].x, c.stitches[index].x, 1e-9) << index;
            EXPECT_NEAR(stitches[index].feed, c.stitches[index].feed, 1e-9) << index;
        }
    }
}

TEST(StitchDefinitions, aPatternsSettings_categoryFolderSegmentsAndCharacter_areKept)
{
    SLibrary library;
    CStitchDefinitionReader reader(library);
    ASSERT_TRUE(
        reader.read("category SewAlphabets\nfolder Block\n"
                    "pattern 1065 Block capital A\n  family Block\n  character 65 upper\n"
                    "  foot 20C\n  alternatives 1C,2\n  tension 0.4\n  speed 600\n  width 1 9\n"
                    "  features alphabet mirror\n  segment once Up\n  0 1\n  segment change Back\n  0 -1\n",
                    "alpha.stitches"));
    ASSERT_TRUE(reader.finish()) << ::testing::PrintToString(reader.errors());
    ASSERT_EQ(library.patterns.size(), 1u);
    const stitchgen::SPattern& pattern = library.patterns[0];
    EXPECT_EQ(pattern.number, 1065);
    EXPECT_EQ(pattern.title, "Block capital A");
    EXPECT_EQ(pattern.category, "SewAlphabets");
    EXPECT_EQ(pattern.folder, "Block");
    EXPECT_EQ(pattern.source, "alpha.stitches:3");
    ASSERT_TRUE(pattern.character.has_value());
    EXPECT_EQ(pattern.character->code, 65);
    EXPECT_EQ(pattern.character->kind, stitchgen::ECharacterKind::kUpper);
    EXPECT_EQ(pattern.foot, "20C");
    // The alternatives stay one text, comma included, and are not split into a list.
    EXPECT_EQ(pattern.alternativeFeet, "1C,2");
    EXPECT_EQ(pattern.tension, 0.4);
    EXPECT_EQ(pattern.maxSpeed, 600);
    // The range is two absolute widths, the smaller one first.
    EXPECT_EQ(pattern.widthRange, std::make_pair(1.0, 9.0));
    EXPECT_TRUE(pattern.has("alphabet") && pattern.has("mirror") && !pattern.has("repeat"));
    ASSERT_EQ(pattern.segments.size(), 2u);
    EXPECT_EQ(pattern.segments[0].title, "Up");
    EXPECT_TRUE(pattern.segments[0].once);
    // The word change marks a segment that repeats until the sewer moves on, once one that is sewn
    // a single time. Both segments here lie at 0, so the repeating one joins itself.
    EXPECT_TRUE(pattern.segments[1].untilChange);
    // It starts where its last stitch goes in.
    EXPECT_EQ(pattern.startX(), 0.0);
    // The folder has its own catalog list after the machine's.
    const stitchgen::SCategory* category = library.findCategory("SewAlphabets");
    ASSERT_NE(category, nullptr);
    ASSERT_EQ(category->folders.size(), 1u);
    EXPECT_EQ(category->folders[0].name, "Block");
    EXPECT_EQ(category->folders[0].listId, stitchgen::kFirstFolderListId);
}

// The message is searched for inside the reported faults, so a row may give just a part of it.
// Some rows include the file and line, others only the wording.
struct SFaultCase {
    const char* what;
    const char* text;
    const char* message;
};

TEST(StitchDefinitions, aFault_isNamedWithItsFileAndLine_andTheDefinitionsAreRefused)
{
    const std::string head = "category Practical\npattern 7 Test\n  family Test\n";
    const SFaultCase cases[] = {
        {"beyond the needle's swing", "5 1\n", "test.stitches:4: the needle swings from -4.5 to 4.5 mm"},
        {"beyond the feed's stroke", "0 6.5\n", "test.stitches:4: the feed moves at most 6 mm a stitch"},
        {"a feature of no kind", "features sparkle\n0 1\n", "test.stitches:4: no such feature: 'sparkle'"},
        {"a category of no device", "", ""},
        {"a repeat left open", "repeat 2\n0 1\n", "test.stitches:4: a repeat without its end"},
        {"a path away from the needle", "0 1\npath 1,1 1,2\n",
         "test.stitches:5: the path begins elsewhere than the needle stands"},
        {"a repeating segment that does not join", "segment change Bead\n1 1\n2 1\nsegment once Tack\n0 0\n",
         "the segment 'Bead' repeats, so it ends where it begins"},
        {"a pattern without stitches", "tension 0.5\n", "every segment of 'Test' needs a stitch"},
        {"a tension beyond the dial", "tension 1.5\n0 1\n", "test.stitches:4: the tension lies between 0 and 1"},
        {"a letter without its character", "features alphabet\n0 1\n", "a letter of an alphabet has its character"},
        {"a path that ends elsewhere than it starts", "path 0,0 1,1\n", "ends elsewhere than its path begins"},
    };
    for (const SFaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        SLibrary library;
        CStitchDefinitionReader reader(library);
        // This case puts its fault on the category line, so it cannot use the common head and
        // brings its whole text and message with it.
        const std::string text = std::string(c.what) == "a category of no device"
                                     ? "category Sparkles\npattern 1 Test\n0 1\n"
                                     : head + c.text;
        // Some faults may show while reading and others only at the end. Both calls are made and
        // their results kept before they are combined, so finish() still runs when read() has
        // refused the text.
        const bool read = reader.read(text, "test.stitches");
        const bool finished = reader.finish();
        EXPECT_FALSE(read && finished);
        const std::string expected = std::string(c.what) == "a category of no device"
                                         ? "test.stitches:1: no such category: 'Sparkles'"
                                         : c.message;
        bool named = false;
        // One fault may bring others with it; the expected one only has to be among them.
        for (const std::string& error : reader.errors()) {
            named = named || error.find(expected) != std::string::npos;
        }
        EXPECT_TRUE(named) << ::testing::PrintToString(reader.errors());
    }
}

TEST(StitchDefinitions, aNumberTwice_isRefused_namingWhereItWasTaken)
{
    SLibrary library;
    CStitchDefinitionReader reader(library);
    // Each file is sound by itself, so both reads succeed. Numbers are unique across files and
    // categories, which can only be judged in finish().
    ASSERT_TRUE(reader.read("category Practical\npattern 3 One\n  family A\n  0 1\n", "a.stitches"));
    ASSERT_TRUE(reader.read("category Decorative\npattern 3 Two\n  family B\n  0 1\n", "b.stitches"));
    EXPECT_FALSE(reader.finish());
    // The later pattern is the one refused, and the message points to the earlier one. The whole
    // list is compared, so the clash must be reported exactly once.
    EXPECT_EQ(reader.errors(), std::vector<std::string>{"b.stitches:2: the number 3 is taken by a.stitches:2"});
}

}  // namespace
