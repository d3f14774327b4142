// Reading and writing the ".exp" stream and the INF block of a design's threads.
#include "UepDesignFixture.h"

#include "UEPExp/CExpRecordReader.h"
#include "UEPExp/CStitchIterator.h"
#include "UEPExp/CStopLayerIterator.h"
#include "UEPExp/ExpStreamWriter.h"
#include "UEPExp/InfBlock.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CObj2ByteStream.h"
#include "SERI/ISerializable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace uep {
namespace {

using Bytes = std::vector<std::uint8_t>;
using UEPExp::kKindCommand;
using UEPExp::kKindMode7;
using UEPExp::kKindStop;

// The designs that the tests make or read end up in m_group, and write() starts from the first one
// held there. Tests therefore swap in a new CTestGroup when the designs of one step must not take
// part in the next. A raw CDesign pointer taken from a group is of no use after that swap.
class UepExp : public UepDesignTest {
protected:
    // Reads the whole stream; the designs are held by the test group.
    std::vector<UEPExp::CDesign*> read(const Bytes& bytes)
    {
        auto* first = new UEPExp::CDesign(nullptr);
        UEPExp::CExpRecordReader stream(bytes.data(), bytes.size());
        // One call can yield several designs: readDesigns fills the first, and the further ones
        // are chained behind it and reached through getNext. The file name goes along because a
        // warning about the stream quotes it.
        first->readDesigns(stream, "test.exp");
        std::vector<UEPExp::CDesign*> designs;
        for (UEPExp::CDesignContainer* design = first; design != nullptr;) {
            // The link is read before hold is called, so the walk does not depend on what the
            // group does to the design's place in a list.
            UEPExp::CDesignContainer* next = design->getNext();
            m_group->hold(*design);
            designs.push_back(design->asDesign());
            design = next;
        }
        return designs;
    }

