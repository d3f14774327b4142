// The operations of securing, tie-up and the machine's settings: the securing keys and chains, tie-up stitches,
// thread tension, presser foot and tools in, and speed limit, pressure, tension, feed dog and tool lists out,
// against a recording controller, a processor that answers from tables and recording chains.
#include "SWC/CSWCHelper.h"
#include "SWC/CSwcConfiguration.h"
#include "SWC/CSwcFunctionChainFootControllerBackKick.h"
#include "SWC/CSwcFunctionChainSecuring.h"
#include "SWC/CStitchManager.h"
#include "SWC/CSwcCombinationStarter.h"
#include "SWC/CSwcOperations.h"
#include "SWC/ControllerParts.h"
#include "SWC/SwcParamIds.h"
#include "USP/CUniversalSewingProcessor.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameterObserverRegistry.h"
#include "PARI/CVariant.h"
#include "PARI/IParameterSet.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"
#include "support/CLineLog.h"
#include "support/FileBytes.h"
#include "support/MessageThreadsFixture.h"
#include "support/StreamRoundTrip.h"

#include "CLockedTraceRecorder.h"
#include "CSwcControllerStub.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace SWC::Param;
using EIn = SWC::CSwcOperations::EIn;
using Lines = std::vector<std::string>;

// Every expected log line depends on this text form. A missing or null variant becomes "-", a
// float gets two decimals, a string is quoted, and the rest goes through getLong, so a bool that
// is true prints as 1.
std::string variantText(const PARI::CVariant* value)
{
    if (value == nullptr || value->isNull()) {
        return "-";
    }
    if (value->isFloat()) {
        // The fixed buffer bounds the output: snprintf cuts a longer number instead of writing
        // past it. Values such as 0.70 need five bytes with the terminator.
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value->getFloat()));
        return text;
    }
    if (value->isString()) {
        return "\"" + value->getString() + "\"";
    }
    return std::to_string(value->getLong());
}

// "<id>=<value>", with " user <value>" and " [min,max]" where the parameter has them.
std::string parameterText(const PARI::CParameterRef& parameter)
{
    // getValue() without a layer gives the value in effect. With a user value of 0.7 over 0.5 the
    // text is "519=0.70 user 0.70", so the user value shows up twice.
    std::string text = std::to_string(parameter->getId()) + "=" + variantText(parameter->getValue());
    if (parameter->hasLayer(PARI::kLayerUser)) {
        text += " user " + variantText(parameter->getValue(PARI::kLayerUser, false));
    }
    // The maximum alone decides whether a range is printed; a parameter that has a minimum but no
    // maximum shows neither.
    if (!parameter->isMaxNull()) {
        text += " [" + variantText(parameter->getMin()) + "," + variantText(parameter->getMax()) + "]";
    }
    return text;
}

// Called with the id alone it builds a parameter that exists but has no value. Several tests send
// such a parameter to prove that an operation ignores a request without a value. The id is
// narrowed to 16 bits.
PARI::CParameterRef parameter(std::int32_t id, PARI::CVariant* value = nullptr, PARI::CVariant* min = nullptr,
                              PARI::CVariant* max = nullptr)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value, min, max));
}

PARI::CParameterRef longParameter(std::int32_t id, std::int32_t value)
{
    return parameter(id, new PARI::CVariant(value));
}

PARI::CParameterRef boolParameter(std::int32_t id, bool value)
{
    return parameter(id, new PARI::CVariant(value));
}

// The value given here also acts as the parameter's default: the tension correction test builds a
// tension with 0.5, sets 0.6 afterwards, and the correction still starts from 0.5.
PARI::CParameterRef floatParameter(std::int32_t id, float value)
{
    return parameter(id, new PARI::CVariant(value));
}

PARI::CParameterRef textParameter(std::int32_t id, const std::string& value)
{
    return parameter(id, new PARI::CVariant(value));
}

// The current value table is a singleton shared by the whole process, so what is stored here
// outlives the test body. TearDown empties it with releaseAll(); otherwise the next test would
// start with these settings.
void store(const PARI::CParameterRef& value)
{
    PARI::CCurrentValueTable::getInstance().store(value);
}

// The combination as tables; writes are logged and change the table.
class CTableProcessor : public USP::CUniversalSewingProcessor {
public:
    explicit CTableProcessor(testsupport::CLineLog& log) : m_log(log) {}

