// The walks of the design model: stop-layer types from their texts, the stitch iterator's steps, moves and deltas,
// the splitting of long steps, the marking of jumps and thread cuts, the sewing order of stop layers and the walks
// over the designs of a group.
#include "UepDesignFixture.h"

#include "UEPExp/CDesign.h"
#include "UEPExp/CDesignIterator.h"
#include "UEPExp/CIDesignIterator.h"
#include "UEPExp/CStitchIterator.h"
#include "UEPExp/CStopLayer.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UEPExp/CStopLayerIterator.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using uep::LayerPoints;
using uep::SPoint;
using uep::UepDesignTest;
using UEPExp::CDesign;
using UEPExp::CStitchIterator;
using UEPExp::CStopLayer;
using UEPExp::kKindJump;
using UEPExp::kKindRunJump;
using UEPExp::kKindStitch;
using UEPExp::kKindTrim;

using uep::H;
using uep::J;
using uep::S;

// Ties the tests to the process-wide table of current values, in which the minimum trim distance
// is stored. A test that stores a value there needs no clean-up of its own, because TearDown
// empties the table.
class UepIterators : public UepDesignTest {
protected:
    void TearDown() override
    {
        // The table is a singleton and outlives the test. Without this release, a trim distance
        // stored by one test would still be there when the next one marks its thread cuts.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        UepDesignTest::TearDown();
    }
    // Stores the distance as parameter 778 in millimetres, while the points of the designs are in
    // design units. It has to be called before markTrims or refreshStitches, since the stored
    // value decides whether they cut.
    static void setMinTrimDistance(float millimetres)
    {
        PARI::CCurrentValueTable::getInstance().store(
            PARI::CParameterRef(new PARI::CParameter(778, new PARI::CVariant(millimetres))));
    }
};

// The type comes from keywords in the first and third text, and the first keyword that fits wins.
// Rows that hold two keywords pin down the order in which they are tried.
TEST_F(UepIterators, layerType_fromTheKeywordsInTheirOrder)
{
    struct SCase {
        std::string name;
        std::string third;
        std::int32_t type;
    };
    // "Cut-2" in the name wins over "<stone SS12" and its number becomes the type, 2. "Marker"
    // counts in the name only: in the third text it leaves the type at 0. Letter case does not
    // matter. With SS16 and SS10 in one text the result is 7, so SS10 is tried before SS16, and
    // the same goes for SS12 with 8.
    const std::vector<SCase> cases{
        {"Cut-2", "<stone SS12", 2},      {"Rayon", "Cut 4", 4},       {"Marker", "<paint", 23},
        {"Rayon", "marker", 0},           {"Rayon", "<Paint", 5},      {"Rayon", "<PUNCH", 21},
        {"Rayon", "<couch", 22},          {"Rayon", "<stone", 6},      {"Rayon", "<STONE SS16 SS10", 7},
        {"Rayon", "<Stone SS16 SS12", 8}, {"Rayon", "<stone SS16", 9}, {"Default", "", 0},
    };
    for (const SCase& c : cases) {
        CStopLayer layer;
        layer.setText1(c.name.c_str());
        layer.setText3(c.third.c_str());
        EXPECT_EQ(layer.getLayerType(), c.type) << c.name << " / " << c.third;
    }
    // The name is not set here: the third text alone makes a stone layer, whose type 6 lies
    // outside 0, 20 and 23.
    CStopLayer stone;
    stone.setText3("<stone");
    EXPECT_TRUE(stone.isStoneLayer());
    EXPECT_FALSE(stone.isType0Or20Or23());
    CStopLayer cut;
    cut.setText1("Cut 3");
    EXPECT_EQ(cut.getCutNumber(), 3);
    // The thread number alone is no keyword text.
    CStopLayer numbered;
    numbered.setText2("Cut 1");
    EXPECT_EQ(numbered.getLayerType(), 0);
}

