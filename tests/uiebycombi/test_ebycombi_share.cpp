// Each design's transformation share: the kinds 0 to 27 on designs of the design model, the clamps, the reset and
// how the shares of one combined design follow each other.
#include "CombinedDesignFixture.h"

#include "UICEby/CDesignTransformationShare.h"

#include "UEPExp/CDesign.h"
#include "UEPI/ICombinedDesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ebycombitest {
namespace {

using Share = UICEby::CDesignTransformationShare;
using Box = UEPI::CDesignExtent;

// Runs the tests against one square design and its transformation share; the base fixture supplies
// the design model, the "UI" calls and the observer log that they compare with.
class EbyShare : public CombinedDesignFixture {
protected:
    // The square is centred on the hoop centre, so its share starts at position (0, 0) and a
    // position can be read as the offset from (500, 500). The log is emptied last, otherwise the
    // lines caused by building the design would show up in a test's first comparison.
    void SetUp() override
    {
        CombinedDesignFixture::SetUp();
        makeDesign();
        // The square 400..600 around the hoop centre (500, 500).
        ui([this] { m_design->hoopCentre = {500, 500}; });
        m_square = addSquare(400.0F, 400.0F, 200.0F);
        m_share = shareOf(m_square);
        ASSERT_NE(m_share, nullptr);
        m_log.take();
    }

    // Applies on "UI" and answers the observer lines it caused.
    Lines apply(std::int32_t kind, float a, float b = 0.0F, Share* share = nullptr)
    {
        // The lambda captures by reference and the log is read right after, so this relies on the
        // step being finished when ui() returns. Taking the lines also empties the log for the
        // next step.
        ui([&] { (share != nullptr ? share : m_share)->applyTransformation(kind, a, b); });
        return m_log.take();
    }

    // Degrees by which the last step turned (counter-clockwise positive).
    double stepTurn()
    {
        // The first matrix column (m00, m10) is where the x axis ends up, so its angle is the
        // turn: m00 = 0 with m10 = -1 gives -90. The result lies within -180..180 and holds for a
        // step without a mirror.
        const UEPI::CDesignTransformation& step = m_share->getStepTransformation();
        return std::atan2(step.m10, step.m00) * 180.0 / std::numbers::pi;
    }

    UEPI::IDesign* m_square{nullptr};
    Share* m_share{nullptr};
};

// The rows build on each other: x goes 0, 100, 70, 75 and y goes 0, -50, -30, -35, so the square
// ends at 475..675 by 365..565. Reordering or dropping a row changes what the "to" kinds have to
// move by.
TEST_F(EbyShare, moves_kinds0To4_moveTheDesignAndItsPosition_andFinishWithAMoveNotice)
{
    struct SCase {
        std::int32_t kind;
        float a;
        float b;
        std::int32_t dx;
        std::int32_t dy;
    };
    // Each from where the one before left the design.
    const SCase cases[] = {
        {Share::kMoveXTo, 0.0F, 0.0F, 0, 0},      // to the present position: a step of nothing, still finished
        {Share::kMoveXTo, 100.9F, 0.0F, 100, 0},  // truncated
        {Share::kMoveXBy, -30.7F, 0.0F, -30, 0}, {Share::kMoveYTo, -50.0F, 0.0F, 0, -50},
        {Share::kMoveYBy, 20.0F, 0.0F, 0, 20},   {Share::kMoveBy, 5.5F, -5.5F, 5, -5},
    };
    Box box = boxOf(m_square);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // Read before the step, because dx and dy are relative to wherever the earlier rows left
        // the share.
        const Share::SPoint position = m_share->getPosition();
        // The first full change turns the artistic view off.
        const Lines expected = c.a == 0.0F ? Lines{"changed 0 3", "changed 1 1"} : Lines{"changed 1 1"};
        // The second number of the closing line is 1 for these kinds; the scale, mirror and
        // positioning tests below expect 0 there.
        EXPECT_EQ(apply(c.kind, c.a, c.b), expected);
        box.move(c.dx, c.dy);
        EXPECT_EQ(boxOf(m_square), box);
        EXPECT_EQ(m_share->getPosition(), (Share::SPoint{position.x + c.dx, position.y + c.dy}));
        // Holds because the square was centred on the hoop at position (0, 0); a design added
        // elsewhere would need its own offset.
        EXPECT_EQ(m_share->getCentre(),
                  (Share::SPoint{500 + m_share->getPosition().x, 500 + m_share->getPosition().y}));
    }
}