    // The lookup goes by parameter id alone. The three position arguments are ignored, so one
    // entry answers for every pattern, segment and action. An id without an entry gives a null
    // reference, which is how a test says that the combination lacks the parameter.
    PARI::CParameterRef getControlLinkParameter(std::int32_t paramId, std::int32_t, std::int32_t, std::int32_t) override
    {
        const auto found = links.find(paramId);
        return found == links.end() ? PARI::CParameterRef() : found->second;
    }
    // State outputs have a table of their own, so the same id can hold one value here and another,
    // or none, among the control links.
    PARI::CParameterRef getStateOutputParameter(std::int32_t paramId, std::int32_t, std::int32_t, std::int32_t) override
    {
        const auto found = outputs.find(paramId);
        return found == outputs.end() ? PARI::CParameterRef() : found->second;
    }
    // The write is logged first and then replaces the table entry, so a later read within the same
    // operation or test sees it. A test that needs the earlier state back has to link the
    // parameter again.
    bool setControlLinkValue(const PARI::CParameterRef& written, const USPI::CElementAddress*, bool, bool, bool,
                             std::int32_t) override
    {
        m_log.add("set " + parameterText(written));
        links[written->getId()] = written;
        return true;
    }
    void getActualPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override
    {
        pattern = currentPattern;
        segment = 0;
        action = 0;
    }
    // Without positionDetail the three arguments stay as the caller set them, which stands for a
    // combination that has no position to report. The securing request tests switch it on to get
    // an insertion while the machine stands.
    void getPositionDetail(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override
    {
        if (positionDetail) {
            pattern = currentPattern;
            segment = 0;
            action = 0;
        }
    }
    // Both outputs get the same number. When none is set they are left untouched, so the caller
    // goes on with its own starting values.
    void getCombinationCharacteristic(std::int32_t& first, std::int32_t& second) override
    {
        if (characteristic) {
            first = *characteristic;
            second = *characteristic;
        }
    }
    // An empty name means that there is no triple stitch foot, and the answer is then false.
    bool getPresserFootNameTripleStitch(std::string& name) override
    {
        name = tripleStitchFoot;
        return !name.empty();
    }

    // Tests change this table directly between two calls to play the part of a new or altered
    // combination; erasing an entry takes the parameter out of it.
    std::map<std::int32_t, PARI::CParameterRef> links;
    std::map<std::int32_t, PARI::CParameterRef> outputs;
    // Pattern 2 is what the expected "backKick.start 2" refers to. Changing this default changes
    // the expected lines of the chain tests.
    std::int32_t currentPattern{2};
    bool positionDetail{false};
    std::optional<std::int32_t> characteristic;
    std::string tripleStitchFoot;

private:
    testsupport::CLineLog& m_log;
};

// The chains' machines never start: only the requests are logged.
class CLoggedSecuringChain : public SWC::CSwcFunctionChainSecuring {
public:
    // The overrides below replace the requests of the real chain with log lines, so no request
    // moves the chain on. Its idle state is set by hand with setIdle().
    CLoggedSecuringChain(testsupport::CLineLog& log, SWC::ISewingController* controller)
        : CSwcFunctionChainSecuring(controller, nullptr), m_log(log)
    {
    }
    // Writes the whole set into one line, in the order of its container, so an expectation also
    // proves that no further parameter was handed over, as in "chain.parameters 58=4 299=2".
    void setSecuringParameters(const PARI::IParameterSet& parameters) override
    {
        std::string line = "chain.parameters";
        for (const auto& [id, held] : parameters.getParameters()) {
            line += " " + parameterText(held);
        }
        m_log.add(line);
    }
    void primeFunctionChain(std::int32_t ledId, bool ledState) override
    {
        m_log.add("chain.prime " + std::to_string(ledId) + " " + std::to_string(ledState));
    }
    // The number is logged as it arrives. The tests expect 2 when a start is requested directly,
    // and -1 when the securing key is pressed in the last repeat.
    void startFunctionChain(std::int32_t start) override { m_log.add("chain.start " + std::to_string(start)); }
    void cancelFunctionChain() override { m_log.add("chain.cancel"); }

private:
    testsupport::CLineLog& m_log;
};

class CLoggedBackKickChain : public SWC::CSwcFunctionChainFootControllerBackKick {
public:
    CLoggedBackKickChain(testsupport::CLineLog& log, SWC::ISewingController* controller)
        : CSwcFunctionChainFootControllerBackKick(controller, nullptr), m_log(log)
    {
    }
    // Uses its own prefix because both chains write to the same log; a start of the wrong chain
    // would otherwise look like the right one.
    void startFunctionChain(std::int32_t start) override { m_log.add("backKick.start " + std::to_string(start)); }
    void cancelFunctionChain() override { m_log.add("backKick.cancel"); }

private:
    testsupport::CLineLog& m_log;
};

class CLoggedLmsSensor : public SWC::CSwcLMSSensorCB {
public:
    CLoggedLmsSensor(testsupport::CLineLog& log, SWC::ISewingController* controller)
        : CSwcLMSSensorCB(controller, nullptr), m_log(log)
    {
    }
    // Replaces the real reaction, so the tests see that the sensor was told without any
    // measurement taking place.
    void signalLmsPresserFootPossible() override { m_log.add("lmsFootPossible"); }

private:
    testsupport::CLineLog& m_log;
};

class CSettingsController : public swctest::CSwcControllerStub {
public:
    // The log is shared with the processor and the chains. That puts the calls of all of them in
    // one sequence, and the expectations can check the order across these objects.
    explicit CSettingsController(testsupport::CLineLog& log) : m_log(log) {}

    void queueParameterChanged(const PARI::CParameterRef& published) override
    {
        m_log.add("publish " + parameterText(published));
    }
    // A null mode must be caught before parameterText(), which goes through the reference. The
    // immediate securing test expects exactly this null.
    bool insertSecuringStitches(const PARI::CParameterRef& mode, std::int32_t a, std::int32_t b) override
    {
        m_log.add("insertSecuring " + (mode.isNull() ? std::string("null") : parameterText(mode)) + " " +
                  std::to_string(a) + " " + std::to_string(b));
        return true;
    }
    void insertSecuringStitchesOnThreadCutterStarted() override { m_log.add("securingOnThreadCutter"); }
    bool cancelFunctionChains() override
    {
        m_log.add("cancelChains");
        return true;
    }
    bool detachInsertSecuringStitchesInSingleMode() override
    {
        m_log.add("detachSingleMode");
        return true;
    }
    void releaseNeedleToggle() override { m_log.add("releaseNeedleToggle"); }
    void insertTieUpStitches(bool value) override { m_log.add("insertTieUp " + std::to_string(value)); }
    bool resetSewingWorker(bool clear) override
    {
        m_log.add("resetWorker " + std::to_string(clear));
        return true;
    }
    void applyTieUpStitchesSetting() override { m_log.add("applyTieUp"); }
    void changeThreadTension(const PARI::CParameterRef& tension) override
    {
        m_log.add("changeTension " + parameterText(tension));
    }
    void updateThreadTension() override { m_log.add("updateTension"); }
    bool publishThreadTension() override
    {
        m_log.add("publishTension");
        return true;
    }
    bool restartAtActualPosition() override
    {
        m_log.add("restartAtActualPosition");
        return true;
    }
    void setNewCombinationLoaded(bool loaded) override { m_log.add("newCombination " + std::to_string(loaded)); }
    void setConditionsForThreadlessStitchingMode() override { m_log.add("threadlessConditions"); }
    void revokeConditionsForThreadlessStitchingMode() override { m_log.add("revokeThreadless"); }
    // The factor is dropped from the log, so the tests prove that the update was requested but not
    // with which number.
    void updateUpperFeedY(float) override { m_log.add("updateUpperFeed"); }
    void updatePresserFootPressure(float value) override
    {
        // The float is wrapped in a variant so that it is printed with the same two decimals as
        // the parameters: "pressure 0.70".
        const PARI::CVariant pressure(value);
        m_log.add("pressure " + variantText(&pressure));
    }
    void setSpeedRestriction(std::int32_t value) override { m_log.add("restrict " + std::to_string(value)); }
    void revokeSpeedRestriction() override { m_log.add("revoke"); }
    void setThreadTensionStrategy(std::int32_t value) override { m_log.add("strategy " + std::to_string(value)); }
    void setDirectionalSewingThreadTensionStrategy(std::int32_t value) override
    {
        m_log.add("directionalStrategy " + std::to_string(value));
    }
    // Answers success without a log line, so activations of virtual functions do not appear in the
    // expected sequences.
    bool activateVirtualFunction(std::int32_t, bool) override { return true; }
    void updateCurrentStitch(std::int32_t paramId, bool) override { m_log.add("stitch " + std::to_string(paramId)); }
    // The expected "snapshot" line comes from here; the upper feed test uses it to check that this
    // call follows the stitch update.
    void activationSucceeded() override { m_log.add("snapshot"); }

