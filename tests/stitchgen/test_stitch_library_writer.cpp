// The stitch library in the machine's own forms: a pattern's element tree starts where its last stitch goes in and
// steps from stitch to stitch, every element carries the properties its kind needs, and the catalog lists and the
// class catalog give each entry its place and id.
#include "CStitchDefinitionReader.h"
#include "CStitchLibraryWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using stitchgen::CStitchLibraryWriter;
using stitchgen::SLibrary;
using stitchgen::SPattern;

// Returns a value, so the checks in it cannot be the kind that end a test. After a fault the
// library comes back with whatever was read, and the messages above it in the output tell why the
// rest fails.
SLibrary libraryOf(const std::string& text)
{
    SLibrary library;
    stitchgen::CStitchDefinitionReader reader(library);
    EXPECT_TRUE(reader.read(text, "test.stitches")) << ::testing::PrintToString(reader.errors());
    EXPECT_TRUE(reader.finish()) << ::testing::PrintToString(reader.errors());
    return library;
}

// Only which ids are present matters to the callers; the set leaves out their order, their values
// and any repetition.
std::set<std::int32_t> idsOf(const std::vector<stitchgen::SProperty>& properties)
{
    std::set<std::int32_t> ids;
    for (const stitchgen::SProperty& property : properties) {
        ids.insert(property.id);
    }
    return ids;
}

// The actions' X and Y of each segment, in the stored text's order.
std::vector<std::vector<std::pair<std::string, std::string>>> actionsOf(const std::string& text)
{
    std::vector<std::vector<std::pair<std::string, std::string>>> segments;
    // One expression finds both the start of a segment and an action, so a single pass keeps them
    // in order. It has a name because the iterator only points to it, and a temporary would be
    // gone before the loop ran.
    const std::regex pieces("(<Element v=\"Segment\">)|<X>([^<]*)</X><Y>([^<]*)</Y>");
    for (std::sregex_iterator at(text.begin(), text.end(), pieces), end; at != end; ++at) {
        // The first group matches only for a segment, which opens a new list. The actions after it
        // go into that list, so a segment has to come before the first action.
        if ((*at)[1].matched) {
            segments.emplace_back();
        } else {
            // The numbers stay text, so the tests also fix how they are written: "4" and not
            // "4.0".
            segments.back().emplace_back((*at)[2].str(), (*at)[3].str());
        }
    }
    return segments;
}

// The last stitch goes in at -2, so the tree begins there with no feed. The first stitch at 2 is
// then a step of 4 and the second, back at -2, a step of -4, each with its feed of 0.5.
TEST(StitchLibraryWriter, aPatternsTree_startsWhereItsLastStitchGoesIn_andStepsFromStitchToStitch)
{
    const SLibrary library = libraryOf(
        "category Practical\npattern 2 Zigzag stitch\n  family Zigzag\n"
        "  2 0.5\n  -2 0.5\n");
    const std::string text = CStitchLibraryWriter::patternText(library.patterns[0], 4);
    // The second argument of patternText() becomes the id of the packed tree. It is independent of
    // the pattern's own number, which is 2 here.
    EXPECT_NE(text.find("<ElementTreePacker ID=\"4\" VERSION=\"3\">"), std::string::npos);
    EXPECT_NE(text.find("<Title>Zigzag stitch</Title>"), std::string::npos);
    using SAction = std::pair<std::string, std::string>;
    EXPECT_EQ(actionsOf(text), (std::vector<std::vector<SAction>>{{{"-2", "0"}, {"4", "0.5"}, {"-4", "0.5"}}}));
    // Its number on the combination.
    EXPECT_NE(text.find("<ID>43</ID><Min>0</Min><Max>99999</Max><Def>2</Def>"), std::string::npos);
}

