// The terms of the dynamic thread tension: the two-point lines, the fabric-feed term and the needle-bar clutch corrections.
#include "TTANG1/CDynamicFFX.h"
#include "TTANG1/CDynamicNBCFFX.h"
#include "TTANG1/CDynamicNBCNPX.h"
#include "TTANG1/CTwoPointLinearEquation.h"
#include "NBCI/CMsgNBCEnableDeclutch.h"
#include "NBCI/CMsgNBCSkipStitch.h"

#include "support/MessageThreadsFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

namespace tensiontest {
namespace {

using TTANG1::CDynamicLMROffset;
using TTANG1::CDynamicSpeedFactor;
using TTANG1::CDynamicSpeedOffset;
using TTANG1::CTwoPointLinearEquation;

TEST(DynamicTensionTerms, aLine_isFlatBeforeItsStartAndFromItsEnd)
{
    CDynamicSpeedOffset line;
    line.setPoints(100.0, 0.1, 300.0, 0.5);
    struct Case {
        double x;
        double y;
    };
    for (const Case& c : {Case{-50.0, 0.1}, Case{99.9, 0.1}, Case{100.0, 0.1}, Case{200.0, 0.3}, Case{299.0, 0.498},
                          Case{300.0, 0.5}, Case{1e9, 0.5}}) {
        EXPECT_NEAR(line.getValue(c.x), c.y, 1e-12) << c.x;
    }
}

// With both x at 5 the slope would be 5 / 0. The line keeps slope 1 and never uses it for a value:
// below 5 it gives 2, and at 5 itself the end value 7 wins over the start value.
TEST(DynamicTensionTerms, equalEnds_keepTheSlopeOneAndGiveOnlyTheEndValues)
{
    CTwoPointLinearEquation line;
    line.setPoints(5.0, 2.0, 5.0, 7.0);
    EXPECT_DOUBLE_EQ(line.getSlope(), 1.0);
    EXPECT_DOUBLE_EQ(line.getValue(4.9), 2.0);
    EXPECT_DOUBLE_EQ(line.getValue(5.0), 7.0);
    EXPECT_DOUBLE_EQ(line.getValue(6.0), 7.0);
}

TEST(DynamicTensionTerms, theSpeedFactor_rescalesOnlyForWorkingPointsMovedBeyondOneHundredth)
{
    CDynamicSpeedFactor factor;
    factor.setPoints(0.0, 1.0, 1000.0, 1.0);
    // Only the start value is scaled, 1.0 * 2.0 = 2.0, while the end stays at 1.0. Halfway, at
    // 500, the line therefore gives (2.0 + 1.0) / 2 = 1.5.
    factor.rescale(2.0);
    EXPECT_DOUBLE_EQ(factor.getYStart(), 2.0);
    EXPECT_DOUBLE_EQ(factor.getValue(500.0), 1.5);
    // A change of 0.01 is none; beyond it the configured start factor is scaled again.
    factor.rescale(2.01);
    EXPECT_DOUBLE_EQ(factor.getYStart(), 2.0);
    // The change is measured from the last applied 2.0, not from the ignored 2.01. The result is
    // 1.0 * 2.02 and not 2.0 * 2.02, so repeated rescaling does not pile up.
    factor.rescale(2.02);
    EXPECT_DOUBLE_EQ(factor.getYStart(), 2.02);
    EXPECT_DOUBLE_EQ(factor.getValue(500.0), 1.51);
}

// The slope is 0.09 / 9 = 0.01 per unit. The second pair has the smaller position first and still
// gives +0.045, so the order of the arguments does not set the sign.
TEST(DynamicTensionTerms, theNeedlePositionOffset_answersTheDifferenceBetweenTwoPositions)
{
    CDynamicLMROffset lmr;
    lmr.setPoints(-4.5, 0.0, 4.5, 0.09);
    EXPECT_NEAR(lmr.getOffsetDifference(4.5, -4.5), 0.09, 1e-12);
    EXPECT_NEAR(lmr.getOffsetDifference(0.0, 4.5), 0.045, 1e-12);
}

class DynamicTensionCorrections : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_thread = makeOwnerThread("TTA", 1);
        m_ffx = makeOn<TTANG1::CDynamicFFX>(m_thread);
        m_nbcNpx = makeOn<TTANG1::CDynamicNBCNPX>(m_thread);
        m_nbcFfx = makeOn<TTANG1::CDynamicNBCFFX>(m_thread);
    }
    // Each object is destroyed on the thread that made it, and before the base fixture is taken
    // down.
    void TearDown() override
    {
        destroyOn(m_thread, m_ffx);
        destroyOn(m_thread, m_nbcNpx);
        destroyOn(m_thread, m_nbcFfx);
        MessageThreadsFixture::TearDown();
    }
    // The clutch may declutch; `next` says whether the coming stitch is skipped.
    void skipNext(bool next)
    {
        runOn(m_thread, [&] {
            NBCI::CMsgNBCSkipStitch message;
            message.setNext(next);
            m_nbcNpx->onMsgNBCSkipStitch(message);
            m_nbcFfx->onMsgNBCSkipStitch(message);
        });
    }
    // Without this call the corrections pass positions through, as
    // withoutDeclutching_nothingChanges shows.
    void enableDeclutch()
    {
        runOn(m_thread, [&] {
            NBCI::CMsgNBCEnableDeclutch message;
            message.setNBCDeclutchIsEnabled(true);
            m_nbcNpx->onMsgNBCEnableDeclutch(message);
            m_nbcFfx->onMsgNBCEnableDeclutch(message);
            m_nbcNpx->setEnabled(true);
            m_nbcFfx->setEnabled(true);
        });
    }
    // Actual, Next, Last, Old after the correction, and its answer.
    using Positions = std::array<std::int32_t, 4>;
    // The elements of `p` are corrected in place. In these tests the answer is false exactly while
    // the coming stitch is a declutched one.
    bool correct(TTANG1::CDynamicNBCCorrection& correction, Positions& p)
    {
        bool result = false;
        runOn(m_thread, [&] { result = correction.correct(p[0], p[1], p[2], p[3]); });
        return result;
    }

