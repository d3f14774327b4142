// A design: scaling and recalculation need, cloning, transforming, the start point, trimming, merging layers without
// stitches, reordering by thread and storing recalculated stitches.
#include "UepDesignFixture.h"

#include "UEPExp/CDesign.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UEPExp/CStopLayer.h"
#include "UEPI/IStopLayerIterator.h"
#include "UEPI/IUepCallbacks.h"
#include "MSBI/CEbyStitchData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using uep::LayerPoints;
using uep::SPoint;
using uep::UepDesignTest;
using UEPExp::CDesign;
using UEPExp::kKindJump;
using UEPExp::kKindRunJump;
using UEPExp::kKindStitch;
using UEPExp::kKindTrim;

using UepDesign = UepDesignTest;

using uep::J;
using uep::S;

UEPI::CDesignTransformation scaling(double sx, double sy)
{
    // Both factors go into a fresh transformation, so a design that starts at scale 1 reports
    // exactly sx and sy after one transform.
    UEPI::CDesignTransformation transformation;
    transformation.scale(sx, sy);
    return transformation;
}

// Builds a record block from rows of x step, y step and code. Each row needs at least three
// values, since they are read without a size check. The caller owns one reference and must end
// with release().
MSBI::CEbyStitchData* stitchData(const std::vector<std::vector<std::int32_t>>& records)
{
    auto* data = new MSBI::CEbyStitchData(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Steps are stored as bytes, so a negative one wraps: -3 becomes 253. The storing test
        // expects it to act as -3 again, so the design reads the byte as signed.
        data->getRecords()[i] = {static_cast<std::uint8_t>(records[i][0]), static_cast<std::uint8_t>(records[i][1]),
                                 static_cast<std::uint8_t>(records[i][2])};
    }
    data->addRef();
    return data;
}

TEST_F(UepDesign, needsRecalculation_outsideThePlainScales)
{
    struct SCase {
        double sx;
        double sy;
        bool needed;
    };
    // One axis outside the plain range is enough: 1.25 by 1.0 needs recalculation, 0.9 by 1.21
    // does not. The upper limit therefore lies between 1.21 and 1.25, the lower one between 0.85
    // and 0.9.
    const std::vector<SCase> cases{
        {1.2, 1.2, false}, {1.25, 1.0, true}, {1.0, 0.85, true}, {0.9, 1.21, false}, {1.0, 1.0, false},
    };
    for (const SCase& c : cases) {
        CDesign* design = makeDesign({{{0, 0, J}, {10, 10, S}}});
        design->transform(scaling(c.sx, c.sy));
        EXPECT_DOUBLE_EQ(design->getScaleX(), c.sx);
        EXPECT_EQ(design->needsRecalculation(), c.needed) << c.sx << " x " << c.sy;
    }
}

TEST_F(UepDesign, needsRecalculation_whenTheSettingsAskForIt)
{
    CDesign* design = makeDesign({{{0, 0, S}}});
    UEPI::CRecalculationSettings settings;
    // A changed density alone is not enough. The default settings count as applied, so the need
    // only shows once that flag is cleared below.
    settings.densityFactor = 1.5F;
    design->setRecalculationSettings(settings);
    EXPECT_FALSE(design->needsRecalculation());  // still marked applied
    settings.applied = 0;
    design->setRecalculationSettings(settings);
    EXPECT_TRUE(design->needsRecalculation());
}

TEST_F(UepDesign, recalculate_withoutNeed_reportsSuccessAtOnce)
{
    struct CProgress : UEPI::IUepProgressCB {
        std::vector<bool> results;
        void finished(bool success) override { results.push_back(success); }
    } progress;
    CDesign* design = makeDesign({{{0, 0, S}}});
    // With nothing to recalculate, the call returns null and reports through the callback before
    // it returns, exactly once and with success.
    EXPECT_EQ(design->recalculate(&progress), nullptr);
    EXPECT_EQ(progress.results, std::vector<bool>{true});
}

