// The built-in condition servers, the tool parameter loaders and the threadless-stitching decision.
#include "ConditionsFixture.h"

#include "CCV/CCVCommonConditionServer.h"
#include "CCV/CCVThreadlessHandler.h"
#include "CCV/CCCVSewingToolHandler.h"
#include "CCV/CCVNeedleLoader.h"
#include "PARI/CCurrentValueTable.h"
#include "support/CTextPersistence.h"
#include "CCV/CEmbroideryToolsServer.h"
#include "CCV/CNeedleZServer.h"
#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/ConditionItems.h"
#include "MSGI/CMsgTimer.h"
#include "MSGI/CTimerCBMgr.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CVariant.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

namespace ccvtest {
namespace {

using Lines = std::vector<std::string>;

// Serves change requests of some ids and notes them as "<id>=<value>".
class CParameterOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    // Serving starts in the constructor, so the object has to be made on the thread that is to
    // receive its requests, which is what makeOn does.
    explicit CParameterOwner(std::int32_t id) { setServing(id, true); }
    // Runs on the receiver's thread while the test reads from its own, hence the lock. A missing
    // or non-scalar value is noted as a question mark, so an unexpected request still shows up in
    // the list.
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        const PARI::CVariant* value = message.getParameter()->getValue();
        m_requests.push_back(std::to_string(message.getParameter()->getId()) + "=" +
                             (value != nullptr && value->isScalar() ? std::to_string(value->getLong()) : "?"));
    }
    // Hands over the notes and leaves the list empty, so each check sees just the requests that
    // came since the last one.
    Lines take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        Lines lines;
        lines.swap(m_requests);
        return lines;
    }

private:
    // Guards m_requests, which the message callback and take() use from different threads.
    std::mutex m_mutex;
    Lines m_requests;
};

using ConditionServers = ConditionsFixture;

TEST_F(ConditionServers, aViolatedParameterItem_asksTheOwnerForTheExpectedValue)
{
    startConditions();
    // Nobody serves the feed dog yet: the announcement asks nobody.
    runOn(m_requesterB, [] {
        CCVI::CMsgCCVConditionItemViolated::CMsgCCVConditionItemViolatedSender().sendMsgCCVConditionItemViolated(
            CCVI::kFeedDogRaised);
    });
    settle();
    // The owner is made after the first announcement. Had a request from that one been kept for
    // later, the list below would hold two entries instead of one.
    auto owner = makeOn<CParameterOwner>(m_listenerThread, 55);
    runOn(m_requesterB, [] {
        CCVI::CMsgCCVConditionItemViolated::CMsgCCVConditionItemViolatedSender().sendMsgCCVConditionItemViolated(
            CCVI::kFeedDogRaised);
    });
    settle();
    // A violation of the feed dog item becomes a change request for parameter 55 with the value 1,
    // the value at which the item would be fulfilled.
    EXPECT_EQ(owner->take(), Lines{"55=1"});
    // The receiver is destroyed on the thread it was made on, so that none of its callbacks can be
    // running there meanwhile.
    destroyOn(m_listenerThread, owner);
}

// Holds one message-timer slot until it goes.
class CTimerSlotHolder : public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    void onTimer(const MSGI::CMsgTimer& /*message*/) override {}
};

// The presser foot's violation waits 600 ms on a message timer. With every
// slot taken the timer cannot start: the violation is published at once,
// never left pending with the gate open; with a slot free again the delay
// works as before.
TEST_F(ConditionServers, presserFootRaisedWithoutAFreeMessageTimer_isViolatedAtOnce)
{
    startConditions();
    // With parameter 54 false the lowered item is fulfilled. This is the starting point from which
    // the violation has to show.
    broadcastBool(54, false);
    EXPECT_TRUE(CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(CCVI::kPresserFootLowered));

    std::vector<std::unique_ptr<CTimerSlotHolder>> holders;
    // Starts timers until one is refused. The refused holder is not kept and goes at the break.
    // The time of 600000 ms is long enough that none of them expires and frees a slot during the
    // test.
    runOn(m_listenerThread, [&] {
        while (true) {
            auto holder = std::make_unique<CTimerSlotHolder>();
            if (!holder->startTimerOnce(600000)) {
                EXPECT_FALSE(holder->isTimerRunning());
                break;
            }
            holders.push_back(std::move(holder));
        }
    });
    // Less than the slot count is allowed, because other timers of the running conditions may
    // already hold some.
    ASSERT_LE(holders.size(), MSGI::CTimerCBMgr::kSlotCount);
    broadcastBool(54, true);
    // No time has been advanced since the broadcast, so the violation can only have been published
    // directly.
    EXPECT_FALSE(CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(CCVI::kPresserFootLowered));

    // The holders are cleared on the thread that started their timers, which gives the slots back
    // for the second half of the test.
    runOn(m_listenerThread, [&] { holders.clear(); });
    broadcastBool(54, false);
    EXPECT_TRUE(CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(CCVI::kPresserFootLowered));
    broadcastBool(54, true);
    // At 590 ms the delay of 600 ms is still running and the item has to stay fulfilled. The 20 ms
    // after it bring the total to 610 ms, and the violation is due.
    advance(590);
    settle();
    EXPECT_TRUE(CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(CCVI::kPresserFootLowered));
    advance(20);
    settle();
    EXPECT_FALSE(CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(CCVI::kPresserFootLowered));
}