TEST_F(UepIterators, layerType_fromAKindSevenPointAmongTheFirstTen)
{
    // Index 9 is the tenth point and still counts, giving type 20. Index 10 is the eleventh and is
    // no longer looked at, so the type stays 0.
    for (const std::size_t position : {std::size_t{9}, std::size_t{10}}) {
        LayerPoints points(11, SPoint{0, 0, S});
        points[position].kind = UEPExp::kKindMode7;
        CStopLayer* layer = makeLayer(points);
        layer->setText1("Rayon");
        EXPECT_EQ(layer->getLayerType(), position == 9 ? 20 : 0) << "kind 7 at point " << position + 1;
        // Holds in both rounds, as the two possible results here are 20 and 0.
        EXPECT_TRUE(layer->isType0Or20());
        // The layer was not handed to a design, so the test has to delete it.
        delete layer;
    }
}

TEST_F(UepIterators, layer_copyAndThreadComparison)
{
    // The fourth value of a point says whether it is shown. The stitch at (1, 2) is hidden, which
    // the two extents below depend on.
    CStopLayer* layer = makeLayer({{0, 0, J}, {1, 2, S, false}});
    layer->setRed(1);
    layer->setGreen(2);
    layer->setBlue(3);
    layer->setText1("Rayon");
    layer->setText2("1001");
    layer->setText3("<paint");
    CStopLayer* copy = layer->copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(pointsOf(copy), pointsOf(layer));
    EXPECT_TRUE(copy->isSameThread(layer));
    EXPECT_EQ(copy->getLayerType(), 5);
    // Unlike copy, copyThread takes over the thread alone and leaves the points behind, so the new
    // layer has no first point.
    CStopLayer* thread = layer->copyThread();
    EXPECT_EQ(thread->getFirstPoint(), nullptr);
    thread->setText3("other");
    EXPECT_TRUE(thread->isSameThread(layer));  // the third text is not compared
    thread->setText2("1002");
    EXPECT_FALSE(thread->isSameThread(layer));
    EXPECT_FALSE(layer->isSameThread(nullptr));
    UEPI::CDesignExtent extent;
    // With true the hidden stitch is skipped, and the jump at (0, 0) does not count either, so
    // nothing is left to measure. With false both points count and give x from 0 to 1 and y from 0
    // to 2, in the order least x, greatest x, least y, greatest y.
    layer->getExtent(extent, true);
    EXPECT_TRUE(extent.isEmpty());  // the only stitch is hidden
    layer->getExtent(extent, false);
    EXPECT_EQ(extent, UEPI::CDesignExtent(0, 1, 0, 2));
    delete thread;
    delete copy;
    delete layer;
}

// A step over the limit is halved, and each half again, until the pieces fit. 300 is over 127, 150
// still is, 75 is not, so three points go in at 75, 150 and 225. Thirds of 100 would also fit, but
// they are not what halving yields.
TEST_F(UepIterators, normalise_splitsALongStepInHalvesUntilItFits)
{
    struct SCase {
        std::uint8_t targetKind;
        std::uint8_t hiddenKind;
    };
    // The target of the step decides the kind of the inserted points: H on the way to a stitch, J
    // on the way to a jump. In both cases they are not shown.
    for (const SCase c : {SCase{S, H}, SCase{J, J}}) {
        CDesign* design = makeDesign({{{0, 0, S}, {300, 0, c.targetKind}}});
        CStitchIterator walk(design->getFirstStopLayer());
        EXPECT_TRUE(walk.normalise(127.0F, false));
        EXPECT_EQ(layersOf(design), (std::vector<LayerPoints>{{{0, 0, S},
                                                               {75, 0, c.hiddenKind, false},
                                                               {150, 0, c.hiddenKind, false},
                                                               {225, 0, c.hiddenKind, false},
                                                               {300, 0, c.targetKind}}}));
        // Takes out the three inserted points and leaves the two given ones, so a split can be
        // undone without touching the real points.
        walk.removeHiddenPoints();
        EXPECT_EQ(design->getCoordinateCount(), 2);
    }
}

