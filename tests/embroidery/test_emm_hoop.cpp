// The embroidery module's hoop object: the hoop in use, its geometry, the reposition offsets of the three-position hoop, the hoop status and the attach/detach conditions.
#include "ShippedHoops.h"
#include "support/CObjectTextPersistence.h"
#include "support/MessageThreadsFixture.h"

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/CMsgEBYSelectedVirtualHoop.h"
#include "EMMCmd/CEbyHoop.h"
#include "HGD/CHoop.h"
#include "HGD/CHoopMgr.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

using embroiderytest::squareHoop;

// The condition items and hoop states published, one line each: "item <id> <fulfilled>",
// "status <hoop type> <moving status> <x> <y>".
class CPublishedRecorder : public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedReceiver,
                           public EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusReceiver {
public:
    // The " confirm" suffix is added only when the message asks for user confirmation, so an
    // expected line such as "item 18 1" also checks that no confirmation is wanted.
    void onMsgCCVConditionItemStateChanged(const CCVI::CMsgCCVConditionItemStateChanged& message) override
    {
        add("item " + std::to_string(message.getItemId()) + " " + std::to_string(message.isFulFilled() ? 1 : 0) +
            (message.getNeedsUserConfirmation() ? " confirm" : ""));
    }
    void onMsgEBYHoopStatus(const EBYI::CMsgEBYHoopStatus& message) override
    {
        add("status " + std::to_string(message.getHoopType()) + " " + std::to_string(message.getMovingStatus()) + " " +
            std::to_string(message.getPosInHoopX()) + " " + std::to_string(message.getPosInHoopY()));
    }
    // Swapping with an empty local hands over the lines and empties the recorder in one locked
    // step. Each call therefore returns just what arrived since the previous one, and a test can
    // compare one action at a time.
    Lines take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        Lines lines;
        lines.swap(m_lines);
        return lines;
    }

private:
    // Messages arrive on the receiver's owner thread while the test reads from its own, so every
    // access to the lines takes the mutex.
    void add(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.push_back(line);
    }

    std::mutex m_mutex;
    Lines m_lines;
};

// The generation's choice of the attached hoop, by hardware id in the set of the empty presser foot.
class CTestHoop : public EMMCmd::CEbyHoop {
public:
    using CEbyHoop::CEbyHoop;
    // Hardware id 0 detaches by passing a null definition, and so does a hoop built without a
    // manager. The empty foot name picks the plain set: id 13 yields object 13, not object 22,
    // which shares the hardware id but belongs to foot "Q".
    void attach(std::uint32_t hardwareId)
    {
        setAttachedHoopDefinition(
            hardwareId == 0 || getHoopMgr() == nullptr ? nullptr : getHoopMgr()->getHoopByHardwareId(hardwareId, ""));
    }
};

class EmmHoopObject : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The published states live in static tables that outlast a test. They are reset here and
        // again in TearDown, so that a hoop's first publication does not depend on which test ran
        // before.
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
        auto& stored = testsupport::CObjectTextPersistence::instance();
        // Installing the persistence manager asks for the system manager, which these tests do not have.
        clearAssertions();
        stored.clear();
        embroiderytest::storeShippedHoops();
        // The arguments are object id, name, presser foot, hardware id, size, vertical offset and
        // start point. Hoop 20 is thus found by hardware id 3, is 400 wide, and has the start
        // point (100, 200) with an offset of 30.
        stored.set("HoopData", 20, squareHoop(20, "Offset", "", 3, 400, 30, 100, 200));
        stored.set("HoopData", 21, squareHoop(21, "Undef", "", 4, 400, 0, 0, 0));
        // "Small" for the presser foot "Q": twice the plain one's size.
        stored.set("HoopData", 22, squareHoop(22, "Small", "Q", 13, 2000, 0, 0, 0));
        // The store is filled before the manager is made, so the three extra hoops are there
        // whenever it reads them. The recorder comes before any hoop, because constructing a hoop
        // already publishes.
        m_manager = std::make_unique<HGD::CHoopMgr>();
        m_thread = makeOwnerThread("EBY", 13);
        m_recorder = makeOn<CPublishedRecorder>(m_thread);
        // The last selection of an earlier test stays in its channel: one that names no hardware replaces it.
        selectVirtualHoop(0xFFFFFFFEU, 0);
    }
    // The recorder goes first, on the thread it was made on. The hoop holds a raw pointer to the
    // manager and must be gone before the manager is. Releasing the current parameter values keeps
    // a presser foot set by one test out of the next.
    void TearDown() override
    {
        destroyOn(m_thread, m_recorder);
        m_hoop.reset();
        m_manager.reset();
        testsupport::CObjectTextPersistence::instance().clear();
        PARI::CCurrentValueTable::getInstance().releaseAll();
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
        MessageThreadsFixture::TearDown();
    }

    // Passing false builds the hoop with a null manager, which is the case the withoutManager test
    // needs. A second call replaces the earlier hoop, so references returned before become
    // invalid.
    CTestHoop& makeHoop(bool withManager = true)
    {
        m_hoop = std::make_unique<CTestHoop>(withManager ? m_manager.get() : nullptr);
        return *m_hoop;
    }
    // The selection is sent from the owner thread, as real messages are. The first number is a
    // hardware id and the second an object id; the hoop compares the former with the attached hoop
    // before it uses the latter.
    void selectVirtualHoop(std::uint32_t hardwareId, std::uint16_t objectId)
    {
        runOn(m_thread, [&] {
            EBYI::CMsgEBYSelectedVirtualHoop::CMsgEBYSelectedVirtualHoopSender sender;
            sender.sendMsgEBYSelectedVirtualHoop(hardwareId, objectId);
        });
    }
    // Settling first lets pending messages reach the recorder. Without it an empty result could
    // mean "not delivered yet" instead of "nothing published".
    Lines published()
    {
        settle();
        return m_recorder->take();
    }

    // Declared before the hoop, so that default destruction, in reverse order, also removes the
    // hoop while its manager still exists.
    std::unique_ptr<HGD::CHoopMgr> m_manager;
    std::unique_ptr<CTestHoop> m_hoop;
    OMThread* m_thread{nullptr};
    std::unique_ptr<CPublishedRecorder> m_recorder;
};