TEST(EmbroideryToolsServer, alternatives_areSplitAtCommasAndStripped)
{
    // Blanks around an entry are removed, and the trailing comma adds no empty fourth entry that a
    // missing tool could match.
    EXPECT_EQ(CCV::CEmbroideryToolsServer::splitAlternatives(" 26 , 27,28 ,"), (Lines{"26", "27", "28"}));
    // Empty input gives an empty list and not a list with one empty entry.
    EXPECT_EQ(CCV::CEmbroideryToolsServer::splitAlternatives(""), Lines{});
}

TEST_F(ConditionServers, toolServers_publishOnlyForTheirLayerModes)
{
    startConditions();
    // Parameter 567 carries the layer mode. With 10 the tool servers stay silent; with 0 they
    // publish item 66 as violated and open to confirmation.
    broadcast(567, new PARI::CVariant(std::int32_t{10}));
    EXPECT_EQ(m_listener->linesStartingWith("State"), Lines{});
    broadcast(567, new PARI::CVariant(std::int32_t{0}));
    EXPECT_EQ(m_listener->take(), Lines{"State 66 0 1"});

    broadcast(217, new PARI::CVariant("26"));
    // The list has uneven blanks on purpose. Parameter 350 then brings 31, its second entry, which
    // has to match after the blanks are stripped.
    broadcast(218, new PARI::CVariant("30, 31 , 32"));
    broadcast(350, new PARI::CVariant("31"));
    // Three broadcasts give a single line for the item, so the steps before the tools fit add no
    // publication of their own.
    EXPECT_EQ(m_listener->linesStartingWith("State 66"), Lines{"State 66 1 0"});
}

TEST_F(ConditionServers, testServer_theEmbroideryFootIsNoSewingFoot)
{
    startConditions();
    broadcast(350, new PARI::CVariant("1"));
    // The foot parameter is not empty here, but this one name does not count as a sewing foot, so
    // item 16 goes back to violated.
    broadcast(350, new PARI::CVariant(CCV::CCVCommonConditionServer::kEmbroideryPresserFootName));
    EXPECT_EQ(m_listener->linesStartingWith("State 16"), (Lines{"State 16 1 0", "State 16 0 0"}));
}

// The main drive's side of the needle window: its state and the window reports.
class NeedleZServer : public ConditionServers {
protected:
    // Sends from a requester's thread and settles, so the servers have handled the new state when
    // the call returns. The tests use 0 for a drive that stands still and 1 and 2 for a moving
    // one.
    void driveState(std::int32_t state)
    {
        runOn(m_requesterA, [&] { UMSI::CMsgUMSDriveState::CMsgUMSDriveStateSender().sendMsgUMSDriveState(state); });
        settle();
    }

    // Reports whether the named window is reached. The last two arguments are the same for all
    // reports, as the tests vary just the name and the flag.
    void window(const std::string& name, bool inWindow)
    {
        runOn(m_requesterA, [&] {
            UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender().sendMsgUMSPositionWindowReached(
                name, inWindow, 1, -1);
        });
        settle();
    }
};

