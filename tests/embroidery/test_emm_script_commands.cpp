// The module's generic script commands on a design whose queue the test fills: the queue, tie-on and tie-off, hoop tests, variables and the parameter commands.
#include "../commands/CommandsFixture.h"
#include "HoopStandIn.h"
#include "support/ScriptText.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/IEbyHoop.h"
#include "EMMCmd/CDriveSpeedItem.h"
#include "EMMCmd/CEbyDesign.h"
#include "EMMCmd/IEbyStartPositionIsInHoopArea.h"
#include "EMMCmd/IModuleCmdCreator.h"
#include "EMMCmd/IModuleMoveParameters.h"
#include "EMMCmd/ScriptCommandCreators.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace {

using cmdtest::element;
using cmdtest::makeScript;

using testsupport::tag;

// A design whose queue the test sets; it claims stitches only when told.
class CQueueDesign : public EMMCmd::CEbyDesign {
public:
    double getStitchingTimeFactor() override { return 1.0; }
    std::int32_t getGenerationValue() override { return 0; }
    double getStitchTime(std::int32_t /*dx*/, std::int32_t /*dy*/) override { return 60.0; }
    double getColourChangeTime() override { return 10.0; }
    std::int32_t getStitchCount() override { return m_stitchCount.load(); }

    // Atomic because the test thread sets it between runs while commands read it on the script
    // thread. It is independent of the queue: a test can have queued stitches with a count of 0,
    // or a count of 3 with an empty queue.
    std::atomic<std::int32_t> m_stitchCount{0};
};

// One queue item: kind, end point, offset, stitch index, speed.
struct SQueued {
    std::int32_t kind;
    std::int32_t x;
    std::int32_t y;
    std::int32_t dx;
    std::int32_t dy;
    // The defaults matter in comparisons: an expected row that leaves out the speed still demands
    // 500, and one that leaves out the index demands 1.
    std::uint32_t index{1};
    std::int32_t speed{500};
    // Compares member by member, so a queue comparison also checks index and speed, not just the
    // geometry.
    bool operator==(const SQueued&) const = default;
};

// Lets gtest print the rows when a queue comparison fails. It has to stay in the namespace of
// SQueued, where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const SQueued& item)
{
    return out << "{kind " << item.kind << " (" << item.x << ", " << item.y << ") by (" << item.dx << ", " << item.dy
               << ") index " << item.index << " speed " << item.speed << "}";
}

// Ordinary stitches through `points`, the first from `start`; index = position + 1.
std::vector<SQueued> stitchesThrough(std::pair<int, int> start, const std::vector<std::pair<int, int>>& points)
{
    // Positions are absolute while offsets are relative to the point before. From (0, 0) through x
    // = 10, 20, 12, 5 the offsets are 10, 10, -8, -7 and the indices 1 to 4. The size is read
    // before the push, hence the + 1.
    std::vector<SQueued> items;
    std::pair<int, int> previous = start;
    for (const auto& [x, y] : points) {
        items.push_back({EMMCmd::CDriveSpeedItem::kStitch, x, y, x - previous.first, y - previous.second,
                         static_cast<std::uint32_t>(items.size() + 1)});
        previous = {x, y};
    }
    return items;
}