TEST_F(EmmHoopObject, construction_publishesDetachFulfilledThenAttachNot_andStartsEmpty)
{
    CTestHoop& hoop = makeHoop();
    EXPECT_EQ(published(), (Lines{"item 18 1", "item 14 0"}));
    EXPECT_EQ(hoop.getPositionX(), 0);
    EXPECT_EQ(hoop.getPositionY(), 0);
    // The reposition distance of 800 is the unit of the relocation table further down: one step is
    // 800, and lower to upper is two steps, 1600.
    EXPECT_EQ(hoop.getRepositionDistance(), 800);
    EXPECT_EQ(hoop.getAttachedHoop(), nullptr);
    EXPECT_EQ(hoop.getHoopInUse(), nullptr);
}

// No hoop is attached or selected here, so each getter has to cope with a null hoop in use. The
// point (500, 500) lies inside the "Small" hoop used below, which shows that the false answers
// come from the missing hoop and not from the coordinates.
TEST_F(EmmHoopObject, withoutHoopInUse_everyGeometryAnswerIsZero)
{
    CTestHoop& hoop = makeHoop();
    EXPECT_EQ(hoop.getBobbinChangeX(), 0);
    EXPECT_EQ(hoop.getBobbinChangeY(), 0);
    EXPECT_EQ(hoop.getHoopObjectId(), 0);
    EXPECT_EQ(hoop.getHardwareId(), 0);
    EXPECT_EQ(hoop.getHoopCentreX(), 0);
    EXPECT_EQ(hoop.getHoopCentreY(), 0);
    EXPECT_EQ(hoop.getHoopCentreSecondX(), 0);
    EXPECT_EQ(hoop.getHoopCentreSecondY(), 0);
    EXPECT_EQ(hoop.getStartPointX(), 0);
    EXPECT_EQ(hoop.getStartPointY(), 0);
    EXPECT_EQ(hoop.getSizeX(), 0);
    EXPECT_EQ(hoop.getSizeY(), 0);
    EXPECT_FALSE(hoop.isHoopDefined());
    EXPECT_FALSE(hoop.isPositionInEffectiveHoop(500, 500));
    EXPECT_FALSE(hoop.isPositionInPlainHoop(500, 500));
    EXPECT_EQ(hoop.getReserveX(), 0);
    EXPECT_EQ(hoop.getReserveY(), 0);
}

