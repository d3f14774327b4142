// The upper-shaft controllers of the other modes: free-hand sewing with its own needle stop, the overlock's open front cover and air threader, and the painting module's tool windows.
#include "support/CStateRecorder.h"
#include "support/CTextPersistence.h"
#include "support/FileBytes.h"
#include "support/MessageThreadsFixture.h"
#include "support/CLineLog.h"
#include "CCVI/CMsgCCVCheckAndAssertConditionSet.h"
#include "CCVI/CMsgCCVCheckConditionSet.h"
#include "CCVI/CMsgCCVConditionSetResult.h"
#include "CCVI/CMsgCCVIgnoreConditionSet.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "KICI/CMsgKICActivateLED.h"
#include "MSSI/CMsgMSSResult.h"
#include "MSSI/CMsgMSSSet.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UMSI/CMsgUMSDisableStart.h"
#include "UMSI/CMsgUMSMoveToWindow.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "UMSI/CMsgUMSResult.h"
#include "USC/CUpperShaftControl.h"
#include "USC/CUpperShaftControlBrushline.h"
#include "USC/CUpperShaftControlMGR.h"
#include "USC/CUpperShaftControlSWC.h"
#include "USC/CUpperShaftControlZRGFreeHand.h"
#include "USC/CUpperShaftOverlockFrontCoverManager.h"
#include "USCI/CMsgUSCState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

using CLines = testsupport::CLineLog;

const char* onOff(bool on)
{
    return on ? "on" : "off";
}

