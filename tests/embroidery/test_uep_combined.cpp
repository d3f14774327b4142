// Combined designs: placing, grouping, splitting, joining and merging designs, loading streams into them, and the manager.
#include "UepDesignFixture.h"

#include "UEPExp/CCombinedDesign.h"
#include "UEPExp/CUepExpMGR.h"
#include "UEPI/IDesignIterator.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace uep {
namespace {

using Bytes = std::vector<std::uint8_t>;
using UEPExp::kKindStop;
using UEPExp::kKindTrim;

struct SCombinedDeleter {
    // The combined design is deleted outright here, without any reference being taken or released
    // for it.
    void operator()(UEPExp::CCombinedDesign* combined) const { delete combined; }
};

class UepCombined : public UepDesignTest {
protected:
    void SetUp() override
    {
        // The base goes first because the designs made later take their coordinates from the pool
        // it provides. TearDown() runs the other way round, so that the coordinates return while
        // that pool still exists.
        UepDesignTest::SetUp();
        m_combined.reset(new UEPExp::CCombinedDesign());
    }
    void TearDown() override
    {
        m_combined.reset();
        UepDesignTest::TearDown();
    }

    // Builds a design and hands it to the combined design, which owns it from then on. The
    // returned pointer is good only as long as the design is held: a join, a split or a removal
    // can end it. Position 0, the default, puts it last.
    UEPExp::CDesign* add(std::initializer_list<LayerPoints> layers, std::int32_t position = 0)
    {
        UEPExp::CDesign* design = makeLooseDesign(layers);
        EXPECT_EQ(m_combined->addDesign(design, position), design);
        return design;
    }

    // The ids of the held containers, groups as negative ids followed by their members' ids.
    std::vector<std::int32_t> heldIds(const UEPExp::CCombinedDesign& combined) const
    {
        std::vector<std::int32_t> ids;
        for (UEPExp::CDesignContainer* held = combined.getFirstHeld(); held != nullptr; held = held->getNext()) {
            // The links are checked along with the order: each held container, also inside a
            // group, has to name the container it was reached from as its owner.
            EXPECT_EQ(held->getOwner(), &combined);
            EXPECT_TRUE(held->isKept());
            if (auto* group = dynamic_cast<UEPExp::CCombinedDesign*>(held->asCombinedDesign()); group != nullptr) {
                // A group with the id 7 holding 8 and 9 gives -7, 8, 9. The list does not mark
                // where a group ends, so a design behind the group would look the same as its last
                // member.
                ids.push_back(-group->getId());
                for (const std::int32_t id : heldIds(*group)) {
                    ids.push_back(id);
                }
            } else {
                ids.push_back(held->getId());
            }
        }
        return ids;
    }

    // Lists the layers of every design in walking order. Unlike heldIds() it shows nothing of the
    // grouping, because findNextDesign() goes into groups and out again.
    std::vector<std::vector<LayerPoints>> designsOf(UEPExp::CCombinedDesign& combined)
    {
        std::vector<std::vector<LayerPoints>> designs;
        for (UEPExp::CDesign* design = combined.getFirstDesign(); design != nullptr;
             design = UEPExp::CDesignContainer::findNextDesign(design, nullptr)) {
            designs.push_back(layersOf(design));
        }
        return designs;
    }