// The pattern's last stitch is at -2.2, so Bead begins there and steps 2 to -0.2 and -2 back. The
// tack goes 4.4 across to 2.2, which is where Back begins, with its feed negative as it sews the
// other way. The last tack returns by -4.4 to where Bead starts, which closes the round.
TEST(StitchLibraryWriter, segmentsFollowOnFromOneAnother_eachStartingWhereTheOneBeforeEnded)
{
    const SLibrary library = libraryOf(
        "category Buttonhole\npattern 51 Buttonhole\n  family Buttonhole\n"
        "  features buttonhole\n  segment change Bead\n  -0.2 0.4\n  -2.2 0.4\n"
        "  segment once Tack\n  2.2 0\n  segment change Back\n  0.2 -0.4\n  2.2 -0.4\n"
        "  segment once Tack\n  -2.2 0\n");
    using SAction = std::pair<std::string, std::string>;
    EXPECT_EQ(actionsOf(CStitchLibraryWriter::patternText(library.patterns[0], 1)),
              (std::vector<std::vector<SAction>>{{{"-2.2", "0"}, {"2", "0.4"}, {"-2", "0.4"}},
                                                 {{"-2.2", "0"}, {"4.4", "0"}},
                                                 {{"2.2", "0"}, {"-2", "-0.4"}, {"2", "-0.4"}},
                                                 {{"2.2", "0"}, {"-4.4", "0"}}}));
}

// Neither set is a full list: the first names ids that must be there, the second ids that must
// not. A new property in the writer breaks no row unless its id is listed as absent.
struct SFeatureCase {
    const char* features;
    std::set<std::int32_t> patternIds;
    std::set<std::int32_t> withoutIds;
};

TEST(StitchLibraryWriter, eachFeature_givesThePatternTheProperties_theIDialogAndTheProcessorAskFor)
{
    // Every pattern: its scale (6, 7) and offset (8) on the pattern, so that the processor adds none.
    const SFeatureCase cases[] = {
        {"", {6, 7, 8, 116}, {34, 37, 23, 56, 12, 13, 520, 521, 732, 61, 82, 111}},
        {"mirror", {34, 37}, {23}},
        {"repeat", {23}, {34}},
        {"securing", {56}, {}},
        {"balance", {12, 13}, {}},
        // The stretch factor without a density, which only a satin segment takes.
        {"elongation", {520}, {521}},
        {"triple", {732}, {}},
        // Manual length control (the pattern's own mode, which the screens hear of as it is loaded) with the initial
        // width and the slit; a buttonhole joins no combination.
        {"buttonhole", {82, 61, 249, 128, 167}, {116}},
    };
    // The stitches are the same in every row, so a difference in the ids comes from the features
    // line alone.
    for (const SFeatureCase& c : cases) {
        SCOPED_TRACE(c.features);
        const SLibrary library = libraryOf(std::string("category Practical\npattern 9 Test\n  family Test\n") +
                                           "  features " + c.features + "\n  1 1\n  -1 1\n");
        const std::set<std::int32_t> ids = idsOf(CStitchLibraryWriter::patternProperties(library.patterns[0]));
        for (const std::int32_t id : c.patternIds) {
            EXPECT_TRUE(ids.contains(id)) << id;
        }
        for (const std::int32_t id : c.withoutIds) {
            EXPECT_FALSE(ids.contains(id)) << id;
        }
    }
}

// Here the sets are compared whole, so one more or one fewer property on a segment fails. All
// three kinds share 9, 10 and 11; a segment sewn once adds 24, a repeating one adds 20, and one
// with neither word adds nothing.
TEST(StitchLibraryWriter, everySegment_hasItsOffsetAndScales_andItsRepeatKind)
{
    const SLibrary library = libraryOf(
        "category Practical\npattern 9 Test\n  family Test\n"
        "  segment once A\n  0 1\n  segment change B\n  0 1\n  segment C\n  0 1\n");
    const SPattern& pattern = library.patterns[0];
    EXPECT_EQ(idsOf(CStitchLibraryWriter::segmentProperties(pattern, pattern.segments[0])),
              (std::set<std::int32_t>{9, 10, 11, 24}));
    EXPECT_EQ(idsOf(CStitchLibraryWriter::segmentProperties(pattern, pattern.segments[1])),
              (std::set<std::int32_t>{9, 10, 11, 20}));
    EXPECT_EQ(idsOf(CStitchLibraryWriter::segmentProperties(pattern, pattern.segments[2])),
              (std::set<std::int32_t>{9, 10, 11}));
}