    OMThread* m_thread{nullptr};
    std::unique_ptr<TTANG1::CDynamicFFX> m_ffx;
    std::unique_ptr<TTANG1::CDynamicNBCNPX> m_nbcNpx;
    std::unique_ptr<TTANG1::CDynamicNBCFFX> m_nbcFfx;
};

TEST_F(DynamicTensionCorrections, withoutAFabricFeedXDevice_theFeedTermReceivesNothing)
{
    runOn(m_thread, [this] {
        // A factor of 1 keeps the expected 0 from being the mere product of a zero factor.
        m_ffx->setFactor(1.0);
        m_ffx->attach();
        EXPECT_FALSE(m_ffx->isAttached());
        EXPECT_FALSE(m_ffx->CMsgFFXSetWorkFeedMmReceiver::isAttached());
        EXPECT_FALSE(m_ffx->isRegistered(TTANG1::CDynamicFFX::kWindowName));
    });
    EXPECT_DOUBLE_EQ(m_ffx->getScaledNext(), 0.0);
}

// The skip is announced but declutching was never enabled, so both corrections answer true and
// leave all four positions alone.
TEST_F(DynamicTensionCorrections, withoutDeclutching_nothingChanges)
{
    Positions p{100, 200, 300, 400};
    skipNext(true);
    EXPECT_TRUE(correct(*m_nbcNpx, p));
    EXPECT_EQ(p, (Positions{100, 200, 300, 400}));
    EXPECT_TRUE(correct(*m_nbcFfx, p));
    EXPECT_EQ(p, (Positions{100, 200, 300, 400}));
}

