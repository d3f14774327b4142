// The combined design and the hoop: the stitches handed to the module, where stitching can start in the hoop
// (forwards and backwards), the fit with its four-corner shortcut, the hoop choice, the nearest stitch to a touch,
// the hoop's target, the real-stitch counts and the basting stitches.
#include "CombinedDesignFixture.h"

#include "UICEby/CUICEbyModelHoop.h"

#include "EBYI/CEBYStitches.h"
#include "EBYI/CMsgEBYMoveHoopToPositionAndSetStitchIndex.h"
#include "EBYI/CMsgEBYStitchData.h"
#include "MSGI/IMsgReceiver.h"
#include "UEPExp/CStitchCoord.h"
#include "UEPExp/CStopLayer.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IStitchIterator.h"
#include "UEPI/IStopLayer.h"
#include "UEPI/IThreadData.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace ebycombitest {
namespace {

using UICEby::CUICEbyCombinedDesign;
using UICEby::CUICEbyModelHoop;
using SPosition = CUICEbyCombinedDesign::SPosition;

// Hoops of the test's sizes; the selected one is a rectangle from (0, 0)
// unless a shape is given. Every in-hoop question is counted.
class CTestHoop : public CUICEbyModelHoop {
public:
    struct SHoop {
        std::int32_t width;
        std::int32_t height;
        bool basic;
        bool selectable{true};
    };

    // A shape, when set, decides alone: neither the size nor the selection is looked at. Otherwise
    // both edges count as inside, so a hoop 1000 wide holds x 0 and x 1000.
    bool isInHoop(std::int32_t x, std::int32_t y) const override
    {
        // Counted before either branch, so a test can prove from the number of questions that a
        // stitch walk was skipped or that a cached answer was used.
        ++questions;
        if (shape) {
            return shape(x, y);
        }
        // With no hoop selected the index is -1, which getHoopSize rejects, so no point is inside.
        const SSize size = getCurrentHoopSize();
        return size.ok && x >= 0 && x <= size.width && y >= 0 && y <= size.height;
    }
    // An index out of range gives a default size instead of an access past the list. The sign is
    // tested first, because a negative index cast to size_t would turn into a huge number.
    SSize getHoopSize(std::int32_t index) const override
    {
        if (index < 0 || static_cast<std::size_t>(index) >= hoops.size()) {
            return {};
        }
        return {true, hoops[static_cast<std::size_t>(index)].width, hoops[static_cast<std::size_t>(index)].height};
    }
    SSize getCurrentHoopSize() const override { return getHoopSize(selected); }
    // Taken from the selected hoop's size even when a shape is set, so the default 1000 x 1000
    // hoop keeps its centre at (500, 500) under any shape.
    SPoint getHoopCentre() const override
    {
        const SSize size = getCurrentHoopSize();
        return {size.width / 2, size.height / 2};
    }
    bool hasSelectedHoop() const override { return selected >= 0; }
    bool hasAttachedHoop() const override { return attached >= 0; }
    std::int32_t getAttachedHoopIndex() const override { return attached; }
    bool isBasicHoop() const override { return selected >= 0 && hoops[static_cast<std::size_t>(selected)].basic; }
    // The largest hoop index rather than a count: three hoops give 2, an empty list gives -1.
    float maximum() override { return static_cast<float>(hoops.size()) - 1.0F; }
    // A refused hoop leaves the earlier selection as it was, so a test that starts at -1 still
    // sees -1 when nothing could be selected.
    bool selectHoop(std::int32_t index) override
    {
        // Noted before the check, so refused attempts are listed as well as successful ones.
        tried.push_back(index);
        if (getHoopSize(index).ok && hoops[static_cast<std::size_t>(index)].selectable) {
            selected = index;
            return true;
        }
        return false;
    }