// A hoop that logs the setter and status calls in order. Commands run on the script thread and the
// test reads on its own, so the position is atomic and the log has a mutex.
class CTestHoop : public emmtest::CHoopStandIn {
public:
    std::int32_t getPositionX() override { return m_x.load(); }
    std::int32_t getPositionY() override { return m_y.load(); }
    // A square of ±100 around (0, 0).
    bool isPositionInEffectiveHoop(std::int32_t x, std::int32_t y) override
    {
        // The edges belong to the hoop: 100 is inside, 101 is outside. The hoop area test below
        // relies on exactly this step.
        return x >= -100 && x <= 100 && y >= -100 && y <= 100;
    }
    void sendHoopStatus(std::int32_t status) override
    {
        std::lock_guard lock(m_mutex);
        m_calls.push_back("status " + std::to_string(status));
    }
    void setPositionX(std::int32_t x) override
    {
        m_x = x;
        std::lock_guard lock(m_mutex);
        m_calls.push_back("x " + std::to_string(x));
    }
    void setPositionY(std::int32_t y) override
    {
        m_y = y;
        std::lock_guard lock(m_mutex);
        m_calls.push_back("y " + std::to_string(y));
    }
    std::vector<std::string> takeCalls()
    {
        std::lock_guard lock(m_mutex);
        // Moving the log out leaves it empty, so the next call returns just what came in since.
        // The lock is held until the returned vector has been built.
        return std::move(m_calls);
    }

private:
    std::atomic<std::int32_t> m_x{0};
    std::atomic<std::int32_t> m_y{0};
    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

// Outside the hoop, x above 200 is in the reach of hoop position 3.
class CTestArea : public EMMCmd::IEbyStartPositionIsInHoopArea {
public:
    // The answer is 3 whatever the arguments, so a 3 in a script variable shows that the command
    // asked this object.
    std::uint16_t getHoopPosition(std::int32_t, std::int32_t, std::uint32_t) override { return 3; }
    bool isInArea(std::int32_t x, std::int32_t /*y*/) override { return x > 200; }
};

// The result depends on the stitch number passed in, so the expected value also reveals which
// stitch the command asked for.
class CTestMoveParameters : public EMMCmd::IModuleMoveParameters {
public:
    double getEfRelease(std::int32_t stitch) override { return 42.5 + stitch; }
};

// Supplies just the two objects the tests here need and null for the rest. Both create methods
// hand out a new object per call and keep no pointer to it, so releasing it is up to the receiver.
class CTestCreator : public EMMCmd::IModuleCmdCreator {
public:
    EMMCmd::IGetEbyHoopType* getHoopTypeDetector() override { return nullptr; }
    EMMCmd::IEbyStartPositionIsInHoopArea* createStartPositionIsInHoopArea() override { return new CTestArea(); }
    EMMCmd::IMoveModuleDriveRunning* createMoveModuleDriveRunning() override { return nullptr; }
    EMMCmd::IMoveModuleOffset* createMoveModuleOffset() override { return nullptr; }
    EMMCmd::IModuleMoveParameters* createModuleMoveParameters() override { return new CTestMoveParameters(); }
    EMMCmd::IMoveModuleToReferencePosition* createMoveModuleToReferencePosition() override { return nullptr; }
};

// Runs single script commands against a design, and optionally a hoop and a creator, installed as
// global instances. The design lives on the script thread: it is built, filled, read and destroyed
// there, while the test body stays on its own thread and waits for results.
class EmmScriptCommands : public cmdtest::CommandsFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        EMMCmd::registerCommandCreators();
        m_design = makeOn<CQueueDesign>(m_scriptThread);
        // setInstance hands back the instance that was there before, which is deleted here. The
        // new one stays owned by m_design; the global pointer merely refers to it.
        delete EBYI::IEbyDesign::setInstance(m_design.get());
    }
    void TearDown() override
    {
        finish();
        settle();
        // Must come before destroyOn, or the global pointer would refer to a destroyed design. The
        // returned pointer is m_design's own object, so unlike in SetUp it must not be deleted
        // here.
        EBYI::IEbyDesign::setInstance(nullptr);
        destroyOn(m_scriptThread, m_design);
        // The hoop was handed over as a raw pointer in installHoop and the fixture holds no owner
        // for it, so it is released through the interface.
        EBYI::IEbyHoop::destroyInstance();
        m_creator.reset();
        CommandsFixture::TearDown();
    }

    // Wraps one command in a script, runs it to its end and returns the result text. A script that
    // does not load gives "not loaded", which matches neither "successful" nor "failed", so a
    // malformed command cannot pass as an expected failure.
    std::string run(const std::string& command)
    {
        if (!start(makeScript({command}))) {
            return "not loaded";
        }
        settle();
        return m_client.getResult();
    }
    // Replaces the whole queue, so nothing from an earlier case remains. The lambda captures by
    // reference and therefore relies on onScriptThread returning only after it has run.
    void setQueue(const std::vector<SQueued>& items)
    {
        onScriptThread([&] {
            m_design->emptyBuffer();
            // Items are pushed at the front, so the list is walked backwards: for A, B, C the
            // pushes are C, B, A and A ends up at the front.
            for (auto it = items.rbegin(); it != items.rend(); ++it) {
                auto item = std::make_unique<EMMCmd::CDriveSpeedItem>();
                item->setKind(it->kind);
                item->setPosition(it->x, it->y);
                item->setOffset(it->dx, it->dy);
                item->setStitchIndex(it->index);
                item->setSpeed(it->speed);
                m_design->pushFrontBufferItem(std::move(item));
            }
        });
    }
    // Copies the queue into plain rows on the script thread, so the test never holds pointers to
    // items that a later command may remove.
    std::vector<SQueued> queue()
    {
        std::vector<SQueued> rows;
        onScriptThread([&] {
            // There is no size to ask for here: the loop ends at the first index for which the
            // design returns null.
            for (std::uint32_t i = 0; const EMMCmd::CDriveSpeedItem* item = m_design->getBufferItem(i); ++i) {
                rows.push_back({item->getKind(), item->getPositionX(), item->getPositionY(), item->getOffsetX(),
                                item->getOffsetY(), item->getStitchIndex(), item->getSpeed()});
            }
        });
        return rows;
    }
    // The returned reference is valid only until TearDown destroys the instance, so a test must
    // not keep it longer.
    CTestHoop& installHoop()
    {
        auto* hoop = new CTestHoop();
        EBYI::IEbyHoop::setInstance(hoop);
        return *hoop;
    }
    // The fixture keeps ownership and registers a raw pointer. Tests call this midway on purpose,
    // to see a command first without the creator and then with it.
    void installCreator()
    {
        m_creator = std::make_unique<CTestCreator>();
        EMMCmd::IModuleCmdCreator::setInstance(m_creator.get());
    }

    std::unique_ptr<CQueueDesign> m_design;
    std::unique_ptr<CTestCreator> m_creator;
};