// The needle part keeps the last sewn stitch's positions while the next one
// is skipped; a skipped current stitch gives zeros.
TEST_F(DynamicTensionCorrections, aSkippedNextStitch_keepsTheLastSewnNeedlePositions)
{
    enableDeclutch();
    Positions sewn{1000, 2000, 0, 0};
    EXPECT_TRUE(correct(*m_nbcNpx, sewn));
    EXPECT_EQ(sewn, (Positions{1000, 2000, 0, 0}));
    Positions second{2000, 3000, 1000, 0};
    EXPECT_TRUE(correct(*m_nbcNpx, second));
    EXPECT_EQ(second, (Positions{2000, 3000, 1000, 0}));

    skipNext(true);
    // The incoming Next of 4000 belongs to the skipped stitch and is replaced by 3000, the Next
    // remembered from `second`.
    Positions declutched{3000, 4000, 2000, 1000};
    EXPECT_FALSE(correct(*m_nbcNpx, declutched));
    // Next stays that of the last stitch before a sewn one: the skipped
    // stitch gives no position of its own.
    EXPECT_EQ(declutched, (Positions{3000, 3000, 2000, 1000}));

    // The stitch announced as skipped has now become the current one, which is why the following
    // call gives zeros although the coming stitch is sewn.
    skipNext(false);
    Positions skipped{4000, 5000, 3000, 2000};
    EXPECT_TRUE(correct(*m_nbcNpx, skipped));
    EXPECT_EQ(skipped, (Positions{0, 0, 0, 0}));
}

TEST_F(DynamicTensionCorrections, theFeedOfSkippedStitches_addsUpIntoTheNextSewnOne)
{
    enableDeclutch();
    skipNext(true);
    Positions first{0, 2000, -2000, -4000};
    EXPECT_FALSE(correct(*m_nbcFfx, first));
    EXPECT_EQ(first, (Positions{0, 2000, 0, 0}));
    skipNext(false);
    // This Next is added too: 2000 from `first` plus 2000 here makes the 4000 that `third` shows.
    Positions second{0, 2000, -2000, -4000};
    // The current stitch is the skipped one: zeros.
    EXPECT_TRUE(correct(*m_nbcFfx, second));
    EXPECT_EQ(second, (Positions{0, 0, 0, 0}));
    // A second false moves the skipped stitch out of the current place. Only then is the
    // accumulated feed applied to Last and Old.
    skipNext(false);
    Positions third{0, 1000, -2000, -4000};
    EXPECT_TRUE(correct(*m_nbcFfx, third));
    // The last sewn stitch lies 4 mm of accumulated feed back.
    EXPECT_EQ(third, (Positions{0, 1000, -4000, -4000}));
}

// Two feeds of 2000000000 make 4000000000, more than the 2147483647 an int32 holds. The sum must
// stop at that limit, since a wrapped one would change its sign.
TEST_F(DynamicTensionCorrections, theFeedOfALongRunOfSkippedStitches_standsAtTheFarthestPosition)
{
    constexpr std::int32_t kFarthest = std::numeric_limits<std::int32_t>::max();
    enableDeclutch();
    skipNext(true);
    for (std::int32_t i = 0; i < 3; ++i) {
        Positions skipped{0, 2000000000, 0, 0};
        EXPECT_FALSE(correct(*m_nbcFfx, skipped));
        EXPECT_EQ(skipped[1], i == 0 ? 2000000000 : kFarthest) << i;
    }
    skipNext(false);
    Positions sewn{0, 1000, 0, 0};
    EXPECT_TRUE(correct(*m_nbcFfx, sewn));
    skipNext(false);
    Positions after{0, 1000, 0, 0};
    EXPECT_TRUE(correct(*m_nbcFfx, after));
    // Negating the largest int32 still fits, so Last and Old can carry the full limit backwards.
    EXPECT_EQ(after, (Positions{0, 1000, -kFarthest, -kFarthest}));
}

}  // namespace
}  // namespace tensiontest