    std::vector<SHoop> hoops;
    // An index into hoops, with -1 for none. isBasicHoop uses it unchecked once it is not
    // negative, so a test that shortens hoops must reset it too.
    std::int32_t selected{-1};
    std::int32_t attached{-1};
    std::function<bool(std::int32_t, std::int32_t)> shape;
    // Mutable because isInHoop is const and still has to count.
    mutable int questions{0};
    std::vector<std::int32_t> tried;
};

// Notes the stitch data and hoop moves the combined design sends.
class CModuleTap
    : public EBYI::CMsgEBYStitchData::CMsgEBYStitchDataReceiver,
      public EBYI::CMsgEBYMoveHoopToPositionAndSetStitchIndex::CMsgEBYMoveHoopToPositionAndSetStitchIndexReceiver {
public:
    void onMsgEBYStitchData(const EBYI::CMsgEBYStitchData& message) override
    {
        // The tap is made on the module thread while takeData and takeMoves read from the test, so
        // both lists are touched only under this lock.
        const std::lock_guard<std::mutex> guard(lock);
        data.push_back(message.getStitchData());
    }
    void onMsgEBYMoveHoopToPositionAndSetStitchIndex(
        const EBYI::CMsgEBYMoveHoopToPositionAndSetStitchIndex& message) override
    {
        const std::lock_guard<std::mutex> guard(lock);
        // Kept as the text "x y index", so that a whole sequence of moves compares in one
        // expectation; "20 10 1" is a move to (20, 10) for stitch 1.
        moves.push_back(std::to_string(message.getPositionX()) + " " + std::to_string(message.getPositionY()) + " " +
                        std::to_string(message.getStitchIndex()));
    }

    std::mutex lock;
    std::vector<EBYI::CEBYStitchesRef> data;
    std::vector<std::string> moves;
};

// One point of a layer with its kind.
struct SPoint {
    float x;
    float y;
    // A point written as just {x, y} is therefore a real stitch; jumps have to name their kind.
    std::uint8_t kind{UEPExp::kKindStitch};
};

class EbyTransfer : public CombinedDesignFixture {
protected:
    // The base fixture comes first, since makeDesign, ui and the threads come with it. Each test
    // then starts with one selected basic hoop of 1000 x 1000, which is why addRow's points from x
    // 2000 on lie outside.
    void SetUp() override
    {
        CombinedDesignFixture::SetUp();
        makeDesign();
        m_design->useHoopModel = true;
        ui([this] {
            m_hoop = new CTestHoop;
            // The fixture keeps a reference of its own, so m_hoop stays usable when a test takes
            // the model away from the design; TearDown gives it back.
            m_hoop->retain();
            m_hoop->hoops = {{1000, 1000, true}};
            m_hoop->selected = 0;
            m_design->setHoopModel(m_hoop);
        });
        m_module = makeOwnerThread("Module");
        m_tap = makeOn<CModuleTap>(m_module);
    }
    // Undoes SetUp in reverse: the tap goes while its thread still exists, the design lets go of
    // the hoop before the fixture's reference is released, and the base fixture, whose ui call is
    // needed for that, ends last.
    void TearDown() override
    {
        m_tap.reset();
        ui([this] {
            m_design->setHoopModel(nullptr);
            m_hoop->release();
        });
        CombinedDesignFixture::TearDown();
    }

    // A design of one stop layer per list, the points of the kinds given.
    void addKindDesign(const std::vector<std::vector<SPoint>>& layers)
    {
        ui([&] {
            auto* design = new UEPExp::CDesign(nullptr);
            for (const std::vector<SPoint>& points : layers) {
                auto* layer = new UEPExp::CStopLayer();
                UEPExp::CStopLayer::CAppender appender(*layer);
                for (const SPoint& point : points) {
                    appender.append(new UEPExp::CStitchCoord(point.x, point.y, point.kind));
                }
                design->appendStopLayer(layer);
            }
            // The design goes straight into the combined design and not through m_design, so the
            // transformation shares are brought in line by the explicit call that follows.
            m_design->getCombinedDesign()->addDesign(design, 0);
            m_design->syncTransformationShares();
        });
    }
    // A row of stitches at y 10, x 10 apart from 10, inside (x below 1000) or outside (x from 2000) as the flags say.
    void addRow(const std::vector<bool>& inside)
    {
        std::vector<SPoint> points;
        for (std::size_t index = 0; index < inside.size(); ++index) {
            // The index stays readable in x: flags {true, false, true} give x 10, 2010 and 30. The
            // inside points stay within the default hoop for rows of up to 99 flags.
            const auto x = static_cast<float>(inside[index] ? 10 + 10 * index : 2000 + 10 * index);
            points.push_back({x, 10.0F});
        }
        addKindDesign({points});
    }
    // Runs the search on the UI thread and hands the answer back through a captured local, which
    // relies on ui returning only after the lambda has run. An answer of -1 means that no start
    // was found.
    std::int32_t find(std::int32_t start, bool forwards)
    {
        std::int32_t found = 0;
        ui([&] { found = m_design->findStitchInHoop(start, forwards); });
        return found;
    }
    // The real stitches of a stop layer (the design model puts hidden joining points before a new design).
    std::vector<SPosition> realPointsOf(std::int32_t layerIndex)
    {
        std::vector<SPosition> points;
        ui([&] {
            UEPI::IStopLayer* const layer = m_design->getStopLayer(layerIndex);
            // Inside a lambda a failed ASSERT leaves only the lambda, so for a missing layer the
            // test goes on with an empty list.
            ASSERT_NE(layer, nullptr);
            const UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = layer->getStitchIterator();
            for (UEPI::IStitchCoord* stitch = stitches->next(); stitch != nullptr; stitch = stitches->next()) {
                if (stitch->isNeedlePointKind()) {
                    float x = 0.0F;
                    float y = 0.0F;
                    stitch->getPosition(x, y);
                    // The cast drops the fraction, so the expected positions are whole numbers.
                    points.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
                }
            }
        });
        return points;
    }
    std::vector<EBYI::CEBYStitchesRef> takeData()
    {
        // The messages cross to the module thread, so they have to arrive before the list is read;
        // without this wait the result would depend on timing.
        settle();
        const std::lock_guard<std::mutex> guard(m_tap->lock);
        // Taking the list also empties it, so the next call returns only what was sent in between.
        return std::exchange(m_tap->data, {});
    }
    std::vector<std::string> takeMoves()
    {
        settle();
        const std::lock_guard<std::mutex> guard(m_tap->lock);
        return std::exchange(m_tap->moves, {});
    }

