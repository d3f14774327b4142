// The trace controller's states and the monitor protocol on channels 81 (commands, answers) and 80 (records).
#include "DiagnosticsFixture.h"

#include "TCS/CTraceController.h"
#include "TCS/TCSEvents.h"
#include "TCSI/CTraceChannelRegistry.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "BTI/ITypedWriter.h"
#include "support/CStateRecorder.h"
#include "oxf/OMEvent.h"
#include "oxf/OMReactive.h"
#include "oxf/OMState.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

namespace diagtest {
namespace {

using Lines = std::vector<std::string>;

// Holds the thread it is bound to in a handler from `close` until `open`, so
// that the test can line up events in its queue.
class CThreadGate : public OMReactive {
public:
    // The gate serves for one round: its promises can each be set once, and a second `close` would
    // ask `m_entered` for its future again, which throws. `m_held` is made the default state, so
    // the gate has to be started with `startBehavior` before `close` can reach the handler.
    explicit CThreadGate(OMThread* thread) : OMReactive(thread), m_held(*this) { getRootState().setDefault(m_held); }

    const char* getReactiveName() const override { return "CThreadGate"; }

    void close()
    {
        // A failed assertion returns from `close` alone, not from the test, and thereby skips a
        // wait that nothing would end.
        ASSERT_TRUE(gen(new OMEvent(kClose)));
        // Returning only once the handler runs means that whatever is queued afterwards lines up
        // behind it on the bound thread.
        m_entered.get_future().wait();
    }
    void open() { m_leave.set_value(); }

private:
    static constexpr OMEventId kClose = 1;

    // Blocks inside the event handler itself, so the thread can take no further event until the
    // gate opens.
    class CHeld : public OMState {
    public:
        explicit CHeld(CThreadGate& gate) : OMState(gate.getRootState(), "Held"), m_gate(gate) {}
        bool handle(const OMEvent& event) override
        {
            if (event.getId() != kClose) {
                return OMState::handle(event);
            }
            // Signalling comes before waiting: the other way round, `close` would wait for the
            // handler and the handler for `open`, which the test calls only after `close`.
            m_gate.m_entered.set_value();
            m_gate.m_mayLeave.wait();
            return true;
        }

    private:
        CThreadGate& m_gate;
    };

    std::promise<void> m_entered;
    std::promise<void> m_leave;
    // Declared after `m_leave`, because members are initialized in declaration order and this one
    // takes its future from that promise.
    std::shared_future<void> m_mayLeave{m_leave.get_future().share()};
    CHeld m_held;
};

class TraceMonitorTest : public DiagnosticsFixture {
protected:
    void SetUp() override
    {
        DiagnosticsFixture::SetUp();
        // Every reactive but the controller gets an empty label. The expected lists hold "TC"
        // lines only, even where a `CThreadGate` runs its own state beside the controller.
        m_recorder.setLabeller([](const OMReactive& reactive) {
            return std::string(reactive.getReactiveName()) == "CTraceController" ? "TC" : "";
        });
    }
    void TearDown() override
    {
        // Channels are static objects, so a level set by one test would otherwise still hold in
        // the next.
        TCSI::CTraceChannelRegistry::resetTraceLevels();
        DiagnosticsFixture::TearDown();
    }

    // Delivers the raw bytes as one message and settles before returning, so a test can check
    // state, levels and answers straight away.
    void command(const std::string& bytes)
    {
        m_monitorPort->deliver(bytes);
        settle();
    }

    // Connected after a first command that changes nothing.
    void connect()
    {
        startController();
        command(ulong(TCS::CTraceController::kCommandSetTraceLevel) + ulong(1) + ulong(4));
        // Connecting sends the log and records state changes; both are taken here so that the
        // tests' own checks start from empty lists.
        m_tracePort->takeSent();
        m_recorder.take();
    }

