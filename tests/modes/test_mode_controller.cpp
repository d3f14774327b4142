// The mode controller: first mode, requests under the white list and the lock count, the previous modes, and its state sequence.
#include "TCSI/COutsideDoor.h"
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "MAC/CChangeRunModeCB.h"
#include "MAC/CModeController.h"
#include "MAC/CStartupModeInvestigator.h"
#include "MAC/MACEvents.h"
#include "MMU/CUntypedMemPool.h"
#include "AUCI/IAUCPreferredModeProvider.h"
#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/ConditionItems.h"
#include "KICI/CMsgKICKeyStateChanged.h"
#include "MAC/CStartupKeyState.h"
#include "MACI/CMsgMACEnterInitialMode.h"
#include "MACI/CMsgMACSystemInitialized.h"
#include "PDCI/ITouchControlMGR.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/CMsgMACChangeToPreviousRunMode.h"
#include "MACI/CMsgMACChangeToPreviousSystemMode.h"
#include "MACI/CMsgMACLockSystemMode.h"
#include "MACI/CMsgMACRequestedSystemModeNotSet.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "SRCI/IPTCPreferredModeProvider.h"
#include "SYMI/ISystemMGR.h"
#include "SYMI/RunModes.h"
#include "UMSI/CMsgUMSDisableStart.h"
#include "UMSI/CMsgUMSDisableStartResult.h"
#include "VFM/CKeyCodeHandler.h"
#include "VFM/CKeyCodeMap.h"
#include "VFM/CKeyCodeMapEntry.h"
#include "VFMI/CMsgVFMVirtualFunction.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Stands for the system manager: records the changes it is asked for; the
// test completes them.
class CFakeSystemMGR final : public SYMI::ISystemMGR {
public:
    // Being constructed is enough to be found as the system manager, so a test needs no further
    // set-up for it.
    CFakeSystemMGR() { setInstance(this); }
    ~CFakeSystemMGR() override { setInstance(nullptr); }
    void registerSubSystem(SYMI::ISubSystemMGR* /*manager*/) override {}
    // Nothing fills the set by itself, since registerSubSystem does nothing. A subsystem counts as
    // registered when a test has inserted its name, as the embroidery cases do with "EBY".
    bool isSubSystemRegistered(const std::string& name) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        return registered.count(name) != 0;
    }
    void resolveRelation(SYMI::ISubSystemMGR* /*usedManager*/) override {}
    // The registered master is kept so that changeRunMode can tell whether a later request comes
    // from the same object.
    void registerModeMaster(SYMI::IChangeRunModeCB* modeMaster) override { master = modeMaster; }
    // Nothing is changed here: the request stays open until the test calls onSystemManagerDone on
    // the controller. A request from anyone but the mode master gets a suffix, so an expected
    // plain "change 1,0" also proves who asked.
    void changeRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::IChangeRunModeCB* requester) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back("change " + std::to_string(runMode) + "," + std::to_string(subMode) +
                        (requester == master ? "" : " (not the mode master)"));
    }
    void terminate() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back("terminate");
    }
    // Swapping under the lock hands each call over once, while the controller's thread may be
    // adding another. Tests also call it just to drop the calls of their preparation.
    Strings take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        Strings taken;
        taken.swap(calls);
        return taken;
    }

    SYMI::IChangeRunModeCB* master{nullptr};
    // The controller calls in on its own thread while the test reads on another, so the methods
    // that touch the recorded calls or look up a name take this lock.
    std::mutex mutex;
    Strings calls;
    std::set<std::string> registered;
};

// Listens to the controller's answers and sends requests.
class CModeClient : public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver,
                    public MACI::CMsgMACRequestedSystemModeNotSet::CMsgMACRequestedSystemModeNotSetReceiver {
public:
    // Runs on the client's thread and keeps announcements and refusals in one list, so a test sees
    // their order as well as their content.
    void onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message) override
    {
        seen.push_back("changed " + std::to_string(message.getRunMode()) + "," + std::to_string(message.getSubMode()));
    }
    void onMsgMACRequestedSystemModeNotSet(const MACI::CMsgMACRequestedSystemModeNotSet& message) override
    {
        seen.push_back("not set " + std::to_string(message.getRunMode()) + "," + std::to_string(message.getSubMode()));
    }
    // Leaves the list empty, so every expectation covers just the answers since the take before
    // it.
    Strings take()
    {
        Strings taken;
        taken.swap(seen);
        return taken;
    }
    Strings seen;
};

// Runs the real controller on its own thread between a fake system manager and a listening client
// on another thread. A test sends a request, lets the controller's thread settle, reads what the
// system manager was asked, and then completes the change itself with finishChange().
class ModeController : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // Parameters and the announced pair of earlier tests are not known here.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        m_recorder.ignoreDrops();
        m_macThread = makeOwnerThread("MAC", 25);
        m_clientThread = makeOwnerThread("CLIENT", 15);
        m_controller = makeOn<MAC::CModeController>(m_macThread, "MAC", m_macThread);
        // The callback holds a pointer to the controller, so it is made second, and on the
        // controller's thread. The controller's initialisation later registers it as the mode
        // master.
        runOn(m_macThread, [&] { m_callback = std::make_unique<MAC::CChangeRunModeCB>(m_controller.get()); });
        m_recorder.watch(*m_controller);
        // Drops whatever watching has recorded so far, so that the sequences a test compares begin
        // with its own steps.
        m_recorder.take();
        m_client = makeOn<CModeClient>(m_clientThread);
    }
    void TearDown() override
    {
        destroyOn(m_clientThread, m_client);
        // The callback goes before the controller it points to. Both go on the controller's
        // thread, so neither can vanish while that thread is in the middle of serving one of their
        // events.
        runOn(m_macThread, [&] {
            m_callback.reset();
            m_controller.reset();
        });
        MessageThreadsFixture::TearDown();
    }

    // Every run mode may go to every run mode.
    void allowAll()
    {
        // Fills ten rows of ten entries, one row for each run mode that is left and one entry for
        // each that is entered. Run modes such as 10 or -1 therefore stay outside the list even
        // after this call.
        for (std::uint16_t from = 0; from < 10; ++from) {
            m_controller->getWhiteList().setEntry(from, std::vector<std::uint16_t>(10, 1));
        }
    }
    // Waits until the controller's thread has run an empty job, which gives it its turn with the
    // messages queued before. Without it a test would read the results while the request is still
    // waiting.
    void settle()
    {
        runOn(m_macThread, [] {});
    }
    // Starts the controller and brings it into (run, sub) through the first mode.
    void startIn(std::int32_t runMode, std::int32_t subMode)
    {
        // The order matters: initialise, ask for the first mode, then report the change as done.
        // Without that report the controller would stay in ChangingMode and refuse the requests of
        // the test. The takes drop the calls, answers and state lines of this start, so the test
        // sees only its own.
        runOn(m_macThread, [&] { m_controller->initialize(SYMI::CTokenRef()); });
        m_controller->enterInitialRunMode(runMode, subMode);
        settle();
        m_system.take();
        m_controller->onSystemManagerDone();
        settle();
        m_client->take();
        m_recorder.take();
    }
    // Lets the system manager finish the change it was asked for.
    void finishChange()
    {
        // The fake system manager never reports completion by itself, so each accepted change
        // needs this call before the next request can be accepted.
        m_controller->onSystemManagerDone();
        settle();
    }
    // The request goes out as a message, as other subsystems send it, and not as a direct call.
    // When this returns, the controller has had its turn, but an accepted change is still open.
    void request(std::int32_t runMode, std::int32_t subMode)
    {
        m_requests.sendMsgMACChangeSystemMode(runMode, subMode);
        settle();
    }

    CStateRecorder m_recorder;
    // As a member it exists before SetUp makes the controller, and it outlives the controller,
    // which TearDown removes.
    CFakeSystemMGR m_system;
    OMThread* m_macThread{nullptr};
    OMThread* m_clientThread{nullptr};
    std::unique_ptr<MAC::CModeController> m_controller;
    std::unique_ptr<MAC::CChangeRunModeCB> m_callback;
    std::unique_ptr<CModeClient> m_client;
    MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeSender m_requests;
};