// Shared by the tie-on and tie-off checks, which take the same three parameters; the cases below
// list them in this order.
std::string tieBody(long long stitches, long long distance, long long maxLength)
{
    return tag("Stitches", stitches) + tag("Distance", distance) + tag("MaxStitchLength", maxLength);
}

TEST_F(EmmScriptCommands, initialiseBuffer_settings_andTheirTraces)
{
    struct SCase {
        std::int32_t stitches;
        int setting;
        const char* result;
        // Null means that no message starting with the command's name may appear.
        const char* trace;
    };
    // With no stitches in the design, even setting 1 fails, and without a message. The other rows
    // have 10 stitches, so there the setting alone decides: 3 and -1 are unknown, 0 empties the
    // queue.
    const std::vector<SCase> cases = {
        {0, 1, "failed", nullptr},
        {10, 3, "failed", "CCmdEMMInitialiseStitchDataBuffer: unknown request"},
        {10, -1, "failed", "CCmdEMMInitialiseStitchDataBuffer: unknown request"},
        {10, 0, "successful", "CCmdEMMInitialiseStitchDataBuffer: empty buffer"},
    };
    // The channel is global and outlives this test, so its level is saved and put back at the end.
    // The checks in between are EXPECTs, which do not leave the function, so the restore is
    // reached after a mismatch too.
    const std::int32_t level = TCSI::Channel::CMDI.getCurrentLevel();
    TCSI::Channel::CMDI.setCurrentLevel(TCSI::kInfo);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.setting);
        m_design->m_stitchCount = c.stitches;
        setQueue(stitchesThrough({0, 0}, {{10, 0}}));
        beginTrace();
        EXPECT_EQ(run(element("CCmdEMMInitialiseStitchDataBuffer", tag("Setting", c.setting))), c.result);
        const std::string trace = takeTrace();
        if (c.trace == nullptr) {
            EXPECT_EQ(trace.find("CCmdEMMInitialiseStitchDataBuffer:"), std::string::npos) << trace;
        } else {
            EXPECT_NE(trace.find(c.trace), std::string::npos) << trace;
        }
        // One stitch was queued before the command, so a size of 1 shows that a refused request
        // left the queue alone.
        EXPECT_EQ(queue().size(), c.setting == 0 ? 0U : 1U);
    }
    TCSI::Channel::CMDI.setCurrentLevel(level);
}

