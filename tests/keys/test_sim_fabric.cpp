// The fabric under the needle of the simulator panel: stitch points from the emulator's needle, feed dog, hoop and
// fabric positions, and the drag of the fabric with the pointer.
#include "KeyInputFixture.h"

#include "EBYI/CMsgEBYHoopStatus.h"
#include "PFEI/CMsgPFEChangeItemValue.h"
#include "PFEI/CMsgPFEItemInitialized.h"
#include "PFEI/CMsgPFEItemValueChanged.h"
#include "UICSim/CSimFabricObserver.h"
#include "UICSim/CUICSimModelPFEItem.h"
#include "UIF/CUIFModel.h"
#include "oxf/OMOSFactory.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using UICSim::CSimFabricObserver;

// Records the fabric-position change requests the drag sends to the emulator.
class CFabricRequests : public PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueReceiver {
public:
    CFabricRequests()
    {
        // Only these two items are entered, so other change requests never show up in seen.
        // Entries stay in the order of arrival, which the drag test uses to tell X from Y.
        for (const char* id : {"FabricPositionX", "FabricPositionY"}) {
            PFEI::CMsgPFEChangeItemValue::enterReceiver(id, this, true);
        }
    }
    void onMsgPFEChangeItemValue(const std::string& itemId, double value) override { seen.emplace_back(itemId, value); }
    std::vector<std::pair<std::string, double>> seen;
};

// The count is a plain int, so it should be read only once the panel's thread has settled.
class CCountingObserver : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++count; }
    int count{0};
};

// The fabric observer and the request recorder live on the panel's thread, while the tests send
// from their own. The helpers settle after each step, which is what lets a test read the track and
// the requests directly afterwards.
class SimFabricTest : public keystest::KeyInputFixture {
protected:
    void SetUp() override
    {
        KeyInputFixture::SetUp();
        m_fabric = makeOn<CSimFabricObserver>(m_thread);
        m_requests = makeOn<CFabricRequests>(m_thread);
    }
    void TearDown() override
    {
        // The model is null in tests that never asked for it and in the one that gives it up
        // early. Otherwise the counter has to leave the model before the fabric observer is
        // destroyed.
        if (m_model != nullptr) {
            m_model->removeObserver(&m_counter);
        }
        destroyOn(m_thread, m_requests);
        destroyOn(m_thread, m_fabric);
        KeyInputFixture::TearDown();
    }
    void report(const char* itemId, double value)
    {
        m_reporter.sendMsgPFEItemValueChanged(itemId, value);
        settle();
    }
    // Announces an item's starting value, as opposed to report(), which sends a later change. The
    // factor is a parameter because an announcement with factor 0 is ignored.
    void announce(const char* itemId, double value, double factor)
    {
        PFEI::CMsgPFEItemInitialized::CItemFields fields;
        fields.itemId = itemId;
        fields.value = value;
        fields.factor = factor;
        fields.rangeMax = 1.0;
        m_announcer.sendMsgPFEItemInitialized(fields);
        settle();
    }
    // 0.0 and 1.0 lie clearly on either side of the switching point; 0.5 itself still counts as
    // down. A stitch needs the change from up to down, so a second needleDown() without a
    // needleUp() between them adds nothing.
    void needleDown() { report("NeedleBar", 0.0); }
    void needleUp() { report("NeedleBar", 1.0); }
    // Fabric positions and the pointer are ignored until the fabric model exists, so tests call
    // this before relying on either, and leave it out to check that they are ignored.
    void withModel()
    {
        runOn(m_thread, [this] {
            m_model = m_fabric->fabricModel();
            m_model->addObserver(&m_counter);
        });
    }
    void pointer(const char* what, std::uint16_t x, std::uint16_t y)
    {
        runOn(m_thread, [&] {
            const std::string kind = what;
            // Any word other than "press" or "release" is taken as a move, so a misspelt one would
            // go unnoticed.
            UIF::IUIFActionPosCB* action = kind == "press"     ? m_fabric->pressedAction()
                                           : kind == "release" ? m_fabric->releasedAction()
                                                               : m_fabric->movedAction();
            action->run(nullptr, x, y);
        });
        settle();
    }
    // This is the live track and not a copy; read it only while the panel's thread is settled or
    // held.
    const std::deque<CSimFabricObserver::SStitchPoint>& track() const { return m_fabric->track(); }