TEST_F(EmmHoopObject, attachedHoop_answersItsPoints_startPointYWithTheVerticalOffset)
{
    CTestHoop& hoop = makeHoop();
    hoop.attach(3);
    EXPECT_EQ(hoop.getHoopObjectId(), 20);
    EXPECT_EQ(hoop.getHardwareId(), 3);
    EXPECT_EQ(hoop.getStartPointX(), 100) << "no vertical offset in X";
    EXPECT_EQ(hoop.getStartPointY(), 230) << "200 plus the vertical offset 30";
    // The points carry different numbers for X and Y, and the size answers 400 and 410, so a
    // getter that mixes up its axes or its point fails. The second centre is expected to equal the
    // first.
    EXPECT_EQ(hoop.getBobbinChangeX(), 11);
    EXPECT_EQ(hoop.getBobbinChangeY(), 12);
    EXPECT_EQ(hoop.getHoopCentreX(), 13);
    EXPECT_EQ(hoop.getHoopCentreY(), 14);
    EXPECT_EQ(hoop.getHoopCentreSecondX(), 13);
    EXPECT_EQ(hoop.getHoopCentreSecondY(), 14);
    EXPECT_EQ(hoop.getSizeX(), 400);
    EXPECT_EQ(hoop.getSizeY(), 410);
    EXPECT_TRUE(hoop.isHoopDefined());
    // Hoop 21 really is attached at this point, so a false answer depends on its name and not on
    // the absence of a hoop.
    hoop.attach(4);
    EXPECT_FALSE(hoop.isHoopDefined()) << "the hoop named \"Undef\"";
}

TEST_F(EmmHoopObject, virtualHoopSelection_replacesTheAttachedHoopOnlyForItsHardwareId)
{
    CTestHoop& hoop = makeHoop();
    hoop.attach(13);
    struct SCase {
        const char* what;
        std::uint32_t hardwareId;
        std::uint16_t objectId;
        std::uint16_t inUse;
    };
    // The rows share one hoop and run in order. After the third row leaves no hoop in use, the
    // fourth still answers 13: the latest selection counts, and one that does not apply falls back
    // to the attached hoop.
    const SCase cases[] = {
        {"another hardware id: ignored", 3, 22, 13},
        {"the attached hardware id", 13, 22, 22},
        {"an object the manager lacks: no hoop in use", 13, 99, 0},
        {"-1 while a hoop is attached: ignored", 0xFFFFFFFFU, 22, 13},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.what);
        selectVirtualHoop(item.hardwareId, item.objectId);
        EXPECT_EQ(hoop.getHoopObjectId(), item.inUse);
        EXPECT_EQ(hoop.getHardwareId(), 13) << "always the attached hoop's";
    }
    // With nothing attached there is no hardware id to match, and 0xFFFFFFFF, which is -1 in 32
    // bits, stands for that. The same id was ignored in the last row because hoop 13 was attached
    // then.
    hoop.attach(0);
    selectVirtualHoop(0xFFFFFFFFU, 17);
    EXPECT_EQ(hoop.getHoopObjectId(), 17) << "-1 names the hardware while none is attached";
}

TEST_F(EmmHoopObject, insideTests_ofTheHoopInUse_aHoopById_theBasicHoop_andTheGrandorPositions)
{
    CTestHoop& hoop = makeHoop();
    hoop.attach(13);
    // Object 22 becomes the hoop in use while 13 stays attached. That separates the two checks: at
    // x = 1500 the effective hoop says inside and the plain one outside.
    selectVirtualHoop(13, 22);
    // The presser foot's "Small" reaches 2000; the plain "Small" 1000.
    EXPECT_TRUE(hoop.isPositionInEffectiveHoop(1500, 500));
    EXPECT_FALSE(hoop.isPositionInPlainHoop(1500, 500));
    EXPECT_TRUE(hoop.isPositionInPlainHoop(500, 500));
    EXPECT_TRUE(hoop.isPositionInHoop(13, 500, 500));
    EXPECT_FALSE(hoop.isPositionInHoop(13, 1500, 500));
    EXPECT_FALSE(hoop.isPositionInHoop(99, 500, 500)) << "no such hoop";
    // 65536 + 500 cut to 16 bits would be 500, a point inside the hoop. The check must therefore
    // compare the full 32-bit value.
    EXPECT_FALSE(hoop.isPositionInEffectiveHoop(500, 65536 + 500)) << "beyond 16 bits, not wrapped into the hoop";
    struct SCase {
        std::int32_t x, y;
        std::uint16_t id;
    };
    // All three positions share one outline: the lower one answers first.
    const SCase cases[] = {{1800, 750, 16}, {1800, 3000, 0}, {5000, 750, 0}, {1800, 750 + 65536, 0}};
    for (const SCase& item : cases) {
        SCOPED_TRACE(std::to_string(item.x) + "," + std::to_string(item.y));
        EXPECT_EQ(hoop.getGrandorPart(item.x, item.y), item.id);
    }
}

