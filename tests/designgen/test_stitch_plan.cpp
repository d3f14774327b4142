// The stitch plan of a design and its ".exp" records: where a design begins, how two parts and two layers are
// joined, and what a reader finds in the records.
#include "Definitions.h"
#include "StitchPlan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace designgen {
namespace {

using Bytes = std::vector<std::uint8_t>;
using EKind = SEvent::EKind;

struct SEncodeCase {
    const char* what;
    std::vector<SEvent> events;
    Bytes bytes;
    // Layers, stitches, jumps, trims; left, right, bottom, top.
    std::vector<int> figures;
};

class ExpRecords : public ::testing::TestWithParam<SEncodeCase> {};

TEST_P(ExpRecords, areWrittenAsTheFormatReadsThem)
{
    const SEncodeCase& c = GetParam();
    Bytes bytes;
    SFigures f;
    std::string error;
    ASSERT_TRUE(encodeExp(c.events, bytes, f, error)) << error;
    EXPECT_EQ(bytes, c.bytes) << c.what;
    EXPECT_EQ((std::vector<int>{f.layers, f.stitches, f.jumps, f.trims, f.left, f.right, f.bottom, f.top}), c.figures)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpRecords,
                         ::testing::Values(
                             // The first penetration is the stream's origin: no record.
                             SEncodeCase{"two stitches",
                                         {{EKind::kStitch, 0, 0}, {EKind::kStitch, 5, 3}, {EKind::kStitch, 5, -2}},
                                         {0x05, 0x03, 0x00, 0xFB, 0x80, 0x10},
                                         {1, 3, 0, 0, 0, 5, -2, 3}},
                             // A long jump in records of at most 127, one move for the reader.
                             SEncodeCase{"a trim and a long jump",
                                         {{EKind::kStitch, 0, 0},
                                          {EKind::kStitch, 10, 0},
                                          {EKind::kTrim, 10, 0},
                                          {EKind::kJump, 310, -3},
                                          {EKind::kStitch, 320, -3}},
                                         {0x0A, 0x00, 0x80, 0x80, 0x07, 0x00, 0x80, 0x02, 0x64, 0xFF, 0x80,
                                          0x02, 0x64, 0xFF, 0x80, 0x02, 0x64, 0xFF, 0x0A, 0x00, 0x80, 0x10},
                                         {1, 3, 1, 1, 0, 320, -3, 0}},
                             // In a layer without a stitch yet every jump record is a move of its own.
                             SEncodeCase{"a jump after a colour change",
                                         {{EKind::kStitch, 0, 0},
                                          {EKind::kStitch, 0, 10},
                                          {EKind::kColourChange, 0, 10},
                                          {EKind::kJump, 200, 10},
                                          {EKind::kStitch, 200, 20}},
                                         {0x00, 0x0A, 0x80, 0x01, 0x00, 0x00, 0x80, 0x02, 0x64, 0x00, 0x80, 0x02, 0x64,
                                          0x00, 0x00, 0x0A, 0x80, 0x10},
                                         {2, 3, 3, 0, 0, 200, 0, 20}},
                             // Moves before the first stitch: the origin is a move too.
                             SEncodeCase{"a design that begins with a jump",
                                         {{EKind::kJump, 20, 0}, {EKind::kStitch, 20, 5}},
                                         {0x80, 0x02, 0x14, 0x00, 0x00, 0x05, 0x80, 0x10},
                                         {1, 1, 2, 0, 0, 20, 0, 5}}));

TEST(ExpRecords, aStitchLongerThanARecordCarries_isRefused)
{
    Bytes bytes;
    SFigures f;
    std::string error;
    EXPECT_FALSE(encodeExp({{EKind::kStitch, 0, 0}, {EKind::kStitch, 0, 128}}, bytes, f, error));
    EXPECT_EQ(error, "a stitch of 0, 128 (0.1 mm) to 0, 128 is longer than a record carries");
}

SDesign designOf(const std::string& body)
{
    SDefinitions d;
    std::string error;
    EXPECT_TRUE(readDefinitions("folder F\ndesign D.EXP \"d\"\nhoop Small\n" + body + "end\n", "t.txt", d, error))
        << error;
    return d.folders.at(0).designs.at(0);
}

std::vector<EKind> kindsOf(const std::vector<SEvent>& events)
{
    std::vector<EKind> kinds;
    for (const SEvent& e : events) {
        kinds.push_back(e.kind);
    }
    return kinds;
}

TEST(StitchPlan, aDesignBeginsAtItsFirstPenetration_tiedIn_andEndsTiedOff)
{
    const std::vector<SEvent> events = planDesign(designOf("layer 1\nrun length=5 : line 10 10 20 10\n"));
    // In at the start, 0.8 mm along the line and back; two stitches of 5 mm; 0.8 mm back and forward.
    const std::vector<std::pair<int, int>> expected{{0, 0}, {8, 0}, {0, 0}, {50, 0}, {100, 0}, {92, 0}, {100, 0}};
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].kind, EKind::kStitch);
        EXPECT_EQ(std::make_pair(events[i].x, events[i].y), expected[i]) << i;
    }
}

TEST(StitchPlan, partsApart_areJoinedByAJump_aTrimWhenFar_andLayersByAColourChangeAtTheNextStart)
{
    const SDesign design = designOf(
        "layer 1\n"
        "run length=5 : line 0 0 10 0\n"
        "run length=5 : line 11 0 21 0\n"  // 1 mm on: stitched to
        "run length=5 : line 25 0 35 0\n"  // 4 mm: a jump
        "run length=5 : line 50 0 60 0\n"  // 15 mm: a trim and a jump
        "layer 2\n"
        "run length=5 : line 60 5 70 5\n");
    const std::vector<SEvent> events = planDesign(design);
    std::vector<EKind> moves;
    for (const SEvent& e : events) {
        if (e.kind != EKind::kStitch) {
            moves.push_back(e.kind);
        }
    }
    EXPECT_EQ(moves, (std::vector<EKind>{EKind::kJump, EKind::kTrim, EKind::kJump, EKind::kTrim, EKind::kJump,
                                         EKind::kColourChange}));
    // The colour change comes where the next layer begins.
    for (const SEvent& e : events) {
        if (e.kind == EKind::kColourChange) {
            EXPECT_EQ(e.x, 600);
            EXPECT_EQ(e.y, 50);
        }
    }
    Bytes bytes;
    SFigures f;
    std::string error;
    ASSERT_TRUE(encodeExp(events, bytes, f, error)) << error;
    EXPECT_EQ(f.layers, 2);
    EXPECT_EQ(f.jumps, 4);
    EXPECT_EQ(f.trims, 2);
}

TEST(StitchPlan, movesAreWrittenAsTheyAre)
{
    const std::vector<SEvent> events = planDesign(designOf("layer 1\nmoves : 30,0*2\nlayer 2\nmoves : j6,-6 0,5\n"));
    EXPECT_EQ(kindsOf(events), (std::vector<EKind>{EKind::kStitch, EKind::kStitch, EKind::kStitch, EKind::kColourChange,
                                                   EKind::kJump, EKind::kStitch}));
    Bytes bytes;
    SFigures f;
    std::string error;
    ASSERT_TRUE(encodeExp(events, bytes, f, error)) << error;
    EXPECT_EQ(bytes,
              (Bytes{0x1E, 0x00, 0x1E, 0x00, 0x80, 0x01, 0x00, 0x00, 0x80, 0x02, 0x06, 0xFA, 0x00, 0x05, 0x80, 0x10}));
    EXPECT_EQ(f.stitches, 4);
}

}  // namespace
}  // namespace designgen