TEST_F(EmmScriptCommands, checkTieOn_recognisesTheWayBackTowardTheStart)
{
    struct SCase {
        long long stitches;
        long long distance;
        long long maxLength;
        const char* result;
    };
    // The limits are inclusive. The fourth stitch ends 5 from the start, so distance 5 passes and
    // 4 does not. Three stitches get back only to 12, too far for 5. A maximum length of 9 rejects
    // the first stitches, which are 10 long. One stitch cannot turn back, however generous the
    // limits.
    const std::vector<SCase> cases = {
        {0, 100, 100, "failed"}, {1, 100, 100, "failed"}, {4, 12, 20, "successful"}, {4, 5, 20, "successful"},
        {4, 4, 20, "failed"},    {3, 5, 20, "failed"},    {4, 12, 9, "failed"},      {5, 4, 20, "failed"},
    };
    // From (0, 0): 10, 20, then back to 12 and 5.
    setQueue(stitchesThrough({0, 0}, {{10, 0}, {20, 0}, {12, 0}, {5, 0}}));
    // The queue is set once for the eight cases, so the check must only read it; consuming items
    // would spoil the later rows.
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.stitches) + "/" + std::to_string(c.distance) + "/" + std::to_string(c.maxLength));
        EXPECT_EQ(run(element("CCmdEMMCheckTieOn", tieBody(c.stitches, c.distance, c.maxLength))), c.result);
    }
    // A stop among the stitches looked at ends the search.
    auto items = stitchesThrough({0, 0}, {{10, 0}, {20, 0}, {12, 0}, {5, 0}});
    // Only the kind changes, not the position. The same parameters succeeded above, so the failure
    // comes from the stop alone.
    items[1].kind = EMMCmd::CDriveSpeedItem::kTrim;
    setQueue(items);
    EXPECT_EQ(run(element("CCmdEMMCheckTieOn", tieBody(4, 12, 20))), "failed");
}

TEST_F(EmmScriptCommands, checkTieOff_stopsThatNeedNone_succeedAtOnce_otherwiseTheWayBackTowardTheStop)
{
    // With distance 0 and maximum length 1, stitches 500 long could not pass the ordinary search,
    // so success here can come only from the kind of the stop.
    for (std::int32_t kind : {EMMCmd::CDriveSpeedItem::kManualCutStop, EMMCmd::CDriveSpeedItem::kLongStitch,
                              EMMCmd::CDriveSpeedItem::kOutsideHoop}) {
        SCOPED_TRACE(kind);
        auto items = stitchesThrough({0, 0}, {{500, 0}, {0, 0}});
        items.insert(items.begin() + 1, SQueued{kind, 900, 900, 400, 900});
        setQueue(items);
        EXPECT_EQ(run(element("CCmdEMMCheckTieOff", tieBody(1, 0, 1))), "successful");
    }
    // Limits of 100 would admit these stitches; the check fails because the queue holds no stop to
    // measure from.
    setQueue(stitchesThrough({0, 0}, {{10, 0}, {20, 0}}));
    EXPECT_EQ(run(element("CCmdEMMCheckTieOff", tieBody(1, 100, 100))), "failed");

    // Stitches to 1, 5, 15, 8, then the end of the layer at 8: walking back
    // from the stop, 15 lies 7 away and 5 only 3.
    auto items = stitchesThrough({0, 0}, {{1, 0}, {5, 0}, {15, 0}, {8, 0}});
    items.push_back({EMMCmd::CDriveSpeedItem::kEndOfLayer, 8, 0, 0, 0});
    setQueue(items);
    EXPECT_EQ(run(element("CCmdEMMCheckTieOff", tieBody(3, 5, 20))), "successful");
    // Two stitches back reach only 15, which is 7 from the stop and over the limit of 5; it takes
    // the third to reach 5, which is 3 away.
    EXPECT_EQ(run(element("CCmdEMMCheckTieOff", tieBody(2, 5, 20))), "failed");
    // Now 3 exceeds the limit of 2. The last stitch ends on the stop itself, at distance 0, and
    // must not count as a way back, or this would succeed.
    EXPECT_EQ(run(element("CCmdEMMCheckTieOff", tieBody(3, 2, 20))), "failed");
    // The stitch from 5 to 15 is 10 long, over the maximum of 9.
    EXPECT_EQ(run(element("CCmdEMMCheckTieOff", tieBody(3, 5, 9))), "failed");
    // The stop must lie further ahead than the stitches to look at.
    EXPECT_EQ(run(element("CCmdEMMCheckTieOff", tieBody(4, 5, 20))), "failed");
}

