// The position controller on real position windows and the real minimal-time manager: the answers to each move request, the speed it commands, and its start gates.
#include "ShaftStandIns.h"
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"
#include "support/StreamRoundTrip.h"
#include "support/CLineLog.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IMachinePosition.h"
#include "IOPMgr/CIOPointMGR.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "TCSI/CTraceChannelRegistry.h"
#include "UMS/CDisableStartManager.h"
#include "UMS/CManager2Encoder.h"
#include "UMS/CMinTimeManager.h"
#include "UMS/CMoveToWindowFastHandler.h"
#include "UMS/CPositionController.h"
#include "UMS/CSpeedDistanceManager.h"
#include "UMS/CUSSControl.h"
#include "UMS/CWindowEncoderManager.h"
#include "UMS/IDriveCommand.h"
#include "UMSI/CMsgUMSDisableStart.h"
#include "UMSI/CMsgUMSDisableStartResult.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStart.h"
#include "UMSI/CMsgUMSMoveToWindow.h"
#include "UMSI/CMsgUMSMoveToWindowFast.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "UMSI/CMsgUMSResult.h"
#include "USSI/CMsgUSSSet.h"
#include "USSI/CMsgUSSState.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

using CLog = testsupport::CLineLog;

// The motor stage as the controller sees it: every command, and a reference
// speed the test sets.
class CDriveLog : public UMS::IDriveCommand {
public:
    // A stop shows up as "drive 0 0", and a negative speed means turning backwards. The second
    // number is the ramp the controller asks for.
    std::int32_t setDriveCommand(std::int32_t speed, std::int32_t acceleration) override
    {
        m_log.add("drive " + std::to_string(speed) + " " + std::to_string(acceleration));
        return 0;
    }
    std::uint32_t getReferenceSpeed() const override { return m_reference; }
    CLog m_log;
    // Atomic, because the test sets it on its own thread while the controller works on the drive
    // thread. The controller compares a new speed with it to tell a rise from a fall.
    std::atomic<std::uint32_t> m_reference{0};
};

// Everything the controller tells the others: results, drive states, votes
// asked, clock requests, ban answers.
class CListener : public UMSI::CMsgUMSResult::CMsgUMSResultReceiver,
                  public UMSI::CMsgUMSDriveState::CMsgUMSDriveStateReceiver,
                  public UMSI::CMsgUMSImmediatelyBeforeStart::CMsgUMSImmediatelyBeforeStartReceiver,
                  public USSI::CMsgUSSSet::CMsgUSSSetReceiver,
                  public UMSI::CMsgUMSDisableStartResult::CMsgUMSDisableStartResultReceiver {
public:
    // Registering makes this listener a voter: from then on a start waits for its confirmation or
    // denial. The destructor takes the vote back, so that no start waits for an object that is
    // gone.
    CListener(CLog& log, CLog& gates) : m_log(log), m_gates(gates) { registerImmediatelyBeforeStart(); }
    ~CListener() override { unregisterImmediatelyBeforeStart(); }
    void onMsgUMSResult(const UMSI::CMsgUMSResult& message) override
    {
        // Id, State, Left and Reason in this order; PositionController::result builds the same
        // text for the expectations.
        m_log.add("result " + std::to_string(message.getId()) + " " + std::to_string(message.getState()) + " " +
                  std::to_string(message.getLeft()) + " " + std::to_string(message.getReason()));
    }
    void onMsgUMSDriveState(const UMSI::CMsgUMSDriveState& message) override
    {
        m_log.add("drive state " + std::to_string(message.getState()));
    }
    void onMsgUMSImmediatelyBeforeStart(const UMSI::CMsgUMSImmediatelyBeforeStart& /*message*/) override
    {
        // Noted before the answer, so a vote that is held back appears in the log as well.
        m_gates.add("vote");
        // Checked before m_deny, so a held vote stays open whatever m_deny says, until deny is
        // called.
        if (m_holdVote) {
            return;
        }
        if (m_deny) {
            denyImmediatelyBeforeStart();
        } else {
            confirmImmediatelyBeforeStart();
        }
    }
    void onMsgUSSSet(const USSI::CMsgUSSSet& message) override
    {
        m_gates.add(std::string("clock ") + (message.getActivate() ? "on" : "off"));
    }
    void onMsgUMSDisableStartResult(const UMSI::CMsgUMSDisableStartResult& message) override
    {
        m_gates.add("ban answer " + std::to_string(message.getState()));
    }
    // The vote held unanswered, until `deny`.
    void deny() { denyImmediatelyBeforeStart(); }
    std::atomic<bool> m_deny{false};
    std::atomic<bool> m_holdVote{false};

private:
    // Both logs belong to the fixture, which destroys the listener in TearDown while they still
    // exist.
    CLog& m_log;
    CLog& m_gates;
};