bool contains(const Strings& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// What the controllers tell the others, as lines, and the senders of what
// the others tell them.
class CModePeer : public UMSI::CMsgUMSMoveToWindow::CMsgUMSMoveToWindowReceiver,
                  public MSSI::CMsgMSSResult::CMsgMSSResultReceiver,
                  public KICI::CMsgKICActivateLED::CMsgKICActivateLEDReceiver,
                  public USCI::CMsgUSCState::CMsgUSCStateReceiver,
                  public CCVI::CMsgCCVCheckConditionSet::CMsgCCVCheckConditionSetReceiver,
                  public CCVI::CMsgCCVCheckAndAssertConditionSet::CMsgCCVCheckAndAssertConditionSetReceiver,
                  public CCVI::CMsgCCVIgnoreConditionSet::CMsgCCVIgnoreConditionSetReceiver,
                  public MSSI::CMsgMSSSet::CMsgMSSSetSender,
                  public UMSI::CMsgUMSResult::CMsgUMSResultSender,
                  public UMSI::CMsgUMSDisableStart::CMsgUMSDisableStartSender,
                  public CCVI::CMsgCCVConditionSetResult::CMsgCCVConditionSetResultSender,
                  public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                  public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                  public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender {
public:
    explicit CModePeer(CLines& lines) : m_lines(lines) {}

    // Builds the line the move expectations compare with. " soft" appears only for a soft stop,
    // and the quotes keep an empty window name visible: a plain speed command reads "move '' dir 1
    // rot 1 speed 202".
    void onMsgUMSMoveToWindow(const UMSI::CMsgUMSMoveToWindow& message) override
    {
        m_lastMoveSequence = message.getSequenceNumber();
        m_lines.add("move '" + message.getWindowName() + "'" + (message.getSoftStop() ? " soft" : "") + " dir " +
                    std::to_string(message.getDirection()) + " rot " + std::to_string(message.getRotations()) +
                    " speed " + std::to_string(message.getSpeed()));
    }
    void onMsgMSSResult(const MSSI::CMsgMSSResult& message) override
    {
        m_lines.add(std::string("mss ") + MSSI::CMsgMSSResult::getStateName(message.getState()));
    }
    void onMsgKICActivateLED(const KICI::CMsgKICActivateLED& message) override
    {
        m_lines.add("led " + std::to_string(message.getLEDID()) + " " + onOff(message.getActivate()));
    }
    void onMsgUSCState(const USCI::CMsgUSCState& message) override
    {
        m_lines.add(std::string("usc started ") + onOff(message.getStarted()) + " soft " +
                    onOff(message.getSoftStop()));
    }
    void onMsgCCVCheckConditionSet(const CCVI::CMsgCCVCheckConditionSet& message) override
    {
        m_lines.add("check " + message.getConditionName());
    }
    void onMsgCCVCheckAndAssertConditionSet(const CCVI::CMsgCCVCheckAndAssertConditionSet& message) override
    {
        m_lines.add("assert " + message.getConditionName());
    }
    void onMsgCCVIgnoreConditionSet(const CCVI::CMsgCCVIgnoreConditionSet& message) override
    {
        m_lines.add("ignore " + message.getConditionName());
    }

    // The sequence number of the last move seen: the id its result carries.
    std::uint32_t m_lastMoveSequence{0};

private:
    CLines& m_lines;
};

// The air pump's enable output. Each write is a line on its own list, with
// the controller's last move at that moment: the writes happen on the
// controller's thread, before the messages it sends reach the peer.
class CPumpOutput : public IOPI::IDigitalOutput {
public:
    // The range is a plain switch, and it works inverted: the tests expect 0 when the pump starts
    // and 1 when it is off, also right after the controller is set up.
    std::int32_t getMaxRange() override { return 1; }
    std::int32_t getMinRange() override { return 0; }
    bool write(std::uint32_t value) override
    {
        // Loaded once, so the null check and the call use the same pointer even if the test thread
        // changes it between them. Without a controller the line is just "pump 1"; with one whose
        // last move is 7 it is "pump 1 after move 7".
        const USC::CUpperShaftControl* control = m_control.load();
        m_lines.add("pump " + std::to_string(value) +
                    (control != nullptr ? " after move " + std::to_string(control->getLastMoveId()) : ""));
        return true;
    }

    CLines m_lines;
    // Set by the test thread and read by the writing thread, hence atomic. It owns nothing, so a
    // test puts it back to null before it deletes the controller.
    std::atomic<const USC::CUpperShaftControl*> m_control{nullptr};
};

// Runs one controller on m_owner against the peer on m_peerThread. A helper such as mss() or
// window() sends from the peer's thread, the controller answers from its own, the peer turns the
// answers into lines, and a test compares what m_lines.take() returns. Because take() empties the
// list, an expectation covers just what came since the previous take. Calls that drive the
// controller directly go through runOn(m_owner, ...).
class USCModeControllers : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        testsupport::CTextPersistence::instance();
        clearAssertions();
        storeShipped(USC::CUpperShaftControl::kParamSetName, "USC1.xml");
        storeShipped(USC::CUpperShaftControl::kClassName, "config.zip/USC_UpperShaftControl1.xml");
        // The point manager is shared by the whole process and TearDown leaves it in place, so a
        // later test finds it and does not make another.
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
        m_owner = makeOwnerThread("USC", 12);
        m_peerThread = makeOwnerThread("Peer", 14);
        m_peer = makeOn<CModePeer>(m_peerThread, m_lines);
        broadcast(49, 1000);
        m_lines.take();
    }

    void TearDown() override
    {
        // The controller goes on its own thread while the peer and both threads still exist, and
        // the parameter set goes after the controllers that use it.
        runOn(m_owner, [&] {
            m_controller.reset();
            m_manager.reset();
            USC::CUpperShaftControl::releaseParamSet();
        });
        destroyOn(m_peerThread, m_peer);
        // m_pump belongs to this fixture but the point manager outlives it, so a registration left
        // behind would point to a dead object. It must stay until the controller is gone, since
        // deleting a controller with a running pump still writes 1. Tests without a pump come
        // through here as well.
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(USC::CUpperShaftOverlockFrontCoverManager::kPumpOutputName);
        PARI::CCurrentValueTable::getInstance().releaseAll();
        MessageThreadsFixture::TearDown();
    }

    static void storeShipped(const std::string& className, const std::string& relativePath)
    {
        testsupport::CTextPersistence::instance().set(
            className, testsupport::readFile(std::string(VXK_DATA_DIR) + "/" + relativePath));
    }

    // The variant is built from the argument's own type, so the literal matters: true, 18 and
    // 18.5f pass a boolean, an integer and a float. The id is cut to 16 bits.
    template <typename Value> void broadcast(std::int32_t id, Value value)
    {
        runOn(m_peerThread, [&] {
            m_peer->sendMsgPARParameterChanged(
                PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value))));
        });
    }
    // A change request: the set "USC" serves 39 and 771.
    void request(std::int32_t id, bool value)
    {
        runOn(m_peerThread, [&] { m_peer->sendMsgPARChangeParameter(id, value); });
    }
    // In these tests state 0 is the operator's stop, 1 a start with the wanted speed in percent, 3
    // a speed request while running, 6 the kickback and -1 an abort.
    void mss(std::int32_t state, std::uint32_t value)
    {
        runOn(m_peerThread, [&] { m_peer->sendMsgMSSSet(state, value); });
    }
    // The order differs from the message's: result(0, 0, 7) sends id 7, state 0, a fixed 0 and
    // reason 0. State 0 with the id of the running move reports that the shaft has stopped.
    void result(std::int32_t state, std::int32_t reason, std::int32_t id)
    {
        runOn(m_peerThread, [&] { m_peer->sendMsgUMSResult(id, state, 0, reason); });
    }
    // The result of the last move the peer saw, whether or not the controller counts it as its last.
    void resultOfLastMoveSeen(std::int32_t state, std::int32_t reason)
    {
        // Differs from lastMove() while the open-cover rotation turns: the controller keeps that
        // rotation out of its last move id, so a result built from lastMove() would name an older
        // move.
        result(state, reason, static_cast<std::int32_t>(m_peer->m_lastMoveSequence));
    }
    void conditions(const std::string& name, bool ok)
    {
        runOn(m_peerThread, [&] { m_peer->sendMsgCCVConditionSetResult(name, ok); });
    }
    void window(const std::string& name, bool inside)
    {
        runOn(m_peerThread, [&] { m_peer->sendMsgUMSPositionWindowReached(name, inside, 1, 0); });
    }
    void withPump()
    {
        IOPI::IIOPointMGR::getInstance()->registerIOPoint(USC::CUpperShaftOverlockFrontCoverManager::kPumpOutputName,
                                                          &m_pump);
    }

    // Constructs on the owner's thread and keeps ownership in m_controller; the returned pointer
    // is valid until that is reset. Storing a second controller would delete the first only after
    // the second was constructed, so tests that loop reset m_controller at the end of each round.
    template <typename Controller> Controller* make(bool start = true)
    {
        Controller* made = nullptr;
        runOn(m_owner, [&] {
            auto controller = std::make_unique<Controller>(m_owner);
            made = controller.get();
            m_controller = std::move(controller);
        });
        // Passing false leaves the start to someone else: the painting controller starts itself,
        // and a test that wants the very first transition attaches its recorder before it calls
        // startBehavior.
        if (start) {
            runOn(m_owner, [&] { made->startBehavior(); });
        }
        return made;
    }
    // Made, started and past the sensor's first stop.
    template <typename Controller> Controller* makeReady()
    {
        Controller* made = make<Controller>();
        mss(0, 0);
        m_lines.take();
        return made;
    }
    // ... then running at 50 percent.
    template <typename Controller> Controller* makeRunning()
    {
        // Each message answers what the one before asked for: the start brings the condition
        // check, the passed set "USC_Default" brings the speed command, and the result with state
        // 1 answers that command by its id. That set name holds for the overlock too until its
        // cover has been open, after which it is "SWC_SewingMode".
        Controller* made = makeReady<Controller>();
        mss(1, 50);
        conditions("USC_Default", true);
        result(1, 0, lastMove());
        m_lines.take();
        return made;
    }
    std::int32_t lastMove()
    {
        std::int32_t id = 0;
        runOn(m_owner, [&] { id = dynamic_cast<USC::CUpperShaftControl&>(*m_controller).getLastMoveId(); });
        return id;
    }
    template <typename Controller, typename State> bool inState(Controller* controller, State state)
    {
        bool in = false;
        runOn(m_owner, [&] { in = controller->isInState(state); });
        return in;
    }

    CLines m_lines;
    // Declared before m_controller and therefore destroyed after it, since a controller may still
    // write to the pump while it is deleted. For the same reason m_lines stands before the peer
    // that holds a reference to it.
    CPumpOutput m_pump;
    OMThread* m_owner{nullptr};
    OMThread* m_peerThread{nullptr};
    std::unique_ptr<CModePeer> m_peer;
    std::unique_ptr<USCI::IUpperShaftControl> m_controller;
    std::unique_ptr<USC::CUpperShaftControlMGR> m_manager;
};

using USCFreeHandControl = USCModeControllers;
using USCOverlockFrontCover = USCModeControllers;
using USCPaintingControl = USCModeControllers;
using USCModeManager = USCModeControllers;