TEST_F(UepDesign, translation_movesPointsAndCachedExtentsWithoutRecomputing)
{
    CDesign* design = makeDesign({{{0, 0, J}, {10, 20, S}, {30, 5, S}}});
    UEPI::CDesignExtent stitches;
    // This call fills the cache for stitches only, so the jump at 0, 0 is left out. It must come
    // before the transform, otherwise the extent would be computed from the moved points and the
    // result below would differ.
    design->getExtent(stitches, true);
    EXPECT_EQ(stitches, UEPI::CDesignExtent(10, 30, 5, 20));
    UEPI::CDesignTransformation shift;
    shift.translate(10.7, -2.5);
    design->transform(shift);
    EXPECT_EQ(layersOf(design), (std::vector<LayerPoints>{{{10.7F, -2.5F, J}, {20.7F, 17.5F, S}, {40.7F, 2.5F, S}}}));
    // The stitch extent was moved by the truncated (10, -2); the full extent,
    // never computed, is computed now.
    design->getExtent(stitches, true);
    // The cached y range 5 to 20 moves by -2 to 3 to 18. Computing it afresh from the moved
    // stitches, 2.5 and 17.5, would give 2 to 17.
    EXPECT_EQ(stitches, UEPI::CDesignExtent(20, 40, 3, 18));
    UEPI::CDesignExtent all;
    design->getExtent(all, false);
    // Computed from the moved points, jump included, with each coordinate cut towards zero: 10.7
    // gives 10, -2.5 gives -2 and 17.5 gives 17.
    EXPECT_EQ(all, UEPI::CDesignExtent(10, 40, -2, 17));
    EXPECT_DOUBLE_EQ(design->getScaleX(), 1.0);
}

TEST_F(UepDesign, scaling_mapsPoints_dropsHiddenOnes_andMultipliesTheScale)
{
    CDesign* design = makeDesign({{{0, 0, J}, {5, 0, kKindRunJump, false}, {10, 10, S}}});
    CDesign* neighbour = makeDesign({{{1, 1, S}, {2, 2, kKindRunJump, false}, {3, 3, S}}});
    design->transform(scaling(2.0, 1.0));
    EXPECT_DOUBLE_EQ(design->getScaleX(), 2.0);
    EXPECT_DOUBLE_EQ(design->getScaleY(), 1.0);
    EXPECT_EQ(layersOf(design), (std::vector<LayerPoints>{{{0, 0, J}, {20, 10, S}}}));
    // Every design of the group loses its hidden points; only this one is mapped.
    EXPECT_EQ(layersOf(neighbour), (std::vector<LayerPoints>{{{1, 1, S}, {3, 3, S}}}));
    UEPI::CDesignExtent stitches;
    design->getExtent(stitches, true);
    // Only one visible stitch is left, at 20, 10, so both ranges shrink to a single value.
    EXPECT_EQ(stitches, UEPI::CDesignExtent(20, 20, 10, 10));
}

// Transforming also touches the other designs of the owning group, so a design without an owner is
// reported by an assertion instead.
TEST_F(UepDesign, transform_withoutOwner_asserts)
{
    CDesign* design = makeLooseDesign({{{0, 0, S}}});
    design->transform(scaling(2.0, 2.0));
    ASSERT_EQ(assertions().size(), 1U);
    EXPECT_EQ(assertions()[0], (testsupport::CTestTraceController::SAssertion{"CDesign", 3}));
    assertions().clear();
    // No group holds this design, so the test has to delete it.
    delete design;
}

