// Ramp sinks: the step recorder and its replay, the time calculators and the stepper command encoder.
#include "RampTestSupport.h"

#include "IOPI/CStepperRampActualTimeCalculator.h"
#include "IOPI/CStepperRampSingleStep.h"
#include "IOPI/CStepperRampStrategyCalculatedRamp.h"
#include "IOPI/CStepperRampStrategyDelay.h"
#include "IOPI/CStepperRampStrategyRoot.h"
#include "IOPI/CStepperRampStrategySetCurrentTable.h"
#include "IOPI/CStepperRampStrategySimpleRamp.h"
#include "IOPI/CStepperRampStrategyUseCurrentTable.h"
#include "IOPI/CStepperRampStrategyUseCurrentTableItemIndex.h"
#include "IOPI/CStepperRampStrategyUseStepDivisor.h"
#include "IOPI/CStepperRampTraversingTimeCalculator.h"
#include "IOPI/CStepperRampTraversingTimeCollector.h"
#include "PFE/CMultiStepAdapterFPGA.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <vector>

namespace hwiotest {
namespace {

using IOPI::IStepperRampStrategy;
using Times = std::vector<std::uint16_t>;

class RampSinkTest : public testsupport::CConsoleTraceTest {};

// Each word equals its index. This lets replay() compare the word it receives directly with the
// phase, and lets the encoder test recognise a copied word by its place.
std::vector<std::int32_t> table(std::size_t words)
{
    std::vector<std::int32_t> result(words);
    std::iota(result.begin(), result.end(), 0);
    return result;
}

// Wraps a ramp in a root that first supplies and selects table 0 and sets the divisor, so that all
// of this is in force when the ramp's steps arrive. A negative itemIndex leaves the item setting
// out.
IStepperRampStrategy::Ptr tabled(std::size_t words, std::uint16_t divisor, const IStepperRampStrategy::Ptr& ramp,
                                 std::int32_t itemIndex = -1)
{
    auto root = MMU::makeRc<IOPI::CStepperRampStrategyRoot>();
    root->addChild(MMU::makeRc<IOPI::CStepperRampStrategySetCurrentTable>(0, table(words)));
    root->addChild(MMU::makeRc<IOPI::CStepperRampStrategyUseCurrentTable>(0));
    root->addChild(MMU::makeRc<IOPI::CStepperRampStrategyUseStepDivisor>(divisor));
    if (itemIndex >= 0) {
        root->addChild(
            MMU::makeRc<IOPI::CStepperRampStrategyUseCurrentTableItemIndex>(static_cast<std::uint32_t>(itemIndex)));
    }
    root->addChild(ramp);
    return root;
}

// Replays the whole recording from `phase`: the phases after each step.
std::vector<std::int32_t> replay(IOPI::CStepperRampSingleStep& recorder, std::int32_t phase)
{
    std::vector<std::int32_t> phases;
    std::int32_t word = 0;
    std::uint16_t time = 0;
    // The phase is passed by reference: each call advances it from its last value and returns
    // false after the last entry. The replay therefore continues wherever the recorder stands,
    // which after prepare() is the beginning.
    while (recorder.nextStep(phase, word, time)) {
        EXPECT_EQ(word, phase);
        phases.push_back(phase);
    }
    return phases;
}

TEST_F(RampSinkTest, recorderRepeatsBlocksAndAddsDelaysToTheLastStep)
{
    IOPI::CStepperRampSingleStep recorder;
    recorder.beginBlock(3);
    recorder.addStep(100);
    recorder.addStep(200);
    recorder.endBlock();
    // The block is stored unrolled: 3 repeats of 2 steps make 6 entries.
    EXPECT_EQ(recorder.getEntryCount(), 6U);
    recorder.addDelay(50);
    // A delay makes no entry of its own. It lengthens the last step, here entry 5, from 200 to
    // 250.
    EXPECT_EQ(recorder.getStepTime(5), 250U);
}

TEST_F(RampSinkTest, aRepeatedBlockFillsTheRecorderToTheLastEntry_andOneCopyMoreIsRefused)
{
    constexpr std::size_t kMax = IOPI::CStepperRampSingleStep::kMaxEntries;
    // The block has two steps, so kMax / 2 repeats fill the recorder exactly. One repeat more is
    // refused as a whole: the 2 entries recorded first remain and not as many copies as would have
    // fitted.
    const struct {
        std::int32_t repeats;
        std::size_t entries;  // after the block
        bool refused;
    } cases[] = {{static_cast<std::int32_t>(kMax / 2), kMax, false},
                 {static_cast<std::int32_t>(kMax / 2) + 1, 2, true},
                 {static_cast<std::int32_t>(kMax / 2) - 1, kMax - 2, false}};
    for (const auto& c : cases) {
        IOPI::CStepperRampSingleStep recorder;
        recorder.beginBlock(c.repeats);
        recorder.addStep(100);
        recorder.addStep(200);
        recorder.endBlock();
        EXPECT_EQ(recorder.getEntryCount(), c.entries) << c.repeats;
        // The refusal is a text, and an empty one means that the recording is usable.
        EXPECT_EQ(recorder.getRefusal().empty(), !c.refused) << c.repeats;
        // Each copy is the block as it was recorded.
        EXPECT_EQ(recorder.getStepTime(c.entries - 2), 100U) << c.repeats;
        EXPECT_EQ(recorder.getStepTime(c.entries - 1), 200U) << c.repeats;
    }
}

struct SPhaseCase {
    std::size_t words;
    std::uint16_t divisor;
    // Negative steps run through the table backwards.
    std::int32_t steps;
    std::int32_t from;
    // With -1 the phase advances from its starting value without an item setting.
    std::int32_t itemIndex;
    std::vector<std::int32_t> phases;
};

class RecorderPhaseTest : public RampSinkTest, public ::testing::WithParamInterface<SPhaseCase> {};

// A step moves the phase by a quarter of the table divided by the divisor, wrapping at the ends.
// With 16 words and divisor 1 that is 4, so 14 becomes 18, which is 2. With divisor 4 it is 1, and
// one step back from 0 gives 15.
TEST_P(RecorderPhaseTest, replayAdvancesThePhaseByTableSizeAndDivisor)
{
    const SPhaseCase& c = GetParam();
    IOPI::CStepperRampSingleStep recorder;
    // The simple ramp gets one time per step, so its length has to be the step count without the
    // sign.
    const auto ramp = MMU::makeRc<IOPI::CStepperRampStrategySimpleRamp>(
        Times(static_cast<std::size_t>(c.steps < 0 ? -c.steps : c.steps), 500));
    ASSERT_TRUE(recorder.prepare(tabled(c.words, c.divisor, ramp, c.itemIndex), c.steps, 0));
    EXPECT_EQ(replay(recorder, c.from), c.phases);
}

INSTANTIATE_TEST_SUITE_P(Table, RecorderPhaseTest,
                         ::testing::Values(SPhaseCase{16, 1, 1, 14, -1, {2}}, SPhaseCase{16, 4, -1, 0, -1, {15}},
                                           SPhaseCase{32, 8, 2, 31, -1, {0, 1}}, SPhaseCase{8, 2, 2, 7, -1, {0, 1}},
                                           // The item index places the step whatever the divisor.
                                           SPhaseCase{16, 1, 2, 0, 5, {5, 9}}));

TEST_F(RampSinkTest, recorderRefusesRampsItCannotHoldOrReplay)
{
    IOPI::CStepperRampSingleStep recorder;
    const auto simple = MMU::makeRc<IOPI::CStepperRampStrategySimpleRamp>(Times(3, 500));
    // A divisor the table does not support, no table at all, an item beyond it.
    EXPECT_FALSE(recorder.prepare(tabled(16, 8, simple), 3, 0));
    EXPECT_FALSE(recorder.prepare(simple, 3, 0));
    // The words of this table are numbered 0 to 15, so 16 is the first item beyond it.
    EXPECT_FALSE(recorder.prepare(tabled(16, 1, simple, 16), 3, 0));
    EXPECT_FALSE(recorder.prepare(tabled(16, 1, simple, 40000), 3, 0));
    // A delay before the first step.
    auto delayed = MMU::makeRc<IOPI::CStepperRampStrategyRoot>();
    delayed->addChild(MMU::makeRc<IOPI::CStepperRampStrategyDelay>(100));
    delayed->addChild(tabled(16, 1, simple));
    // Delays are added to the step before them, and here there is none.
    EXPECT_FALSE(recorder.prepare(delayed, 3, 0));
    // One entry more than the recorder holds.
    const std::int32_t tooMany = static_cast<std::int32_t>(IOPI::CStepperRampSingleStep::kMaxEntries) + 1;
    EXPECT_FALSE(
        recorder.prepare(tabled(16, 1, MMU::makeRc<IOPI::CStepperRampStrategyCalculatedRamp>(1000, 100)), tooMany, 0));
    // The same recorder accepts a fitting ramp after all the refusals, so a refusal doesn't
    // outlast the next prepare().
    EXPECT_TRUE(recorder.prepare(tabled(16, 1, MMU::makeRc<IOPI::CStepperRampStrategyCalculatedRamp>(1000, 100)),
                                 tooMany - 1, 0));
    EXPECT_EQ(recorder.getEntryCount(), IOPI::CStepperRampSingleStep::kMaxEntries);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(RampSinkTest, jumpToDecelerationContinuesAfterTheLastStepAsFastAsTheCurrentOne)
{
    IOPI::CStepperRampSingleStep recorder;
    ASSERT_TRUE(
        recorder.prepare(tabled(16, 1, MMU::makeRc<IOPI::CStepperRampStrategyCalculatedRamp>(1000, 100)), 5, 0));
    std::int32_t phase = 0;
    std::int32_t word = 0;
    std::uint16_t time = 0;
    ASSERT_TRUE(recorder.nextStep(phase, word, time));
    ASSERT_TRUE(recorder.nextStep(phase, word, time));
    // The ramp is symmetric: its five steps start with 1000, 600 and end with 600, 1000.
    EXPECT_EQ(time, 600U);
    // The current step takes 600, and the last one as fast as that is the fourth. The replay goes
    // on behind it with the closing 1000, leaving out the third and fourth step.
    recorder.jumpToDeceleration();
    ASSERT_TRUE(recorder.nextStep(phase, word, time));
    EXPECT_EQ(time, 1000U);
    EXPECT_FALSE(recorder.nextStep(phase, word, time));
}

TEST_F(RampSinkTest, actualTimeSumsTheFirstSteps)
{
    IOPI::CStepperRampActualTimeCalculator calculator;
    const auto ramp = MMU::makeRc<IOPI::CStepperRampStrategySimpleRamp>(Times{1000, 800, 600});
    EXPECT_EQ(calculator.calculate(ramp, 3, 2), 1800U);
    // Asking for more steps than the ramp has sums up the whole ramp: 1000 + 800 + 600.
    EXPECT_EQ(calculator.calculate(ramp, 3, 10), 2400U);
    // An empty strategy pointer is permitted and takes no time.
    EXPECT_EQ(calculator.calculate({}, 3, 10), 0U);
}

TEST_F(RampSinkTest, traversingTimesComeFromDryRunsAndAnswerBeyondTheTableWithTheLastEntry)
{
    const auto ramp = MMU::makeRc<IOPI::CStepperRampStrategyCalculatedRamp>(1000, 100);
    IOPI::CStepperRampTraversingTimeCalculator calculator;
    // The sign of the count doesn't matter; the table gets an entry for each of 0 to 3 steps.
    calculator.calculate(ramp, -3);
    for (std::int32_t steps = 0; steps <= 3; ++steps) {
        // Each entry is a run of its own with that many steps, not a part of the longest one. Two
        // steps take 1000 + 1000 = 2000, since both are end steps, and three take 1000 + 600 +
        // 1000 = 2600.
        EXPECT_EQ(calculator.getRampTime(steps), (std::array{0, 1000, 2000, 2600})[steps]);
        EXPECT_EQ(calculator.getTraversingTime(-steps), (std::array{0, 1000, 2000, 2600})[steps]);
    }
    takeTrace();
    // Beyond the table the last entry is returned with a trace message. The MaxSteps of 4 in it is
    // the number of entries, 0 included.
    EXPECT_EQ(calculator.getTraversingTime(7), 2600);
    EXPECT_NE(takeTrace().find(" More steps then calculated! Steps: 7 MaxSteps: 4"), std::string::npos);

    EXPECT_TRUE(assertions().empty());
}

// A fixed 100 µs per step that counts its runs.
class CCountingRamp : public IOPI::CStepperRampStrategySimpleRamp {
public:
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* /*sink*/) override
    {
        ++runs;
        // A duration is read from the drop of the time budget, so 3 steps lower it by 300. The
        // steps are set to 0 to report that all were produced.
        timeUs -= 100 * steps;
        steps = 0;
    }
    std::int32_t getMinimumSteps() override { return 0; }

    int runs{0};
};

TEST_F(RampSinkTest, theCollectorComputesEachDurationOnItsFirstQuery)
{
    const auto ramp = MMU::makeRc<CCountingRamp>();
    IOPI::CStepperRampTraversingTimeCollector collector;
    collector.init(ramp, 3);
    EXPECT_EQ(collector.getRampTime(3), 300);
    EXPECT_EQ(ramp->runs, 1);
    // Both getters share the stored durations and ignore the sign, so this needs no second run.
    EXPECT_EQ(collector.getTraversingTime(-3), 300);
    EXPECT_EQ(collector.getRampTime(0), 0);
    EXPECT_EQ(ramp->runs, 1);
    // A duration is not derived from a longer one already known; each new step count costs one
    // run.
    EXPECT_EQ(collector.getRampTime(2), 200);
    EXPECT_EQ(ramp->runs, 2);
    takeTrace();
    // The answer comes from the last entry, which is already stored, so the run count stays at 2.
    EXPECT_EQ(collector.getRampTime(9), 300);
    EXPECT_NE(takeTrace().find(" More steps then calculated! Steps: 9 MaxSteps: 4"), std::string::npos);
    EXPECT_EQ(ramp->runs, 2);
    EXPECT_TRUE(assertions().empty());
}

class EncoderTest : public RampSinkTest {
protected:
    std::array<std::uint16_t, PFE::CMultiStepAdapterFPGA::kCommandWords> m_commands{};
    std::array<std::uint32_t, PFE::CMultiStepAdapterFPGA::kTableMemoryWords> m_tables{};
    // Declared last, because it is built on the two arrays above and these have to exist first.
    PFE::CMultiStepAdapterFPGA m_encoder{m_commands, m_tables};