// ---- Free-hand sewing --------------------------------------------------------------------

TEST_F(USCFreeHandControl, needleStopFollowsItsOwnParameter)
{
    struct Case {
        bool freeHand;
        const char* window;
    };
    // The parameters get opposite values, 39 true and 771 false, so the window shows which one a
    // controller obeys: sewing follows 39 to the top, free-hand follows 771 to the bottom.
    const Case cases[] = {{true, "USC_NeedleStopBottom"}, {false, "USC_NeedleStopTop"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freeHand);
        if (c.freeHand) {
            makeRunning<USC::CUpperShaftControlZRGFreeHand>();
        } else {
            makeRunning<USC::CUpperShaftControlSWC>();
        }
        // The set "USC" serves both; it lives from the first controller on.
        request(39, true);
        request(771, false);
        // The pedal released, then the client's stop at the preselected needle stop.
        mss(0, 0);
        EXPECT_EQ(m_lines.take(), (Strings{std::string("move '") + c.window + "' dir 1 rot 1 speed 25"}));
        mss(3, 50);
        m_lines.take();
        runOn(m_owner, [&] { m_controller->stopAtPreselectedNeedleStop(false); });
        EXPECT_EQ(m_lines.take(), (Strings{std::string("move '") + c.window + "' dir 1 rot 1 speed 25"}));
        runOn(m_owner, [&] { m_controller.reset(); });
        m_lines.take();
    }
}

TEST_F(USCFreeHandControl, aChangeOfItsParameterCountsAtTheNextStop)
{
    auto* freeHand = makeRunning<USC::CUpperShaftControlZRGFreeHand>();
    request(771, false);
    mss(0, 0);
    EXPECT_EQ(m_lines.take(), (Strings{"move 'USC_NeedleStopBottom' dir 1 rot 1 speed 25"}));
    // The move already sent stays as it is.
    request(771, true);
    EXPECT_EQ(m_lines.take(), Strings{});
    // The window is chosen when the stop begins, and getStopWindow keeps that choice: 771 has
    // changed to true but the answer is still the bottom.
    runOn(m_owner, [&] { EXPECT_EQ(freeHand->getStopWindow(), "USC_NeedleStopBottom"); });
    mss(3, 50);
    mss(0, 0);
    const Strings lines = m_lines.take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "move 'USC_NeedleStopTop' dir 1 rot 1 speed 25");
}

TEST_F(USCFreeHandControl, softStopIsRefusedWithALineAndStopsNormally)
{
    auto* freeHand = makeRunning<USC::CUpperShaftControlZRGFreeHand>();
    request(771, false);
    clearAssertions();
    // The wish for a soft stop is dropped, not the stop: the state is kPosSWC, the client's stop,
    // and the move carries no " soft". The empty assertion list shows that the refusal counts as
    // an expected call, not as an error in the program.
    runOn(m_owner, [&] { freeHand->stopAtPreselectedNeedleStop(true); });
    EXPECT_TRUE(assertions().empty());
    EXPECT_TRUE(inState(freeHand, USC::CSWCState::kPosSWC));
    EXPECT_EQ(m_lines.take(), (Strings{"move 'USC_NeedleStopBottom' dir 1 rot 1 speed 25"}));
}

TEST_F(USCFreeHandControl, sequence_isTheSewingControllersRoad)
{
    CStateRecorder recorder;
    auto* freeHand = make<USC::CUpperShaftControlZRGFreeHand>(false);
    recorder.watch(*freeHand);
    recorder.ignoreDrops();
    recorder.take();
    request(771, false);
    runOn(m_owner, [&] { freeHand->startBehavior(); });
    // These five steps drive the whole list below: the first stop leaves Init for stopZero, the
    // start enters checkCondition, the passed set enters speed, the second stop enters posMSS, and
    // the stop result with the last move's id enters stopNoZero.
    mss(0, 0);
    mss(1, 50);
    conditions("USC_Default", true);
    mss(0, 0);
    result(0, 0, lastMove());
    EXPECT_TRUE(inState(freeHand, USC::CSWCState::kStopNoZero));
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
    EXPECT_TRUE(contains(m_lines.take(), "move 'USC_NeedleStopBottom' dir 1 rot 1 speed 25"));
}

// ---- The overlock's front cover and air threader -------------------------------------------

TEST_F(USCOverlockFrontCover, openCoverInStop_turnsOnceSlowlyPerStart)
{
    auto* overlock = makeReady<USC::CUpperShaftOverlockFrontCoverManager>();
    CStateRecorder recorder;
    recorder.watch(*overlock);
    recorder.ignoreDrops();
    // Parameter 710 is the open cover. Out of a stop state it moves the machine to Idle within
    // FrontCoverIsOpen and swaps both condition sets for "SlowMotionMovement".
    broadcast(710, true);
    EXPECT_EQ(m_lines.take(), (Strings{"mss Stop"}));
    runOn(m_owner, [&] {
        EXPECT_EQ(overlock->getStartCondition(), "SlowMotionMovement");
        EXPECT_EQ(overlock->getRunCondition(), "SlowMotionMovement");
    });
    const std::int32_t moveBefore = lastMove();
    mss(1, 50);
    EXPECT_EQ(m_lines.take(),
              (Strings{"mss StartFC", "ignore SlowMotionMovement", "move 'USC_NeedleStopTop' dir 1 rot 1 speed 70"}));
    // The id is compared before and after because the rotation must not count as the last move,
    // nor its 70 as the commanded speed, which stays 0.
    EXPECT_EQ(lastMove(), moveBefore);
    runOn(m_owner, [&] { EXPECT_EQ(overlock->getCommandedSpeed(), 0u); });
    // The rotation's stop result, newer than the last move, ends it.
    resultOfLastMoveSeen(0, 0);
    EXPECT_TRUE(inState(overlock, USC::COverlockState::kIdle));
    EXPECT_TRUE(contains(m_lines.take(), "mss Stop"));
    // An operator stop while it turns sends the shaft to the big window.
    mss(1, 50);
    m_lines.take();
    mss(0, 0);
    EXPECT_EQ(m_lines.take(), (Strings{"move 'USCT_BigWindow' dir 0 rot 0 speed 25", "mss Stop"}));
    broadcast(710, false);
    EXPECT_TRUE(inState(overlock, USC::CSWCState::kStopZero));
    runOn(m_owner, [&] {
        EXPECT_EQ(overlock->getStartCondition(), "SWC_SewingMode");
        EXPECT_EQ(overlock->getRunCondition(), "SWC_SewingMode");
    });
    // "SlowSpeedIsActive->Idle" appears twice, once for the stop result and once for the
    // operator's stop. The machine takes the same way for both, and only the big-window move above
    // tells them apart.
    EXPECT_EQ(recorder.take(), (Strings{"Transition stop->FrontCoverIsOpen",
                                        "Exit stopZero",
                                        "Exit stop",
                                        "Enter FrontCoverIsOpen",
                                        "Enter Idle",
                                        "Transition Idle->SlowSpeedIsActive",
                                        "Exit Idle",
                                        "Enter SlowSpeedIsActive",
                                        "Transition SlowSpeedIsActive->Idle",
                                        "Exit SlowSpeedIsActive",
                                        "Enter Idle",
                                        "Transition Idle->SlowSpeedIsActive",
                                        "Exit Idle",
                                        "Enter SlowSpeedIsActive",
                                        "Transition SlowSpeedIsActive->Idle",
                                        "Exit SlowSpeedIsActive",
                                        "Enter Idle",
                                        "Transition FrontCoverIsOpen->stop",
                                        "Exit Idle",
                                        "Exit FrontCoverIsOpen",
                                        "Enter stop",
                                        "Enter stopZero"}));
}