TEST_F(UepDesign, clone_copiesLayersThreadsAndSettings_withOrWithoutANewId)
{
    CDesign* design = makeDesign({{{0, 0, J}, {1, 2, S}}, {{3, 4, J}, {5, 6, kKindTrim}}});
    design->getFirstStopLayer()->setRed(200);
    // The cut number is taken from this text: the copy below returns 2 for "Cut 2".
    design->getFirstStopLayer()->setText1("Cut 2");
    design->setName("Rose");
    design->transform(scaling(1.1, 1.0));

    UEPI::IDesign* sameId = design->clone(false);
    ASSERT_NE(sameId, nullptr);
    auto* copy = dynamic_cast<CDesign*>(sameId);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getId(), design->getId());
    EXPECT_EQ(layersOf(copy), layersOf(design));
    EXPECT_EQ(copy->getFirstStopLayer()->getRed(), 200);
    EXPECT_EQ(copy->getFirstStopLayer()->getCutNumber(), 2);
    EXPECT_STREQ(copy->getName(), "Rose");
    EXPECT_DOUBLE_EQ(copy->getScaleX(), 1.1);
    // The copy belongs to no group even though its source does, so whoever asked for it must
    // delete it or take a reference.
    EXPECT_EQ(copy->getOwner(), nullptr);
    delete copy;

    UEPI::IDesign* newId = design->clone(true);
    ASSERT_NE(newId, nullptr);
    EXPECT_NE(newId->getId(), design->getId());
    // A clone starts without a counted reference. Taking one first lets the following release
    // bring the count to zero.
    newId->addRef();
    newId->release();  // the last reference deletes it
}

void limitedMemory(std::size_t& budget, std::size_t& used)
{
    // Headroom for 1,002 coordinates: (B − U) − B / 10 = 26,052 bytes.
    budget = 1'000'000;
    // At 26 bytes a coordinate, 26,052 bytes hold 1,002 of them.
    used = 1'000'000 - 100'000 - 26'052;
}

TEST_F(UepDesign, clone_isRefusedBelowItsCountPlusAThousand)
{
    m_pool->setMemoryQuery(&limitedMemory);
    CDesign* two = makeDesign({{{0, 0, S}, {1, 1, S}}});
    CDesign* three = makeDesign({{{0, 0, S}, {1, 1, S}, {2, 2, S}}});
    // The free count follows from the memory query alone: it is still 1,002 after five points were
    // made. The two checks below sit exactly on either side of that limit.
    ASSERT_EQ(m_pool->getFreeStitchCount(), 1002);
    EXPECT_EQ(three->clone(true), nullptr);  // needs 1,003
    UEPI::IDesign* copy = two->clone(true);  // needs 1,002
    ASSERT_NE(copy, nullptr);
    delete dynamic_cast<CDesign*>(copy);
    m_pool->setMemoryQuery([](std::size_t& budget, std::size_t& used) {
        budget = 1'000'000;
        // Using 26 bytes more leaves room for 1,001, one short of the 1,002 that the design with
        // two points needs.
        used = 1'000'000 - 100'000 - 26'052 + 26;  // one coordinate less
    });
    ASSERT_EQ(m_pool->getFreeStitchCount(), 1001);
    EXPECT_EQ(two->clone(true), nullptr);
}

// The start point is compared with the first point's position. If they differ, a visible jump is
// put in front and the old first point keeps its kind.
TEST_F(UepDesign, setStartPoint_onTheFirstPointChangesNothing_elsewhereAddsAJump)
{
    CDesign* design = makeDesign({{{10, 10, S}, {20, 10, S}}});
    design->setStartPoint(10.0F, 10.0F);
    EXPECT_EQ(layersOf(design), (std::vector<LayerPoints>{{{10, 10, S}, {20, 10, S}}}));
    design->setStartPoint(0.0F, 0.0F);
    EXPECT_EQ(layersOf(design), (std::vector<LayerPoints>{{{0, 0, J}, {10, 10, S}, {20, 10, S}}}));
}

TEST_F(UepDesign, setStartPoint_farAway_isNormalisedIntoSteps)
{
    CDesign* design = makeDesign({{{300, 0, S}, {310, 0, S}}});
    // The 300 units to the first stitch are split into four steps of 75. The three points in
    // between are hidden run jumps, while the last 10 units are short enough to stay whole.
    design->setStartPoint(0.0F, 0.0F);
    EXPECT_EQ(layersOf(design), (std::vector<LayerPoints>{{{0, 0, J},
                                                           {75, 0, kKindRunJump, false},
                                                           {150, 0, kKindRunJump, false},
                                                           {225, 0, kKindRunJump, false},
                                                           {300, 0, S},
                                                           {310, 0, S}}}));
}