    bool isMachineRunning() override { return running; }
    bool isInSewingMode() override { return sewingMode; }
    bool isCombinationMode() override { return combinationMode; }
    bool isTieUpStitchesRequested() override { return tieUpRequested; }
    bool isUpperFeedActivated() override { return upperFeed; }
    bool hasFabricFeedX() override { return fabricFeedX; }
    bool hasSidewayMotionOrRotation(bool) override { return sideways; }
    const SWC::CSwcConfiguration* getConfiguration() override { return configuration; }
    USPI::IUniversalSewingProcessor* getItsIUniversalSewingProcessor() override { return processor; }
    SWC::CSwcFunctionChainSecuring* getFunctionChainSecuring() override { return securing; }
    SWC::CSwcFunctionChainFootControllerBackKick* getFunctionChainFootControllerBackKick() override { return backKick; }
    SWC::CSwcLMSSensorCB* getLmsSensorCB() override { return lmsSensor; }
    SWC::CStitchManager* getStitchManager() override { return stitchManager; }
    SWC::CSwcCombinationStarter* getCombinationStarter() override { return starter; }

    bool running{false};
    // True by default because the securing key and the back kick do nothing outside sewing mode.
    // Tests of that case switch it off.
    bool sewingMode{true};
    bool combinationMode{false};
    bool tieUpRequested{false};
    bool upperFeed{false};
    bool fabricFeedX{false};
    bool sideways{false};
    // Stays null unless a test supplies a configuration, so the other tests run the speed limit
    // without one.
    const SWC::CSwcConfiguration* configuration{nullptr};
    // This pointer and the ones below are not owned. The fixture holds the objects and fills the
    // pointers in during SetUp.
    USPI::IUniversalSewingProcessor* processor{nullptr};
    SWC::CSwcFunctionChainSecuring* securing{nullptr};
    SWC::CSwcFunctionChainFootControllerBackKick* backKick{nullptr};
    SWC::CSwcLMSSensorCB* lmsSensor{nullptr};
    SWC::CStitchManager* stitchManager{nullptr};
    SWC::CSwcCombinationStarter* starter{nullptr};

private:
    testsupport::CLineLog& m_log;
};

// Change requests of the feed dog, as the parameter store would take them.
class CFeedDogServer : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    // Registers as the server of the feed dog parameter. Change requests reach it as messages, so
    // a test has to let the threads settle before it reads the log.
    explicit CFeedDogServer(testsupport::CLineLog& log) : m_log(log) { setServing(VXK_FEED_DOG_IS_UP, true); }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        m_log.add("request " + parameterText(message.getParameter()));
    }

private:
    testsupport::CLineLog& m_log;
};

class SwcSecuringSettingsTest : public testsupport::MessageThreadsFixture {
protected:
    SwcSecuringSettingsTest() : MessageThreadsFixture(m_trace) {}

    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The operations, the stitch manager and the starter are created, called and destroyed on
        // this one thread through makeOn, runOn and destroyOn. New tests have to keep to that.
        m_thread = makeOwnerThread("SWC", 13);
        m_controller.processor = &m_processor;
        m_controller.securing = &m_securing;
        m_controller.backKick = &m_backKick;
        m_controller.lmsSensor = &m_lmsSensor;
        // The securing key takes the cancelling path while the chain is busy. Setting it idle here
        // lets a key press prime the chain unless a test says otherwise.
        m_securing.setIdle(true);
        // The helper keeps the processor in static state, so TearDown has to set it back to null
        // before the fixture and its processor go away.
        SWC::CSWCHelper::setProcessor(&m_processor);
        m_stitchManager = makeOn<SWC::CStitchManager>(m_thread, m_thread);
        m_controller.stitchManager = m_stitchManager.get();
        m_starter = makeOn<SWC::CSwcCombinationStarter>(m_thread, &m_controller, m_thread);
        m_controller.starter = m_starter.get();
        // Created last, when the controller can already hand out its processor, chains, stitch
        // manager and starter.
        m_operations = makeOn<SWC::CSwcOperations>(m_thread, &m_controller);
        // Throws away whatever the construction has logged, so the first expectation of a test
        // sees just its own lines.
        m_log.take();
    }
    void TearDown() override
    {
        // Checked before anything is destroyed: a test also fails if an assertion was recorded
        // while it ran, even when its log lines were right.
        EXPECT_TRUE(assertions().empty());
        // Destroys in the reverse order of creation, so the operations are gone before the starter
        // and the stitch manager that the controller hands out.
        destroyOn(m_thread, m_operations);
        destroyOn(m_thread, m_starter);
        destroyOn(m_thread, m_stitchManager);
        SWC::CSWCHelper::setProcessor(nullptr);
        PARI::CCurrentValueTable::getInstance().releaseAll();
        MessageThreadsFixture::TearDown();
    }

    // Runs the work on "SWC" and answers what it caused.
    Lines run(const std::function<void()>& work)
    {
        // take() also empties the log, so each call answers with the lines since the last one. It
        // does not wait for messages that the work has sent; tests with broadcasts or change
        // requests use runOn() with settle() and take the log afterwards.
        runOn(m_thread, work);
        return m_log.take();
    }
    SWC::CInOperation& in(EIn which) { return *m_operations->getInOperation(which); }
    SWC::CSwcOperations& operations() { return *m_operations; }
    // Entries are keyed by the parameter's own id, so linking a second parameter with the same id
    // replaces the first.
    void link(const PARI::CParameterRef& value) { m_processor.links[value->getId()] = value; }
    void output(const PARI::CParameterRef& value) { m_processor.outputs[value->getId()] = value; }

    paramstest::CLockedTraceRecorder m_trace{TCSI::Channel::SWC};
    // Declared before the processor, controller, chains and sensor because they hold a reference
    // to it. Members are built in this order and destroyed in the reverse one, so the log outlives
    // its users.
    testsupport::CLineLog m_log;
    CTableProcessor m_processor{m_log};
    CSettingsController m_controller{m_log};
    CLoggedSecuringChain m_securing{m_log, &m_controller};
    CLoggedBackKickChain m_backKick{m_log, &m_controller};
    CLoggedLmsSensor m_lmsSensor{m_log, &m_controller};
    OMThread* m_thread{nullptr};
    std::unique_ptr<SWC::CStitchManager> m_stitchManager;
    std::unique_ptr<SWC::CSwcCombinationStarter> m_starter;
    std::unique_ptr<SWC::CSwcOperations> m_operations;
};

// Securing