class CRequester : public UMSI::CMsgUMSMoveToWindow::CMsgUMSMoveToWindowSender,
                   public UMSI::CMsgUMSDisableStart::CMsgUMSDisableStartSender,
                   public USSI::CMsgUSSState::CMsgUSSStateSender,
                   public UMSI::CMsgUMSMoveToWindowFast::CMsgUMSMoveToWindowFastSender {
public:
    // Sends the request for a run that slows down before its target: it turns at speed until the
    // deceleration window has been entered rotations times, then goes to the target window with
    // decelerationSpeed. The direction is fixed at 1, forwards.
    std::uint32_t sendFast(const std::string& window, std::uint32_t rotations, std::uint32_t speed,
                           const std::string& deceleration, std::uint32_t decelerationSpeed)
    {
        auto* message = new UMSI::CMsgUMSMoveToWindowFast();
        message->setWindowName(window);
        message->setDirection(1);
        message->setRotations(rotations);
        message->setSpeed(speed);
        message->setDecelerationWindowName(deceleration);
        message->setDecelerationSpeed(decelerationSpeed);
        // The full name picks one sender among the four this class derives from.
        return UMSI::CMsgUMSMoveToWindowFast::CMsgUMSMoveToWindowFastSender::send(message);
    }
};

// One entry of the window manager's map, the name as its key. A start above the stop, as in
// window("Top", 140, 3), describes a window over the zero mark.
std::string window(const std::string& name, int start, int stop)
{
    return "<e><Key>" + name + "</Key><Value v=\"UMS_Window2Encoder\"><Start>" + std::to_string(start) +
           "</Start><Stop>" + std::to_string(stop) + "</Stop></Value></e>";
}

// Fills an object from XML the way a configuration is loaded. The root element and the ID and
// VERSION attributes are part of the format, so the texts passed in carry them.
template <typename T> void streamIn(const std::string& xml, T& object)
{
    SERI::CStringBufferReader reader(xml.data(), static_cast<std::int32_t>(xml.size()));
    SERI::CXMLENV2ObjStreamer streamer(reader);
    streamer.streamComplexType(object);
}

