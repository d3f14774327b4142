// The ".exp" export of the stitches the sewing side computed: stitches and jumps, colour changes per segment,
// the securing figure at the end and the names the designs are written under.
#include "USP/CExpExport.h"
#include "USP/ISwcExpGenerator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using USP::SExpDesign;
using USP::SExpExportSettings;
using USP::SExpPattern;
using USP::SExpSegment;
using USP::SExpStitch;
using Calls = std::vector<std::string>;

// Notes every call as text.
class CRecordingGenerator : public USP::ISwcExpGenerator {
public:
    // Only notes the call and does not empty the list. Calls from several runs pile up unless the
    // test clears them itself.
    void clear() override { calls.emplace_back("clear"); }
    void appendStitch(std::int32_t dx, std::int32_t dy) override { note("stitch", dx, dy); }
    void appendJump(std::int32_t dx, std::int32_t dy) override { note("jump", dx, dy); }
    void appendColorChange() override { calls.emplace_back("colour"); }
    void appendEnd() override { calls.emplace_back("finish"); }
    // Reports success and records the name apart from the calls, so "finish" can still be the last
    // entry in calls after a design is stored.
    bool storeDesign(const std::string& fileName) override
    {
        written.push_back(fileName);
        return true;
    }

    // The calls between `clear` and `finish`.
    Calls moves() const
    {
        // Filters by text, so with several runs in the list it returns the moves of all of them in
        // one sequence.
        Calls result;
        for (const std::string& call : calls) {
            if (call != "clear" && call != "finish") {
                result.push_back(call);
            }
        }
        return result;
    }

    Calls calls;
    std::vector<std::string> written;

private:
    void note(const char* what, std::int32_t dx, std::int32_t dy)
    {
        calls.push_back(std::string(what) + " " + std::to_string(dx) + " " + std::to_string(dy));
    }
};

// Takes the stitches by value and moves them in, so a test can pass a braced list without a
// further copy.
SExpSegment segment(std::vector<SExpStitch> stitches, std::int32_t repeat = 1)
{
    SExpSegment made;
    made.repeatCount = repeat;
    made.stitches = std::move(stitches);
    return made;
}

// Type 4 stands for an ordinary pattern in these tests; they pass 44 to get a connecting one.
SExpPattern pattern(std::vector<SExpSegment> segments, std::int32_t type = 4)
{
    SExpPattern made;
    made.type = type;
    made.segments = std::move(segments);
    return made;
}

class UspExpExport : public ::testing::Test {
protected:
    // Builds a new exporter for each run, but the two generators belong to the fixture and keep
    // their records from one run to the next.
    void run(const SExpDesign& design, std::int32_t mode = 1, bool securing = false, bool dedicated = false,
             std::int32_t combinationRepeats = 1)
    {
        SExpExportSettings settings;
        settings.mode = mode;
        settings.securing = securing;
        settings.useDedicatedName = dedicated;
        settings.combinationRepeats = combinationRepeats;
        USP::CExpExport(monochrome, multiColour).run(settings, design);
    }

    CRecordingGenerator monochrome;
    CRecordingGenerator multiColour;
};

TEST_F(UspExpExport, aMoveBeyond12700MicrometresIsAJumpAndAZeroStitch)
{
    SExpDesign design;
    // The first stitch only starts the design; each move is emitted at the stitch after it.
    design.patterns = {pattern({segment({{0, 0}, {12700, 0}, {12701, -5}, {10, 10}, {0, 0}})})};
    run(design);
    // The limit itself is still a stitch: 12700 passes, 12701 becomes a jump followed by a zero
    // stitch. The closing {0, 0} only pushes out {10, 10} and is not emitted itself.
    const Calls expected{"stitch 0 0", "stitch 12700 0", "jump 12701 -5", "stitch 0 0", "stitch 10 10"};
    EXPECT_EQ(monochrome.moves(), expected);
    EXPECT_EQ(multiColour.moves(), expected);
    EXPECT_EQ(monochrome.calls.front(), "clear");
    EXPECT_EQ(monochrome.calls.back(), "finish");
}

