// The securing and the back-kick function chains: what each start, stop report and cancel does to the processor, the controller, the LED and the mode request.
#include "CLockedTraceRecorder.h"
#include "CSwcControllerStub.h"
#include "support/CLineLog.h"
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "SWC/CSwcFunctionChainController.h"
#include "SWC/CSwcFunctionChainFootControllerBackKick.h"
#include "SWC/CSwcFunctionChainSecuring.h"
#include "SWC/CSwcMainDrive.h"
#include "SWC/CSwcOperations.h"
#include "USP/CUniversalSewingProcessor.h"

#include "KICI/CMsgKICActivateLED.h"
#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameterObserverRegistry.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace swctest {
namespace {

using Lines = std::vector<std::string>;

// Gives "id=value" for the notes, with "null" for a missing or null value. A bool reads as a
// number, so makeBool(56, true) becomes "56=1". The reference itself must hold a parameter, as it
// is dereferenced unchecked.
std::string describe(const PARI::CParameterRef& parameter)
{
    const PARI::CVariant* value = parameter->getValue();
    return std::to_string(parameter->getId()) + "=" +
           (value == nullptr || value->isNull() ? std::string("null") : std::to_string(value->getLong()));
}

// The id is narrowed to 16 bits, so it has to lie between 0 and 65535 to come back unchanged from
// getId(). The argument's type picks the variant's constructor, which is why bool and long values
// have separate helpers.
PARI::CParameterRef makeBool(std::int32_t id, bool value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

PARI::CParameterRef makeLong(std::int32_t id, std::int32_t value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

// Keeps parameters by (id, pattern) and notes the writes and the moves into the sequence.
class CChainProcessor : public USP::CUniversalSewingProcessor {
public:
    explicit CChainProcessor(CStateRecorder& recorder) : m_recorder(recorder) {}
    PARI::CParameterRef getControlLinkParameter(std::int32_t paramId, std::int32_t pattern, std::int32_t /*segment*/,
                                                std::int32_t /*action*/) override
    {
        // Segment and action are ignored in the lookup. A pair that was never stored gives an
        // empty reference, so a test that sets nothing up shows how a chain behaves without a
        // previous value: the expected write is then 56=0.
        const auto found = m_parameters.find({paramId, pattern});
        return found == m_parameters.end() ? PARI::CParameterRef() : found->second;
    }
    bool setControlLinkValue(const PARI::CParameterRef& parameter, const USPI::CElementAddress* position,
                             bool notifyObservers, bool notifyElements, bool forced, std::int32_t layer) override
    {
        // A null position is noted and stored as element -1, the same key a test uses to preset a
        // value with m_parameters[{56, -1}].
        const std::int32_t element = position == nullptr ? -1 : position->patternIndex;
        // The four values after "flags" are joined without spaces: 1102 means notifyObservers 1,
        // notifyElements 1, forced 0 and layer 2.
        m_recorder.note("write " + describe(parameter) + "@" + std::to_string(element) + " flags " +
                        std::to_string(notifyObservers) + std::to_string(notifyElements) + std::to_string(forced) +
                        std::to_string(layer));
        // Keeps the written parameter, so a later getControlLinkParameter() for the same id and
        // element returns it and a chain sees its own earlier write.
        m_parameters[{parameter->getId(), element}] = parameter;
        return true;
    }
    // Reports a fixed position, segment 0 and action 3 in the current pattern. Pattern 1 agrees
    // with the "@1" writes and the "moveToElement 1" in the run-through test.
    void getActualPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override
    {
        pattern = m_currentPattern;
        segment = 0;
        action = 3;
    }
    // This text ends the error lines that the tests count, as in "===> Pattern 1".
    void getActualPositionText(std::string& text) override { text = "Pattern 1"; }
    bool rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action, std::int32_t flag) override
    {
        // Noted as moveToElement rather than rewind; the expected lists use that word.
        m_recorder.note("moveToElement " + std::to_string(pattern) + " " + std::to_string(segment) + " " +
                        std::to_string(action) + " " + std::to_string(flag));
        return true;
    }

    // Public so that tests can preset values. The key is parameter id and pattern, with -1 for a
    // write without a position.
    std::map<std::pair<std::int32_t, std::int32_t>, PARI::CParameterRef> m_parameters;
    std::int32_t m_currentPattern{1};

private:
    CStateRecorder& m_recorder;
};

// Replaces just the call that the back-kick chain makes to start fading, so it shows up in the
// sequence instead of reaching a drive.
class CNotingMainDrive : public SWC::CSwcMainDrive {
public:
    CNotingMainDrive(SWC::ISewingController* controller, CStateRecorder& recorder)
        : CSwcMainDrive(controller), m_recorder(recorder)
    {
    }
    void startShaftFading() override { m_recorder.note("startShaftFading"); }

private:
    CStateRecorder& m_recorder;
};

class CChainController : public CSwcControllerStub {
public:
    // The drive receives this object while it is still being constructed. It is declared last, so
    // processor and recorder are already bound at that moment.
    CChainController(CChainProcessor& processor, CStateRecorder& recorder)
        : m_processor(processor), m_recorder(recorder), m_mainDrive(this, recorder)
    {
    }
    USPI::IUniversalSewingProcessor* getItsIUniversalSewingProcessor() override { return &m_processor; }
    SWC::CSwcMainDrive* getMainDrive() override { return &m_mainDrive; }
    void applyParameter(const PARI::CParameterRef& parameter) override
    {
        m_recorder.note("applyParameter " + describe(parameter));
    }
    // Notes how many parameters were handed over, not which ones; the answer comes from m_covered,
    // which is true unless a test changes it.
    bool overrideSecuringStitchData(const PARI::IParameterSet& parameters) override
    {
        m_recorder.note("overrideSecuringStitchData " + std::to_string(parameters.size()));
        return m_covered;
    }
    void restoreSecuringStitches() override { m_recorder.note("restoreSecuringStitchData"); }
    void enableZRGInsertSecuringStitches(bool enable) override
    {
        // Another note whose wording differs from the method. The back-kick chain switches this on
        // when it enters `idle` and off when it leaves, so the line frames its runs.
        m_recorder.note(std::string("setZrgSecuringObservation ") + (enable ? "true" : "false"));
    }
    bool insertSecuringStitches(const PARI::CParameterRef& parameter, std::int32_t a, std::int32_t b) override
    {
        // The two numbers are joined, so "620=3 11" stands for parameter 620 with value 3, a = 1
        // and b = 1. The answer is false, and the back-kick chain still goes to `working`.
        m_recorder.note("insertSecuringStitches " + describe(parameter) + " " + std::to_string(a) + std::to_string(b));
        return false;
    }
    void forceProcessTrigger() override { m_recorder.note("forceProcessTrigger"); }
    void updateCurrentStitch(std::int32_t index, bool toDistributor) override
    {
        m_recorder.note("updateCurrentStitch " + std::to_string(index) + (toDistributor ? " true" : " false"));
    }

    bool m_covered{true};

private:
    CChainProcessor& m_processor;
    CStateRecorder& m_recorder;
    CNotingMainDrive m_mainDrive;
};

// The LED and mode messages the chains send.
class CMessageListener : public KICI::CMsgKICActivateLED::CMsgKICActivateLEDReceiver,
                         public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeReceiver {
public:
    // The log is shared with the test's thread and must outlive the listener; the fixture destroys
    // the listener in TearDown, before its members go.
    explicit CMessageListener(testsupport::CLineLog& log) : m_log(log) {}
    void onMsgKICActivateLED(const KICI::CMsgKICActivateLED& message) override
    {
        m_log.add("LED " + std::to_string(message.getLEDID()) + (message.getActivate() ? " on" : " off"));
    }
    void onMsgMACChangeSystemMode(const MACI::CMsgMACChangeSystemMode& message) override
    {
        m_log.add("mode " + std::to_string(message.getRunMode()) + " " + std::to_string(message.getSubMode()));
    }

private:
    testsupport::CLineLog& m_log;
};

// Runs both chains on one thread and a message listener on another. Calls and state changes go to
// m_recorder, sent messages to m_messages, so the order within each log is checked but not the
// order between the two.
class SwcFunctionChains : public testsupport::MessageThreadsFixture {
protected:
    SwcFunctionChains() : MessageThreadsFixture(m_trace) {}
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The current system mode is static and would survive from an earlier test. Cleared here,
        // it stays unannounced until a test calls announceMode().
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        m_thread = makeOwnerThread("SWC", 13);
        m_listenerThread = makeOwnerThread("Listener", 14);
        // The listener has to exist before startChains(), otherwise the "LED 0 off" sent during
        // the start would be missed.
        m_listener = makeOn<CMessageListener>(m_listenerThread, m_messages);
        m_chains = makeOn<SWC::CSwcFunctionChainController>(m_thread, &m_controller);
        // The prefixes S and B tell the lines of the two chains apart in the common sequence.
        m_recorder.watch(*m_chains->getFunctionChainSecuring(), "S");
        m_recorder.watch(*m_chains->getFunctionChainFootControllerBackKick(), "B");
        m_recorder.take();
        runOn(m_thread, [this] { EXPECT_TRUE(m_chains->startChains()); });
        // Keeps the start lines aside for the test that checks them and leaves the recorder empty
        // for the others. m_messages is not emptied, so "LED 0 off" is still in it when a test
        // begins.
        m_startLines = m_recorder.take();
    }
    void TearDown() override
    {
        // The chains go first, while their listener is still there; each object is destroyed on
        // the thread it was made on.
        destroyOn(m_thread, m_chains);
        destroyOn(m_listenerThread, m_listener);
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        // The value table is a singleton. Without this, values such as 620=3 stored by one test
        // would decide the path of the next back-kick.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        MessageThreadsFixture::TearDown();
    }
    void announceMode(std::int32_t runMode, std::int32_t subMode)
    {
        // The mode is sent from the listener's thread, so for the chains it comes from outside
        // their own thread.
        runOn(m_listenerThread, [=] {
            MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender sender;
            sender.sendMsgMACSystemModeChanged(runMode, subMode);
        });
    }
    void securing(const std::function<void(SWC::CSwcFunctionChainSecuring&)>& work)
    {
        // The work runs on the chains' thread and the events it queues are handled after it
        // returns. Several notify calls in one work are therefore all queued before the first
        // takes effect.
        runOn(m_thread, [&] { work(*m_chains->getFunctionChainSecuring()); });
    }
    void backKick(const std::function<void(SWC::CSwcFunctionChainFootControllerBackKick&)>& work)
    {
        runOn(m_thread, [&] { work(*m_chains->getFunctionChainFootControllerBackKick()); });
    }
    std::size_t errorLines(const std::string& part)
    {
        // Counts error lines of the SWC channel that contain the given text, so other channels and
        // levels don't disturb the result.
        return m_trace.countLines(TCSI::Channel::SWC, TCSI::kError, part);
    }

    paramstest::CLockedTraceRecorder m_trace;
    CStateRecorder m_recorder;
    testsupport::CLineLog m_messages;
    CChainProcessor m_processor{m_recorder};
    // Needs m_processor and m_recorder, so it must stay declared after both.
    CChainController m_controller{m_processor, m_recorder};
    OMThread* m_thread{nullptr};
    OMThread* m_listenerThread{nullptr};
    std::unique_ptr<CMessageListener> m_listener;
    std::unique_ptr<SWC::CSwcFunctionChainController> m_chains;
    Lines m_startLines;
};

TEST_F(SwcFunctionChains, sequence_startOfBoth_entersIdle_theBackKickChainObservesTheRegulatorsSecuring)
{
    // SetUp started both.
    EXPECT_EQ(m_startLines, (Lines{"S: Enter main", "S: Enter idle", "B: Enter main", "B: Enter idle",
                                   "setZrgSecuringObservation true"}));
    // The LED id is still 0 because no chain has been primed; primeFunctionChain(2, true) makes it
    // LED 2 in the later tests.
    EXPECT_EQ(m_messages.take(), (Lines{"LED 0 off"}));
    EXPECT_TRUE(m_chains->getFunctionChainSecuring()->isIdle());
    EXPECT_TRUE(m_chains->getFunctionChainFootControllerBackKick()->isIdle());
}

TEST_F(SwcFunctionChains, sequence_securingStartWhileIdle_isLoggedCancelledAndClosed)
{
    m_messages.take();
    securing([](SWC::CSwcFunctionChainSecuring& chain) { chain.startFunctionChain(-1); });
    // A start is expected in `triggerPending`, so in `idle` the chain leaves `main` and enters it
    // again, restoring on the way. The cancel event is handled after that, finds `idle` and is
    // dropped.
    EXPECT_EQ(m_recorder.take(), (Lines{"S: Transition main->main", "S: Exit idle", "S: Exit main",
                                        "restoreSecuringStitchData", "write 56=0@-1 flags 1102", "S: Enter main",
                                        "S: Enter idle", "S: Drop evSwcCancelFunctionChainSecuring#3222"}));
    EXPECT_EQ(errorLines("couldn't handle StartFunctionChainSecuring  ===> Pattern 1"), 1U);
    EXPECT_EQ(m_messages.take(), (Lines{"LED 0 off"}));
}

TEST_F(SwcFunctionChains, sequence_securingRunsThrough_cutterOnly_requestsCutThread_restoresAndRewinds)
{
    // Needed for the mode request at the end: as long as no mode has been announced, finishing
    // sends none.
    announceMode(1, 200);
    // Presets 56 as off both for pattern 1 and for the case without a position, so the value
    // written back at the end can be followed: off, then 1 at the start, then 0 again.
    m_processor.m_parameters[{56, 1}] = makeBool(56, false);
    m_processor.m_parameters[{56, -1}] = makeBool(56, false);
    PARI::CReadParamSet settings;
    settings.insertShared(makeBool(297, true));
    // With 297 on and 298 off the run ends in "mode 1 174"; the other combinations are in the
    // finishing-mode test.
    settings.insertShared(makeBool(298, false));
    securing([&](SWC::CSwcFunctionChainSecuring& chain) {
        chain.setSecuringParameters(settings);
        chain.primeFunctionChain(2, true);
    });
    EXPECT_EQ(m_recorder.take(),
              (Lines{"S: Transition idle->triggerPending", "S: Exit idle", "S: Enter triggerPending"}));
    EXPECT_TRUE(m_chains->getFunctionChainSecuring()->isTriggerPending());
    EXPECT_EQ(m_messages.take(), (Lines{"LED 0 off", "LED 2 on"}));

    securing([](SWC::CSwcFunctionChainSecuring& chain) { chain.startFunctionChain(-1); });
    // The 2 is the number of settings inserted above. The override and both writes to pattern 1
    // come before `working` is entered, so they are in place when the sewing part begins.
    EXPECT_EQ(m_recorder.take(), (Lines{"S: Transition triggerPending->working", "S: Exit triggerPending",
                                        "overrideSecuringStitchData 2", "write 56=1@1 flags 1102",
                                        "write 499=1@1 flags 1102", "S: Enter working", "S: Enter runningSWCPart"}));
    EXPECT_FALSE(m_chains->getFunctionChainSecuring()->isTriggerPending());

    securing([](SWC::CSwcFunctionChainSecuring& chain) {
        // The three reports are handled in this order, each being what the current state waits
        // for: `runningSWCPart`, then `finishPending`, then `stopPending`.
        chain.notifySWCPartFinished();
        chain.notifyStopPositionReached();
        chain.notifyMachineStopped();
    });
    // Restoring happens after `working` is left and before `idle` is entered: first the stitch
    // data and parameter 56, then the move back to the start of pattern 1, and last the trigger
    // and the stitch update.
    EXPECT_EQ(
        m_recorder.take(),
        (Lines{"S: Transition runningSWCPart->finishPending", "S: Exit runningSWCPart", "S: Enter finishPending",
               "S: Transition finishPending->stopPending", "S: Exit finishPending", "S: Enter stopPending",
               "S: Transition stopPending->idle", "S: Exit stopPending", "S: Exit working", "restoreSecuringStitchData",
               "write 56=0@1 flags 1102", "applyParameter 56=0", "moveToElement 1 -1 -1 0", "forceProcessTrigger",
               "updateCurrentStitch -1 true", "S: Enter idle"}));
    EXPECT_EQ(m_messages.take(), (Lines{"mode 1 174", "LED 2 off"}));
}

TEST_F(SwcFunctionChains, finishingMode_byTheTwoSecuringSettings_andNothingBeforeAModeWasAnnounced)
{
    // `cutter` goes to parameter 297 and `raising` to 298. Both on gives sub mode 175 and raising
    // alone 177; with both off, or before a mode was announced, no mode message is sent.
    struct Case {
        bool announced;
        bool cutter;
        bool raising;
        Lines messages;
    };
    const Case cases[] = {{true, true, true, {"mode 1 175"}},
                          {true, false, true, {"mode 1 177"}},
                          {true, false, false, {}},
                          {false, true, true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.announced) + std::to_string(c.cutter) + std::to_string(c.raising));
        // Undoes the announcement of the previous case. Without it the last case would still see
        // mode 1 200 and send a request.
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        if (c.announced) {
            announceMode(1, 200);
        }
        PARI::CReadParamSet settings;
        settings.insertShared(makeBool(297, c.cutter));
        settings.insertShared(makeBool(298, c.raising));
        securing([&](SWC::CSwcFunctionChainSecuring& chain) {
            chain.setSecuringParameters(settings);
            chain.primeFunctionChain(2, true);
        });
        securing([](SWC::CSwcFunctionChainSecuring& chain) { chain.startFunctionChain(0); });
        // Discards the LED messages of priming, so what remains comes from finishing alone.
        m_messages.take();
        securing([](SWC::CSwcFunctionChainSecuring& chain) {
            chain.notifySWCPartFinished();
            chain.notifyStopPositionReached();
            chain.notifyMachineStopped();
        });
        // The mode request, if there is one, comes before the LED goes off. For the first case the
        // list is "mode 1 175", "LED 2 off".
        Lines expected = c.messages;
        expected.push_back("LED 2 off");
        EXPECT_EQ(m_messages.take(), expected);
        // Also the precondition of the next round, since priming starts from `idle`.
        EXPECT_TRUE(m_chains->getFunctionChainSecuring()->isIdle());
    }
}