// "Here" is 0..7 (the shaft stands at 0), "There" 70..77, "Top" 140..3 over
// the zero mark; the speed-distance
// list allows 100 + 10 n rpm for n increments; the safety clock is available.
class PositionController : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The point manager is made once and kept for later tests. The points registered below are
        // members of this fixture, so TearDown has to unregister them before they go away.
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
        IOPI::IIOPointMGR& points = *IOPI::IIOPointMGR::getInstance();
        points.registerIOPoint("IO_MachinePosition", static_cast<IOPI::IMachinePosition*>(&m_shaft));
        points.registerIOPoint("diUmsAbDirection", &m_forward);
        points.registerIOPoint("diSpeed2", &m_speed);
        m_driveThread = makeOwnerThread("UMS", 13);
        m_listenThread = makeOwnerThread("LISTEN", 12);
        m_sendThread = makeOwnerThread("SEND", 15);
        m_listener = makeOn<CListener>(m_listenThread, m_log, m_gates);
        m_requester = makeOn<CRequester>(m_sendThread);
        // Announces that the safety clock is available; without this a start ends with State -1
        // and Reason 5. It is sent before the first move, so the tests needn't care about it
        // unless they take it away.
        runOn(m_sendThread, [&] { m_requester->sendMsgUSSState(true); });
        // With EncoderSize 144 the positions run from 0 to 143, so "Top" covers 140 to 143 and 0
        // to 3. "Here" contains the shaft's resting position 0, and "There" does not.
        const std::string xml =
            "<root><UMS_WindowEncoderManager ID=\"1\" VERSION=\"0\"><EncoderSize>144</EncoderSize>"
            "<ReactionTimeUs>0</ReactionTimeUs><Windows>" +
            window("Here", 0, 7) + window("There", 70, 77) + window("Top", 140, 3) +
            window("UMS_ExceptionStop", 36, 40) + "</Windows></UMS_WindowEncoderManager></root>";
        // All three objects are built, linked and started on the thread they work for. The windows
        // are loaded first because the controller looks its targets up in them, and the links
        // between the managers are set before initialize, so that no callback finds its partner
        // missing.
        onDrive([&] {
            m_windows = std::make_unique<UMS::CWindowEncoderManager>();
            streamIn(xml, *m_windows);
            m_windows->takeConfiguration();
            m_minTimes = std::make_unique<UMS::CMinTimeManager>(m_driveThread);
            m_controller = std::make_unique<UMS::CPositionController>(m_driveThread);
            streamIn(configuration(), *m_controller);
            m_controller->setWindowEncoderManager(m_windows.get());
            m_controller->setRelations(&m_drive, m_minTimes.get());
            m_minTimes->setClient(m_controller.get());
            m_windows->setMinTimeCallback(m_minTimes.get());
            EXPECT_TRUE(m_windows->initialize(m_driveThread));
            m_controller->initialize(SYMI::CTokenRef());
            EXPECT_TRUE(m_controller->startController());
            EXPECT_TRUE(m_minTimes->startManager());
        });
        settle();
        // Drops what the start-up itself sent, so a test's first take shows just what its own
        // steps caused.
        m_log.take();
        m_gates.take();
        m_drive.m_log.take();
    }
    void TearDown() override
    {
        // The links are cut before the objects are deleted, so neither manager can call into a
        // partner that no longer exists. The controller goes first, because it holds pointers to
        // the other two.
        onDrive([&] {
            m_windows->setMinTimeCallback(nullptr);
            m_minTimes->setClient(nullptr);
            m_controller.reset();
            m_minTimes.reset();
            m_windows.reset();
        });
        destroyOn(m_listenThread, m_listener);
        destroyOn(m_sendThread, m_requester);
        // The last clock state and clock request outlast the objects that sent them; the SoftStop
        // test, for one, ends with the clock still on. They are set back here through temporary
        // senders, since m_requester is already gone, and after the listener, so that nothing is
        // logged.
        runOn(m_sendThread, [&] { USSI::CMsgUSSState::CMsgUSSStateSender().sendMsgUSSState(false); });
        runOn(m_sendThread, [&] { USSI::CMsgUSSSet::CMsgUSSSetSender().sendMsgUSSSet(false); });
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("IO_MachinePosition");
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("diUmsAbDirection");
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("diSpeed2");
        TCSI::CTraceChannelRegistry::resetTraceLevels();
        MessageThreadsFixture::TearDown();
    }
    // Read once, during SetUp, so a test that wants another m_stopAfterOneRotation has to set it
    // before the base SetUp runs. The list has nine entries, 100 for 0 increments up to 180 for 8.
    virtual std::string configuration() const
    {
        return "<root><UMS_CPositionController ID=\"1\" VERSION=\"0\"><StopAfterOneRotation>" +
               std::string(m_stopAfterOneRotation ? "1" : "0") +
               "</StopAfterOneRotation><BlockingController v=\"UMS_CBlockingController\"><WaitTimeMs>1000"
               "</WaitTimeMs></BlockingController><SpeedDistanceManager v=\"UMS_CSpeedDistanceManager\"><MaxSpeed>"
               "<e>100</e><e>110</e><e>120</e><e>130</e><e>140</e><e>150</e><e>160</e><e>170</e><e>180</e>"
               "</MaxSpeed></SpeedDistanceManager></UMS_CPositionController></root>";
    }
    void onDrive(std::function<void()> work) { runOn(m_driveThread, std::move(work)); }
    // The request's id; the threads have settled and the start wait's tick has passed.
    std::int32_t move(const std::string& name, bool softStop, std::int32_t direction, std::uint32_t rotations,
                      std::uint32_t speed)
    {
        std::uint32_t id = 0;
        runOn(m_sendThread,
              [&] { id = m_requester->sendMsgUMSMoveToWindow(name, softStop, direction, rotations, speed); });
        pass(10);
        return static_cast<std::int32_t>(id);
    }
    // Settles before the clock moves, so that timers set by messages still under way exist in time
    // to expire. The empty work on the drive thread is a barrier: when it has run, whatever the
    // expired timers queued there earlier is done, and the last settle delivers the messages that
    // came out of it.
    void pass(std::uint32_t ms)
    {
        settle();
        advance(ms);
        settle();
        onDrive([] {});
        settle();
    }
    // Tells the controller directly that a window was entered or left, without moving the shaft or
    // going through the window manager. A test that needs a position for the approach check sets
    // m_shaft itself.
    void reach(const char* name, bool inWindow)
    {
        onDrive([&] { m_controller->onWindowReached(name, inWindow, 1, 0, nullptr); });
        settle();
    }
    // Left is unsigned, because kNextEntry doesn't fit into a signed 32-bit number.
    static std::string result(std::int32_t id, int state, std::uint32_t left, int reason)
    {
        return "result " + std::to_string(id) + " " + std::to_string(state) + " " + std::to_string(left) + " " +
               std::to_string(reason);
    }

    // Goes into the configuration. It decides what happens when the shaft is too fast at the entry
    // that should end the move: true stops at the next entry without another check, false checks
    // again at each one.
    bool m_stopAfterOneRotation{true};
    maindrivetest::CTestShaft m_shaft;
    // 1 means the shaft turns forwards, 0 backwards.
    maindrivetest::CTestInput m_forward{1};
    // The measured speed in rpm, which the approach check compares with the limit for the way
    // left.
    maindrivetest::CTestInput m_speed{0};
    CDriveLog m_drive;
    // Results and drive states, in the order the controller sent them.
    CLog m_log;
    // The votes asked, the clock requests and the ban answers.
    CLog m_gates;
    OMThread* m_driveThread{nullptr};
    OMThread* m_listenThread{nullptr};
    OMThread* m_sendThread{nullptr};
    std::unique_ptr<CListener> m_listener;
    std::unique_ptr<CRequester> m_requester;
    std::unique_ptr<UMS::CWindowEncoderManager> m_windows;
    std::unique_ptr<UMS::CMinTimeManager> m_minTimes;
    std::unique_ptr<UMS::CPositionController> m_controller;
};

// The Left value of a run without a window, which no entry counts down.
constexpr std::uint32_t kEndless = 2147483647;
// The Left value of a move that ends at the next entry, as Rotations 0 asks for.
constexpr std::uint32_t kNextEntry = 4294967295;

TEST_F(PositionController, theConfigurationCarriesTheSpeedDistanceList)
{
    EXPECT_TRUE(m_controller->getStopAfterOneRotation());
    // This speed and MinTimeAcc below are not in the XML, so the values checked are the
    // controller's defaults. Later tests rely on both: the exception run turns at 100 and a rise
    // ramps with 20.
    EXPECT_EQ(m_controller->getExceptionSpeed(), 100u);
    EXPECT_EQ(m_controller->getMinTimeAcc(), 20u);
    const UMS::CSpeedDistanceManager& list = m_controller->getSpeedDistanceManager();
    EXPECT_EQ(list.getMaxSpeeds().size(), 9u);
    // Writes the controller out and reads it into a fresh one, which shows that the list survives
    // saving as well as loading.
    const std::string written = streamroundtrip::writeXml(*m_controller);
    UMS::CPositionController copy(m_driveThread);
    EXPECT_GT(streamroundtrip::readXml(written, copy), 0);
    EXPECT_EQ(copy.getSpeedDistanceManager().getMaxSpeeds(), list.getMaxSpeeds());
}