TEST_F(SwcSecuringSettingsTest, securingRequest_standingAtAPositionInsertsOnDemand_runningStartsTheChain)
{
    const PARI::CParameterRef request = boolParameter(SEW_INSERT_SECURING_STITCHES, true);
    SWC::CInOperation& singleMode = in(EIn::InsertSecuringStitchesInSingleMode);
    m_processor.positionDetail = true;
    // Nothing is stored yet, so the mode comes out as 4. Once 2 is stored for the on-demand mode
    // below, the same request carries 578=2.
    EXPECT_EQ(run([&] { singleMode.notifyChange(request); }), (Lines{"insertSecuring 578=4 0 0", "publish 56=1"}));
    store(longParameter(SEW_SECURING_STITCH_MODE_ON_DEMAND, 2));
    EXPECT_EQ(run([&] { singleMode.notifyChange(request); }), (Lines{"insertSecuring 578=2 0 0", "publish 56=1"}));

    // From here the request goes to the chain instead of to an immediate insertion. The chain gets
    // 58=4 although the on-demand mode is stored as 2, so the two modes are separate settings.
    m_controller.running = true;
    EXPECT_EQ(
        run([&] { singleMode.notifyChange(request); }),
        (Lines{"chain.parameters 58=4 299=2", "detachSingleMode", "chain.prime 2 0", "chain.start 2", "publish 56=1"}));
    // The combination inserts securing stitches already: every chain is cancelled.
    link(boolParameter(SEW_INSERT_SECURING_STITCHES, true));
    // Asking again while the combination already has the stitches works as switching off: the
    // published state is 0 and nothing is primed or started.
    EXPECT_EQ(run([&] { singleMode.notifyChange(request); }),
              (Lines{"chain.parameters 58=4 299=2", "cancelChains", "chain.cancel", "publish 56=0"}));
}

TEST_F(SwcSecuringSettingsTest, securingRequest_reachesSingleModeThenTheChainOperation_whichWritesIt)
{
    m_processor.positionDetail = true;
    EXPECT_EQ(
        run([&] {
            // Goes through the list of change requests instead of calling one operation. The final
            // "set 56=1" is missing when the single mode operation is called directly, so it shows
            // that the second operation took its turn and that it came after the insertion.
            operations().getChangeRequests().notifyChangeRequest(boolParameter(SEW_INSERT_SECURING_STITCHES, true));
        }),
        (Lines{"insertSecuring 578=4 0 0", "publish 56=1", "set 56=1"}));
}

TEST_F(SwcSecuringSettingsTest, securingKey_busyChainCancels_repeatsPrimeOnly_lastRepeatPrimesAndStarts)
{
    SWC::CInOperation& key = in(EIn::FunctionChainSecuring);
    // With a busy chain the key asks the controller to cancel and stops there; the chain itself
    // gets no request.
    m_securing.setIdle(false);
    EXPECT_EQ(run([&] { key.execute(); }), Lines{"cancelChains"});

    m_securing.setIdle(true);
    struct SCase {
        std::int32_t patternRemainder;
        std::int32_t combinationRemainder;
        Lines expected;
    };
    // The start needs both remainders to be at most 1. With 3 and 1 the pattern still has repeats
    // to go, with 1 and 2 the combination has, and both are just primed. With 1 and 1, or 0 and 0,
    // the start with -1 follows at once.
    const SCase cases[] = {
        {3, 1, {"detachSingleMode", "chain.prime 2 0"}},
        {1, 2, {"detachSingleMode", "chain.prime 2 0"}},
        {1, 1, {"detachSingleMode", "chain.prime 2 0", "chain.start -1"}},
        {0, 0, {"detachSingleMode", "chain.prime 2 0", "chain.start -1"}},
    };
    for (const SCase& c : cases) {
        output(longParameter(SEW_PATTERN_REPEAT_REMAINDER, c.patternRemainder));
        output(longParameter(SEW_COMBINATION_REPEAT_REMAINDER, c.combinationRemainder));
        EXPECT_EQ(run([&] { key.execute(); }), c.expected) << c.patternRemainder << " " << c.combinationRemainder;
    }

    // The chain is idle here, so it is the linked parameter that turns the key press into a
    // cancel. Unlike the busy case, the chain is cancelled as well.
    link(boolParameter(SEW_INSERT_SECURING_STITCHES, true));
    EXPECT_EQ(run([&] { key.execute(); }), (Lines{"cancelChains", "chain.cancel"}));
    // The link is still in place, so the empty result comes from leaving sewing mode and not from
    // a lack of anything to cancel.
    m_controller.sewingMode = false;
    EXPECT_EQ(run([&] { key.execute(); }), Lines{});
}

TEST_F(SwcSecuringSettingsTest, backKick_unsetReleasesTheNeedleToggle_twoStartsTheChainAtTheCurrentPattern)
{
    SWC::CInOperation& kick = in(EIn::FunctionChainFootControllerBackKick);
    // With no backward mode stored, the kick falls back to releasing the needle toggle and leaves
    // the chain alone.
    EXPECT_EQ(run([&] { kick.execute(); }), Lines{"releaseNeedleToggle"});
    store(longParameter(FOOT_CONTROLLER_BACKWARD_MODE, 2));
    EXPECT_EQ(run([&] { kick.execute(); }), (Lines{"detachSingleMode", "backKick.start 2"}));
    link(boolParameter(SEW_INSERT_SECURING_STITCHES, true));
    EXPECT_EQ(run([&] { kick.execute(); }), (Lines{"cancelChains", "backKick.cancel"}));
    m_controller.sewingMode = false;
    EXPECT_EQ(run([&] { kick.execute(); }), Lines{});
    // Sewing mode is switched on again on the next line, so the empty result below is due to mode
    // 3 and not to the check before it.
    store(longParameter(FOOT_CONTROLLER_BACKWARD_MODE, 3));
    m_controller.sewingMode = true;
    EXPECT_EQ(run([&] { kick.execute(); }), Lines{});
}

TEST_F(SwcSecuringSettingsTest, patternBreakKey_handsTheStoredSecuringSettingsToThePrimedChain)
{
    store(longParameter(SEW_SECURING_STITCH_MODE, 1));
    store(longParameter(SEW_TEMPORARY_BREAK_AT_END_AFTER_SECURING_STITCH, 2));
    store(boolParameter(SEW_THREAD_CUTTER_AFTER_SECURING_ACTIVE, true));
    // Stored without a value on purpose: the amount must be left out of the set handed to the
    // chain, and the expected line has just the three settings that do have values.
    store(parameter(SEW_SECURING_STITCH_IN_LINE_AMOUNT));
    // The settings have to arrive before the chain is primed and started. The prime carries state
    // 1 here, where the securing key sends 0.
    EXPECT_EQ(run([&] { in(EIn::FunctionChainPatternTemporaryBreakAtEnd).execute(); }),
              (Lines{"chain.parameters 58=1 297=1 299=2", "detachSingleMode", "chain.prime 2 1", "chain.start 2"}));
}