TEST_F(EbyShare, uniformScale_belowOnePercentIgnored_halfScalesAboutTheCentreAndBothAxes)
{
    // 100 - 99 leaves 1 percent, and 1 itself is already refused: no notice, and scale and box
    // stay as they were.
    EXPECT_TRUE(apply(Share::kScaleBy, -99.0F).empty());
    EXPECT_EQ(m_share->getUniformScale(), 100.0F);
    EXPECT_EQ(boxOf(m_square), Box(400, 600, 400, 600));

    // The refused step before did not use up the "changed 0 3" line; it comes with the first step
    // that takes effect. The side shrinks from 200 to 100 around 500, hence 450..550.
    EXPECT_EQ(apply(Share::kScaleBy, -50.0F), (Lines{"changed 0 3", "changed 1 0"}));
    EXPECT_EQ(boxOf(m_square), Box(450, 550, 450, 550));
    EXPECT_EQ(m_share->getUniformScale(), 50.0F);
    EXPECT_EQ(m_share->getHorizontalScale(), 50.0F);
    EXPECT_EQ(m_share->getVerticalScale(), 50.0F);
    EXPECT_EQ(m_share->getCentre(), (Share::SPoint{500, 500}));
    EXPECT_DOUBLE_EQ(m_share->getTotalTransformation().sx, 0.5);

    // Kind 8 sets the scale: back to 100 doubles again.
    apply(Share::kScaleTo, 100.0F);
    EXPECT_EQ(boxOf(m_square), Box(400, 600, 400, 600));
}

TEST_F(EbyShare, axisScale_backTo100WithTheOtherAt100_makesTheUniformScale100Again)
{
    // A uniform step sets both axis scales as well, so both stand at 50 when the single-axis steps
    // begin.
    apply(Share::kScaleTo, 50.0F);
    apply(Share::kScaleYBy, 50.0F);
    // 50 + 50 brings the vertical scale to 100 while the horizontal one is still 50. The uniform
    // value therefore keeps its 50, and the box regains its height but not its width.
    EXPECT_EQ(m_share->getVerticalScale(), 100.0F);
    EXPECT_EQ(m_share->getUniformScale(), 50.0F);
    EXPECT_EQ(boxOf(m_square), Box(450, 550, 400, 600));

    apply(Share::kScaleXBy, 50.0F);
    // With both axes at 100 the uniform value follows, so a later relative uniform step counts
    // from 100 and not from the stale 50.
    EXPECT_EQ(m_share->getHorizontalScale(), 100.0F);
    EXPECT_EQ(m_share->getUniformScale(), 100.0F);
    EXPECT_EQ(boxOf(m_square), Box(400, 600, 400, 600));

    // Below the floor nothing; about the reference point's x when one is set.
    EXPECT_TRUE(apply(Share::kScaleXTo, 1.0F).empty());
    ui([this] { m_share->setReferencePoint(400, 400); });
    m_log.take();
    apply(Share::kScaleXTo, 200.0F);
    // The left edge at x = 400 is held and the width of 200 doubles to the right. Scaling about
    // the design's own centre would have given 300..700.
    EXPECT_EQ(boxOf(m_square), Box(400, 800, 400, 600));
}

// An angle already on a quarter goes on by a full 90, as from 90 to 180; other angles go up to the
// next multiple, as from 200 by 70 to 270. A turn that reaches 360 is stored as 0, as from 300 by
// 60.
TEST_F(EbyShare, quarterTurn_goesForwardToTheNextQuarter)
{
    struct SCase {
        float start;
        double turn;
        float end;
    };
    const SCase cases[] = {
        {0.0F, 90.0, 90.0F}, {300.0F, 60.0, 0.0F}, {-30.0F, 30.0, 0.0F}, {90.0F, 90.0, 180.0F}, {200.0F, 70.0, 270.0F},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.start);
        // Sets an absolute angle, so a row does not depend on the angle the previous one ended
        // with.
        apply(Share::kRotateTo, c.start);
        apply(Share::kRotateQuarter, 0.0F);
        // The design turns clockwise by the delta.
        EXPECT_NEAR(stepTurn(), -c.turn, 1e-6);
        EXPECT_FLOAT_EQ(m_share->getRotationAngle(), c.end);
        // About its own centre.
        EXPECT_EQ(m_share->getCentre(), (Share::SPoint{500, 500}));
    }
}