// Entry n for n increments; from the list's length on, unlimited.
TEST_F(PositionController, theSpeedDistanceListLimitsByLength_beyondItNothing)
{
    UMS::CSpeedDistanceManager three;
    streamIn(
        "<root><UMS_CSpeedDistanceManager ID=\"0\" VERSION=\"0\"><MaxSpeed><e>5</e><e>6</e><e>7</e>"
        "</MaxSpeed></UMS_CSpeedDistanceManager></root>",
        three);
    // The entries have the indexes 0 to 2, so length 2 gives the last one, 7. Length 3 is the
    // first beyond the list, and an empty list has no limit even for length 0.
    EXPECT_EQ(three.getMaxSpeedForLength(2), 7u);
    EXPECT_EQ(three.getMaxSpeedForLength(3), 2147483647u);
    EXPECT_EQ(UMS::CSpeedDistanceManager().getMaxSpeedForLength(0), 2147483647u);
}

TEST_F(PositionController, stopAtRestEndsAtOnceWithoutAVote)
{
    const std::int32_t id = move("STOP", false, 0, 0, 0);
    EXPECT_EQ(m_log.take(), (Strings{result(id, 0, 0, 0)}));
    const Strings gates = m_gates.take();
    // Just the vote is ruled out; a stop at rest may still send a clock request.
    EXPECT_EQ(std::find(gates.begin(), gates.end(), "vote"), gates.end());
    EXPECT_TRUE(m_drive.m_log.take().empty());
}

// The endless run starts after the vote with the request's rotations as the
// ramp step; a stop replaces it, the motor stops, and SoftStop keeps the clock.
TEST_F(PositionController, stopDuringAnEndlessRun_replacesIt_andSoftStopKeepsTheClock)
{
    // The plain stop comes first because it switches the clock off, so the second run starts from
    // the same state and again shows "clock on". SoftStop leaves the clock on, which the last
    // check relies on.
    for (const bool softStop : {false, true}) {
        SCOPED_TRACE(softStop ? "SoftStop" : "plain");
        // An empty window name asks for an endless run. The 40 given as rotations comes back as
        // the second number of the drive command.
        const std::int32_t run = move("", false, 1, 40, 600);
        EXPECT_EQ(m_log.take(), (Strings{result(run, 1, kEndless, 0), "drive state 1"}));
        EXPECT_EQ(m_gates.take(), (Strings{"clock on", "vote"}));
        EXPECT_EQ(m_drive.m_log.take(), (Strings{"drive 600 40"}));
        const std::int32_t stop = move("STOP", softStop, 0, 0, 0);
        // The order matters: the replaced run is closed first with State -1 and Reason 3, then the
        // motor's rest is reported, and the stop's own result comes last.
        EXPECT_EQ(m_log.take(),
                  (Strings{result(run, -1, kEndless, 3), "drive state 0", result(stop, 0, 0, softStop ? 5 : 0)}));
        EXPECT_EQ(m_gates.take(), softStop ? Strings{} : Strings{"clock off"});
        EXPECT_EQ(m_drive.m_log.take(), (Strings{"drive 0 0"}));
        EXPECT_TRUE(m_controller->isInState(UMS::CPositionControllerState::kWaitForCommand));
        if (softStop) {
            EXPECT_TRUE(USSI::CMsgUSSSet::lastActivate());
        }
    }
}

TEST_F(PositionController, rotationsZero_insideTheWindowEndsAtOnce_outsideStopsAtTheFirstEntry)
{
    // The shaft stands at 0, inside "Here", so the target is already met. The clock is requested
    // and released again, but no vote is asked and the motor gets no command.
    const std::int32_t inside = move("Here", false, 1, 0, 300);
    EXPECT_EQ(m_log.take(), (Strings{result(inside, 0, kNextEntry, 0)}));
    EXPECT_EQ(m_gates.take(), (Strings{"clock on", "clock off"}));
    EXPECT_TRUE(m_drive.m_log.take().empty());

    const std::int32_t outside = move("There", false, 1, 0, 300);
    EXPECT_EQ(m_log.take(), (Strings{result(outside, 1, kNextEntry, 0), "drive state 1"}));
    EXPECT_EQ(m_gates.take(), (Strings{"clock on", "vote"}));
    // Stopping at the next entry is not limited by the window's length.
    EXPECT_EQ(m_drive.m_log.take(), (Strings{"drive 300 0"}));
    // Far above every entry in the list. The entry still ends the move, since a move that waits
    // for its next entry from outside makes no approach check.
    m_speed.m_value = 1000;
    reach("There", true);
    EXPECT_EQ(m_log.take(), (Strings{"drive state 0", result(outside, 0, kNextEntry, 0)}));
    EXPECT_EQ(m_gates.take(), (Strings{"clock off"}));
    EXPECT_EQ(m_drive.m_log.take(), (Strings{"drive 0 0"}));
}