TEST_F(SwcSecuringSettingsTest, immediateSecuringAndThreadCutter_passTheirRequestsOn)
{
    SWC::CInOperation& immediately = in(EIn::ActionTemporaryImmediatelyInsertSecuringStitches);
    // Standing and with no mode stored, the call passes a null mode on and does not fill in 4 as
    // the single mode request does.
    EXPECT_EQ(run([&] { immediately.execute(); }), Lines{"insertSecuring null 0 0"});
    store(longParameter(SEW_SECURING_STITCH_MODE_ON_DEMAND, 3));
    // Running shows up as the first number after the mode, which changes from 0 to 1.
    m_controller.running = true;
    EXPECT_EQ(run([&] { immediately.execute(); }), Lines{"insertSecuring 578=3 1 0"});

    SWC::CInOperation& cutter = in(EIn::InsertSecuringStitchesOnThreadCutterStarted);
    EXPECT_EQ(run([&] { cutter.notifyChange(boolParameter(VXK_INSERT_SECURING_STITCHES_ON_TC, true)); }),
              (Lines{"securingOnThreadCutter", "set 401=1"}));
    // Switching off is written to the combination but triggers no securing.
    EXPECT_EQ(run([&] { cutter.notifyChange(boolParameter(VXK_INSERT_SECURING_STITCHES_ON_TC, false)); }),
              Lines{"set 401=0"});
}

// Tie-up stitches

TEST_F(SwcSecuringSettingsTest, tieUp_machineRequestNeedsEnabled_patternZeroInsertsNothing_bothAreWritten)
{
    SWC::CInOperation& tieUp = in(EIn::InsertTieUpStitches);
    // The enabling setting is not stored, so the machine's request is written and nothing is
    // inserted. After it is stored, the same request inserts first and is written afterwards.
    EXPECT_EQ(run([&] { tieUp.notifyChange(longParameter(VXK_TIE_UP_STITCHES, 2)); }), Lines{"set 394=2"});
    store(boolParameter(VXK_TIE_UP_STITCHES_ENABLED, true));
    EXPECT_EQ(run([&] { tieUp.notifyChange(longParameter(VXK_TIE_UP_STITCHES, 2)); }),
              (Lines{"insertTieUp 1", "set 394=2"}));
    // A count of 0 asks for no stitches, yet it must still be written so that the combination does
    // not keep the previous count.
    EXPECT_EQ(run([&] { tieUp.notifyChange(longParameter(SEW_TIE_UP_STITCHES, 0)); }), Lines{"set 381=0"});
}

TEST_F(SwcSecuringSettingsTest, tieUp_onePositiveBroadcastInsertsOnce_itsOwnEchoIsOnlyWritten)
{
    // Observation is switched on from the owning thread and before the broadcast; a message sent
    // earlier would not be part of what the test checks.
    run([&] {
        operations().enableParameterObservation(true);
        operations().observeTieUpStitches(true);
    });
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
    sender.sendMsgPARParameterChanged(longParameter(SEW_TIE_UP_STITCHES, 3));
    settle();
    // The empty job waits for its turn on the thread, so work queued before it is done. The
    // settle() after it covers messages that this work has sent in turn, such as the echo.
    runOn(m_thread, [] {});
    settle();
    // The value is written twice, once for the broadcast and once for its echo, but inserted once.
    // A second "insertTieUp 0" would mean that the echo was taken for a new request.
    EXPECT_EQ(m_log.take(), (Lines{"insertTieUp 0", "set 381=3", "set 381=3"}));

    // A later broadcast of the same value is the user's again.
    sender.sendMsgPARParameterChanged(longParameter(SEW_TIE_UP_STITCHES, 3));
    settle();
    runOn(m_thread, [] {});
    settle();
    EXPECT_EQ(m_log.take(), (Lines{"insertTieUp 0", "set 381=3", "set 381=3"}));
    // Ends the observation on the owning thread while the operations still exist, before TearDown
    // destroys them.
    run([&] { operations().enableParameterObservation(false); });
}

TEST_F(SwcSecuringSettingsTest, tieUpEnabled_offResetsTheWorker_onAppliesOnlyWhenRequested)
{
    SWC::CInOperation& enabled = in(EIn::TieUpStitchesEnabled);
    EXPECT_EQ(run([&] { enabled.notifyChange(boolParameter(VXK_TIE_UP_STITCHES_ENABLED, false)); }),
              Lines{"resetWorker 1"});
    // Enabling alone changes nothing. The setting is applied only after tieUpRequested is set
    // below, so stitches nobody asked for are not brought in.
    EXPECT_EQ(run([&] { enabled.notifyChange(boolParameter(VXK_TIE_UP_STITCHES_ENABLED, true)); }), Lines{});
    m_controller.tieUpRequested = true;
    EXPECT_EQ(run([&] { enabled.notifyChange(boolParameter(VXK_TIE_UP_STITCHES_ENABLED, true)); }),
              Lines{"applyTieUp"});
    EXPECT_EQ(run([&] { enabled.notifyChange(parameter(VXK_TIE_UP_STITCHES_ENABLED)); }), Lines{});
}

// Settings in

TEST_F(SwcSecuringSettingsTest, tensionCorrection_addsToTheDefaultWithinTheTensionsOwnLimits)
{
    SWC::CInOperation& correction = in(EIn::ThreadTensionCorrection);
    const PARI::CParameterRef request = floatParameter(SEW_THREAD_TENSION_CORRECTION, 0.2F);
    EXPECT_EQ(run([&] { correction.notifyChange(request); }), Lines{}) << "without a tension nothing";

    PARI::CParameterRef tension = floatParameter(SEW_THREAD_TENSION, 0.5F);
    // Makes the current value differ from the default. The expected result is 0.5 + 0.2 = 0.70;
    // starting from the current 0.6 would give 0.80. This keeps repeated corrections from adding
    // up.
    tension->setFloat(0.6F);
    link(tension);
    // The tension has no range of its own here, so the written one gets 0.00 to 1.00. With limits
    // of 0.1 and 0.9, as linked next, those are carried over.
    EXPECT_EQ(run([&] { correction.notifyChange(request); }), Lines{"set 14=0.70 [0.00,1.00]"});
    link(parameter(SEW_THREAD_TENSION, new PARI::CVariant(0.5F), new PARI::CVariant(0.1F), new PARI::CVariant(0.9F)));
    EXPECT_EQ(run([&] { correction.notifyChange(request); }), Lines{"set 14=0.70 [0.10,0.90]"});
    EXPECT_EQ(run([&] { correction.notifyChange(parameter(SEW_THREAD_TENSION_CORRECTION)); }), Lines{});
}