TEST_F(EbyShare, mirrors_onlyOnAChangeOfTheFlag_andTheVerticalOneIsNoStep)
{
    // The legs of 100 and 50 make this design asymmetric, unlike the square of the fixture.
    UEPI::IDesign* const triangle = addDesign({{{0.0F, 0.0F}, {100.0F, 0.0F}, {0.0F, 50.0F}}});
    Share* const share = shareOf(triangle);
    m_log.take();
    EXPECT_EQ(apply(Share::kMirrorX, 1.0F, 0.0F, share), (Lines{"changed 0 3", "changed 1 0"}));
    EXPECT_TRUE(share->isMirroredHorizontally());
    EXPECT_DOUBLE_EQ(share->getStepTransformation().m00, -1.0);
    // The value is read as a flag: 2 means "set" just as 1 did, so nothing changes and no notice
    // follows.
    EXPECT_TRUE(apply(Share::kMirrorX, 2.0F, 0.0F, share).empty());

    EXPECT_EQ(apply(Share::kMirrorY, 1.0F, 0.0F, share), (Lines{"changed 1 0"}));
    EXPECT_TRUE(share->isMirroredVertically());
    // The vertical mirror shows in the total (m11 = -1) while the step keeps m11 = 1. Code that
    // replays steps alone would therefore miss it.
    EXPECT_DOUBLE_EQ(share->getStepTransformation().m11, 1.0);
    EXPECT_DOUBLE_EQ(share->getTotalTransformation().m11, -1.0);
    // A box looks the same after a mirror about its own centre, so it only shows that the triangle
    // stayed in place; the matrices above prove the mirroring.
    EXPECT_EQ(boxOf(triangle), Box(0, 100, 0, 50));
}

TEST_F(EbyShare, positioningMoves_changeThePositioningTransformation_andLeaveThePositionAlone)
{
    // Kept for the comparison after three moves: positioning is held apart from the position that
    // kinds 0 to 4 change.
    const Share::SPoint position = m_share->getPosition();
    EXPECT_EQ(apply(Share::kPositionXY, 10.0F, -20.0F), (Lines{"changed 0 3", "changed 1 0"}));
    apply(Share::kPositionX, 5.0F);
    apply(Share::kPositionY, 5.0F);
    // The moves add up: x by 10 + 5 = 15 and y by -20 + 5 = -15, which takes 400..600 to 415..615
    // and 385..585.
    EXPECT_EQ(boxOf(m_square), Box(415, 615, 385, 585));
    EXPECT_DOUBLE_EQ(m_share->getPositioningTransformation().tx, 15.0);
    EXPECT_TRUE(m_share->hasPositioningChange());
    EXPECT_EQ(m_share->getPosition(), position);

    ui([this] { m_share->resetPositioning(); });
    EXPECT_EQ(boxOf(m_square), Box(400, 600, 400, 600));
    EXPECT_FALSE(m_share->hasPositioningChange());
}

TEST_F(EbyShare, stretch_onlyWithAStretchPoint_mapsItAboutTheReferencePoint)
{
    // Without a stretch point there is no distance to scale from, so the kind is ignored without a
    // notice.
    EXPECT_TRUE(apply(Share::kStretchX, 100.0F).empty());
    ui([this] {
        m_share->setReferencePoint(400, 400);
        m_share->setStretchPoint(600, 400);
    });
    m_log.take();
    apply(Share::kStretchX, 200.0F);
    // The value is added to the stretch point: 600 + 200 = 800. Its distance from the reference
    // point grows from 200 to 400, and that factor of 2 is applied to both axes, although the
    // point moved along x.
    EXPECT_EQ(m_share->getStretchPoint(), (Share::SPoint{800, 400}));
    // Twice the size, the reference corner kept.
    EXPECT_EQ(boxOf(m_square), Box(400, 800, 400, 800));
    // The stretch is booked as positioning, so it counts as a change there.
    EXPECT_TRUE(m_share->hasPositioningChange());
}