TEST_F(EmmScriptCommands, insertTieOn_putsFourStitchesAtTheFront)
{
    constexpr std::int32_t k = EMMCmd::CDriveSpeedItem::kStitch;
    // A first stitch longer than the limit is halved.
    setQueue(stitchesThrough({0, 0}, {{30, 0}, {40, 0}}));
    EXPECT_EQ(run(element("CCmdEMMInsertTieOn", tag("MaxStitchLength", 20))), "successful");
    // 30 exceeds 20, so the tie goes out in two steps of 15 and back in two. The four offsets add
    // up to zero: the needle is at the start again and the original first stitch, still 30 long,
    // fits unchanged. The added stitches carry index 0.
    EXPECT_EQ(queue(), (std::vector<SQueued>{{k, 15, 0, 15, 0, 0},
                                             {k, 30, 0, 15, 0, 0},
                                             {k, 15, 0, -15, 0, 0},
                                             {k, 0, 0, -15, 0, 0},
                                             {k, 30, 0, 30, 0, 1},
                                             {k, 40, 0, 10, 0, 2}}));

    // A short first stitch keeps its index; the second is halved from it.
    setQueue(stitchesThrough({0, 0}, {{10, 0}, {10, 40}}));
    EXPECT_EQ(run(element("CCmdEMMInsertTieOn", tag("MaxStitchLength", 20))), "successful");
    // 10 is within the limit, so the first stitch is repeated whole. The second is 40 long and its
    // half, 20, gives the turning point (10, 20). From there the tie returns through (10, 0) to
    // the start, and both original stitches follow untouched.
    EXPECT_EQ(queue(), (std::vector<SQueued>{{k, 10, 0, 10, 0, 1},
                                             {k, 10, 20, 0, 20, 0},
                                             {k, 10, 0, 0, -20, 0},
                                             {k, 0, 0, -10, 0, 0},
                                             {k, 10, 0, 10, 0, 1},
                                             {k, 10, 40, 0, 40, 2}}));

    // Without a stitch after the first there is nothing to tie to.
    setQueue(stitchesThrough({0, 0}, {{10, 0}}));
    EXPECT_EQ(run(element("CCmdEMMInsertTieOn", tag("MaxStitchLength", 20))), "failed");
    // A refused tie-on must not leave part of its stitches behind.
    EXPECT_EQ(queue().size(), 1U);
}

