// The check before the start: which lateral positions of the stitches about to be sewn are walked, the windows of four, and the largest time.
#include "TTANG1/CDynamicSequenceCheck.h"
#include "TTANG1/IDynamicPattern.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SWCI/CSewCombinationStitches.h"
#include "TCSI/ModuleChannels.h"

#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace tensiontest {
namespace {

using SWCI::CSewCombinationStitches;
using SWCI::CSewCombinationStitchesRef;

// One stitch: lateral step, step along the seam, skip flag.
struct SStitch {
    // Steps are relative and add up to positions; 1000 is 1 mm, so 1000 and then -2000 ends at
    // -1000.
    std::int32_t x;
    std::int32_t y;
    std::uint8_t skip;
};
using Segment = std::vector<SStitch>;
using Pattern = std::vector<Segment>;

// Notes every window as "Last Actual Next Old" and answers scripted times
// and arrangements (by call, then 0).
class CPatternProbe : public TTANG1::IDynamicPattern {
public:
    std::int32_t computeOffset(std::int32_t& time, double& offset, std::int32_t last, std::int32_t actual,
                               std::int32_t next, std::int32_t old) override
    {
        // The number of windows noted so far selects the scripted answer, so a test that clears
        // windows also restarts times and arrangements from their first entry.
        const std::size_t call = windows.size();
        windows.push_back(std::to_string(last) + " " + std::to_string(actual) + " " + std::to_string(next) + " " +
                          std::to_string(old));
        time = call < times.size() ? times[call] : 0;
        offset = static_cast<double>(call);
        return call < arrangements.size() ? arrangements[call] : 0;
    }
    // Kept as a list so that a call with 0 can be told from no call at all.
    void setMinWindowTime(std::int32_t time) override { minTimes.push_back(time); }

    std::vector<std::int32_t> times;
    std::vector<std::int32_t> arrangements;
    std::vector<std::string> windows;
    std::vector<std::int32_t> minTimes;
};

class DynamicSequenceCheck : public testsupport::CConsoleTraceTest {
protected:
    void SetUp() override
    {
        CConsoleTraceTest::SetUp();
        // The current value table is shared by the whole process, so both parameters are cleared
        // before and after each test.
        setParameter(81, nullptr);
        setParameter(575, nullptr);
    }
    void TearDown() override
    {
        setParameter(81, nullptr);
        setParameter(575, nullptr);
        CConsoleTraceTest::TearDown();
    }
    static void setParameter(std::int32_t id, PARI::CVariant* value)
    {
        PARI::CCurrentValueTable::getInstance().store(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value)));
    }
    // Patterns numbered from `firstIndex`.
    static CSewCombinationStitchesRef makeStitches(const std::vector<Pattern>& patterns, std::int32_t firstIndex = 0)
    {
        CSewCombinationStitchesRef stitches(new CSewCombinationStitches);
        const PARI::CReadParamSet none;
        std::int32_t index = firstIndex;
        for (const Pattern& pattern : patterns) {
            SWCI::CSewPatternStitches* added = stitches->addPattern(index++, 1, none, "P");
            std::int32_t segmentIndex = 0;
            for (const Segment& segment : pattern) {
                SWCI::CSewSegmentStitches* seg = added->addSegment(segmentIndex++, 1, "S");
                for (const SStitch& stitch : segment) {
                    seg->addStitch(stitch.x, stitch.y, 0, 0, stitch.skip, 1, 0, 0);
                }
            }
        }
        return stitches;
    }

    // Declared ahead of m_check, which is built on it, so it is constructed first and destroyed
    // last.
    CPatternProbe m_probe;
    TTANG1::CDynamicSequenceCheck m_check{m_probe};
};

// The steps add up to the positions 1000, -1000, 1000, -1000, 1000: a swing of 2 mm around the
// middle.
const Pattern kZigzag{{{1000, 0, 0}, {-2000, 0, 0}, {2000, 0, 0}, {-2000, 0, 0}, {2000, 0, 0}}};

