// The reading of the design definitions: what a design, its layers and stitched shapes become, and each fault
// named with its file and line; the shipped borders' shapes.
#include "Definitions.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace designgen {
namespace {

// Reads a text that must be without fault. A fatal assertion is not possible in a function that
// returns a value, so after a fault the test goes on with whatever was read; callers check sizes
// or use at() before they rely on it.
SDefinitions read(const std::string& text)
{
    SDefinitions definitions;
    std::string error;
    EXPECT_TRUE(readDefinitions(text, "t.txt", definitions, error)) << error;
    return definitions;
}

TEST(DesignDefinitions, aDesignReadsItsHoopLayersStitchesAndSettings)
{
    // Settings stand between the stitch kind and the colon, shapes behind it with a semicolon
    // between them. A stitch belongs to the layer line last read before it.
    const SDefinitions d = read(
        "folder A/B\n"
        "design X.EXP \"An x\"   # a comment\n"
        "hoop Small\n"
        "layer 1003\n"
        "fill angle=45 spacing=0.5 length=3 : rect 0 0 10 20 ; circle 5 10 2\n"
        "layer 1007\n"
        "satin width=2.5 underlay=0 : line 0 0 0 10\n"
        "end\n");
    // The slash does not nest folders: "A/B" is one folder with that path.
    ASSERT_EQ(d.folders.size(), 1U);
    EXPECT_EQ(d.folders[0].path, "A/B");
    ASSERT_EQ(d.folders[0].designs.size(), 1U);
    const SDesign& design = d.folders[0].designs[0];
    EXPECT_EQ(design.name, "X.EXP");
    EXPECT_EQ(design.title, "An x");
    EXPECT_EQ(design.hoop, "Small");
    ASSERT_EQ(design.layers.size(), 2U);
    EXPECT_EQ(design.layers[0].thread, 1003);
    const SElement& fill = design.layers[0].elements.at(0);
    EXPECT_EQ(fill.kind, SElement::EKind::kFill);
    EXPECT_DOUBLE_EQ(fill.fill.angle, 45.0);
    EXPECT_DOUBLE_EQ(fill.fill.spacing, 0.5);
    EXPECT_DOUBLE_EQ(fill.fill.length, 3.0);
    // Both shapes are one area.
    EXPECT_EQ(fill.outlines.size(), 2U);
    const SElement& satin = design.layers[1].elements.at(0);
    EXPECT_EQ(satin.kind, SElement::EKind::kSatin);
    EXPECT_DOUBLE_EQ(satin.satin.width, 2.5);
    EXPECT_FALSE(satin.satin.underlay);
}

// The modifiers of a shape in the order written, and the copies of "around"
// and "repeat", checked at one point of the shape.
struct SPlacedCase {
    // The stitch line under test, set as the only one in the layer.
    const char* element;
    // How many elements the layer must hold afterwards: "repeat" and "around" add each copy as an
    // element of its own.
    std::size_t copies;
    // The first point of the last copy's first outline. The last copy is the one moved or turned
    // furthest, so it shows that the steps add up.
    SPoint firstOfLast;
};

class PlacedShapes : public ::testing::TestWithParam<SPlacedCase> {};

TEST_P(PlacedShapes, theShapeLiesWhereItsModifiersPutIt)
{
    const SPlacedCase& c = GetParam();
    const SDefinitions d =
        read(std::string("folder F\ndesign D.EXP \"d\"\nhoop Small\nlayer 1\n") + c.element + "\nend\n");
    const std::vector<SElement>& elements = d.folders.at(0).designs.at(0).layers.at(0).elements;
    // Stops the test on a wrong count, so that back() below is not called on an empty list.
    ASSERT_EQ(elements.size(), c.copies);
    const SPoint p = elements.back().outlines.at(0).points.at(0);
    EXPECT_NEAR(p.x, c.firstOfLast.x, 1e-9) << c.element;
    EXPECT_NEAR(p.y, c.firstOfLast.y, 1e-9) << c.element;
}

// Modifiers act from left to right on the first point, 1 2. With "scale 2 at 1 1" it goes to 2 4,
// then 3 5; with "at 1 0 turn 90" to 2 2, then, counter-clockwise about the origin, to -2 2. The
// last of three repeats is moved twice, 1 + 2 * 10 = 21, and the last of four around the origin is
// turned by 270 degrees, taking 1 0 to 0 -1.
INSTANTIATE_TEST_SUITE_P(Cases, PlacedShapes,
                         ::testing::Values(SPlacedCase{"run : line 1 2 3 4 at 10 20", 1, {11, 22}},
                                           // One factor scales both axes; a number after it is the factor of y.
                                           SPlacedCase{"run : line 1 2 3 4 scale 2 at 1 1", 1, {3, 5}},
                                           SPlacedCase{"run : line 1 2 3 4 scale 2 3", 1, {2, 6}},
                                           SPlacedCase{"run : line 1 2 3 4 turn 90", 1, {-2, 1}},
                                           SPlacedCase{"run : line 1 2 3 4 at 1 0 turn 90", 1, {-2, 2}},
                                           SPlacedCase{"run : line 1 2 3 4 mirror", 1, {-1, 2}},
                                           SPlacedCase{"repeat 3 10 0 run : line 1 2 3 4", 3, {21, 2}},
                                           SPlacedCase{"around 4 0 0 run : line 1 0 3 0", 4, {0, -1}},
                                           SPlacedCase{"run : rect 1 2 5 5", 1, {1, 2}}));

TEST(DesignDefinitions, namedShapesServeTheFilesReadAfterThem_movesAreKeptAsWritten)
{
    // One object takes both files: the shape S from a.txt has to be still in it when b.txt uses
    // it.
    SDefinitions d;
    std::string error;
    ASSERT_TRUE(readDefinitions("shape S polygon 0 0 4 0 0 4\n", "a.txt", d, error)) << error;
    ASSERT_TRUE(
        readDefinitions("folder F\ndesign D.EXP \"d\"\nhoop Small\nlayer 1\nfill : use S at 1 1\n"
                        "layer 2\nmoves : 30,0*3 j60,-60 0,5\nend\n",
                        "b.txt", d, error))
        << error;
    const SDesign& design = d.folders.at(0).designs.at(0);
    const SPolyline& shape = design.layers[0].elements.at(0).outlines.at(0);
    EXPECT_TRUE(shape.closed);
    // A closed outline does not repeat its first point: three corners are three points and the
    // flag.
    EXPECT_EQ(shape.points.size(), 3U);
    // The second corner, 4 0, moved by "at 1 1".
    EXPECT_DOUBLE_EQ(shape.points[1].x, 5.0);
    const std::vector<SMove>& moves = design.layers[1].elements.at(0).moves;
    // "30,0*3" becomes three moves, at 0 to 2, followed by the jump at 3 and the stitch at 4. The
    // numbers are kept as written, without scaling.
    ASSERT_EQ(moves.size(), 5U);
    EXPECT_EQ(moves[2].dx, 30);
    EXPECT_FALSE(moves[2].jump);
    EXPECT_TRUE(moves[3].jump);
    EXPECT_EQ(moves[3].dy, -60);
    EXPECT_EQ(moves[4].dy, 5);
}

struct SFaultCase {
    // The whole text of a definitions file, with its lines counted from 1.
    const char* text;
    // The full message, compared exactly, so a change of wording in the reader needs a change
    // here.
    const char* error;
};

class DefinitionFaults : public ::testing::TestWithParam<SFaultCase> {};

TEST_P(DefinitionFaults, areNamedWithFileAndLine)
{
    SDefinitions d;
    std::string error;
    EXPECT_FALSE(readDefinitions(GetParam().text, "f.txt", d, error));
    EXPECT_EQ(error, GetParam().error);
}

// Reading stops at the first fault, so most texts break off right behind it. A missing hoop or
// layer is found only at "end" and named with that line, which is why the stitch faults may leave
// the hoop out. A design still open when the text ends is named with the last line, here 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefinitionFaults,
    ::testing::Values(
        SFaultCase{"design D.EXP \"d\"\n", "f.txt:1: design before the first folder"},
        SFaultCase{"folder F\ndesign D.EXP d\n", "f.txt:2: a quoted title is needed"},
        SFaultCase{"folder F\ndesign D.EXP \"d\"\nhoop Small\nlayer 1\n", "f.txt:4: design D.EXP has no end"},
        SFaultCase{"folder F\ndesign D.EXP \"d\"\nhoop Small\nend\n", "f.txt:4: design D.EXP has no layer"},
        SFaultCase{"folder F\ndesign D.EXP \"d\"\nlayer 1\nrun : line 0 0 1 1\nend\n",
                   "f.txt:5: design D.EXP names no hoop"},
        SFaultCase{"folder F\ndesign D.EXP \"d\"\nrun : line 0 0 1 1\n", "f.txt:3: a stitch before the first layer"},
        SFaultCase{"folder F\ndesign D.EXP \"d\"\nlayer 1\nrun line 0 0 1 1\n",
                   "f.txt:4: a stitch needs \":\" before its shapes"},
        SFaultCase{"folder F\ndesign D.EXP \"d\"\nlayer 1\nsew : line 0 0 1 1\n", "f.txt:4: \"sew\" is no stitch kind"},
        SFaultCase{"folder F\ndesign D.EXP \"d\"\nlayer 1\nrun width=2 : line 0 0 1 1\n",
                   "f.txt:4: \"width=2\" is no setting of this stitch"},
        SFaultCase{"folder F\ndesign D.EXP \"d\"\nlayer 1\nrun : line 0 0 1\n", "f.txt:4: line: 4 numbers are needed"},
        SFaultCase{"folder F\ndesign D.EXP \"d\"\nlayer 1\nrun : circle 0 0 x\n",
                   "f.txt:4: circle: \"x\" is no number"},
        SFaultCase{"folder F\ndesign D.EXP \"d\"\nlayer 1\nrun : line 0 0 1 1 at 3\n",
                   "f.txt:4: \"at\" is not followed by its numbers"},
        SFaultCase{"folder F\ndesign D.EXP \"d\"\nlayer 1\nfill : use NONE\n", "f.txt:4: use: no shape \"NONE\""},
        SFaultCase{"folder F\ndesign D.EXP \"d\"\nlayer 1\nfill : path L 1 1\n",
                   "f.txt:4: path: \"L\" before the first M"},
        SFaultCase{"folder F\ndesign D.EXP \"d\"\nlayer 1\nmoves : 3;4\n", "f.txt:4: moves: \"3;4\" is no move"},
        SFaultCase{"shape S circle 0 0 1\nshape S circle 0 0 2\n", "f.txt:2: shape S is named twice"},
        SFaultCase{"folder F\nfont X.EXP \"x\" height=12\n", "f.txt:2: font X.EXP names no source"},
        SFaultCase{"end\n", "f.txt:1: end without a design"}));

}  // namespace
}  // namespace designgen