    OMThread* m_module{nullptr};
    CTestHoop* m_hoop{nullptr};
    std::unique_ptr<CModuleTap> m_tap;
};

TEST_F(EbyTransfer, findForwards_takesTheFirstPairInTheHoop_elseTheLastLoneInsideStitch)
{
    struct SCase {
        const char* name;
        std::vector<bool> inside;
        std::int32_t start;
        std::int32_t expected;
    };
    // A pair is two neighbouring inside stitches, and the answer is its first one. In {false,
    // true, false, true, true} stitch 1 is only remembered as a candidate, and the pair 3 and 4
    // wins with 3. With no pair the latest candidate is used, so {true, false, true, false} gives
    // 2. Stitches before the start play no part.
    const SCase cases[] = {
        {"all outside", {false, false, false}, 0, -1},
        {"all inside", {true, true, true}, 0, 0},
        {"a lone inside stitch and no pair", {false, true, false, false}, 0, 1},
        {"a lone inside stitch before a pair", {false, true, false, true, true}, 0, 3},
        {"two lone ones: the last", {true, false, true, false}, 0, 2},
        {"the start skips the first pair", {true, true, false, true, true}, 1, 3},
        {"a pair across the start counts from the start", {true, true, true}, 1, 1},
        {"only a lone stitch after the start", {true, true, false, true}, 2, 3},
    };
    for (const SCase& c : cases) {
        // Each case needs an empty design again, otherwise the new row would follow the old one
        // and the indices would no longer match the flags.
        ui([this] { m_design->removeAllDesigns(); });
        addRow(c.inside);
        EXPECT_EQ(find(c.start, true), c.expected) << c.name;
    }
    // Finding nothing is an ordinary result: the -1 of the first case must not raise an assertion,
    // unlike the -1 without a hoop model.
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyTransfer, findForwards_jumpsAreNoStitches_andDoNotBreakAPair)
{
    // Inside stitch, a jump outside, inside stitch: the two stitches are a pair.
    addKindDesign({{{2000, 10}, {10, 10}, {3000, 10, UEPExp::kKindJump}, {20, 10}}});
    // Stitches 1 and 3 form the pair although the jump at index 2 lies outside the hoop between
    // them. Indices count the jump, so the second stitch of the pair is 3, not 2.
    EXPECT_EQ(find(0, true), 1);
    EXPECT_EQ(find(2, true), 3) << "from the jump on only the last stitch is left: the lone candidate";
}

TEST_F(EbyTransfer, findBackwards_takesTheFirstOfTheLastPairUpToTheStart)
{
    struct SCase {
        const char* name;
        std::vector<bool> inside;
        std::int32_t start;
        std::int32_t expected;
    };
    // The walk looks one stitch past the start. With {false, false, false, true, true} and start
    // 3, stitch 4 completes the pair that begins at 3. In the last case stitch 4 is seen but 5 is
    // not, so the pair 4 and 5 is missed. Unlike the forward search, lone inside stitches are no
    // substitute: 0 and 2 are inside there and the answer is still -1.
    const SCase cases[] = {
        {"the pair before the start", {true, true, false, false, false}, 4, 0},
        {"the pair ending right after the start", {false, false, false, true, true}, 3, 3},
        {"the last of several pairs", {true, true, false, true, true, false}, 5, 3},
        {"inside a run: the stitch before the last", {true, true, true, true, true}, 2, 2},
        {"no pair up to the start", {true, false, true, false, true, true}, 3, -1},
    };
    for (const SCase& c : cases) {
        ui([this] { m_design->removeAllDesigns(); });
        addRow(c.inside);
        EXPECT_EQ(find(c.start, false), c.expected) << c.name;
    }
}

TEST_F(EbyTransfer, findBackwards_fromAJump_goesOnToTheFirstInsideStitchAfterIt)
{
    // 0 in, 1 out, 2 jump (the start), 3 out, 4 in, 5 in.
    addKindDesign({{{10, 10}, {2000, 10}, {20, 10, UEPExp::kKindJump}, {2010, 10}, {30, 10}, {40, 10}}});
    // The real stitch before 4 is 3, which is outside, and 5 is never reached; stitch 0 is alone
    // because 1 is outside.
    EXPECT_EQ(find(2, false), -1) << "the walk ends at stitch 4, which pairs with nothing before it";
    ui([this] { m_design->removeAllDesigns(); });
    // 0 in, 1 in, 2 jump (the start), 3 in.
    addKindDesign({{{10, 10}, {20, 10}, {30, 10, UEPExp::kKindJump}, {40, 10}}});
    EXPECT_EQ(find(2, false), 1) << "stitch 3 still counts: it pairs with stitch 1";
}

TEST_F(EbyTransfer, find_withoutAHoopModel_asserts)
{
    addRow({true, true});
    ui([this] { m_design->setHoopModel(nullptr); });
    // The same -1 as for a design without a usable start, so only the recorded assertion tells the
    // two apart.
    EXPECT_EQ(find(0, true), -1);
    const auto failed = assertions();
    ASSERT_EQ(failed.size(), 1U);
    EXPECT_EQ(failed[0].first, "CUICEbyCombinedDesign");
    EXPECT_EQ(failed[0].second, CUICEbyCombinedDesign::kAssertNoHoop);
    clearAssertions();
}

TEST_F(EbyTransfer, sendStitchData_sendsEveryStitchWithItsLayer_thenMovesTheHoopToTheStart)
{
    // Two stop layers: three points, then two.
    addKindDesign({{{10, 10}, {20, 10}, {30, 15}}, {{40, 20}, {50, 25}}});
    bool sent = false;
    std::int32_t current = 0;
    ui([&] {
        // Start 1 is inside and forms a pair with stitch 2, so the forward search keeps it, and it
        // becomes the current stitch as well as the hoop's position.
        sent = m_design->sendStitchData(1);
        current = m_design->getCurrentStitch();
    });
    EXPECT_TRUE(sent);
    EXPECT_EQ(current, 1);
    const auto data = takeData();
    ASSERT_EQ(data.size(), 2U);
    EXPECT_EQ(data[0]->getStitchCount(), 0U) << "the module drops its old stitches first";
    const EBYI::CEBYStitches& stitches = *data[1];
    // One more than the five points, because the end of the design gets a record of its own that
    // repeats the last position.
    ASSERT_EQ(stitches.getStitchCount(), 6U);
    // The first point has a record of its own, then each record moves to the
    // next point, so that record i is point i; the move into the next layer
    // ends the layer (2), the design's last point ends it (3).
    const std::vector<std::vector<int>> expected{{0, 0, 10, 10}, {0, 0, 20, 10}, {0, 0, 30, 15},
                                                 {2, 0, 40, 20}, {0, 1, 50, 25}, {3, 1, 50, 25}};
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const EBYI::CEBYStitches::CStitch& stitch = stitches.getStitch(index);
        EXPECT_EQ((std::vector<int>{stitch.getKind(), stitch.getLayerIndex(), stitch.getX(), stitch.getY()}),
                  expected[index])
            << index;
    }
    ASSERT_EQ(stitches.getLayerCount(), 2U);
    EXPECT_EQ(stitches.getLayer(0).getStitchIdxFirst(), 0);
    // The record that moves to the first point of layer 1 still belongs to layer 0, so layer 0
    // covers records 0 to 3 and layer 1 begins at 4, although its first point is stitch 3.
    EXPECT_EQ(stitches.getLayer(0).getStitchIdxLast(), 3);
    EXPECT_EQ(stitches.getLayer(1).getStitchIdxFirst(), 4);
    EXPECT_EQ(stitches.getLayer(1).getStitchIdxLast(), 5);
    EXPECT_EQ(takeMoves(), (std::vector<std::string>{"20 10 1"}));
    EXPECT_EQ(m_hoop->getPosInHoop(), (CUICEbyModelHoop::SPoint{20, 10}));
}