TEST_F(DynamicSequenceCheck, withoutASnapshot_itAnswersZeroAndLeavesTheMinimumTime)
{
    takeTrace();
    // The level is set so that the begin line is traced; with no end line after it, the check must
    // have returned early.
    TCSI::Channel::TTANG1.setCurrentLevel(TCSI::kInfo);
    EXPECT_EQ(m_check.checkSequence(), 0);
    TCSI::Channel::TTANG1.setCurrentLevel(TCSI::Channel::TTANG1.getDefaultLevel());
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("Begin check sequence "), std::string::npos) << trace;
    EXPECT_EQ(trace.find("End check sequence "), std::string::npos) << trace;
    EXPECT_TRUE(m_probe.minTimes.empty());
    EXPECT_TRUE(m_probe.windows.empty());
}

// The first stitch is never collected, the end of the segment is left to
// the stitch after it; the ring makes the first windows see the end of the
// pattern and the last ones its beginning.
TEST_F(DynamicSequenceCheck, aZigzag_givesItsWindowsOfFourAroundTheRing)
{
    m_check.setStitches(makeStitches({kZigzag}), false);
    // Call 1 has the largest time, 30, so its arrangement 2 is the answer and 30 becomes the
    // minimum time.
    m_probe.times = {10, 30, 20, 5};
    m_probe.arrangements = {1, 2, 3, 4};
    EXPECT_EQ(m_check.checkSequence(), 2);
    // The first window already has -1000 and 1000 behind it, though no stitch before it was
    // collected: they come from the end of the pattern.
    EXPECT_EQ(m_probe.windows, (std::vector<std::string>{"-1000 -1000 1000 1000", "-1000 1000 -1000 -1000",
                                                         "1000 -1000 1000 -1000", "-1000 1000 -1000 1000"}));
    EXPECT_EQ(m_probe.minTimes, std::vector<std::int32_t>{30});
}

// A skipped stitch is not collected by the ordinary rule but is as the stitch
// after the end of a segment.
TEST_F(DynamicSequenceCheck, segmentEndsAndSkippedStitches_followTheWalkRules)
{
    // The positions are 500 and 1000, then 1500 (skipped), 2500 and 0. The windows hold only 1500
    // and 2500: 500 is the first stitch, 1000 and 0 are segment ends, and 1500 counts because it
    // follows a segment end.
    const Pattern pattern{{{500, 0, 0}, {500, 0, 0}}, {{500, 0, 1}, {1000, 0, 0}, {-2500, 0, 0}}};
    m_check.setStitches(makeStitches({pattern}), false);
    m_check.checkSequence();
    EXPECT_EQ(m_probe.windows, (std::vector<std::string>{"2500 1500 2500 1500", "1500 2500 1500 2500",
                                                         "2500 1500 2500 1500", "1500 2500 1500 2500"}));
}

// A segment's stitch count is kept in 16 bits: a longer segment still ends at
// its last stitch, so still stitches added at its end change no window.
TEST_F(DynamicSequenceCheck, aSegmentOfMoreThan65535Stitches_endsAtItsLastStitch)
{
    // With 65535 still stitches the first segment has 65538, which is 2 in 16 bits. Taken as the
    // end, that would be the second stitch, and the third one, skipped at 1500, would be collected
    // as the stitch after it.
    const auto windowsWithStill = [this](std::size_t still) {
        Segment first{{500, 0, 0}, {500, 0, 0}, {500, 0, 1}};
        first.insert(first.end(), still, SStitch{0, 0, 1});
        m_probe.windows.clear();
        m_check.setStitches(makeStitches({Pattern{first, kZigzag[0]}}), false);
        m_check.checkSequence();
        return m_probe.windows;
    };
    const std::vector<std::string> expected = windowsWithStill(1);
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(windowsWithStill(65535), expected);
}

TEST_F(DynamicSequenceCheck, equalLargestTimes_keepTheEarlierWindow)
{
    m_check.setStitches(makeStitches({kZigzag}), false);
    m_probe.times = {5, 7, 7, 3};
    // Calls 1 and 2 both take 7; answer 2 belongs to call 1, where a comparison that accepts equal
    // times would give 3.
    m_probe.arrangements = {1, 2, 3, 4};
    EXPECT_EQ(m_check.checkSequence(), 2);
    EXPECT_EQ(m_probe.minTimes, std::vector<std::int32_t>{7});
}