// The second argument decides which layer receives the travel between two layers. The step of 200
// is over 127 and is halved once, at x 100.
TEST_F(UepIterators, normalise_travelToANewLayer_beforeOrAfterTheColourChange)
{
    for (const bool join : {false, true}) {
        CDesign* design = makeDesign({{{0, 0, S}}, {{200, 0, J}, {210, 0, S}}});
        CStitchIterator walk(design->getFirstStopLayer());
        EXPECT_TRUE(walk.normalise(127.0F, join));
        // When joined, the new layer first gets two hidden points where the old layer ended, at
        // (0, 0), and the travel follows them. The colour change thus happens before the needle
        // moves. Otherwise the point at x 100 is appended to the old layer.
        if (join) {
            EXPECT_EQ(
                layersOf(design),
                (std::vector<LayerPoints>{
                    {{0, 0, S}}, {{0, 0, H, false}, {0, 0, H, false}, {100, 0, J, false}, {200, 0, J}, {210, 0, S}}}));
        } else {
            EXPECT_EQ(layersOf(design),
                      (std::vector<LayerPoints>{{{0, 0, S}, {100, 0, J, false}}, {{200, 0, J}, {210, 0, S}}}));
        }
    }
}

TEST_F(UepIterators, nextDelta_outOfRange_wrapsWithTheErrorLineAndTheAssertion)
{
    CDesign* design = makeDesign({{{-0.5F, 0, S}, {126.5F, 0, S}, {126.5F, 127, S}}});
    CStitchIterator walk(design->getFirstStopLayer());
    std::int8_t dx = 0;
    std::int8_t dy = 0;
    std::int32_t kind = -1;
    ASSERT_TRUE(walk.nextDelta(dx, dy, kind));
    EXPECT_EQ(dx, -128);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(kind, S);
    // The line shows dx as it was before the cut, 128, while the caller receives -128. The step is
    // still reported with true.
    EXPECT_TRUE(traceHas("UEPExp/Error/Default> CStitchIterator: delta is out of range of a signed char dx[128"));
    EXPECT_TRUE(traceHas("], values will be cut off!"));
    ASSERT_EQ(assertions().size(), 1U);
    EXPECT_EQ(assertions()[0], (testsupport::CTestTraceController::SAssertion{"CStitchIterator", 2}));
    // Emptied so that the check after the second step speaks of that step alone. Its dy of 127 is
    // the largest value that fits and raises no assertion.
    assertions().clear();
    ASSERT_TRUE(walk.nextDelta(dx, dy, kind));
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 127);
    EXPECT_TRUE(assertions().empty());
}

// nextMove reports where each step leads, so the first point never appears as a target. Five
// points give four steps and one closing report.
TEST_F(UepIterators, nextMove_reportsTargetsAndCodes_thenTheEnd)
{
    CDesign* design = makeDesign({{{0, 0, J}, {1, 1, S}, {2, 2, kKindTrim, false}, {3, 3, H, false}}, {{9, 9, J}}});
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> walk = design->getStitchIterator();
    struct SMove {
        float x;
        float y;
        std::int32_t kind;
        bool operator==(const SMove& other) const = default;
    };
    std::vector<SMove> moves;
    SMove move{};
    while (walk->nextMove(move.x, move.y, move.kind)) {
        moves.push_back(move);
    }
    // A hidden point reports 1 unless it is of kind 9; a new layer reports 2;
    // the last point reports 3 at its own position.
    const std::vector<SMove> expected{{1, 1, S}, {2, 2, J}, {3, 3, H}, {9, 9, 2}, {9, 9, 3}};
    // An ASSERT, because the loop below indexes moves by the size of expected and would read past
    // the end of a shorter list.
    ASSERT_EQ(moves.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(moves[i] == expected[i]) << i << ": " << moves[i].x << " " << moves[i].kind;
    }
    float dx = 0.0F;
    float dy = 0.0F;
    std::int32_t kind = 0;
    // nextMove and nextFloatDelta share one position: after the closing report of the one, the
    // other has nothing left either. Only reset leads back to the first point, and the step from
    // there to (1, 1) is reported again.
    EXPECT_FALSE(walk->nextFloatDelta(dx, dy, kind));
    walk->reset();
    ASSERT_TRUE(walk->nextFloatDelta(dx, dy, kind));
    EXPECT_EQ(dx, 1.0F);
    EXPECT_EQ(kind, S);
}