TEST_F(ModeController, FirstModeThenAChangeUnderTheWhiteList_sequence)
{
    allowAll();
    runOn(m_macThread, [&] { m_controller->initialize(SYMI::CTokenRef()); });
    // Registering the mode master is part of the controller's initialisation, so it must have
    // happened before any mode is asked for.
    EXPECT_EQ(m_system.master, m_callback.get());
    m_controller->enterInitialRunMode(0, 0);
    settle();
    EXPECT_EQ(m_system.take(), (Strings{"change 0,0"}));
    finishChange();
    EXPECT_EQ(m_client->take(), (Strings{"changed 0,0"}));
    EXPECT_EQ(m_controller->getModeText(), "Sewing");

    request(1, 0);
    // The system manager is asked first. The client hears of the new mode after the change has
    // been reported as done.
    EXPECT_EQ(m_system.take(), (Strings{"change 1,0"}));
    finishChange();
    EXPECT_EQ(m_client->take(), (Strings{"changed 1,0"}));
    // The recorder has not been emptied since SetUp, so the list covers both changes. The first
    // mode goes from wait straight to ChangingMode, while the later change passes through
    // OkForModeChange.
    EXPECT_EQ(m_recorder.take(),
              (Strings{"Enter working", "Enter setInitialMode", "Enter wait", "Transition wait->ChangingMode",
                       "Exit wait", "Exit setInitialMode", "Enter ChangingMode", "Transition ChangingMode->InMode",
                       "Exit ChangingMode", "Enter InMode", "Transition InMode->OkForModeChange", "Exit InMode",
                       "Enter OkForModeChange", "Transition OkForModeChange->ChangingMode", "Exit OkForModeChange",
                       "Enter ChangingMode", "Transition ChangingMode->InMode", "Exit ChangingMode", "Enter InMode"}));
    // The start values of -1 are no valid mode, so the check would fail if the call left them
    // untouched. The announced pair is kept for the whole class of messages and not in the
    // controller, which is why SetUp resets it.
    std::int32_t run = -1;
    std::int32_t sub = -1;
    MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(run, sub);
    EXPECT_EQ(run, 1);
    EXPECT_EQ(sub, 0);
}

TEST_F(ModeController, AnEmptyWhiteListRefusesTheChangeWithAnError)
{
    // The first mode is entered although the white list is still empty: the list governs changes
    // between modes, not the start.
    startIn(0, 0);
    testing::internal::CaptureStdout();
    request(1, 0);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("MAC/Error/Default> Mode change from 'Sewing' to 'Embroidery' is not allowed!"),
              std::string::npos)
        << output;
    // The missing row of run mode 0, the mode being left, gets a line of its own besides the
    // refusal.
    EXPECT_NE(output.find("MACConfig: run mode is missing in config:0"), std::string::npos);
    // A refusal names the pair that was asked for, not the pair the machine stays in.
    EXPECT_EQ(m_client->take(), (Strings{"not set 1,0"}));
    EXPECT_TRUE(m_system.take().empty());
}

// Quilt motion and home have names but no subsystem serves them: even a
// white list that allows them refuses them with its Error line, and the
// machine stays in its mode.
TEST_F(ModeController, ARunModeNoSubsystemServesIsRefusedWhateverTheWhiteList)
{
    allowAll();
    startIn(0, 0);
    // The last two cases lie just outside the range on either side. Both are printed as
    // LAST_RUNMODE, while the answer to the client keeps the raw number, as in "not set -1,0".
    const struct {
        std::int32_t runMode;
        const char* line;
    } cases[] = {
        {SYMI::kRunModeQuiltMotion, "MAC/Error/Default> Mode change from 'Sewing' to 'QuiltMotion' is not allowed!"},
        {SYMI::kRunModeHome, "MAC/Error/Default> Mode change from 'Sewing' to 'Home' is not allowed!"},
        {10, "MAC/Error/Default> Mode change from 'Sewing' to 'LAST_RUNMODE' is not allowed!"},
        {-1, "MAC/Error/Default> Mode change from 'Sewing' to 'LAST_RUNMODE' is not allowed!"},
    };
    // A refused request leaves the machine in Sewing, so every case starts from the same mode
    // without a new start. The expected lines all name 'Sewing' as the mode being left.
    for (const auto& item : cases) {
        testing::internal::CaptureStdout();
        request(item.runMode, 0);
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_NE(output.find(item.line), std::string::npos) << output;
        EXPECT_EQ(m_client->take(), (Strings{"not set " + std::to_string(item.runMode) + ",0"}));
        EXPECT_TRUE(m_system.take().empty()) << item.runMode;
    }
    // An ordinary request afterwards shows that the refusals left no lock and no half-finished
    // change behind.
    request(2, 0);
    EXPECT_EQ(m_system.take(), (Strings{"change 2,0"}));
    finishChange();
    EXPECT_EQ(m_client->take(), (Strings{"changed 2,0"}));
}

// A sub-mode outside the table (the current-mode store's placeholder 207
// among them) is refused with the Error line and never entered.
TEST_F(ModeController, ASubModeOutsideTheTableIsRefusedAndNeverEntered)
{
    allowAll();
    startIn(0, 0);
    // The cases take the first number past the table, one below it and one far above it. The Error
    // line names the run mode asked for, so the last one reads 'Embroidery::LAST_SUBMODE' although
    // the machine is in Sewing.
    const struct {
        std::int32_t runMode;
        std::int32_t subMode;
        const char* line;
    } cases[] = {
        {0, SYMI::kSubModeCount,
         "MAC/Error/Default> Mode change from 'Sewing' to 'Sewing::LAST_SUBMODE' is not allowed!"},
        {0, -1, "MAC/Error/Default> Mode change from 'Sewing' to 'Sewing::LAST_SUBMODE' is not allowed!"},
        {1, 1000, "MAC/Error/Default> Mode change from 'Sewing' to 'Embroidery::LAST_SUBMODE' is not allowed!"},
    };
    for (const auto& item : cases) {
        testing::internal::CaptureStdout();
        request(item.runMode, item.subMode);
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_NE(output.find(item.line), std::string::npos) << output;
        EXPECT_EQ(m_client->take(),
                  (Strings{"not set " + std::to_string(item.runMode) + "," + std::to_string(item.subMode)}));
        EXPECT_TRUE(m_system.take().empty()) << item.subMode;
        EXPECT_EQ(m_controller->getSubMode(), 0);
    }
    // A mode is put on the stack when it is really left. If refusals pushed it too, a later
    // request for the previous mode would lead back to the mode the machine is already in.
    EXPECT_TRUE(m_controller->getStack().isEmpty());
    // The last sub-mode inside the table is accepted, so together with the first case the limit is
    // checked from both sides.
    request(0, SYMI::kSubModeCount - 1);
    EXPECT_EQ(m_system.take(), (Strings{"change 0," + std::to_string(SYMI::kSubModeCount - 1)}));
}

TEST_F(ModeController, TheCurrentPairIsAnsweredAtOnceWithoutAChange)
{
    allowAll();
    startIn(2, 17);
    // The pair is the one already set, so there is nothing to change. The client still gets an
    // answer, because a requester that waits for one would otherwise hear nothing.
    request(2, 17);
    EXPECT_EQ(m_client->take(), (Strings{"changed 2,17"}));
    EXPECT_TRUE(m_system.take().empty());
    // Asking for the current mode must not put it on the stack as its own predecessor.
    EXPECT_TRUE(m_controller->getStack().isEmpty());
}

