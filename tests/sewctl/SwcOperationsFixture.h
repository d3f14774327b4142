// The fixture of the operations registry's tests: a recording sewing controller, a processor that answers from
// tables, a recording combination starter and securing chain, and the registry on the thread "SWC".
#pragma once

#include "SWC/CSWCHelper.h"
#include "SWC/CStitchManager.h"
#include "SWC/CSwcCombinationStarter.h"
#include "SWC/CSwcFunctionChainFootControllerBackKick.h"
#include "SWC/CSwcFunctionChainSecuring.h"
#include "SWC/CSwcLMSSensorCB.h"
#include "SWC/CSwcLMSUpdater.h"
#include "SWC/CSwcOperations.h"
#include "SWC/COutOpElementIndex.h"
#include "SWC/ControllerParts.h"
#include "SWC/SwcParamIds.h"
#include "USP/CUniversalSewingProcessor.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "TCSI/CTraceChannelRegistry.h"
#include "TCSI/ModuleChannels.h"
#include "support/CLineLog.h"
#include "support/MessageThreadsFixture.h"

#include "CLockedTraceRecorder.h"
#include "CSwcControllerStub.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace swcopstest {
using namespace SWC::Param;
using Lines = std::vector<std::string>;

// Ids no operation of the registry names.
constexpr std::int32_t kUnboundFloatId = 721;  // VXK_PRESSER_FOOT_PRESSURE_RECOMMENDATION
constexpr std::int32_t kVxkModel = 256;

// What the operations asked, from any thread.
using CCalls = testsupport::CLineLog;

// Renders a parameter's value for the log lines that tests compare as text. The type is asked in a
// fixed order: float, then string, and whatever remains is read as a whole number.
inline std::string valueText(const PARI::CParameterRef& parameter)
{
    // This test comes before the value pointer is used. The dash keeps an unset value apart from a
    // value of 0, which prints as "0".
    if (!PARI::isParameterValueSet(parameter)) {
        return "-";
    }
    const PARI::CVariant* value = parameter->getValue();
    if (value->isFloat()) {
        // Cuts the six-decimal text to five characters without rounding: 2.5 gives "2.500", -0.25
        // gives "-0.25" and 0.9999 gives "0.999". Large values lose their decimals, 1234.5
        // becoming "1234.", so expected lines must use the cut form.
        return std::to_string(value->getFloat()).substr(0, 5);
    }
    if (value->isString()) {
        return value->getString();
    }
    return std::to_string(value->getLong());
}

// Leaving out the value and passing an explicit null pointer come to the same: the parameter is
// built with a null value. The limits are independent of it and may be null too.
inline PARI::CParameterRef makeParameter(std::int32_t id, std::optional<PARI::CVariant*> value = std::nullopt,
                                         PARI::CVariant* min = nullptr, PARI::CVariant* max = nullptr)
{
    // The id is narrowed to 16 bits, so ids have to stay within 0 to 65535; 65537 would turn into
    // 1.
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value.value_or(nullptr), min, max));
}

// The new variant goes straight into the parameter and no pointer to it is kept here, so each call
// yields an independent parameter without limits.
inline PARI::CParameterRef longParameter(std::int32_t id, std::int32_t value)
{
    return makeParameter(id, new PARI::CVariant(value));
}

// The combination as tables of control links and state outputs; writes
// are recorded and change the table.
class CTableProcessor : public USP::CUniversalSewingProcessor {
public:
    // Keeps a reference, not a copy, so the log has to outlive the processor. The fixture declares
    // its log first for that reason.
    explicit CTableProcessor(CCalls& calls) : m_calls(calls) {}