// The stitch walk stops at the first layer without points and does not reach the layer behind it,
// so it counts 2. getCoordinateCount adds up the layers and finds all 4 points. The two numbers
// must not be used in place of each other.
TEST_F(UepIterators, walk_endsAtAnEmptyMiddleLayer)
{
    CDesign* design = makeDesign({{{0, 0, J}, {1, 1, S}}, {}, {{5, 5, J}, {6, 6, S}}});
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> walk = design->getStitchIterator();
    EXPECT_EQ(walk->getCount(), 2);
    EXPECT_EQ(walkOf(*walk.get()), (LayerPoints{{0, 0, J}, {1, 1, S}}));
    EXPECT_EQ(design->getCoordinateCount(), 4);
}

TEST_F(UepIterators, wrapper_answersFromTheWalkedPoint)
{
    CDesign* design = makeDesign({{{0, 0, J}, {1, 1, S, false}, {2, 2, S}}});
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> walk = design->getStitchIterator();
    // peekNext does not advance: the next call still returns this first point, which is why three
    // calls to next reach the last one.
    EXPECT_FALSE(walk->peekNext()->isNeedlePointKind());  // a jump
    // isNotKind2 also depends on what follows the point within the layer. It is false here, with a
    // point behind, and true for the last point.
    EXPECT_FALSE(walk->next()->isNotKind2());
    EXPECT_FALSE(walk->next()->isNeedlePointKind());  // hidden
    UEPI::IStitchCoord* last = walk->next();
    EXPECT_TRUE(last->isNeedlePointKind());
    EXPECT_TRUE(last->isNotKind2());  // nothing follows in the layer
    EXPECT_EQ(walk->next(), nullptr);
}

TEST_F(UepIterators, walk_crossesTheDesignsOfAGroup_fromTheGroupOnly)
{
    CDesign* first = makeDesign({{{0, 0, J}, {1, 1, S}}});
    makeDesign({{{2, 2, J}}, {{3, 3, S}}});
    // The cast selects the constructor that takes a container, so the walk starts at the group and
    // runs through its designs in order.
    CStitchIterator overGroup(static_cast<UEPExp::CDesignContainer*>(m_group.get()));
    EXPECT_EQ(walkOf(overGroup), (LayerPoints{{0, 0, J}, {1, 1, S}, {2, 2, J}, {3, 3, S}}));
    // An iterator built straight on a design does not stop at that design's end: it goes on to the
    // next one, counts all 4 points and finds its last point at x 3.
    CStitchIterator fromDesign(first);
    EXPECT_EQ(fromDesign.getCount(), 4);
    EXPECT_EQ(fromDesign.findLastPoint()->getX(), 3.0F);
    // A design's own iterator stays in the design.
    EXPECT_EQ(first->getStitchIterator()->getCount(), 2);
}