TEST_F(UspExpExport, theMoveAfterAConnectingPatternIsAJump)
{
    SExpDesign design;
    // The first stitch of a later segment is added to the move still waiting: 100 0 and 5 5 give
    // 105 5, and 200 0 and 7 7 give 207 7. The jump therefore comes from the pattern's type, as
    // 105 is far below the length limit.
    design.patterns = {pattern({segment({{0, 0}, {100, 0}})}), pattern({segment({{5, 5}, {200, 0}})}, 44),
                       pattern({segment({{7, 7}, {300, 0}, {1, 1}})})};
    run(design, 2);
    // A move is emitted at the stitch after it: the one emitted inside the
    // connecting pattern (the move into it) is a jump, the next pattern's
    // first move a stitch again.
    EXPECT_EQ(monochrome.moves(), (Calls{"stitch 0 0", "jump 105 5", "stitch 0 0", "stitch 207 7", "stitch 300 0"}));
    // The colour change comes after the move that leads into the new segment, so it follows 105 5
    // with its zero stitch, and then 207 7.
    EXPECT_EQ(multiColour.moves(),
              (Calls{"stitch 0 0", "jump 105 5", "stitch 0 0", "colour", "stitch 207 7", "colour", "stitch 300 0"}))
        << "a colour change between segments, in the multi-colour design only";
}

TEST_F(UspExpExport, oneSegmentHasNoColourChangeSoOnlyTheMonochromeDesignIsWritten)
{
    SExpDesign design;
    design.title = "AB";
    design.patterns = {pattern({segment({{0, 0}, {100, 0}, {100, 0}})})};
    // Both modes can write a multi-colour design, but with a single segment they must fall back to
    // the monochrome one.
    for (const std::int32_t mode : {2, 3}) {
        monochrome.written.clear();
        multiColour.written.clear();
        run(design, mode);
        EXPECT_EQ(monochrome.written, std::vector<std::string>{"Sew-Stitch-Monochrome.exp"}) << mode;
        EXPECT_TRUE(multiColour.written.empty()) << mode;
    }
    monochrome.written.clear();
    // Modes 0 and 7 store no monochrome file. Both runs are checked together by the one empty
    // list.
    run(design, 0);
    run(design, 7);
    EXPECT_TRUE(monochrome.written.empty());
}

TEST_F(UspExpExport, twoSegmentsWriteBothDesignsInModeThree)
{
    SExpDesign design;
    design.title = "Leaf";
    design.patterns = {pattern({segment({{0, 0}, {100, 0}}), segment({{0, 0}, {100, 0}})})};
    // With the dedicated name switched on, the title and an underscore are put in front of the
    // fixed names.
    run(design, 3, false, true);
    EXPECT_EQ(multiColour.written, std::vector<std::string>{"Leaf_Sew-Stitch-Multi-Color.exp"});
    EXPECT_EQ(monochrome.written, std::vector<std::string>{"Leaf_Sew-Stitch-Monochrome.exp"});
    multiColour.written.clear();
    monochrome.written.clear();
    // Mode 2 writes the multi-colour design alone once there is a colour change. The title is
    // still "Leaf", but without the dedicated flag it is not used.
    run(design, 2);
    EXPECT_EQ(multiColour.written, std::vector<std::string>{"Sew-Stitch-Multi-Color.exp"});
    EXPECT_TRUE(monochrome.written.empty());
}