TEST_F(UepDesign, operationsOnTheFirstPoint_leaveADesignWithoutPointsUnchanged)
{
    CDesign* empty = makeDesign({});
    CDesign* emptyLayer = makeDesign({{}});
    // Both forms of emptiness are covered: a design with no layer at all, and one whose only layer
    // holds no points.
    for (CDesign* design : {empty, emptyLayer}) {
        design->setStartPoint(5.0F, 5.0F);
        design->makeFirstPointStitch();
        design->trimDesign();
        UEPI::CDesignExtent extent;
        design->getExtent(extent, true);
        EXPECT_TRUE(extent.isEmpty());
        EXPECT_EQ(design->getCoordinateCount(), 0);
        MSBI::CEbyStitchData* data = stitchData({{1, 1, 0}});
        EXPECT_FALSE(design->storeCalculatedStitches(*data));
        data->release();
    }
    EXPECT_TRUE(traceHas("UEPExp/Error/Default> Could not store calculated stitches -> abort"));
}

TEST_F(UepDesign, trimDesign_dropsLeadingAndTrailingJumps)
{
    CDesign* design = makeDesign(
        {{{0, 0, J}, {1, 1, J}, {2, 2, S}, {3, 3, S}}, {{4, 4, J}, {5, 5, S}, {6, 6, J}, {7, 7, kKindRunJump}}});
    // Only the outer ends are cut, two points at each. The jump at 4, 4 stays, because it leads
    // from one stitched layer to the next.
    design->trimDesign();
    EXPECT_EQ(layersOf(design), (std::vector<LayerPoints>{{{2, 2, S}, {3, 3, S}}, {{4, 4, J}, {5, 5, S}}}));
    // Nothing more to drop.
    design->trimDesign();
    EXPECT_EQ(design->getCoordinateCount(), 4);
}

TEST_F(UepDesign, mergeStitchlessLayers_givesTheirPointsToANeighbour_aStitchTheThreadIsCutAfterIsAStitch)
{
    CDesign* design = makeDesign({{{0, 0, J}},
                                  {{1, 1, S}},
                                  {{2, 2, J}, {3, 3, J}},
                                  {{4, 4, S}},
                                  {{5, 5, J}, {6, 6, kKindTrim}},
                                  {{7, 7, J}, {8, 8, UEPExp::kKindStop}}});
    // The first layer has nothing before it, so its jump goes to the front of the next one. The
    // third is appended to the layer before it. Layers ending in a trim or a stop count as
    // stitched and stay, so six layers become four.
    design->mergeStitchlessLayers();
    EXPECT_EQ(layersOf(design), (std::vector<LayerPoints>{{{0, 0, J}, {1, 1, S}, {2, 2, J}, {3, 3, J}},
                                                          {{4, 4, S}},
                                                          {{5, 5, J}, {6, 6, kKindTrim}},
                                                          {{7, 7, J}, {8, 8, UEPExp::kKindStop}}}));
    // A single layer has no neighbour to take its points, so it stays as it is.
    CDesign* only = makeDesign({{{0, 0, J}, {1, 1, J}}});
    only->mergeStitchlessLayers();
    EXPECT_EQ(layersOf(only), (std::vector<LayerPoints>{{{0, 0, J}, {1, 1, J}}}));
}