    CStateRecorder m_recorder;
};

TEST_F(TraceMonitorTest, withoutAMonitorTheControllerEndsDisconnectedAndTheFirstCommandConnectsIt)
{
    startController();
    advance(TCS::CTraceController::kFirstCommandMs);
    // Set by hand to a level other than the one commanded next, so that the change to `kError`
    // (level 2) can only come from the command.
    TCSI::Channel::SYM.setCurrentLevel(TCSI::kInfo);
    command(ulong(TCS::CTraceController::kCommandSetAllTraceLevels) + ulong(2));
    EXPECT_EQ(TCSI::Channel::SYM.getCurrentLevel(), TCSI::kError);
    // This loss is reported by the trace channel's callback; the other tests report it through the
    // monitor channel's. Either one disconnects the controller.
    m_traceCB->protokollConnectionFailed();
    settle();

    EXPECT_EQ(m_recorder.take(),
              (Lines{"TC: Enter Working", "TC: Enter newStarting", "TC: Timeout newStarting@2000",
                     "TC: Transition newStarting->Disconnected", "TC: Exit newStarting", "TC: Enter Disconnected",
                     "TC: Transition Disconnected->Connected", "TC: Exit Disconnected", "TC: Enter Connected",
                     "TC: Transition Connected->Disconnected", "TC: Exit Connected", "TC: Enter Disconnected"}));
    EXPECT_EQ(TCSI::Channel::SYM.getCurrentLevel(), TCSI::Channel::SYM.getDefaultLevel()) << "reset on disconnect";
    EXPECT_FALSE(m_controller->isMonitorConnected());
}

// Notices outlive their commands: one is posted behind the last commands
// served, and the departed monitor's may still wait when the loss is taken.
// A notice that finds no command connects nothing: connected, the controller
// would send its log and every trace line to a monitor that is not there.
TEST_F(TraceMonitorTest, aNoticeThatFindsNoCommand_connectsNothing_theNextCommandDoes)
{
    startController();
    // The callback is called without a delivery to the port, which yields a notice with no command
    // behind it.
    m_monitorCB->protokollReceived();
    settle();
    EXPECT_EQ(m_recorder.take(), (Lines{"TC: Enter Working", "TC: Enter newStarting"}));
    EXPECT_FALSE(m_controller->isMonitorConnected());

    command(ulong(TCS::CTraceController::kCommandSetTraceLevel) + ulong(1) + ulong(4));
    m_tracePort->takeSent();
    // Both are posted before settling, so the loss is taken first and the notice then finds the
    // controller disconnected with nothing to serve.
    m_monitorCB->protokollError();
    m_monitorCB->protokollReceived();
    settle();
    EXPECT_EQ(m_recorder.take(),
              (Lines{"TC: Transition newStarting->Connected", "TC: Exit newStarting", "TC: Enter Connected",
                     "TC: Transition Connected->Disconnected", "TC: Exit Connected", "TC: Enter Disconnected"}));
    EXPECT_FALSE(m_controller->isMonitorConnected());
    EXPECT_TRUE(m_tracePort->takeSent().empty()) << "no log for a monitor that left";
    TCSI::trace(TCSI::Channel::SYM, TCSI::kError, TCSI::kMaster, "after the loss");
    EXPECT_TRUE(m_tracePort->takeSent().empty()) << "lines stay in the log";

    // The command that connects is also answered: reconnecting does not use it up.
    command(ulong(TCS::CTraceController::kCommandObservers));
    EXPECT_EQ(m_monitorPort->takeSent(), (Lines{ulong(6)}));
    EXPECT_EQ(m_recorder.take(),
              (Lines{"TC: Transition Disconnected->Connected", "TC: Exit Disconnected", "TC: Enter Connected"}));
    EXPECT_TRUE(m_controller->isMonitorConnected());
}

TEST_F(TraceMonitorTest, losingTheMonitorLinkDisconnectsAndResetsTheLevelsAtOnce)
{
    connect();
    // Moves the level to `kInfo` (4), so that the later check can tell a reset from a level that
    // was left alone.
    command(ulong(TCS::CTraceController::kCommandSetTraceLevel) + ulong(TCSI::Channel::SYM.getId()) + ulong(4));
    ASSERT_EQ(TCSI::Channel::SYM.getCurrentLevel(), TCSI::kInfo);
    m_recorder.take();

    m_monitorCB->protokollError();
    settle();

    EXPECT_EQ(m_recorder.take(),
              (Lines{"TC: Transition Connected->Disconnected", "TC: Exit Connected", "TC: Enter Disconnected"}));
    EXPECT_EQ(TCSI::Channel::SYM.getCurrentLevel(), TCSI::Channel::SYM.getDefaultLevel());
    EXPECT_FALSE(m_controller->isMonitorConnected());
    TCSI::trace(TCSI::Channel::SYM, TCSI::kError, TCSI::kMaster, "after the loss");
    EXPECT_TRUE(m_tracePort->takeSent().empty()) << "records go to the log only";
}

// A monitor leaves and the next one sends its first command at once: the
// notice that finds that command may be one queued before the loss (notices
// are taken together). The next monitor starts behind the loss: levels back
// at their defaults, and connected.
TEST_F(TraceMonitorTest, aCommandOfTheNextMonitorNoticedBeforeTheLoss_isServedBehindTheLoss)
{
    connect();
    command(ulong(TCS::CTraceController::kCommandSetTraceLevel) + ulong(TCSI::Channel::SYM.getId()) + ulong(4));
    ASSERT_EQ(TCSI::Channel::SYM.getCurrentLevel(), TCSI::kInfo);
    m_recorder.take();
    // Its handler uses the gate's own futures, so the gate has to live until the handler has
    // returned; `settle` comes before the end of its scope.
    CThreadGate gate(m_thread.get());
    ASSERT_TRUE(gate.startBehavior());
    gate.close();

    // With the thread held, the queue becomes notice, then loss, while the command already waits
    // in the port. The first notice handled therefore sees a command that belongs to the next
    // monitor. Serving it there would report SYM at 4 and leave the controller disconnected once
    // the loss was taken.
    m_monitorCB->protokollReceived();
    m_monitorCB->protokollError();
    m_monitorPort->deliver(ulong(TCS::CTraceController::kCommandStatus));
    gate.open();
    settle();

    EXPECT_EQ(m_recorder.take(),
              (Lines{"TC: Transition Connected->Disconnected", "TC: Exit Connected", "TC: Enter Disconnected",
                     "TC: Transition Disconnected->Connected", "TC: Exit Disconnected", "TC: Enter Connected"}));
    const Lines status = m_monitorPort->takeSent();
    ASSERT_EQ(status.size(), 3U);
    const std::uint32_t defaultLevel = static_cast<std::uint32_t>(TCSI::Channel::SYM.getDefaultLevel());
    // An entry is the channel's id, its name and its level in a row; matching all three together
    // ties the level to SYM.
    EXPECT_NE(status[0].find(ulong(TCSI::Channel::SYM.getId()) + text("SYM") + ulong(defaultLevel)), std::string::npos)
        << "the answer shows the default levels";
    EXPECT_EQ(TCSI::Channel::SYM.getCurrentLevel(), TCSI::Channel::SYM.getDefaultLevel());
    EXPECT_TRUE(m_controller->isMonitorConnected());
}

TEST_F(TraceMonitorTest, theFirstCommandIsHandledThenTheLogIsSentThenLinesBecomeRecords)
{
    startController();
    command(ulong(TCS::CTraceController::kCommandSetTraceLevel) + ulong(TCSI::Channel::SYM.getId()) + ulong(4));

    // The command raises the level before any line is traced, so the `kInfo` line further down
    // passes the filter and becomes a record.
    EXPECT_EQ(TCSI::Channel::SYM.getCurrentLevel(), TCSI::kInfo);
    EXPECT_TRUE(m_controller->isMonitorConnected());
    const std::vector<std::string> log = m_tracePort->takeSent();
    ASSERT_EQ(log.size(), 3U) << "banner, the log's bytes, banner";
    EXPECT_NE(log[0].find("*** Trace Log File                                    ***\n"), std::string::npos);
    EXPECT_NE(log[1].find("+-*lOgSyNc*-+"), std::string::npos);
    EXPECT_NE(log[2].find("*** Trace Log End                                     ***\n"), std::string::npos);

    TCSI::trace(TCSI::Channel::SYM, TCSI::kInfo, TCSI::kMaster, "********** Start ***********");
    const std::vector<std::string> records = m_tracePort->takeSent();
    ASSERT_EQ(records.size(), 1U);
    // Six bytes are compared: four for the channel id, then the level, 4 for `kInfo`, and one more
    // byte. What lies between these and the text is left unchecked.
    EXPECT_EQ(records[0].substr(0, 6), ulong(TCSI::Channel::SYM.getId()) + '\x04' + '\x10');
    EXPECT_TRUE(records[0].ends_with(std::string(1, '\x04') + text("********** Start ***********") + '\x0b'));
}

TEST_F(TraceMonitorTest, commandsAnswerOnTheirChannelAndUnknownOnesAreIgnored)
{
    connect();
    const std::uint32_t tcsLevel = static_cast<std::uint32_t>(TCSI::Channel::TCS.getCurrentLevel());

    command(ulong(TCS::CTraceController::kCommandObservers));
    EXPECT_EQ(m_monitorPort->takeSent(), (Lines{ulong(6)})) << "only the type";

    command(ulong(9));
    // A single byte is shorter than the four-byte number that opens a command.
    command(std::string("\x01", 1));
    EXPECT_EQ(m_monitorPort->takeSent(), Lines{}) << "no answer to an unknown or cut command";

    // The status answer below must still show `tcsLevel`, so a command for an unknown id may not
    // spill over to another channel.
    command(ulong(TCS::CTraceController::kCommandSetTraceLevel) + ulong(0x12345678) + ulong(1));
    EXPECT_EQ(static_cast<std::uint32_t>(TCSI::Channel::TCS.getCurrentLevel()), tcsLevel) << "no such channel";

    command(ulong(TCS::CTraceController::kCommandStatus));
    const Lines status = m_monitorPort->takeSent();
    // One status command yields three messages, told apart by their first four bytes: 1, 2 and 3.
    ASSERT_EQ(status.size(), 3U);
    EXPECT_EQ(status[0].substr(0, 4), ulong(1));
    EXPECT_NE(status[0].find("SimulatorVelmoraQ71_V38.01.40 Rev: 55331"), std::string::npos);
    EXPECT_NE(status[0].find(ulong(TCSI::Channel::TCS.getId()) + text("TCS") + ulong(tcsLevel)), std::string::npos);
    EXPECT_EQ(status[1].substr(0, 4), ulong(2));
    EXPECT_EQ(status[2].substr(0, 4), ulong(3));
    EXPECT_TRUE(m_controller->isMonitorConnected());
}

// A host may send commands faster than the controller serves them: one
// notice at a time serves every waiting command, a few at a time, so none is
// left unserved and the notice's pool never runs low.
TEST_F(TraceMonitorTest, aBurstOfCommands_isServedWhole_withOneNoticeAtATime)
{
    connect();
    // The pool belongs to the event class, not to this test, so its used count shows how many
    // notices exist at any moment.
    MMU::CUntypedMemPool& notices = TCS::evTCSMonitorReceived::getClassPool();
    for (int i = 0; i < 50; ++i) {
        // Delivered without settling, so commands pile up while the controller's thread is already
        // serving earlier ones.
        m_monitorPort->deliver(ulong(TCS::CTraceController::kCommandObservers));
        // One notice waits at most; the one being handled keeps its block
        // until its handler, which may post the next, returns.
        EXPECT_LE(notices.getUsedCount(), 2U);
    }
    settle();
    // Fifty equal answers prove that no command was dropped or served twice.
    EXPECT_EQ(m_monitorPort->takeSent(), Lines(50, ulong(6)));
    EXPECT_FALSE(notices.isLow());
}

TEST_F(TraceMonitorTest, anAssertionWhileConnectedGoesToTheLogAndToTheMonitor)
{
    connect();
    m_controller->assertionFailed(42, "CFoo", 7);
    settle();

    // The answer carries type 5, then the three arguments in call order: 42, "CFoo", 7.
    EXPECT_EQ(m_monitorPort->takeSent(), (Lines{ulong(5) + ulong(42) + text("CFoo") + ulong(7)}));
    // The log is drained before the file is read, so that the entry is already in it.
    m_controller->drain();
    EXPECT_NE(readDataFile("logData.log").find(text("Assertion failed! (") + '\x04' + text("CFoo")), std::string::npos);
}

}  // namespace
}  // namespace diagtest