// Rotations 2 from outside: Left 1; leaving after the first pass counts down
// and slows to the length limit; at the next entry the approach check for
// the 7 increments left allows 170 * 1.1 = 187 rpm.
struct SApproachCase {
    const char* name;
    bool stopAfterOneRotation;
    // The measured speed at each entry after the first pass; the last one has to end the move.
    std::vector<std::int32_t> entrySpeeds;
    // The Left value in the final result: 0 when an approach check ended the move, kNextEntry when
    // it went on to the next entry without a check.
    std::uint32_t left;
};

class PositionControllerApproach : public PositionController, public ::testing::WithParamInterface<SApproachCase> {
protected:
    void SetUp() override
    {
        // Has to come before the base SetUp, which writes the flag into the configuration and
        // loads it.
        m_stopAfterOneRotation = GetParam().stopAfterOneRotation;
        PositionController::SetUp();
    }
};

TEST_P(PositionControllerApproach, rotationsTwo_endsAtTheFirstSlowEnoughEntry)
{
    const SApproachCase& c = GetParam();
    // At the window's start the way left is 77 - 70 = 7 increments. reach doesn't move the shaft,
    // so the approach check finds the same 7 at each entry.
    m_shaft.m_position = 70;
    const std::int32_t id = move("There", false, 1, 2, 600);
    EXPECT_EQ(m_log.take(), (Strings{result(id, 1, 1, 0), "drive state 1"}));
    EXPECT_EQ(m_drive.m_log.take(), (Strings{"drive 600 0"}));
    reach("There", true);
    reach("There", false);
    // The speed falls from 600 to the list's entry 8, which matches the eight positions from 70 to
    // 77 counted with both ends. The approach check uses the 7 increments left and so arrives at
    // another limit.
    EXPECT_EQ(m_drive.m_log.take(), (Strings{"drive 180 0"}));
    for (std::size_t entry = 0; entry < c.entrySpeeds.size(); ++entry) {
        // Fails if the move has already ended at an earlier entry, so the result below must come
        // from the last speed in the list.
        EXPECT_TRUE(m_log.take().empty()) << "entry " << entry;
        m_speed.m_value = c.entrySpeeds[entry];
        reach("There", true);
        reach("There", false);
    }
    EXPECT_EQ(m_log.take(), (Strings{"drive state 0", result(id, 0, c.left, 0)}));
}

// The limit is 187 rpm. "slowEnough" meets it exactly and ends at the first check. In
// "tooFast_stopNext" 188 is one too many, so Left turns to kNextEntry and the second entry ends
// the move although the speed is still 188. In "tooFast_checkAgain" 188 and 500 are both turned
// down, and 150 passes.
INSTANTIATE_TEST_SUITE_P(Cases, PositionControllerApproach,
                         ::testing::Values(SApproachCase{"slowEnough", true, {187}, 0},
                                           SApproachCase{"tooFast_stopNext", true, {188, 188}, kNextEntry},
                                           SApproachCase{"tooFast_checkAgain", false, {188, 500, 150}, 0}),
                         [](const ::testing::TestParamInfo<SApproachCase>& approach) {
                             // The name becomes part of the test's name, so it may hold only
                             // letters, digits and underscores and must be unique within the
                             // suite.
                             return std::string(approach.param.name);
                         });

// A stop in a window the shaft already stands in, while it runs: the
// approach check measures the way left to the window's end. In "Top", over
// the zero mark, the shaft at 1 turning forwards has 2 increments left
// (120 * 1.1 = 132 rpm allowed), at 142 it has 5 (165 rpm), turning backwards
// at 1 it has 5 back to the start. Too fast, the shaft comes round once more;
// slow enough, the move ends there.
struct SInWindowStopCase {
    const char* name;
    std::int32_t position;
    std::int32_t forward;
    std::int32_t measured;
    // True when the move ends in the window at once; false when it goes on as a new run towards
    // the next entry.
    bool endsThere;
};

class PositionControllerInWindowStop : public PositionController,
                                       public ::testing::WithParamInterface<SInWindowStopCase> {};

TEST_P(PositionControllerInWindowStop, measuresTheWayLeftInTheWindow)
{
    const SInWindowStopCase& c = GetParam();
    // An endless run is under way first, so that the request for "Top" meets a turning motor. Its
    // messages are dropped, and the position, direction and speed are set afterwards, as if the
    // shaft had got there while running.
    const std::int32_t run = move("", false, 1, 0, 600);
    m_log.take();
    m_drive.m_log.take();
    m_shaft.m_position = c.position;
    m_forward.m_value = c.forward;
    m_speed.m_value = c.measured;
    testing::internal::CaptureStdout();
    const std::int32_t stop = move("Top", false, 1, 0, 300);
    const std::string output = testing::internal::GetCapturedStdout();
    // The plain difference between the window's end and the position can be negative over the zero
    // mark, as in 3 - 142 = -139. The trace line would show that such a distance reached the check
    // uncorrected.
    EXPECT_EQ(output.find("distance calculation wrong"), std::string::npos) << output;
    if (c.endsThere) {
        // The motor comes to rest, so "drive state 0" stands between the end of the old run and
        // the result of the new move.
        EXPECT_EQ(m_log.take(),
                  (Strings{result(run, -1, kEndless, 3), "drive state 0", result(stop, 0, kNextEntry, 0)}));
        EXPECT_TRUE(m_controller->isInState(UMS::CPositionControllerState::kWaitForCommand));
        EXPECT_EQ(m_controller->getTargetWindow(), nullptr);
    } else {
        // The motor keeps turning, so there is no drive state; the new move just reports State 1
        // and takes over with its own speed of 300.
        EXPECT_EQ(m_log.take(), (Strings{result(run, -1, kEndless, 3), result(stop, 1, kNextEntry, 0)}));
        EXPECT_TRUE(m_controller->isInState(UMS::CPositionControllerState::kWaitForWindowReached));
        EXPECT_NE(m_controller->getTargetWindow(), nullptr);
        EXPECT_EQ(m_drive.m_log.take(), (Strings{"drive 300 0"}));
    }
}