TEST_F(SwcSecuringSettingsTest, tensionRequest_isWrittenTwice_theWorkersTensionChangesOnce)
{
    EXPECT_EQ(
        run([&] { operations().getChangeRequests().notifyChangeRequest(floatParameter(SEW_THREAD_TENSION, 0.3F)); }),
        (Lines{"set 14=0.30", "changeTension 14=0.30", "set 14=0.30"}));
    EXPECT_EQ(
        run([&] {
            // The offset arrives through the list of changed parameters. It makes the tension be
            // computed again but is not written to the combination.
            operations().getParameterChanged().notifyChangeRequest(floatParameter(SEW_THREAD_TENSION_OFFSET, 0.1F));
        }),
        Lines{"updateTension"});
}

TEST_F(SwcSecuringSettingsTest, pressureRequest_aDedicatedUserPressureKeepsTheRequestOut)
{
    SWC::CInOperation& pressure = in(EIn::PresserFootPressure);
    const PARI::CParameterRef request = floatParameter(SEW_PRESSER_FOOT_PRESSURE, 0.4F);
    EXPECT_EQ(run([&] { pressure.notifyChange(request); }), Lines{"set 316=0.40"});

    link(floatParameter(SEW_DEDICATED_PRESSER_FOOT_PRESSURE, 0.6F));
    // A dedicated pressure without a user value does not hold the request back: both parameters
    // take 0.40.
    EXPECT_EQ(run([&] { pressure.notifyChange(request); }), (Lines{"set 316=0.40", "set 519=0.40"}));

    // Linked anew because the request above has replaced the table entry. With a user value of 0.7
    // present, the request goes to the dedicated pressure and the general one stays as it was.
    PARI::CParameterRef dedicated = floatParameter(SEW_DEDICATED_PRESSER_FOOT_PRESSURE, 0.6F);
    dedicated->setUserFloat(0.7F);
    link(dedicated);
    EXPECT_EQ(run([&] { pressure.notifyChange(request); }), Lines{"set 519=0.40"});
    EXPECT_EQ(run([&] { pressure.notifyChange(parameter(SEW_PRESSER_FOOT_PRESSURE)); }), Lines{});
}

TEST_F(SwcSecuringSettingsTest, presserFoot_positionFiveRestartsAndMarksNew_aNewNameRestartsWithoutWriting)
{
    SWC::CInOperation& position = in(EIn::PresserFootPositionObserver);
    EXPECT_EQ(run([&] { position.notifyChange(longParameter(VXK_PRESSER_FOOT_LOGICAL_NOMINAL_POSITION, 5)); }),
              (Lines{"restartAtActualPosition", "newCombination 1"}));
    // Position 4 is the counterexample: a move of the foot to another position must not restart
    // the combination.
    EXPECT_EQ(run([&] { position.notifyChange(longParameter(VXK_PRESSER_FOOT_LOGICAL_NOMINAL_POSITION, 4)); }),
              Lines{});
    // A new foot name restarts at the actual position too, but does not mark the combination as
    // newly loaded.
    EXPECT_EQ(run([&] { in(EIn::PresserFootChangeObserver).notifyChange(textParameter(VXK_PRESSER_FOOT_NAME, "3A")); }),
              Lines{"restartAtActualPosition"});
}

TEST_F(SwcSecuringSettingsTest, threadlessAndUpperFeed_passTheMachineSettingOn)
{
    SWC::CInOperation& threadless = in(EIn::ThreadlessStitching);
    EXPECT_EQ(run([&] { threadless.notifyChange(boolParameter(VXK_THREADLESS_STITCHING, true)); }),
              Lines{"threadlessConditions"});
    EXPECT_EQ(run([&] { threadless.notifyChange(boolParameter(VXK_THREADLESS_STITCHING, false)); }),
              Lines{"revokeThreadless"});
    // A request without a value must not be read as false, which would revoke the conditions.
    EXPECT_EQ(run([&] { threadless.notifyChange(parameter(VXK_THREADLESS_STITCHING)); }), Lines{});
    EXPECT_EQ(run([&] {
                  in(EIn::MachineUpperFeedYFactorChanged).notifyChange(floatParameter(VXK_UPPER_FEED_Y_OFFSET, 0.1F));
              }),
              Lines{"updateUpperFeed"});
}

// Speed limit

TEST_F(SwcSecuringSettingsTest, speed_theSmallerOfValueAndMaxIsSentOnlyWhenItChanges_reentrySendsItAgain)
{
    // Builds a speed link with the range 0 to 900, so a value above 900 tests the cap by the
    // maximum.
    auto limit = [this](std::int32_t value) {
        link(parameter(SEW_MAX_SPEED, new PARI::CVariant(value), new PARI::CVariant(0), new PARI::CVariant(900)));
    };
    limit(1200);
    // The worker gets min(1200, 900) = 900, while the published parameter keeps its value of 1200
    // and its range.
    EXPECT_EQ(run([&] { operations().onCLEnterScope(SEW_MAX_SPEED); }),
              (Lines{"restrict 900", "publish 1=1200 [0,900]"}));
    limit(1000);
    // The value falls from 1200 to 1000, but min(1000, 900) is still 900. The restriction is not
    // sent again; the change is still published.
    EXPECT_EQ(run([&] { operations().onCLChangeValue(SEW_MAX_SPEED); }), Lines{"publish 1=1000 [0,900]"});

    // The pattern is left, and the next one has the same limit.
    m_processor.links.erase(SEW_MAX_SPEED);
    // Leaving revokes the restriction and publishes the speed without a value. The expectation
    // fixes both revokes, one on either side of the publishing.
    EXPECT_EQ(run([&] { operations().onCLExitScope(SEW_MAX_SPEED); }), (Lines{"revoke", "publish 1=-", "revoke"}));
    limit(900);
    // The limit is again 900, as before the exit. It must be sent all the same, because the revoke
    // has lifted it; remembering the old 900 across the exit would leave the pattern without a
    // restriction.
    EXPECT_EQ(run([&] { operations().onCLEnterScope(SEW_MAX_SPEED); }),
              (Lines{"restrict 900", "publish 1=900 [0,900]"}));
}