// Each figure's moves add up to zero, so the needle ends where the seam ended. For the stroke 0
// 400: 300 - 600 + 300 = 0 in x and -300 + 0 + 300 = 0 in y, then a zero stitch closes it.
TEST_F(UspExpExport, theSecuringFigureFollowsTheLastLongStroke)
{
    struct SCase {
        const char* name;
        SExpStitch stroke;
        Calls figure;
    };
    // The figure turns with the stroke. The last case is about 352 long (249 in both directions)
    // and gets no figure, while strokes of 400 and about 424 do.
    const std::vector<SCase> cases{
        {"along the seam (180 degrees)",
         {0, 400},
         {"stitch 300 -300", "stitch -600 0", "stitch 300 300", "stitch 0 0"}},
        {"backwards (0 degrees)", {0, -400}, {"stitch -300 300", "stitch 600 0", "stitch -300 -300", "stitch 0 0"}},
        {"across (90 degrees)", {400, 0}, {"stitch -300 -300", "stitch 0 600", "stitch 300 -300", "stitch 0 0"}},
        {"across (270 degrees)", {-400, 0}, {"stitch 300 300", "stitch 0 -600", "stitch -300 300", "stitch 0 0"}},
        {"diagonal (45 degrees)", {300, -300}, {"stitch -300 0", "stitch 300 300", "stitch 0 -300", "stitch 0 0"}},
        {"too short", {249, 249}, {}},
    };
    for (const SCase& item : cases) {
        SExpDesign design;
        // The stroke is emitted at the stitch after it.
        design.patterns = {pattern({segment({{0, 0}, item.stroke, {1, 1}})})};
        // Needed because moves() reads all recorded calls; without it the figures of earlier cases
        // would be part of this result.
        monochrome.calls.clear();
        multiColour.calls.clear();
        run(design, 1, true);
        // The opening zero stitch and the stroke itself come first. The trailing {1, 1} serves
        // only to push the stroke out and must not appear.
        const Calls base{"stitch 0 0",
                         "stitch " + std::to_string(item.stroke.dx) + " " + std::to_string(item.stroke.dy)};
        Calls expected = base;
        expected.insert(expected.end(), item.figure.begin(), item.figure.end());
        EXPECT_EQ(monochrome.moves(), expected) << item.name;
        EXPECT_EQ(multiColour.moves(), expected) << item.name;
    }
}

TEST_F(UspExpExport, modeOneNamesTheDesignAfterItsTitle)
{
    struct SCase {
        const char* title;
        bool dedicated;
        const char* file;
    };
    // The dedicated name leaves out the title's first two characters, so "ABCD" gives "CD"; the
    // two-character title gives "AB_AB" instead. Dots, slashes and backslashes become underscores:
    // the nine characters ..\x/../y turn into ___x____y, and without the first two that is
    // _x____y, so no path separator is left.
    const std::vector<SCase> cases{
        {"ABCD", true, "CD.exp"},
        {"AB", true, "AB_AB.exp"},
        {"ABCD", false, "Sew-Stitch-Monochrome.exp"},
        {"..\\x/../y", true, "_x____y.exp"},
    };
    for (const SCase& item : cases) {
        SExpDesign design;
        design.title = item.title;
        design.patterns = {pattern({segment({{0, 0}, {10, 0}})})};
        monochrome.written.clear();
        run(design, 1, false, item.dedicated);
        EXPECT_EQ(monochrome.written, std::vector<std::string>{item.file}) << item.title;
    }
}

TEST_F(UspExpExport, dropFlagsCountAtTheStartAndEndOfEachPassOnly)
{
    SExpDesign design;
    // The same stitch is used in all four segments, so any difference in the result comes from its
    // position and not from its flags.
    const SExpStitch dropped{50, 50, true, false};
    design.patterns = {pattern({segment({{0, 0}, dropped, {100, 0}}), segment({{0, 0}, dropped, {100, 0}})}),
                       pattern({segment({{0, 0}, dropped, {200, 0}}), segment({{0, 0}, dropped, {300, 0}})})};
    run(design, 1);
    // Dropped: in the first segment of the first pattern and in the last
    // segment of the last pattern; the two between keep their moves.
    EXPECT_EQ(monochrome.moves(), (Calls{"stitch 0 0", "stitch 0 0", "stitch 100 0", "stitch 50 50", "stitch 100 0",
                                         "stitch 50 50", "stitch 200 0", "stitch 0 0"}));
}

TEST_F(UspExpExport, aTrailingConnectingPatternIsLeftOutAfterTheLastPassOnly)
{
    SExpDesign design;
    design.patterns = {pattern({segment({{0, 0}, {100, 0}})}), pattern({segment({{0, 0}, {20, 0}})}, 44)};
    // The last argument asks for two passes over the combination.
    run(design, 1, false, false, 2);
    // Pass 1: the pattern, then the connecting pattern (a jump); pass 2: the
    // pattern alone, nothing of the connecting one after it.
    EXPECT_EQ(monochrome.moves(), (Calls{"stitch 0 0", "jump 100 0", "stitch 0 0", "stitch 20 0"}));
}

}  // namespace