TEST_F(EmmScriptCommands, insertTieOff_goesBackAndForthBeforeTheLastStitch)
{
    constexpr std::int32_t k = EMMCmd::CDriveSpeedItem::kStitch;
    // Index and speed are spelled out so that the comparison shows the stop item coming through
    // unchanged, while the stitches before it are slowed.
    const SQueued end{EMMCmd::CDriveSpeedItem::kEndOfLayer, 30, 0, 0, 0, 4, 500};
    auto items = stitchesThrough({0, 0}, {{10, 0}, {20, 0}, {30, 0}});
    items.push_back(end);

    setQueue(items);
    EXPECT_EQ(run(element("CCmdEMMInsertTieOff", tag("MaxStitchLength", 20))), "successful");
    // Four stitches go in between 20 and the last stitch: to 30, 20, 10 and 20 again. They end
    // where they began, so the last stitch keeps its offset of 10. All five take index 3 and speed
    // 100; the two stitches before them keep 500.
    EXPECT_EQ(queue(), (std::vector<SQueued>{{k, 10, 0, 10, 0, 1, 500},
                                             {k, 20, 0, 10, 0, 2, 500},
                                             {k, 30, 0, 10, 0, 3, 100},
                                             {k, 20, 0, -10, 0, 3, 100},
                                             {k, 10, 0, -10, 0, 3, 100},
                                             {k, 20, 0, 10, 0, 3, 100},
                                             {k, 30, 0, 10, 0, 3, 100},
                                             end}));

    setQueue(items);
    // The last stitch, 10 long, is over the limit of 5, so the back and forth runs between 30 and
    // 20 by way of the midpoint 25. The first move to 30 keeps its full 10, and the final stitch
    // is now only 5 long, from 25 to 30.
    EXPECT_EQ(run(element("CCmdEMMInsertTieOff", tag("MaxStitchLength", 5))), "successful");
    std::vector<std::pair<int, int>> points;
    // Only x and its offset are compared; y is 0 throughout this design.
    for (const SQueued& item : queue()) {
        points.emplace_back(item.x, item.dx);
    }
    EXPECT_EQ(points, (std::vector<std::pair<int, int>>{
                          {10, 10}, {20, 10}, {30, 10}, {25, -5}, {20, -5}, {25, 5}, {30, 5}, {30, 0}}));
}

TEST_F(EmmScriptCommands, insertTieOff_needsAStop_andThreeStitchesBeforeIt_anAutoTrimCountsAsOne)
{
    setQueue(stitchesThrough({0, 0}, {{10, 0}, {20, 0}, {30, 0}}));
    EXPECT_EQ(run(element("CCmdEMMInsertTieOff", tag("MaxStitchLength", 20))), "failed");
    // stopAt is also the number of stitches ahead of the stop, so 0 to 2 are all short of three.
    for (std::int32_t stopAt = 0; stopAt <= 2; ++stopAt) {
        for (std::int32_t kind : {EMMCmd::CDriveSpeedItem::kEndOfLayer, EMMCmd::CDriveSpeedItem::kAutoTrim}) {
            SCOPED_TRACE(std::to_string(stopAt) + " kind " + std::to_string(kind));
            auto items = stitchesThrough({0, 0}, {{10, 0}, {20, 0}, {30, 0}});
            items.insert(items.begin() + stopAt, SQueued{kind, 0, 0, 0, 0});
            setQueue(items);
            // Two stitches plus the auto trim itself make three; an end of layer in the same place
            // does not count.
            const bool completes = stopAt == 2 && kind == EMMCmd::CDriveSpeedItem::kAutoTrim;
            EXPECT_EQ(run(element("CCmdEMMInsertTieOff", tag("MaxStitchLength", 20))),
                      completes ? "successful" : "failed");
            // Three stitches and the stop make 4 items; a completed tie-off adds four more, and a
            // refused one adds none.
            EXPECT_EQ(queue().size(), completes ? 8U : 4U);
        }
    }
}

TEST_F(EmmScriptCommands, stitchDataToVariable_copiesTheFrontItem_orWritesNothing)
{
    const std::string body = tag("PositionX", "px") + tag("PositionY", "py") + tag("StitchLength", "len") +
                             tag("StitchIndex", "idx") + tag("StopReason", "why");
    setQueue({});
    EXPECT_EQ(run(element("CCmdEMMStitchDataToVariable", body)), "failed");
    // -9999 is what the variable reads as when the command has not written it.
    EXPECT_EQ(variable("px"), -9999.0);

    // The offset (30, 40) gives a round length: the root of 900 + 1600 is 50.
    setQueue({{EMMCmd::CDriveSpeedItem::kEndOfDesign, 30, 40, 30, 40, 17}});
    EXPECT_EQ(run(element("CCmdEMMStitchDataToVariable", body)), "successful");
    EXPECT_EQ(variable("px"), 30.0);
    EXPECT_EQ(variable("py"), 40.0);
    EXPECT_EQ(variable("len"), 50.0);
    EXPECT_EQ(variable("idx"), 17.0);
    EXPECT_EQ(variable("why"), 1.0);
}