    std::unique_ptr<CSimFabricObserver> m_fabric;
    std::unique_ptr<CFabricRequests> m_requests;
    CSimFabricObserver::CFabric* m_model{nullptr};
    CCountingObserver m_counter;
    PFEI::CMsgPFEItemValueChanged::CMsgPFEItemValueChangedSender m_reporter;
    PFEI::CMsgPFEItemInitialized::CMsgPFEItemInitializedSender m_announcer;
    EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusSender m_hoop;
};

TEST_F(SimFabricTest, observesTheSevenItems_needleFirst)
{
    std::vector<std::pair<std::string, std::uint32_t>> made;
    for (const auto& observer : m_fabric->itemObservers()) {
        made.emplace_back(observer->itemId(), observer->index());
        EXPECT_EQ(observer->getKey(), observer->itemId());
    }
    // The order of creation and the index are separate things: the needle bar is made first but
    // has index 3. Both are fixed here.
    const std::vector<std::pair<std::string, std::uint32_t>> expected{
        {"NeedleBar", 3},      {"FeedDogZPosition", 2}, {"FeedDogXPosition", 0}, {"FeedDogYPosition", 1},
        {"NeedlePosition", 4}, {"FabricPositionX", 5},  {"FabricPositionY", 6}};
    EXPECT_EQ(made, expected);
}

// Each row: a script of (item, value) reports from an empty track with the
// needle up; the track that results, newest first.
struct STrackCase {
    const char* name;
    std::vector<std::pair<const char*, double>> script;
    // Each entry is x, y, z: x and z are the movement since the previous point, and y is the
    // needle position.
    std::vector<std::array<float, 3>> track;
};

