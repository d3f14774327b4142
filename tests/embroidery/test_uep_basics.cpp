// The design model's basic pieces: iterator holders, extents, transformations, box points, the simple stitch
// iterator and the stitch-coordinate pool with its free figure.
#include "UepDesignFixture.h"

#include "UEPExp/CBoxPointCollection.h"
#include "UEPExp/CDesign.h"
#include "UEPExp/CStitchIterator.h"
#include "UEPExp/CStopLayer.h"
#include "UEPExp/CStitchCoord.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UEPI/CDesignExtent.h"
#include "UEPI/CDesignTransformation.h"
#include "UEPI/CIteratorAccess.h"
#include "UEPI/CSimpleStitchIterator.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using testsupport::CTestTraceController;
using uep::J;
using uep::LayerPoints;
using uep::S;
using uep::SPoint;
using uep::UepDesignTest;

// Counts its own destruction.
class CCountedIterator : public UEPI::IRCIterator {
public:
    // The counter belongs to the test and is held by reference, so it must be declared before
    // whatever owns the iterator and outlive it: destroySelf() writes to it while the iterator is
    // going away.
    explicit CCountedIterator(std::int32_t& destroyed) : m_destroyed(destroyed) {}
    void destroySelf() override
    {
        // Counting comes before the delete because m_destroyed is a member and may not be read
        // once the object is gone.
        ++m_destroyed;
        delete this;
    }
    std::int32_t getCount() override { return 0; }

private:
    std::int32_t& m_destroyed;
};

using UepBasics = UepDesignTest;

TEST_F(UepBasics, holder_setToItsOwnIterator_changesNothing)
{
    std::int32_t destroyed = 0;
    // A new iterator starts with no references. The holder takes the first one, which is why the
    // count below is 1 and not 2.
    auto* iterator = new CCountedIterator(destroyed);
    {
        UEPI::CIteratorAccess<CCountedIterator*> holder(iterator);
        EXPECT_EQ(iterator->getRefCount(), 1);
        // If set() released the old iterator before taking the new one, the count would fall from
        // 1 to 0 here and the holder would keep a pointer to a destroyed object. The count must
        // still be 1 and nothing destroyed.
        holder.set(iterator);
        EXPECT_EQ(iterator->getRefCount(), 1);
        EXPECT_EQ(destroyed, 0);
        UEPI::CIteratorAccess<CCountedIterator*> second = holder;
        EXPECT_EQ(iterator->getRefCount(), 2);
    }
    // Both holders have ended, taking the count from 2 to 0. Exactly one destruction shows that
    // the copy took a reference of its own and that neither holder deleted the iterator early.
    EXPECT_EQ(destroyed, 1);
}

TEST_F(UepBasics, holder_setToAnother_releasesTheOldOne)
{
    std::int32_t destroyed = 0;
    auto* first = new CCountedIterator(destroyed);
    auto* second = new CCountedIterator(destroyed);
    UEPI::CIteratorAccess<CCountedIterator*> holder(first);
    holder.set(second);
    // The holder had the only reference to the first iterator, so replacing it destroys it at once
    // and not at the end of the test. The second one goes when the holder leaves scope, after the
    // checks.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(second->getRefCount(), 1);
}

TEST_F(UepBasics, iterator_releasedAtCountZero_assertsAndStays)
{
    std::int32_t destroyed = 0;
    auto* iterator = new CCountedIterator(destroyed);
    // No holder has taken a reference, so the count is 0. Releasing at that point records an
    // assertion and leaves the object alive; the count does not wrap and nothing is deleted.
    iterator->release();
    EXPECT_EQ(destroyed, 0);
    ASSERT_EQ(assertions().size(), 1U);
    EXPECT_EQ(assertions()[0], (CTestTraceController::SAssertion{"IRCIterator", 1}));
    assertions().clear();
    // The refused release left the object in place and no holder owns it, so the test has to
    // destroy it itself.
    iterator->destroySelf();
}