TEST_F(SwcFunctionChains, sequence_primeThenCancel_switchesTheLedOff_andWritesTheSavedValueBack)
{
    securing([](SWC::CSwcFunctionChainSecuring& chain) { chain.primeFunctionChain(2, true); });
    m_recorder.take();
    // Two cancels in a row: the second is refused at the call.
    securing([](SWC::CSwcFunctionChainSecuring& chain) {
        chain.cancelFunctionChain();
        chain.cancelFunctionChain();
    });
    // No value was preset for 56, so the write back is 0 without a position. One transition and no
    // dropped event show that the second cancel was never queued.
    EXPECT_EQ(m_recorder.take(), (Lines{"S: Transition triggerPending->idle", "S: Exit triggerPending",
                                        "restoreSecuringStitchData", "write 56=0@-1 flags 1102", "S: Enter idle"}));
    // The first entry is left over from SetUp, as this test didn't empty the messages before
    // priming.
    EXPECT_EQ(m_messages.take(), (Lines{"LED 0 off", "LED 2 on", "LED 2 off"}));
}

TEST_F(SwcFunctionChains, sequence_backKickWithoutSecuringMode_leavesAndReentersIdle_andFinishesAtOnce)
{
    announceMode(1, 200);
    // With 620 at 0 no securing stitches are inserted and the chain doesn't enter `working`; the
    // tests that store 3 take the other path.
    PARI::CCurrentValueTable::getInstance().store(makeLong(620, 0));
    PARI::CCurrentValueTable::getInstance().store(makeBool(623, true));
    PARI::CCurrentValueTable::getInstance().store(makeBool(624, true));
    // 56 starts as on, so the expected 56=0 is a real change and not just a repeat of the value
    // found.
    m_processor.m_parameters[{56, -1}] = makeBool(56, true);
    m_messages.take();
    backKick([](SWC::CSwcFunctionChainFootControllerBackKick& chain) { chain.startFunctionChain(1); });
    // A transition from `idle` to itself still runs exit and entry, which is why the observation
    // goes off and on again around the restoring.
    EXPECT_EQ(m_recorder.take(), (Lines{"B: Transition idle->idle", "B: Exit idle", "setZrgSecuringObservation false",
                                        "restoreSecuringStitchData", "write 56=0@-1 flags 1102", "applyParameter 56=0",
                                        "B: Enter idle", "setZrgSecuringObservation true"}));
    // 623 and 624, both on, lead to the same request that 297 and 298 give for the securing chain.
    EXPECT_EQ(m_messages.take(), (Lines{"mode 1 175"}));
}