    // With keepEveryPoint the writer uses long moves where plain jump records would be collapsed
    // or dropped by the reader. A write that fails marks the test as failed, yet the buffer is
    // still returned and the caller goes on to compare it.
    Bytes write(bool keepEveryPoint = false)
    {
        Bytes out;
        EXPECT_TRUE(UEPExp::writeExpStream(m_group->firstHeld(), out, keepEveryPoint));
        return out;
    }
};

// The expected value is nested: the designs of the stream, the layers of a design, the points of a
// layer. Points are absolute positions, although the records hold steps from the point before.
struct SReadCase {
    const char* name;
    Bytes bytes;
    std::vector<std::vector<LayerPoints>> designs;
};

// A record is a pair of signed steps, and 0x80 as its first byte announces an escape. The start
// point (0,0) exists before a record is read. It becomes a stitch when the very first record is a
// stitch that moves; after a jump, a long move or an idle command it stays a jump.
TEST_F(UepExp, read_recordsGiveLayersPointsAndDesigns)
{
    // Three rows traced. Run of jumps: 5, then 5+3=8 and 8+4=12, of which just 12 is kept, then
    // 17. Long move: each coordinate is its high byte times 256 plus its low byte, both signed, so
    // 01 FF is 256-1=255 and FF 00 is -256. Trim after jumps: the stitch at 5 becomes kKindStop
    // although the position is already 15, because the cut belongs to the last stitch and not to
    // the last point.
    const std::vector<SReadCase> cases = {
        {"end mark alone keeps the start point", {0x80, 0x10, 0x00, 0x00}, {{{{0, 0, J}}}}},
        {"colour change starts a layer",
         {0x05, 0x03, 0x80, 0x01, 0x0A, 0x00, 0x02, 0x02, 0x80, 0x10},
         {{{{0, 0, S}, {5, 3, S}}, {{15, 3, J}, {17, 5, S}}}}},
        {"a run of jumps collapses to its end",
         {0x05, 0x00, 0x80, 0x02, 0x03, 0x00, 0x80, 0x04, 0x04, 0x00, 0x05, 0x00},
         {{{{0, 0, S}, {5, 0, S}, {12, 0, J}, {17, 0, S}}}}},
        {"jumps right after a colour change are kept",
         {0x05, 0x00, 0x80, 0x01, 0x01, 0x00, 0x80, 0x02, 0x01, 0x00, 0x01, 0x00},
         {{{{0, 0, S}, {5, 0, S}}, {{6, 0, J}, {7, 0, J}, {8, 0, S}}}}},
        {"long move",
         {0x80, 0x82, 0x01, 0xFF, 0xFF, 0x00, 0x01, 0x01},
         {{{{0, 0, J}, {255, -256, J}, {256, -255, S}}}}},
        {"an unknown escape changes nothing", {0x80, 0x00, 0x05, 0x00}, {{{{0, 0, J}, {5, 0, S}}}}},
        {"no end mark: every whole record counts", {0x05, 0x03, 0x06, 0x06}, {{{{0, 0, S}, {5, 3, S}, {11, 9, S}}}}},
        {"a trailing jump goes, with its layer", {0x05, 0x00, 0x80, 0x01, 0x02, 0x00}, {{{{0, 0, S}, {5, 0, S}}}}},
        {"a trailing jump in a layer goes", {0x05, 0x00, 0x80, 0x02, 0x02, 0x00}, {{{{0, 0, S}, {5, 0, S}}}}},
        {"a trim cuts the thread after the last stitch and adds no point; a command adds one",
         {0x05, 0x00, 0x80, 0x80, 0x07, 0x00, 0x80, 0x80, 0x20, 0x00, 0x80, 0x80, 0x09, 0x00, 0x05, 0x00},
         {{{{0, 0, S}, {5, 0, kKindStop}, {5, 0, kKindCommand}, {10, 0, S}}}}},
        {"a trim after jumps cuts after the stitch before them",
         {0x05, 0x00, 0x80, 0x02, 0x0A, 0x00, 0x80, 0x80, 0x07, 0x00, 0x05, 0x00},
         {{{{0, 0, S}, {5, 0, kKindStop}, {15, 0, J}, {20, 0, S}}}}},
        {"a trim of a layer without a stitch cuts nothing",
         {0x05, 0x00, 0x80, 0x01, 0x0A, 0x00, 0x80, 0x02, 0x01, 0x00, 0x80, 0x80, 0x07, 0x00, 0x05, 0x00},
         {{{{0, 0, S}, {5, 0, S}}, {{15, 0, J}, {16, 0, J}, {21, 0, S}}}}},
        {"a command that is no trim does nothing, and keeps the start a jump",
         {0x80, 0x80, 0x00, 0x00, 0x05, 0x00},
         {{{{0, 0, J}, {5, 0, S}}}}},
        {"a stop on a layer's lone point does nothing",
         {0x80, 0x80, 0x07, 0x00, 0x05, 0x00},
         {{{{0, 0, J}, {5, 0, S}}}}},
        {"mode 7 lasts until an escape",
         {0x80, 0xA1, 0x02, 0x00, 0x03, 0x00, 0x80, 0x10, 0x09, 0x09},
         {{{{0, 0, J}, {2, 0, kKindMode7}, {5, 0, kKindMode7}}}}},
        {"nothing after the end mark is read",
         {0x01, 0x00, 0x80, 0x81, 0x00, 0x00, 0x05, 0x05},
         {{{{0, 0, S}, {1, 0, S}}}}},
        {"a stop after a colour change starts a further design",
         {0x05, 0x00, 0x80, 0x04, 0x0A, 0x00, 0x80, 0x01, 0x00, 0x00, 0x80, 0x80, 0x07, 0x00, 0x03, 0x00, 0x80, 0x81},
         {{{{0, 0, S}, {5, 0, S}}}, {{{15, 0, S}, {18, 0, S}}}}},
    };
    for (const SReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new group for each row drops the designs of the row before, so their points do not add
        // up in the coordinate pool.
        m_group = std::make_unique<CTestGroup>();
        const std::vector<UEPExp::CDesign*> designs = read(c.bytes);
        // The last row is the one with two designs. The jump goes from 5 to 15, the colour change
        // without a step opens a layer there, and the stop on that fresh layer makes it the start
        // of a further design, which goes on to 18. The jump that led there trails in the first
        // design and is dropped from it.
        ASSERT_EQ(designs.size(), c.designs.size());
        for (std::size_t i = 0; i < designs.size(); ++i) {
            EXPECT_EQ(layersOf(designs[i]), c.designs[i]) << "design " << i;
            // This counts records drained for want of coordinates. Unknown escapes and commands
            // without effect do not raise it, so 0 is right for those rows as well.
            EXPECT_EQ(designs[i]->getSkippedRecordCount(), 0);
        }
    }
    // Checked once after the loop: the row with the escape 80 00 adds no point, so the trace is
    // the one sign that the record was noticed.
    EXPECT_TRUE(traceHas("UEPExp/Warning/Default> Unknown Token in EXP-Stream"));
}

// The stream says that the colour changes but not to what, so the reader has to work out each
// layer's colour from the layer before it.
TEST_F(UepExp, read_colourChangesDeriveTheNextThread)
{
    // The changes use the codes 01, 03 and 05, which all act as a colour change. A stitch follows
    // each one, since a last layer that holds nothing but the jump of its colour change would be
    // dropped.
    const std::vector<UEPExp::CDesign*> designs = read({0x01, 0x00, 0x80, 0x01, 0x00, 0x00, 0x01, 0x00, 0x80, 0x03,
                                                        0x00, 0x00, 0x01, 0x00, 0x80, 0x05, 0x00, 0x00, 0x01, 0x00});
    ASSERT_EQ(designs.size(), 1U);
    std::vector<std::vector<int>> colours;
    for (const UEPExp::CStopLayer* layer = designs[0]->getFirstStopLayer(); layer != nullptr;
         layer = layer->getNext()) {
        colours.push_back({layer->getRed(), layer->getGreen(), layer->getBlue()});
    }
    // Each channel goes on modulo 255.
    const std::vector<std::vector<int>> expected = {{255, 30, 150}, {60, 120, 230}, {120, 210, 55}, {180, 45, 135}};
    // The steps are +60, +90 and +80. Red goes from 255 to 315, which gives 60; blue goes from 150
    // to 230 and then to 310, which gives 55. As the divisor is 255 and not 256, a sum of exactly
    // 255 would give 0.
    EXPECT_EQ(colours, expected);
}

TEST_F(UepExp, read_anOddTrailingByteIsLeftOut_withOneWarningNamingTheFile)
{
    // 05 00 is a whole record; the 03 at offset 2 has no second byte, and that offset is the one
    // the warning must name.
    const std::vector<UEPExp::CDesign*> designs = read({0x05, 0x00, 0x03});
    ASSERT_EQ(designs.size(), 1U);
    EXPECT_EQ(layersOf(designs[0]), (std::vector<LayerPoints>{{{0, 0, S}, {5, 0, S}}}));
    EXPECT_EQ(designs[0]->getSkippedRecordCount(), 0);
    const std::string warning =
        "UEPExp/Warning/Default> CDesign: test.exp ends inside a record at offset 2; the "
        "designs keep the records before it";
    ASSERT_TRUE(traceHas(warning)) << m_trace;
    // The first and the last place of the prefix are the same exactly when it occurs once, so this
    // also rules out a second message of another kind.
    EXPECT_EQ(m_trace.find("UEPExp/"), m_trace.rfind("UEPExp/")) << m_trace;
}

// Here the design reads itself through ISerializable from a byte stream object instead of being
// given a CExpRecordReader. The same records must give the same designs, and a byte left over at
// the end must not put the stream object into an error state.
TEST_F(UepExp, serialisableRead_takesTheStreamersBytes_andReportsADamagedStream)
{
    struct SCase {
        const char* name;
        Bytes bytes;
        std::vector<std::vector<LayerPoints>> designs;
        std::int32_t state;
    };
    // In the first row the colour change without a step opens a layer at (5,0), and the stop
    // straight after it turns that layer into the start of the second design. The stitch 03 00
    // follows directly and moves, so that start is a stitch and the next point is (8,0).
    const std::vector<SCase> cases{
        {"two designs",
         {0x05, 0x00, 0x80, 0x01, 0x00, 0x00, 0x80, 0x80, 0x07, 0x00, 0x03, 0x00},
         {{{{0, 0, S}, {5, 0, S}}}, {{{5, 0, S}, {8, 0, S}}}},
         SERI::kStateGood},
        {"a cut record is left out", {0x05, 0x00, 0x03}, {{{{0, 0, S}, {5, 0, S}}}}, SERI::kStateGood},
    };
    for (const SCase& c : cases) {
        SERI::CBinaryBufferReader bytes(c.bytes.data(), static_cast<std::int32_t>(c.bytes.size()));
        SERI::CByteStream2Obj in(bytes);
        auto* first = new UEPExp::CDesign(nullptr);
        SERI::ISerializable& serialisable = *first;
        EXPECT_STREQ(serialisable.getName(), "CDesign");
        // CDesign has a getName from ISerializable and another from IDesign, so the cast chooses
        // which is meant. The first gives the class name used in streams, the second the design's
        // own name, which is null for a design just made.
        EXPECT_EQ(static_cast<UEPI::IDesign*>(first)->getName(), nullptr);
        serialisable.read(in);
        EXPECT_EQ(in.getState(), c.state) << c.name;
        std::vector<std::vector<LayerPoints>> designs;
        for (UEPExp::CDesignContainer* design = first; design != nullptr;) {
            UEPExp::CDesignContainer* next = design->getNext();
            designs.push_back(layersOf(design->asDesign()));
            m_group->hold(*design);
            design = next;
        }
        EXPECT_EQ(designs, c.designs) << c.name;
    }
}

// Unlike reading, writing through ISerializable is turned down. Three things have to agree: the
// stream's state shows the error, no byte has reached the target, and the trace says why. A caller
// that looks at the state alone thus learns of it.
TEST_F(UepExp, serialisableWrite_ofASingleDesign_isAWriteError)
{
    UEPExp::CDesign* design = makeDesign({{{0, 0, S}, {5, 0, S}}});
    std::string target;
    SERI::CBinaryBufferWriter bytes(target);
    SERI::CObj2ByteStream out(bytes);
    static_cast<SERI::ISerializable*>(design)->write(out);
    EXPECT_EQ(out.getState(), SERI::kStateReadWriteError);
    EXPECT_TRUE(target.empty());
    EXPECT_TRUE(traceHas("UEPExp/Error/Default> CDesign: a single design is not written"));
}

TEST_F(UepExp, read_shortOfCoordinates_drainsTheRestAsSkippedRecords)
{
    UEPExp::CStitchCoordPool small(1000);
    // The pool instance is global to the library and now points to an object on this test's stack.
    // It has to be set back to m_pool before the test returns, or later tests would use a pool
    // that is gone.
    UEPExp::CStitchCoordPool::setInstance(&small);
    Bytes bytes;
    for (int i = 0; i < 1500; ++i) {
        bytes.insert(bytes.end(), {0x01, 0x01});
    }
    {
        const std::vector<UEPExp::CDesign*> designs = read(bytes);
        // The pool of 1000 holds the start point and the points of 999 records. Record 1000 is the
        // one refused and is not itself counted, which leaves 1500-1000=500 skipped records. What
        // was read before stays as one design.
        ASSERT_EQ(designs.size(), 1U);
        // Point 1001 (record 1000) is refused; the records after it are drained.
        EXPECT_EQ(designs[0]->getSkippedRecordCount(), 500);
        // Replacing the group releases the design while the small pool still exists, so the count
        // after it shows whether every point was given back.
        m_group = std::make_unique<CTestGroup>();
    }
    EXPECT_EQ(small.getUsedCount(), 0);
    UEPExp::CStitchCoordPool::setInstance(m_pool.get());
}

// A start stitch gets a record of its own only where the next record cannot imply it. The first
// design's is implied by the moving stitch 05 00; the second design's is followed by a command, so
// 00 00 is written for it. Commands and trims carry no step, which is why a cut stitch or a
// command off its predecessor first needs a stitch or jump record to get there.
TEST_F(UepExp, write_designsGetTheirRecordsAndTheRecordsBetweenThem)
{
    makeDesign({{{0, 0, S}, {5, 0, S}, {8, 2, J}, {9, 2, S}, {9, 2, kKindStop}, {12, 2, kKindStop}},
                {{20, 2, J}, {21, 3, S}}});
    makeDesign({{{32, 2, S}, {33, 2, kKindCommand}, {34, 3, kKindMode7}}});
    const Bytes expected = {0x05, 0x00, 0x80, 0x02, 0x03, 0x02, 0x01, 0x00,  // stitch, jump, stitch
                            0x00, 0x00, 0x80, 0x80, 0x07, 0x00,              // a cut stitch in place: stitch and trim
                            0x03, 0x00, 0x80, 0x80, 0x07, 0x00,              // a cut stitch off its predecessor
                            0x80, 0x01, 0x08, 0x00, 0x01, 0x01,              // the next layer, a stitch
                            0x80, 0x04, 0x0B, 0xFF,                          // to the next design (+11, -1)
                            0x80, 0x01, 0x00, 0x00, 0x80, 0x80, 0x07, 0x00,  // a further design
                            0x00, 0x00,                                      // its start stitch, in place
                            0x80, 0x02, 0x01, 0x00, 0x80, 0x80, 0x20, 0x00,  // a command off its predecessor
                            0x80, 0xA1, 0x01, 0x01,                          // mode 7
                            0x80, 0x81};
    EXPECT_EQ(write(), expected);
}

// The gap runs from the last point of the first design, (10,0), to the first point of the second,
// (30,0): 20 units, written as 14. The later 0A 00 does two jobs: it reaches (40,0) and makes
// (30,0) a stitch when read.
TEST_F(UepExp, write_aSecondDesignTwentyUnitsRight)
{
    makeDesign({{{0, 0, S}, {10, 0, S}}});
    makeDesign({{{30, 0, S}, {40, 0, S}}});
    const Bytes expected = {0x0A, 0x00, 0x80, 0x04, 0x14, 0x00, 0x80, 0x01, 0x00,
                            0x00, 0x80, 0x80, 0x07, 0x00, 0x0A, 0x00, 0x80, 0x81};
    EXPECT_EQ(write(), expected);
}

TEST_F(UepExp, write_thenRead_givesTheSamePoints)
{
    // Designs far apart need several jump records. Every step fits a
    // record, so no hidden points are written.
    makeDesign(
        {{{0, 0, S}, {100, 50, S}, {-20, 50, S}, {-20, 60, kKindStop}, {-10, 60, S}}, {{-10, 70, J}, {0, 70, S}}});
    // From (0,70) the step to this design is 300,-360, and the next design lies 690 away in y,
    // which takes at least six records of 127. Inside the designs the largest step is -120, within
    // a signed byte.
    makeDesign({{{300, -290, S}, {310, -290, S}}});
    makeDesign({{{300, 400, S}, {301, 400, S}}});
    const std::vector<std::vector<LayerPoints>> expected = {
        {{{0, 0, S}, {100, 50, S}, {-20, 50, S}, {-20, 60, kKindStop}, {-10, 60, S}}, {{-10, 70, J}, {0, 70, S}}},
        {{{300, -290, S}, {310, -290, S}}},
        {{{300, 400, S}, {301, 400, S}}}};
    const Bytes bytes = write();
    m_group = std::make_unique<CTestGroup>();
    const std::vector<UEPExp::CDesign*> designs = read(bytes);
    ASSERT_EQ(designs.size(), expected.size());
    for (std::size_t i = 0; i < designs.size(); ++i) {
        // The hidden points are taken out of the design itself, so layersOf then compares just
        // what the source designs held.
        UEPExp::CStitchIterator(designs[i]->getFirstStopLayer()).removeHiddenPoints();
        EXPECT_EQ(layersOf(designs[i]), expected[i]) << "design " << i;
    }
}

struct SStartCase {
    const char* name;
    // The layers are appended one by one to an empty design, so the same row can be built afresh
    // for both writers.
    std::vector<LayerPoints> design;
    // As the plain writer writes them (the snapshot's writer may write jumps as long moves).
    Bytes bytes;
    // What a reader makes of them: the design itself, or it with a jump in
    // place before a stitch that no moving stitch record can start.
    std::vector<LayerPoints> read;
    // What it makes of the snapshot's stream, which adds no point: such a
    // stitch is read as the jump in its place.
    std::vector<LayerPoints> readPointForPoint;
};

// The rule behind the rows: the reader begins with a jump and makes it a stitch if a moving stitch
// record comes first. Where that cannot happen, the plain writer adds 00 00 and the reader returns
// two points in one place, a jump and a stitch. A start jump before a moving stitch needs the
// opposite help, the command 80 80 00 00, which does nothing but come first.
TEST_F(UepExp, write_keepsTheKindOfEachDesignsStartPoint_andReadsBackItsStitches)
{
    using UEPExp::kKindJump;
    // The last row shows that the rule covers a design's start and not a layer's. The colour
    // change 80 01 04 00 goes from 5 to 9 and leaves a jump there, which the moving stitch 01 00
    // would not turn into a stitch. The plain writer therefore puts 00 00 between them, and the
    // layer reads back with one point more.
    const std::vector<SStartCase> cases = {
        {"a start jump before a stitch: a command that does nothing keeps it a jump",
         {{{0, 0, J}, {5, 0, S}}},
         {0x80, 0x80, 0x00, 0x00, 0x05, 0x00, 0x80, 0x81},
         {{{0, 0, J}, {5, 0, S}}},
         {{{0, 0, J}, {5, 0, S}}}},
        {"a start stitch before a stitch",
         {{{0, 0, S}, {5, 0, S}}},
         {0x05, 0x00, 0x80, 0x81},
         {{{0, 0, S}, {5, 0, S}}},
         {{{0, 0, S}, {5, 0, S}}}},
        {"a start jump before a jump",
         {{{0, 0, J}, {5, 0, J}, {6, 0, S}}},
         {0x80, 0x02, 0x05, 0x00, 0x01, 0x00, 0x80, 0x81},
         {{{0, 0, J}, {5, 0, J}, {6, 0, S}}},
         {{{0, 0, J}, {5, 0, J}, {6, 0, S}}}},
        {"a start jump before a stitch in place",
         {{{0, 0, J}, {0, 0, S}}},
         {0x00, 0x00, 0x80, 0x81},
         {{{0, 0, J}, {0, 0, S}}},
         {{{0, 0, J}, {0, 0, S}}}},
        {"a start stitch before a jump: the stitch in place after a jump",
         {{{0, 0, S}, {5, 0, J}, {6, 0, S}}},
         {0x00, 0x00, 0x80, 0x02, 0x05, 0x00, 0x01, 0x00, 0x80, 0x81},
         {{{0, 0, J}, {0, 0, S}, {5, 0, J}, {6, 0, S}}},
         {{{0, 0, J}, {5, 0, J}, {6, 0, S}}}},
        {"a start stitch before a stitch in place keeps both",
         {{{0, 0, S}, {0, 0, S}, {4, 0, S}}},
         {0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x80, 0x81},
         {{{0, 0, J}, {0, 0, S}, {0, 0, S}, {4, 0, S}}},
         {{{0, 0, J}, {0, 0, S}, {4, 0, S}}}},
        {"a single stitch", {{{0, 0, S}}}, {0x00, 0x00, 0x80, 0x81}, {{{0, 0, J}, {0, 0, S}}}, {{{0, 0, J}}}},
        {"a single jump", {{{0, 0, J}}}, {0x80, 0x81}, {{{0, 0, J}}}, {{{0, 0, J}}}},
        {"a cut start stitch",
         {{{0, 0, kKindStop}, {5, 0, S}}},
         {0x00, 0x00, 0x80, 0x80, 0x07, 0x00, 0x05, 0x00, 0x80, 0x81},
         {{{0, 0, J}, {0, 0, kKindStop}, {5, 0, S}}},
         {{{0, 0, S}, {5, 0, S}}}},
        {"a layer that starts with a stitch gets it after its colour change",
         {{{0, 0, S}, {5, 0, S}}, {{9, 0, S}, {10, 0, S}}},
         {0x05, 0x00, 0x80, 0x01, 0x04, 0x00, 0x00, 0x00, 0x01, 0x00, 0x80, 0x81},
         {{{0, 0, S}, {5, 0, S}}, {{9, 0, J}, {9, 0, S}, {10, 0, S}}},
         {{{0, 0, S}, {5, 0, S}}, {{9, 0, J}, {10, 0, S}}}},
    };
    for (const SStartCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool keepEveryPoint : {false, true}) {
            m_group = std::make_unique<CTestGroup>();
            // An initializer_list cannot be built from a vector at run time, so the design starts
            // out empty and gets its layers through appendStopLayer.
            std::initializer_list<LayerPoints> none{};
            UEPExp::CDesign* design = makeDesign(none);
            for (const LayerPoints& layer : c.design) {
                design->appendStopLayer(makeLayer(layer));
            }
            const Bytes bytes = write(keepEveryPoint);
            if (!keepEveryPoint) {
                EXPECT_EQ(bytes, c.bytes);
            }
            m_group = std::make_unique<CTestGroup>();
            const std::vector<UEPExp::CDesign*> designs = read(bytes);
            ASSERT_EQ(designs.size(), 1U);
            EXPECT_EQ(layersOf(designs[0]), keepEveryPoint ? c.readPointForPoint : c.read) << keepEveryPoint;
        }
    }
}