TEST_F(UepDesign, reorderStopLayers_bringsOneThreadTogether_andCutsBetweenThem)
{
    CDesign* design = makeDesign({{{0, 0, J}, {10, 0, S}}, {{20, 0, J}, {30, 0, S}}, {{40, 0, J}, {50, 0, S}}});
    UEPExp::CStopLayer* second = design->getFirstStopLayer()->getNext();
    // The colour is what separates this layer's thread from that of the other two, which keep
    // identical defaults.
    second->setBlue(255);
    // Joining puts 40, 0 straight after 10, 0, so the thread is cut there. The blue layer now
    // starts from 50, 0, where the joined layer ends, and gets two hidden points there before its
    // own jump to 20, 0.
    EXPECT_TRUE(design->reorderStopLayers(false));
    // Layers 0 and 2 hold one thread: joined, the first's last stitch cut.
    EXPECT_EQ(layersOf(design),
              (std::vector<LayerPoints>{
                  {{0, 0, J}, {10, 0, kKindTrim}, {40, 0, J}, {50, 0, S}},
                  {{50, 0, kKindRunJump, false}, {50, 0, kKindRunJump, false}, {20, 0, J}, {30, 0, S}}}));
    // The colour travels with the points, so it is read again from the layer now in second place.
    EXPECT_EQ(design->getFirstStopLayer()->getNext()->getBlue(), 255);
}

TEST_F(UepDesign, reorderStopLayers_withoutLayersToJoin_appliesNothing)
{
    CDesign* design = makeDesign({{{0, 0, J}, {10, 0, S}}, {{20, 0, J}, {30, 0, S}}});
    // Both layers have the same colour, yet this text alone makes their threads differ, so no two
    // layers can be joined.
    design->getFirstStopLayer()->setText2("1002");
    EXPECT_FALSE(design->reorderStopLayers(false));
    EXPECT_EQ(design->getCoordinateCount(), 4);
}

TEST_F(UepDesign, firstStitchIndexAndCounts)
{
    CDesign* design = makeDesign({{{0, 0, J}, {1, 1, J}}, {{2, 2, J}, {3, 3, S}}});
    // The index counts from zero across layers: three jumps come first, so the stitch is number 3.
    EXPECT_EQ(design->getFirstStitchIndex(), 3);
    EXPECT_EQ(design->getCoordinateCount(), 4);
    EXPECT_EQ(design->getDesignCount(), 1);
    CDesign* jumps = makeDesign({{{0, 0, J}, {1, 1, J}}});
    // Without a stitch the result equals the number of points, one past the last valid index.
    // Callers must check for that before using it.
    EXPECT_EQ(jumps->getFirstStitchIndex(), 2);
    UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = design->getStopLayerIterator();
    EXPECT_EQ(layers->getCount(), 2);
}

TEST_F(UepDesign, nameAndCentreAndEmptyClone)
{
    CDesign* design = makeDesign({{{0, 0, S}, {100, 51, S}}});
    EXPECT_EQ(design->getName(), nullptr);
    design->setName("Tulip");
    // A null name is ignored, so the earlier one stays.
    design->setName(nullptr);
    EXPECT_STREQ(design->getName(), "Tulip");
    // Refreshes the box points from the current extent; the centre is read from them afterwards.
    // The middle is cut to a whole number: 51 / 2 gives 25.
    design->updateBoxPoints();
    float x = 0.0F;
    float y = 0.0F;
    design->getCentrePoint()->getPosition(x, y);
    EXPECT_EQ(x, 50.0F);
    EXPECT_EQ(y, 25.0F);

    design->transform(scaling(1.5, 1.0));
    CDesign* empty = design->cloneEmpty();
    EXPECT_EQ(empty->getFirstStopLayer(), nullptr);
    EXPECT_STREQ(empty->getName(), "Tulip");
    EXPECT_DOUBLE_EQ(empty->getScaleX(), 1.5);
    // Unlike clone, which leaves the owner null, the empty copy takes over the owner along with
    // name and scale.
    EXPECT_EQ(empty->getOwner(), design->getOwner());
    delete empty;
}

