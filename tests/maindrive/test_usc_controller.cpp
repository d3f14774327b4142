// The upper-shaft controllers: the base's speeds, results and reports, and the sewing controller's road from a start request to the needle stop and through the kickback.
#include "support/CStateRecorder.h"
#include "support/CTextPersistence.h"
#include "support/FileBytes.h"
#include "support/MessageThreadsFixture.h"
#include "support/CLineLog.h"
#include "CCVI/CMsgCCVCheckAndAssertConditionSet.h"
#include "CCVI/CMsgCCVCheckConditionSet.h"
#include "CCVI/CMsgCCVConditionSetResult.h"
#include "CCVI/CMsgCCVIgnoreConditionSet.h"
#include "KICI/CMsgKICActivateLED.h"
#include "MSSI/CMsgMSSResult.h"
#include "MSSI/CMsgMSSSet.h"
#include "MSSI/CMsgMSSToggleStopPosition.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UMSI/CMsgUMSMoveToWindow.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "UMSI/CMsgUMSResult.h"
#include "USC/CMachineStateObserver.h"
#include "USC/CUpperShaftControl.h"
#include "USC/CUpperShaftControlMGR.h"
#include "USC/CUpperShaftControlSWC.h"
#include "USCI/CMsgUSCState.h"
#include "USCI/IUpperShaftControlCB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

using CLog = testsupport::CLineLog;

const char* onOff(bool on)
{
    return on ? "on" : "off";
}

// Everything a controller tells the others, as lines; and the senders of
// everything the others tell it.
class CPeer : public UMSI::CMsgUMSMoveToWindow::CMsgUMSMoveToWindowReceiver,
              public MSSI::CMsgMSSResult::CMsgMSSResultReceiver,
              public KICI::CMsgKICActivateLED::CMsgKICActivateLEDReceiver,
              public USCI::CMsgUSCState::CMsgUSCStateReceiver,
              public CCVI::CMsgCCVCheckConditionSet::CMsgCCVCheckConditionSetReceiver,
              public CCVI::CMsgCCVCheckAndAssertConditionSet::CMsgCCVCheckAndAssertConditionSetReceiver,
              public CCVI::CMsgCCVIgnoreConditionSet::CMsgCCVIgnoreConditionSetReceiver,
              public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
              public MSSI::CMsgMSSSet::CMsgMSSSetSender,
              public UMSI::CMsgUMSResult::CMsgUMSResultSender,
              public CCVI::CMsgCCVConditionSetResult::CMsgCCVConditionSetResultSender,
              public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
              public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
              public MSSI::CMsgMSSToggleStopPosition::CMsgMSSToggleStopPositionSender,
              public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender {
public:
    // Listens to the lowest-speed parameter only. Changes of parameter 39 stay out of the log
    // until the toggle test switches listening on for it.
    explicit CPeer(CLog& log) : m_log(log) { CMsgPARParameterChangedReceiver::setListening(770, true); }

    void onMsgUMSMoveToWindow(const UMSI::CMsgUMSMoveToWindow& message) override
    {
        m_log.add("move '" + message.getWindowName() + "' dir " + std::to_string(message.getDirection()) + " rot " +
                  std::to_string(message.getRotations()) + " speed " + std::to_string(message.getSpeed()));
    }
    void onMsgMSSResult(const MSSI::CMsgMSSResult& message) override
    {
        m_log.add(std::string("mss ") + MSSI::CMsgMSSResult::getStateName(message.getState()));
    }
    void onMsgKICActivateLED(const KICI::CMsgKICActivateLED& message) override
    {
        m_log.add("led " + std::to_string(message.getLEDID()) + " " + onOff(message.getActivate()));
    }
    void onMsgUSCState(const USCI::CMsgUSCState& message) override
    {
        m_log.add(std::string("usc started ") + onOff(message.getStarted()) + " soft " + onOff(message.getSoftStop()));
    }
    void onMsgCCVCheckConditionSet(const CCVI::CMsgCCVCheckConditionSet& message) override
    {
        m_log.add("check " + message.getConditionName());
    }
    void onMsgCCVCheckAndAssertConditionSet(const CCVI::CMsgCCVCheckAndAssertConditionSet& message) override
    {
        m_log.add("assert " + message.getConditionName());
    }
    void onMsgCCVIgnoreConditionSet(const CCVI::CMsgCCVIgnoreConditionSet& message) override
    {
        m_log.add("ignore " + message.getConditionName());
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        // A bool parameter is written as a number too: switching parameter 39 off reads "changed
        // 39 0".
        m_log.add("changed " + std::to_string(message.getParameter()->getId()) + " " +
                  std::to_string(message.getParameter()->getValue()->getLong()));
    }

private:
    CLog& m_log;
};

// Records what the controller reports to its client.
class CClient : public USCI::IUpperShaftControlCB {
public:
    explicit CClient(CLog& log) : m_log(log) {}
    virtual ~CClient() = default;
    CClient(const CClient&) = delete;
    CClient& operator=(const CClient&) = delete;
    void upperShaftStarted() override { m_log.add("client started"); }
    void upperShaftStopped(bool softStop) override { m_log.add(std::string("client stopped soft ") + onOff(softStop)); }

private:
    CLog& m_log;
};