TEST_F(SwcFunctionChains, sequence_backKickWithSecuringMode_insertsAndFades_thenPassesTheSewingPartWithoutWaiting)
{
    PARI::CCurrentValueTable::getInstance().store(makeLong(620, 3));
    backKick([](SWC::CSwcFunctionChainFootControllerBackKick& chain) { chain.startFunctionChain(1); });
    // The stitches are inserted before the transition is noted, and fading starts before `working`
    // is entered. The chain then goes on to `finishPending` by itself, with no
    // notifySWCPartFinished() from the test.
    EXPECT_EQ(
        m_recorder.take(),
        (Lines{"insertSecuringStitches 620=3 11", "B: Transition idle->working", "B: Exit idle",
               "setZrgSecuringObservation false", "startShaftFading", "B: Enter working", "B: Enter runningSWCPart",
               "B: Transition runningSWCPart->finishPending", "B: Exit runningSWCPart", "B: Enter finishPending"}));
    EXPECT_FALSE(m_chains->getFunctionChainFootControllerBackKick()->isIdle());

    // The controller's stop reports: both chains hear them, the securing chain drops them in `idle`.
    runOn(m_thread, [this] {
        // Each report goes to the securing chain first and then to the back-kick chain, so the
        // lines of the two alternate. The back-kick chain needs both reports to get back to
        // `idle`.
        m_chains->notifyStopPositionReached();
        m_chains->notifyMachineStopped();
    });
    EXPECT_EQ(
        m_recorder.take(),
        (Lines{"S: Drop evSwcFunctionChainStopPositionReached#3224", "B: Transition finishPending->stopPending",
               "B: Exit finishPending", "B: Enter stopPending", "S: Drop evSwcFunctionChainMachineStopped#3225",
               "B: Transition stopPending->idle", "B: Exit stopPending", "B: Exit working", "restoreSecuringStitchData",
               "write 56=0@-1 flags 1102", "applyParameter 56=0", "B: Enter idle", "setZrgSecuringObservation true"}));
}