// The first jump has two stitches before it and one behind, the second has one before and two
// behind. Both become H, yet they stay shown, unlike the H points that normalise inserts.
TEST_F(UepIterators, markJumps_turnsJumpsInsideRunsIntoKindNine_andBack)
{
    CDesign* design = makeDesign({{{0, 0, S}, {1, 0, S}, {2, 0, J}, {3, 0, S}, {4, 0, J}, {5, 0, S}, {6, 0, S}}});
    CStitchIterator walk(design->getFirstStopLayer());
    walk.markJumps(true);
    // Rule one makes the first jump 9; rule two then the second.
    EXPECT_EQ(
        layersOf(design),
        (std::vector<LayerPoints>{{{0, 0, S}, {1, 0, S}, {2, 0, H}, {3, 0, S}, {4, 0, H}, {5, 0, S}, {6, 0, S}}}));
    // With false both points are turned back into jumps, so marking and unmarking leaves the layer
    // as it was.
    walk.markJumps(false);
    EXPECT_EQ(
        layersOf(design),
        (std::vector<LayerPoints>{{{0, 0, S}, {1, 0, S}, {2, 0, J}, {3, 0, S}, {4, 0, J}, {5, 0, S}, {6, 0, S}}}));
}

// The cut goes on the last stitch before the jump, and the jump itself keeps its kind. From that
// stitch at x 0 to the run starting at x 20 there are 20 units. A minimum of 2.0 mm still gives a
// cut and 2.5 mm does not, which fits ten units to the millimetre, with an equal distance being
// enough.
TEST_F(UepIterators, markTrims_cutsBeforeAJumpToARunFarEnoughAway)
{
    struct SCase {
        float millimetres;
        std::uint8_t thirdStitch;
    };
    for (const SCase c : {SCase{2.0F, kKindTrim}, SCase{2.5F, S}}) {
        setMinTrimDistance(c.millimetres);
        CDesign* design =
            makeDesign({{{0, 0, S}, {0, 0, S}, {0, 0, S}, {10, 0, J}, {20, 0, S}, {0, 20, S}, {20, 0, S}}});
        CStitchIterator walk(design->getFirstStopLayer());
        walk.markTrims(true);
        EXPECT_EQ(layersOf(design),
                  (std::vector<LayerPoints>{
                      {{0, 0, S}, {0, 0, S}, {0, 0, c.thirdStitch}, {10, 0, J}, {20, 0, S}, {0, 20, S}, {20, 0, S}}}))
            << c.millimetres;
        // Unmarking turns the cut back into a stitch. Where none was set, the point already is S,
        // so the check holds for both distances.
        walk.markTrims(false);
        EXPECT_EQ(design->getFirstStopLayer()->getFirstPoint()->getNext()->getNext()->getKind(), S);
    }
}

TEST_F(UepIterators, markTrims_notInAStoneLayer)
{
    // With a minimum of 0 the distance cannot prevent a cut, so only the type of the layer can.
    setMinTrimDistance(0.0F);
    CDesign* design = makeDesign({{{0, 0, S}, {0, 0, S}, {0, 0, S}, {10, 0, J}, {20, 0, S}, {0, 20, S}, {20, 0, S}}});
    design->getFirstStopLayer()->setText3("<stone");
    design->refreshStitches();
    EXPECT_EQ(design->getFirstStopLayer()->getFirstPoint()->getNext()->getNext()->getKind(), S);
    design->getFirstStopLayer()->setText3("");
    // refreshStitches looks at the layer's type anew each time: once the stone keyword is gone,
    // the same points receive the cut.
    design->refreshStitches();
    EXPECT_EQ(design->getFirstStopLayer()->getFirstPoint()->getNext()->getNext()->getKind(), kKindTrim);
}

// A quarter turn about the origin maps (x, y) to (-y, x), so (1, 2) becomes (-2, 1) and (3, 4)
// becomes (-4, 3). The hidden point is not mapped but missing afterwards, which leaves 2 points.
// The comparison allows a small error because the turn is computed in floating point.
TEST_F(UepIterators, transformPoints_mapsEveryShownPoint)
{
    CDesign* design = makeDesign({{{1, 2, S}, {5, 5, H, false}, {3, 4, S}}});
    CStitchIterator walk(design->getFirstStopLayer());
    UEPI::CDesignTransformation rotation;
    rotation.rotate(90.0, 0.0, 0.0);
    walk.transformPoints(rotation);
    const LayerPoints points = pointsOf(design->getFirstStopLayer());
    ASSERT_EQ(points.size(), 2U);
    EXPECT_NEAR(points[0].x, -2.0F, 1e-5F);
    EXPECT_NEAR(points[0].y, 1.0F, 1e-5F);
    EXPECT_NEAR(points[1].x, -4.0F, 1e-5F);
    EXPECT_NEAR(points[1].y, 3.0F, 1e-5F);
}