TEST_F(USCOverlockFrontCover, airThreader_runsThePumpUntilStopOrTimeout)
{
    struct Case {
        const char* name;
        bool pump;
        bool timeout;
    };
    const Case cases[] = {{"operator stop", true, false}, {"timeout", true, true}, {"no pump output", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.pump) {
            withPump();
        }
        auto* overlock = makeReady<USC::CUpperShaftOverlockFrontCoverManager>();
        m_pump.m_control = overlock;
        EXPECT_EQ(m_pump.m_lines.take(), c.pump ? Strings{"pump 1"} : Strings{});
        EXPECT_EQ(overlock->hasPumpOutput(), c.pump);
        CStateRecorder recorder;
        recorder.watch(*overlock);
        recorder.ignoreDrops();
        // The cover comes first and puts the machine in Idle; 709 then takes it on to
        // AirThreaderIsActive, where a start runs the pump instead of turning the shaft. Hence two
        // "mss Stop" lines, and no move line after the start.
        broadcast(710, true);
        broadcast(709, true);
        EXPECT_EQ(m_lines.take(), (Strings{"mss Stop", "mss Stop"}));
        const std::int32_t moveBefore = lastMove();
        mss(1, 50);
        EXPECT_EQ(m_lines.take(), (Strings{"mss StartFC", "ignore SlowMotionMovement"}));
        EXPECT_TRUE(inState(overlock, USC::COverlockState::kAirThreaderIsRunning));
        // The threader switched off while the pump runs changes nothing.
        broadcast(709, false);
        EXPECT_TRUE(inState(overlock, USC::COverlockState::kAirThreaderIsRunning));
        if (c.timeout) {
            // The two advances add up to 60000, the figure in the recorder's time-out line: 10
            // short of it the pump must still run, and at it the pump must have stopped.
            advance(59990);
            settle();
            EXPECT_TRUE(inState(overlock, USC::COverlockState::kAirThreaderIsRunning));
            advance(10);
            settle();
        } else {
            mss(0, 0);
        }
        EXPECT_EQ(m_lines.take(), (Strings{"move 'USCT_BigWindow' dir 0 rot 0 speed 25", "mss Stop"}));
        // The pump was off before the big window was asked for.
        const std::string before = " after move " + std::to_string(moveBefore);
        // Both writes carry the old id, so the pump was switched off before the move to the big
        // window got its id. If lastMove() was 7, the list is "pump 0 after move 7", "pump 1 after
        // move 7", and lastMove() then gives another number: unlike the slow rotation, this move
        // does count.
        EXPECT_EQ(m_pump.m_lines.take(), c.pump ? (Strings{"pump 0" + before, "pump 1" + before}) : Strings{});
        EXPECT_NE(lastMove(), moveBefore);
        // Back in the threader's waiting state, not in Idle, although 709 went false while the
        // pump ran: that change was not remembered.
        EXPECT_TRUE(inState(overlock, USC::COverlockState::kAirThreaderIsActive));
        const Strings sequence = recorder.take();
        ASSERT_GE(sequence.size(), 3u);
        EXPECT_EQ(Strings(sequence.end() - 3, sequence.end()),
                  (Strings{"Transition AirThreaderIsRunning->AirThreaderIsActive", "Exit AirThreaderIsRunning",
                           "Enter AirThreaderIsActive"}));
        EXPECT_EQ(contains(sequence, "Timeout AirThreaderIsRunning@60000"), c.timeout);
        // Cleared before the controller goes, because its deletion may write to the pump and the
        // write would ask the dying object for its move id. Unregistering comes after the deletion
        // and before the next row, or the row without an output would find this one.
        m_pump.m_control = nullptr;
        runOn(m_owner, [&] { m_controller.reset(); });
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(USC::CUpperShaftOverlockFrontCoverManager::kPumpOutputName);
        m_lines.take();
        m_pump.m_lines.take();
    }
}

TEST_F(USCOverlockFrontCover, kickback_isAnsweredWhenWaitingAndDroppedWhenTurning)
{
    withPump();
    auto* overlock = makeReady<USC::CUpperShaftOverlockFrontCoverManager>();
    broadcast(710, true);
    m_lines.take();
    struct Case {
        const char* name;
        USC::COverlockState::EId state;
        Strings answer;
    };
    // The rows form one walk and cannot be reordered: idle, then a start makes it turn, the stop
    // result plus 709 leads to the waiting threader, and another start runs the pump. The kickback
    // itself leaves the state alone, so each row begins where the one before ended.
    const Case cases[] = {
        {"idle", USC::COverlockState::kIdle, {"mss Stop"}},
        {"turning", USC::COverlockState::kSlowSpeedIsActive, {}},
        {"threader", USC::COverlockState::kAirThreaderIsActive, {"mss Stop"}},
        {"pumping", USC::COverlockState::kAirThreaderIsRunning, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.state == USC::COverlockState::kSlowSpeedIsActive) {
            mss(1, 50);
        } else if (c.state == USC::COverlockState::kAirThreaderIsActive) {
            resultOfLastMoveSeen(0, 0);
            broadcast(709, true);
        } else if (c.state == USC::COverlockState::kAirThreaderIsRunning) {
            mss(1, 50);
        }
        ASSERT_TRUE(inState(overlock, c.state));
        m_lines.take();
        mss(6, 1);
        EXPECT_EQ(m_lines.take(), c.answer);
        EXPECT_TRUE(inState(overlock, c.state));
    }
}