// The second design's start stitch stands before a jump, so it needs the record 00 00 and comes
// back as a jump and a stitch at (20,0). The first design's start stands before a moving stitch
// and comes back as a single point.
TEST_F(UepExp, write_aFurtherDesignsStartStitchIsKept)
{
    makeDesign({{{0, 0, S}, {5, 0, S}}});
    makeDesign({{{20, 0, S}, {20, 10, UEPExp::kKindJump}, {21, 10, S}}});
    const Bytes bytes = write();
    m_group = std::make_unique<CTestGroup>();
    const std::vector<UEPExp::CDesign*> designs = read(bytes);
    ASSERT_EQ(designs.size(), 2U);
    EXPECT_EQ(layersOf(designs[0]), (std::vector<LayerPoints>{{{0, 0, S}, {5, 0, S}}}));
    EXPECT_EQ(layersOf(designs[1]), (std::vector<LayerPoints>{{{20, 0, J}, {20, 0, S}, {20, 10, J}, {21, 10, S}}}));
}

// The reader collapses plain jumps in a row but keeps long moves apart, and it drops a jump that
// ends a design. Something else therefore has to stand last and be dropped in its place: between
// designs that is the long move to the next one, and at the end of the stream a long move by 0,0.
TEST_F(UepExp, writeKeepingEveryPoint_aJumpAfterAJumpIsALongMove_andATrailingJumpIsShielded)
{
    using UEPExp::kKindJump;
    makeDesign({{{0, 0, S}, {5, 0, S}, {8, 2, kKindJump}, {-100, 2, kKindJump}, {-99, 2, S}, {-50, 3, kKindJump}}});
    makeDesign({{{300, 3, S}, {301, 3, S}, {310, 3, kKindJump}}});
    // The long values follow the signed-byte rule of the reader: 00 94 is 0*256 + (148-256) =
    // -108, from x 8 to -100, and 01 5E is 256+94 = 350, from x -50 to 300.
    const Bytes expected = {0x05, 0x00, 0x80, 0x02, 0x03, 0x02,  // stitch, jump
                            0x80, 0x82, 0x00, 0x94, 0x00, 0x00,  // a jump after a jump: a long move by -108, 0
                            0x01, 0x00, 0x80, 0x02, 0x31, 0x01,  // stitch, the design's last jump
                            0x80, 0x82, 0x01, 0x5E, 0x00, 0x00,  // to the next design (+350, 0): one long move
                            0x80, 0x01, 0x00, 0x00, 0x80, 0x80, 0x07, 0x00,  // a further design
                            0x01, 0x00, 0x80, 0x02, 0x09, 0x00,              // stitch, the last jump
                            0x80, 0x82, 0x00, 0x00, 0x00, 0x00,              // a zero long move before the end
                            0x80, 0x81};
    const Bytes bytes = write(true);
    EXPECT_EQ(bytes, expected);

    // Read back point for point: the jumps stay where the plain writer's
    // stream would collapse or drop them.
    const std::vector<std::vector<LayerPoints>> points = {
        {{{0, 0, S}, {5, 0, S}, {8, 2, J}, {-100, 2, J}, {-99, 2, S}, {-50, 3, J}}},
        {{{300, 3, S}, {301, 3, S}, {310, 3, J}}}};
    m_group = std::make_unique<CTestGroup>();
    const std::vector<UEPExp::CDesign*> designs = read(bytes);
    ASSERT_EQ(designs.size(), points.size());
    for (std::size_t i = 0; i < designs.size(); ++i) {
        EXPECT_EQ(layersOf(designs[i]), points[i]) << "design " << i;
    }
}

