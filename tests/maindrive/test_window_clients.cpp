// The client side of the position windows and of the start question: registration at the drive, replay, delivery by window, the start voters.
#include "support/MessageThreadsFixture.h"
#include "support/CLineLog.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStart.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStartFailed.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStartOk.h"
#include "UMSI/CMsgUMSPositionRegisterWindow.h"
#include "UMSI/CMsgUMSPositionSetMinWindowTime.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using UMSI::CMsgUMSPositionWindowReached;

using CLog = testsupport::CLineLog;

// The drive's end: what the clients ask of it.
class CDriveEnd : public UMSI::CMsgUMSPositionRegisterWindow::CMsgUMSPositionRegisterWindowReceiver,
                  public UMSI::CMsgUMSPositionSetMinWindowTime::CMsgUMSPositionSetMinWindowTimeReceiver,
                  public CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender {
public:
    // Keeps the client identity from the latest request for the name, and a remove stores its
    // identity just as an add does, so an entry stays in the map after its window is given up. The
    // log line, for example "WC_Other add", is what the tests compare, so a change to the wording
    // here breaks their expected strings.
    void onMsgUMSPositionRegisterWindow(const UMSI::CMsgUMSPositionRegisterWindow& message) override
    {
        m_log.add(message.getWindowName() + (message.getAdd() ? " add" : " remove"));
        std::lock_guard<std::mutex> guard(m_lock);
        m_clients[message.getWindowName()] = message.getClient();
    }
    void onMsgUMSPositionSetMinWindowTime(const UMSI::CMsgUMSPositionSetMinWindowTime& message) override
    {
        m_log.add(message.getWindowName() + " min " + std::to_string(message.getMinTimeUs()) +
                  (message.getUseBrake() ? " brake" : ""));
    }
    // A name that never registered yields null, and the lookup then inserts that null entry.
    // Reading therefore also changes the map, which is why the lock is needed here as well as in
    // the handler: the tests call this from their own thread.
    const void* clientOf(const std::string& name)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_clients[name];
    }

    CLog m_log;

private:
    // Guards m_clients only; m_log is used outside it.
    std::mutex m_lock;
    std::map<std::string, const void*> m_clients;
};

// A receiver that puts its own name before each line, so that the logs of several clients of one
// window can be told apart: "first WC_Replay1 in -1 5550" is client, window, state, direction and
// window time in microseconds.
class CWindowClient : public CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver {
public:
    explicit CWindowClient(std::string name) : m_name(std::move(name)) {}
    void onMsgUMSPositionWindowReached(const CMsgUMSPositionWindowReached& message) override
    {
        m_log.add(m_name + " " + message.getWindowName() + (message.getInWindow() ? " in " : " out ") +
                  std::to_string(message.getDirection()) + " " + std::to_string(message.getWindowTimeUs()));
    }

    CLog m_log;

private:
    std::string m_name;
};

class WindowClients : public testsupport::MessageThreadsFixture {
protected:
    // The base comes first because it provides the threads. The drive's end must exist before a
    // test registers a client, or nobody would record the request.
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_driveThread = makeOwnerThread("UMS", 13);
        m_clientThread = makeOwnerThread("CLIENT", 15);
        m_drive = makeOn<CDriveEnd>(m_driveThread);
    }
    // The drive's end goes on its own thread and before the base ends the threads. Tests destroy
    // their clients themselves, so those are gone by the time this runs.
    void TearDown() override
    {
        destroyOn(m_driveThread, m_drive);
        MessageThreadsFixture::TearDown();
    }
    std::unique_ptr<CWindowClient> client(const std::string& name)
    {
        return makeOn<CWindowClient>(m_clientThread, name);
    }
    // Sends as the drive does, with the identity the client handed over at registration. The
    // identity is looked up on the calling thread first; only the sending runs on the drive's
    // thread. A window must have been registered before, otherwise the identity passed is null.
    void notify(const std::string& window, bool inWindow, std::int32_t direction, std::int32_t timeUs)
    {
        const void* identity = m_drive->clientOf(window);
        runOn(m_driveThread,
              [&] { m_drive->sendMsgUMSPositionWindowReached(window, inWindow, direction, timeUs, identity); });
    }

    OMThread* m_driveThread{nullptr};
    OMThread* m_clientThread{nullptr};
    std::unique_ptr<CDriveEnd> m_drive;
};