TEST_F(USCOverlockFrontCover, closingTheCoverWhileThePumpRunsSwitchesItOff)
{
    withPump();
    auto* overlock = makeReady<USC::CUpperShaftOverlockFrontCoverManager>();
    broadcast(710, true);
    broadcast(709, true);
    mss(1, 50);
    EXPECT_EQ(m_pump.m_lines.take(), (Strings{"pump 1", "pump 0"}));
    broadcast(710, false);
    EXPECT_EQ(m_pump.m_lines.take(), (Strings{"pump 1"}));
    EXPECT_TRUE(inState(overlock, USC::CSWCState::kStopZero));
    runOn(m_owner, [&] { EXPECT_EQ(overlock->getStartCondition(), "SWC_SewingMode"); });
    // The time-out went with the state.
    advance(60000);
    // After the full 60000 a time-out that had survived the state would write 1 a second time or
    // move the machine; neither may happen.
    settle();
    EXPECT_EQ(m_pump.m_lines.take(), Strings{});
    EXPECT_TRUE(inState(overlock, USC::CSWCState::kStopZero));
}

TEST_F(USCOverlockFrontCover, failedConditionsWithTheCoverOpenGoBackToStop)
{
    auto* overlock = makeReady<USC::CUpperShaftOverlockFrontCoverManager>();
    broadcast(710, true);
    m_lines.take();
    // Nothing closed the cover here: 710 is still true. The failed set alone throws the machine
    // out to stopZero and gives the sewing set back, so the open-cover state does not simply
    // mirror the parameter.
    conditions("SlowMotionMovement", false);
    const Strings lines = m_lines.take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "move 'USCT_BigWindow' dir 0 rot 0 speed 25");
    EXPECT_TRUE(inState(overlock, USC::CSWCState::kStopZero));
    runOn(m_owner, [&] { EXPECT_EQ(overlock->getRunCondition(), "SWC_SewingMode"); });
}

TEST_F(USCOverlockFrontCover, releasedWhileThePumpRunsSwitchesItOff)
{
    withPump();
    makeReady<USC::CUpperShaftOverlockFrontCoverManager>();
    broadcast(710, true);
    broadcast(709, true);
    mss(1, 50);
    EXPECT_EQ(m_pump.m_lines.take(), (Strings{"pump 1", "pump 0"}));
    runOn(m_owner, [&] { m_controller.reset(); });
    EXPECT_EQ(m_pump.m_lines.take(), (Strings{"pump 1"}));
}

TEST_F(USCOverlockFrontCover, coverOpenedWhileMovingHasNoEffect)
{
    auto* overlock = makeRunning<USC::CUpperShaftOverlockFrontCoverManager>();
    broadcast(710, true);
    EXPECT_TRUE(inState(overlock, USC::CSWCState::kSpeed));
    EXPECT_EQ(m_lines.take(), Strings{});
    // Stopped, it waits for the next opening.
    mss(0, 0);
    // The opening is an event for the stop states and is not kept for later: after the shaft has
    // stopped, 710 still stands at true and the machine stays in stopNoZero.
    result(0, 0, lastMove());
    EXPECT_TRUE(inState(overlock, USC::CSWCState::kStopNoZero));
    EXPECT_FALSE(inState(overlock, USC::COverlockState::kFrontCoverIsOpen));
}

TEST_F(USCOverlockFrontCover, topCoverLimitCountsOnlyWhileTheTopCoverIsActive)
{
    auto* overlock = make<USC::CUpperShaftOverlockFrontCoverManager>();
    // After the shipped set's own speed limit.
    broadcast(307, 800);
    struct Case {
        bool topCover;
        std::int32_t topCoverLimit;
        std::uint32_t maxSpeed;
    };
    // The limit is the smaller of 307 and, with 711 true, 838: min(800, 300) = 300 and min(800,
    // 900) = 800. With 711 false the 300 in 838 is ignored and 800 stays.
    const Case cases[] = {{false, 300, 800u}, {true, 300, 300u}, {true, 900, 800u}, {false, 900, 800u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.topCover) + " " + std::to_string(c.topCoverLimit));
        broadcast(711, c.topCover);
        broadcast(838, c.topCoverLimit);
        runOn(m_owner, [&] { EXPECT_EQ(overlock->getMaxSpeed(), c.maxSpeed); });
    }
    // No limit at all: missing data, a line and no limit, not an assertion.
    PARI::CCurrentValueTable::getInstance().releaseAll();
    clearAssertions();
    // 2147483647 is the largest signed 32-bit value, which the controller gives when the table
    // holds no limit; releaseAll has just taken 307, 711 and 838 away.
    runOn(m_owner, [&] { EXPECT_EQ(overlock->getMaxSpeed(), 2147483647u); });
    EXPECT_TRUE(assertions().empty());
}

TEST_F(USCOverlockFrontCover, onlyTheSewingSpeedLimitRecommandsARunningShaft)
{
    broadcast(307, 800);
    makeRunning<USC::CUpperShaftOverlockFrontCoverManager>();
    for (std::int32_t id : {1, 49, 308, 352}) {
        SCOPED_TRACE(id);
        broadcast(id, 400);
        EXPECT_EQ(m_lines.take(), Strings{});
    }
    // 307 re-commands without the limit: 5 + 50 % of (400 - 5).
    broadcast(307, 600);
    // Half of 395 is 197.5, plus 5 gives 202.5, and the line has 202: the fraction is dropped. The
    // 400 is left from the loop, which stored it without a new command, and it wins over the new
    // 600 because the lowest limit counts.
    EXPECT_EQ(m_lines.take(), (Strings{"move '' dir 1 rot 1 speed 202"}));
}

// ---- The painting module -----------------------------------------------------------------------