TEST_F(EbyShare, stitchKinds_handTheDesignItsRecordAndTheDensityAsARatio)
{
    // Unchecked downcast: it holds as long as the fixture creates its squares as UEPExp::CDesign.
    auto* const design = static_cast<UEPExp::CDesign*>(m_square);
    struct SCase {
        std::int32_t kind;
        float a;
        std::uint8_t split;
        float length;
        float designFactor;
        float storedFactor;
    };
    // The rows build on each other. The design gets new / stored density: 2 / 1 = 2, then 1 / 2 =
    // 0.5. The refused 0 leaves that record untouched, and the last row hands over 1 / 1 = 1
    // because the density did not change with it.
    const SCase cases[] = {
        {Share::kStitchSplit, 1.0F, 1, 8.0F, 1.0F, 1.0F},   {Share::kStitchLength, 5.5F, 1, 5.5F, 1.0F, 1.0F},
        {Share::kStitchDensity, 2.0F, 1, 5.5F, 2.0F, 2.0F}, {Share::kStitchDensity, 1.0F, 1, 5.5F, 0.5F, 1.0F},
        {Share::kStitchDensity, 0.0F, 1, 5.5F, 0.5F, 1.0F},  // no factor of 0: nothing
        {Share::kStitchSplit, 0.0F, 0, 5.5F, 1.0F, 1.0F},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.a));
        apply(c.kind, c.a);
        const UEPI::CRecalculationSettings& handed = design->getRecalculationSettings();
        EXPECT_EQ(handed.split, c.split);
        EXPECT_FLOAT_EQ(handed.splitLength, c.length);
        EXPECT_FLOAT_EQ(handed.densityFactor, c.designFactor);
        EXPECT_FLOAT_EQ(m_share->getStitchSettings().densityFactor, c.storedFactor);
    }
}

TEST_F(EbyShare, lettering_clampsAndCountsFromTheLastRequest_andDoesNothingForOtherDesigns)
{
    UEPI::IDesign* const text = addLettering({{0.0F, 0.0F}, {100.0F, 100.0F}});
    auto* const lettering = &static_cast<CLetteringStandIn*>(text)->lettering;
    Share* const share = shareOf(text);
    m_log.take();

    struct SCase {
        std::int32_t kind;
        float a;
        double value;
        std::int32_t count;
        Lines calls;
    };
    // The clamp (-100..100 for the value, 0..500 for the count) applies to the result, while
    // relative steps count from the unclamped request: 150 + 10 - 50 - 60 = 50. Likewise 620.9 +
    // 10 - 1000 is below zero and gives count 0. A call is expected when the clamped result
    // changes.
    const SCase cases[] = {
        {Share::kLetteringTo, 150.0F, 100.0, 0, {"arc 1 1.000000"}},
        {Share::kLetteringBy, 10.0F, 100.0, 0, {}},   // from the request 150: 160, still 100
        {Share::kLetteringBy, -50.0F, 100.0, 0, {}},  // 110
        {Share::kLetteringBy, -60.0F, 50.0, 0, {"arc 1 0.500000"}},
        {Share::kLetteringTo, -300.0F, -100.0, 0, {"arc 1 -1.000000"}},
        {Share::kLetteringCountTo, 620.9F, -100.0, 500, {"spacing 500"}},
        {Share::kLetteringCountBy, 10.0F, -100.0, 500, {}},
        {Share::kLetteringCountBy, -1000.0F, -100.0, 0, {"spacing 0"}},
        {Share::kLetteringCountTo, 7.9F, -100.0, 7, {"spacing 7"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.a));
        const Lines notices = apply(c.kind, c.a, 0.0F, share);
        EXPECT_EQ(std::exchange(lettering->calls, {}), c.calls);
        // Observers are told exactly when the lettering was called; a request swallowed by the
        // clamp stays silent.
        EXPECT_EQ(notices.empty(), c.calls.empty());
        EXPECT_EQ(share->getLetteringValue(), c.value);
        EXPECT_EQ(share->getLetteringCount(), c.count);
    }
    // A plain design is no lettering design.
    EXPECT_TRUE(apply(Share::kLetteringTo, 50.0F).empty());
    EXPECT_EQ(m_share->getLetteringValue(), 0.0);
}

