// The shipped stitch definitions: a library a user expects (every category, folders to choose by, a block
// alphabet of capitals, small letters, digits and signs), read without a fault, every pattern joining end to
// start; and the built data directory holds what the generator makes of them, with nothing left over.
#include "CStitchDefinitionReader.h"
#include "CStitchLibraryWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using stitchgen::SLibrary;

// Opened as binary so that line ends are compared as they are stored. A file that cannot be opened
// gives an empty text, which then shows up as a difference and not as an exception.
std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every test starts from a library read afresh out of all shipped definitions. A fault in any one
// of them fails the setup, and the test body does not run.
class ShippedStitches : public ::testing::Test {
protected:
    void SetUp() override
    {
        stitchgen::CStitchDefinitionReader reader(m_library);
        std::vector<fs::path> sources;
        for (const fs::directory_entry& entry : fs::directory_iterator(VXK_STITCH_DEFINITIONS_DIR)) {
            if (entry.path().extension() == ".stitches") {
                sources.push_back(entry.path());
            }
        }
        // A directory is listed in no set order. The order of reading decides the number a pattern
        // gets within its category, and with it its file name, so without the sort the generated
        // files could differ from one machine to the next.
        std::sort(sources.begin(), sources.end());
        for (const fs::path& source : sources) {
            reader.read(readText(source), source.filename().string());
        }
        // Faults that only show across files, such as a pattern number used twice, are found here,
        // so it has to follow the last read().
        reader.finish();
        // Comparing with an empty list, and not just testing a flag, prints the faults themselves
        // when this fails.
        ASSERT_EQ(reader.errors(), std::vector<std::string>{});
    }

    SLibrary m_library;
};

TEST_F(ShippedStitches, everyCategoryHasItsPatterns_andTheDecorativeQuiltAndAlphabetCategoriesTheirFolders)
{
    EXPECT_GE(m_library.patterns.size(), 100u);
    std::map<std::string, std::size_t> counts;
    for (const stitchgen::SPattern& pattern : m_library.patterns) {
        ++counts[pattern.category];
    }
    for (const char* category : {"Practical", "Buttonhole", "Decorative", "Quilt", "SewAlphabets"}) {
        // The index operator adds a missing category with a count of 0, so it is reported as
        // having too few patterns.
        EXPECT_GE(counts[category], 5u) << category;
    }
    for (const char* category : {"Decorative", "Quilt", "SewAlphabets"}) {
        const stitchgen::SCategory* found = m_library.findCategory(category);
        // The pointer is used right below, so a missing category ends the test here.
        ASSERT_NE(found, nullptr);
        EXPECT_FALSE(found->folders.empty()) << category;
        for (const stitchgen::SFolder& folder : found->folders) {
            EXPECT_FALSE(m_library.patternsIn(category, folder.name).empty()) << folder.name;
        }
    }
    // Choosing by folder: a category holding folders holds nothing beside them.
    for (const stitchgen::SCategory& category : m_library.categories) {
        if (!category.folders.empty()) {
            EXPECT_TRUE(m_library.patternsIn(category.name, "").empty()) << category.name;
        }
    }
}

TEST_F(ShippedStitches, theBlockAlphabet_holdsCapitalsSmallLettersDigitsAndSigns_eachOnTheBaseline)
{
    std::map<stitchgen::ECharacterKind, std::set<std::int32_t>> codes;
    for (const stitchgen::SPattern* pattern : m_library.patternsIn("SewAlphabets", "Block")) {
        // The character is read in the next line, so a pattern in this folder without one ends the
        // test.
        ASSERT_TRUE(pattern->character.has_value()) << pattern->title;
        codes[pattern->character->kind].insert(pattern->character->code);
        // It starts and ends on the baseline, so that the letters of a word line up.
        EXPECT_EQ(pattern->startX(), -1.5) << pattern->title;
        // This holds for every sign as well, so even the blank has at least two stitches.
        EXPECT_GT(pattern->segments.front().stitches.size(), 1u) << pattern->title;
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        EXPECT_TRUE(codes[stitchgen::ECharacterKind::kUpper].contains(letter)) << letter;
        // Moves the letter by its distance from A: G is six places on, which gives g.
        const char small = static_cast<char>(letter - 'A' + 'a');
        EXPECT_TRUE(codes[stitchgen::ECharacterKind::kLower].contains(small)) << small;
    }
    for (char digit = '0'; digit <= '9'; ++digit) {
        EXPECT_TRUE(codes[stitchgen::ECharacterKind::kDigit].contains(digit)) << digit;
    }
    for (const char sign : {' ', '.', ',', '!', '?', '-'}) {
        EXPECT_TRUE(codes[stitchgen::ECharacterKind::kSign].contains(sign)) << sign;
    }
}