TEST_F(WindowClients, theFirstReceiverRegistersAtTheDrive_aLaterOneGetsTheLastStateAlone)
{
    // Window entries live as long as the process: a fresh name per run.
    static int run = 0;
    const std::string replay = "WC_Replay" + std::to_string(++run);
    auto first = client("first");
    auto second = client("second");
    auto third = client("third");
    auto other = client("other");
    runOn(m_clientThread, [&] {
        first->registerWindow(replay, 0);
        second->registerWindow(replay, 0);
        other->registerWindow("WC_Other", 0);
    });
    // Three registrations give two lines: the second receiver joins a window that already has one,
    // so the drive hears of the name once.
    EXPECT_EQ(m_drive->m_log.take(), (Strings{replay + " add", "WC_Other add"}));
    // Each window has an identity of its own, which is what lets a notification reach its
    // receivers and not those of "WC_Other".
    EXPECT_NE(m_drive->clientOf(replay), nullptr);
    EXPECT_NE(m_drive->clientOf(replay), m_drive->clientOf("WC_Other"));

    notify(replay, true, -1, 5550);
    EXPECT_EQ(first->m_log.take(), (Strings{"first " + replay + " in -1 5550"}));
    EXPECT_EQ(second->m_log.take(), (Strings{"second " + replay + " in -1 5550"}));
    EXPECT_TRUE(other->m_log.take().empty());

    // The state told before this receiver came is replayed on the client side: the drive gets no
    // new request, and the receivers already told are not told again.
    runOn(m_clientThread, [&] { third->registerWindow(replay, 0); });
    EXPECT_TRUE(m_drive->m_log.take().empty());
    EXPECT_EQ(third->m_log.take(), (Strings{"third " + replay + " in -1 5550"}));
    EXPECT_TRUE(first->m_log.take().empty());
    EXPECT_TRUE(second->m_log.take().empty());

    // A notification made by name finds its window too.
    runOn(m_driveThread, [&] { m_drive->sendMsgUMSPositionWindowReached("WC_Other", false, 1, 0); });
    EXPECT_EQ(other->m_log.take(), (Strings{"other WC_Other out 1 0"}));
    EXPECT_TRUE(first->m_log.take().empty());
    // A window nobody registered for is not delivered.
    runOn(m_driveThread, [&] { m_drive->sendMsgUMSPositionWindowReached("WC_Nobody", true, 1, 0); });
    EXPECT_TRUE(first->m_log.take().empty());
    EXPECT_TRUE(other->m_log.take().empty());

    // The loop goes over addresses because a unique_ptr cannot be copied into the list, and
    // destroyOn needs the owner itself.
    for (auto* gone : {&first, &second, &third, &other}) {
        destroyOn(m_clientThread, *gone);
    }
}

// With 0 the drive sees only the add. With 500 a second request follows the add, in that order,
// and carries the brake flag: "WC_MinSet min 500 brake".
TEST_F(WindowClients, aMinimalTimeOtherThan0IsSentWithTheBrake)
{
    auto receiver = client("r");
    runOn(m_clientThread, [&] {
        receiver->registerWindow("WC_MinZero", 0);
        receiver->registerWindow("WC_MinSet", 500);
    });
    EXPECT_EQ(m_drive->m_log.take(), (Strings{"WC_MinZero add", "WC_MinSet add", "WC_MinSet min 500 brake"}));
    destroyOn(m_clientThread, receiver);
}