// The ways left: forwards at 1 it is 3 - 1 = 2, forwards at 142 it is 3 - 142 + 144 = 5, and
// backwards at 1 it is 1 - 140 + 144 = 5. Each pair of cases measures one rpm above the limit and
// then exactly the limit, which still counts as slow enough.
INSTANTIATE_TEST_SUITE_P(Cases, PositionControllerInWindowStop,
                         ::testing::Values(SInWindowStopCase{"pastTheZeroMark_tooFast", 1, 1, 133, false},
                                           SInWindowStopCase{"pastTheZeroMark_slowEnough", 1, 1, 132, true},
                                           SInWindowStopCase{"beforeTheZeroMark_tooFast", 142, 1, 166, false},
                                           SInWindowStopCase{"beforeTheZeroMark_slowEnough", 142, 1, 165, true},
                                           SInWindowStopCase{"backwards_tooFast", 1, 0, 166, false},
                                           SInWindowStopCase{"backwards_slowEnough", 1, 0, 165, true}),
                         [](const ::testing::TestParamInfo<SInWindowStopCase>& stop) {
                             return std::string(stop.param.name);
                         });

TEST_F(PositionController, whileStartIsDisabled_theRequestIsRefusedWithoutAVote)
{
    runOn(m_sendThread, [&] { m_requester->sendMsgUMSDisableStart(true); });
    settle();
    // State 0 tells the requester that no start is in progress, so the ban holds from now on.
    EXPECT_EQ(m_gates.take(), (Strings{"ban answer 0"}));
    const std::int32_t id = move("", false, 1, 0, 600);
    // Refused with Left 0 and Reason 4 before the clock is requested or a vote asked, which is why
    // the gates stay empty.
    EXPECT_EQ(m_log.take(), (Strings{result(id, -1, 0, 4)}));
    EXPECT_TRUE(m_gates.take().empty());
    runOn(m_sendThread, [&] { m_requester->sendMsgUMSDisableStart(false); });
    // A ban during a move answers that a start is in progress; the move goes on.
    move("", false, 1, 0, 600);
    m_gates.take();
    runOn(m_sendThread, [&] { m_requester->sendMsgUMSDisableStart(true); });
    settle();
    EXPECT_EQ(m_gates.take(), (Strings{"ban answer 1"}));
    EXPECT_TRUE(m_controller->isInState(UMS::CPositionControllerState::kWaitForWindowReached));
    // Each test that bans the start lifts its ban as its last step.
    runOn(m_sendThread, [&] { m_requester->sendMsgUMSDisableStart(false); });
}

// A ban while the start is being voted on answers that a start is in
// progress. The vote denied, the start ends with the motor never turned and
// no drive state: the ban is answered again, at rest, so that a lock waiting
// for the rest goes on.
TEST_F(PositionController, aBanDuringTheVote_isAnsweredAgainAtRestWhenTheStartEndsWithoutMotion)
{
    // Set before the move, so the listener notes the vote but leaves it open, and the start stays
    // in its voting state while the ban arrives.
    m_listener->m_holdVote = true;
    const std::int32_t id = move("", false, 1, 0, 600);
    EXPECT_EQ(m_gates.take(), (Strings{"clock on", "vote"}));
    runOn(m_sendThread, [&] { m_requester->sendMsgUMSDisableStart(true); });
    settle();
    EXPECT_EQ(m_gates.take(), (Strings{"ban answer 1"}));
    runOn(m_listenThread, [&] { m_listener->deny(); });
    pass(10);
    // A denied start ends with State 0, not -1. There is no "drive state" line, so the end of the
    // start is not visible from the drive states.
    EXPECT_EQ(m_log.take(), (Strings{result(id, 0, kEndless, 0)}));
    // The clock is released first, then the ban that was answered with 1 gets its second answer,
    // 0.
    EXPECT_EQ(m_gates.take(), (Strings{"clock off", "ban answer 0"}));
    EXPECT_TRUE(m_controller->isInState(UMS::CPositionControllerState::kWaitForCommand));
    // Answered again once: the next ban finds the drive at rest.
    runOn(m_sendThread, [&] { m_requester->sendMsgUMSDisableStart(false); });
    runOn(m_sendThread, [&] { m_requester->sendMsgUMSDisableStart(true); });
    settle();
    EXPECT_EQ(m_gates.take(), (Strings{"ban answer 0"}));
    runOn(m_sendThread, [&] { m_requester->sendMsgUMSDisableStart(false); });
}