// The base alone: a top speed of 1000 and every triggered operation as a line.
class CBaseControl final : public USC::CUpperShaftControl {
public:
    // Has to run on `thread`, as makeBase() arranges. The observer created here is the one the
    // tests later fetch with getMachineStateObserver().
    CBaseControl(OMThread* thread, CLog& log) : m_log(log)
    {
        createKickbackPositionCheck();
        createMachineStateObserver(thread);
    }
    // The upper end of the range a pedal request is spread over. With the lowest speed at 5, 50
    // percent gives 5 + 995 * 50 / 100 = 502 in whole numbers.
    std::uint32_t getMaxSpeed() override { return 1000; }
    // This and the following overrides only write a line. A base test therefore sees which
    // operation a message triggers, while no move or change of state follows from it.
    void toChangeMaxSpeed() override { m_log.add("toChangeMaxSpeed"); }
    void toMSSChange() override { m_log.add("toMSSChange"); }
    void toMSSStart() override { m_log.add("toMSSStart"); }
    void toMSSStop() override { m_log.add("toMSSStop"); }
    void toMSSKickbackEnd() override { m_log.add("toMSSKickbackEnd"); }
    void toUMSControlLost() override { m_log.add("toUMSControlLost"); }
    void toUMSResultSoftStop() override { m_log.add("toUMSResultSoftStop"); }
    void toUMSResultStop() override { m_log.add("toUMSResultStop"); }
    void toConditionsOk() override { m_log.add("toConditionsOk"); }
    void toConditionsFailed() override { m_log.add("toConditionsFailed"); }

private:
    CLog& m_log;
};

// Two threads play the two sides: controllers live on `m_owner`, the peer that sends requests and
// notes the answers on `m_peerThread`. Tests reach either one through runOn() and compare what has
// gathered in `m_log`; take() empties it, so each comparison covers only what happened since the
// last one.
class USCControllerTest : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        testsupport::CTextPersistence::instance();
        // Installing the persistence manager asks for the system manager, which these tests do not have.
        clearAssertions();
        // The settings have to be stored before a controller is made; a test that wants other
        // settings replaces them before its make call.
        storeShipped(USC::CUpperShaftControl::kParamSetName, "USC1.xml");
        storeShipped(USC::CUpperShaftControl::kClassName, "config.zip/USC_UpperShaftControl1.xml");
        m_owner = makeOwnerThread("USC", 12);
        m_peerThread = makeOwnerThread("Peer", 14);
        // The peer has to exist before the first controller, or the lines of the construction
        // would go unrecorded.
        m_peer = makeOn<CPeer>(m_peerThread, m_log);
        broadcast(49, 1000);
        // Selects the top needle stop. Moves to a needle stop therefore go to USC_NeedleStopTop
        // until a test changes parameter 39.
        broadcastBool(39, true);
        // Drops whatever the preparation logged, so a test's first take() begins with its own
        // lines.
        m_log.take();
    }

    void TearDown() override
    {
        // Controllers are destroyed on the thread they were made on, and before the parameter set,
        // which is static and shared by them, is released.
        runOn(m_owner, [&] {
            m_sewing.reset();
            m_base.reset();
            m_manager.reset();
            USC::CUpperShaftControl::releaseParamSet();
        });
        // The peer goes after the controllers because their destruction still sends messages, such
        // as "mss Deactivate".
        destroyOn(m_peerThread, m_peer);
        // The table is one instance for the whole process. Without this, values broadcast by one
        // test would still be there for the next.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        MessageThreadsFixture::TearDown();
    }

    static void storeShipped(const std::string& className, const std::string& relativePath)
    {
        // The tests run on the data shipped with the program, so a changed value in those files
        // can change the numbers expected below.
        testsupport::CTextPersistence::instance().set(
            className, testsupport::readFile(std::string(VXK_DATA_DIR) + "/" + relativePath));
    }

    void broadcast(std::int32_t id, std::int32_t value)
    {
        runOn(m_peerThread, [&] {
            // The 32-bit value selects the integer form of the variant. The id is cut to 16 bits,
            // so it has to lie between 0 and 65535.
            m_peer->sendMsgPARParameterChanged(
                PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value))));
        });
    }
    // Separate from broadcast() because the static type of the value picks the variant's
    // constructor: a bool passed through there would arrive as an integer.
    void broadcastBool(std::int32_t id, bool value)
    {
        runOn(m_peerThread, [&] {
            m_peer->sendMsgPARParameterChanged(
                PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value))));
        });
    }
    void mss(std::int32_t state, std::uint32_t value)
    {
        // States as the tests use them: 0 stop, 1 and 2 start, 3 change of speed, 6 kickback, -1
        // abort. For 1 to 3 the value is a percentage; for 6 it is 1 when the kickback begins and
        // 0 when it ends.
        runOn(m_peerThread, [&] { m_peer->sendMsgMSSSet(state, value); });
    }
    // A main-drive result for the controller's last move (or `id`).
    void result(std::int32_t state, std::int32_t reason, std::int32_t id)
    {
        // The message takes the id first and the reason last, the reverse of this helper. State 1
        // means running, 0 stopped and -1 control lost; a stop with reason 5 is a soft stop.
        runOn(m_peerThread, [&] { m_peer->sendMsgUMSResult(id, state, 0, reason); });
    }
    void conditions(const std::string& name, bool ok)
    {
        runOn(m_peerThread, [&] { m_peer->sendMsgCCVConditionSetResult(name, ok); });
    }
    void kickbackWindow(bool inside)
    {
        runOn(m_peerThread,
              [&] { m_peer->sendMsgUMSPositionWindowReached(USC::CUpperShaftControl::kKickbackWindow, inside, 1, 0); });
    }

    void makeBase()
    {
        runOn(m_owner, [&] { m_base = std::make_unique<CBaseControl>(m_owner, m_log); });
    }
    // Made and, unless a test watches it first, started.
    void makeSewing(bool start = true)
    {
        runOn(m_owner, [&] { m_sewing = std::make_unique<USC::CUpperShaftControlSWC>(m_owner); });
        if (start) {
            startSewing();
        }
    }
    void startSewing()
    {
        // Enters the first state, Init. Being separate from the construction, it lets a test
        // attach a recorder in between and see that entry as well.
        runOn(m_owner, [&] { m_sewing->startBehavior(); });
    }
    // One of the two controllers has to exist. The id changes with new moves, so tests ask for it
    // again at each result instead of keeping it.
    std::int32_t lastMove() const { return m_sewing != nullptr ? m_sewing->getLastMoveId() : m_base->getLastMoveId(); }
    // The sewing controller after the sensor's first stop, stood in `stopZero`.
    void makeReadySewing()
    {
        makeSewing();
        // The first stop takes the controller out of Init. Until then it ignores start requests.
        mss(0, 0);
        m_log.take();
    }
    // ... then running at 50 percent.
    void makeRunningSewing()
    {
        makeReadySewing();
        // The order is fixed: the request starts the check, the passed check commands the move,
        // and only then does lastMove() name the move that the result has to confirm. With the
        // range 5 to 1000 the controller runs at 502.
        mss(1, 50);
        conditions("USC_Default", true);
        result(1, 0, lastMove());
        m_log.take();
    }
    bool inState(USC::CSWCState::EId state)
    {
        bool in = false;
        // Asked on the owner's thread, where the state machine runs. `in` is captured by
        // reference, so this relies on runOn() returning only after the work is done.
        runOn(m_owner, [&] { in = m_sewing->isInState(state); });
        return in;
    }

    // Declared first and so destroyed last: the client, the peer and the base control hold
    // references to it.
    CLog m_log;
    CClient m_client{m_log};
    OMThread* m_owner{nullptr};
    OMThread* m_peerThread{nullptr};
    std::unique_ptr<CPeer> m_peer;
    // The controllers and the manager stay empty until a test makes them. TearDown empties them
    // again on the owner's thread; left to the fixture's destructor, they would be destroyed on
    // the test's own thread.
    std::unique_ptr<CBaseControl> m_base;
    std::unique_ptr<USC::CUpperShaftControlSWC> m_sewing;
    std::unique_ptr<USC::CUpperShaftControlMGR> m_manager;
};