// An INF block of the given records (name, third text, red, green, blue, number).
struct SInfRecord {
    // Becomes a layer's first text. A record whose name is empty is passed over and uses up no
    // layer.
    std::string name;
    std::string third;
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    // Stored as a 16-bit value, but it reaches the layer as decimal digits in the second text.
    std::uint16_t number;
};

// Builds a block with a 16-byte header and big-endian values: the size counted from byte 8 is
// patched into bytes 8 to 11 and the number of records into 12 to 15. Just the low two bytes of
// both are filled in, so this helper is meant for blocks and counts below 65,536.
Bytes infBlock(const std::vector<SInfRecord>& records)
{
    Bytes out = {0, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < records.size(); ++i) {
        const SInfRecord& r = records[i];
        // The 11 is 9 bytes before the name (length 2, number in the list 2, colour 3, thread
        // number 2) and the two zeros that end the texts. The length counts its own two bytes:
        // "Red" with an empty third text gives 3+0+11=14.
        const std::size_t length = r.name.size() + r.third.size() + 11;
        out.insert(out.end(),
                   {static_cast<std::uint8_t>(length >> 8U), static_cast<std::uint8_t>(length),
                    static_cast<std::uint8_t>((i + 1) >> 8U), static_cast<std::uint8_t>(i + 1), r.red, r.green, r.blue,
                    static_cast<std::uint8_t>(r.number >> 8U), static_cast<std::uint8_t>(r.number)});
        out.insert(out.end(), r.name.begin(), r.name.end());
        out.push_back(0);
        out.insert(out.end(), r.third.begin(), r.third.end());
        out.push_back(0);
    }
    const std::size_t rest = out.size() - 8;
    out[10] = static_cast<std::uint8_t>(rest >> 8U);
    out[11] = static_cast<std::uint8_t>(rest);
    out[14] = static_cast<std::uint8_t>(records.size() >> 8U);
    out[15] = static_cast<std::uint8_t>(records.size());
    return out;
}