TEST_F(UepIterators, computeOrder_joinsLayersOfOneThread)
{
    struct SCase {
        std::vector<std::uint8_t> reds;
        std::vector<std::int32_t> order;
        bool joined;
    };
    // Layers with the same red value count as one thread here. For 1, 2, 1 the third layer moves
    // up behind the first, giving 0, 2, 1. The entries are positions in the old order, listed in
    // sewing order.
    const std::vector<SCase> cases{
        {{1, 1, 2}, {0, 1, 2}, true},  // neighbours: the order stays, yet true
        {{1, 2, 1}, {0, 2, 1}, true},
        {{1, 2, 3}, {0, 1, 2}, false},
        {{1, 2, 1, 2}, {0, 2, 1, 3}, true},
    };
    for (const SCase& c : cases) {
        CDesign* design = makeLooseDesign({});
        for (const std::uint8_t red : c.reds) {
            CStopLayer* layer = makeLayer({{0, 0, S}, {1, 1, S}});
            layer->setRed(red);
            // The design takes the layer over, so deleting the design at the end of the round is
            // all the clean-up there is.
            design->appendStopLayer(layer);
        }
        UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = design->getStopLayerIterator();
        // Starts with a stray entry to show that computeOrder replaces the contents of the list
        // and does not append to them.
        std::vector<std::int32_t> order{99};
        // All layers of a case lie on the same spot, yet they are joined: with false as second
        // argument overlaps are ignored.
        EXPECT_EQ(layers->computeOrder(order, false), c.joined);
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(layers->getCurrent(), design->getFirstStopLayer());
        // The iterator is given up before its design is deleted, as the access object itself lives
        // on to the end of the round.
        layers.set(nullptr);
        delete design;
    }
}

TEST_F(UepIterators, computeOrder_keepsALayerBehindAnOverlappingOtherThread)
{
    // Layer 2 (thread of layer 0) overlaps layer 1 of another thread.
    for (const bool overlapping : {true, false}) {
        // At x 0 the third layer covers the same square as the second and must stay behind it. At
        // x 100 it covers 100 to 110, touches nothing and may move ahead.
        const float x = overlapping ? 0.0F : 100.0F;
        CDesign* design =
            makeDesign({{{0, 0, S}, {10, 10, S}}, {{0, 0, S}, {10, 10, S}}, {{x, 0, S}, {x + 10, 10, S}}});
        design->getFirstStopLayer()->getNext()->setRed(9);
        std::vector<std::int32_t> order;
        UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = design->getStopLayerIterator();
        EXPECT_EQ(layers->computeOrder(order, true), !overlapping);
        EXPECT_EQ(order, overlapping ? (std::vector<std::int32_t>{0, 1, 2}) : (std::vector<std::int32_t>{0, 2, 1}));
    }
}

// The size is tested after a point has been taken in, so a rectangle may exceed thirty. At (20,
// 20) it is still below and also takes (40, 40), which closes it at 40. The next one starts from
// that same point and reaches (45, 41). The jump at the end adds nothing.
TEST_F(UepIterators, rectangles_growToThirtyUnitsThenStartAnew)
{
    CStopLayer* layer = makeLayer({{0, 0, S}, {10, 10, S}, {20, 20, S}, {40, 40, S}, {45, 41, S}, {45, 41, J}});
    const std::vector<UEPI::CDesignExtent> rectangles = UEPExp::CStopLayerIterator::buildRectangles(*layer);
    EXPECT_EQ(rectangles, (std::vector<UEPI::CDesignExtent>{{0, 40, 0, 40}, {40, 45, 40, 41}}));
    delete layer;
}