// One requester bans, lifts and bans again: only the bans are answered, with
// State 0 while no start is in progress.
TEST_F(PositionController, banLiftBan_answersBothBansWithStateZero)
{
    // The messages go out without settling in between. Two answers for three messages show that
    // the lift isn't answered and that the second ban is not taken for a repeat of the first.
    for (const bool set : {true, false, true}) {
        runOn(m_sendThread, [&] { m_requester->sendMsgUMSDisableStart(set); });
    }
    settle();
    EXPECT_EQ(m_gates.take(), (Strings{"ban answer 0", "ban answer 0"}));
    runOn(m_sendThread, [&] { m_requester->sendMsgUMSDisableStart(false); });
}

TEST_F(PositionController, withoutTheSafetyClock_theStartIsRefused)
{
    runOn(m_sendThread, [&] { m_requester->sendMsgUSSState(false); });
    const std::int32_t id = move("There", false, 1, 0, 600);
    // The missing clock is found before anything else is asked for: no clock request, no vote, and
    // no target window kept from the refused move.
    EXPECT_EQ(m_log.take(), (Strings{result(id, -1, kNextEntry, 5)}));
    EXPECT_TRUE(m_gates.take().empty());
    EXPECT_EQ(m_controller->getTargetWindow(), nullptr);
}

TEST_F(PositionController, aDeniedVoteEndsTheCommand_andAnUnknownWindowIsRefused)
{
    m_listener->m_deny = true;
    const std::int32_t denied = move("", false, 1, 0, 600);
    EXPECT_EQ(m_log.take(), (Strings{result(denied, 0, kEndless, 0)}));
    // The clock goes on before the vote is asked, so a denial has to switch it off again.
    EXPECT_EQ(m_gates.take(), (Strings{"clock on", "vote", "clock off"}));
    m_listener->m_deny = false;
    const std::int32_t unknown = move("Nowhere", false, 1, 0, 600);
    // An unknown window gets the same State -1, Left 0 and Reason 4 as a banned start, and is also
    // refused before the clock and the vote.
    EXPECT_EQ(m_log.take(), (Strings{result(unknown, -1, 0, 4)}));
    EXPECT_TRUE(m_gates.take().empty());
    EXPECT_TRUE(m_controller->isInState(UMS::CPositionControllerState::kWaitForCommand));
}

// The limits: the minimal-time manager's and "Speed" lower a running move;
// a rise ramps with MinTimeAcc, a fall brakes as the manager asks.
TEST_F(PositionController, limitsLowerARunningMove_andARiseRampsWithMinTimeAcc)
{
    move("", false, 1, 0, 600);
    m_log.take();
    m_drive.m_log.take();
    // Stands for the motor having reached its speed, so that the new limit of 400 is a fall and
    // not a rise.
    m_drive.m_reference = 600;
    onDrive([&] { m_controller->setMaxSpeedLimit(400, true); });
    EXPECT_EQ(m_drive.m_log.take(), (Strings{"drive 400 0"}));
    m_drive.m_reference = 400;
    // 2147483647 lifts the limit, so the request's own 600 applies again. From the reference of
    // 400 that is a rise, and the command carries the 20 of getMinTimeAcc, where the fall carried
    // 0.
    onDrive([&] { m_controller->setMaxSpeedLimit(2147483647, false); });
    EXPECT_EQ(m_drive.m_log.take(), (Strings{"drive 600 20"}));
}

TEST_F(PositionController, theExceptionRunEndsWithStateMinusOneReasonSix)
{
    const std::int32_t id = move("", false, -1, 0, 600);
    m_log.take();
    // Direction -1 shows as a negative speed. The exception run keeps that direction and just
    // changes the amount, to the exception speed of 100.
    EXPECT_EQ(m_drive.m_log.take(), (Strings{"drive -600 0"}));
    onDrive([&] { m_controller->exceptionStart(); });
    EXPECT_EQ(m_drive.m_log.take(), (Strings{"drive -100 0"}));
    onDrive([&] { m_controller->exceptionStop(); });
    settle();
    // The run was cut short, so its result has State -1; Reason 6 tells this end from a
    // replacement, which has Reason 3.
    EXPECT_EQ(m_log.take(), (Strings{"drive state 0", result(id, -1, kEndless, 6)}));
    EXPECT_EQ(m_gates.take(), (Strings{"clock on", "vote", "clock off"}));
    // Outside a move the stop does nothing.
    onDrive([&] { m_controller->exceptionStop(); });
    settle();
    EXPECT_TRUE(m_log.take().empty());
}