TEST_F(USCPaintingControl, startLowersTheToolAndReportsTheStart)
{
    // It starts itself, so its first entry is among what the recorder saw before.
    CStateRecorder recorder;
    recorder.ignoreDrops();
    auto* painting = make<USC::CUpperShaftControlBrushline>(false);
    recorder.watch(*painting);
    EXPECT_TRUE(contains(recorder.take(), "Enter state_Init"));
    EXPECT_EQ(m_lines.take(), (Strings{"led 3 on", "led 4 off", "led 5 off", "mss ActivateUB"}));
    EXPECT_TRUE(inState(painting, USC::CBrushlineState::kInit));
    mss(0, 0);
    // The three LEDs are written together and show the state: 3 alone in state_Init, 5 alone in
    // state_Stop, none once the machine is moving.
    EXPECT_EQ(m_lines.take(), (Strings{"usc started off soft off", "usc started off soft off", "mss Stop", "led 3 off",
                                       "led 4 off", "led 5 on"}));
    mss(1, 0);
    // The start does not go to the client's set at once: the module is checked first, one set at a
    // time, and each passed answer releases the next question: attached, ready, then
    // "USC_Default". Nothing moves until the third has passed.
    EXPECT_EQ(m_lines.take(),
              (Strings{"mss StartFC", "led 3 off", "led 4 off", "led 5 off", "check EBY_ModuleAttached"}));
    conditions("EBY_ModuleAttached", true);
    EXPECT_EQ(m_lines.take(), (Strings{"check EBY_ModuleReady"}));
    conditions("EBY_ModuleReady", true);
    EXPECT_EQ(m_lines.take(), (Strings{"check USC_Default"}));
    conditions("USC_Default", true);
    // After the check the same set is asserted for the run, before the move goes out. The start is
    // reported only when the window is reached, so a client does not hear "started on" while the
    // tool is still on its way down.
    EXPECT_EQ(m_lines.take(), (Strings{"assert USC_Default", "move 'BR_NeedleDown' soft dir 1 rot 0 speed 100"}));
    window("BR_NeedleDown", true);
    EXPECT_EQ(m_lines.take(), (Strings{"usc started on soft off"}));
    // Leaving and entering the window again reports the start again.
    window("BR_NeedleDown", false);
    window("BR_NeedleDown", true);
    EXPECT_EQ(m_lines.take(), (Strings{"usc started on soft off"}));
    EXPECT_TRUE(inState(painting, USC::CBrushlineState::kNeedleDown));
    EXPECT_EQ(recorder.take(), (Strings{"Transition state_Init->state_Active",
                                        "Exit state_Init",
                                        "Enter state_Active",
                                        "Enter state_Stop",
                                        "Transition state_Stop->state_Moving",
                                        "Exit state_Stop",
                                        "Enter state_Moving",
                                        "Enter state_CheckConditions",
                                        "Enter checkPreConditions",
                                        "Enter moduleAttached",
                                        "Transition moduleAttached->moduleReady",
                                        "Exit moduleAttached",
                                        "Enter moduleReady",
                                        "Transition checkPreConditions->checkStartConditions",
                                        "Exit moduleReady",
                                        "Exit checkPreConditions",
                                        "Enter checkStartConditions",
                                        "Transition state_CheckConditions->state_Run",
                                        "Exit checkStartConditions",
                                        "Exit state_CheckConditions",
                                        "Enter state_Run",
                                        "Enter state_PosNeedleDown",
                                        "Transition state_PosNeedleDown->state_NeedleDown",
                                        "Exit state_PosNeedleDown",
                                        "Enter state_NeedleDown",
                                        "Transition state_NeedleDown->state_PosNeedleDown",
                                        "Exit state_NeedleDown",
                                        "Enter state_PosNeedleDown",
                                        "Transition state_PosNeedleDown->state_NeedleDown",
                                        "Exit state_PosNeedleDown",
                                        "Enter state_NeedleDown"}));
}

class USCPaintingRunning : public USCModeControllers {
protected:
    // Takes the painting controller through the whole start to state_NeedleDown and drops the
    // lines of the way. The order is fixed, since an answer counts only once its question is out.
    // No "PresserFootLowered" answer is needed because 374 has no value here.
    USC::CUpperShaftControlBrushline* makeToolDown()
    {
        auto* painting = make<USC::CUpperShaftControlBrushline>(false);
        mss(0, 0);
        mss(1, 0);
        conditions("EBY_ModuleAttached", true);
        conditions("EBY_ModuleReady", true);
        conditions("USC_Default", true);
        window("BR_NeedleDown", true);
        m_lines.take();
        return painting;
    }
};

TEST_F(USCPaintingRunning, softStopLiftsAndResumeLowersAgain)
{
    auto* painting = makeToolDown();
    CStateRecorder recorder;
    recorder.watch(*painting);
    recorder.ignoreDrops();
    // The soft stop is not reported when asked for but when the tool is up: the move comes alone,
    // and "soft on" follows the window.
    runOn(m_owner, [&] { painting->stop(true); });
    EXPECT_EQ(m_lines.take(), (Strings{"move 'BR_NeedleUp' soft dir 1 rot 0 speed 100"}));
    window("BR_NeedleUp", true);
    EXPECT_EQ(m_lines.take(), (Strings{"usc started off soft on"}));
    EXPECT_TRUE(USCI::CMsgUSCState::getLastSoftStop());
    // Resuming goes from state_SoftStop straight to state_Run: the set is asserted again and the
    // tool lowered, but the module and start checks of a new start are not entered.
    runOn(m_owner, [&] { painting->toResumeSoftStop(); });
    const Strings resumed = m_lines.take();
    EXPECT_TRUE(contains(resumed, "assert USC_Default"));
    ASSERT_FALSE(resumed.empty());
    EXPECT_EQ(resumed.back(), "move 'BR_NeedleDown' soft dir 1 rot 0 speed 100");
    window("BR_NeedleDown", true);
    EXPECT_EQ(m_lines.take(), (Strings{"usc started on soft off"}));
    EXPECT_EQ(recorder.take(), (Strings{"Transition state_Run->state_SoftStop", "Exit state_NeedleDown",
                                        "Exit state_Run", "Enter state_SoftStop", "Enter state_PosNeedleUp",
                                        "Transition state_PosNeedleUp->state_NeedleUp", "Exit state_PosNeedleUp",
                                        "Enter state_NeedleUp", "Transition state_SoftStop->state_Run",
                                        "Exit state_NeedleUp", "Exit state_SoftStop", "Enter state_Run",
                                        "Enter state_PosNeedleDown", "Transition state_PosNeedleDown->state_NeedleDown",
                                        "Exit state_PosNeedleDown", "Enter state_NeedleDown"}));
}