TEST_F(DynamicSequenceCheck, noCollectedPosition_setsTheMinimumTimeZero)
{
    // In the second pattern the last stitch follows a segment end but is also an end itself, and
    // still opens no window. Unlike the check without a snapshot, this one does set the minimum
    // time, to 0.
    for (const Pattern& pattern : {Pattern{{{1000, 0, 0}}}, Pattern{{{1000, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}}}}) {
        m_probe.minTimes.clear();
        m_check.setStitches(makeStitches({pattern}), false);
        EXPECT_EQ(m_check.checkSequence(), 0);
        EXPECT_TRUE(m_probe.windows.empty());
        EXPECT_EQ(m_probe.minTimes, std::vector<std::int32_t>{0});
    }
}

TEST_F(DynamicSequenceCheck, outsideCombinationMode_onlyTheSelectedPatternIsWalked)
{
    const Pattern wide{{{1000, 0, 0}, {-4000, 0, 0}, {4000, 0, 0}, {-4000, 0, 0}, {4000, 0, 0}}};
    m_check.setStitches(makeStitches({kZigzag, wide}), false);
    // combinationMode goes into parameter 81 and pointer into 575, whose first element selects the
    // pattern. Null or false in 81 limits the walk to the selected one; a pointer of two elements
    // or with a negative number selects 0.
    struct Case {
        PARI::CVariant* combinationMode;
        PARI::CVariant* pointer;
        std::int32_t selected;
        bool onlySelected;
    };
    const PARI::CVariant::LongVector first{1, 0, 0};
    const PARI::CVariant::LongVector shortPointer{1, 0};
    const PARI::CVariant::LongVector negative{-3, 0, 0};
    const Case cases[] = {
        {nullptr, new PARI::CVariant(first), 1, true},
        {new PARI::CVariant(false), new PARI::CVariant(shortPointer), 0, true},
        {new PARI::CVariant(false), new PARI::CVariant(negative), 0, true},
        {new PARI::CVariant(true), new PARI::CVariant(first), 1, false},
    };
    for (const Case& c : cases) {
        setParameter(81, c.combinationMode);
        setParameter(575, c.pointer);
        std::int32_t selected = 0;
        EXPECT_EQ(m_check.getPatternSelection(selected), c.onlySelected);
        EXPECT_EQ(selected, c.selected);
    }
    setParameter(81, new PARI::CVariant(false));
    setParameter(575, new PARI::CVariant(first));
    m_check.checkSequence();
    // The wide pattern alone: its swings are 4 mm.
    ASSERT_EQ(m_probe.windows.size(), 4U);
    // The wide positions are 1000, -3000, 1000, -3000, 1000; the zigzag would have shown -1000
    // here.
    EXPECT_EQ(m_probe.windows[1], "-3000 1000 -3000 -3000");
}

TEST_F(DynamicSequenceCheck, aPatternUpdate_replacesItsPatternUntilTheNextWholeSnapshot)
{
    const Pattern straight{{{0, 1000, 0}, {0, 1000, 0}, {0, 1000, 0}}};
    // Without combination mode only one pattern would be walked, and a change to pattern 1 might
    // not show.
    setParameter(81, new PARI::CVariant(true));
    m_check.setStitches(makeStitches({straight, kZigzag}), false);
    m_check.checkSequence();
    const std::vector<std::string> whole = m_probe.windows;
    ASSERT_FALSE(whole.empty());

    const Pattern wide{{{1000, 0, 0}, {-4000, 0, 0}, {4000, 0, 0}, {-4000, 0, 0}, {4000, 0, 0}}};
    // Numbered from 1, the single pattern takes the place of the zigzag and leaves pattern 0 as it
    // was.
    m_check.setStitches(makeStitches({wide}, 1), true);
    EXPECT_TRUE(m_check.hasPatternUpdate());
    m_probe.windows.clear();
    m_check.checkSequence();
    EXPECT_NE(m_probe.windows, whole);
    m_check.setStitches(makeStitches({wide}, 1), true);
    m_probe.windows.clear();
    m_check.checkSequence();
    const std::vector<std::string> updated = m_probe.windows;

    // A whole snapshot, marked by false, drops the update, so the windows are those of the start
    // again.
    m_check.setStitches(makeStitches({straight, kZigzag}), false);
    EXPECT_FALSE(m_check.hasPatternUpdate());
    m_probe.windows.clear();
    m_check.checkSequence();
    EXPECT_EQ(m_probe.windows, whole);
    EXPECT_NE(updated, whole);
}

}  // namespace
}  // namespace tensiontest