TEST_F(PositionController, aMoveRunsThroughTheGates_sequence)
{
    CStateRecorder recorder;
    onDrive([&] { recorder.watch(*m_controller, "pos"); });
    const std::int32_t id = move("There", false, 1, 0, 300);
    reach("There", true);
    EXPECT_EQ(m_log.take(),
              (Strings{result(id, 1, kNextEntry, 0), "drive state 1", "drive state 0", result(id, 0, kNextEntry, 0)}));
    // waitForWindowReached lies inside moving: it is entered without a transition of its own, and
    // on the way out the inner state is left before the outer one. Since the listener confirms at
    // once, one move passes through all the states.
    EXPECT_EQ(recorder.take(),
              (Strings{"pos: Transition waitForCommand->waitForImmediatelyBeforeStart", "pos: Exit waitForCommand",
                       "pos: Enter waitForImmediatelyBeforeStart",
                       "pos: Transition waitForImmediatelyBeforeStart->waitForMinTimeMgr",
                       "pos: Exit waitForImmediatelyBeforeStart", "pos: Enter waitForMinTimeMgr",
                       "pos: Transition waitForMinTimeMgr->moving", "pos: Exit waitForMinTimeMgr", "pos: Enter moving",
                       "pos: Enter waitForWindowReached", "pos: Transition waitForWindowReached->waitForCommand",
                       "pos: Exit waitForWindowReached", "pos: Exit moving", "pos: Enter waitForCommand"}));
}

// A ban while the start is voted on, the vote denied: the controller goes
// back to waiting without moving, and the ban is answered a second time, at
// rest, as it gets there; a later ban finds it at rest. The gates and the
// test's own steps are noted among the controller's states.
TEST_F(PositionController, aBanDuringADeniedVote_isAnsweredAgainAsTheControllerComesToRest_sequence)
{
    CStateRecorder recorder;
    onDrive([&] { recorder.watch(*m_controller, "pos"); });
    // Copies the gate lines into the recorder after a step has settled. They therefore follow all
    // state changes of that step, and their place in the list says nothing about the order within
    // it.
    const auto noteGates = [&] {
        for (const std::string& gate : m_gates.take()) {
            recorder.note("gate: " + gate);
        }
    };
    m_listener->m_holdVote = true;
    recorder.note("move");
    move("", false, 1, 0, 600);
    noteGates();
    recorder.note("ban");
    runOn(m_sendThread, [&] { m_requester->sendMsgUMSDisableStart(true); });
    settle();
    noteGates();
    recorder.note("deny");
    runOn(m_listenThread, [&] { m_listener->deny(); });
    pass(10);
    noteGates();
    recorder.note("lift, ban");
    runOn(m_sendThread, [&] { m_requester->sendMsgUMSDisableStart(false); });
    // Lift and ban are sent without settling in between; the lift isn't answered, so a single "ban
    // answer 0" follows.
    runOn(m_sendThread, [&] { m_requester->sendMsgUMSDisableStart(true); });
    settle();
    noteGates();
    EXPECT_EQ(recorder.take(), (Strings{"move", "pos: Transition waitForCommand->waitForImmediatelyBeforeStart",
                                        "pos: Exit waitForCommand", "pos: Enter waitForImmediatelyBeforeStart",
                                        "gate: clock on", "gate: vote", "ban", "gate: ban answer 1", "deny",
                                        "pos: Transition waitForImmediatelyBeforeStart->waitForCommand",
                                        "pos: Exit waitForImmediatelyBeforeStart", "pos: Enter waitForCommand",
                                        "gate: clock off", "gate: ban answer 0", "lift, ban", "gate: ban answer 0"}));
    // A command with speed 0 is allowed here, because it doesn't turn the motor.
    for (const std::string& command : m_drive.m_log.take()) {
        EXPECT_EQ(command.rfind("drive 0 ", 0), 0U) << "the motor never turns: " << command;
    }
    runOn(m_sendThread, [&] { m_requester->sendMsgUMSDisableStart(false); });
}

// The fast request: an endless run at once, the final request after the
// third entry into the deceleration window, then it ends with that move.
TEST_F(PositionController, aFastRequestRunsEndlessUntilTheThirdEntry)
{
    // The handler has to exist before the request is sent, as it is the one that turns the fast
    // request into ordinary moves.
    std::unique_ptr<UMS::CMoveToWindowFastHandler> fast = makeOn<UMS::CMoveToWindowFastHandler>(m_driveThread);
    runOn(m_sendThread, [&] { m_requester->sendFast("There", 3, 800, "Here", 200); });
    pass(10);
    // The endless run goes at the request's speed of 800, not at the deceleration speed of 200.
    EXPECT_EQ(m_drive.m_log.take(), (Strings{"drive 800 0"}));
    m_log.take();
    UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender reporter;
    // The entries are sent as window messages instead of through reach, since it is the handler
    // that counts them and not the controller. Each round reports leaving "Here" before entering
    // it, so that it counts as a new entry.
    for (int entry = 1; entry <= 3; ++entry) {
        runOn(m_sendThread, [&] { reporter.sendMsgUMSPositionWindowReached("Here", false, 1, 0); });
        runOn(m_sendThread, [&] { reporter.sendMsgUMSPositionWindowReached("Here", true, 1, 0); });
        pass(10);
        if (entry < 3) {
            EXPECT_TRUE(m_drive.m_log.take().empty()) << "entry " << entry;
        }
    }
    // The third entry matches the request's three rotations, and the final move to "There" starts
    // with the speed of 200.
    EXPECT_EQ(m_drive.m_log.take(), (Strings{"drive 200 0"}));
    // This time the controller itself is told, because the final move is an ordinary one. Its
    // result is what makes the handler inactive, so the messages have to settle before the check.
    reach("There", true);
    settle();
    EXPECT_FALSE(fast->isActive());
    destroyOn(m_driveThread, fast);
}

}  // namespace
