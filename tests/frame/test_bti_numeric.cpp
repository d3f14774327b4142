// Numeric helpers: snapping to a grid, angles, rotation, tolerant comparison and the CRC-8.
#include "BTI/Crc8.h"
#include "BTI/NumericHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

TEST(NumericHelpers, roundToGridDouble_halvesAwayFromZero)
{
    struct SCase {
        double value;
        double step;
        double rounded;
        std::int32_t steps;
    };
    // The quotient is rounded, then multiplied back: 10.0 / 4.0 = 2.5 gives 3 steps and 12.0. A
    // step of zero or below counts as 1, so 7.4 becomes 7 with step 0.0 as well as -1.0.
    const std::vector<SCase> cases{
        {2.5, 1.0, 3.0, 3},     {-2.5, 1.0, -3.0, -3}, {7.4, 0.0, 7.0, 7},  {-7.5, 0.0, -8.0, -8},
        {7.4, -1.0, 7.0, 7},    {0.0, 1.0, 0.0, 0},    {1.24, 0.5, 1.0, 2}, {1.25, 0.5, 1.5, 3},
        {-1.26, 0.5, -1.5, -3}, {10.0, 4.0, 12.0, 3},  {-0.2, 1.0, 0.0, 0},
    };
    for (const SCase& c : cases) {
        // The helper overwrites its argument, so it works on a copy and the table's value remains
        // for the failure message.
        double value = c.value;
        const std::int32_t steps = BTI::roundToGridDouble(value, c.step);
        EXPECT_DOUBLE_EQ(value, c.rounded) << c.value << " step " << c.step;
        EXPECT_EQ(steps, c.steps) << c.value << " step " << c.step;
    }
}

TEST(NumericHelpers, roundToGridDouble_hugeQuotientClampsTheStepsButNotTheValue)
{
    // 1e12 steps don't fit in 32 bits. The returned count stops at the maximum, while the value,
    // already on the grid, must come through whole.
    double value = 1e12;
    EXPECT_EQ(BTI::roundToGridDouble(value, 1.0), std::numeric_limits<std::int32_t>::max());
    EXPECT_DOUBLE_EQ(value, 1e12);
}

TEST(NumericHelpers, roundToGridFloat_halvesAwayFromZero)
{
    // Each row holds value, step and expected result: -0.7 / 0.5 = -1.4 rounds to -1 step, hence
    // -0.5.
    const std::vector<std::vector<float>> cases{
        {2.5F, 1.0F, 3.0F}, {-2.5F, 1.0F, -3.0F}, {7.4F, 0.0F, 7.0F}, {0.75F, 0.5F, 1.0F}, {-0.7F, 0.5F, -0.5F}};
    for (const auto& c : cases) {
        float value = c[0];
        BTI::roundToGridFloat(value, c[1]);
        EXPECT_FLOAT_EQ(value, c[2]) << c[0] << " step " << c[1];
    }
}

TEST(NumericHelpers, normaliseAngle_bringsAnglesIntoPlusMinus360)
{
    // Whole turns are removed and the sign stays: -1000 + 720 = -280. Exactly 360 or -360 is
    // within the closed range and isn't reduced to 0.
    const std::vector<std::pair<double, double>> cases{
        {-1000.0, -280.0}, {725.0, 5.0}, {360.0, 360.0}, {-360.0, -360.0}, {361.0, 1.0}, {-361.0, -1.0}, {90.0, 90.0}};
    for (const auto& [angle, normalised] : cases) {
        double value = angle;
        BTI::normaliseAngle(value);
        EXPECT_DOUBLE_EQ(value, normalised) << angle;
    }
    // Whole-number angles must follow the same rule as doubles.
    std::int32_t whole = -1000;
    BTI::normaliseAngle(whole);
    EXPECT_EQ(whole, -280);
}

TEST(NumericHelpers, rotatePoint_turnsCounterClockwise)
{
    double x = 1.0;
    double y = 0.0;
    BTI::rotatePoint(x, y, 90.0);
    // The sine and cosine of a converted angle carry rounding errors, so exact equality would be
    // too strict.
    EXPECT_NEAR(x, 0.0, 1e-12);
    EXPECT_NEAR(y, 1.0, 1e-12);
    // The first rotation overwrote both coordinates, so they are set afresh.
    x = 2.0;
    y = 1.0;
    BTI::rotatePoint(x, y, 180.0);
    EXPECT_NEAR(x, -2.0, 1e-12);
    EXPECT_NEAR(y, -1.0, 1e-12);
}

TEST(NumericHelpers, nearlyEqual_isStrictlyInsideTheTolerance)
{
    EXPECT_TRUE(BTI::isNearlyEqualDouble(1.0, 1.05, 0.1));
    // The difference is exactly 0.5, the tolerance itself, and must fail. By the same rule a
    // tolerance of 0.0 rejects even identical values.
    EXPECT_FALSE(BTI::isNearlyEqualDouble(1.0, 1.5, 0.5));
    EXPECT_FALSE(BTI::isNearlyEqualDouble(1.0, 1.0, 0.0));
    EXPECT_TRUE(BTI::isNearlyEqualFloat(-2.0F, -2.01F, 0.1F));
    EXPECT_FALSE(BTI::isNearlyEqualFloat(-2.0F, 2.0F, 1.0F));
    EXPECT_DOUBLE_EQ(BTI::getPi(), std::numbers::pi);
}

TEST(Crc8, knownValuesAndChaining)
{
    const std::string check = "123456789";
    EXPECT_EQ(BTI::computeCrc8(0x00, check.data(), 9), 0xD8);
    EXPECT_EQ(BTI::computeCrc8(0xFF, check.data(), 9), 0x7B);
    // A running CRC carries from one block to the next.
    const std::uint8_t head = BTI::computeCrc8(0x00, check.data(), 5);
    // The result for "12345" serves as the start value for "6789", which must match the CRC of the
    // nine bytes in one go.
    EXPECT_EQ(BTI::computeCrc8(head, check.data() + 5, 4), 0xD8);
    // No bytes give the start value back.
    EXPECT_EQ(BTI::computeCrc8(0x5A, nullptr, 0), 0x5A);
    EXPECT_EQ(BTI::computeCrc8(0x00, check.data(), 0), 0x00);
}

}  // namespace