    // Looks the id up and ignores the position: one entry answers for every pattern, segment and
    // action. An id without an entry yields a default-constructed reference, and the lookup uses
    // find so that asking never adds an entry.
    PARI::CParameterRef getControlLinkParameter(std::int32_t paramId, std::int32_t /*pattern*/,
                                                std::int32_t /*segment*/, std::int32_t /*action*/) override
    {
        const auto found = links.find(paramId);
        return found == links.end() ? PARI::CParameterRef() : found->second;
    }
    // Reads the outputs table, which is separate from the links, so the same id can hold different
    // values in the two. Tests fill it through stateOutput or report.
    PARI::CParameterRef getStateOutputParameter(std::int32_t paramId, std::int32_t /*pattern*/,
                                                std::int32_t /*segment*/, std::int32_t /*action*/) override
    {
        const auto found = outputs.find(paramId);
        return found == outputs.end() ? PARI::CParameterRef() : found->second;
    }
    // Logs the write and then makes it visible to getControlLinkParameter, so an operation that
    // reads back what it wrote sees the new value. It always reports success.
    bool setControlLinkValue(const PARI::CParameterRef& parameter, const USPI::CElementAddress* position,
                             bool notifyObservers, bool notifyElements, bool forced, std::int32_t layer) override
    {
        // Optional words appear only when they apply. Parameter 81 with value 5, no position, one
        // of the two notify flags off, forced, on layer 2 gives "set 81=5 quiet forced layer 2". A
        // position adds " at" without its coordinates.
        m_calls.add("set " + std::to_string(parameter->getId()) + "=" + valueText(parameter) +
                    (position == nullptr ? "" : " at") + (notifyObservers && notifyElements ? "" : " quiet") +
                    (forced ? " forced" : "") + " layer " + std::to_string(layer));
        // Replaces an existing entry or adds a new one. The position and the layer are not part of
        // the key, so a write for one pattern or layer is read back for all of them.
        links[parameter->getId()] = parameter;
        return true;
    }
    // Answers from place, which a test sets directly; rewinding does not move it, since the rewind
    // calls are just logged.
    void getActualPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override
    {
        pattern = place[0];
        segment = place[1];
        action = place[2];
    }
    // Hands out the counts table, not place. The defaults describe one pattern with one segment
    // and one action, which fits the default place of 0, 0, 0.
    void getActualPositionValidated(std::int32_t& patterns, std::int32_t& segments, std::int32_t& actions) override
    {
        patterns = counts[0];
        segments = counts[1];
        actions = counts[2];
    }
    void setProcessorMark() override { m_calls.add("mark"); }
    // Has its own table, so a test can give the current pattern a parameter that the control links
    // lack, or a different value for the same id. An absent id yields an empty reference.
    PARI::CParameterRef getElementOf(std::int32_t /*pattern*/, std::int32_t /*segment*/, std::int32_t /*action*/,
                                     std::int32_t paramId) override
    {
        const auto found = own.find(paramId);
        return found == own.end() ? PARI::CParameterRef() : found->second;
    }
    // Reports the range as sewable in every case; the log line merely shows that the check was
    // asked for.
    bool checkSewableRange() override
    {
        m_calls.add("usp.checkSewableRange");
        return true;
    }
    void setBackSteppingFromParameter(std::int32_t paramId) override
    {
        m_calls.add("usp.backStepping " + std::to_string(paramId));
    }
    void reactivateCombination() override { m_calls.add("usp.reactivate"); }
    bool rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action, std::int32_t flag) override
    {
        // The "usp." prefix and the fourth number tell this line from the controller's own
        // "rewind", so a test can see which of the two an operation used.
        m_calls.add("usp.rewind " + std::to_string(pattern) + " " + std::to_string(segment) + " " +
                    std::to_string(action) + " " + std::to_string(flag));
        return true;
    }

    // Filled by the test and by setControlLinkValue. Entries for ids that an operation must find
    // absent should be left out altogether, not set to null values.
    std::map<std::int32_t, PARI::CParameterRef> links;
    std::map<std::int32_t, PARI::CParameterRef> outputs;
    // The current pattern's own parameters.
    std::map<std::int32_t, PARI::CParameterRef> own;
    // Pattern, segment and action, in that order, as getActualPosition hands them out.
    std::int32_t place[3]{0, 0, 0};
    std::int32_t counts[3]{1, 1, 1};