TEST_F(WindowClients, theLastReceiverLeavingRemovesTheWindow_aDestroyedReceiverLeavesEveryWindow)
{
    auto leaving = client("leaving");
    auto staying = client("staying");
    runOn(m_clientThread, [&] {
        leaving->registerWindow("WC_Alone", 0);
        leaving->registerWindow("WC_Shared", 0);
        staying->registerWindow("WC_Shared", 0);
        leaving->registerWindow("WC_Twice", 0);
    });
    // Drops the add lines so that the next comparison sees the removals alone.
    m_drive->m_log.take();
    runOn(m_clientThread, [&] {
        leaving->unregisterWindow("WC_Twice");
        leaving->unregisterWindow("WC_Twice");
        leaving->unregisterWindow("WC_NeverSeen");
    });
    // The second unregistering still sends a remove although no receiver is left, while a name
    // that was never registered sends nothing.
    EXPECT_EQ(m_drive->m_log.take(), (Strings{"WC_Twice remove", "WC_Twice remove"}));

    destroyOn(m_clientThread, leaving);
    // The lines are searched for, not compared as a whole, so neither their order nor further
    // lines matter. "WC_Twice" is removed once more here, though it was unregistered before;
    // "WC_Shared" must be missing because the other receiver still holds it.
    const Strings removed = m_drive->m_log.take();
    EXPECT_NE(std::find(removed.begin(), removed.end(), "WC_Alone remove"), removed.end());
    EXPECT_NE(std::find(removed.begin(), removed.end(), "WC_Twice remove"), removed.end());
    EXPECT_EQ(std::find(removed.begin(), removed.end(), "WC_Shared remove"), removed.end());
    runOn(m_clientThread, [&] { EXPECT_TRUE(staying->isRegistered("WC_Shared")); });
    destroyOn(m_clientThread, staying);
}

// Notifications that are not taken pile up in the pool: beyond the number of receivers on the channel a receiver's
// thread is late (a loaded computer). They are delivered all the same, so no crossing is lost; the first of the
// backlog is a Warning line with the dump, once until the backlog has gone.
TEST_F(WindowClients, notificationsPilingUp_areDeliveredLate_toldOnceWithTheDump)
{
    auto receiver = client("slow");
    runOn(m_clientThread, [&] { receiver->registerWindow("WC_Pile", 0); });
    // Read after the registration, so this receiver is counted. The threshold belongs to the
    // channel: with one receiver on it, four notifications are sent below, which is three more
    // than it allows.
    const std::size_t receivers = CMsgUMSPositionWindowReached::getClassChannel().getReceiverCount();
    // The second round shows that the warning comes again once the first backlog has gone.
    for (int backlog = 0; backlog < 2; ++backlog) {
        SCOPED_TRACE(backlog);
        OMOSEventFlag& hold = makeFlag();
        // Blocks the client's thread, so nothing is taken while the drive goes on sending.
        postTo(m_clientThread, [&hold] { hold.wait(); });
        testing::internal::CaptureStdout();
        for (std::size_t i = 0; i < receivers + 3; ++i) {
            notify("WC_Pile", (i % 2) == 0, 1, 0);
        }
        // Captured before the client is released: the warning has to come from the sending side
        // while the backlog grows, not from the late delivery.
        const std::string output = testing::internal::GetCapturedStdout();
        hold.signal();
        settle();
        const std::string told =
            "UMSI/Warning/Default> There are more Messages Pending than Receivers registered on "
            "WC_Pile: the notifications are delivered late";
        const std::size_t first = output.find(told);
        EXPECT_NE(first, std::string::npos) << output;
        // Searching on from one past the first hit proves there is no second line. If the first
        // search failed, npos + 1 wraps to 0 and this search simply starts at the beginning.
        EXPECT_EQ(output.find(told, first + 1), std::string::npos) << output;
        EXPECT_NE(output.find("Pending Messages: "), std::string::npos) << output;
        EXPECT_NE(output.find(" WindowName: WC_Pile Dir: 1 In: 1"), std::string::npos) << output;
        // Every notification sent arrives, so none was dropped or merged with another.
        EXPECT_EQ(receiver->m_log.take().size(), receivers + 3);
        // Taken: the next notification ends the backlog.
        notify("WC_Pile", true, 1, 0);
        settle();
        // Empties the log, or the extra notification would spoil the count of the next round.
        receiver->m_log.take();
    }
    destroyOn(m_clientThread, receiver);
}

// Records the question without answering it. The test votes later through answer(), which makes
// the time between question and vote observable.
class CVoter : public UMSI::CMsgUMSImmediatelyBeforeStart::CMsgUMSImmediatelyBeforeStartReceiver {
public:
    void onMsgUMSImmediatelyBeforeStart(const UMSI::CMsgUMSImmediatelyBeforeStart& /*message*/) override
    {
        m_log.add("asked");
    }
    CLog m_log;
};