// With a manager the same calls answer 1600, 16 and true, as the neighbouring tests show. Without
// one the hoop ids cannot be looked up, and the answers must be 0 or false, not a crash.
TEST_F(EmmHoopObject, withoutManager_onlyTheAttachedHoopAndNothingInside)
{
    CTestHoop& hoop = makeHoop(false);
    EXPECT_EQ(hoop.getRelocationOffset(18, 16), 0);
    EXPECT_EQ(hoop.getGrandorPart(1800, 750), 0);
    EXPECT_FALSE(hoop.isPositionInHoop(13, 500, 500));
}

TEST_F(EmmHoopObject, repositionOffset_byTheNamesOfTargetAndCurrent)
{
    CTestHoop& hoop = makeHoop();
    // 16 "GrandorLower", 17 "GrandorMiddle", 18 "GrandorUpper", 13 "Small", 9 the whole "Grandor", 99 missing.
    struct SCase {
        std::uint16_t target, current;
        std::int32_t offset;
    };
    // Target upper gives 800, or 1600 coming from lower; target lower mirrors this with negative
    // signs. Target middle gives -800 from upper and 800 otherwise. A target that is no position,
    // or an id missing on either side, gives 0. Equal target and current still give a full step,
    // as {18, 18, 800} shows.
    const SCase cases[] = {
        {18, 16, 1600}, {16, 18, -1600}, {17, 18, -800}, {16, 16, -800}, {18, 18, 800}, {17, 17, 800},
        {16, 17, -800}, {16, 13, -800},  {18, 17, 800},  {18, 13, 800},  {17, 16, 800}, {17, 13, 800},
        {13, 16, 0},    {9, 18, 0},      {18, 99, 0},    {99, 18, 0},    {18, 0, 0},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(std::to_string(item.target) + " from " + std::to_string(item.current));
        EXPECT_EQ(hoop.getRelocationOffset(item.target, item.current), item.offset);
    }
}

TEST_F(EmmHoopObject, hoopStatus_clearedAndSentWithTheHoopInUseAndThePosition)
{
    CTestHoop& hoop = makeHoop();
    // Takes away the two condition items published by the constructor, so that the comparison
    // below holds status lines alone.
    published();
    hoop.clearHoopStatus();
    hoop.setPositionX(-40);
    hoop.setPositionY(70);
    hoop.sendHoopStatus(3);
    hoop.attach(3);
    hoop.sendHoopStatus(0);
    // Clearing reports hoop 0, moving status 1 and position 0 0. The negative X checks that the
    // position stays signed. Attaching publishes no line by itself, and the position set before it
    // is kept for the next status.
    EXPECT_EQ(published(), (Lines{"status 0 1 0 0", "status 0 3 -40 70", "status 20 0 -40 70"}));
    EXPECT_EQ(hoop.getPositionX(), -40);
    EXPECT_EQ(hoop.getPositionY(), 70);
}

TEST_F(EmmHoopObject, updateHoopConditions_publishesOnlyAChange)
{
    CTestHoop& hoop = makeHoop();
    EXPECT_EQ(published(), (Lines{"item 18 1", "item 14 0"}));
    struct SCase {
        std::uint16_t hoopId;
        Lines lines;
    };
    // Each row starts from the state the previous one left, so the order matters. Hoop 9 flips
    // both items, 9 again and 18 change nothing, 0 flips them back, and 1 then finds them already
    // in that state.
    const SCase cases[] = {
        {1, {}},  // item 14 is not fulfilled: nothing
        {9, {"item 18 0", "item 14 1"}},
        {9, {}},
        {18, {}},
        {0, {"item 18 1", "item 14 0"}},
        {1, {}},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.hoopId);
        hoop.updateHoopConditions(item.hoopId);
        EXPECT_EQ(published(), item.lines);
    }
}

TEST_F(EmmHoopObject, presserFootName_isTheEffectiveParameter350OrEmpty)
{
    CTestHoop& hoop = makeHoop();
    EXPECT_EQ(hoop.getPresserFootName(), "") << "no parameter";
    // Sends the parameter from the owner thread as its owner would. The caller passes a new
    // CVariant and does not delete it.
    auto broadcast = [&](PARI::CVariant* value) {
        runOn(m_thread, [&] {
            PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
            sender.sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(350, value, nullptr, nullptr)));
        });
    };
    broadcast(new PARI::CVariant("Q"));
    EXPECT_EQ(hoop.getPresserFootName(), "Q");
    // Replaces "Q" by a number. The name must become empty: neither the old text nor "4" may be
    // returned.
    broadcast(new PARI::CVariant(std::int32_t{4}));
    EXPECT_EQ(hoop.getPresserFootName(), "") << "not a text";
}

}  // namespace