TEST_F(EbyTransfer, sendStitchData_everyStitchOutside_sendsTheStitches_movesNothing_andAnswersFalse)
{
    addRow({false, false, false});
    bool sent = true;
    ui([&] { sent = m_design->sendStitchData(0); });
    EXPECT_FALSE(sent);
    const auto data = takeData();
    ASSERT_EQ(data.size(), 2U);
    // Three points and the end record: the stitches reach the module even though the hoop cannot
    // be placed, and false reports only the missing start.
    EXPECT_EQ(data[1]->getStitchCount(), 4U);
    EXPECT_EQ(takeMoves(), std::vector<std::string>{});
}

TEST_F(EbyTransfer, sendStitchData_noStitchInTheHoopAfterTheStart_startsAtTheFirstOne)
{
    addRow({true, true, false, false});
    // Nothing from stitch 3 on is inside, so the search is repeated from the beginning and finds
    // the pair 0 and 1.
    ui([this] { EXPECT_TRUE(m_design->sendStitchData(3)); });
    EXPECT_EQ(takeMoves(), (std::vector<std::string>{"10 10 0"}));
}

TEST_F(EbyTransfer, sendStitchData_stopLayersFrom255On_areAllSentAs255)
{
    std::vector<std::vector<SPoint>> layers;
    // Layers 0 to 300 with two points each make 602 points, and with the end record 603 records.
    for (int layer = 0; layer <= 300; ++layer) {
        layers.push_back({{static_cast<float>(layer), 10.0F}, {static_cast<float>(layer), 20.0F}});
    }
    addKindDesign(layers);
    ui([this] { m_design->sendStitchData(0); });
    const auto data = takeData();
    ASSERT_EQ(data.size(), 2U);
    const EBYI::CEBYStitches& stitches = *data[1];
    ASSERT_EQ(stitches.getStitchCount(), 603U);
    // Record 2 x n + 1 is the second point of layer n (the first one's record ends layer n - 1).
    EXPECT_EQ(stitches.getStitch(2 * 254 + 1).getLayerIndex(), 254);
    EXPECT_EQ(stitches.getStitch(2 * 255 + 1).getLayerIndex(), 255);
    EXPECT_EQ(stitches.getStitch(602).getLayerIndex(), 255) << "stop layer 300";
    // Only the layer number inside a stitch record is capped. The layer table keeps all 301
    // entries with their true ranges, so layers sharing the number 255 can still be told apart
    // there.
    EXPECT_EQ(stitches.getLayerCount(), 301U);
    EXPECT_EQ(stitches.getLayer(300).getStitchIdxFirst(), 601);
}