// Gives one line per layer, such as "200,0,0 Red #1800 Rayon 40". An empty third text leaves the
// space before it at the end of the line, as the expected strings show.
std::vector<std::string> threadsOf(UEPExp::CDesign* design)
{
    std::vector<std::string> threads;
    for (const UEPExp::CStopLayer* layer = design->getFirstStopLayer(); layer != nullptr; layer = layer->getNext()) {
        threads.push_back(std::to_string(layer->getRed()) + "," + std::to_string(layer->getGreen()) + "," +
                          std::to_string(layer->getBlue()) + " " + layer->getText1() + " #" + layer->getText2() + " " +
                          layer->getText3());
    }
    return threads;
}

TEST_F(UepExp, inf_appliesRecordsWithANameToTheLayersInOrder)
{
    UEPExp::CDesign* first = makeDesign({{{0, 0, S}}, {{1, 0, S}}});
    UEPExp::CDesign* second = makeDesign({{{2, 0, S}}});
    // The unnamed record is passed over without taking a layer.
    Bytes block = infBlock({{"Red", "Rayon 40", 200, 0, 0, 1800},
                            {"", "x", 1, 1, 1, 1},
                            {"Blue", "", 0, 0, 200, 7},
                            {"Green", "", 0, 200, 0, 9},
                            {"Beyond", "", 9, 9, 9, 9}});
    // The call on the first design runs on into the next one: Red and Blue fill its two layers,
    // Green goes to the second design's single layer, and Beyond finds no layer left and is
    // dropped without harm.
    first->setupThreadDataFromINFData(block.data(), block.size());
    EXPECT_EQ(threadsOf(first), (std::vector<std::string>{"200,0,0 Red #1800 Rayon 40", "0,0,200 Blue #7 "}));
    EXPECT_EQ(threadsOf(second), (std::vector<std::string>{"0,200,0 Green #9 "}));

    // "inf" before the block is skipped.
    Bytes marked = {'i', 'n', 'f'};
    const Bytes yellow = infBlock({{"Yellow", "", 250, 250, 0, 3}});
    marked.insert(marked.end(), yellow.begin(), yellow.end());
    second->setupThreadDataFromINFData(marked.data(), marked.size());
    EXPECT_EQ(threadsOf(second), (std::vector<std::string>{"250,250,0 Yellow #3 "}));
}