TEST_F(SwcFunctionChains, sequence_aSecondBackKickWhileWorking_isLoggedCancelledAndClosed)
{
    PARI::CCurrentValueTable::getInstance().store(makeLong(620, 3));
    backKick([](SWC::CSwcFunctionChainFootControllerBackKick& chain) { chain.startFunctionChain(1); });
    m_recorder.take();
    backKick([](SWC::CSwcFunctionChainFootControllerBackKick& chain) { chain.startFunctionChain(1); });
    // The first start has left the chain in `finishPending`, so the second can't be taken. As with
    // the securing chain, `main` is left and entered again, and the late cancel is dropped in
    // `idle`. No line begins with S: the other chain isn't touched.
    EXPECT_EQ(m_recorder.take(),
              (Lines{"B: Transition main->main", "B: Exit finishPending", "B: Exit working", "B: Exit main",
                     "restoreSecuringStitchData", "write 56=0@-1 flags 1102", "applyParameter 56=0", "B: Enter main",
                     "B: Enter idle", "setZrgSecuringObservation true",
                     "B: Drop evSwcCancelFunctionChainFootControllerBackKick#3234"}));
    EXPECT_EQ(errorLines("couldn't handle StartFunctionChainFootControllerBackKick  ===> Pattern 1"), 1U);
    EXPECT_TRUE(m_chains->getFunctionChainFootControllerBackKick()->isIdle());
}