TEST_F(EbyTransfer, sendStitchData_withoutDesigns_sendsOnlyTheEmptyData)
{
    // The empty data still has to go out, as it clears the module's old stitches; the second
    // message is left out when there is nothing to follow.
    ui([this] { EXPECT_FALSE(m_design->sendStitchData(0)); });
    const auto data = takeData();
    ASSERT_EQ(data.size(), 1U);
    EXPECT_EQ(data[0]->getStitchCount(), 0U);
}

TEST_F(EbyTransfer, fitsInHoop_fourCornersInside_answerWithoutWalking_evenForAHoopThatIsNoRectangle)
{
    // The box corners are inside; the stitch in the middle lies in a hole of the hoop.
    addKindDesign({{{100, 100}, {500, 500}, {900, 900}, {100, 900}, {900, 100}}});
    m_hoop->shape = [](std::int32_t x, std::int32_t y) { return !(x > 400 && x < 600 && y > 400 && y < 600); };
    bool fits = false;
    // The box runs from 100 to 900 and its corners are inside, which settles the answer. Walking
    // the stitches would find (500, 500) in the hole and answer false.
    ui([&] { fits = m_design->fitsInHoop(); });
    EXPECT_TRUE(fits);
    EXPECT_EQ(m_hoop->questions, 4);
    // Cached: asked again, the hoop is not asked.
    ui([&] { fits = m_design->fitsInHoop(); });
    EXPECT_TRUE(fits);
    EXPECT_EQ(m_hoop->questions, 4);
}