TEST_F(EmmScriptCommands, checkCut_andDesignLoaded)
{
    setQueue(stitchesThrough({0, 0}, {{10, 0}, {20, 0}}));
    EXPECT_EQ(run(element("CCmdEMMCheckCut")), "failed");
    auto items = stitchesThrough({0, 0}, {{10, 0}, {20, 0}});
    // The trim is the second item, so the check has to look past the front of the queue.
    items[1].kind = EMMCmd::CDriveSpeedItem::kTrim;
    setQueue(items);
    EXPECT_EQ(run(element("CCmdEMMCheckCut")), "successful");
    setQueue({});
    EXPECT_EQ(run(element("CCmdEMMCheckCut")), "failed");

    EXPECT_EQ(run(element("CCmdEMMDesignLoaded")), "failed");
    // The queue is still empty here, so the result follows the design's stitch count and not the
    // queued items.
    m_design->m_stitchCount = 3;
    EXPECT_EQ(run(element("CCmdEMMDesignLoaded")), "successful");
}

TEST_F(EmmScriptCommands, hoopCommands_withAndWithoutAHoopObject)
{
    EXPECT_EQ(run(element("CCmdEMMCmdUserCancelled")), "failed");
    EXPECT_EQ(
        run(element("CCmdEMMSetHoopPositions", tag("PositionX", 1) + tag("PositionY", 2) + tag("MovingStatus", 0))),
        "failed");
    EXPECT_EQ(run(element("CCmdEMMEbyPositionIsInHoopArea", tag("PositionX", 0) + tag("PositionY", 0))), "failed");

    CTestHoop& hoop = installHoop();
    EXPECT_EQ(run(element("CCmdEMMCmdUserCancelled")), "successful");
    EXPECT_EQ(
        run(element("CCmdEMMSetHoopPositions", tag("PositionX", 90) + tag("PositionY", -5) + tag("MovingStatus", 1))),
        "successful");
    // The log has not been drained since the hoop was installed, so it covers the cancel command
    // as well. The order matters: both coordinates are set before the requested moving status 1 is
    // reported.
    EXPECT_EQ(hoop.takeCalls(), (std::vector<std::string>{"status 2", "x 90", "y -5", "status 1"}));
    // The offset counts from the hoop's position (90, -5).
    EXPECT_EQ(run(element("CCmdEMMEbyPositionIsInHoopArea", tag("PositionX", 10) + tag("PositionY", 0))), "successful");
    // 90 + 11 is 101, one past the edge, while the offset of 10 above lands exactly on 100.
    EXPECT_EQ(run(element("CCmdEMMEbyPositionIsInHoopArea", tag("PositionX", 11) + tag("PositionY", 0))), "failed");
}