TEST_F(ModeController, PreviousRunModeDropsTheModesOfTheCurrentRunMode)
{
    allowAll();
    startIn(0, 0);
    // Each finished change puts the mode it left on the stack: first 0,0 and then 1,0. With 1,1 as
    // the current mode the stack therefore holds two entries.
    request(1, 0);
    finishChange();
    request(1, 1);
    finishChange();
    m_client->take();
    ASSERT_EQ(m_controller->getStack().getSize(), 2U);

    MACI::CMsgMACChangeToPreviousRunMode::CMsgMACChangeToPreviousRunModeSender previousRunMode;
    previousRunMode.sendMsgMACChangeToPreviousRunMode();
    settle();
    // The first two calls come from the preparation, which did not empty the list. The last one is
    // the answer to the request: 1,0 lies on top of the stack but has the current run mode 1, so
    // it is dropped and 0,0 is taken.
    EXPECT_EQ(m_system.take(), (Strings{"change 1,0", "change 1,1", "change 0,0"}));
    finishChange();
    EXPECT_EQ(m_client->take(), (Strings{"changed 0,0"}));
    // Both entries are used up, the skipped one as well as the one that was entered.
    EXPECT_TRUE(m_controller->getStack().isEmpty());

    // Previous mode with an empty stack is refused; previous run mode is not answered.
    MACI::CMsgMACChangeToPreviousSystemMode::CMsgMACChangeToPreviousSystemModeSender previousMode;
    previousMode.sendMsgMACChangeToPreviousSystemMode();
    previousRunMode.sendMsgMACChangeToPreviousRunMode();
    settle();
    // There is no target to name, so the answer carries 10, which is no run mode, and the
    // placeholder sub-mode 207.
    EXPECT_EQ(m_client->take(), (Strings{"not set 10,207"}));
}

TEST_F(ModeController, PreviousModeTakesTheTopOfTheStack)
{
    allowAll();
    startIn(0, 0);
    request(1, 0);
    finishChange();
    request(1, 1);
    finishChange();
    m_system.take();
    m_client->take();
    MACI::CMsgMACChangeToPreviousSystemMode::CMsgMACChangeToPreviousSystemModeSender previousMode;
    previousMode.sendMsgMACChangeToPreviousSystemMode();
    settle();
    // The history is the same as in the test before, but here the top entry is taken as it is. The
    // result is 1,0, a mode of the same run mode, and not 0,0.
    EXPECT_EQ(m_system.take(), (Strings{"change 1,0"}));
}

TEST_F(ModeController, RequestsAreRefusedWhileLockedOrWhileAChangeRuns)
{
    allowAll();
    startIn(0, 0);
    {
        // The lock lasts as long as this object, so the inner block sets its length. Locking and
        // unlocking travel as messages, and the controller must settle after each before a request
        // can show the effect.
        MACI::CMsgMACLockSystemMode::CLockSystemMode lock;
        settle();
        request(1, 0);
        // The white list allows this change, so the refusal comes from the lock alone.
        EXPECT_EQ(m_client->take(), (Strings{"not set 1,0"}));
    }
    settle();
    // This change is accepted and deliberately left open, so that the next two requests meet a
    // controller in ChangingMode.
    request(1, 0);
    // The change runs: a second request is refused, not queued.
    request(3, 0);
    EXPECT_EQ(m_client->take(), (Strings{"not set 3,0"}));
    // The mode being entered asked for again is answered by the change: no
    // refusal, no warning.
    testing::internal::CaptureStdout();
    request(1, 0);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.find("is not possible while a mode-change is in progress"), std::string::npos) << output;
    // No answer goes out yet. The single announcement at the end of the change serves the first
    // request and its repetition alike.
    EXPECT_TRUE(m_client->take().empty());
    finishChange();
    EXPECT_EQ(m_client->take(), (Strings{"changed 1,0"}));

    // An unlock without a lock (a script or a host can send one) leaves the
    // mode unlocked and asserts nothing.
    MACI::CMsgMACLockSystemMode::CMsgMACLockSystemModeSender locks;
    locks.sendMsgMACLockSystemMode(false);
    settle();
    // The count stops at 0. If it went to -1, the next real lock would bring it to 0 and leave the
    // mode unlocked.
    EXPECT_EQ(m_controller->getLockCount(), 0);
    EXPECT_TRUE(assertions().empty());
}

// Requests arrive as messages faster than the controller takes them (a
// script or a host sends them in a loop): each would take an event from a
// pool of 8, and each refused one a "not set" answer from a pool of 8. Beyond
// the doors' share they are refused with the door's Error line, the first one
// changes the mode, and later requests work.
TEST_F(ModeController, AFloodOfRequestsIsRefusedAtTheDoorNotAtAnEmptyPool)
{
    allowAll();
    startIn(0, 0);
    // Each case names the sender and the start of the Error line its door prints. The three kinds
    // of request are checked separately because each has its own message and its own line.
    const struct {
        const char* name;
        std::function<void()> send;
        std::string refusal;
    } cases[] = {
        {"change",
         [] { MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeSender().sendMsgMACChangeSystemMode(1, 0); },
         "MAC/Error/Default> Mode change request refused"},
        {"previous mode",
         [] {
             MACI::CMsgMACChangeToPreviousSystemMode::CMsgMACChangeToPreviousSystemModeSender()
                 .sendMsgMACChangeToPreviousSystemMode();
         },
         "MAC/Error/Default> Previous mode request refused"},
        {"previous run mode",
         [] {
             MACI::CMsgMACChangeToPreviousRunMode::CMsgMACChangeToPreviousRunModeSender()
                 .sendMsgMACChangeToPreviousRunMode();
         },
         "MAC/Error/Default> Previous run mode request refused"},
    };
    // The cases build on each other. The first one ends in 1,0 with 0,0 on the stack, which gives
    // the previous mode request of the second case something to go back to.
    for (const auto& item : cases) {
        testing::internal::CaptureStdout();
        // Sent on the controller's own thread: every message is queued before
        // the first is served, and each served one queues its event behind them.
        runOn(m_macThread, [&] {
            // Twenty-four messages are three times what a pool of 8 can hold, so the limit is
            // reached in every case.
            for (int count = 0; count < 24; ++count) {
                item.send();
            }
        });
        settle();
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_NE(output.find(item.refusal), std::string::npos) << item.name << output;
        EXPECT_TRUE(assertions().empty()) << item.name;
        // Completes the change that a request of the flood may have begun. Left open, it would
        // have the next case refused for a running change instead of at the door.
        finishChange();
        m_system.take();
        m_client->take();
    }
    // One request after all three floods shows that the events they took have been given back.
    request(2, 0);
    EXPECT_EQ(m_system.take(), (Strings{"change 2,0"}));
    finishChange();
    EXPECT_EQ(m_client->take(), (Strings{"changed 2,0"}));
    EXPECT_TRUE(assertions().empty());
}