// Works on the written text instead of the definitions, so it checks the steps as stored. In each
// segment the first X is a place and the later ones are steps from it. A zigzag stored as -2, 4,
// -4 starts at -2 and sums to -2 again, so it joins itself.
TEST_F(ShippedStitches, everyPatternsTree_joinsEndToStart_andEveryRepeatingSegmentToItself)
{
    for (const stitchgen::SPattern& pattern : m_library.patterns) {
        SCOPED_TRACE(pattern.source + " " + pattern.title);
        const std::string text = stitchgen::CStitchLibraryWriter::patternText(pattern, 1);
        // The steps of each segment after its start point, and the start points.
        std::vector<double> starts;
        std::vector<double> sums;
        std::istringstream in(text);
        std::string line;
        bool first = false;
        while (std::getline(in, line)) {
            // The next X after this line is the segment's start point. A segment line has to come
            // before any X, since there is no sum to add to until then.
            if (line.find("<Element v=\"Segment\">") != std::string::npos) {
                first = true;
                continue;
            }
            // Only the first X of a line is taken, so this relies on the writer putting each
            // action on a line of its own.
            const std::size_t at = line.find("<X>");
            if (at == std::string::npos) {
                continue;
            }
            // Skips the three characters of the tag; the number ends by itself at the closing tag.
            const double x = std::stod(line.substr(at + 3));
            if (first) {
                starts.push_back(x);
                sums.push_back(x);
                first = false;
            } else {
                sums.back() += x;
            }
        }
        // Both lists are walked with one index below, so a different number of segments has to
        // stop the test first.
        ASSERT_EQ(starts.size(), pattern.segments.size());
        for (std::size_t index = 0; index < starts.size(); ++index) {
            // Each segment starts where the one before it ended; the last ends where the first starts.
            EXPECT_NEAR(sums[index], starts[(index + 1) % starts.size()], 1e-6) << index;
            // Such a segment is sewn over and over, so besides leading to the next one it must
            // come back to its own start. The small tolerance takes up the rounding of the summed
            // steps.
            if (pattern.segments[index].untilChange) {
                EXPECT_NEAR(sums[index], starts[index], 1e-6) << index;
            }
        }
    }
}

TEST_F(ShippedStitches, theBuiltDataDirectory_holdsTheGeneratedLibrary_andNoPatternFileBesideIt)
{
    const stitchgen::CStitchLibraryWriter writer(m_library);
    std::set<std::string> generated;
    for (const stitchgen::SFile& file : writer.files()) {
        generated.insert(file.name);
        EXPECT_EQ(readText(fs::path(VXK_BUILT_DATA_DIR) / file.name), file.text) << file.name;
    }
    // The first loop finds files that are missing or differ, this one files that are too many. If
    // a category shrinks from nine patterns to eight, its ninth file would otherwise stay behind
    // unnoticed. The catalog lists do not begin with a category name, so only pattern files are
    // looked at here.
    for (const fs::directory_entry& entry : fs::directory_iterator(VXK_BUILT_DATA_DIR)) {
        const std::string name = entry.path().filename().string();
        for (const char* category : {"Practical", "Buttonhole", "Decorative", "Quilt", "SewAlphabets"}) {
            if (name.starts_with(category) && name.ends_with(".xml")) {
                EXPECT_TRUE(generated.contains(name)) << name;
            }
        }
    }
}

}  // namespace