TEST_F(SwcSecuringSettingsTest, speed_combinationModePublishesTheCharacteristicWithoutRange)
{
    link(parameter(SEW_MAX_SPEED, new PARI::CVariant(1200), new PARI::CVariant(0), new PARI::CVariant(900)));
    m_controller.combinationMode = true;
    m_processor.characteristic = 700;
    // The characteristic of 700 lies below the link's 900 and wins. The published parameter is a
    // new one with the id and the value alone, hence no range.
    EXPECT_EQ(run([&] { operations().onCLChangeValue(SEW_MAX_SPEED); }), (Lines{"restrict 700", "publish 1=700"}));
    m_processor.characteristic.reset();
    // Without a characteristic 3000 is published, while the worker is still held to the link's
    // maximum of 900.
    EXPECT_EQ(run([&] { operations().onCLChangeValue(SEW_MAX_SPEED); }), (Lines{"restrict 900", "publish 1=3000"}));
}

TEST_F(SwcSecuringSettingsTest, speed_ignoringRestrictionsRevokesOnEveryReport)
{
    SWC::CSwcConfiguration configuration;
    // Starts from the shipped configuration and changes one flag in its text, so the other
    // settings are those of the data directory.
    const std::string shipped =
        testsupport::readFile(std::string(VXK_DATA_DIR) + "/config.zip/SWC::CSwcConfiguration1.xml");
    ASSERT_EQ(streamroundtrip::readXmlFile(
                  std::regex_replace(shipped, std::regex("<IgnoreSpeedRestrictions>0<"), "<IgnoreSpeedRestrictions>1<"),
                  configuration),
              SERI::kStateGood);
    // The replacement leaves the text unchanged if the flag is not found in the expected form.
    // This check stops the test then, instead of letting it run with restrictions in force.
    ASSERT_TRUE(configuration.getIgnoreSpeedRestrictions());
    m_controller.configuration = &configuration;
    link(parameter(SEW_MAX_SPEED, new PARI::CVariant(600), new PARI::CVariant(0), new PARI::CVariant(900)));
    // The second round shows that the revoke is repeated on each report, unlike a restriction,
    // which is not sent again while it stays the same.
    for (int report = 0; report < 2; ++report) {
        EXPECT_EQ(run([&] { operations().onCLChangeValue(SEW_MAX_SPEED); }),
                  (Lines{"revoke", "publish 1=600 [0,900]"}));
    }
}

// Pressure, tension, feed

TEST_F(SwcSecuringSettingsTest, dedicatedPressure_aUserValueIsPublishedAsThePressure_andGoesToTheWorker)
{
    PARI::CParameterRef dedicated = floatParameter(SEW_DEDICATED_PRESSER_FOOT_PRESSURE, 0.5F);
    dedicated->setUserFloat(0.7F);
    link(dedicated);
    link(floatParameter(SEW_PRESSER_FOOT_PRESSURE, 0.4F));
    // The general pressure is linked as 0.4, but the user's 0.7 is published under both ids and
    // sent to the worker.
    EXPECT_EQ(run([&] { operations().onCLChangeValue(SEW_DEDICATED_PRESSER_FOOT_PRESSURE); }),
              (Lines{"publish 519=0.70 user 0.70", "publish 316=0.70 user 0.70", "pressure 0.70"}));
    // Even when the general pressure is the one that changed, the worker gets the dedicated 0.70
    // and not 0.40.
    EXPECT_EQ(run([&] { operations().onCLChangeValue(SEW_PRESSER_FOOT_PRESSURE); }),
              (Lines{"pressure 0.70", "publish 519=0.70 user 0.70"}));
}

TEST_F(SwcSecuringSettingsTest, dedicatedPressure_enteringWithoutUserValueSeedsItFromThePressure)
{
    link(floatParameter(SEW_DEDICATED_PRESSER_FOOT_PRESSURE, 0.5F));
    link(floatParameter(SEW_PRESSER_FOOT_PRESSURE, 0.4F));
    // The order matters: 0.50 is published as it was found, then the general 0.40 is written over
    // it, and the worker gets the new value.
    EXPECT_EQ(run([&] { operations().onCLEnterScope(SEW_DEDICATED_PRESSER_FOOT_PRESSURE); }),
              (Lines{"publish 519=0.50", "set 519=0.40", "publish 316=0.40", "pressure 0.40"}));
}

TEST_F(SwcSecuringSettingsTest, tensionAndStrategies_reachTheWorker)
{
    link(floatParameter(SEW_THREAD_TENSION, 0.5F));
    EXPECT_EQ(run([&] { operations().onCLChangeValue(SEW_THREAD_TENSION); }),
              (Lines{"updateTension", "publishTension"}));
    // The tension is still in the link table, yet it is published without a value: leaving the
    // scope counts, not what a lookup would find.
    EXPECT_EQ(run([&] { operations().onCLExitScope(SEW_THREAD_TENSION); }), (Lines{"publish 14=-", "updateTension"}));

    output(longParameter(SEW_THREAD_TENSION_STRATEGY, 3));
    EXPECT_EQ(run([&] { operations().onSOEnterScope(SEW_THREAD_TENSION_STRATEGY); }),
              (Lines{"strategy 3", "publish 391=3"}));
    output(longParameter(SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING, 2));
    // Without fabric feed in X the strategy is published but kept from the worker. With the flag
    // set below, the worker gets it before it is published.
    EXPECT_EQ(run([&] { operations().onSOChangeValue(SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING); }),
              Lines{"publish 402=2"});
    m_controller.fabricFeedX = true;
    EXPECT_EQ(run([&] { operations().onSOChangeValue(SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING); }),
              (Lines{"directionalStrategy 2", "publish 402=2"}));
}

TEST_F(SwcSecuringSettingsTest, upperFeed_isPublishedThenTheStitchAndSnapshotFollow)
{
    link(floatParameter(SEW_UPPER_FEED_Y_FACTOR, 1.5F));
    // Publishing comes first, then the stitch is updated for this parameter, and the snapshot is
    // taken last so that it can include the update.
    EXPECT_EQ(run([&] { operations().onCLChangeValue(SEW_UPPER_FEED_Y_FACTOR); }),
              (Lines{"publish 312=1.50", "stitch 312", "snapshot"}));
}