TEST_F(UepExp, inf_damagedBlocksChangeNothingThatIsNotInside)
{
    struct SCase {
        const char* name;
        Bytes block;
        std::vector<std::string> threads;
        bool warned;
    };
    // Red's record takes 14 bytes from 16 and Blue's 15 bytes from 30, 45 in all. With 3 bytes cut
    // off, Blue's length reaches past the end, so Red is applied and Blue is not.
    const Bytes good = infBlock({{"Red", "", 200, 0, 0, 1}, {"Blue", "", 0, 0, 200, 2}});
    Bytes cutSecond(good.begin(), good.end() - 3);
    Bytes zeroLength = good;
    zeroLength[16] = 0;
    zeroLength[17] = 0;
    zeroLength[12] = 0xFF;  // a count of billions must not spin on a record of length 0
    Bytes farStart = good;
    // Byte 4 is the top byte of the value that says where the records begin, so the start now lies
    // far past the 45 bytes.
    farStart[4] = 0xFF;
    Bytes unterminated = infBlock({{"Red", "", 200, 0, 0, 1}});
    // Both zeros turned into text: the name runs past its record.
    unterminated[16 + 9 + 3] = 'x';
    unterminated[16 + 9 + 4] = 'y';
    const std::vector<SCase> cases = {
        {"26 bytes are refused",
         Bytes(good.begin(), good.begin() + 26),
         {"0,0,0 Default # ", "0,0,0 Default # "},
         true},
        {"a record cut by the block's end ends the walk", cutSecond, {"200,0,0 Red #1 ", "0,0,0 Default # "}, false},
        {"a record of length 0 ends the walk", zeroLength, {"0,0,0 Default # ", "0,0,0 Default # "}, false},
        {"records beginning past the block", farStart, {"0,0,0 Default # ", "0,0,0 Default # "}, false},
        {"a name not ending in its record", unterminated, {"0,0,0 Default # ", "0,0,0 Default # "}, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_group = std::make_unique<CTestGroup>();
        // Text collected in an earlier row is dropped, so the warning of the first row cannot
        // count for the later ones.
        m_trace.clear();
        takeTrace();
        UEPExp::CDesign* design = makeDesign({{{0, 0, S}}, {{1, 0, S}}});
        design->setupThreadDataFromINFData(c.block.data(), c.block.size());
        EXPECT_EQ(threadsOf(design), c.threads);
        // Just the block refused at the door is warned about; a walk that ends early does so
        // silently and keeps what it has applied so far.
        EXPECT_EQ(traceHas("UEPExp/Warning/Default> CDesign::setupThreadDataFromINFData: invalid inf-data format!"),
                  c.warned);
    }
}

TEST_F(UepExp, inf_threeHundredLayersSurviveARoundTrip)
{
    std::initializer_list<LayerPoints> none{};
    UEPExp::CDesign* source = makeDesign(none);
    for (int i = 0; i < 300; ++i) {
        UEPExp::CStopLayer* layer = makeLayer({{static_cast<float>(i), 0, S}});
        // The casts wrap at 256, so layer 299 gets red 43, green 2093-2048=45 and blue 212.
        // Neighbouring layers differ in all three channels, and a record applied one layer off
        // would show.
        layer->setRed(static_cast<std::uint8_t>(i));
        layer->setGreen(static_cast<std::uint8_t>(i * 7));
        layer->setBlue(static_cast<std::uint8_t>(255 - i % 256));
        layer->setText1(("Thread " + std::to_string(i)).c_str());
        // The second text must be a number to survive, since the block keeps it as a 16-bit value;
        // 1000 to 1299 fit.
        layer->setText2(std::to_string(1000 + i).c_str());
        layer->setText3(i % 2 == 0 ? "Rayon" : "");
        source->appendStopLayer(layer);
    }
    UEPExp::CStopLayerIterator layers(source);
    const Bytes block = UEPExp::buildInfBlock(layers);
    EXPECT_EQ(block[14], 0x01);  // 300 records: the count takes two bytes
    EXPECT_EQ(block[15], 0x2C);

    UEPExp::CDesign* target = makeDesign(none);
    for (int i = 0; i < 300; ++i) {
        target->appendStopLayer(makeLayer({{static_cast<float>(i), 0, S}}));
    }
    // The target has the same count of layers but none of the source's threads, so equality
    // afterwards can come from the block alone.
    target->setupThreadDataFromINFData(block.data(), block.size());
    EXPECT_EQ(threadsOf(target), threadsOf(source));
}

}  // namespace
}  // namespace uep