TEST_F(SwcFunctionChains, cancelOfBoth_backKickFirst_eachChainBackInIdle)
{
    PARI::CCurrentValueTable::getInstance().store(makeLong(620, 3));
    backKick([](SWC::CSwcFunctionChainFootControllerBackKick& chain) { chain.startFunctionChain(1); });
    securing([](SWC::CSwcFunctionChainSecuring& chain) { chain.primeFunctionChain(2, true); });
    m_recorder.take();
    std::unique_ptr<SWC::CSwcOperations> operations = makeOn<SWC::CSwcOperations>(m_thread, &m_controller);
    runOn(m_thread, [&] {
        // The operations must be set before the cancel, because the answer checked next comes from
        // their registry.
        m_chains->setOperations(operations.get());
        // The answer is the registry's: the securing chain's in-operation was bound.
        EXPECT_TRUE(m_chains->cancelFunctionChains());
    });
    // The cancel has left exactly one observer registered for parameter 56 in the change requests.
    EXPECT_EQ(operations->getChangeRequests().countObservers(56), 1U);
    // Both cancels are queued in one call, the back-kick chain's first, and each chain restores on
    // its own. This makes the restore and the write of 56 appear twice, but applyParameter just
    // for the back-kick chain.
    EXPECT_EQ(m_recorder.take(),
              (Lines{"B: Transition working->idle", "B: Exit finishPending", "B: Exit working",
                     "restoreSecuringStitchData", "write 56=0@-1 flags 1102", "applyParameter 56=0", "B: Enter idle",
                     "setZrgSecuringObservation true", "S: Transition triggerPending->idle", "S: Exit triggerPending",
                     "restoreSecuringStitchData", "write 56=0@-1 flags 1102", "S: Enter idle"}));
    destroyOn(m_thread, operations);
}