TEST_F(UepIterators, designIterators_depthFirstAndAlongTheLinks)
{
    CDesign* d1 = makeDesign({{{0, 0, S}}});
    auto* subgroup = new uep::CTestGroup();
    m_group->hold(*subgroup);
    CDesign* d2 = makeLooseDesign({{{1, 1, S}}});
    CDesign* d3 = makeLooseDesign({{{2, 2, S}}});
    subgroup->hold(*d2);
    subgroup->hold(*d3);
    CDesign* d4 = makeDesign({{{3, 3, S}}});

    // The group's iterator descends into the subgroup and returns only designs: d1, d2, d3, d4,
    // never the subgroup itself.
    UEPI::CIteratorAccess<UEPI::IDesignIterator*> designs = m_group->getDesignIterator();
    EXPECT_EQ(designs->getCount(), 4);
    std::vector<UEPI::IDesign*> seen;
    while (UEPI::IDesign* design = designs->next()) {
        seen.push_back(design);
    }
    EXPECT_EQ(seen, (std::vector<UEPI::IDesign*>{d1, d2, d3, d4}));

    // This one follows the links from d1 on one level. The subgroup counts as a single entry and
    // its two designs are not visited, which makes 3. getCurrent names the entry that the
    // following next will return.
    UEPI::CIteratorAccess<UEPI::IDesignIterator*> held(new UEPExp::CIDesignIterator(d1));
    EXPECT_EQ(held->getCount(), 3);
    EXPECT_EQ(held->next(), d1);
    EXPECT_EQ(held->getCurrent(), subgroup);
    EXPECT_EQ(held->next(), subgroup);
    EXPECT_EQ(held->next(), d4);
    EXPECT_EQ(held->next(), nullptr);

    // Lookup by id and by index both reach into subgroups. Index 3 is d4 in depth-first order, and
    // 4 is past the end. Each design has one layer, so layer 2 belongs to d3.
    EXPECT_EQ(m_group->findDesign(d3->getId()), d3);
    EXPECT_EQ(m_group->findDesign(-5), nullptr);
    EXPECT_EQ(m_group->getDesignAt(3), d4);
    EXPECT_EQ(m_group->getDesignAt(4), nullptr);
    EXPECT_EQ(m_group->getStopLayerAt(2), d3->getFirstStopLayer());
    EXPECT_EQ(m_group->getStopLayerAt(4), nullptr);
    EXPECT_FALSE(m_group->joinDesigns(d1->getId(), d4->getId(), true));
}

TEST_F(UepIterators, stopLayerIterator_fromADesign_goesOnToTheTop)
{
    CDesign* d1 = makeDesign({{{0, 0, S}}, {{1, 1, S}}});
    makeDesign({});
    makeDesign({{{2, 2, S}}});
    // Built on d1, the iterator also covers the designs behind it: 2 layers, none from the empty
    // design, then 1. The one that d1 hands out stays with its own 2.
    UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers(new UEPExp::CStopLayerIterator(d1));
    EXPECT_EQ(layers->getCount(), 3);
    UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> own = d1->getStopLayerIterator();
    EXPECT_EQ(own->getCount(), 2);
}

}  // namespace