    std::vector<std::uint16_t> words() const
    {
        // Shows just the words up to the write cursor, so leftovers behind it in the buffer don't
        // disturb a comparison.
        return {m_commands.begin(), m_commands.begin() + static_cast<std::ptrdiff_t>(m_encoder.getWriteCursor())};
    }
};

TEST_F(EncoderTest, aBlockBecomesHeaderStepWordsAndEndMarker)
{
    m_encoder.startRamp();
    m_encoder.setStepDivisor(1);
    m_encoder.selectCurrentTable(0);
    m_encoder.beginBlock(30);
    m_encoder.addStep(300);
    m_encoder.endBlock();
    // The repeat count sits in the upper byte of its word: 30 * 256 = 7680. The step time is
    // counted in ticks of 4.125 per microsecond, and 300 gives 1237.5, cut to 1237.
    EXPECT_EQ(words(), (std::vector<std::uint16_t>{0, 0xC402, 7680, 1237, 2}));

    // A pause block has divisor code 0; table 1 and an item clear bit 14.
    std::int32_t item = 5;
    m_encoder.selectCurrentTable(1);
    m_encoder.setTableItemIndex(item);
    m_encoder.beginBlock(1);
    m_encoder.addDelay(10000);
    m_encoder.addDelay(10000);
    m_encoder.endBlock();
    // The second block is appended behind the first. Its repeat word carries 1 in the upper byte
    // and item 5 in the lower one, and each pause of 10000 becomes 41250 ticks in a word of its
    // own.
    EXPECT_EQ(words(), (std::vector<std::uint16_t>{0, 0xC402, 7680, 1237, 2, 0, 0x8804, 256 + 5, 41250, 41250, 2}));
    EXPECT_EQ(m_encoder.getEndMarkerPosition(), 10U);
    EXPECT_FALSE(m_encoder.isRefused());
}

TEST_F(EncoderTest, whatTheHardwareCannotTakeIsRefusedNotWritten)
{
    m_encoder.startRamp();
    m_encoder.beginBlock(1);
    m_encoder.addStep(100);
    m_encoder.endBlock();
    EXPECT_TRUE(m_encoder.isRefused()) << "no table selected";

    m_encoder.startRamp();
    m_encoder.selectCurrentTable(0);
    m_encoder.setStepDivisor(1);
    // At 4.125 ticks per microsecond this would be 82500, above the 65535 that a word can hold.
    m_encoder.addStep(20000);
    EXPECT_TRUE(m_encoder.isRefused()) << "step longer than 16 bits of ticks";

    m_encoder.startRamp();
    // The loop ends with the first refusal. The limit of 200 blocks makes the test finish even if
    // none comes.
    for (int block = 0; block < 200 && !m_encoder.isRefused(); ++block) {
        m_encoder.beginBlock(1);
        m_encoder.addStep(100);
        m_encoder.endBlock();
    }
    EXPECT_TRUE(m_encoder.isRefused()) << "buffer full";
    // The cursor may reach the end of the buffer but not pass it, so the block that no longer fits
    // hasn't been written beyond the array.
    EXPECT_LE(m_encoder.getWriteCursor(), PFE::CMultiStepAdapterFPGA::kCommandWords);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EncoderTest, aTableOfTheSameOwnerIsCopiedOnce)
{
    // The owner serves here as an identity to compare; that it is a delay strategy plays no part.
    const auto owner = MMU::makeRc<IOPI::CStepperRampStrategyDelay>(0);
    const std::vector<std::int32_t> first = table(32);
    ASSERT_TRUE(m_encoder.loadCurrentTable(first, 1, owner.get()));
    // Table 1 starts at word 32 and is stored a second time 64 words further on, at 96.
    EXPECT_EQ(m_tables[32 + 5], 5U);
    EXPECT_EQ(m_tables[96 + 5], 5U);
    std::vector<std::int32_t> second(32, 9);
    // Reports success without copying: the owner is the same, so the 9s never reach the memory. An
    // owner that changed its table in place wouldn't get it loaded again this way.
    EXPECT_TRUE(m_encoder.loadCurrentTable(second, 1, owner.get()));
    EXPECT_EQ(m_tables[32 + 5], 5U);
    // A table of 16 words is refused here, and so is table number 2 below; 0 and 1 are the numbers
    // used above.
    EXPECT_FALSE(m_encoder.loadCurrentTable(table(16), 0, nullptr));
    EXPECT_FALSE(m_encoder.loadCurrentTable(first, 2, nullptr));
}

}  // namespace
}  // namespace hwiotest
