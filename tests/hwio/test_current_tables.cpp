// Current and pattern tables: coil-level codes, the calculated sine table and the table selection.
#include "RampTestSupport.h"

#include "IOPI/CStepperRampStrategySetCalculatedCurrentTable.h"
#include "IOPI/CStepperRampStrategySetCurrentTableOM2.h"
#include "IOPI/CStepperRampStrategyUseCurrentTable.h"
#include "IOPI/RampStrategyTypes.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace hwiotest {
namespace {

using Words = std::vector<std::int32_t>;

class CurrentTableTest : public testsupport::CConsoleTraceTest {};

// Packs one table entry: a in bits 24 to 31, b in bits 16 to 23, flags below. An a of 128 or more
// sets the sign bit, so word(255, 0, 4) is negative.
std::int32_t word(std::uint32_t a, std::uint32_t b, std::uint32_t flags)
{
    return static_cast<std::int32_t>((a << 24) | (b << 16) | flags);
}

TEST_F(CurrentTableTest, coilLevelsBecomeTheirCodes)
{
    IOPI::CStepperRampStrategySetCurrentTableOM2 constant(0, Words(16, 0), Words(16, 3));
    EXPECT_EQ(constant.getTable(), Words(16, 64));

    Words coilA(16, 0);
    Words coilB(16, 0);
    coilA[0] = -3;
    coilA[1] = -1;
    coilB[0] = 1;
    coilB[1] = 2;
    // Each entry is coded from the levels at the same index: the pair -3 and 1 gives 131, the pair
    // -1 and 2 gives 178.
    IOPI::CStepperRampStrategySetCurrentTableOM2 mixed(0, coilA, coilB);
    EXPECT_EQ(mixed.getTable().at(0), 131);
    EXPECT_EQ(mixed.getTable().at(1), 178);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(CurrentTableTest, calculatedTableRunsAroundTheCircle)
{
    // The 32 entries span a full turn, 11.25 degrees each. Entry 1 is 255 times cosine and sine,
    // cut to 250 and 49; entry 8 is a quarter turn.
    IOPI::CStepperRampStrategySetCalculatedCurrentTable full(0, 1.0, false);
    ASSERT_EQ(full.getTable().size(), 32U);
    EXPECT_EQ(full.getTable().at(0), word(255, 0, 4));
    EXPECT_EQ(full.getTable().at(1), word(250, 49, 0));
    EXPECT_EQ(full.getTable().at(4), word(180, 180, 0));
    EXPECT_EQ(full.getTable().at(8), word(0, 255, 64));
    EXPECT_EQ(full.getTable().at(9), word(49, 250, 128));

    IOPI::CStepperRampStrategySetCalculatedCurrentTable reverse(0, 1.0, true);
    EXPECT_EQ(reverse.getTable().at(1), word(250, 49, 8));
    EXPECT_TRUE(reverse.isReverseOrder());

    IOPI::CStepperRampStrategySetCalculatedCurrentTable off(0, 0.0, false);
    // With no amplitude both values are zero, so each entry holds both zero flags seen above: 4 +
    // 64 = 68.
    EXPECT_EQ(off.getTable(), Words(32, 68));
}

TEST_F(CurrentTableTest, tableSelectionKeepsTheSinksNesting)
{
    IOPI::CStepperRampStrategyUseCurrentTable use;
    CRecordingSink sink;
    sink.beginBlock(3);
    std::int32_t steps = 2;
    std::int32_t timeUs = 9;
    use.generate(steps, timeUs, &sink);
    // The block opened by the test must still be open: the strategy closes just the one it began
    // and uses up neither steps nor time.
    EXPECT_EQ(sink.getNestingDepth(), 1);
    EXPECT_EQ(sink.m_lines, (std::vector<std::string>{"B3", "B1", "E"}));
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(timeUs, 9);
}

TEST_F(CurrentTableTest, everyStrategyTypeIsRegistered)
{
    EXPECT_EQ(IOPI::getRampStrategyTypes().size(), 21U);
}

}  // namespace
}  // namespace hwiotest