private:
    CCalls& m_calls;
};

// Takes the place of the real combination starter and overrides its two restart functions, so that
// a restart ends up as a log line and the base class versions do not run. The controller and the
// thread are passed on to the base, which is constructed in full.
class CRecordingStarter : public SWC::CSwcCombinationStarter {
public:
    CRecordingStarter(SWC::ISewingController* controller, OMThread* thread, CCalls& calls)
        : CSwcCombinationStarter(controller, thread), m_calls(calls)
    {
    }
    void restartAt(std::int32_t pattern, std::int32_t segment, std::int32_t action, std::int32_t flag) override
    {
        m_calls.add("restartAt " + std::to_string(pattern) + " " + std::to_string(segment) + " " +
                    std::to_string(action) + " " + std::to_string(flag));
    }
    // The "starter." prefix separates this from the controller's "restartCombination" line; the
    // number is the kind in both.
    void restartCombination(std::int32_t kind) override { m_calls.add("starter.restart " + std::to_string(kind)); }

private:
    CCalls& m_calls;
};

// Replaces the five chain operations with log lines and calls no base version, so an expected
// sequence such as priming, starting and cancelling can be compared as text.
class CRecordingChain : public SWC::CSwcFunctionChainSecuring {
public:
    // The chain's machine is never started: only the calls are recorded.
    CRecordingChain(CCalls& calls, SWC::ISewingController* controller, OMThread* thread = nullptr)
        : SWC::CSwcFunctionChainSecuring(controller, thread), m_calls(calls)
    {
    }
    // Logs the fact of the call alone. A test that cares about the values in the set has to look
    // at them in another way.
    void setSecuringParameters(const PARI::IParameterSet& /*parameters*/) override { m_calls.add("chain.parameters"); }
    void primeFunctionChain(std::int32_t ledId, bool ledState) override
    {
        // The flag prints as 0 or 1: id 7 with true gives "chain.prime 7 1".
        m_calls.add("chain.prime " + std::to_string(ledId) + " " + std::to_string(ledState));
    }
    void startFunctionChain(std::int32_t pattern) override { m_calls.add("chain.start " + std::to_string(pattern)); }
    void cancelFunctionChain() override { m_calls.add("chain.cancel"); }

private:
    CCalls& m_calls;
};

// Stands in for the controller towards the operations. Commands append a line to the shared log,
// while queries answer from public fields that the test sets. Operations not overridden here fall
// back to the silent stub, so the absence of a line proves something only for the calls that are
// logged.
class COperationsController : public swctest::CSwcControllerStub {
public:
    explicit COperationsController(CCalls& calls) : m_calls(calls) {}