// Each request for the pair that is set already is answered at once with an
// announcement from a pool of 8. While the receivers are busy the
// announcements stay taken: beyond the pool's reserve the door's line stands
// for them, and the pool never runs empty.
TEST_F(ModeController, RequestsForTheCurrentPairAreAnsweredWhileTheAnnouncementsPoolHasRoom)
{
    allowAll();
    startIn(0, 0);
    // The pool belongs to the message class and not to the controller, so every announcement sent
    // anywhere in the program takes from it.
    MMU::CUntypedMemPool& pool = MACI::CMsgMACSystemModeChanged::getClassPool();
    OMOSEventFlag& release = makeFlag();
    // The client's thread blocks in this job until the flag is signalled. Announcements for the
    // client queue up behind it and keep their blocks, which is what brings the pool down to its
    // reserve.
    postTo(m_clientThread, [&release] { release.wait(); });

    // The door's line (one a second, for every earlier test too) is not
    // looked at: the answers that went and the pool tell.
    testing::internal::CaptureStdout();
    // Each request settles before the next one is sent, so the requests themselves do not pile up.
    // What runs short here is the pool of the answers.
    for (int count = 0; count < 24; ++count) {
        request(0, 0);
    }
    testing::internal::GetCapturedStdout();
    // The equality shows both sides of the rule: answers go out as long as there is room above the
    // reserve, and none takes a block out of the reserve.
    EXPECT_EQ(pool.getFreeCount(), TCSI::COutsideDoor::reserveOf(pool));
    EXPECT_FALSE(pool.wasEmptyReported());

    // The empty job is queued behind the waiting announcements, so when it has run, the client has
    // received all of them.
    release.signal();
    runOn(m_clientThread, [] {});
    const Strings answers = m_client->take();
    // Every block above the reserve became one answer. With a pool of 8 and a reserve of 2, for
    // example, 6 of the 24 requests would be answered.
    EXPECT_EQ(answers.size(), pool.getCount() - TCSI::COutsideDoor::reserveOf(pool));
    // Builds a list of the same length that holds nothing but this text, so no other answer may
    // have slipped in.
    EXPECT_EQ(answers, Strings(answers.size(), "changed 0,0"));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(ModeController, StitchRegulatorSubModeIsRemembered)
{
    allowAll();
    startIn(0, 0);
    request(6, 0);
    // Nothing is remembered yet, so sub-mode 0 is passed on as it was asked for.
    EXPECT_EQ(m_system.take(), (Strings{"change 6,0"}));
    finishChange();
    // Changing to 6,5 inside the run mode is what sets the remembered sub-mode. The next change
    // leaves run mode 6, so that it has to be entered anew.
    request(6, 5);
    finishChange();
    request(0, 0);
    finishChange();
    m_system.take();
    request(6, 0);
    // The request says 6,0, but 5 was the last sub-mode in run mode 6 and takes the place of the
    // 0.
    EXPECT_EQ(m_system.take(), (Strings{"change 6,5"}));
    finishChange();
}

// The regulator's foot put on or taken off while a change runs (the start's
// first change here, the foot's own change back): the request the foot makes
// is refused while the change runs, and the controller asks again as the
// change ends, so the machine follows the foot. Foot changes in the mode
// they ask for ask nothing.
TEST_F(ModeController, AFootChangedWhileAChangeRuns_isFollowedOnceTheChangeEnds_sequence)
{
    allowAll();
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender foot;
    // Parameter 248 tells whether the regulator's foot is on. It is sent from the client's thread,
    // and the controller settles afterwards, so its reaction is complete when the helper returns.
    const auto footInstalled = [&](bool installed) {
        runOn(m_clientThread, [&] {
            foot.sendMsgPARParameterChanged(
                PARI::CParameterRef(new PARI::CParameter(248, new PARI::CVariant(installed))));
        });
        settle();
    };
    runOn(m_macThread, [&] { m_controller->initialize(SYMI::CTokenRef()); });
    m_controller->enterInitialRunMode(0, 0);
    // The first change is asked for but not completed, so the foot is put on while the controller
    // is in ChangingMode.
    settle();
    EXPECT_EQ(m_system.take(), (Strings{"change 0,0"}));

    testing::internal::CaptureStdout();
    footInstalled(true);
    const std::string output = testing::internal::GetCapturedStdout();
    // No client sent this request. The controller itself asks for 6,6 in answer to the foot, and
    // is refused by the same rule as any other requester.
    EXPECT_NE(output.find("Mode Change to StitchRegulator::StitchRegulatorZRGSewing is not possible while a "
                          "mode-change is in progress"),
              std::string::npos)
        << output;
    EXPECT_EQ(m_client->take(), (Strings{"not set 6,6"}));
    EXPECT_TRUE(m_system.take().empty());

    // Ending the change does two things: it announces 0,0 and, because the foot now asks for
    // another mode, starts the change to 6,6.
    finishChange();
    EXPECT_EQ(m_client->take(), (Strings{"changed 0,0"}));
    EXPECT_EQ(m_system.take(), (Strings{"change 6,6"}));

    // Taken off again before the regulator's mode is entered.
    footInstalled(false);
    EXPECT_TRUE(m_system.take().empty());
    finishChange();
    // The refusal stands first because the foot came off while 6,6 was still being entered. That
    // change is not broken off: 6,6 is entered and announced, and only then is the way back begun.
    EXPECT_EQ(m_client->take(), (Strings{"not set 0,0", "changed 6,6"}));
    EXPECT_EQ(m_system.take(), (Strings{"change 0,0"}));
    finishChange();
    EXPECT_EQ(m_client->take(), (Strings{"changed 0,0"}));
    // In the mode the foot asks for, its state changes nothing.
    footInstalled(false);
    // The foot is off and the machine is already in 0,0, so there is neither a change nor the
    // answer a request for the current pair would get.
    EXPECT_TRUE(m_system.take().empty());
    EXPECT_TRUE(m_client->take().empty());
    EXPECT_EQ(m_controller->getRunMode(), 0);
}

// A request that comes before the first mode is entered (a host right after the start) is refused, and the
// console says why: the host's script fails with a reason to read, not silently.
TEST_F(ModeController, ARequestBeforeTheFirstMode_isRefusedWithItsWarning)
{
    allowAll();
    // Initialised but without a first mode, the controller has no mode to leave. The white list is
    // filled, so it cannot be the cause of the refusal.
    runOn(m_macThread, [&] { m_controller->initialize(SYMI::CTokenRef()); });
    testing::internal::CaptureStdout();
    request(1, 0);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(m_client->take(), (Strings{"not set 1,0"}));
    EXPECT_NE(output.find("is not possible before the first mode is entered"), std::string::npos) << output;
    EXPECT_TRUE(m_system.take().empty());
}

TEST_F(ModeController, UICalibrationAsFirstModeIsNotAnnouncedAndTheNextFirstModeIs)
{
    runOn(m_macThread, [&] { m_controller->initialize(SYMI::CTokenRef()); });
    // The white list is empty in this test, and both first modes are entered all the same.
    m_controller->enterInitialRunMode(5, 0);
    settle();
    finishChange();
    // Run mode 5 is finished, yet the client hears nothing. An announcement here would tell the
    // listeners that the start is over while the real first mode is still to come.
    EXPECT_TRUE(m_client->take().empty());
    // A second first mode is accepted after run mode 5. It takes the usual way, with a change and
    // then an announcement.
    m_controller->enterInitialRunMode(0, 0);
    settle();
    finishChange();
    // The calls were not taken in between, so the list holds both first modes in their order.
    EXPECT_EQ(m_system.take(), (Strings{"change 5,0", "change 0,0"}));
    EXPECT_EQ(m_client->take(), (Strings{"changed 0,0"}));
    EXPECT_TRUE(m_controller->isInMode());
}

TEST_F(ModeController, TheCalibrationsEndInUICalibration_entersTheInitialMode_sequence)
{
    allowAll();
    startIn(0, 0);
    request(5, 0);
    finishChange();
    m_system.take();
    m_client->take();
    m_recorder.take();
    // The name is resolved when the initial mode is asked for: "Service" becomes 2,0.
    m_controller->setConfiguredRunMode("Service");
    MACI::CMsgMACEnterInitialMode::CMsgMACEnterInitialModeSender().sendMsgMACEnterInitialMode();
    settle();
    EXPECT_EQ(m_system.take(), (Strings{"change 2,0"}));
    finishChange();
    EXPECT_EQ(m_client->take(), (Strings{"changed 2,0"}));
    // Leaving the calibration is an ordinary change for the state machine, through OkForModeChange
    // and ChangingMode, and not a return to setInitialMode.
    EXPECT_EQ(m_recorder.take(),
              (Strings{"Transition InMode->OkForModeChange", "Exit InMode", "Enter OkForModeChange",
                       "Transition OkForModeChange->ChangingMode", "Exit OkForModeChange", "Enter ChangingMode",
                       "Transition ChangingMode->InMode", "Exit ChangingMode", "Enter InMode"}));
}

TEST_F(ModeController, TheInitialModeRequest_outsideUICalibrationOrWhileLocked_changesNothing)
{
    allowAll();
    startIn(1, 0);
    // The machine is in 1,0. The message counts in run mode 5, so here it does not even cause a
    // state transition.
    MACI::CMsgMACEnterInitialMode::CMsgMACEnterInitialModeSender().sendMsgMACEnterInitialMode();
    settle();
    EXPECT_TRUE(m_system.take().empty());
    EXPECT_TRUE(m_recorder.take().empty());

    request(5, 0);
    finishChange();
    m_system.take();
    m_client->take();
    // The machine is now in run mode 5, where the same message would normally lead on. Only the
    // lock is different, so the lock is what holds it back.
    MACI::CMsgMACLockSystemMode::CMsgMACLockSystemModeSender().sendMsgMACLockSystemMode(true);
    settle();
    MACI::CMsgMACEnterInitialMode::CMsgMACEnterInitialModeSender().sendMsgMACEnterInitialMode();
    settle();
    EXPECT_TRUE(m_system.take().empty());
    EXPECT_EQ(m_controller->getRunMode(), 5);
    EXPECT_TRUE(m_controller->isInMode());
}

TEST(ModeControllerInitialMode, theFootWins_elseTheConfiguredRunMode_elseSewing)
{
    // The four results show the order of precedence. The foot gives 6,6 even with a configured
    // name, and a usable name gives its run mode with sub-mode 0.
    EXPECT_EQ(MAC::CModeController::chooseInitialMode(true, "Service"), (MAC::SModePair{6, 6}));
    EXPECT_EQ(MAC::CModeController::chooseInitialMode(false, "Service"), (MAC::SModePair{2, 0}));
    // UICalibration is a known run mode but is not taken as the initial one. Otherwise the end of
    // the calibration could lead straight back into it.
    EXPECT_EQ(MAC::CModeController::chooseInitialMode(false, "UICalibration"), (MAC::SModePair{0, 0}));
    EXPECT_EQ(MAC::CModeController::chooseInitialMode(false, "Nonsense"), (MAC::SModePair{0, 0}));
}

TEST_F(ModeController, TerminationFromInModeAsksTheSystemManager)
{
    // The white list stays empty, which shows that a termination does not depend on it.
    startIn(0, 0);
    m_controller->requestTermination();
    settle();
    EXPECT_EQ(m_system.take(), (Strings{"terminate"}));
    // The controller counts as terminated once it has asked the system manager. The fake one never
    // reports back, and no report is needed for this.
    EXPECT_TRUE(m_controller->isTerminated());
}

// Stands for the main drive: records every ban and lifting that reaches it
// and answers a ban with the State the test chose (1: a move is in progress).
class CDriveStandIn : public UMSI::CMsgUMSDisableStart::CMsgUMSDisableStartReceiver,
                      public UMSI::CMsgUMSDisableStartResult::CMsgUMSDisableStartResultSender {
public:
    // Runs on the drive's thread while the test sets the answer and takes the list from its own,
    // hence the lock. A lifting is recorded but not answered.
    void onMsgUMSDisableStart(const UMSI::CMsgUMSDisableStart& message) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_seen.push_back(message.getSet() ? "ban" : "lift");
        if (message.getSet()) {
            // The answer carries the sequence number of the ban it belongs to. State 1 means a
            // move is in progress, State 0 an idle drive.
            sendMsgUMSDisableStartResult(m_moving ? 1 : 0, static_cast<std::int32_t>(message.getSequenceNumber()));
        }
    }
    // Takes effect with the next ban. One that has been answered already keeps its answer.
    void setMoving(bool moving)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_moving = moving;
    }
    Strings take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        Strings taken;
        taken.swap(m_seen);
        return taken;
    }