TEST_F(USCPaintingRunning, stopLiftsAndEndsWithANormalStop)
{
    auto* painting = makeToolDown();
    runOn(m_owner, [&] { painting->stop(false); });
    EXPECT_EQ(m_lines.take(), (Strings{"move 'BR_NeedleUp' dir 1 rot 0 speed 100"}));
    window("BR_NeedleUp", true);
    // Everything else waits for the window: then the asserted set is given back by the ignore, the
    // stop is reported without "soft", and LED 5 shows the machine ready again.
    EXPECT_EQ(m_lines.take(), (Strings{"mss Stop", "ignore USC_Default", "usc started off soft off", "mss Stop",
                                       "led 3 off", "led 4 off", "led 5 on"}));
    EXPECT_TRUE(inState(painting, USC::CBrushlineState::kStop));
    EXPECT_FALSE(USCI::CMsgUSCState::getLastSoftStop());
    // Stopped, a soft stop does nothing.
    runOn(m_owner, [&] { painting->stop(true); });
    EXPECT_EQ(m_lines.take(), Strings{});
    EXPECT_TRUE(inState(painting, USC::CBrushlineState::kStop));
}

TEST_F(USCPaintingRunning, operatorStopOrFailedConditionsLiftAtOnce)
{
    struct Case {
        const char* name;
        bool conditionFailed;
    };
    const Case cases[] = {{"operator stop", false}, {"run set violated", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* painting = makeToolDown();
        if (c.conditionFailed) {
            conditions("USC_Default", false);
        } else {
            mss(0, 0);
        }
        const Strings lines = m_lines.take();
        EXPECT_TRUE(contains(lines, "move 'BR_NeedleUp' dir 1 rot 0 speed 100"));
        EXPECT_TRUE(contains(lines, "usc started off soft off"));
        // No window message is sent here: unlike stop(false), which waits for the tool to be up,
        // these two ways send the lift and are in state_Stop at once.
        EXPECT_TRUE(inState(painting, USC::CBrushlineState::kStop));
        runOn(m_owner, [&] { m_controller.reset(); });
    }
}

TEST_F(USCPaintingRunning, speedRequestsKickbacksAndDriveResultsChangeNothing)
{
    auto* painting = makeToolDown();
    mss(3, 100);
    runOn(m_owner, [&] { painting->setMaxSpeed(50); });
    result(0, 0, lastMove());
    result(0, 5, lastMove());
    EXPECT_EQ(m_lines.take(), Strings{});
    mss(6, 1);
    EXPECT_EQ(m_lines.take(), (Strings{"mss Stop"}));
    // The lifted-tool window while going down is dropped.
    window("BR_NeedleDown", false);
    window("BR_NeedleUp", true);
    EXPECT_TRUE(inState(painting, USC::CBrushlineState::kPosNeedleDown));
    runOn(m_owner, [&] { EXPECT_EQ(painting->getMaxSpeed(), 1000u); });
    EXPECT_EQ(m_lines.take(), Strings{});
}

TEST_F(USCPaintingControl, presserFootCheck_onlyWithTheStepper)
{
    struct Case {
        const char* name;
        bool stepper;
        bool footSetPasses;
        bool footUp;
        const char* goOn;  // "none", "foot down", "timeout"
        Strings checks;
    };
    // The foot check passes only when the set passes and 54 says the foot is down. Row three fails
    // on 54 and waits until 54 turns false; row four fails on the set although 54 is false, and
    // waits for the time-out. All four rows end at "check EBY_ModuleReady", since the time-out too
    // lets the start go on.
    const Case cases[] = {
        {"no stepper", false, true, true, "none", {"check EBY_ModuleReady"}},
        {"foot down", true, true, false, "none", {"check PresserFootLowered", "check EBY_ModuleReady"}},
        {"foot still up, comes down",
         true,
         true,
         true,
         "foot down",
         {"check PresserFootLowered", "check EBY_ModuleReady"}},
        {"foot set fails, time is up",
         true,
         false,
         false,
         "timeout",
         {"check PresserFootLowered", "check EBY_ModuleReady"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stepper) {
            broadcast(374, 0);
        }
        broadcast(54, c.footUp);
        auto* painting = make<USC::CUpperShaftControlBrushline>(false);
        mss(0, 0);
        mss(1, 0);
        m_lines.take();
        conditions("EBY_ModuleAttached", true);
        if (c.stepper) {
            conditions("PresserFootLowered", c.footSetPasses);
        }
        if (std::string(c.goOn) == "foot down") {
            EXPECT_TRUE(inState(painting, USC::CBrushlineState::kLowerPresserFoot));
            broadcast(54, false);
        } else if (std::string(c.goOn) == "timeout") {
            EXPECT_TRUE(inState(painting, USC::CBrushlineState::kLowerPresserFoot));
            advance(1990);
            settle();
            EXPECT_TRUE(inState(painting, USC::CBrushlineState::kLowerPresserFoot));
            advance(10);
            settle();
        }
        EXPECT_EQ(m_lines.take(), c.checks);
        EXPECT_TRUE(inState(painting, USC::CBrushlineState::kModuleReady));
        runOn(m_owner, [&] {
            // The client's start set is its own again after the module's checks.
            m_controller.reset();
        });
        // Forgets 374 and 54 so that a row does not inherit the stepper or the foot of the one
        // before; the 49 from SetUp goes with them and is sent again.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        broadcast(49, 1000);
        m_lines.take();
    }
}

TEST_F(USCPaintingControl, startSetIsRestoredAfterTheModulesChecks)
{
    auto* painting = make<USC::CUpperShaftControlBrushline>(false);
    runOn(m_owner, [&] { painting->setStartCondition("BR_Start"); });
    mss(0, 0);
    mss(1, 0);
    // The module's checks borrow the start set: while they run, getStartCondition names the
    // module's set, and the client's "BR_Start" is kept aside. It has to be back before the
    // client's own check, or that check would ask for the wrong set.
    runOn(m_owner, [&] { EXPECT_EQ(painting->getStartCondition(), "EBY_ModuleAttached"); });
    conditions("EBY_ModuleAttached", true);
    conditions("EBY_ModuleReady", true);
    runOn(m_owner, [&] { EXPECT_EQ(painting->getStartCondition(), "BR_Start"); });
    EXPECT_EQ(m_lines.take().back(), "check BR_Start");
    // A failed set ends the attempt with the lift.
    conditions("BR_Start", false);
    EXPECT_TRUE(contains(m_lines.take(), "move 'BR_NeedleUp' dir 1 rot 0 speed 100"));
    EXPECT_TRUE(inState(painting, USC::CBrushlineState::kStop));
}

TEST_F(USCPaintingControl, timerDuringTheChecksAbandonsTheAttempt)
{
    auto* painting = make<USC::CUpperShaftControlBrushline>(false);
    runOn(m_owner, [&] { painting->setStartCondition("BR_Start"); });
    mss(0, 0);
    mss(1, 0);
    m_lines.take();
    // Called from outside in the middle of the borrowed set, so leaving has two duties: go to
    // state_Stop and give "BR_Start" back.
    runOn(m_owner, [&] { painting->toTimerReceived(); });
    EXPECT_TRUE(inState(painting, USC::CBrushlineState::kStop));
    runOn(m_owner, [&] { EXPECT_EQ(painting->getStartCondition(), "BR_Start"); });
    // Abandoned before any move: the shaft is not sent anywhere.
    for (const std::string& line : m_lines.take()) {
        // rfind with position 0 matches only at the beginning of the line, so this rejects lines
        // that start with "move" and not those that merely contain it.
        EXPECT_EQ(line.rfind("move", 0), std::string::npos) << line;
    }
}

TEST_F(USCPaintingControl, softStopDuringTheChecksWaitsForThemThenLifts)
{
    auto* painting = make<USC::CUpperShaftControlBrushline>(false);
    mss(0, 0);
    mss(1, 0);
    conditions("EBY_ModuleAttached", true);
    conditions("EBY_ModuleReady", true);
    m_lines.take();
    // The stop does not break into the open check. Once the set has passed, the machine skips the
    // lowering and goes straight to the soft lift, so the tool is not sent down just to be raised.
    runOn(m_owner, [&] { painting->stop(true); });
    EXPECT_TRUE(inState(painting, USC::CBrushlineState::kWaitCondSoft));
    conditions("USC_Default", true);
    EXPECT_EQ(m_lines.take(), (Strings{"move 'BR_NeedleUp' soft dir 1 rot 0 speed 100"}));
    EXPECT_TRUE(inState(painting, USC::CBrushlineState::kPosNeedleUp));
}

TEST_F(USCPaintingControl, operatorStopWhileASoftStopWaitsForChecksEndsTheAttempt)
{
    // The module's check is still out when the soft stop comes: its answer no
    // longer matches the start set, so only the operator's stop gets out.
    auto* painting = make<USC::CUpperShaftControlBrushline>(false);
    mss(0, 0);
    mss(1, 0);
    runOn(m_owner, [&] { painting->stop(true); });
    conditions("EBY_ModuleAttached", true);
    EXPECT_TRUE(inState(painting, USC::CBrushlineState::kWaitCondSoft));
    mss(0, 0);
    EXPECT_TRUE(inState(painting, USC::CBrushlineState::kStop));
}

TEST_F(USCPaintingControl, startBanOfTheDriveShowsOnTheLeds)
{
    make<USC::CUpperShaftControlBrushline>(false);
    mss(0, 0);
    m_lines.take();
    // Banned, the machine shows the LEDs of state_Init, 3 alone; with the ban lifted, those of
    // state_Stop, 5 alone. Nothing else reaches the peer, neither a stop nor a state.
    runOn(m_peerThread, [&] { m_peer->sendMsgUMSDisableStart(true); });
    EXPECT_EQ(m_lines.take(), (Strings{"led 3 on", "led 4 off", "led 5 off"}));
    runOn(m_peerThread, [&] { m_peer->sendMsgUMSDisableStart(false); });
    EXPECT_EQ(m_lines.take(), (Strings{"led 3 off", "led 4 off", "led 5 on"}));
}

TEST_F(USCPaintingControl, abortFirstParksTheController)
{
    auto* painting = make<USC::CUpperShaftControlBrushline>(false);
    // The abort comes before the first stop, while the machine is in state_Init. kMMSFailed has no
    // way out by the stop and start that follow, which would otherwise lead to state_Active and
    // the checks.
    mss(-1, 0);
    mss(0, 0);
    mss(1, 0);
    EXPECT_TRUE(inState(painting, USC::CBrushlineState::kMMSFailed));
}

// ---- The manager ---------------------------------------------------------------------------------

TEST_F(USCModeManager, makesTheControllerOfEachMode)
{
    struct Case {
        const char* name;
        std::uint32_t type;
        int model;  // 0: none; 185: 18.5
        const char* reactive;
    };
    // The model in 256 matters only for type 0: 18 turns sewing into the overlock, while painting
    // with 18 stays painting. 18.5 is there because cutting it to an integer would give 18 and the
    // wrong class.
    const Case cases[] = {
        {"sewing", 0, 0, "CUpperShaftControlSWC"},
        {"overlock", 0, 18, "CUpperShaftOverlockFrontCoverManager"},
        {"other model", 0, 185, "CUpperShaftControlSWC"},
        {"painting", 3, 18, "CUpperShaftControlBrushline"},
        {"free-hand", 5, 0, "CUpperShaftControlZRGFreeHand"},
    };
    runOn(m_owner, [&] { m_manager = std::make_unique<USC::CUpperShaftControlMGR>(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.model == 18) {
            broadcast(256, 18);
        } else if (c.model == 185) {
            broadcast(256, 18.5f);
        }
        USCI::IUpperShaftControl* made = nullptr;
        runOn(m_owner, [&] { made = m_manager->createUpperShaftControl(c.type, m_owner); });
        // The interface pointer is cast across to OMReactive, which also names the class. A
        // refused create gives null and a null stays null in the cast, so the one ASSERT covers
        // both failures.
        auto* reactive = dynamic_cast<OMReactive*>(made);
        ASSERT_NE(reactive, nullptr);
        EXPECT_STREQ(reactive->getReactiveName(), c.reactive);
        // Each machine has started: the sensor learnt of the control.
        EXPECT_TRUE(contains(m_lines.take(), "mss ActivateUB"));
        // The manager holds one controller at a time, so without this release the next row would
        // get null.
        runOn(m_owner, [&] { EXPECT_TRUE(m_manager->releaseUpperShaftControl(m_owner)); });
        // Takes 256 away: the free-hand row sends no model and must not meet the 18 of painting.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        broadcast(49, 1000);
        m_lines.take();
    }
}

}  // namespace