TEST_F(EbyTransfer, fitsInHoop_aCornerOutside_walksTheRealStitches_skippingTheBastingDesign)
{
    // Three stitches of a triangle hoop and a jump beyond its edge.
    m_hoop->shape = [](std::int32_t x, std::int32_t y) { return x >= 0 && y >= 0 && x + y <= 1000; };
    // The hoop's slanted edge is x + y = 1000. The three stitches reach 500 at most, while the
    // jump has 1200.
    addKindDesign({{{0, 0}, {500, 0}, {0, 500}, {600, 600, UEPExp::kKindJump}}});
    bool fits = false;
    ui([&] { fits = m_design->fitsInHoop(); });
    EXPECT_TRUE(fits) << "the jump lies outside but is no stitch";
    // A basting design outside changes nothing; another stitch outside does.
    addKindDesign({{{2000, 2000}, {2010, 2000}}});
    ui([&] {
        UEPI::IDesign* basting = m_design->getDesign(1);
        // The name is what marks a design as basting, so renaming an ordinary design is enough to
        // have it skipped.
        basting->setName(CUICEbyCombinedDesign::kBastingDesignName);
        // The answer is cached, so it is dropped by hand here; otherwise the call below could
        // return the result from before the renaming.
        m_design->resetFitsInHoop();
        fits = m_design->fitsInHoop();
    });
    EXPECT_TRUE(fits);
    // 700 + 700 = 1400 lies beyond the edge, and this design does not carry the basting name, so
    // one stitch is enough to turn the answer to false.
    addKindDesign({{{700, 700}, {10, 10}}});
    ui([&] {
        m_design->resetFitsInHoop();
        fits = m_design->fitsInHoop();
    });
    EXPECT_FALSE(fits);
    // The cached value after a negative answer is 0.
    EXPECT_EQ(m_design->getFitsInHoop(), 0);
}

TEST_F(EbyTransfer, fitsInHoop_withoutASelectedHoop_isFalse)
{
    addRow({true});
    m_hoop->selected = -1;
    ui([this] { EXPECT_FALSE(m_design->fitsInHoop()); });
}

TEST_F(EbyTransfer, chooseHoop_takesTheFirstBasicHoopTheDesignsFit_elseTheLastLargeEnough_elseTheLargestIndex)
{
    struct SCase {
        const char* name;
        std::vector<CTestHoop::SHoop> hoops;
        std::int32_t expected;
    };
    // The design is 301 x 201.
    const SCase cases[] = {
        {"the first basic hoop large enough",
         {{200, 200, true}, {400, 300, false}, {500, 400, true}, {600, 600, true}},
         2},
        {"no basic hoop: the last large enough", {{400, 300, false}, {500, 400, false}, {100, 100, true}}, 1},
        {"larger than every hoop: the largest index", {{200, 200, true}, {300, 100, true}, {100, 300, true}}, 2},
        {"a hoop that cannot be selected is passed", {{400, 300, true, false}, {200, 100, true}}, -1},
    };
    for (const SCase& c : cases) {
        ui([&] {
            m_design->removeAllDesigns();
            m_hoop->hoops = c.hoops;
            m_hoop->selected = -1;
            // Emptied for each case, so the check after the loop sees the attempts of the last
            // case alone.
            m_hoop->tried.clear();
        });
        addKindDesign({{{0, 0}, {300, 200}}});
        ui([this] { m_design->chooseHoop(); });
        EXPECT_EQ(m_hoop->selected, c.expected) << c.name;
    }
    // The last case selected nothing: a large enough hoop existed, so the largest was not tried.
    EXPECT_EQ(m_hoop->tried, (std::vector<std::int32_t>{0}));
}

TEST_F(EbyTransfer, chooseHoop_anAttachedHoopIsTaken_unlessHoopsAreChosenBySize)
{
    ui([&] {
        m_hoop->hoops = {{1000, 1000, true}, {2000, 2000, true}};
        m_hoop->selected = -1;
        m_hoop->attached = 1;
    });
    addKindDesign({{{0, 0}, {300, 200}}});
    // Hoop 0 is large enough and comes first, so only the attached hoop can lead to 1. Choosing by
    // size ignores the attachment and goes back to 0.
    ui([this] { m_design->chooseHoop(); });
    EXPECT_EQ(m_hoop->selected, 1);
    CUICEbyCombinedDesign::setChooseHoopBySize(true);
    ui([this] { m_design->chooseHoop(); });
    EXPECT_EQ(m_hoop->selected, 0);
}