    void queueParameterChanged(const PARI::CParameterRef& parameter) override
    {
        std::string line = "publish " + std::to_string(parameter->getId()) + "=" + valueText(parameter);
        // The maximum alone decides whether a range is shown, and the minimum is then read without
        // a check, so a parameter with a maximum must carry a minimum too. Value 3 with limits 0
        // and 9 for id 81 gives "publish 81=3 [0,9]"; without a maximum the line ends after the
        // value.
        if (parameter->getMax() != nullptr && !parameter->getMax()->isNull()) {
            line += " [" + std::to_string(parameter->getMin()->getLong()) + "," +
                    std::to_string(parameter->getMax()->getLong()) + "]";
        }
        m_calls.add(line);
    }
    // Returns true where the stub returns false, so the calling operation sees its request
    // accepted.
    bool activateVirtualFunction(std::int32_t paramId, bool activate) override
    {
        m_calls.add("activate " + std::to_string(paramId) + " " + std::to_string(activate));
        return true;
    }
    void publishElementPointerIndex(std::int32_t mode) override { m_calls.add("pointer " + std::to_string(mode)); }
    void updateCurrentStitch(std::int32_t index, bool immediately) override
    {
        m_calls.add("currentStitch " + std::to_string(index) + " " + std::to_string(immediately));
    }
    // The log text differs from the function name: this call shows up as "snapshot invalid" and
    // selectElement as "snapshot at" with the index. Changing either text breaks the lines that
    // tests expect.
    void activationSucceeded() override { m_calls.add("snapshot invalid"); }
    void selectElement(std::int32_t index) override { m_calls.add("snapshot at " + std::to_string(index)); }
    // This and the three queries below read plain fields, so a test can change the machine's state
    // between two reports without making a new controller.
    bool isMachineRunning() override { return running; }
    bool isCombinationMode() override { return combinationMode; }
    bool isInSewingMode() override { return sewingMode; }
    bool isCommandGetterActive() override { return getterActive; }
    bool cancelFunctionChains() override
    {
        m_calls.add("cancelChains");
        return true;
    }
    bool detachInsertSecuringStitchesInSingleMode() override
    {
        m_calls.add("detachSingleMode");
        return true;
    }
    void setNeedlePositionCorrected(bool corrected) override
    {
        m_calls.add("needleCorrected " + std::to_string(corrected));
    }
    void restartCombination(std::int32_t kind) override { m_calls.add("restartCombination " + std::to_string(kind)); }
    // Logs three numbers and answers true, but neither calls the processor nor changes its place.
    // A test that needs a new position sets it there.
    bool rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action) override
    {
        m_calls.add("rewind " + std::to_string(pattern) + " " + std::to_string(segment) + " " + std::to_string(action));
        return true;
    }
    bool getCombinationName(std::string& name) override
    {
        name = "Seam";
        return true;
    }
    void getActualPatternName(std::string& name) override { name = "Straight"; }
    void selectPatternForAxes(std::int32_t value) override { m_calls.add("axes " + std::to_string(value)); }
    void updateThreadTension() override { m_calls.add("threadTension"); }
    // The parts are lent, not owned: SetUp stores the raw pointers and the fixture's unique
    // pointers delete the objects. Before SetUp has run, these getters return null.
    SWC::CSwcCombinationStarter* getCombinationStarter() override { return starter; }
    USPI::IUniversalSewingProcessor* getItsIUniversalSewingProcessor() override { return processor; }
    SWC::CStitchManager* getStitchManager() override { return stitchManager; }
    SWC::CSwcFunctionChainSecuring* getFunctionChainSecuring() override { return chain; }
    // The operations that hold them take the back-kick chain and the sensor when they are made.
    SWC::CSwcFunctionChainFootControllerBackKick* getFunctionChainFootControllerBackKick() override
    {
        return &m_backKick;
    }
    SWC::CSwcLMSSensorCB* getLmsSensorCB() override { return lmsSensor; }
    bool hasFabricFeedX() override { return fabricFeedX; }
    bool hasNeedleBarClutch() override { return needleBarClutch; }
    // Ignores the hint and always answers 0; the log line is what a test can check.
    std::int32_t updatePatternHasSidewayMotion(bool /*hint*/) override
    {
        m_calls.add("sideways");
        return 0;
    }
    void setTransformationActive(bool active) override { m_calls.add("transformation " + std::to_string(active)); }
    bool requestMaxDifferenceCoordsRecalculation(std::int32_t flags) override
    {
        m_calls.add("maxDifference " + std::to_string(flags));
        return true;
    }
    void applyOrientationParameter() override { m_calls.add("orientation"); }
    bool publishThreadTension() override
    {
        m_calls.add("publishTension");
        return true;
    }
    // Logged with the value, in the same form as changeParameter but under another word, so a test
    // can tell which route a thread tension took.
    void changeThreadTension(const PARI::CParameterRef& parameter) override
    {
        m_calls.add("changeTension " + std::to_string(parameter->getId()) + "=" + valueText(parameter));
    }
    void changeParameter(const PARI::CParameterRef& parameter) override
    {
        m_calls.add("changeParameter " + std::to_string(parameter->getId()) + "=" + valueText(parameter));
    }
    bool setNeedleBarClutchState(bool skipped) override
    {
        m_calls.add("clutch " + std::to_string(skipped));
        return true;
    }
    bool setZRGInsertSecuringStitchesIsActive(bool active) override
    {
        m_calls.add("zrgSecuring " + std::to_string(active));
        return true;
    }
    void attachFunctionChainSecuring() override { m_calls.add("attachChain"); }
    void setSecuringStitchMode(const PARI::CParameterRef& parameter) override
    {
        m_calls.add("securingMode " + valueText(parameter));
    }
    void setHeadFrameButtonMode(std::int32_t mode, bool& ok) override
    {
        // Shows the flag as it came in and does not write it, so the caller's variable keeps its
        // value.
        m_calls.add("headFrame " + std::to_string(mode) + " " + std::to_string(ok));
    }
    bool updateRestrictedRangeX(bool allow) override
    {
        m_calls.add("restrictedRange " + std::to_string(allow));
        return true;
    }
    void applyAllowedNeedleBarRange(const PARI::CParameterRef& ranges, bool force) override
    {
        // Shows the id and the force flag but not the limits inside the parameter. Two calls with
        // different ranges under one id give equal lines.
        m_calls.add("applyNeedleBarRange " + std::to_string(ranges->getId()) + " " + std::to_string(force));
    }

    bool running{false};
    bool fabricFeedX{false};
    bool needleBarClutch{false};
    SWC::CStitchManager* stitchManager{nullptr};
    SWC::CSwcFunctionChainSecuring* chain{nullptr};
    bool combinationMode{false};
    // The only flag that starts as true: by default the machine is in sewing mode, standing still,
    // without a combination. Tests of the other cases switch the fields themselves.
    bool sewingMode{true};
    bool getterActive{false};
    SWC::CSwcCombinationStarter* starter{nullptr};
    SWC::CSwcLMSSensorCB* lmsSensor{nullptr};
    USPI::IUniversalSewingProcessor* processor{nullptr};