private:
    std::mutex m_lock;
    bool m_moving{false};
    Strings m_seen;
};

// Adds a drive that answers the controller's bans. A change now needs two more steps, the drive's
// answer and the controller's reaction to it, before the system manager is asked.
class ModeControllerWithDrive : public ModeController {
protected:
    void SetUp() override
    {
        ModeController::SetUp();
        m_driveThread = makeOwnerThread("UMS", 13);
        m_drive = makeOn<CDriveStandIn>(m_driveThread);
    }
    void TearDown() override
    {
        // The drive leaves before the controller, on its own thread, so it cannot answer a
        // controller that is already gone.
        destroyOn(m_driveThread, m_drive);
        ModeController::TearDown();
    }
    // Lets the drive answer and the controller take the answer.
    void settleWithDrive()
    {
        // The order follows the messages. The controller has sent its ban by now, the drive's
        // thread serves it and sends the answer, and then the controller's thread takes that
        // answer.
        runOn(m_driveThread, [] {});
        settle();
    }

    OMThread* m_driveThread{nullptr};
    std::unique_ptr<CDriveStandIn> m_drive;
};

TEST_F(ModeControllerWithDrive, AChangeBansTheStart_waitsForTheIdleDrive_andLiftsTheBanInTheNewMode_sequence)
{
    allowAll();
    startIn(0, 0);
    request(1, 0);
    settleWithDrive();
    EXPECT_EQ(m_system.take(), (Strings{"change 1,0"}));
    finishChange();
    settleWithDrive();
    EXPECT_EQ(m_client->take(), (Strings{"changed 1,0"}));
    // The list was not emptied after startIn, so the single ban and lifting also show that
    // entering the first mode sent none.
    EXPECT_EQ(m_drive->take(), (Strings{"ban", "lift"}));
    // The last state is kept for the whole message class. It must end as lifted, or the start
    // would stay disabled in the new mode.
    EXPECT_FALSE(UMSI::CMsgUMSDisableStart::getLastDisableState());
    EXPECT_EQ(m_recorder.take(),
              (Strings{"Transition InMode->OkForModeChange", "Exit InMode", "Enter OkForModeChange",
                       "Transition OkForModeChange->ChangingMode", "Exit OkForModeChange", "Enter ChangingMode",
                       "Transition ChangingMode->InMode", "Exit ChangingMode", "Enter InMode"}));
}

TEST_F(ModeControllerWithDrive, AMovingDriveRefusesTheChange_theModeStays_andTheBanIsLifted_sequence)
{
    allowAll();
    startIn(0, 0);
    // Must be set before the request, since the drive answers the ban as soon as it receives it.
    m_drive->setMoving(true);
    testing::internal::CaptureStdout();
    request(1, 0);
    settleWithDrive();
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("MAC/Warning/Default> Can't switch mode (main motor is running)"), std::string::npos)
        << output;
    EXPECT_TRUE(m_system.take().empty());
    EXPECT_EQ(m_client->take(), (Strings{"not set 1,0"}));
    // The ban is lifted after a refusal too. The machine stays in its old mode, and that mode must
    // be able to start again.
    EXPECT_EQ(m_drive->take(), (Strings{"ban", "lift"}));
    EXPECT_EQ(m_controller->getRunMode(), 0);
    // The refusal arrives in OkForModeChange, before ChangingMode is entered. The system manager
    // has heard nothing yet, so there is nothing to undo.
    EXPECT_EQ(m_recorder.take(),
              (Strings{"Transition InMode->OkForModeChange", "Exit InMode", "Enter OkForModeChange",
                       "Transition OkForModeChange->InMode", "Exit OkForModeChange", "Enter InMode"}));

    // Once the drive stands the same request goes through.
    m_drive->setMoving(false);
    request(1, 0);
    settleWithDrive();
    EXPECT_EQ(m_system.take(), (Strings{"change 1,0"}));
    finishChange();
    settleWithDrive();
    EXPECT_EQ(m_drive->take(), (Strings{"ban", "lift"}));
}

TEST_F(ModeControllerWithDrive, AMovingDriveRefusesTheTermination_anIdleOneLetsItGo)
{
    startIn(0, 0);
    m_drive->setMoving(true);
    testing::internal::CaptureStdout();
    // A termination takes the same precaution as a mode change: ban the start, wait for the
    // drive's answer, and go on only if the drive is idle.
    m_controller->requestTermination();
    settleWithDrive();
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("MAC/Warning/Default> Can't terminate (main motor is running)"), std::string::npos) << output;
    EXPECT_TRUE(m_system.take().empty());
    EXPECT_TRUE(m_controller->isInMode());
    EXPECT_EQ(m_drive->take(), (Strings{"ban", "lift"}));

    m_drive->setMoving(false);
    m_controller->requestTermination();
    settleWithDrive();
    // The refused termination left no trace, so the same call succeeds once the drive stands.
    EXPECT_EQ(m_system.take(), (Strings{"terminate"}));
    EXPECT_TRUE(m_controller->isTerminated());
    EXPECT_EQ(m_drive->take(), (Strings{"ban", "lift"}));
}