// ---- The base ------------------------------------------------------------------

TEST_F(USCControllerTest, construction_showsStartRefusedAndDestructionDeactivates)
{
    makeBase();
    // The owner tells the lowest speed it starts with.
    EXPECT_EQ(m_log.take(), (Strings{"changed 770 5", "led 3 on", "led 4 off", "led 5 off"}));
    runOn(m_owner, [&] {
        m_base->disableStart();
        m_base.reset();
    });
    // The log is taken once after both calls, so the lines of disableStart() and those of the
    // destruction form one list.
    EXPECT_EQ(m_log.take(), (Strings{"led 3 on", "led 4 off", "led 5 off", "led 3 on", "led 4 off", "led 5 off",
                                     "mss Deactivate", "ignore USC_Default"}));
}

TEST_F(USCControllerTest, speedFromRequest_isMinPlusShareOfTheRange)
{
    makeBase();
    // Half of the range 5 to 1000: 5 + 497.5 = 502.5, of which 502 remains.
    mss(3, 50);
    std::uint32_t speed = 0;
    runOn(m_owner, [&] {
        speed = m_base->getMSSSpeed();
        m_base->startRun(1);
    });
    EXPECT_EQ(speed, 502u);
    // The construction and the request have left lines as well; only the last one, the move,
    // matters here.
    const Strings lines = m_log.take();
    EXPECT_EQ(lines.back(), "move '' dir 1 rot 1 speed 502");
    runOn(m_owner, [&] { EXPECT_EQ(m_base->getCommandedSpeed(), 502u); });
}