TEST_F(NeedleZServer, registersItsWindowAtOnceAndWatchesItOnlyWhileTheDriveStandsStill)
{
    // The flag picks the window: true registers CCV_NeedleTop and false CCV_NeedleBottom, and
    // neither server may take the other's.
    auto top = makeOn<CCV::CNeedleZServer>(m_ccvThread, true);
    auto bottom = makeOn<CCV::CNeedleZServer>(m_ccvThread, false);
    EXPECT_TRUE(top->isRegistered("CCV_NeedleTop"));
    EXPECT_FALSE(top->isRegistered("CCV_NeedleBottom"));
    EXPECT_TRUE(bottom->isRegistered("CCV_NeedleBottom"));
    EXPECT_FALSE(bottom->isRegistered("CCV_NeedleTop"));

    // Both servers give up their registration while the drive moves and take it again by
    // themselves when state 0 returns.
    driveState(1);
    EXPECT_FALSE(top->isRegistered("CCV_NeedleTop"));
    EXPECT_FALSE(bottom->isRegistered("CCV_NeedleBottom"));
    driveState(0);
    EXPECT_TRUE(top->isRegistered("CCV_NeedleTop"));
    EXPECT_TRUE(bottom->isRegistered("CCV_NeedleBottom"));

    // The bottom form keeps its window's report but publishes nothing.
    window("CCV_NeedleBottom", false);
    // The servers belong to this thread, so their state is read there. The top server still counts
    // as in its window, since the report named the other one.
    runOn(m_ccvThread, [&] {
        EXPECT_FALSE(bottom->isInWindow());
        EXPECT_TRUE(top->isInWindow());
    });
    EXPECT_EQ(m_listener->linesStartingWith("State"), Lines{});
    // Both are destroyed on their own thread, while the fixture's threads are still running.
    destroyOn(m_ccvThread, bottom);
    destroyOn(m_ccvThread, top);
}

TEST_F(NeedleZServer, reportsOfAMovingDriveDoNotChangeTheNeedleItem)
{
    startConditions();
    // This makes the needle item violated, so that a report wrongly accepted during the movement
    // would show as a change to fulfilled.
    window("CCV_NeedleTop", false);
    EXPECT_EQ(m_listener->take(), Lines{"State 21 0 0"});

    driveState(1);
    // The report says that the window is reached, but the drive is in state 1. The same is
    // repeated for state 2, and the listener must see nothing from either.
    window("CCV_NeedleTop", true);
    driveState(2);
    window("CCV_NeedleTop", true);
    EXPECT_EQ(m_listener->take(), Lines{});

    // Stopped: the next report counts; another window's report never does.
    driveState(0);
    window("CCV_NeedleBottom", true);
    window("CCV_NeedleTop", true);
    // Just one line: the bottom window's report has no effect, and the top window's report fulfils
    // the item.
    EXPECT_EQ(m_listener->take(), Lines{"State 21 1 0"});
}

// The stored set of the fitted needle drives the sewing-tool ranges.
TEST_F(ConditionServers, needleLoader_broadcastsTheStoredSetOfTheFittedNeedle)
{
    testsupport::CTextPersistence& persistence = testsupport::CTextPersistence::instance();
    // Installing a manager asks for the system manager, which this test does not have.
    clearAssertions();
    // The key is the fixed start VXK_NEEDLE_ followed by the needle's name, 80. The stored set
    // gives parameter 330 the default range -0.5 to 0.5.
    persistence.set("VXK_NEEDLE_80",
                    "<root><VXK_NEEDLE_80 ID=\"1\" VERSION=\"0\"><ParameterSet><Content>"
                    "<Element v=\"Parameter\"><ID>330</ID><Def>-0.5 0.5</Def></Element>"
                    "</Content></ParameterSet></VXK_NEEDLE_80></root>");
    // Loader and handler have to exist before the broadcasts below, as they work on the values
    // while these arrive.
    std::unique_ptr<CCV::CCVNeedleLoader> loader = makeOn<CCV::CCVNeedleLoader>(m_ccvThread);
    std::unique_ptr<CCV::CCCVSewingToolHandler> tools = makeOn<CCV::CCCVSewingToolHandler>(m_ccvThread);
    broadcast(349, new PARI::CVariant(std::vector<double>{-6, 6}));
    broadcast(359, new PARI::CVariant(std::vector<double>{-3, 3}));
    // Fitting the needle comes last. It makes the loader fetch the stored set, whose values the
    // handler then combines with the two ranges already known.
    broadcast(534, new PARI::CVariant("80"));
    const PARI::CParameterRef needleBar = PARI::getParameter(373);
    // The parameter and its value are both checked before use, because either may be null while
    // nothing has been broadcast for it.
    ASSERT_FALSE(needleBar.isNull());
    ASSERT_NE(needleBar->getValue(), nullptr);
    // The result is the range of 359 reduced by the needle's own range at both ends: -3 + 0.5 =
    // -2.5 and 3 - 0.5 = 2.5. The wider range of 349 does not restrict it.
    EXPECT_EQ(needleBar->getValue()->getDoubleVector(), (std::vector<double>{-2.5, 2.5}));
    destroyOn(m_ccvThread, tools);
    destroyOn(m_ccvThread, loader);
    // The persistence is one shared instance that outlives the test, so the stored set is cleared
    // for the tests that follow.
    persistence.set("VXK_NEEDLE_80", "");
}