// An answer made by a script or a host outside a change changes nothing; one
// with a State the drive never sends is an Error line.
TEST_F(ModeControllerWithDrive, AnswersOutsideAChangeAreIgnored_andAnUnknownStateIsReported)
{
    startIn(0, 0);
    UMSI::CMsgUMSDisableStartResult::CMsgUMSDisableStartResultSender host;
    testing::internal::CaptureStdout();
    // Both answers arrive while the controller is in InMode and waits for none. State 1 would
    // refuse a change if one were under way; here the mode stays as it is.
    runOn(m_clientThread, [&] {
        host.sendMsgUMSDisableStartResult(1, 0);
        host.sendMsgUMSDisableStartResult(7, 0);
    });
    settle();
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("MAC/Error/Default> CMsgUMSDisableStartResult with State 7 ignored"), std::string::npos)
        << output;
    EXPECT_TRUE(m_controller->isInMode());
    EXPECT_TRUE(assertions().empty());
}

// Keeps one entry for each welcome message, so the length of the list tells whether the welcome
// was shown at all.
class CWelcomeListener : public MACI::CMsgMACSystemInitialized::CMsgMACSystemInitializedReceiver {
public:
    void onMsgMACSystemInitialized(const MACI::CMsgMACSystemInitialized& message) override
    {
        seen.push_back(message.getWelcomeText());
    }
    Strings seen;
};

// The panel keys of the two start-up functions: 28 the calibration key, 29
// the service key.
constexpr std::int32_t kCalibrationKeyCode = 5;
// The code of the panel key itself, which the map below ties to function 29. A test can send the
// key state with this code or fire the function number directly.
constexpr std::int32_t kServiceKeyCode = 2;

// Builds the smallest map the start-up keys need, with one single-key entry for each function. The
// entries are made anew for each call because the map takes them over.
VFM::CKeyCodeMap::Entries makeStartupKeyEntries()
{
    VFM::CKeyCodeMap::Entries entries;
    entries.push_back(std::make_unique<VFM::CKeyCodeMapEntry>(28, std::vector<std::uint16_t>{kCalibrationKeyCode}, true,
                                                              0, std::vector<std::uint16_t>{}));
    entries.push_back(std::make_unique<VFM::CKeyCodeMapEntry>(29, std::vector<std::uint16_t>{kServiceKeyCode}, true, 0,
                                                              std::vector<std::uint16_t>{}));
    return entries;
}

// The investigation on the manual clock, with the controller started and
// no autorun file (no file access is installed).
class StartupInvestigation : public ModeController {
protected:
    void SetUp() override
    {
        ModeController::SetUp();
        // The map is made before the investigator, whose keys are looked up by their function
        // numbers when it is initialised.
        ASSERT_NE(VFM::CKeyCodeMap::createInstance(makeStartupKeyEntries()), nullptr);
        runOn(m_macThread, [&] { m_controller->initialize(SYMI::CTokenRef()); });
        m_investigator = makeOn<MAC::CStartupModeInvestigator>(m_macThread, m_controller.get(), nullptr, m_macThread);
        // The system manager's report reaches the investigator through this callback. The pointer
        // is not owned, so TearDown clears it before the investigator goes.
        m_callback->setInvestigator(m_investigator.get());
        m_welcome = makeOn<CWelcomeListener>(m_clientThread);
        // The labels keep three state machines apart in one recorder, and linesOf() picks out the
        // lines of one of them.
        m_recorder.watch(*m_investigator, "SMI");
        m_recorder.watch(m_investigator->getServiceKey(), "Service");
        m_recorder.watch(m_investigator->getCalibrationKey(), "Calibration");
        // At this point the investigator exists but has not registered its keys, so a subclass can
        // bring about a state that was there before the machine started.
        beforeInitialize();
        runOn(m_macThread, [&] { m_investigator->initialize(SYMI::CTokenRef()); });
        m_recorder.take();
    }
    void TearDown() override
    {
        destroyOn(m_clientThread, m_welcome);
        m_callback->setInvestigator(nullptr);
        destroyOn(m_macThread, m_investigator);
        // Sends both keys as released, so a test that held one does not leave a pressed key behind
        // for the next start. This happens while the map still exists.
        for (std::int32_t key : {kCalibrationKeyCode, kServiceKeyCode}) {
            m_keys.sendMsgKICKeyStateChanged(key, false);
        }
        settle();
        VFM::CKeyCodeMap::destroyInstance();
        // The condition items are kept for the whole message class. Without the reset, an
        // embroidery module reported missing in one test would still be missing in the next.
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
        ModeController::TearDown();
    }
    // Runs after the investigator is made and before its initialisation.
    virtual void beforeInitialize() {}

    // Stands for a pressed key by sending its function number directly, without going through the
    // key map.
    void fire(std::int32_t function)
    {
        VFMI::CMsgVFMVirtualFunction::CMsgVFMVirtualFunctionSender sender;
        sender.sendMsgVFMVirtualFunction(function);
        settle();
    }
    // The investigation from the system manager's report to its end on the
    // manual clock; the changes the system manager was asked for.
    Strings investigate()
    {
        // The controller's thread must settle before the clock moves, because the welcome timer is
        // started there. A start that shows no welcome has decided by then, and the advance
        // changes nothing for it.
        m_callback->onSystemReady();
        settle();
        advance(MAC::CStartupModeInvestigator::kWelcomeMs);
        settle();
        return m_system.take();
    }
    Strings linesOf(const std::string& label)
    {
        Strings lines;
        // The take empties the recorder, so the lines of the other labels are lost with it. Two
        // labels cannot be read from the same stretch of a test.
        for (const std::string& line : m_recorder.take()) {
            // A match at position 0 means the line starts with the label. From "SMI: Enter
            // WelcomeScreen" the colon and the space are cut off as well, which leaves "Enter
            // WelcomeScreen".
            if (line.rfind(label + ": ", 0) == 0) {
                lines.push_back(line.substr(label.size() + 2));
            }
        }
        return lines;
    }
    Strings investigatorLines() { return linesOf("SMI"); }

    std::unique_ptr<MAC::CStartupModeInvestigator> m_investigator;
    std::unique_ptr<CWelcomeListener> m_welcome;
    KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedSender m_keys;
};

TEST_F(StartupInvestigation, PlainStartShowsTheWelcomeAndEntersSewingAfter800ms_sequence)
{
    m_callback->onSystemReady();
    settle();
    EXPECT_EQ(m_welcome->seen, (Strings{""}));
    // One millisecond short of the time nothing may be asked, and the next one brings the change,
    // so the timer is pinned to exactly 800.
    advance(799);
    settle();
    EXPECT_TRUE(m_system.take().empty());
    advance(1);
    settle();
    EXPECT_EQ(m_system.take(), (Strings{"change 0,0"}));
    EXPECT_TRUE(m_investigator->isDone());
    // With no provider installed, the update and the production test are passed through without a
    // wait. StitchRegulator is left at once too, so the welcome timer is the only delay of a plain
    // start.
    EXPECT_EQ(investigatorLines(),
              (Strings{"Transition StartingUp->AutomaticUpdate", "Exit StartingUp", "Enter AutomaticUpdate",
                       "Transition AutomaticUpdate->ProductionTest", "Exit AutomaticUpdate", "Enter ProductionTest",
                       "Transition ProductionTest->WelcomeScreen", "Exit ProductionTest", "Enter WelcomeScreen",
                       "Timeout WelcomeScreen@800", "Transition WelcomeScreen->StitchRegulator", "Exit WelcomeScreen",
                       "Enter StitchRegulator", "Transition StitchRegulator->InvestigationDone", "Exit StitchRegulator",
                       "Exit Working", "Enter InvestigationDone"}));
}