TEST_F(USCControllerTest, speedLimit_isLoweredToTheTopSpeedAndRecommandsOnlyWhenItMatters)
{
    // Puts the lowest speed at 0 before the control is made, so a percentage maps straight to a
    // speed: 70 percent of 1000 is 700.
    broadcast(770, 0);
    makeBase();
    mss(3, 70);
    m_log.take();
    runOn(m_owner, [&] {
        // A limit above the top speed is cut to it, here from 5000 to 1000, so it does not hold
        // back the 700 requested.
        m_base->setSpeedLimit(5000);
        EXPECT_EQ(m_base->getSpeedLimit(), 1000u);
        m_base->startRun(1);
        EXPECT_EQ(m_base->getCommandedSpeed(), 700u);
        m_base->setSpeedLimit(800);
    });
    m_log.take();
    struct Case {
        std::uint32_t limit;
        bool recommands;
    };
    // From 800: 750 is still above the 700 commanded; 600 and 650 are below
    // it (nothing here re-commands); 900 lets the operator's 700 run again,
    // above the old 650.
    const Case cases[] = {{750, false}, {600, true}, {650, true}, {900, true}};
    // The order of the rows matters: the limit of one row is the old limit for the next. At 900
    // the old limit of 650 had held back the requested 700, and that is why a new command is due.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        runOn(m_owner, [&] { m_base->setSpeedLimit(c.limit); });
        EXPECT_EQ(m_log.take(), c.recommands ? Strings{"toChangeMaxSpeed"} : Strings{});
    }
}

TEST_F(USCControllerTest, results_reportEachStartAndStopOnce)
{
    makeBase();
    runOn(m_owner, [&] {
        m_base->registerStartedCallback(m_client);
        m_base->registerStoppedCallback(m_client);
        m_base->startRun(1);
    });
    m_log.take();
    // The start reaches both audiences: the registered client through its callback and the others
    // through the state message.
    result(1, 0, lastMove());
    EXPECT_EQ(m_log.take(), (Strings{"client started", "usc started on soft off"}));
    // Reason 5 makes it a soft stop. The operation is triggered before the client and the others
    // are told, so a derived controller reacts first.
    result(0, 5, lastMove());
    EXPECT_EQ(m_log.take(), (Strings{"toUMSResultSoftStop", "client stopped soft on", "usc started off soft on"}));
    // The same result again still triggers the operation, but nobody is told a second time.
    result(0, 5, lastMove());
    EXPECT_EQ(m_log.take(), (Strings{"toUMSResultSoftStop"}));
    EXPECT_TRUE(USCI::CMsgUSCState::getLastSoftStop());
    runOn(m_owner, [&] { EXPECT_TRUE(m_base->getMachineStateObserver()->isSoftStopped()); });

    // Control lost: the operation, no report, the observer stays.
    result(-1, 3, lastMove());
    EXPECT_EQ(m_log.take(), (Strings{"toUMSControlLost"}));
    runOn(m_owner, [&] { EXPECT_TRUE(m_base->getMachineStateObserver()->isSoftStopped()); });

    // An older move's result is only traced; a newer one's stop ends the run.
    result(0, 0, lastMove() - 1);
    EXPECT_EQ(m_log.take(), Strings{});
    // One above the last id counts as newer. The stop is reported although one was reported
    // before, and this time as a normal one, because the reason is 0.
    result(0, 0, lastMove() + 1);
    EXPECT_EQ(m_log.take(), (Strings{"toUMSResultStop", "client stopped soft off", "usc started off soft off"}));
}

TEST_F(USCControllerTest, machineStateObserver_takesEachStartAndStopOnce)
{
    makeBase();
    CStateRecorder recorder;
    // Attached before the first start, so the recording begins with the observer leaving `stop`.
    recorder.watch(*m_base->getMachineStateObserver());
    recorder.ignoreDrops();
    runOn(m_owner, [&] { m_base->startRun(1); });
    // Results come in pairs to show that a repeat changes nothing. The reason decides where a stop
    // leads: 5 to softStop, 0 to stop. From softStop a new start goes directly back to run.
    result(1, 0, lastMove());
    result(1, 0, lastMove());
    result(0, 5, lastMove());
    result(0, 5, lastMove());
    result(1, 0, lastMove());
    result(0, 0, lastMove());
    result(0, 0, lastMove());
    EXPECT_EQ(recorder.take(), (Strings{"Transition stop->run", "Exit stop", "Enter run", "Transition run->softStop",
                                        "Exit run", "Enter softStop", "Transition softStop->run", "Exit softStop",
                                        "Enter run", "Transition run->stop", "Exit run", "Enter stop"}));
}

TEST_F(USCControllerTest, moveIds_areComparedAsWrappingSequenceNumbers)
{
    EXPECT_TRUE(USC::isNewerMoveId(5, 4));
    EXPECT_FALSE(USC::isNewerMoveId(4, 5));
    EXPECT_FALSE(USC::isNewerMoveId(4, 4));
    // One step past the largest id wraps to the smallest, so INT32_MIN is the successor of
    // INT32_MAX and counts as newer. A plain comparison would take every move after the wrap for
    // an old one.
    EXPECT_TRUE(USC::isNewerMoveId(INT32_MIN, INT32_MAX));
    EXPECT_FALSE(USC::isNewerMoveId(INT32_MAX, INT32_MIN));
}