TEST_F(EbyTransfer, stitchQueries_positionsCountsAndStopLayers)
{
    addKindDesign({{{10, 10}, {20, 10, UEPExp::kKindJump}, {30, 10}}, {{40, 10}, {50, 10}}});
    ui([this] {
        EXPECT_EQ(m_design->getStitchPosition(3), (SPosition{40, 10}));
        // An index past the end or below zero answers (0, 0), which is also a possible stitch
        // position, so callers cannot use it to detect a bad index.
        EXPECT_EQ(m_design->getStitchPosition(5), (SPosition{0, 0}));
        EXPECT_EQ(m_design->getStitchPosition(-1), (SPosition{0, 0}));
        // Both ends are included: 0 to 4 covers five points, less the jump at 1. From 1 to 3 only
        // stitches 2 and 3 count, and a reversed range gives 0.
        EXPECT_EQ(m_design->countRealStitches(0, 4), 4) << "the jump does not count";
        EXPECT_EQ(m_design->countRealStitches(1, 3), 2);
        EXPECT_EQ(m_design->countRealStitches(3, 1), 0);
        // Unlike countRealStitches, this count includes the jump.
        EXPECT_EQ(m_design->getStopLayerStitchCount(0), 3);
        EXPECT_EQ(m_design->getStopLayerStitchCount(1), 2);
        EXPECT_EQ(m_design->getStopLayerStitchCount(2), 0);
        EXPECT_EQ(m_design->getStopLayerOfStitch(2), 0);
        EXPECT_EQ(m_design->getStopLayerOfStitch(3), 1);
        EXPECT_EQ(m_design->getStopLayerOfStitch(5), -1);
        EXPECT_EQ(m_design->getFirstStitchOfStopLayer(1), 3);
        EXPECT_FALSE(m_design->isEmpty());
        // The rhinestone types run from 6 to 9; the checks sit on both sides of each border.
        EXPECT_TRUE(CUICEbyCombinedDesign::isRhinestoneType(6));
        EXPECT_TRUE(CUICEbyCombinedDesign::isRhinestoneType(9));
        EXPECT_FALSE(CUICEbyCombinedDesign::isRhinestoneType(5));
        EXPECT_FALSE(CUICEbyCombinedDesign::isRhinestoneType(10));
    });
}

TEST_F(EbyTransfer, hoopTarget_isTheCurrentStitch_orTheSelectedDesignsCentreInHoopPositionMode)
{
    addKindDesign({{{10, 10}, {20, 30}}});
    addKindDesign({{{101, 200}, {200, 301}}});
    ui([this] {
        m_design->setCurrentStitch(1);
        EXPECT_EQ(m_design->getHoopTargetPosition(), (SPosition{20, 30}));
        m_design->setHoopPositionMode(true);
        m_design->selectDesign(1);
        // The box of design 1 runs from 101 to 200 and from 200 to 301, giving 150.5 and 250.5
        // before rounding.
        EXPECT_EQ(m_design->getHoopTargetPosition(), (SPosition{150, 250})) << "midpoints rounded down";
        m_design->selectDesign(-1);
        // With no design selected the box spans all designs: 10 to 200 gives 105, and 10 to 301
        // gives 155.5, rounded to 155.
        EXPECT_EQ(m_design->getHoopTargetPosition(), (SPosition{105, 155}));
    });
}

TEST_F(EbyTransfer, selectStitchAt_takesTheNearestRealStitch_andTellsTheObserversTheRealStitchesBetween)
{
    std::vector<std::string> moved;
    class CMoves : public UICEby::IUIEbyDesignCB {
    public:
        explicit CMoves(std::vector<std::string>& lines) : m_lines(lines) {}
        // The count is signed by direction and leaves out jumps: going from 3 back to 0 passes
        // stitches 2 and 0 but not the jump at 1, so it is -2.
        void onCurrentStitchMoved(std::int32_t oldIndex, std::int32_t newIndex, std::int32_t count) override
        {
            m_lines.push_back(std::to_string(oldIndex) + " " + std::to_string(newIndex) + " " + std::to_string(count));
        }

    private:
        std::vector<std::string>& m_lines;
    } observer(moved);
    // Layer 0: 0 (10, 10), 1 jump, 2 (300, 10); layer 1: 3 (500, 10), 4 (310, 12).
    addKindDesign({{{10, 10}, {300, 11, UEPExp::kKindJump}, {300, 10}}, {{500, 10}, {310, 12}}});
    ui([&] {
        m_design->addDesignObserver(&observer);
        m_design->setCurrentStitch(0);
        // The jump is nearer but no stitch.
        m_design->selectStitchAt(300, 11, 1000);
        EXPECT_EQ(m_design->getCurrentStitch(), 2);
        m_design->selectStitchAt(500, 10, 1000);
        m_design->selectStitchAt(10, 10, 1000);
        // Outside the hoop: nothing.
        m_design->selectStitchAt(5000, 10, 1000);
        EXPECT_EQ(m_design->getCurrentStitch(), 0);
        // In stop-layer mode the selected layer keeps the touch within reach.
        m_design->setStopLayerMode(true);
        m_design->selectStopLayer(1);
        m_design->setCurrentStitch(3);
        // Stitch 2 is 2 away and stitch 4 about 8.2, within the reach of 20, so the selected layer
        // wins. In the next touch stitch 4 is about 15 away with a reach of 5, and the nearest
        // stitch of any layer is taken.
        m_design->selectStitchAt(302, 10, 20);
        EXPECT_EQ(m_design->getCurrentStitch(), 4) << "stitch 2 is nearer, stitch 4 of the selected layer in reach";
        m_design->setCurrentStitch(3);
        m_design->selectStitchAt(295, 10, 5);
        EXPECT_EQ(m_design->getCurrentStitch(), 2) << "stitch 4 is out of reach";
        // The observer is a local object, so it must be taken off the design before it goes out of
        // scope.
        m_design->removeDesignObserver(&observer);
    });
    // Five lines for six touches, since the one outside the hoop moves nothing. The
    // setCurrentStitch(3) calls in between add no line either: only touches are reported here.
    EXPECT_EQ(moved, (std::vector<std::string>{"0 2 1", "2 3 1", "3 0 -2", "3 4 1", "3 2 -1"}));
}