namespace {

TEST_F(UepIterators, normalise_shortOfPointsToJoinLayers_leavesNoHiddenPoints)
{
    UEPExp::CStitchCoordPool small(1000);
    // Points come from this pool from now on. The design takes 5 and the fillers 993, which makes
    // 998 and leaves room for two more.
    UEPExp::CStitchCoordPool::setInstance(&small);
    CDesign* design = makeLooseDesign({{{0, 0, S}}, {{200, 0, J}, {210, 0, S}}, {{400, 0, J}, {410, 0, S}}});
    std::vector<UEPExp::CStitchCoord*> fillers;
    for (int i = 0; i < 993; ++i) {
        fillers.push_back(new UEPExp::CStitchCoord());
    }
    // Allocations 999 and 1000 join the second layer; the 1001st, checked,
    // finds the limit reached before the third.
    CStitchIterator walk(design->getFirstStopLayer());
    // Running out midway undoes the whole call: the two points already given to the second layer
    // go back to the pool, the layers are as before and the use is 998 again.
    EXPECT_FALSE(walk.normalise(127.0F, true));
    EXPECT_EQ(layersOf(design),
              (std::vector<LayerPoints>{{{0, 0, S}}, {{200, 0, J}, {210, 0, S}}, {{400, 0, J}, {410, 0, S}}}));
    EXPECT_EQ(small.getUsedCount(), 998);
    for (UEPExp::CStitchCoord* filler : fillers) {
        delete filler;
    }
    delete design;
    EXPECT_EQ(small.getUsedCount(), 0);
    // The regular pool is put back before small goes out of scope. The fillers and the loose
    // design were deleted first, so their points return to the pool they came from.
    UEPExp::CStitchCoordPool::setInstance(m_pool.get());
    takeTrace();
}

}  // namespace

namespace {

TEST_F(UepIterators, counts_walkAFreshCopy_withoutMovingTheIterator)
{
    CDesign* design = makeDesign({{{0, 0, J}, {1, 1, S}}, {{2, 2, J}, {3, 3, S}}});
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> walk = design->getStitchIterator();
    walk->next();
    UEPI::IStitchCoord* before = walk->peekNext();
    float x = 0.0F;
    float y = 0.0F;
    before->getPosition(x, y);
    // getCount reports the whole range, not what is left: 4 after one step, and the next point is
    // still the one at x 1. The layer iterator below behaves alike.
    EXPECT_EQ(walk->getCount(), 4);
    walk->peekNext()->getPosition(x, y);
    EXPECT_EQ(x, 1.0F);

    UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = design->getStopLayerIterator();
    layers->next();
    EXPECT_EQ(layers->getCount(), 2);
    EXPECT_EQ(layers->getCurrent(), design->getFirstStopLayer()->getNext());
    EXPECT_EQ(layers->next(), design->getFirstStopLayer()->getNext());
    EXPECT_EQ(layers->next(), nullptr);

    // Over a group: every layer of every design, passing a design without layers.
    makeDesign({});
    makeDesign({{{4, 4, S}}});
    UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> all = m_group->getStopLayerIterator();
    EXPECT_EQ(all->getCount(), 3);
}

TEST_F(UepIterators, nextFloatDelta_roundsBothEndsAndReportsTheNewLayer)
{
    CDesign* design = makeDesign({{{0.4F, 0, J}, {10.5F, -2.5F, S}}, {{-3.5F, 1, J}}});
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> walk = design->getStitchIterator();
    struct SDelta {
        float dx;
        float dy;
        std::int32_t kind;
    };
    // Rounding comes before subtracting: 0.4 becomes 0 and 10.5 becomes 11, so dx is 11, whereas
    // the plain difference 10.1 would give 10. Next, -3.5 becomes -4 and -4 - 11 is -15. As each
    // step starts from a rounded position, rounding errors do not add up along the walk.
    const std::vector<SDelta> expected{{11, -3, S}, {-15, 4, 2}, {0, 0, 3}};
    for (const SDelta& e : expected) {
        SDelta seen{};
        ASSERT_TRUE(walk->nextFloatDelta(seen.dx, seen.dy, seen.kind));
        EXPECT_EQ(seen.dx, e.dx);
        EXPECT_EQ(seen.dy, e.dy);
        EXPECT_EQ(seen.kind, e.kind);
    }
    SDelta seen{};
    EXPECT_FALSE(walk->nextFloatDelta(seen.dx, seen.dy, seen.kind));
}

}  // namespace