private:
    CCalls& m_calls;
    // A real chain, not a recording one, built with this controller and no thread. As the last
    // member it is constructed after the fields above, so they hold their defaults when its
    // constructor receives the controller.
    SWC::CSwcFunctionChainFootControllerBackKick m_backKick{this, nullptr};
};

// The registry and its operations on the thread "SWC".
class SwcOperationsTest : public testsupport::MessageThreadsFixture {
protected:
    SwcOperationsTest() : MessageThreadsFixture(m_trace) {}

    // The order matters. The thread comes first because the parts are made on it, then the parts
    // are entered in the controller one by one, and the operations follow when the controller can
    // already hand out all of them.
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_thread = makeOwnerThread("SWC", 13);
        // The last indices are static and would outlast a single test, so they are reset before
        // any operation is made.
        SWC::COutOpElementIndex::resetLastIndices();
        m_controller.processor = &m_processor;
        // The helper holds the processor statically, next to the controller's own pointer. Both
        // must name the same object, or operations would see different tables depending on the way
        // they ask.
        SWC::CSWCHelper::setProcessor(&m_processor);
        m_starter = makeOn<CRecordingStarter>(m_thread, &m_controller, m_thread, m_calls);
        m_controller.starter = m_starter.get();
        m_stitchManager = makeOn<SWC::CStitchManager>(m_thread, m_thread);
        m_controller.stitchManager = m_stitchManager.get();
        m_chain = makeOn<CRecordingChain>(m_thread, m_calls, &m_controller, m_thread);
        m_controller.chain = m_chain.get();
        m_lmsSensor = makeOn<SWC::CSwcLMSSensorCB>(m_thread, &m_controller, m_thread);
        m_controller.lmsSensor = m_lmsSensor.get();
        // Must stay behind the assignments above: an operation that fetches a part while being
        // made would otherwise receive null from the controller.
        m_operations = makeOn<SWC::CSwcOperations>(m_thread, &m_controller);
        SWC::CSwcLMSUpdater::resetSegmentChangeDelay();
        runOn(m_thread, [&] { SWC::CSwcLMSUpdater::createInstance(m_thread); });
        // Drops the lines that building the parts may have logged, so that the first lines a test
        // takes come from its own actions.
        m_calls.take();
    }
    // Undoes SetUp in reverse: the updater and the operations go before the sensor, chain, stitch
    // manager and starter they may refer to. The parts are destroyed on the thread that made them,
    // which therefore has to be running until the base class has its turn at the end.
    void TearDown() override
    {
        runOn(m_thread, [] { SWC::CSwcLMSUpdater::destroyInstance(); });
        destroyOn(m_thread, m_operations);
        destroyOn(m_thread, m_lmsSensor);
        destroyOn(m_thread, m_chain);
        destroyOn(m_thread, m_stitchManager);
        destroyOn(m_thread, m_starter);
        // The processor is a member of the fixture and dies with it. Clearing the static pointer
        // keeps the next test from reaching a destroyed object.
        SWC::CSWCHelper::setProcessor(nullptr);
        // The table is a single shared instance, so values left in it would otherwise be visible
        // to the next test.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        // A test that changed a channel's level leaves the next one the default.
        TCSI::CTraceChannelRegistry::resetTraceLevels();
        MessageThreadsFixture::TearDown();
    }

    void run(const std::function<void()>& work) { runOn(m_thread, work); }
    SWC::CSwcOperations& operations() { return *m_operations; }
    // Dereferences the lookup's result at once, so it may be used only for a kind the registry
    // holds, and only between SetUp and TearDown.
    SWC::CInOperation& in(SWC::CSwcOperations::EIn which) { return *m_operations->getInOperation(which); }
    // Changes the table silently. Use it for outputs that an operation reads along the way, and
    // report for the one whose change is to be announced.
    void stateOutput(std::int32_t id, std::int32_t value) { m_processor.outputs[id] = longParameter(id, value); }
    // A state output reported as changed: the calls it caused.
    Lines report(std::int32_t id, std::int32_t value)
    {
        // The value goes into the table before the change is announced, because the announcement
        // carries only the id and the operation has to fetch the value from the processor. In the
        // other order it would find the old value or none.
        stateOutput(id, value);
        run([&] { operations().onSOChangeValue(id); });
        // Lines logged earlier and not yet taken are returned as well, so a test that acts before
        // reporting should take those first.
        return m_calls.take();
    }
    std::size_t assertionsAt(const std::string& file, std::int32_t line)
    {
        std::size_t count = 0;
        for (const auto& [source, at] : assertions()) {
            count += source == file && at == line ? 1U : 0U;
        }
        return count;
    }

    paramstest::CLockedTraceRecorder m_trace{TCSI::Channel::SWC};
    // Declared ahead of the processor and the controller, which keep references to it. Members are
    // built in this order and destroyed in reverse, so the log exists for as long as they do.
    CCalls m_calls;
    CTableProcessor m_processor{m_calls};
    COperationsController m_controller{m_calls};
    OMThread* m_thread{nullptr};
    // These objects belong to the thread, so TearDown destroys them there explicitly instead of
    // leaving them to the fixture's destructor.
    std::unique_ptr<CRecordingStarter> m_starter;
    std::unique_ptr<SWC::CStitchManager> m_stitchManager;
    std::unique_ptr<CRecordingChain> m_chain;
    std::unique_ptr<SWC::CSwcLMSSensorCB> m_lmsSensor;
    std::unique_ptr<SWC::CSwcOperations> m_operations;
};

using EIn = SWC::CSwcOperations::EIn;

}  // namespace swcopstest