// The path starts and ends at -1.5, like the other letters of the block alphabet, but reaches down
// to -4.5 on its way, as the tail of a g does.
TEST(StitchLibraryWriter, aLetter_carriesItsCharacterCodeKindAndShiftedBaseline_onThePatternAndItsEntry)
{
    const SLibrary library = libraryOf(
        "category SewAlphabets\nfolder Block\npattern 1103 Block small letter g\n"
        "  family Block\n  character 103 lower\n  features alphabet\n"
        "  path -1.5,0 -4.5,1 -1.5,2 step 2\n");
    const SPattern& letter = library.patterns[0];
    const auto valueOf = [](const std::vector<stitchgen::SProperty>& properties, std::int32_t id) {
        const auto found = std::find_if(properties.begin(), properties.end(),
                                        [id](const stitchgen::SProperty& property) { return property.id == id; });
        // A property that is not there gives a text no real value has, so it shows as a plain
        // difference and the end of the list is never read.
        return found == properties.end() ? std::string("(none)") : found->value;
    };
    const std::vector<stitchgen::SProperty> pattern = CStitchLibraryWriter::patternProperties(letter);
    EXPECT_EQ(valueOf(pattern, 111), "103");
    EXPECT_EQ(valueOf(pattern, 112), "0");
    EXPECT_EQ(valueOf(pattern, 121), "1");
    EXPECT_EQ(valueOf(pattern, 232), "0");
    // The second argument is the object id and comes back as property 45, while property 43 holds
    // the pattern's number. The character code is repeated on the entry, with the same value of
    // 103 as on the pattern itself.
    const std::vector<stitchgen::SProperty> entry = CStitchLibraryWriter::entryProperties(letter, 5);
    EXPECT_EQ(valueOf(entry, 590), "2");
    EXPECT_EQ(valueOf(entry, 111), "103");
    EXPECT_EQ(valueOf(entry, 45), "5");
    EXPECT_EQ(valueOf(entry, 43), "1103");
    EXPECT_EQ(valueOf(entry, 202), "Block");
    EXPECT_EQ(valueOf(entry, 116), "1");
    // Stored in the category's class, though its entry lies in a folder.
    EXPECT_EQ(valueOf(entry, 201), "SewAlphabets");
}

TEST(StitchLibraryWriter, theRelativePosition_placesThePatternInTheNeedlesRange)
{
    struct SCase {
        const char* stitches;
        double position;
    };
    const SCase cases[] = {
        {"2 0.5\n-2 0.5\n", 0.0},
        {"-3 2.5\n", -1.0 / 1.5},
        {"0 1\n4.5 1\n", 1.0},
        {"-4.5 1\n-2.5 1\n", -1.0},
        // As wide as the range: nowhere to move.
        {"-4.5 1\n4.5 1\n", 0.0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.stitches);
        const SLibrary library =
            libraryOf(std::string("category Practical\npattern 9 Test\n  family T\n") + c.stitches);
        EXPECT_NEAR(CStitchLibraryWriter::relativePosition(library.patterns[0]), c.position, 1e-9);
    }
}