TEST_F(SimFabricTest, tracksFromScriptedReports)
{
    // In the second row the first needle-down makes {0, 0.5, 0}. X then goes 0 to 1 to 3 and Y
    // goes 0 to 2, so the next point is {3, 0.5, 2}. In the third row X moves to 4 while Z is
    // below the plate: that movement is dropped for good, and only the later step of Y by 1 is
    // left.
    const std::vector<STrackCase> cases{
        {"needle up while the feed dog moves adds nothing until the needle goes down",
         {{"FeedDogXPosition", 1.0}, {"FeedDogYPosition", 2.0}, {"FeedDogXPosition", 3.0}, {"NeedleBar", 0.9}},
         {}},
        {"the movement since the last point becomes the next point's displacement",
         {{"NeedlePosition", 0.5},
          {"NeedleBar", 0.0},
          {"NeedleBar", 1.0},
          {"FeedDogXPosition", 1.0},
          {"FeedDogYPosition", 2.0},
          {"FeedDogXPosition", 3.0},
          {"NeedleBar", 0.2}},
         {{3.0f, 0.5f, 2.0f}, {0.0f, 0.5f, 0.0f}}},
        {"feed with Z below the plate is lost, not deferred",
         {{"FeedDogZPosition", -0.5},
          {"FeedDogXPosition", 4.0},
          {"FeedDogZPosition", 0.0},
          {"FeedDogYPosition", 1.0},
          {"NeedleBar", 0.0}},
         {{0.0f, 0.0f, 1.0f}}},
        {"NeedleBar at exactly 0.5 counts as down", {{"NeedleBar", 0.5}}, {{0.0f, 0.0f, 0.0f}}},
        {"a needle that stays down adds one point", {{"NeedleBar", 0.1}, {"NeedleBar", 0.0}}, {{0.0f, 0.0f, 0.0f}}},
        {"fabric positions before the fabric model exists are ignored",
         {{"FabricPositionX", 0.002}, {"NeedleBar", 0.0}},
         {{0.0f, 0.0f, 0.0f}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Every row needs an empty track, the needle up and all positions at 0, hence a new
        // observer. The old one is destroyed on its own thread first; assigning over it would
        // destroy it on the test's thread.
        destroyOn(m_thread, m_fabric);
        m_fabric = makeOn<CSimFabricObserver>(m_thread);
        for (const auto& [item, value] : row.script) {
            report(item, value);
        }
        std::vector<std::array<float, 3>> got;
        for (const auto& point : track()) {
            got.push_back({point.x, point.y, point.z});
        }
        // Comparing floats exactly works here because the values that reach the points, such as
        // 0.5 and 3, have exact binary forms.
        EXPECT_EQ(got, row.track);
    }
}

TEST_F(SimFabricTest, theHoopMovesTheNextPoint_inTenthsAgainstTheHoopPosition)
{
    // Positions count from 0 and in tenths, with the sign turned round. X goes to 30 and back to
    // 10, which gives -3 + 2 = -1; Y goes to -50 and back to -20, which gives 5 - 3 = 2. The feed
    // dog's 0.5 is added to the same x sum.
    m_hoop.sendMsgEBYHoopStatus(1, 0, 30, -50);
    settle();
    m_hoop.sendMsgEBYHoopStatus(1, 0, 10, -20);
    settle();
    report("FeedDogXPosition", 0.5);
    needleDown();
    ASSERT_EQ(track().size(), 1u);
    EXPECT_FLOAT_EQ(track()[0].x, -1.0f + 0.5f);
    EXPECT_FLOAT_EQ(track()[0].z, 2.0f);
    // The sums start again from the new point.
    needleUp();
    // The same hoop position again is no movement, so the new point stays at 0 in both directions.
    m_hoop.sendMsgEBYHoopStatus(1, 0, 10, -20);
    settle();
    needleDown();
    ASSERT_EQ(track().size(), 2u);
    EXPECT_FLOAT_EQ(track()[0].x, 0.0f);
    EXPECT_FLOAT_EQ(track()[0].z, 0.0f);
}

// The track takes every value as it is sent: a needle that went down and up
// again while the panel's thread was busy is still a stitch, also when a
// queued observer of the same item (the needle bar's picture) gets its
// values merged meanwhile.
TEST_F(SimFabricTest, everyNeedleDownIsAStitch_whileThePanelThreadIsBusy)
{
    auto needleBar = makeOn<UICSim::CUICSimModelPFEItem>(m_thread, "NeedleBar");
    OMOSEventFlag& release = makeFlag();
    // Holds the panel's thread until the flag is signalled, so the values sent below pile up.
    // Later work on that thread, including the teardown, has to wait for the signal.
    postTo(m_thread, [&release] { release.wait(); });
    settle();
    for (int i = 1; i <= 5; ++i) {
        // The needle position numbers the stitches: a lost or merged needle-down would show as a
        // missing number. The newest comes first, so index 0 has y = 5 and index 4 has y = 1.
        m_reporter.sendMsgPFEItemValueChanged("NeedlePosition", static_cast<double>(i));
        m_reporter.sendMsgPFEItemValueChanged("NeedleBar", 0.0);
        m_reporter.sendMsgPFEItemValueChanged("NeedleBar", 1.0);
    }
    settle();
    EXPECT_TRUE(track().empty()) << "taken on the panel's thread only";
    release.signal();
    settle();
    ASSERT_EQ(track().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(track()[i].y, static_cast<float>(5 - i));
    }
    destroyOn(m_thread, needleBar);
}

// Kept values are bounded: once the panel's thread is that far behind, a
// value replaces the last kept one of its item, so the newest still shows.
TEST_F(SimFabricTest, keptValuesAreBounded_theNewestOfAnItemStillShows)
{
    OMOSEventFlag& release = makeFlag();
    postTo(m_thread, [&release] { release.wait(); });
    settle();
    // Goes 50 values past the bound with a single item, so the later ones must overwrite the last
    // one kept.
    const auto count = static_cast<int>(CSimFabricObserver::kMaxKeptValues) + 50;
    for (int i = 1; i <= count; ++i) {
        m_reporter.sendMsgPFEItemValueChanged("NeedlePosition", static_cast<double>(i));
    }
    // The bound is already passed and the needle bar has no kept value to replace, yet this value
    // must still be taken. It makes the one point, with the newest needle position.
    m_reporter.sendMsgPFEItemValueChanged("NeedleBar", 0.0);
    release.signal();
    settle();
    ASSERT_EQ(track().size(), 1u);
    EXPECT_FLOAT_EQ(track()[0].y, static_cast<float>(count));
}

TEST_F(SimFabricTest, the801stPointDropsTheOldest)
{
    // Calling the observer directly on its own thread leaves out the messages, so the bound on
    // kept values plays no part.
    runOn(m_thread, [this] {
        for (int i = 0; i <= 800; ++i) {
            m_fabric->onItemValue(CSimFabricObserver::kNeedlePosition, static_cast<double>(i));
            m_fabric->onItemValue(CSimFabricObserver::kNeedleBar, 0.0);
            // The needle has to come up in each round, or only the first round would add a point.
            // The 801 rounds number their points 0 to 800; number 0 drops out, leaving 800 in
            // front and 1 at the back.
            m_fabric->onItemValue(CSimFabricObserver::kNeedleBar, 1.0);
        }
    });
    ASSERT_EQ(track().size(), 800u);
    EXPECT_FLOAT_EQ(track().front().y, 800.0f);
    EXPECT_FLOAT_EQ(track().back().y, 1.0f);
}

TEST_F(SimFabricTest, announcements_setTheBaseline_factorZeroIgnored)
{
    announce("FeedDogXPosition", 2.0, 1.0);
    announce("FeedDogYPosition", 5.0, 0.0);  // ignored: Y stays 0
    announce("NeedleBar", 0.2, 1.0);         // down without a point
    EXPECT_TRUE(m_fabric->isNeedleDown());
    EXPECT_TRUE(track().empty());
    // The announcement has already put the needle down, so it must go up before needleDown() can
    // count as a stitch.
    needleUp();
    // X was announced at 2, so 3 is a movement of 1. The announcement of Y was ignored, so 6 is
    // measured from 0 and counts in full.
    report("FeedDogXPosition", 3.0);
    report("FeedDogYPosition", 6.0);
    needleDown();
    ASSERT_EQ(track().size(), 1u);
    EXPECT_FLOAT_EQ(track()[0].x, 1.0f);
    EXPECT_FLOAT_EQ(track()[0].z, 6.0f);
}

TEST_F(SimFabricTest, fabricPositions_shiftTheNewestPoint_orStartTheTrack)
{
    withModel();
    // Fabric positions reach the track multiplied by 1000: from the announced 0.010 to 0.012 is a
    // shift of 2. Y was not announced, so its -0.001 counts from 0 and gives -1.
    announce("FabricPositionX", 0.010, 1.0);
    // Empty track: the drag makes a first point of the fabric movement alone.
    report("FabricPositionX", 0.012);
    ASSERT_EQ(track().size(), 1u);
    EXPECT_NEAR(track()[0].x, 2.0f, 1e-4);
    report("FabricPositionY", -0.001);
    ASSERT_EQ(track().size(), 1u);
    EXPECT_NEAR(track()[0].z, -1.0f, 1e-4);
    needleDown();
    // Only the newest point moves: the step from 0.012 to 0.013 goes to the point just made, and
    // the older one keeps its 2. The differences are not exact in binary, hence the tolerance.
    report("FabricPositionX", 0.013);
    ASSERT_EQ(track().size(), 2u);
    EXPECT_NEAR(track()[0].x, 1.0f, 1e-4);
    EXPECT_NEAR(track()[1].x, 2.0f, 1e-4);
    // Two shifts of X, one of Y and the needle going down each change the picture. The check sets
    // only a lower limit, so a step may notify more than once.
    EXPECT_GE(m_counter.count, 4);
}

TEST_F(SimFabricTest, drag_sendsFabricPositions_onlyWithTheNeedleUp_andKeepsTheDistanceOtherwise)
{
    // Before the model exists the pointer does nothing.
    pointer("press", 100, 100);
    pointer("move", 160, 40);
    EXPECT_TRUE(m_requests->seen.empty());

    withModel();
    // The drag scales 6000 pixels to 1. From (100, 100) to (160, 40) is 60 to the right and 60 up,
    // so both requests are 0.01.
    pointer("press", 100, 100);
    pointer("move", 160, 40);
    ASSERT_EQ(m_requests->seen.size(), 2u);
    EXPECT_EQ(m_requests->seen[0].first, "FabricPositionX");
    EXPECT_NEAR(m_requests->seen[0].second, 60.0 / 6000.0, 1e-12);
    EXPECT_EQ(m_requests->seen[1].first, "FabricPositionY");
    EXPECT_NEAR(m_requests->seen[1].second, 60.0 / 6000.0, 1e-12);  // up on the screen is +Y

    // A move with the needle down sends nothing and does not count as processed, so the next
    // distance is still measured from (160, 40).
    needleDown();
    pointer("move", 200, 100);
    EXPECT_EQ(m_requests->seen.size(), 2u);
    needleUp();
    // The next request builds on the reported position: X becomes 0.01 + 60/6000 = 0.02. Y was
    // never reported back, so it starts from 0, and 60 pixels down give -0.01.
    report("FabricPositionX", 0.01);
    pointer("move", 220, 100);
    ASSERT_EQ(m_requests->seen.size(), 4u);
    // The whole distance since the last processed position (160, 40).
    EXPECT_NEAR(m_requests->seen[2].second, 60.0 / 6000.0 + 0.01, 1e-12);
    EXPECT_NEAR(m_requests->seen[3].second, -60.0 / 6000.0, 1e-12);

    // Releasing ends the drag, so the move that follows sends no request.
    pointer("release", 0, 0);
    pointer("move", 300, 300);
    EXPECT_EQ(m_requests->seen.size(), 4u);
}

TEST_F(SimFabricTest, settingTheModelsValue_clearsOnlyTheTrack)
{
    withModel();
    report("FeedDogXPosition", 2.0);
    needleDown();
    needleUp();
    // One unit of movement is now waiting for the next point. Clearing the track must keep both
    // this sum and the feed dog's last position, or the next point would not have x = 1.
    report("FeedDogXPosition", 3.0);
    runOn(m_thread, [this] { m_model->setValue(0.0f); });
    EXPECT_TRUE(track().empty());
    needleDown();
    ASSERT_EQ(track().size(), 1u);
    EXPECT_FLOAT_EQ(track()[0].x, 1.0f);  // the sum since the last point stayed
    EXPECT_EQ(m_model->value(), 0.0f);
    EXPECT_EQ(m_model->maximum(), 1.0f);
    EXPECT_NE(m_model->bitmapProvider(), nullptr);
}

TEST_F(SimFabricTest, modelAndActionsOutliveTheObserver_inert)
{
    withModel();
    // The model is going to outlive its observer here, so the counter leaves now and m_model is
    // set to null to keep TearDown away from it.
    m_model->removeObserver(&m_counter);
    CSimFabricObserver::CFabric* model = m_model;
    m_model = nullptr;
    UIF::IUIFActionPosCB* moved = m_fabric->movedAction();
    runOn(m_thread, [&] {
        // These references must be taken before the observer is destroyed; they are what keeps the
        // model and the action alive past it.
        model->retain();
        moved->retain();
    });
    destroyOn(m_thread, m_fabric);
    runOn(m_thread, [&] {
        // Both calls come after the observer is gone and must end without reaching it. Only then
        // are the references given back.
        model->setValue(1.0f);
        moved->run(nullptr, 1, 1);
        model->release();
        moved->release();
    });
    EXPECT_TRUE(m_requests->seen.empty());
    // TearDown destroys a fabric observer on the panel's thread, so a new one takes the place of
    // the one destroyed above.
    m_fabric = makeOn<CSimFabricObserver>(m_thread);
}

}  // namespace