TEST_F(EmmScriptCommands, startPositionIsInHoopArea_writesTheHoopPositionThatReachesIt)
{
    const auto body = [](int x) {
        // HoopType names the variable to write, while the other three tags carry numbers.
        return tag("HoopType", "hoop") + tag("PositionX", x) + tag("PositionY", 0) + tag("StitchIndex", 4);
    };
    // With a hoop in place, the failure that follows can be put down to the absent creator.
    installHoop();
    // Without the generation's object nothing is written.
    EXPECT_EQ(run(element("CCmdEMMEbyStartPositionIsInHoopArea", body(0))), "failed");
    EXPECT_EQ(variable("hoop"), -9999.0);

    installCreator();
    struct SCase {
        int x;
        const char* result;
        double hoopType;
    };
    // The hoop stands at (0, 0). 0 is inside it; 150 is outside and also out of reach of the test
    // area, so the type is 0; 250 is over 200 and gives 3. The command still fails for 250, so a
    // script has to read the variable to learn that another hoop position would do.
    for (const SCase& c : {SCase{0, "successful", 0.0}, SCase{150, "failed", 0.0}, SCase{250, "failed", 3.0}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(run(element("CCmdEMMEbyStartPositionIsInHoopArea", body(c.x))), c.result);
        EXPECT_EQ(variable("hoop"), c.hoopType);
    }
}

TEST_F(EmmScriptCommands, moveParametersToVariable_writesTheFrontItemsValues_andNeedsTheGenerationsObject)
{
    const std::string body = tag("DriveSpeed", "speed") + tag("EfRelease", "release") + tag("UseExtMoveCmd", "ext") +
                             tag("RampSetId", "ramp");
    // The queue is filled first so that only the missing creator can cause the failure; the next
    // case has the creator but an empty queue.
    setQueue(stitchesThrough({0, 0}, {{10, 0}}));
    EXPECT_EQ(run(element("CCmdEMMModuleMoveParametersToVariable", body)), "failed");

    installCreator();
    setQueue({});
    EXPECT_EQ(run(element("CCmdEMMModuleMoveParametersToVariable", body)), "failed");
    setQueue(stitchesThrough({0, 0}, {{10, 0}}));
    EXPECT_EQ(run(element("CCmdEMMModuleMoveParametersToVariable", body)), "successful");
    // The test object returns 42.5 plus the stitch number, so exactly 42.5 means it was asked for
    // stitch 0, although the front item has index 1.
    EXPECT_EQ(variable("release"), 42.5);
    EXPECT_EQ(variable("ext"), 0.0);
    EXPECT_EQ(variable("ramp"), 0.0);
    // Only the sign is checked, so this test does not tie the command to a particular speed.
    EXPECT_GT(variable("speed"), 0.0);
}

TEST_F(EmmScriptCommands, nextHoopPosition_withoutAHoopStatus_orHoopIdZero_fails)
{
    const std::string body = tag("HoopType", 0) + tag("PositionX", "nx") + tag("PositionY", "ny") +
                             tag("RequestedPositionX", 10) + tag("RequestedPositionY", 20);
    EXPECT_EQ(run(element("CCmdEMMEbyStartPositionInNextHoopPosition", body)), "failed");
    EXPECT_EQ(variable("nx"), -9999.0);
}

TEST_F(EmmScriptCommands, parameterCommands_unknownName_orNoModuleList_failAtOnce)
{
    struct SCase {
        std::string command;
        std::string trace;
    };
    // The name is looked up first and the module list second. NO_SUCH_KEY stops at the first step;
    // EBY_STITCH_INDEX is a known name and gets as far as the second. The result is "failed"
    // either way, so only the trace tells the two apart.
    const std::vector<SCase> cases = {
        {element("CCmdEMMGetEepromParameter", tag("ParamName", "NO_SUCH_KEY")),
         "CCmdEMMGetEepromParameter: Invalid ParamName: NO_SUCH_KEY"},
        {element("CCmdEMMSetEepromParameter", tag("ParamName", "NO_SUCH_KEY") + tag("ParamValue", 3)),
         "CCmdEMMSetEepromParameter: Invalid ParamName: NO_SUCH_KEY"},
        {element("CCmdEMMGetEepromParameter", tag("ParamName", "EBY_STITCH_INDEX")),
         "CCmdEMMGetEepromParameter: EBY_STITCH_INDEX is not in module-parameter list"},
        {element("CCmdEMMSetEepromParameter", tag("ParamName", "EBY_STITCH_INDEX") + tag("ParamValue", 3)),
         "CCmdEMMSetEepromParameter: EBY_STITCH_INDEX is not in module-parameter list"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.trace);
        // The trace level is not raised here, unlike in the buffer test, so these messages have to
        // appear at the level already set.
        beginTrace();
        EXPECT_EQ(run(c.command), "failed");
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find(c.trace), std::string::npos) << trace;
    }
}

}  // namespace