TEST_F(UepDesign, storeCalculatedStitches_fillsTheLayers_andKeepsTheFirstStitchInPlace)
{
    CDesign* design = makeDesign({{{10, 20, J}, {15, 20, S}}, {{30, 30, J}, {31, 31, kKindTrim}}});
    design->transform(scaling(2.0, 1.0));  // points at 20, 20 .. 62, 31
    // Steps add up from record to record: 0, 0, then 5, 0, then 2, 2, then 3, 3. Code 1 gives a
    // jump, code 0 a stitch, and code 2 moves on to the next layer and starts it with a jump.
    MSBI::CEbyStitchData* data = stitchData({{0, 0, 1}, {5, 0, 0}, {-3, 2, 2}, {1, 1, 0}});
    EXPECT_TRUE(design->storeCalculatedStitches(*data));
    data->release();
    // The first point (0, 0) moves to the remembered 20·2, 20·1 = (40, 20).
    EXPECT_EQ(layersOf(design),
              (std::vector<LayerPoints>{{{40, 20, J}, {40, 20, J}, {45, 20, S}}, {{42, 22, J}, {43, 23, kKindTrim}}}));
    // The new stitches already contain the scaling, so the factor returns to 1 and the settings
    // count as applied.
    EXPECT_DOUBLE_EQ(design->getScaleX(), 1.0);
    EXPECT_EQ(design->getRecalculationSettings().applied, 1);
}

TEST_F(UepDesign, storeCalculatedStitches_nextLayerCodeWithoutALayer_endsAtTheFinalPosition)
{
    CDesign* design = makeDesign({{{0, 0, J}, {5, 0, S}}});
    // Code 2 asks for a second layer that the design lacks, so filling ends after 10, 0. The
    // remaining steps are still summed, 10 + 5 + 5 = 20 and 0 + 5 = 5, and one closing stitch is
    // set at 20, 5.
    MSBI::CEbyStitchData* data = stitchData({{0, 0, 0}, {10, 0, 0}, {5, 0, 2}, {5, 0, 0}, {0, 5, 0}});
    EXPECT_TRUE(design->storeCalculatedStitches(*data));
    data->release();
    EXPECT_EQ(layersOf(design), (std::vector<LayerPoints>{{{0, 0, S}, {0, 0, S}, {10, 0, S}, {20, 5, S}}}));
}

TEST_F(UepDesign, storeCalculatedStitches_thatDoNotFit_keepThePoints)
{
    m_pool->setMemoryQuery(&limitedMemory);  // 1,002 free
    CDesign* design = makeDesign({{{0, 0, J}, {5, 0, S}}});
    design->transform(scaling(2.0, 2.0));
    // 1,005 records exceed the 1,002 free coordinates; an empty block is refused as well.
    MSBI::CEbyStitchData* tooMany = stitchData(std::vector<std::vector<std::int32_t>>(1005, {1, 0, 0}));
    EXPECT_FALSE(design->storeCalculatedStitches(*tooMany));
    tooMany->release();
    MSBI::CEbyStitchData* none = stitchData({});
    EXPECT_FALSE(design->storeCalculatedStitches(*none));
    none->release();
    EXPECT_TRUE(traceHas("UEPExp/Error/Default> Could not store calculated stitches -> abort"));
    EXPECT_EQ(layersOf(design), (std::vector<LayerPoints>{{{0, 0, J}, {10, 0, S}}}));
    // The refused call keeps the already scaled points but still sets the scale back to 1.
    EXPECT_DOUBLE_EQ(design->getScaleX(), 1.0);
}

TEST_F(UepDesign, refCount_releaseDeletesUnlessKept)
{
    // Counts are compared with this starting value, so designs that exist already do not matter.
    const std::int32_t live = UEPExp::CDesignContainer::getLiveCount();
    auto* design = new CDesign(nullptr);
    EXPECT_EQ(UEPExp::CDesignContainer::getLiveCount(), live + 1);
    design->addRef();
    design->keep();
    // The last reference goes here, but the keep mark holds the design alive. Removing the mark
    // then deletes it, so the pointer must not be used after unkeep.
    design->release();
    EXPECT_EQ(UEPExp::CDesignContainer::getLiveCount(), live + 1);
    design->unkeep();
    EXPECT_EQ(UEPExp::CDesignContainer::getLiveCount(), live);
    auto* later = new CDesign(nullptr);
    EXPECT_GT(later->getId(), 0);
    later->addRef();
    // Without a keep mark the last release deletes at once.
    later->release();
    EXPECT_EQ(UEPExp::CDesignContainer::getLiveCount(), live);
}

}  // namespace