TEST_F(ConditionServers, needleLoader_aToolWithoutStoredSet_writesTheKeyAndBroadcastsNothing)
{
    std::unique_ptr<CCV::CCVNeedleLoader> loader = makeOn<CCV::CCVNeedleLoader>(m_ccvThread);
    // The name goes into the key unchanged, slash included. Nothing is stored under that key, so
    // the loader writes an error line that quotes it in full.
    broadcast(534, new PARI::CVariant("130/705H"));
    m_trace += takeTrace();
    EXPECT_EQ(countTraceLines("CCV/Error/Default> Failed to load Needle-Params: VXK_NEEDLE_130/705H"), 1U);
    destroyOn(m_ccvThread, loader);
}

// One row of inputs with the expected answer. In the two fields that allow -1, the test broadcasts
// a null value in place of a number.
struct SThreadlessCase {
    std::int32_t runMode;
    const char* stitchPlate;
    const char* needle;
    std::int32_t layerMode;    // -1: none
    std::int32_t cuttingTool;  // -1: none
    bool threaded;
};

TEST_F(ConditionServers, threadlessDecision_byToolsRunModeAndLayer)
{
    // The handler is given m_runMode, so the mode set for each row counts without telling the
    // handler about it.
    auto handler = makeOn<CCV::CCVThreadlessHandler>(m_ccvThread, m_runMode);
    // In run mode 0 the plate decides: PUNCH means no thread. In run mode 1 a PUNCH needle still
    // gives threaded stitching at layer mode 0, while layer mode 3 or cutting tool 1 does not.
    // Layer modes 21 and 22 lie next to each other and differ with the same cutting tool 0, which
    // pins the boundary.
    const SThreadlessCase cases[] = {
        {0, "PUNCH", "70", -1, -1, false},   {0, "Standard", "70", -1, -1, true}, {1, "Standard", "PUNCH", 0, -1, true},
        {1, "Standard", "70", 3, -1, false}, {1, "Standard", "70", 0, 1, false},  {1, "Standard", "70", 21, 0, false},
        {1, "Standard", "70", 22, 0, true},
    };
    for (const SThreadlessCase& entry : cases) {
        m_runMode.setRunMode(entry.runMode);
        // Each row sends all four parameters, nulls included, so no value from the row before can
        // influence the answer.
        broadcast(525, new PARI::CVariant(entry.stitchPlate));
        broadcast(534, new PARI::CVariant(entry.needle));
        broadcast(567, entry.layerMode >= 0 ? new PARI::CVariant(entry.layerMode) : nullptr);
        broadcast(495, entry.cuttingTool >= 0 ? new PARI::CVariant(entry.cuttingTool) : nullptr);
        bool threaded = false;
        // The handler works on this thread, so it is also asked there and the answer is copied
        // out.
        runOn(m_ccvThread, [&] { threaded = handler->isThreadedStitching(); });
        EXPECT_EQ(threaded, entry.threaded) << entry.runMode << " " << entry.stitchPlate << " " << entry.needle << " "
                                            << entry.layerMode << " " << entry.cuttingTool;
    }
    destroyOn(m_ccvThread, handler);
}

TEST_F(ConditionServers, threadlessRequests_onToolChangesAndModeGroups)
{
    auto owner = makeOn<CParameterOwner>(m_listenerThread, 440);
    auto handler = makeOn<CCV::CCVThreadlessHandler>(m_ccvThread, m_runMode);
    m_runMode.setRunMode(0);
    broadcast(525, new PARI::CVariant("PUNCH"));
    broadcast(525, new PARI::CVariant("Standard"));
    // Parameter 440 is asked for with 1 when the punch plate is fitted and with 0 when the
    // standard plate returns, one request per change.
    EXPECT_EQ(owner->take(), (Lines{"440=1", "440=0"}));

    // The first Sewing mode with a normal needle asks for thread; Service asks nothing.
    runOn(m_ccvThread, [&] { handler->onRunModeChanged(0); });
    runOn(m_ccvThread, [&] { handler->onRunModeChanged(2); });
    EXPECT_EQ(owner->take(), Lines{"440=0"});
    // Mode 2 asks for nothing and also leaves the remembered group at 0, the one set by the call
    // before.
    runOn(m_ccvThread, [&] { EXPECT_EQ(handler->getLastModeGroup(), 0); });
    destroyOn(m_ccvThread, handler);
    destroyOn(m_listenerThread, owner);
}

}  // namespace
}  // namespace ccvtest