// Object ids count through the whole category and do not begin again in a folder. Pattern 101
// becomes Decorative1, and the two patterns in Shapes become Decorative2 and Decorative3.
TEST(StitchLibraryWriter, theListsOfCategoriesAndFolders_nameEachEntryAfterItsFile_withItsObjectId)
{
    const SLibrary library = libraryOf(
        "category Decorative\npattern 101 A\n  family A\n  0 1\n"
        "folder Shapes\npattern 102 B\n  family B\n  0 1\npattern 103 C\n"
        "  family C\n  0 1\n");
    const CStitchLibraryWriter writer(library);
    std::map<std::string, std::string> files;
    for (const stitchgen::SFile& file : writer.files()) {
        files[file.name] = file.text;
    }
    // The five category lists, the folder's list and the three patterns.
    EXPECT_EQ(files.size(), 9u);
    // Looked up before it is read, because the index operator would add an empty text under a name
    // that is not there.
    ASSERT_TRUE(files.contains("INTERN_SEW_STITCHES5.xml"));
    const std::string& decorative = files["INTERN_SEW_STITCHES5.xml"];
    EXPECT_NE(decorative.find("<Name>Shapes</Name>"), std::string::npos);
    // The folder is an entry in its category's list and points by this id to a list of its own,
    // whose file name ends in the same 17.
    EXPECT_NE(decorative.find("<FolderId>17</FolderId>"), std::string::npos);
    EXPECT_NE(decorative.find("<Name>Decorative1.xml</Name>"), std::string::npos);
    // A pattern in a folder is listed there only, so the category's own list must not name it.
    EXPECT_EQ(decorative.find("Decorative2.xml"), std::string::npos);
    ASSERT_TRUE(files.contains("INTERN_SEW_STITCHES17.xml"));
    EXPECT_NE(files["INTERN_SEW_STITCHES17.xml"].find("<Name>Decorative3.xml</Name>"), std::string::npos);
    // The file name, the id of the tree inside and property 45 of the entry must all carry the
    // same 3, since that is what ties a list entry to its pattern.
    EXPECT_NE(files["Decorative3.xml"].find("<ElementTreePacker ID=\"3\""), std::string::npos);
    EXPECT_NE(files["INTERN_SEW_STITCHES17.xml"].find("<ID>45</ID><Def>3</Def>"), std::string::npos);
}

// The next id is one above the highest in use. Two Decorative patterns take 1 and 2, so the class
// goes to 3, and the folder's list has id 17, so the class of the lists goes to 18. Practical
// already stands at 40 and Quilt has no patterns, so both keep what they had.
TEST(StitchLibraryWriter, theClassCatalog_getsNextIdsAboveTheTakenOnes_keepingHigherOnes)
{
    const SLibrary library = libraryOf(
        "category Decorative\nfolder Shapes\npattern 101 A\n  family A\n  0 1\n"
        "pattern 102 B\n  family B\n  0 1\n");
    const CStitchLibraryWriter writer(library);
    std::string catalog;
    for (const char* name : {"INTERN_SEW_STITCHES", "SewAlphabets", "Buttonhole", "Decorative", "Quilt"}) {
        // The extra element between the name and the ids checks that the update finds the ids of
        // the right class even when they do not follow the name directly.
        catalog += std::string("<Element><Name>") + name + "</Name><x/><nextObjIds><e>1</e></nextObjIds></Element>\n";
    }
    // This class has no element in between and starts above anything the library takes, so it
    // covers the short form and the higher number together.
    catalog += "<Element><Name>Practical</Name><nextObjIds><e>40</e></nextObjIds></Element>\n";
    std::string error;
    // The catalog is changed in place, and the error text is only of interest when the call
    // returns false.
    ASSERT_TRUE(writer.updateClassCatalog(catalog, error)) << error;
    EXPECT_NE(catalog.find("<Name>Decorative</Name><x/><nextObjIds><e>3</e>"), std::string::npos) << catalog;
    EXPECT_NE(catalog.find("<Name>INTERN_SEW_STITCHES</Name><x/><nextObjIds><e>18</e>"), std::string::npos);
    EXPECT_NE(catalog.find("<Name>Practical</Name><nextObjIds><e>40</e>"), std::string::npos);
    EXPECT_NE(catalog.find("<Name>Quilt</Name><x/><nextObjIds><e>1</e>"), std::string::npos);

    std::string lacking = "<Element><Name>Practical</Name><nextObjIds><e>4</e></nextObjIds></Element>\n";
    // A catalog must already hold every class the writer needs. One that is absent is not added;
    // the call fails and says so in the error.
    EXPECT_FALSE(writer.updateClassCatalog(lacking, error));
    EXPECT_NE(error.find("no class"), std::string::npos);
}

}  // namespace