TEST_F(USCControllerTest, sensorRequests_areDecodedByState)
{
    makeBase();
    m_log.take();
    struct Case {
        std::int32_t state;
        std::uint32_t value;
        Strings lines;
    };
    // The rows share one control. They do not influence each other because its operations only
    // write lines. State 6 is the one where the value decides the kind of request.
    const Case cases[] = {
        {1, 40, {"toMSSStart"}},
        {2, 40, {"toMSSStart"}},
        {3, 60, {"toMSSChange"}},
        {0, 0, {"toMSSStop"}},
        {6, 0, {"toMSSKickbackEnd"}},
        {6, 1, {"mss Stop"}},  // the base answers a kickback with Stop
        {9, 0, {}},            // not handled: an Error line, nothing triggered
    };
    // Cleared here so that the check after the loop speaks only of these requests: the unknown
    // state 9 must not raise an assertion.
    clearAssertions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        mss(c.state, c.value);
        EXPECT_EQ(m_log.take(), c.lines);
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(USCControllerTest, minSpeedChangeRequest_setsAndBroadcasts)
{
    makeBase();
    m_log.take();
    // The new lowest speed is accepted and broadcast, so the answer arrives as the same "changed"
    // line that construction produces.
    runOn(m_peerThread, [&] { m_peer->sendMsgPARChangeParameter(770, std::int32_t{20}); });
    EXPECT_EQ(m_log.take(), (Strings{"changed 770 20"}));
    runOn(m_owner, [&] { EXPECT_EQ(m_base->getMinMSSSpeed(), 20u); });
    // Below 0 the range would wrap: refused, answered with the speed kept.
    runOn(m_peerThread, [&] { m_peer->sendMsgPARChangeParameter(770, std::int32_t{-1}); });
    EXPECT_EQ(m_log.take(), (Strings{"changed 770 20"}));
    runOn(m_owner, [&] { EXPECT_EQ(m_base->getMinMSSSpeed(), 20u); });
    // The refused -1 counts as ordinary input: it is answered, not asserted.
    EXPECT_TRUE(assertions().empty());
}

TEST_F(USCControllerTest, conditionResults_goToTheirSets)
{
    makeBase();
    runOn(m_owner, [&] {
        // Results are matched by name, so both names have to be set before results for them can
        // count.
        m_base->setStartCondition("Start");
        m_base->setRunCondition("Run");
    });
    m_log.take();
    conditions("Start", true);
    conditions("Start", false);
    conditions("USC_Kickback", true);
    conditions("Run", true);
    conditions("Run", false);
    conditions("Other", false);
    // Six results give four lines. Start and run set trigger the same two operations; the kickback
    // set and the unknown name trigger neither.
    EXPECT_EQ(m_log.take(), (Strings{"toConditionsOk", "toConditionsFailed", "toConditionsOk", "toConditionsFailed"}));
}

TEST_F(USCControllerTest, positioning_afterTheBigWindowGoesToTheTopWhateverTheParameterSays)
{
    makeBase();
    // The set "USC" serves the needle-stop parameter.
    runOn(m_peerThread, [&] { m_peer->sendMsgPARChangeParameter(39, false); });
    m_log.take();
    runOn(m_owner, [&] {
        // The first call follows the parameter to the bottom. The same call after
        // moveToBigWindow() goes to the top although the parameter has not changed.
        m_base->positionToNeedleStop(true);
        m_base->moveToBigWindow();
        m_base->positionToNeedleStop(false);
        m_base->positionSlowToNeedleStopTop();
    });
    EXPECT_EQ(
        m_log.take(),
        (Strings{"move 'USC_NeedleStopBottom' dir 1 rot 1 speed 25", "move 'USCT_BigWindow' dir 0 rot 0 speed 25",
                 "move 'USC_NeedleStopTop' dir 1 rot 1 speed 25", "move 'USC_NeedleStopTop' dir 0 rot 0 speed 55"}));
}

// ---- The sewing controller ------------------------------------------------------

TEST_F(USCControllerTest, sewing_runsFromStartRequestToNeedleStop)
{
    CStateRecorder recorder;
    // Made without starting, so that the recorder is in place before Init is entered.
    makeSewing(false);
    recorder.watch(*m_sewing);
    recorder.ignoreDrops();
    recorder.take();
    startSewing();
    // The log was not emptied after the construction: the first four lines come from there, the
    // rest from startBehavior().
    EXPECT_EQ(m_log.take(), (Strings{"changed 770 5", "led 3 on", "led 4 off", "led 5 off",  // construction
                                     "mss ActivateUB", "led 3 on", "led 4 off", "led 5 off"}));

    mss(1, 50);  // before the sensor's first stop: ignored
    EXPECT_EQ(m_log.take(), Strings{});
    mss(0, 0);
    EXPECT_EQ(m_log.take(), (Strings{"led 3 off", "led 5 off", "led 4 on", "mss Stop"}));
    mss(2, 50);
    EXPECT_EQ(m_log.take(), (Strings{"mss StartFC", "ignore USC_Default", "led 3 off", "led 4 off", "led 5 off",
                                     "check USC_Default"}));
    // Only the passed start check asserts the run condition set, and it does so before the move is
    // commanded. Both sets are called USC_Default here.
    conditions("USC_Default", true);
    EXPECT_EQ(m_log.take(), (Strings{"assert USC_Default", "move '' dir 1 rot 1 speed 502"}));
    result(1, 0, lastMove());
    EXPECT_EQ(m_log.take(), (Strings{"usc started on soft off"}));
    mss(3, 100);
    EXPECT_EQ(m_log.take(), (Strings{"move '' dir 1 rot 1 speed 1000"}));
    // The pedal still asks for 1000, so the new limit wins and the running move is commanded again
    // at 600.
    runOn(m_owner, [&] { m_sewing->setMaxSpeed(600); });
    EXPECT_EQ(m_log.take(), (Strings{"move '' dir 1 rot 0 speed 600"}));
    // The stop request only commands the way to the needle stop. The controller counts as stopped,
    // and says so, when the result of that move arrives.
    mss(0, 0);
    EXPECT_EQ(m_log.take(), (Strings{"move 'USC_NeedleStopTop' dir 1 rot 1 speed 25"}));
    result(0, 0, lastMove());
    EXPECT_EQ(m_log.take(), (Strings{"mss StopNozero", "ignore USC_Default", "led 3 off", "led 5 off", "led 4 on",
                                     "usc started off soft off"}));
    EXPECT_TRUE(inState(USC::CSWCState::kStopNoZero));

    // Neither the pedal's change to 100 percent nor the new limit appears here: both are handled
    // inside `speed` without a change of state.
    EXPECT_EQ(recorder.take(), (Strings{"Enter Init",
                                        "Transition Init->active",
                                        "Exit Init",
                                        "Enter active",
                                        "Enter stop",
                                        "Enter stopZero",
                                        "Transition stop->moving",
                                        "Exit stopZero",
                                        "Exit stop",
                                        "Enter moving",
                                        "Enter checkCondition",
                                        "Enter checkStartConditions",
                                        "Transition checkCondition->speed",
                                        "Exit checkStartConditions",
                                        "Exit checkCondition",
                                        "Enter speed",
                                        "Transition speed->posMSS",
                                        "Exit speed",
                                        "Enter posMSS",
                                        "Transition posMSS->stopNoZero",
                                        "Exit posMSS",
                                        "Exit moving",
                                        "Enter stop",
                                        "Enter stopNoZero"}));
}

TEST_F(USCControllerTest, sewing_stopDuringTheStartChecksReturnsWithoutMoving)
{
    makeReadySewing();
    mss(1, 50);
    m_log.take();
    // Arrives while the start check is still unanswered. The check is withdrawn with "ignore" and
    // no move is commanded, so the controller returns to stopZero.
    mss(0, 0);
    EXPECT_EQ(m_log.take(), (Strings{"ignore USC_Default", "led 3 off", "led 5 off", "led 4 on", "mss Stop"}));
    EXPECT_TRUE(inState(USC::CSWCState::kStopZero));
    // A failed start set returns as well.
    mss(1, 50);
    m_log.take();
    conditions("USC_Default", false);
    EXPECT_TRUE(inState(USC::CSWCState::kStopZero));
    const Strings lines = m_log.take();
    for (const std::string& line : lines) {
        // rfind() with position 0 looks only at the beginning of the line, so npos means that the
        // line is not a move.
        EXPECT_EQ(line.rfind("move", 0), std::string::npos) << line;
    }
}

TEST_F(USCControllerTest, sewing_pedalReleasedAndPressedAgainWhilePositioningRunsAgain)
{
    makeRunningSewing();
    mss(0, 0);
    EXPECT_TRUE(inState(USC::CSWCState::kPosMSS));
    m_log.take();
    // A change of speed is enough to run again. The expected log holds only the move: the start
    // conditions are not checked a second time.
    mss(3, 50);
    EXPECT_TRUE(inState(USC::CSWCState::kSpeed));
    EXPECT_EQ(m_log.take(), (Strings{"move '' dir 1 rot 1 speed 502"}));
}

TEST_F(USCControllerTest, sewing_runConditionViolated_goesToBigWindowPausesAndPositionsSlowly)
{
    makeRunningSewing();
    CStateRecorder recorder;
    recorder.watch(*m_sewing);
    // The set that allowed the start is now watched as the run condition, so its failure
    // interrupts the running machine.
    conditions("USC_Default", false);
    EXPECT_EQ(m_log.take(), (Strings{"move 'USCT_BigWindow' dir 0 rot 0 speed 25"}));
    conditions("USC_Default", false);  // a second violation is ignored
    EXPECT_TRUE(inState(USC::CSWCState::kPosCondFailed));
    result(0, 0, lastMove());
    EXPECT_TRUE(inState(USC::CSWCState::kWaitCond));
    // Stops one step short of the timeout, then takes the last step: the pause lasts exactly 500.
    advance(499);
    EXPECT_TRUE(inState(USC::CSWCState::kWaitCond));
    advance(1);
    settle();
    EXPECT_TRUE(inState(USC::CSWCState::kPosCond));
    Strings lines = m_log.take();
    EXPECT_EQ(lines.back(), "move 'USC_NeedleStopTop' dir 0 rot 0 speed 55");
    // This path ends in stopZero, while positioning after a pedal stop ends in stopNoZero.
    result(0, 0, lastMove());
    EXPECT_TRUE(inState(USC::CSWCState::kStopZero));
    EXPECT_EQ(recorder.take(),
              (Strings{"Transition speed->posCondFailed", "Exit speed", "Enter posCondFailed",
                       "Transition posCondFailed->waitCond", "Exit posCondFailed", "Enter waitCond",
                       "Timeout waitCond@500", "Transition waitCond->posCond", "Exit waitCond", "Enter posCond",
                       "Transition moving->stop", "Exit posCond", "Exit moving", "Enter stop", "Enter stopZero"}));
}

TEST_F(USCControllerTest, sewing_runConditionViolatedWithoutImmediateStop_positionsNormally)
{
    // Has to come before the controller is made. It does not carry over into other tests, because
    // SetUp stores the shipped text again.
    testsupport::CTextPersistence::instance().set(
        USC::CUpperShaftControl::kClassName,
        "<root><USC_UpperShaftControl ID=\"1\" VERSION=\"0\"><PosSpeed>30</PosSpeed>"
        "<StopImmediateAtConditionFailed>false</StopImmediateAtConditionFailed></USC_UpperShaftControl></root>");
    makeRunningSewing();
    runOn(m_owner, [&] { EXPECT_FALSE(m_sewing->getStopImmediateAtConditionFailed()); });
    conditions("USC_Default", false);
    // With the immediate stop switched off, the big window and the pause are skipped. The speed of
    // 30 instead of 25 shows that the stored settings are in use.
    EXPECT_TRUE(inState(USC::CSWCState::kPosSWC));
    EXPECT_EQ(m_log.take(), (Strings{"move 'USC_NeedleStopTop' dir 1 rot 1 speed 30"}));
    // In posSWC a further violation goes on to `moving`, which stops.
    conditions("USC_Default", false);
    EXPECT_TRUE(inState(USC::CSWCState::kStopZero));
}

TEST_F(USCControllerTest, sewing_kickbackInsideAndOutsideTheKickbackWindow)
{
    struct Case {
        bool inside;
        Strings moves;
    };
    // Inside the window the needle goes straight to the top stop without a check. Outside, the
    // kickback conditions have to pass first, and the move goes to the bottom stop.
    const Case cases[] = {
        {true, {"move 'USC_NeedleStopTop' dir 1 rot 0 speed 25"}},
        {false, {"check USC_Kickback", "assert USC_Kickback", "move 'USC_NeedleStopBottom' dir 1 rot 0 speed 25"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inside);
        // Each round works with a controller of its own; the one before was destroyed at the end
        // of its round.
        makeReadySewing();
        CStateRecorder recorder;
        recorder.watch(*m_sewing);
        recorder.ignoreDrops();
        mss(6, 1);
        EXPECT_EQ(m_log.take(), (Strings{"led 3 off", "led 4 off", "led 5 off"}));
        // The request alone moves nothing: the controller first waits to hear whether the shaft is
        // inside the window.
        EXPECT_TRUE(inState(USC::CSWCState::kWaitPos));
        kickbackWindow(c.inside);
        if (!c.inside) {
            conditions("USC_Kickback", true);
        }
        Strings lines = m_log.take();
        // Both ways end with the same three LED lines, written after the move when the controller
        // starts to wait for the end.
        Strings expected = c.moves;
        expected.insert(expected.end(), {"led 3 off", "led 4 off", "led 5 off"});
        EXPECT_EQ(lines, expected);
        EXPECT_TRUE(inState(USC::CSWCState::kWaitEnd));
        // The back-kick is still held: the move's stop result does not end it.
        result(0, 0, lastMove());
        EXPECT_TRUE(inState(USC::CSWCState::kWaitEnd));
        // No end of the kickback, request 6 with value 0, is ever sent. The time running out
        // brings the controller back to stopZero.
        advance(500);
        settle();
        EXPECT_TRUE(inState(USC::CSWCState::kStopZero));
        EXPECT_EQ(m_log.take(), (Strings{"mss Stop", "led 3 off", "led 5 off", "led 4 on", "ignore USC_Kickback",
                                         "led 3 off", "led 5 off", "led 4 on", "mss Stop"}));
        const Strings sequence = recorder.take();
        // An assertion that ends the test, because front() on an empty list is undefined.
        ASSERT_FALSE(sequence.empty());
        EXPECT_EQ(sequence.front(), "Transition stop->Kickback");
        // The two ways pass through different states, so only the transitions they share are
        // checked.
        EXPECT_NE(std::find(sequence.begin(), sequence.end(), "Transition runkickback->waitEnd"), sequence.end());
        // Destroyed on the owner's thread before the next round, and its closing lines are dropped
        // so that they do not show up there.
        runOn(m_owner, [&] { m_sewing.reset(); });
        m_log.take();
    }
}

TEST_F(USCControllerTest, sewing_kickbackWhileMovingIsIgnored)
{
    makeRunningSewing();
    // A kickback is accepted from a stop; here the controller is running and stays in `speed`.
    mss(6, 1);
    EXPECT_TRUE(inState(USC::CSWCState::kSpeed));
}

TEST_F(USCControllerTest, sewing_toggleFlipsTheNeedleStopInEveryState)
{
    makeRunningSewing();
    // Needed to see the broadcasts, as the peer listens only to parameter 770 by default. SetUp
    // left 39 on, so the first toggle gives 0, the bottom stop, and the second gives 1, the top
    // one.
    runOn(m_peerThread, [&] { m_peer->CMsgPARParameterChangedReceiver::setListening(39, true); });
    runOn(m_peerThread, [&] { m_peer->sendMsgMSSToggleStopPosition(); });
    EXPECT_EQ(m_log.take(), (Strings{"changed 39 0"}));
    runOn(m_owner, [&] { EXPECT_STREQ(USC::CUpperShaftControl::preselectedNeedleStop(), "USC_NeedleStopBottom"); });
    runOn(m_peerThread, [&] { m_peer->sendMsgMSSToggleStopPosition(); });
    EXPECT_EQ(m_log.take(), (Strings{"changed 39 1"}));
    runOn(m_owner, [&] { EXPECT_STREQ(USC::CUpperShaftControl::preselectedNeedleStop(), "USC_NeedleStopTop"); });
}

TEST_F(USCControllerTest, sewing_abortFirstLeavesTheControllerFailed)
{
    makeSewing();
    // makeReadySewing() is not used because the abort has to be the first thing the sensor sends.
    // The stop and the start after it, which would normally lead to a run, no longer have an
    // effect.
    mss(-1, 0);
    mss(0, 0);
    mss(1, 50);
    EXPECT_TRUE(inState(USC::CSWCState::kMSSFailed));
}

TEST_F(USCControllerTest, sewing_fadingLimitStaysWhileFading)
{
    makeRunningSewing();
    runOn(m_owner, [&] { m_sewing->reduceToFadingSpeed(); });
    EXPECT_EQ(m_log.take(), (Strings{"move '' dir 1 rot 0 speed 60"}));
    // The new limit commands a move again, but still at 60: fading takes precedence over both the
    // limit and the pedal.
    runOn(m_owner, [&] { m_sewing->setMaxSpeed(800); });
    EXPECT_EQ(m_log.take(), (Strings{"move '' dir 1 rot 0 speed 60"}));
    // Back to the pedal's 502, which lies below the 800 set in the meantime. That limit was kept
    // but does not take effect.
    runOn(m_owner, [&] { m_sewing->cancelFading(); });
    EXPECT_EQ(m_log.take(), (Strings{"move '' dir 1 rot 0 speed 502"}));
}

TEST_F(USCControllerTest, sewing_softStopsAreRefusedWithALineAndStopNormally)
{
    makeRunningSewing();
    // Leaves only what stop() itself might raise for the check that follows.
    clearAssertions();
    // Scripts can ask for one: an Error line, no assertion.
    runOn(m_owner, [&] { m_sewing->stop(true); });
    EXPECT_TRUE(assertions().empty());
    // The request for a soft stop is carried out as a normal one: the usual move to the selected
    // needle stop, at the usual speed.
    EXPECT_TRUE(inState(USC::CSWCState::kPosSWC));
    EXPECT_EQ(m_log.take(), (Strings{"move 'USC_NeedleStopTop' dir 1 rot 1 speed 25"}));
}

// ---- The manager with the real controller -----------------------------------------

TEST_F(USCControllerTest, manager_makesTheSewingControllerOnceForItsThread)
{
    OMThread* other = makeOwnerThread("Other", 12);
    runOn(m_owner, [&] { m_manager = std::make_unique<USC::CUpperShaftControlMGR>(); });
    USCI::IUpperShaftControl* made = nullptr;
    runOn(m_owner, [&] { made = m_manager->createUpperShaftControl(0, m_owner); });
    // The cast proves that the real sewing controller was made; it also gives null, and so fails
    // here, if the manager returned nothing.
    ASSERT_NE(dynamic_cast<USC::CUpperShaftControlSWC*>(made), nullptr);
    // The second half of the lines belongs to startBehavior(): the manager hands out a controller
    // that is already started.
    EXPECT_EQ(m_log.take(), (Strings{"changed 770 5", "led 3 on", "led 4 off", "led 5 off", "mss ActivateUB",
                                     "led 3 on", "led 4 off", "led 5 off"}));
    // All three requests meet a manager that is already taken. Whether types 4 and 6 are refused
    // for their own sake is shown further down, when it is free.
    runOn(m_owner, [&] {
        EXPECT_EQ(m_manager->createUpperShaftControl(0, m_owner), nullptr);
        EXPECT_EQ(m_manager->createUpperShaftControl(4, m_owner), nullptr);
        EXPECT_EQ(m_manager->createUpperShaftControl(6, m_owner), nullptr);
    });
    // Another thread cannot give the controller back; the owner's release after it still succeeds.
    runOn(other, [&] { EXPECT_FALSE(m_manager->releaseUpperShaftControl(other)); });
    runOn(m_owner, [&] { EXPECT_TRUE(m_manager->releaseUpperShaftControl(m_owner)); });
    const Strings released = m_log.take();
    // Releasing destroys the controller, which its closing message shows.
    EXPECT_NE(std::find(released.begin(), released.end(), "mss Deactivate"), released.end());
    // Types without a controller leave the manager free for another thread.
    runOn(other, [&] {
        EXPECT_EQ(m_manager->createUpperShaftControl(4, other), nullptr);
        EXPECT_EQ(m_manager->createUpperShaftControl(6, other), nullptr);
        EXPECT_NE(m_manager->createUpperShaftControl(0, other), nullptr);
        // Released on the thread that took it, so the manager holds no controller of `other` when
        // TearDown destroys it on the owner's thread.
        EXPECT_TRUE(m_manager->releaseUpperShaftControl(other));
    });
}

}  // namespace