    std::unique_ptr<UEPExp::CCombinedDesign, SCombinedDeleter> m_combined;
};

TEST_F(UepCombined, insert_positionZeroAppends_negativePrepends_anIdGoesAfterIt)
{
    UEPExp::CDesign* a = add({{{0, 0, S}}});
    UEPExp::CDesign* b = add({{{1, 0, S}}}, 0);
    UEPExp::CDesign* c = add({{{2, 0, S}}}, -1);
    // No held design has this id. An unknown position does not fail but appends, so d ends up
    // last. Then e goes right behind a, which gives c, a, e, b, d.
    UEPExp::CDesign* d = add({{{3, 0, S}}}, 999'999);
    UEPExp::CDesign* e = add({{{4, 0, S}}}, a->getId());
    EXPECT_EQ(heldIds(*m_combined),
              (std::vector<std::int32_t>{c->getId(), a->getId(), e->getId(), b->getId(), d->getId()}));
    EXPECT_EQ(m_combined->getDesignCount(), 5);
    EXPECT_EQ(m_combined->getCoordinateCount(), 5);
}

TEST_F(UepCombined, canSplit_byLayersStopsAndTrims)
{
    struct SCase {
        const char* name;
        std::vector<LayerPoints> layers;
        bool splits;
    };
    // A stop separates something only when a point follows it, while a trim counts even as the
    // last point. Several layers are enough on their own.
    const std::vector<SCase> cases = {
        {"one layer without stops", {{{0, 0, S}, {1, 0, S}}}, false},
        {"a stop at the end only", {{{0, 0, S}, {1, 0, S}, {1, 0, kKindStop}}}, false},
        {"a stop followed by a point", {{{0, 0, S}, {1, 0, kKindStop}, {2, 0, S}}}, true},
        {"a trim anywhere", {{{0, 0, S}, {1, 0, kKindTrim}}}, true},
        {"two layers", {{{0, 0, S}}, {{1, 0, S}}}, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        UEPExp::CDesign* design = makeLooseDesign({});
        for (const LayerPoints& layer : c.layers) {
            design->appendStopLayer(makeLayer(layer));
        }
        m_combined->addDesign(design, 0);
        EXPECT_EQ(m_combined->canSplit(design->getId()), c.splits);
        // The design is removed before the next case, so each answer concerns a single held
        // design. After the loop nothing is held.
        m_combined->removeDesign(design->getId());
    }
    // The combined design's own id is always accepted, here even with nothing in it, while an id
    // that names nothing gives false and no error.
    EXPECT_TRUE(m_combined->canSplit(m_combined->getId()));
    EXPECT_FALSE(m_combined->canSplit(999'999));
}

TEST_F(UepCombined, groupDesigns_countOneDoesNothing_countZeroTakesTheRest)
{
    UEPExp::CDesign* a = add({{{0, 0, S}}});
    UEPExp::CDesign* b = add({{{1, 0, S}}});
    UEPExp::CDesign* c = add({{{2, 0, S}}});
    // The count includes the design named by the id, so 1 would be a group of a single design and
    // is refused. From b a count of 2 reaches c; from c there is no second design to take.
    EXPECT_EQ(m_combined->groupDesigns(b->getId(), 1), nullptr);
    EXPECT_FALSE(m_combined->canGroup(b->getId(), 1));
    EXPECT_TRUE(m_combined->canGroup(b->getId(), 2));
    EXPECT_FALSE(m_combined->canGroup(c->getId(), 2));
    EXPECT_EQ(m_combined->groupDesigns(c->getId(), 2), nullptr);

    UEPI::ICombinedDesign* group = m_combined->groupDesigns(b->getId(), 0);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(heldIds(*m_combined), (std::vector<std::int32_t>{a->getId(), -group->getId(), b->getId(), c->getId()}));
    // The group itself is not counted as a design: a, b and c still make 3, and index 2 below
    // still finds c inside the group.
    EXPECT_EQ(m_combined->getDesignCount(), 3);
    // The walks enter the group.
    EXPECT_EQ(m_combined->findDesign(c->getId()), c);
    EXPECT_EQ(m_combined->getDesignAt(2), c);

    // Splitting the group puts its designs back in its place.
    std::int32_t id = group->getId();
    // The result is the number of pieces. The id is passed by reference and comes back as the id
    // of the container in front of the split one, here a, so the caller can tell where the pieces
    // begin.
    EXPECT_EQ(m_combined->splitDesign(id), 2);
    EXPECT_EQ(id, a->getId());
    EXPECT_EQ(heldIds(*m_combined), (std::vector<std::int32_t>{a->getId(), b->getId(), c->getId()}));
}

TEST_F(UepCombined, splitDesign_atStopsAndByLayers)
{
    UEPExp::CDesign* first = add({{{0, 0, S}}});
    UEPExp::CDesign* stops = add({{{0, 0, kKindStop},
                                   {1, 0, S},
                                   {2, 0, kKindStop},
                                   {3, 0, S},
                                   {4, 0, kKindTrim},
                                   {5, 0, S},
                                   {6, 0, S},
                                   {7, 0, S}}});
    std::int32_t id = stops->getId();
    // The pieces end at the stop at x = 2 and at the trim at x = 4, and the three points behind
    // them make the third. The id then names the design in front, as it did for the group.
    EXPECT_EQ(m_combined->splitDesign(id), 3);
    EXPECT_EQ(id, first->getId());
    // The first point's stop does not cut; each cut stop becomes a stitch.
    EXPECT_EQ(designsOf(*m_combined),
              (std::vector<std::vector<LayerPoints>>{{{{0, 0, S}}},
                                                     {{{0, 0, kKindStop}, {1, 0, S}, {2, 0, S}}},
                                                     {{{3, 0, S}, {4, 0, S}}},
                                                     {{{5, 0, S}, {6, 0, S}, {7, 0, S}}}}));

    m_combined->clear();
    UEPExp::CDesign* shortRest = add({{{0, 0, S}, {1, 0, kKindStop}, {2, 0, S}, {3, 0, S}}});
    id = shortRest->getId();
    // Only the part up to the stop is left, hence one piece. Nothing stands in front of it, and
    // the id reports that as 0.
    EXPECT_EQ(m_combined->splitDesign(id), 1);
    EXPECT_EQ(id, 0);
    // A rest of two points is dropped.
    EXPECT_EQ(designsOf(*m_combined), (std::vector<std::vector<LayerPoints>>{{{{0, 0, S}, {1, 0, S}}}}));

    m_combined->clear();
    UEPExp::CDesign* layers = add({{{0, 0, S}}, {{1, 0, S}}, {{2, 0, S}}});
    id = layers->getId();
    // With several layers each layer becomes a design of its own, whatever the number of its
    // points: here one point each is enough.
    EXPECT_EQ(m_combined->splitDesign(id), 3);
    EXPECT_EQ(designsOf(*m_combined),
              (std::vector<std::vector<LayerPoints>>{{{{0, 0, S}}}, {{{1, 0, S}}}, {{{2, 0, S}}}}));

    m_combined->clear();
    UEPExp::CDesign* plain = add({{{0, 0, S}, {1, 0, S}}});
    id = plain->getId();
    // A return of 0 means nothing was changed: the design is still held and is the same object, so
    // pointers to it remain valid.
    EXPECT_EQ(m_combined->splitDesign(id), 0);
    EXPECT_EQ(m_combined->getFirstHeld(), plain);
}

TEST_F(UepCombined, joinDesigns_byIndexAndByAppending)
{
    UEPExp::CDesign* a = add({{{0, 0, S}, {5, 0, S}}, {{5, 5, J}, {6, 5, S}}});
    UEPExp::CDesign* b = add({{{20, 0, S}, {25, 0, S}}, {}, {{30, 0, S}}});
    // Joining a design with itself, or with an id that is not held, is refused before anything
    // changes. A join that succeeds uses up the second design, so b must not be touched after it.
    EXPECT_FALSE(m_combined->joinDesigns(a->getId(), a->getId(), false));
    EXPECT_FALSE(m_combined->joinDesigns(a->getId(), 999'999, false));
    ASSERT_TRUE(m_combined->joinDesigns(a->getId(), b->getId(), false));
    EXPECT_EQ(heldIds(*m_combined), (std::vector<std::int32_t>{a->getId()}));
    // The stitches are normalised with the layers joined: hidden points lead
    // into the second layer.
    const std::vector<LayerPoints> joined = layersOf(a);
    ASSERT_EQ(joined.size(), 2U);
    // The join puts a jump at the first point of the added stitches, so the way from (5, 0) to
    // (20, 0) is not sewn. The point itself then follows as a stitch.
    EXPECT_EQ(joined[0], (LayerPoints{{0, 0, S}, {5, 0, S}, {20, 0, J}, {20, 0, S}, {25, 0, S}}));
    // The two hidden points lie at (25, 0), the end of the layer before as it is after the join,
    // and not at (5, 0), where that layer ended earlier.
    EXPECT_EQ(joined[1], (LayerPoints{{25, 0, H, false}, {25, 0, H, false}, {5, 5, J}, {6, 5, S}}));

    UEPExp::CDesign* c = add({{{40, 0, S}, {41, 0, S}}});
    // With true the layers are added behind the existing ones and not matched by index, so a grows
    // from two layers to three.
    ASSERT_TRUE(m_combined->joinDesigns(a->getId(), c->getId(), true));
    EXPECT_EQ(layersOf(a).size(), 3U);
    EXPECT_EQ(layersOf(a)[2], (LayerPoints{{6, 5, H, false}, {6, 5, H, false}, {40, 0, S}, {41, 0, S}}));
}

TEST_F(UepCombined, mergeIntoOneDesign_joinsSameThreadNeighboursWithATrim)
{
    UEPExp::CDesign* a = add({{{0, 0, S}, {5, 0, S}}});
    add({{{7, 0, S}, {9, 0, S}}});
    // A count of 0 takes everything from the named design on. That is only the design itself here,
    // one too few for a group. After a third design is added the same call succeeds.
    UEPI::ICombinedDesign* group = m_combined->groupDesigns(m_combined->getFirstHeld()->getNext()->getId(), 0);
    EXPECT_EQ(group, nullptr);  // nothing follows the last design
    add({{{10, 0, S}, {12, 0, S}}});
    m_combined->groupDesigns(m_combined->getFirstHeld()->getNext()->getId(), 0);
    // The merge reaches into the group as well and gathers everything in the first design, which
    // is returned. The others and the group are gone afterwards, so only a is held.
    UEPI::IDesign* merged = m_combined->mergeIntoOneDesign();
    EXPECT_EQ(merged, a);
    EXPECT_EQ(heldIds(*m_combined), (std::vector<std::int32_t>{a->getId()}));
    // The last stitch of each design that another one follows becomes a trim in its place, at x =
    // 5 and x = 9. No point is added: three designs of two points give six, and the very last
    // stays a stitch.
    EXPECT_EQ(designsOf(*m_combined),
              (std::vector<std::vector<LayerPoints>>{
                  {{{0, 0, S}, {5, 0, kKindTrim}, {7, 0, S}, {9, 0, kKindTrim}, {10, 0, S}, {12, 0, S}}}}));
}

TEST_F(UepCombined, moveRemoveAndCloneDesigns)
{
    UEPExp::CDesign* a = add({{{0, 0, S}}});
    UEPExp::CDesign* b = add({{{1, 0, S}}});
    // The flag true moves toward the front and false toward the end. The first design cannot go
    // further forward nor the last one further back, and both calls return false with the order
    // unchanged.
    EXPECT_FALSE(m_combined->moveDesign(a->getId(), true));
    EXPECT_FALSE(m_combined->moveDesign(b->getId(), false));
    EXPECT_TRUE(m_combined->moveDesign(a->getId(), false));
    EXPECT_EQ(heldIds(*m_combined), (std::vector<std::int32_t>{b->getId(), a->getId()}));
    EXPECT_TRUE(m_combined->moveDesign(a->getId(), true));
    EXPECT_EQ(heldIds(*m_combined), (std::vector<std::int32_t>{a->getId(), b->getId()}));

    UEPI::IDesign* copy = m_combined->cloneDesign(b->getId(), -1);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->getId(), b->getId());
    EXPECT_EQ(heldIds(*m_combined), (std::vector<std::int32_t>{copy->getId(), a->getId(), b->getId()}));
    // The id 0 stands for the whole combined design. Its three designs are copied and the copy is
    // held as well, so the count doubles to 6.
    UEPI::IDesign* whole = m_combined->cloneDesign(0, 0);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(m_combined->getDesignCount(), 6);

    // The id of the whole copy is enough to remove its three designs together.
    m_combined->removeDesign(whole->getId());
    m_combined->removeDesign(copy->getId());
    EXPECT_EQ(heldIds(*m_combined), (std::vector<std::int32_t>{a->getId(), b->getId()}));
}

TEST_F(UepCombined, clone_shortOfCoordinates_warnsWithTheMissingCount)
{
    add({{{0, 0, S}, {1, 0, S}, {2, 0, S}}});
    // The small pool is installed only after the design was built, so the design's own points do
    // not count against its limit of 4.
    UEPExp::CStitchCoordPool small(4);
    small.setMemoryQuery([](std::size_t& budget, std::size_t& used) {
        budget = 1'000'000'000;
        used = 0;
    });
    UEPExp::CStitchCoordPool::setInstance(&small);
    // The three points were taken from the test's pool; this one has 4 free.
    std::vector<UEPExp::CStitchCoord*> taken;
    for (int i = 0; i < 2; ++i) {
        taken.push_back(new UEPExp::CStitchCoord());
    }
    // Two of the 4 coordinates are taken, which leaves 2 for the 3 points to copy. The warning
    // names the difference, 1, and no partial copy is returned.
    EXPECT_EQ(m_combined->clone(true), nullptr);
    EXPECT_TRUE(traceHas("UEPExp/Warning/Default> Could not clone CombinedDesign " +
                         std::to_string(m_combined->getId()) + ". 1 stitches missing"));
    for (UEPExp::CStitchCoord* point : taken) {
        delete point;
    }
    UEPExp::CStitchCoordPool::setInstance(m_pool.get());
}

TEST_F(UepCombined, load_aStreamOfThreeDesignsAddsOneGroup_oneDesignAddsItself)
{
    const Bytes three = {0x05, 0x00, 0x80, 0x01, 0x00, 0x00, 0x80, 0x80, 0x07, 0x00, 0x05, 0x00,
                         0x80, 0x01, 0x00, 0x00, 0x80, 0x80, 0x07, 0x00, 0x05, 0x00, 0x80, 0x81};
    UEPI::IDesign* group = m_combined->loadDesignBytes(three.data(), three.size(), "Three.EXP", nullptr, 0);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getDesignCount(), 3);
    // One entry is the group and three are its designs. The group is the only thing held directly,
    // and it is what the load returned.
    ASSERT_EQ(heldIds(*m_combined).size(), 4U);
    EXPECT_EQ(m_combined->getFirstHeld()->asIDesign(), group);

    const Bytes one = {0x01, 0x02, 0x80, 0x81};
    UEPI::IDesign* single = m_combined->loadDesignBytes(one.data(), one.size(), "one.exp", nullptr, -1);
    ASSERT_NE(single, nullptr);
    // A stream with a single design yields the design itself, with no group around it. Position -1
    // places it in front of the group loaded before.
    EXPECT_EQ(m_combined->getFirstHeld()->asIDesign(), single);
    EXPECT_EQ(m_combined->getDesignCount(), 4);
    EXPECT_EQ(designsOf(*m_combined).front(), (std::vector<LayerPoints>{{{0, 0, S}, {1, 2, S}}}));
}

TEST_F(UepCombined, load_smallAndOddStreams_holdTheirPointsAndNoBlockMore)
{
    using UEPExp::kKindJump;
    struct SCase {
        const char* name;
        Bytes bytes;
        std::vector<LayerPoints> layers;
        const char* warning;
    };
    const std::vector<SCase> cases = {
        {"an empty file keeps the start point", {}, {{{0, 0, kKindJump}}}, nullptr},
        {"an end mark alone", {0x80, 0x10, 0x00, 0x00}, {{{0, 0, kKindJump}}}, nullptr},
        {"one stitch", {0x01, 0x02}, {{{0, 0, S}, {1, 2, S}}}, nullptr},
        {"a colour change between two stitches",
         {0x01, 0x00, 0x80, 0x01, 0x02, 0x00, 0x01, 0x00},
         {{{0, 0, S}, {1, 0, S}}, {{3, 0, kKindJump}, {4, 0, S}}},
         nullptr},
        // The last layer goes with its trailing jump; the layers without a
        // stitch are merged into the one that is left.
        {"only colour changes",
         {0x80, 0x01, 0x00, 0x00, 0x80, 0x01, 0x05, 0x00, 0x80, 0x01, 0x00, 0x05},
         {{{0, 0, kKindJump}, {0, 0, kKindJump}, {5, 0, kKindJump}}},
         nullptr},
        {"a single byte is a cut record",
         {0x05},
         {{{0, 0, kKindJump}}},
         "UEPExp/Warning/Default> CDesign: odd.exp ends inside a record at offset 0"},
        {"a record cut after a stitch",
         {0x01, 0x02, 0x80},
         {{{0, 0, S}, {1, 2, S}}},
         "UEPExp/Warning/Default> CDesign: odd.exp ends inside a record at offset 2"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a new combined design, so the number of coordinates in use
        // afterwards belongs to this case alone.
        m_combined.reset(new UEPExp::CCombinedDesign());
        traceHas("");
        m_trace.clear();
        // The load makes the group a stream of several designs would become,
        // then the design: one number each, the group's unused.
        const std::int32_t before = UEPExp::CDesignContainer::takeId();
        UEPI::IDesign* loaded = m_combined->loadDesignBytes(c.bytes.data(), c.bytes.size(), "odd.exp", nullptr, 0);
        ASSERT_NE(loaded, nullptr) << m_trace;
        ASSERT_NE(m_combined->getFirstHeld(), nullptr);
        EXPECT_EQ(m_combined->getFirstHeld()->asIDesign(), loaded);
        EXPECT_NE(m_combined->getFirstHeld()->asDesign(), nullptr);
        // The number taken above is before, the group that is not needed uses before + 1, and the
        // design gets before + 2.
        EXPECT_EQ(loaded->getId(), before + 2);
        EXPECT_EQ(designsOf(*m_combined), (std::vector<std::vector<LayerPoints>>{c.layers}));
        std::int32_t points = 0;
        for (const LayerPoints& layer : c.layers) {
            points += static_cast<std::int32_t>(layer.size());
        }
        // The pool's count has to equal the points of the expected layers, so coordinates taken
        // for a point that was dropped, or kept ready and not used, must have gone back.
        EXPECT_EQ(m_pool->getUsedCount(), points);
        if (c.warning != nullptr) {
            EXPECT_TRUE(traceHas(c.warning)) << m_trace;
        } else {
            // A stream that is merely small is not worth a message: no line from UEPExp may appear
            // at all, of whatever level.
            EXPECT_FALSE(traceHas("UEPExp/")) << m_trace;
        }
    }
    m_combined.reset(new UEPExp::CCombinedDesign());
    EXPECT_EQ(m_pool->getUsedCount(), 0);
}

TEST_F(UepCombined, load_aStreamOfSeveralDesigns_numbersItsGroupBeforeThem)
{
    const Bytes two = {0x05, 0x00, 0x80, 0x01, 0x00, 0x00, 0x80, 0x80, 0x07, 0x00, 0x05, 0x00, 0x80, 0x81};
    const std::int32_t before = UEPExp::CDesignContainer::takeId();
    UEPI::IDesign* group = m_combined->loadDesignBytes(two.data(), two.size(), "Two.exp", nullptr, 0);
    ASSERT_NE(group, nullptr);
    // The group takes its number before its designs are made. With before = 10 the group is 11 and
    // the designs are 12 and 13.
    EXPECT_EQ(heldIds(*m_combined), (std::vector<std::int32_t>{-(before + 1), before + 2, before + 3}));
    EXPECT_EQ(group->getDesignCount(), 2);
    // The next free number follows directly, so loading two designs used three numbers and no
    // more.
    EXPECT_EQ(UEPExp::CDesignContainer::takeId(), before + 4);
}

TEST_F(UepCombined, load_refusedStreamsAddNothing)
{
    struct SCase {
        const char* name;
        const char* fileName;
        Bytes bytes;
        const char* error;
    };
    const std::vector<SCase> cases = {
        {"no design ending", "a.txt", {0x05, 0x00}, "CCombinedDesign: a.txt is of a format that cannot be read here"},
        {"a cut file of another format",
         "PATTERN.DST",
         {0x05, 0x00},
         "CCombinedDesign: PATTERN.DST not loaded, DST at offset 0: the data end inside a record"},
    };
    // The cases share one combined design, which works because a refused stream leaves nothing in
    // it: no held container and no coordinate in use.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m_combined->loadDesignBytes(c.bytes.data(), c.bytes.size(), c.fileName, nullptr, 0), nullptr);
        EXPECT_EQ(m_combined->getFirstHeld(), nullptr);
        EXPECT_EQ(m_pool->getUsedCount(), 0);
        EXPECT_TRUE(traceHas(c.error)) << m_trace;
    }
}

TEST_F(UepCombined, load_aCutExpKeepsItsWholeRecords_withOneWarningNamingTheFile)
{
    // There are nine bytes, and the last one, at offset 8, is alone. The records before it are
    // whole and must be kept.
    const Bytes cut = {0x05, 0x00, 0x80, 0x01, 0x02, 0x00, 0x03, 0x00, 0x07};
    UEPI::IDesign* design = m_combined->loadDesignBytes(cut.data(), cut.size(), "cut.exp", nullptr, 0);
    ASSERT_NE(design, nullptr) << m_trace;
    EXPECT_EQ(designsOf(*m_combined).front(),
              (std::vector<LayerPoints>{{{0, 0, S}, {5, 0, S}}, {{7, 0, J}, {10, 0, S}}}));
    EXPECT_TRUE(traceHas("UEPExp/Warning/Default> CDesign: cut.exp ends inside a record at offset 8")) << m_trace;
    // The first and the last place where the prefix occurs are the same, so there is one message
    // only. The check before it is needed, because two failed searches would also compare equal.
    EXPECT_EQ(m_trace.find("UEPExp/"), m_trace.rfind("UEPExp/")) << m_trace;
}

TEST_F(UepCombined, load_shortOfCoordinatesAtTheLastRecord_addsNothing)
{
    // The small pool refuses point 1001: the start point and 1000 more fit.
    UEPExp::CStitchCoordPool small(1000);
    UEPExp::CStitchCoordPool::setInstance(&small);
    struct SCase {
        const char* name;
        Bytes bytes;
    };
    // 999 stitches, then the last record that makes a point.
    const auto stitchesThen = [](Bytes last) {
        Bytes bytes;
        // The start point and 999 stitches make 1000 points and fill the pool. The record added
        // after them then asks for one more, so the refusal comes at the very end of the load.
        for (int i = 0; i < 999; ++i) {
            bytes.insert(bytes.end(), {0x01, 0x01});
        }
        bytes.insert(bytes.end(), last.begin(), last.end());
        return bytes;
    };
    const std::vector<SCase> cases = {
        {"a stitch", stitchesThen({0x01, 0x01})},
        {"a colour change", stitchesThen({0x80, 0x01, 0x02, 0x00})},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        traceHas("");
        m_trace.clear();
        EXPECT_EQ(m_combined->loadDesignBytes(c.bytes.data(), c.bytes.size(), "Full.exp", nullptr, 0), nullptr);
        EXPECT_EQ(m_combined->getFirstHeld(), nullptr);
        // Everything built up to the refusal has been returned. A design that lacks only its last
        // point is dropped whole and not kept short.
        EXPECT_EQ(small.getUsedCount(), 0);
        EXPECT_TRUE(traceHas("CCombinedDesign: Full.exp not loaded, short of coordinates")) << m_trace;
    }
    UEPExp::CStitchCoordPool::setInstance(m_pool.get());
}

TEST_F(UepCombined, threads_travelAsParameter79AndComeBackOnLoad)
{
    UEPExp::CDesign* a = add({{{0, 0, S}, {1, 0, S}}, {{2, 0, J}, {3, 0, S}}});
    a->getFirstStopLayer()->setText1("Red");
    a->getFirstStopLayer()->setRed(200);
    a->getFirstStopLayer()->getNext()->setText1("Blue");
    a->getFirstStopLayer()->getNext()->setBlue(200);
    const PARI::CParameterRef threads = m_combined->getThreadDataParameter();
    ASSERT_FALSE(threads.isNull());
    EXPECT_EQ(threads->getId(), 79);
    // The stitches and the threads travel separately: the stream is written here, and the thread
    // data go along as a parameter in the property set passed to the load.
    std::vector<std::uint8_t> stream;
    ASSERT_TRUE(m_combined->writeExpStream(stream));

    PARI::CReadParamSet properties;
    properties.insertParameter(threads);
    // The target is a second, empty combined design, so the names and colours found in it can only
    // have come from the stream and the parameter.
    UEPExp::CCombinedDesign target;
    UEPI::IDesign* loaded = target.loadDesignBytes(stream.data(), stream.size(), "Two.exp", &properties, 0);
    ASSERT_NE(loaded, nullptr);
    UEPExp::CDesign* design = target.getFirstDesign();
    ASSERT_NE(design, nullptr);
    // The thread records are matched to the layers by order: the first goes to the first layer and
    // the second to the next.
    EXPECT_STREQ(design->getFirstStopLayer()->getText1(), "Red");
    EXPECT_EQ(design->getFirstStopLayer()->getRed(), 200);
    ASSERT_NE(design->getFirstStopLayer()->getNext(), nullptr);
    EXPECT_STREQ(design->getFirstStopLayer()->getNext()->getText1(), "Blue");
    EXPECT_EQ(design->getFirstStopLayer()->getNext()->getBlue(), 200);
}

TEST_F(UepCombined, threads_ofALoadedDesignNeverReachTheDesignsHeldAfterIt)
{
    // A file's INF block with more records than its design has layers.
    UEPExp::CCombinedDesign source;
    // This design has two layers and so gives two thread records, while the stream loaded below
    // makes a design with one layer. The second record, Blue, is left without a layer.
    UEPExp::CDesign* two = makeLooseDesign({{{0, 0, S}, {1, 0, S}}, {{2, 0, J}, {3, 0, S}}});
    ASSERT_EQ(source.addDesign(two, 0), two);
    two->getFirstStopLayer()->setText1("Red");
    two->getFirstStopLayer()->getNext()->setText1("Blue");
    PARI::CReadParamSet properties;
    properties.insertParameter(source.getThreadDataParameter());

    UEPExp::CDesign* held = add({{{0, 0, S}, {5, 0, S}}});
    const Bytes one = {0x01, 0x02, 0x80, 0x81};
    struct SCase {
        const char* name;
        std::int32_t position;
    };
    // In front of the held design, and right after it (its id) with nothing behind.
    for (const SCase& c : {SCase{"in front", -1}, SCase{"behind", held->getId()}}) {
        SCOPED_TRACE(c.name);
        // The name is set again in each round, so a change made in the first round cannot hide or
        // cause one in the second.
        held->getFirstStopLayer()->setText1("Held");
        UEPI::IDesign* loaded = m_combined->loadDesignBytes(one.data(), one.size(), "one.exp", &properties, c.position);
        ASSERT_NE(loaded, nullptr);
        auto* design = dynamic_cast<UEPExp::CDesign*>(loaded);
        ASSERT_NE(design, nullptr);
        EXPECT_STREQ(design->getFirstStopLayer()->getText1(), "Red");
        // The record that is left over must not run on into the next design: with position -1 the
        // held design comes right behind the loaded one and would be the next to receive it.
        EXPECT_STREQ(held->getFirstStopLayer()->getText1(), "Held");
    }
}

TEST_F(UepCombined, write_aSecondDesignTwentyUnitsRight)
{
    add({{{0, 0, S}, {10, 0, S}}});
    // The first design ends at x = 10 and this one begins at x = 30, which makes the gap of 20
    // that the stream has to bridge between the two.
    add({{{30, 0, S}, {40, 0, S}}});
    std::vector<std::uint8_t> out;
    ASSERT_TRUE(m_combined->writeExpStream(out));
    EXPECT_EQ(out, (Bytes{0x0A, 0x00, 0x80, 0x04, 0x14, 0x00, 0x80, 0x01, 0x00, 0x00, 0x80, 0x80, 0x07, 0x00, 0x0A,
                          0x00, 0x80, 0x81}));
}

TEST_F(UepCombined, recalculate_withNothingToDo_completesAtOnce)
{
    struct SProgress : UEPI::IUepProgressCB {
        // Each call is kept in a list and not in a single flag, so a second call, or none, would
        // show in the comparison.
        std::vector<bool> finishedWith;
        void finished(bool success) override { finishedWith.push_back(success); }
    } progress;
    add({{{0, 0, S}, {1, 0, S}}});
    // Null is returned since no work is left running, and the callback has already been called
    // with success by then. A caller therefore must not wait for it after a null result.
    EXPECT_EQ(m_combined->recalculate(&progress), nullptr);
    EXPECT_EQ(progress.finishedWith, std::vector<bool>{true});
}

TEST(UepExpMGR, endingsSelectTheFormat_firstMatchLetterCaseIgnored)
{
    struct SCase {
        const char* name;
        UEPExp::EDesignFormat format;
    };
    // Only the ending after the last dot counts: a.exp.txt is not an EXP file, and the bare name
    // exp has no ending at all. An empty name is allowed and gives kNone.
    const std::vector<SCase> cases = {
        {"PATTERN.DST", UEPExp::EDesignFormat::kDst}, {"a.Exp", UEPExp::EDesignFormat::kExp},
        {"a.txt", UEPExp::EDesignFormat::kNone},      {"x.pes", UEPExp::EDesignFormat::kPes},
        {"x.PEC", UEPExp::EDesignFormat::kPec},       {"x.jef", UEPExp::EDesignFormat::kJef},
        {"x.pcs", UEPExp::EDesignFormat::kPcs},       {"x.sew", UEPExp::EDesignFormat::kSew},
        {"x.xxx", UEPExp::EDesignFormat::kXxx},       {"exp", UEPExp::EDesignFormat::kNone},
        {"a.exp.txt", UEPExp::EDesignFormat::kNone},  {"", UEPExp::EDesignFormat::kNone},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(UEPExp::CUepExpMGR::formatOf(c.name), c.format) << c.name;
    }
}

TEST_F(UepCombined, manager_makesEmptyCombinedDesigns_andCountsNothingUsedAtFirst)
{
    UEPExp::CUepExpMGR manager;
    EXPECT_EQ(manager.getUsedStitchCount(), 0);
    UEPI::ICombinedDesign* combined = manager.createCombinedDesign();
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(combined->getDesignCount(), 0);
    // A reference is taken first, so that the release after it gives back one that was really
    // held.
    combined->addRef();
    combined->release();
}

}  // namespace
}  // namespace uep