TEST_F(EbyTransfer, basting_aroundTheDesigns_isARectangleOnA6mmGrid_namedAndGreyed_andRemovedAgain)
{
    addKindDesign({{{200, 200}, {259, 259}}});
    std::vector<SPosition> points;
    std::int32_t designs = 0;
    ui([&] {
        m_design->insertBastingStitches(0);
        designs = m_design->getDesignCount();
        UEPI::IDesign* const basting = m_design->getDesign(1);
        ASSERT_NE(basting, nullptr);
        EXPECT_STREQ(basting->getName(), CUICEbyCombinedDesign::kBastingDesignName);
        UEPI::IThreadData* const thread = m_design->getStopLayer(1)->getThreadData();
        EXPECT_EQ(thread->getRed(), 70);
        EXPECT_EQ(thread->getGreen(), 70);
        EXPECT_EQ(thread->getBlue(), 70);
        EXPECT_STREQ(thread->getText1(), "BastingMarker");
        EXPECT_STREQ(thread->getText2(), "1");
    });
    points = realPointsOf(1);
    EXPECT_EQ(designs, 2);
    // wx = 59 + 61 = 120: left = 200 - 30 - 30 = 140, right = 140 + 120 + 60 = 320; the same in y.
    const std::vector<SPosition> expected{{140, 140}, {140, 200}, {140, 260}, {140, 320}, {200, 320},
                                          {260, 320}, {320, 320}, {320, 260}, {320, 200}, {320, 140},
                                          {260, 140}, {200, 140}, {140, 140}, {140, 140}};
    EXPECT_EQ(points, expected);
    ui([&] {
        m_design->insertBastingStitches(0);
        // Counting alone shows the replacement: a second basting design would make it 3.
        EXPECT_EQ(m_design->getDesignCount(), 2) << "the old basting goes first";
        m_design->removeBastingStitches();
        EXPECT_EQ(m_design->getDesignCount(), 1);
    });
}

TEST_F(EbyTransfer, basting_aPointOutsideTheHoop_movesAwayFromTheEdge_untilItIsInside)
{
    // A hoop with a notch at x 190 to 210 between y 300 and 330.
    m_hoop->shape = [](std::int32_t x, std::int32_t y) {
        return x >= 0 && y >= 0 && x <= 1000 && y <= 1000 && !(x >= 190 && x <= 210 && y > 300 && y < 330);
    };
    addKindDesign({{{200, 200}, {259, 259}}});
    ui([&] { m_design->insertBastingStitches(0); });
    const std::vector<SPosition> points = realPointsOf(1);
    // The point starts at (200, 320), inside the notch, and one step of 20 brings it to 340. A
    // step of 10 would have stopped at 330, which is already inside the hoop.
    ASSERT_GE(points.size(), 5U);
    // The side at y 320 (below the hoop's middle, 500): its point at x 200 moves by +20 out of the notch.
    EXPECT_EQ(points[4], (SPosition{200, 340}));
    // The shift applies to the single point and does not carry over to the rest of the side.
    EXPECT_EQ(points[5], (SPosition{260, 320})) << "the next point is on the side's own y again";
}

}  // namespace
}  // namespace ebycombitest