namespace designgen {
namespace {

// The shipped borders: stacked by endless embroidery, a repeat's shapes must
// end where the next one's begin, 90 mm up, on the middle line.
TEST(ShippedBorderDefinitions, everyBorder_spansNinetyMillimetres_fromAndToTheMiddleLine)
{
    SDefinitions definitions;
    std::string error;
    // The order matters: a named shape serves only what is read after it, so the motifs come
    // before the borders that may use them.
    for (const char* file : {"motifs.txt", "borders.txt"}) {
        const std::string text = testsupport::readFile(std::string(VXK_DESIGN_DEFINITIONS) + "/" + file);
        ASSERT_FALSE(text.empty()) << file;
        ASSERT_TRUE(readDefinitions(text, file, definitions, error)) << error;
    }
    const auto borders = std::find_if(definitions.folders.begin(), definitions.folders.end(),
                                      [](const SFolder& f) { return f.path == "EmbroideryUserDesigns/SewingStitch"; });
    // Must stop the test here, as the end iterator may not be dereferenced below.
    ASSERT_NE(borders, definitions.folders.end());
    // Without a least count, an empty folder would pass, the loop below having nothing to check.
    ASSERT_GE(borders->designs.size(), 5U);
    for (const SDesign& design : borders->designs) {
        SCOPED_TRACE(design.name);
        // The outlines of all layers are taken together, since the border as a whole has to reach
        // both ends, not each layer. They are the shapes as defined, not the stitches, so the
        // width of a satin beyond its centre line does not count.
        std::vector<SPolyline> outlines;
        for (const SLayer& layer : design.layers) {
            for (const SElement& element : layer.elements) {
                outlines.insert(outlines.end(), element.outlines.begin(), element.outlines.end());
            }
        }
        const SBox box = boundingBox(outlines);
        // From -45 to 45 is 90 mm: a repeat set 90 mm higher has its bottom at -45 + 90 = 45, the
        // top of the one below.
        EXPECT_NEAR(box.bottom, -45.0, 1e-6);
        EXPECT_NEAR(box.top, 45.0, 1e-6);
        // Some shape meets the middle line at both ends.
        bool bottomOnMiddle = false;
        bool topOnMiddle = false;
        for (const SPolyline& line : outlines) {
            for (const SPoint& p : line.points) {
                bottomOnMiddle = bottomOnMiddle || (std::abs(p.x) < 1e-6 && std::abs(p.y + 45.0) < 1e-6);
                topOnMiddle = topOnMiddle || (std::abs(p.x) < 1e-6 && std::abs(p.y - 45.0) < 1e-6);
            }
        }
        EXPECT_TRUE(bottomOnMiddle);
        EXPECT_TRUE(topOnMiddle);
    }
}

}  // namespace
}  // namespace designgen