TEST_F(SwcFunctionChains, cancelWithBothCancelsPending_queuesNothingNew_andAnswersTheRegistry)
{
    securing([](SWC::CSwcFunctionChainSecuring& chain) { chain.primeFunctionChain(2, true); });
    std::unique_ptr<SWC::CSwcOperations> operations = makeOn<SWC::CSwcOperations>(m_thread, &m_controller);
    m_recorder.take();
    std::vector<bool> answers;
    runOn(m_thread, [&] {
        m_chains->setOperations(operations.get());
        // The first cancel's events are still queued when the second comes.
        answers.push_back(m_chains->cancelFunctionChains());
        answers.push_back(m_chains->cancelFunctionChains());
    });
    // The second answer is false because the first cancel already changed the registration; it
    // says nothing about whether a chain was cancelled.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    // The back-kick chain was idle, so its cancel is dropped. Each cancel event appears once
    // although cancelFunctionChains() ran twice.
    EXPECT_EQ(m_recorder.take(), (Lines{"B: Drop evSwcCancelFunctionChainFootControllerBackKick#3234",
                                        "S: Transition triggerPending->idle", "S: Exit triggerPending",
                                        "restoreSecuringStitchData", "write 56=0@-1 flags 1102", "S: Enter idle"}));
    destroyOn(m_thread, operations);
}

}  // namespace
}  // namespace swctest