TEST_F(StartupInvestigation, TheUserInterfaceEndsTheWelcomeEarly_andTheConfiguredRunModeIsTaken)
{
    m_investigator->setConfiguredRunMode("Setup");
    m_callback->onSystemReady();
    settle();
    MACI::CMsgMACEnterInitialMode::CMsgMACEnterInitialModeSender ui;
    // The clock is not advanced in this test, so it is this message and not the timer that ends
    // the welcome.
    ui.sendMsgMACEnterInitialMode();
    settle();
    EXPECT_EQ(m_system.take(), (Strings{"change 3,0"}));
}

TEST_F(StartupInvestigation, AnInstalledStitchRegulatorFootWins)
{
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender foot;
    // The foot is reported before the investigation starts. Its state is remembered until
    // StitchRegulator is reached after the welcome, and then gives 6,6.
    foot.sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(248, new PARI::CVariant(true))));
    settle();
    m_callback->onSystemReady();
    settle();
    advance(800);
    settle();
    EXPECT_EQ(m_system.take(), (Strings{"change 6,6"}));
}

// A configured name of another case, or of a run mode no subsystem serves.
class ConfiguredRunModeNotTaken : public StartupInvestigation, public ::testing::WithParamInterface<const char*> {};

TEST_P(ConfiguredRunModeNotTaken, givesSewing)
{
    // The name is set before the investigation, as in the test with "Setup", so the spelling or
    // the mode itself is the only thing that differs.
    m_investigator->setConfiguredRunMode(GetParam());
    m_callback->onSystemReady();
    settle();
    advance(800);
    settle();
    EXPECT_EQ(m_system.take(), (Strings{"change 0,0"}));
}

// "setup" differs from the accepted "Setup" only in its first letter, which shows that the
// comparison minds the case.
INSTANTIATE_TEST_SUITE_P(Names, ConfiguredRunModeNotTaken, ::testing::Values("setup", "QuiltMotion", "Home"));

// Providers that answer the start-up question at once with a wish.
class CUpdateWish : public AUCI::IAUCPreferredModeProvider {
public:
    void askPreferredMode(AUCI::IAUCPreferredModeCB& callback) override
    {
        // The sub-mode comes before the run mode in this call: 3, 2 leads to "change 2,3".
        callback.automaticUpdateRequested(true, 3, 2);
    }
};

class CProductionTestWish : public SRCI::IPTCPreferredModeProvider {
public:
    void askPreferredMode(SRCI::IPTCPreferredModeCB& callback) override
    {
        // The same order as for the update: 0, 4 leads to "change 4,0".
        callback.productionTestRequested(true, 0, 4);
    }
};

// What comes before the investigation, and the first mode it chooses.
struct SStartCase {
    const char* name;
    // Takes the base fixture because StartupDecision is declared further down. The entries of the
    // table cast back to it, which holds since only StartupDecision runs them.
    std::function<void(StartupInvestigation&)> before;
    Strings changes;
    // True if the start is expected to show the welcome once, false if the decision is made
    // without it.
    bool welcome;
};

class StartupDecision : public StartupInvestigation, public ::testing::WithParamInterface<std::size_t> {
public:
    static const std::vector<SStartCase>& cases();
    // The functions in the table are no members of the fixture and cannot reach its protected
    // parts, so this method and the next one open up what they need.
    void fireFunction(std::int32_t function) { fire(function); }
    CFakeSystemMGR& system() { return m_system; }
};

const std::vector<SStartCase>& StartupDecision::cases()
{
    // Built at the first call, which already happens while the test suite is registered, before
    // main runs. A static member could still be unset at that point.
    static const std::vector<SStartCase> table = {
        {"service key: Service, Idle, no welcome",
         [](StartupInvestigation& t) { static_cast<StartupDecision&>(t).fireFunction(29); },
         {"change 2,1"},
         false},
        {"both keys: the service key wins",
         [](StartupInvestigation& t) {
             // The calibration key is fired first, so the service key does not win merely by being
             // the earlier one.
             static_cast<StartupDecision&>(t).fireFunction(28);
             static_cast<StartupDecision&>(t).fireFunction(29);
         },
         {"change 2,1"},
         false},
        {"calibration key without a user interface that calibrates: the plain start",
         [](StartupInvestigation& t) { static_cast<StartupDecision&>(t).fireFunction(28); },
         {"change 0,0"},
         true},
        {"embroidery subsystem and no module state yet: Embroidery",
         [](StartupInvestigation& t) { static_cast<StartupDecision&>(t).system().registered.insert("EBY"); },
         {"change 1,0"},
         true},
        {"embroidery subsystem without its module: Sewing",
         [](StartupInvestigation& t) {
             static_cast<StartupDecision&>(t).system().registered.insert("EBY");
             CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender items;
             // Reports the module as absent. The case before sends no state at all and gets
             // Embroidery, so a missing report and a reported absence have different results.
             items.sendMsgCCVConditionItemStateChanged(CCVI::kAttachEmbroideryModule, false, false);
         },
         {"change 0,0"},
         true},
        {"module state without the embroidery subsystem: Sewing",
         [](StartupInvestigation& t) { static_cast<StartupDecision&>(t).system().registered.insert("UMS"); },
         {"change 0,0"},
         true},
    };
    return table;
}

TEST_P(StartupDecision, theFirstModeFollowsKeysAndSubsystems)
{
    const SStartCase& test = cases()[GetParam()];
    SCOPED_TRACE(test.name);
    // Runs after SetUp, when the investigator is initialised and its keys are registered, and
    // before the system manager's report starts the decision.
    test.before(*this);
    EXPECT_EQ(investigate(), test.changes);
    EXPECT_EQ(m_welcome->seen.size(), test.welcome ? 1U : 0U);
    EXPECT_TRUE(m_investigator->isDone());
    // Both keys are given up at the end of every investigation, whichever key or subsystem decided
    // it.
    EXPECT_TRUE(m_investigator->getServiceKey().isDeinitialized());
    EXPECT_TRUE(m_investigator->getCalibrationKey().isDeinitialized());
}

// The range ends before its upper bound, so the indices are those of the table, and a new case is
// picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Cases, StartupDecision, ::testing::Range<std::size_t>(0, StartupDecision::cases().size()));

TEST_F(StartupInvestigation, AnInstalledAutomaticUpdateIsAskedFirstAndItsWishWins)
{
    CUpdateWish update;
    CProductionTestWish productionTest;
    // The providers are local objects and are registered by pointer, so both must be withdrawn
    // before the test returns.
    AUCI::IAUCPreferredModeProvider::setInstance(&update);
    SRCI::IPTCPreferredModeProvider::setInstance(&productionTest);
    // All three wishes are present at once: update, production test and service key. The result
    // 2,3 can come only from the update.
    fire(29);
    EXPECT_EQ(investigate(), (Strings{"change 2,3"}));
    AUCI::IAUCPreferredModeProvider::clearInstance(&update);
    SRCI::IPTCPreferredModeProvider::clearInstance(&productionTest);
    // The update's wish leads straight to InvestigationDone. ProductionTest is not entered, so the
    // second provider is never asked.
    EXPECT_EQ(investigatorLines(), (Strings{"Transition StartingUp->AutomaticUpdate", "Exit StartingUp",
                                            "Enter AutomaticUpdate", "Transition AutomaticUpdate->InvestigationDone",
                                            "Exit AutomaticUpdate", "Exit Working", "Enter InvestigationDone"}));
}