// Asks the question and hears both outcomes, so one log shows which answer came and when.
class CStartAnswers : public UMSI::CMsgUMSImmediatelyBeforeStartOk::CMsgUMSImmediatelyBeforeStartOkReceiver,
                      public UMSI::CMsgUMSImmediatelyBeforeStartFailed::CMsgUMSImmediatelyBeforeStartFailedReceiver,
                      public UMSI::CMsgUMSImmediatelyBeforeStart::CMsgUMSImmediatelyBeforeStartSender {
public:
    void onMsgUMSImmediatelyBeforeStartOk(const UMSI::CMsgUMSImmediatelyBeforeStartOk& /*message*/) override
    {
        m_log.add("ok");
    }
    void onMsgUMSImmediatelyBeforeStartFailed(const UMSI::CMsgUMSImmediatelyBeforeStartFailed& /*message*/) override
    {
        m_log.add("failed");
    }
    CLog m_log;
};

class StartVoters : public WindowClients {
protected:
    // The voters are created but not registered; each test decides who takes part.
    void SetUp() override
    {
        WindowClients::SetUp();
        m_answers = makeOn<CStartAnswers>(m_driveThread);
        m_first = makeOn<CVoter>(m_clientThread);
        m_second = makeOn<CVoter>(m_clientThread);
    }
    // Voters are counted by a manager reached through getInstance(), so a registration left behind
    // could show in the next test's count. Unregistering runs for both, also in the test that
    // never registered them.
    void TearDown() override
    {
        runOn(m_clientThread, [&] {
            m_first->unregisterImmediatelyBeforeStart();
            m_second->unregisterImmediatelyBeforeStart();
        });
        destroyOn(m_clientThread, m_first);
        destroyOn(m_clientThread, m_second);
        destroyOn(m_driveThread, m_answers);
        WindowClients::TearDown();
    }
    void ask()
    {
        runOn(m_driveThread, [&] { m_answers->sendMsgUMSImmediatelyBeforeStart(); });
    }
    // The vote is cast on the thread the voter lives on, as its registration is.
    void answer(CVoter& voter, bool confirm)
    {
        runOn(m_clientThread, [&] {
            if (confirm) {
                voter.confirmImmediatelyBeforeStart();
            } else {
                voter.denyImmediatelyBeforeStart();
            }
        });
    }

    std::unique_ptr<CStartAnswers> m_answers;
    std::unique_ptr<CVoter> m_first;
    std::unique_ptr<CVoter> m_second;
};

TEST_F(StartVoters, withoutVotersTheAnswerIsOkAtOnce_andAnUnregisteredVoterIsNotAsked)
{
    ask();
    EXPECT_EQ(m_answers->m_log.take(), (Strings{"ok"}));
    EXPECT_TRUE(m_first->m_log.take().empty());
}

TEST_F(StartVoters, everyVoterMustConfirm_aDenyFailsAndClearsTheOthers)
{
    runOn(m_clientThread, [&] {
        m_first->registerImmediatelyBeforeStart();
        m_first->registerImmediatelyBeforeStart();
        m_second->registerImmediatelyBeforeStart();
    });
    // Three calls, two voters: registering twice counts once, and the first voter is then asked
    // only once.
    EXPECT_EQ(UMSI::CMsgUMSImmediatelyBeforeStart::CImmediatelyBeforeStartManager::getInstance().getVoterCount(), 2u);

    ask();
    EXPECT_EQ(m_first->m_log.take(), (Strings{"asked"}));
    EXPECT_EQ(m_second->m_log.take(), (Strings{"asked"}));
    answer(*m_first, true);
    // One of two votes is in, so there is no answer yet; the second confirm brings the "ok".
    EXPECT_TRUE(m_answers->m_log.take().empty());
    answer(*m_second, true);
    EXPECT_EQ(m_answers->m_log.take(), (Strings{"ok"}));

    ask();
    answer(*m_second, false);
    // The deny decides at once, although the first voter has not answered this question.
    EXPECT_EQ(m_answers->m_log.take(), (Strings{"failed"}));
    // Nobody is pending after the deny: a late confirm finds nobody waiting.
    answer(*m_first, true);
    EXPECT_EQ(m_answers->m_log.take(), (Strings{"ok"}));
}

}  // namespace