TEST_F(EbyShare, fullReset_returnsToTheStartPosition_withTheIdentityTotal)
{
    const Share::SPoint start = m_share->getStartPosition();
    EXPECT_EQ(start, (Share::SPoint{0, 0}));
    apply(Share::kMoveBy, 123.0F, -45.0F);
    apply(Share::kRotateTo, 33.0F);
    apply(Share::kScaleTo, 70.0F);
    apply(Share::kScaleYTo, 130.0F);
    apply(Share::kMirrorX, 1.0F);
    apply(Share::kStitchDensity, 1.5F);
    apply(Share::kPositionXY, 9.0F, 9.0F);
    // Guards the test itself: if the steps above had moved nothing, the reset would pass without
    // doing any work.
    ASSERT_NE(m_share->getPosition(), start);

    ui([this] { m_share->resetShare(); });
    EXPECT_EQ(m_share->getPosition(), start);
    const UEPI::CDesignTransformation& total = m_share->getTotalTransformation();
    EXPECT_TRUE(total.isLinearIdentity());
    EXPECT_EQ(total.tx, 0.0);
    EXPECT_EQ(total.ty, 0.0);
    const Box box = boxOf(m_square);
    // The box may be a unit off, since it went through a rotation and two scales, whereas the
    // total transformation must be the identity exactly.
    EXPECT_NEAR(box.getLeft(), 400, 1);
    EXPECT_NEAR(box.getRight(), 600, 1);
    EXPECT_NEAR(box.getBottom(), 400, 1);
    EXPECT_NEAR(box.getTop(), 600, 1);
    EXPECT_EQ(m_share->getUniformScale(), 100.0F);
    EXPECT_EQ(m_share->getRotationAngle(), 0.0F);
    EXPECT_FALSE(m_share->isMirroredHorizontally());
    // The reset hands density over as a ratio too: from the stored 1.5 back to 1 is 1 / 1.5, not
    // 1.
    EXPECT_FLOAT_EQ(static_cast<UEPExp::CDesign*>(m_square)->getRecalculationSettings().densityFactor, 1.0F / 1.5F);
    EXPECT_FALSE(m_share->hasPositioningChange());
}

TEST_F(EbyShare, theCombinedDesignsStep_movesEveryOtherShare_andADesignsStepRecentresTheWhole)
{
    UEPI::IDesign* const other = addSquare(0.0F, 0.0F, 100.0F);
    Share* const whole = m_design->getCombinedDesignShare();
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(whole->isCombinedDesignShare());
    EXPECT_FALSE(m_share->isCombinedDesignShare());
    // The two squares together span 0..600 on both axes, so the centre of the whole is (300, 300).
    EXPECT_EQ(whole->getCentre(), (Share::SPoint{300, 300}));

    apply(Share::kMoveBy, 10.0F, 20.0F, whole);
    EXPECT_EQ(boxOf(other), Box(10, 110, 20, 120));
    EXPECT_EQ(shareOf(other)->getCentre(), (Share::SPoint{60, 70}));
    EXPECT_EQ(m_share->getCentre(), (Share::SPoint{510, 520}));

    apply(Share::kMoveBy, 100.0F, 0.0F, shareOf(other));
    // The small square now covers 110..210 by 20..120 and the large one 410..610 by 420..620.
    // Together that is 110..610 by 20..620, with its centre at (360, 320).
    EXPECT_EQ(whole->getCentre(), (Share::SPoint{360, 320}));
}

TEST_F(EbyShare, withoutAHoop_thePositionStays)
{
    // A position is relative to the hoop centre, so without a hoop it is not updated; the design
    // and its centre still move.
    ui([this] { m_design->hasHoop = false; });
    const Share::SPoint position = m_share->getPosition();
    apply(Share::kMoveBy, 10.0F, 10.0F);
    EXPECT_EQ(m_share->getPosition(), position);
    EXPECT_EQ(m_share->getCentre(), (Share::SPoint{510, 510}));
}

TEST_F(EbyShare, kindsOutside0To27_assertAndChangeNothing_andNoNumberIsIgnored)
{
    for (const std::int32_t kind : {28, 29, -1}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(apply(kind, 10.0F, 10.0F).empty());
        // Taking the assertion here also removes it, so the check at the end can demand that none
        // is left.
        EXPECT_EQ(traceController().takeAssertionsOf("CDesignTransformationShare"), 1u);
    }
    // NaN and infinity are dropped quietly: no notice, no assertion and no trace in the total
    // transformation.
    EXPECT_TRUE(apply(Share::kMoveXBy, std::nanf("")).empty());
    EXPECT_TRUE(apply(Share::kRotateBy, INFINITY).empty());
    EXPECT_EQ(boxOf(m_square), Box(400, 600, 400, 600));
    EXPECT_TRUE(m_share->getTotalTransformation().isLinearIdentity());
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
}  // namespace ebycombitest