TEST_F(StartupInvestigation, AnInstalledProductionTestIsAskedBeforeTheKeys)
{
    CProductionTestWish productionTest;
    fire(29);
    SRCI::IPTCPreferredModeProvider::setInstance(&productionTest);
    // The service key would have given 2,1. The wish for 4,0 is taken first, and the keys no
    // longer matter.
    EXPECT_EQ(investigate(), (Strings{"change 4,0"}));
    SRCI::IPTCPreferredModeProvider::clearInstance(&productionTest);
    EXPECT_EQ(investigatorLines(),
              (Strings{"Transition StartingUp->AutomaticUpdate", "Exit StartingUp", "Enter AutomaticUpdate",
                       "Transition AutomaticUpdate->ProductionTest", "Exit AutomaticUpdate", "Enter ProductionTest",
                       "Transition ProductionTest->InvestigationDone", "Exit ProductionTest", "Exit Working",
                       "Enter InvestigationDone"}));
    EXPECT_TRUE(m_welcome->seen.empty());
}

TEST_F(StartupInvestigation, TheServiceKeyIsRememberedUntilTheKeysAreDeinitialised_sequence)
{
    fire(29);
    EXPECT_TRUE(m_investigator->getServiceKey().isPressed());
    EXPECT_FALSE(m_investigator->getCalibrationKey().isPressed());
    // Reading the lines here also empties the recorder, so the next look at this label shows only
    // what the investigation did to the key.
    EXPECT_EQ(linesOf("Service"), (Strings{"Transition NotPressed->Pressed", "Exit NotPressed", "Enter Pressed"}));
    EXPECT_EQ(investigate(), (Strings{"change 2,1"}));
    // Pressed lies inside Working, so leaving for Deinitialized exits the inner state first and
    // then the outer one.
    EXPECT_EQ(linesOf("Service"),
              (Strings{"Transition Working->Deinitialized", "Exit Pressed", "Exit Working", "Enter Deinitialized"}));
    // Unregistered: the key fires no more.
    fire(29);
    EXPECT_TRUE(linesOf("Service").empty());
}

// A signal during the start ends the machine right after the start's
// decision: the keys' de-initialisations of the decision still wait when the
// termination sends its own (the keys', the investigator's, the observer's).
// All six fit the pool of `evMACDeInit` above its low mark, so such a start
// reports no low pool.
TEST_F(StartupInvestigation, aTerminationRightAfterTheDecision_keepsTheDeInitPoolAboveItsLowMark)
{
    // The pool is shared by all events of this class, so the test measures the difference to the
    // free count at its start and does not rely on a fixed number.
    MMU::CUntypedMemPool& pool = MAC::evMACDeInit::getClassPool();
    const std::uint32_t freeBefore = pool.getFreeCount();
    std::uint32_t freeAtPeak = 0;
    // On the investigator's thread, which takes none of them meanwhile.
    runOn(m_macThread, [&] {
        // These two calls stand for the decision's events. The investigator's own call adds one
        // event for itself and one for each key, and the observer's makes the sixth.
        m_investigator->getServiceKey().deinitialize(SYMI::CTokenRef());
        m_investigator->getCalibrationKey().deinitialize(SYMI::CTokenRef());
        m_investigator->deinitialize(SYMI::CTokenRef());
        // The observer's, waiting in its own queue.
        const std::unique_ptr<MAC::evMACDeInit> observers = std::make_unique<MAC::evMACDeInit>(SYMI::CTokenRef());
        // Must be read inside the job. Once the job ends, the thread serves the queued events and
        // gives their blocks back.
        freeAtPeak = pool.getFreeCount();
    });
    settle();
    EXPECT_EQ(freeBefore - freeAtPeak, 6U);
    EXPECT_GT(freeAtPeak, pool.getLowMark());
    EXPECT_FALSE(pool.isLow());
    // Every event has been served or destroyed by now, so none of the six blocks stays taken.
    EXPECT_EQ(pool.getFreeCount(), freeBefore);
}

TEST_F(StartupInvestigation, TheCalibrationKeyStartsInTheCalibrationAndTheInvestigationGoesOnAfterIt_sequence)
{
    // Without this the calibration key is passed over and the start is a plain one, as the table
    // of cases above shows.
    m_investigator->setUICalibrationAvailable(true);
    fire(28);
    m_recorder.take();
    m_callback->onSystemReady();
    settle();
    // The clock has not moved: the calibration is entered at once, before any welcome.
    EXPECT_EQ(m_system.take(), (Strings{"change 5,0"}));
    EXPECT_TRUE(m_investigator->isWaitingForCalibration());
    EXPECT_TRUE(m_welcome->seen.empty());
    // The calibration has to be entered before its end can be reported, so the change to 5,0 is
    // completed first.
    finishChange();
    MACI::CMsgMACEnterInitialMode::CMsgMACEnterInitialModeSender ui;
    // The message that cuts a welcome short also ends the calibration. The investigation resumes
    // at StitchRegulator, so a foot or a configured run mode would still be respected.
    ui.sendMsgMACEnterInitialMode();
    settle();
    EXPECT_EQ(m_system.take(), (Strings{"change 0,0"}));
    EXPECT_FALSE(m_investigator->isWaitingForCalibration());
    EXPECT_EQ(investigatorLines(),
              (Strings{"Transition StartingUp->AutomaticUpdate", "Exit StartingUp", "Enter AutomaticUpdate",
                       "Transition AutomaticUpdate->ProductionTest", "Exit AutomaticUpdate", "Enter ProductionTest",
                       "Transition ProductionTest->UICalibration", "Exit ProductionTest", "Enter UICalibration",
                       "Transition UICalibration->StitchRegulator", "Exit UICalibration", "Enter StitchRegulator",
                       "Transition StitchRegulator->InvestigationDone", "Exit StitchRegulator", "Exit Working",
                       "Enter InvestigationDone"}));
}

// A touch control stands for the user interface's calibration.
class CStubTouchControl : public PDCI::ITouchControlMGR {
public:
    // Offers no service at all. That an instance is installed is what makes the calibration
    // available.
    PDCI::ITouchCalibrationService* touchCalibrationService() override { return nullptr; }
    SYMI::ISubSystemMGR* subSystem() override { return nullptr; }
};

TEST_F(StartupInvestigation, TheCalibrationKeyLeadsToTheCalibrationOnlyWithATouchControl)
{
    // The availability is asked for anew each time, so installing a touch control after the
    // investigator was made still counts.
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "touch control" : "none");
        CStubTouchControl touch;
        if (installed) {
            PDCI::ITouchControlMGR::setInstance(&touch);
        }
        EXPECT_EQ(m_investigator->isUICalibrationAvailable(), installed);
        // Each turn has its own touch control, which must be withdrawn before it goes out of
        // scope.
        PDCI::ITouchControlMGR::removeInstance(&touch);
    }
    CStubTouchControl touch;
    PDCI::ITouchControlMGR::setInstance(&touch);
    fire(28);
    m_callback->onSystemReady();
    settle();
    EXPECT_EQ(m_system.take(), (Strings{"change 5,0"}));
    EXPECT_TRUE(m_investigator->isWaitingForCalibration());
    // The touch control goes once the decision has been made. The rest of the start does not need
    // it, and the end of the calibration still leads to 0,0.
    PDCI::ITouchControlMGR::removeInstance(&touch);
    finishChange();
    MACI::CMsgMACEnterInitialMode::CMsgMACEnterInitialModeSender ui;
    ui.sendMsgMACEnterInitialMode();
    settle();
    EXPECT_EQ(m_system.take(), (Strings{"change 0,0"}));
}

// The service key is held when the machine is switched on.
class StartupWithHeldServiceKey : public StartupInvestigation {
protected:
    void beforeInitialize() override
    {
        // The key goes down before the investigator registers it, and no further message follows.
        // The press can be noticed only by looking at the key's state during the registration.
        m_keys.sendMsgKICKeyStateChanged(kServiceKeyCode, true);
        settle();
    }
};

TEST_F(StartupWithHeldServiceKey, AKeyHeldBeforeTheRegistrationCounts)
{
    EXPECT_TRUE(m_investigator->getServiceKey().isPressed());
    // A key held since before the start gives the same first mode as one pressed after the
    // registration.
    EXPECT_EQ(investigate(), (Strings{"change 2,1"}));
}

}  // namespace