TEST_F(SwcSecuringSettingsTest, feedDog_aPatternNeedingItDownRequestsItDown_leavingRequestsItUp)
{
    // Created on the same thread as the operations. The request line below therefore depends on
    // that thread getting to its messages, which the settle() and the empty job provide.
    auto server = makeOn<CFeedDogServer>(m_thread, m_log);
    output(boolParameter(SEW_PATTERN_NEEDS_FEED_DOG_INACTIVE, true));
    runOn(m_thread, [&] { operations().onSOEnterScope(SEW_PATTERN_NEEDS_FEED_DOG_INACTIVE); });
    settle();
    runOn(m_thread, [] {});
    // Needing the feed dog inactive (1) turns into a request for "is up" = 0, so the value is
    // inverted on the way. Leaving the pattern requests 1 again.
    EXPECT_EQ(m_log.take(), (Lines{"publish 329=1", "request 55=0"}));
    runOn(m_thread, [&] { operations().onSOExitScope(SEW_PATTERN_NEEDS_FEED_DOG_INACTIVE); });
    settle();
    runOn(m_thread, [] {});
    EXPECT_EQ(m_log.take(), (Lines{"publish 329=-", "request 55=1"}));
    // The server is local to this test, so it has to be taken down here, on its own thread, before
    // TearDown ends the threads.
    destroyOn(m_thread, server);
}

// Tools and the presser-foot recommendation

TEST_F(SwcSecuringSettingsTest, recommendation_aPunchNeedleRecommendsThePunchFootWithoutTheCombination)
{
    // No recommendation is linked, so the published foot "44" follows from the needle name alone.
    store(textParameter(VXK_NEEDLE_NAME, "PUNCH"));
    EXPECT_EQ(run([&] { in(EIn::SewingToolNeedleName).notifyChange(textParameter(VXK_NEEDLE_NAME, "PUNCH")); }),
              Lines{"publish 217=\"44\""});
}

TEST_F(SwcSecuringSettingsTest, recommendation_theUpperFeedChoosesTheDualFeedFeet)
{
    store(textParameter(VXK_PRESSER_FOOT_AVAILABLE_NAMES, "1D,2,3D,5"));
    struct SCase {
        std::string candidates;
        bool upperFeed;
        std::string expected;
    };
    // With the upper feed on, the names ending in D are kept, without it the others. If the choice
    // would leave nothing, a fallback applies: "1D,3D" without the feed gives "3D", and "2,5" with
    // the feed stays whole.
    const SCase cases[] = {
        {"1D,2,3D", true, "1D,3D"},
        {"1D,2,3D", false, "2"},
        {"1D,3D", false, "3D"},
        {"2,5", true, "2,5"},
    };
    for (const SCase& c : cases) {
        link(textParameter(VXK_PRESSER_FOOT_RECOMMENDATION, c.candidates));
        m_controller.upperFeed = c.upperFeed;
        EXPECT_EQ(run([&] {
                      in(EIn::UpperFeedIsActivatedObserver)
                          .notifyChange(boolParameter(VXK_UPPER_FEED_IS_ACTIVATED, c.upperFeed));
                  }),
                  Lines{"publish 217=\"" + c.expected + "\""})
            << c.candidates << " " << c.upperFeed;
    }
}

TEST_F(SwcSecuringSettingsTest, recommendation_combinationModeTakesItsStandardName_sidewaysAndTripleStitchFirst)
{
    store(textParameter(VXK_PRESSER_FOOT_AVAILABLE_NAMES, "1,2,3,20"));
    // The candidate "3" is not what combination mode publishes, but it has to be there: the last
    // step erases it and expects no recommendation.
    link(textParameter(VXK_PRESSER_FOOT_RECOMMENDATION, "3"));
    m_controller.combinationMode = true;
    // Each step changes one input and then reports a stitch plate, which makes the recommendation
    // be worked out again.
    auto recommend = [this] {
        return run([&] { in(EIn::SewingToolStitchPlateName).notifyChange(textParameter(VXK_STITCH_PLATE_NAME, "A")); });
    };
    EXPECT_EQ(recommend(), Lines{"publish 217=\"1\""}) << "the standard foot without a stored name";
    store(textParameter(SEW_PRESSER_FOOT_STANDARD_NAME_COMBINATION_MODE, "2"));
    EXPECT_EQ(recommend(), Lines{"publish 217=\"2\""});
    // The triple stitch foot goes ahead of the stored standard name "2", which is still in the
    // table.
    m_processor.tripleStitchFoot = "20";
    EXPECT_EQ(recommend(), Lines{"publish 217=\"20\""});
    // The sideways list goes ahead of the triple stitch foot "20". Of "3,40" just "3" is
    // available, so 40 is dropped.
    store(textParameter(SEW_PRESSER_FOOT_SIDEWAY_MOTION_NAME_COMBINATION_MODE, "3,40"));
    m_controller.sideways = true;
    EXPECT_EQ(recommend(), Lines{"publish 217=\"3\""});
    m_processor.links.erase(VXK_PRESSER_FOOT_RECOMMENDATION);
    EXPECT_EQ(recommend(), Lines{}) << "without candidates nothing";
}

TEST_F(SwcSecuringSettingsTest, toolLists_areLimitedToTheAvailableFeet_presserFootChangesTellTheLengthMeasurement)
{
    store(textParameter(VXK_PRESSER_FOOT_AVAILABLE_NAMES, "2,9,LMS1"));
    output(textParameter(VXK_NEEDLE_ALTERNATIVES, "1,2,9"));
    // Of "1,2,9" the names 2 and 9 are among the available feet, so 1 is removed and the rest is
    // published in its order.
    EXPECT_EQ(run([&] { operations().onSOChangeValue(VXK_NEEDLE_ALTERNATIVES); }), Lines{"publish 221=\"2,9\""});
    output(textParameter(VXK_PRESSER_FOOT_RECOMMENDATION, "5"));
    // Foot 5 is not available, so the list would be empty; nothing is published rather than an
    // empty recommendation.
    EXPECT_EQ(run([&] { operations().onSOChangeValue(VXK_PRESSER_FOOT_RECOMMENDATION); }), Lines{});

    link(textParameter(VXK_PRESSER_FOOT_RECOMMENDATION, "LMS1,2"));
    // Both names are available and stay in their order. The sensor is told after the list is out,
    // as it contains LMS1.
    EXPECT_EQ(run([&] { operations().onCLChangeValue(VXK_PRESSER_FOOT_RECOMMENDATION); }),
              (Lines{"publish 217=\"LMS1,2\"", "lmsFootPossible"}));
    // No needle recommendation is linked, so there is nothing to publish. The range change below
    // is ignored although its parameter is linked.
    EXPECT_EQ(run([&] { operations().onCLChangeValue(VXK_NEEDLE_RECOMMENDATION); }), Lines{});
    EXPECT_EQ(run([&] { operations().onCLChangeRange(VXK_PRESSER_FOOT_RECOMMENDATION); }), Lines{});
}

}  // namespace