TEST_F(UepBasics, extent_widthHeightCentreAndUnion)
{
    // The arguments are left, right, bottom and top, and both edges belong to the extent: -3 to 4
    // is 4 + 3 + 1 = 8 wide, and -10 to -1 is 10 high. The centres round down, also below zero,
    // where cutting -5.5 toward zero would give -5.
    const UEPI::CDesignExtent extent(-3, 4, -10, -1);
    EXPECT_EQ(extent.getWidth(), 8);
    EXPECT_EQ(extent.getHeight(), 10);
    EXPECT_EQ(extent.getCentreX(), 0);   // floor(0.5)
    EXPECT_EQ(extent.getCentreY(), -6);  // floor(-5.5)
    // Left plus right is 4,100,000,000, which does not fit 32 signed bits. The centre must
    // therefore not be computed from a 32-bit sum.
    const UEPI::CDesignExtent huge(2'000'000'000, 2'100'000'000, 0, 1);
    EXPECT_EQ(huge.getCentreX(), 2'050'000'000);

    UEPI::CDesignExtent united(10, 20, 10, 20);
    united.unite(UEPI::CDesignExtent());
    EXPECT_EQ(united, UEPI::CDesignExtent(10, 20, 10, 20));
    // Each edge moves outward only: left takes the smaller of 10 and 5, right keeps 20 over 12,
    // bottom keeps 10 under 15 and top takes 30.
    united.unite(UEPI::CDesignExtent(5, 12, 15, 30));
    EXPECT_EQ(united, UEPI::CDesignExtent(5, 20, 10, 30));
    // An empty extent takes the other as it is, without the origin.
    UEPI::CDesignExtent empty;
    empty.unite(UEPI::CDesignExtent(10, 20, 10, 20));
    EXPECT_EQ(empty, UEPI::CDesignExtent(10, 20, 10, 20));
}

TEST_F(UepBasics, extent_intersection_includesTouchingEdges)
{
    const UEPI::CDesignExtent base(0, 10, 0, 10);
    struct SCase {
        UEPI::CDesignExtent other;
        bool intersects;
    };
    // Since edges belong to the extent, a left edge of 10 still meets the base's right edge of 10,
    // while 11 misses it by one. The last two cases cover an extent wholly inside the base and one
    // that wholly surrounds it.
    const std::vector<SCase> cases{
        {{10, 20, 0, 10}, true},  {{11, 20, 0, 10}, false}, {{-5, -1, 0, 10}, false}, {{0, 10, 10, 12}, true},
        {{0, 10, 11, 12}, false}, {{0, 10, -4, -1}, false}, {{2, 3, 2, 3}, true},     {{-5, 15, -5, 15}, true},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(base.intersects(c.other), c.intersects) << c.other.getLeft() << ".." << c.other.getRight();
        // The relation has to give the same answer with the two extents swapped, so each case is
        // checked both ways round.
        EXPECT_EQ(c.other.intersects(base), c.intersects);
    }
}

TEST_F(UepBasics, transformation_scaleRotateInvertAndApply)
{
    UEPI::CDesignTransformation scaling;
    // The mirroring factor still goes into the matrix, so y = 5 comes out as -5. Only the
    // separately kept scale sy refuses a value that is not positive.
    scaling.scale(2.0, -1.0);
    EXPECT_EQ(scaling.sx, 2.0);
    EXPECT_EQ(scaling.sy, 1.0);  // not positive: 1
    std::int32_t x = 3;
    std::int32_t y = 5;
    scaling.apply(x, y);
    EXPECT_EQ(x, 6);
    EXPECT_EQ(y, -5);

    UEPI::CDesignTransformation rotation;
    // The arguments are the angle in degrees and the centre. The point (20, 10) lies 10 to the
    // right of the centre (10, 10), and a quarter turn puts it 10 above, at (10, 20).
    rotation.rotate(90.0, 10.0, 10.0);
    float fx = 20.0F;
    float fy = 10.0F;
    rotation.apply(fx, fy);
    EXPECT_NEAR(fx, 10.0F, 1e-4F);
    EXPECT_NEAR(fy, 20.0F, 1e-4F);

    UEPI::CDesignTransformation inverse = rotation;
    // invert() changes the object in place, so it works on a copy and leaves rotation as it was.
    // Applied to the turned point, the inverse must lead back to (20, 10).
    ASSERT_TRUE(inverse.invert());
    inverse.apply(fx, fy);
    EXPECT_NEAR(fx, 20.0F, 1e-4F);
    EXPECT_NEAR(fy, 10.0F, 1e-4F);

    UEPI::CDesignTransformation flat;
    // A factor of 0 maps every x onto the same value, so there is no way back and invert() has to
    // report false.
    flat.scale(0.0, 1.0);
    EXPECT_FALSE(flat.invert());

    // Truncation toward zero of the integer form.
    UEPI::CDesignTransformation shift;
    // The two signs tell truncation from the other roundings: rounding down would turn -0.7 into
    // -1, and rounding to nearest would give -1 and 1. Truncation gives 0 for both.
    shift.translate(-0.7, 0.7);
    x = 0;
    y = 0;
    shift.apply(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST_F(UepBasics, transformation_concatenationMultipliesScales)
{
    UEPI::CDesignTransformation first;
    first.scale(2.0, 2.0);
    UEPI::CDesignTransformation second;
    second.scale(1.5, 0.5);
    second.translate(1.0, 0.0);
    // The argument is applied after what the object already does. In the other order x = 1 would
    // become (1·1.5 + 1)·2 = 5 and not 4. The kept scales multiply: 2·1.5 = 3 and 2·0.5 = 1.
    first.concatenate(second);
    EXPECT_EQ(first.sx, 3.0);
    EXPECT_EQ(first.sy, 1.0);
    float x = 1.0F;
    float y = 1.0F;
    first.apply(x, y);
    EXPECT_FLOAT_EQ(x, 4.0F);  // (1·2)·1.5 + 1
    EXPECT_FLOAT_EQ(y, 1.0F);

    UEPI::CDesignTransformation mapping;
    // The mapping takes the vector (1, 0) to (0, 2), that is a quarter turn together with a
    // doubling. So (3, 0) lands on (0, 6), and the kept scale is the ratio of the lengths, 2.
    mapping.setVectorMapping(1.0, 0.0, 0.0, 2.0);
    x = 3.0F;
    y = 0.0F;
    mapping.apply(x, y);
    EXPECT_NEAR(x, 0.0F, 1e-5F);
    EXPECT_NEAR(y, 6.0F, 1e-5F);
    EXPECT_EQ(mapping.sx, 2.0);
}

TEST_F(UepBasics, boxPoints_nineInOrder_centreIsPointFour)
{
    UEPExp::CBoxPointCollection box;
    EXPECT_EQ(box.getSelectedPoint(), nullptr);
    box.setFromExtent(UEPI::CDesignExtent(0, 100, 0, 51));
    // The points run row by row from the top, left to right within a row. The odd height shows the
    // rounding: half of 51 is 25.5, and the middle row lies at 25, as the centre of an extent
    // would.
    const std::vector<std::pair<float, float>> expected{{0, 51},   {50, 51}, {100, 51}, {0, 25}, {50, 25},
                                                        {100, 25}, {0, 0},   {50, 0},   {100, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        float x = -1.0F;
        float y = -1.0F;
        box.getPoint(static_cast<std::int32_t>(i))->getPosition(x, y);
        EXPECT_EQ(std::make_pair(x, y), expected[i]) << "point " << i;
    }
    EXPECT_EQ(box.getCentrePoint(), box.getPoint(4));
    EXPECT_EQ(box.getPoint(9), nullptr);
    box.setSelectedIndex(2);
    EXPECT_EQ(box.getSelectedPoint(), box.getPoint(2));
    // An index of -1 takes the selection away, which brings back the state of a new box:
    // getSelectedPoint() returns null, so a caller has to check it.
    box.setSelectedIndex(-1);
    EXPECT_EQ(box.getSelectedPoint(), nullptr);

    UEPI::CDesignTransformation shift;
    shift.translate(10.0, -1.0);
    // The points are moved in place, without the extent being set again: the centre goes from (50,
    // 25) to (60, 24).
    box.transformPoints(shift);
    float x = 0.0F;
    float y = 0.0F;
    box.getCentrePoint()->getPosition(x, y);
    EXPECT_EQ(x, 60.0F);
    EXPECT_EQ(y, 24.0F);
}

TEST_F(UepBasics, simpleStitchIterator_yieldsItsPointsThenNull)
{
    UEPI::CIteratorAccess<UEPI::CSimpleStitchIterator*> holder(new UEPI::CSimpleStitchIterator());
    // The reference stays valid only while the holder lives, because the holder has the iterator's
    // only reference.
    UEPI::CSimpleStitchIterator& iterator = *holder.get();
    EXPECT_EQ(iterator.next(), nullptr);
    iterator.addStitch(1.0F, 2.0F, 0);
    // The third argument is the kind of the point. Kind 4 answers as a stop and kind 0 as a needle
    // point, while the flags stay 0 for the stop as well, so kind and flags are separate.
    iterator.addStitch(3.0F, 4.0F, 4);
    EXPECT_EQ(iterator.getCount(), 2);
    const UEPI::IStitchCoord* first = iterator.next();
    const UEPI::IStitchCoord* second = iterator.next();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    float x = 0.0F;
    float y = 0.0F;
    second->getPosition(x, y);
    EXPECT_EQ(x, 3.0F);
    EXPECT_EQ(y, 4.0F);
    EXPECT_TRUE(first->isNeedlePointKind());
    EXPECT_FALSE(first->isStopKind());
    EXPECT_TRUE(second->isStopKind());
    EXPECT_EQ(second->getFlags(), 0);
    EXPECT_EQ(iterator.next(), nullptr);
    EXPECT_EQ(iterator.peekNext(), nullptr);
    iterator.reset();
    // After reset() the same object comes back, not an equal one: the iterator hands out pointers
    // to points it keeps.
    EXPECT_EQ(iterator.peekNext(), first);

    float fx = 0.0F;
    std::int8_t dx = 0;
    std::int32_t kind = 0;
    // This iterator yields points only. The three forms that would give moves or deltas return
    // false and record one assertion each, hence the count of 3 below.
    EXPECT_FALSE(iterator.nextMove(fx, fx, kind));
    EXPECT_FALSE(iterator.nextDelta(dx, dx, kind));
    EXPECT_FALSE(iterator.nextFloatDelta(fx, fx, kind));
    EXPECT_EQ(assertions().size(), 3U);
    assertions().clear();
}

TEST_F(UepBasics, stitchCoord_madeShownOfKindZero_andCopied)
{
    // The new expression draws its block from the installed pool, here the fixture's, so the
    // pool's used count follows each new, copy and delete in this test.
    auto* point = new UEPExp::CStitchCoord();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->getFlags(), 0x80);
    EXPECT_EQ(point->getKind(), 0);
    EXPECT_EQ(point->getNext(), nullptr);
    EXPECT_EQ(m_pool->getUsedCount(), 1);
    point->setPosition(5.5F, -2.0F);
    point->setKind(UEPExp::kKindTrim);
    point->setFlags(0x81);
    UEPExp::CStitchCoord* copy = point->copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getX(), 5.5F);
    EXPECT_EQ(copy->getY(), -2.0F);
    EXPECT_EQ(copy->getKind(), UEPExp::kKindTrim);
    EXPECT_EQ(copy->getFlags(), 0x81);
    EXPECT_TRUE(copy->isStopKind());
    EXPECT_EQ(m_pool->getUsedCount(), 2);
    delete copy;
    delete point;
    EXPECT_EQ(m_pool->getUsedCount(), 0);
}

struct SMemory {
    std::size_t budget;
    std::size_t used;
};
// fakeMemory() receives nothing but its two output references, so the figures of the current case
// have to reach it through a variable outside the test.
SMemory g_memory{};

void fakeMemory(std::size_t& budget, std::size_t& used)
{
    budget = g_memory.budget;
    used = g_memory.used;
}

TEST_F(UepBasics, pool_freeFigure_followsBudgetAndLimit)
{
    struct SCase {
        std::int32_t limit;
        std::size_t budget;
        std::size_t used;
        std::int32_t inUse;
        std::int32_t expected;
    };
    // In the first case 5,176,000 bytes are left. The headroom of 158,400 means that 5,017,600 of
    // them, a tenth of the budget, are held back; at 26 bytes a stitch the rest gives 6,092. The
    // last case has far more memory than the limit allows, so the limit decides.
    const std::vector<SCase> cases{
        {600'000, 50'176'000, 45'000'000, 0, 6'092},     // headroom 158,400 bytes
        {10'000, 50'176'000, 45'000'000, 5'000, 5'000},  // the limit is nearer
        {600'000, 50'176'000, 46'000'000, 0, 0},         // within the reserve
        {600'000, 50'176'000, 60'000'000, 0, 0},         // above the budget
        {600'000, 1'000'000'000, 0, 0, 600'000},
    };
    for (const SCase& c : cases) {
        UEPExp::CStitchCoordPool pool(c.limit);
        pool.setMemoryQuery(&fakeMemory);
        std::vector<void*> blocks;
        for (std::int32_t i = 0; i < c.inUse; ++i) {
            blocks.push_back(pool.allocate());
        }
        // The figures are set only now, after the blocks were taken, and the pool has to ask for
        // them when the free count is wanted.
        g_memory = SMemory{c.budget, c.used};
        EXPECT_EQ(pool.getFreeStitchCount(), c.expected) << c.budget << " " << c.used << " " << c.inUse;
        for (void* block : blocks) {
            pool.free(block);
        }
    }
}

TEST_F(UepBasics, pool_ofAThousand_refusesWithTheErrorLine_andFreeingClearsTheFlag)
{
    UEPExp::CStitchCoordPool small(1000);
    UEPExp::CStitchCoordPool::setInstance(&small);
    std::vector<UEPExp::CStitchCoord*> points;
    for (int i = 0; i < 1000; ++i) {
        points.push_back(new UEPExp::CStitchCoord());
        ASSERT_NE(points.back(), nullptr) << i;
    }
    // Reaching the limit exactly does not raise the flag; only a refused request does.
    EXPECT_FALSE(small.isOutOfMemory());
    // A refused allocation yields null from the new expression and no constructor runs, so code
    // that makes coordinates has to test the pointer.
    EXPECT_EQ(new UEPExp::CStitchCoord(), nullptr);
    EXPECT_TRUE(small.isOutOfMemory());
    EXPECT_TRUE(traceHas("UEPExp/Error/Default> Allocate UEPExp::CStitchCoord failed! Not enough Memory!"));
    EXPECT_TRUE(traceHas("UEPExp/Warning/Default> Could not clone Stitch!"));
    // Refused while the flag stands, without counting.
    EXPECT_EQ(new UEPExp::CStitchCoord(), nullptr);
    EXPECT_EQ(small.getUsedCount(), 1000);

    delete points.back();
    points.pop_back();
    EXPECT_FALSE(small.isOutOfMemory());
    points.push_back(new UEPExp::CStitchCoord());
    EXPECT_NE(points.back(), nullptr);

    // A layer copy short of coordinates frees what it had copied. The
    // allocations so far: 1000, the refused 1001st (which reset the counter),
    // the refused one under the flag (1), the one after the free (2).
    UEPExp::CStopLayer layer;
    UEPExp::CStopLayer::CAppender appender(layer);
    // Two blocks go back so that the layer's two points fit: 998 in the list and 2 in the layer
    // make 1000 again.
    delete points.back();
    points.pop_back();
    delete points.back();
    points.pop_back();
    appender.append(new UEPExp::CStitchCoord(1.0F, 1.0F, 0));  // 3
    appender.append(new UEPExp::CStitchCoord(2.0F, 2.0F, 0));  // 4
    EXPECT_EQ(small.getUsedCount(), 1000);
    // Each round moves the allocation counter on by one and leaves the number of used blocks as it
    // was. The 995 rounds take the counter from 4 to 999, just before the next check of the limit.
    for (int i = 5; i <= 999; ++i) {
        small.free(small.allocate());
    }
    // The copy's first point is allocation 1000, unchecked; its second is the
    // 1001st, whose check finds the limit reached.
    EXPECT_EQ(layer.copy(), nullptr);
    // The count is back at 1000, so the one point the copy had managed to make was returned when
    // the copy failed.
    EXPECT_EQ(small.getUsedCount(), 1000);
    EXPECT_TRUE(small.isOutOfMemory());

    layer.clear();
    for (UEPExp::CStitchCoord* point : points) {
        delete point;
    }
    EXPECT_EQ(small.getUsedCount(), 0);
    // The small pool is local to this test, so the fixture's pool must be installed again before
    // the small one goes out of scope.
    UEPExp::CStitchCoordPool::setInstance(m_pool.get());
}

TEST_F(UepBasics, appender_refusesANullCoordinate_withTheErrorLine_andKeepsItsList)
{
    static constexpr const char* kRefusal =
        "UEPExp/Error/Default> Could not append Stitch to StopLayer! No stitch coordinate left!";
    // The points already in the layer when the pool refuses.
    const std::vector<LayerPoints> cases{{}, {{1, 1, S}}, {{1, 1, J}, {2, 2, S}}};
    for (const LayerPoints& before : cases) {
        UEPExp::CStopLayer* layer = makeLayer(before);
        UEPExp::CStopLayer::CAppender appender(*layer);
        UEPExp::CStitchCoord* const last = appender.getLast();
        EXPECT_FALSE(appender.append(nullptr)) << before.size();
        EXPECT_TRUE(traceHas(kRefusal)) << before.size();
        // The trace is emptied so that the next case cannot find this case's refusal and pass on
        // it.
        m_trace.clear();
        EXPECT_EQ(pointsOf(layer), before);
        EXPECT_EQ(appender.getLast(), last);
        // The next coordinate the pool gives links behind the last real one.
        EXPECT_TRUE(appender.append(new UEPExp::CStitchCoord(9.0F, 9.0F, S)));
        LayerPoints after = before;
        after.push_back({9, 9, S});
        EXPECT_EQ(pointsOf(layer), after);
        delete layer;
    }
}

TEST_F(UepBasics, designFilledToThePoolsLimit_stopsThere_andStaysWholeToWalkCopyAndMeasure)
{
    UEPExp::CStitchCoordPool small(1000);
    // Memory is plenty: only the limit refuses.
    small.setMemoryQuery([](std::size_t& budget, std::size_t& used) {
        budget = 1'000'000'000;
        used = 0;
    });
    UEPExp::CStitchCoordPool::setInstance(&small);
    auto* design = new UEPExp::CDesign(nullptr);
    auto* layer = new UEPExp::CStopLayer();
    design->appendStopLayer(layer);
    UEPExp::CStopLayer::CAppender appender(*layer);
    // Twice the limit asked for, as a builder that trusts the appender would.
    std::int32_t appended = 0;
    for (std::int32_t i = 0; i < 2000; ++i) {
        const auto x = static_cast<float>(i % 100);
        const auto y = static_cast<float>(i / 100);
        // Once the pool refuses, new gives null and append() passes the failure on as false. That
        // result is what ends the loop, at i = 1000.
        if (!appender.append(new UEPExp::CStitchCoord(x, y, i == 0 ? J : S))) {
            break;
        }
        ++appended;
    }
    EXPECT_EQ(appended, 1000);
    EXPECT_TRUE(traceHas("UEPExp/Error/Default> Allocate UEPExp::CStitchCoord failed! Not enough Memory!"));
    EXPECT_TRUE(traceHas("UEPExp/Error/Default> Could not append Stitch to StopLayer! No stitch coordinate left!"));
    EXPECT_EQ(design->getCoordinateCount(), 1000);

    UEPExp::CStitchIterator walk(design->getFirstStopLayer());
    const LayerPoints walked = walkOf(walk);
    ASSERT_EQ(walked.size(), 1000U);
    EXPECT_EQ(walked.front(), (SPoint{0, 0, J}));
    // The points fill a grid a hundred wide, so the last one, i = 999, lies at x = 99 and y = 9.
    // The extent below follows from the same grid.
    EXPECT_EQ(walked.back(), (SPoint{99, 9, S}));
    UEPI::CDesignExtent extent;
    design->getExtent(extent, false);
    EXPECT_EQ(extent.getLeft(), 0);
    EXPECT_EQ(extent.getRight(), 99);
    EXPECT_EQ(extent.getBottom(), 0);
    EXPECT_EQ(extent.getTop(), 9);
    // No room for a copy: refused, the original untouched.
    EXPECT_EQ(design->clone(true), nullptr);
    EXPECT_EQ(layer->copy(), nullptr);
    EXPECT_EQ(small.getUsedCount(), 1000);

    // The layer belongs to the design since appendStopLayer(), so this one delete returns its
    // thousand coordinates too; deleting the layer as well would free it twice.
    delete design;
    EXPECT_EQ(small.getUsedCount(), 0);
    UEPExp::CStitchCoordPool::setInstance(m_pool.get());
    takeTrace();
}

TEST_F(UepBasics, reserve_makesCoordinatesUpToTheLimitExactly_andGivesBackTheBlocksItDidNotHandOut)
{
    // Limits below, at and around one batch of 64 and over several batches.
    for (const std::int32_t limit : {1, 63, 64, 65, 200}) {
        SCOPED_TRACE(limit);
        UEPExp::CStitchCoordPool small(limit);
        UEPExp::CStitchCoordPool::setInstance(&small);
        std::vector<UEPExp::CStitchCoord*> made;
        {
            UEPExp::CStitchCoordPool::CReserve reserve(small);
            // The loop asks for 70 more than the limit, over a whole batch, so it must be a
            // refusal that ends it and not the loop's own bound.
            for (std::int32_t i = 0; i < limit + 70; ++i) {
                UEPExp::CStitchCoord* point = reserve.make(static_cast<float>(i), static_cast<float>(-i), J);
                if (point == nullptr) {
                    break;
                }
                made.push_back(point);
            }
            ASSERT_EQ(made.size(), static_cast<std::size_t>(limit));
            for (std::size_t i = 0; i < made.size(); ++i) {
                EXPECT_EQ(made[i]->getX(), static_cast<float>(i));
                EXPECT_EQ(made[i]->getY(), -static_cast<float>(i));
                EXPECT_EQ(made[i]->getKind(), J);
            }
            EXPECT_EQ(small.getUsedCount(), limit);
            EXPECT_TRUE(small.isOutOfMemory());
            EXPECT_TRUE(traceHas("UEPExp/Error/Default> Allocate UEPExp::CStitchCoord failed! Not enough Memory!"));
            EXPECT_TRUE(traceHas("UEPExp/Warning/Default> Could not clone Stitch!"));
            // A coordinate given back makes room for one more.
            delete made.back();
            made.pop_back();
            made.push_back(reserve.make(1.0F, 2.0F, S));
            ASSERT_NE(made.back(), nullptr);
            EXPECT_EQ(reserve.make(1.0F, 2.0F, S), nullptr);
        }
        EXPECT_EQ(small.getUsedCount(), limit);
        for (UEPExp::CStitchCoord* point : made) {
            delete point;
        }
        EXPECT_EQ(small.getUsedCount(), 0);
        EXPECT_FALSE(small.isOutOfMemory());
        m_trace.clear();
    }
    // Far from the limit: the blocks of the batch not handed out go back when the reserve ends.
    UEPExp::CStitchCoordPool large(1000);
    UEPExp::CStitchCoordPool::setInstance(&large);
    auto* layer = new UEPExp::CStopLayer();
    {
        UEPExp::CStitchCoordPool::CReserve reserve(large);
        UEPExp::CStopLayer::CAppender appender(*layer);
        for (int i = 0; i < 70; ++i) {
            EXPECT_TRUE(appender.append(reserve.make(static_cast<float>(i), 0.0F, S)));
        }
        // Seventy points need two batches of 64, and the pool counts a block as used once the
        // reserve has taken it, so 128 are used while the reserve lasts. The 58 left over go back
        // at its end.
        EXPECT_EQ(large.getUsedCount(), 128);
    }
    EXPECT_EQ(large.getUsedCount(), 70);
    EXPECT_EQ(pointsOf(layer).size(), 70U);
    EXPECT_EQ(pointsOf(layer).back(), (SPoint{69, 0, S}));
    delete layer;
    EXPECT_EQ(large.getUsedCount(), 0);
    UEPExp::CStitchCoordPool::setInstance(m_pool.get());
    takeTrace();
}

TEST_F(UepBasics, reserve_toldHowManyToExpect_takesNoBlockBeyondThem_andStillMakesMore)
{
    UEPExp::CStitchCoordPool counted(1000);
    UEPExp::CStitchCoordPool::setInstance(&counted);
    struct SCase {
        std::size_t expected;
        std::int32_t made;
        // Blocks taken from the pool while the reserve lasts.
        std::int32_t taken;
    };
    // The reserve takes the smaller of 64 and what is still expected. For 70 that is 64 + 6; for
    // 200 with 130 made it is three batches of 64, or 192. Once the expected number is used up it
    // takes 64 at a time, so 1 expected and 2 made gives 1 + 64 = 65.
    const std::vector<SCase> cases = {
        {1, 1, 1},
        {5, 3, 5},
        {64, 64, 64},
        {70, 70, 70},
        {200, 130, 192},
        // Past what was expected the batches are whole again: nothing is refused.
        {1, 2, 65},
        {70, 71, 134},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.expected << " expected, " << c.made << " made");
        auto* layer = new UEPExp::CStopLayer();
        {
            UEPExp::CStitchCoordPool::CReserve reserve(c.expected, counted);
            UEPExp::CStopLayer::CAppender appender(*layer);
            for (std::int32_t i = 0; i < c.made; ++i) {
                ASSERT_TRUE(appender.append(reserve.make(static_cast<float>(i), 1.0F, S)));
            }
            EXPECT_EQ(counted.getUsedCount(), c.taken);
        }
        EXPECT_EQ(counted.getUsedCount(), c.made);
        EXPECT_EQ(pointsOf(layer).size(), static_cast<std::size_t>(c.made));
        delete layer;
        EXPECT_EQ(counted.getUsedCount(), 0);
    }
    UEPExp::CStitchCoordPool::setInstance(m_pool.get());
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(UepBasics, clearedLayers_giveEveryCoordinateBack_inBatchesOfAnySize)
{
    UEPExp::CStitchCoordPool counted(1000);
    UEPExp::CStitchCoordPool::setInstance(&counted);
    // The sizes lie on both sides of one batch of 64, just past two of them, and at zero, where a
    // batch not filled or not begun could leave blocks behind.
    for (const int points : {0, 1, 63, 64, 65, 129, 300}) {
        LayerPoints list;
        for (int i = 0; i < points; ++i) {
            list.push_back({static_cast<float>(i), static_cast<float>(i), i == 0 ? J : S});
        }
        UEPExp::CStopLayer* layer = makeLayer(list);
        EXPECT_EQ(counted.getUsedCount(), points);
        // clear() empties the layer but keeps it usable, so the blocks must be back before the
        // layer itself is deleted.
        layer->clear();
        EXPECT_EQ(counted.getUsedCount(), 0) << points;
        EXPECT_TRUE(pointsOf(layer).empty()) << points;
        delete layer;
    }
    UEPExp::CStitchCoordPool::setInstance(m_pool.get());
}

}  // namespace
