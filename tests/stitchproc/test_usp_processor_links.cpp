// The processor's machine control links: their set-up, ranges and values, and what their observers are told.
#include "USP/CDefaultErrorTable.h"
#include "USP/CErrorManager.h"
#include "USP/ProcessorParts.h"
#include "USPModel/CMachineDefaultFactory.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/IControlLinkObserver.h"
#include "USPModel/IOperand.h"

#include "PARI/CVariant.h"
#include "USPI/IUniversalSewingProcessorParameterObserver.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using PARI::CParameter;
using PARI::CParameterRef;
using PARI::CVariant;

// Records every call as "<list> <event> <id>".
class CRecordingLinkObserver : public USPI::IUniversalSewingProcessorParameterObserver {
public:
    // The vector is held by reference and shared with the other recorders, so calls from different
    // observers land in one sequence and their order can be compared. It must outlive the
    // observer.
    CRecordingLinkObserver(std::string list, std::vector<std::string>& calls) : m_list(std::move(list)), m_calls(calls)
    {
    }
    void onCLChangeRange(std::int32_t paramId) override { record("range", paramId); }
    void onCLChangeScope(std::int32_t paramId) override { record("scope", paramId); }
    void onCLChangeValue(std::int32_t paramId) override { record("value", paramId); }
    void onCLEnterScope(std::int32_t paramId) override { record("enter", paramId); }
    void onCLExitScope(std::int32_t paramId) override { record("exit", paramId); }

private:
    // The list name, event and id form one text, so a range change of control input 196 reads "in
    // range 196".
    void record(const char* event, std::int32_t paramId)
    {
        m_calls.push_back(m_list + " " + event + " " + std::to_string(paramId));
    }
    std::string m_list;
    std::vector<std::string>& m_calls;
};

// Listens to a single link, unlike the list observers, and writes into the same vector. That is
// how the tests can see that the link is told before the list.
class CRecordingLink : public USP::IControlLinkObserver {
public:
    explicit CRecordingLink(std::vector<std::string>& calls) : m_calls(calls) {}
    void onControlLinkChanged(std::uint16_t parameterId) override
    {
        m_calls.push_back("link " + std::to_string(parameterId));
    }

private:
    std::vector<std::string>& m_calls;
};

// Builds a parameter with a value and both limits. Tests that need a parameter lacking one of
// these construct it directly instead.
CParameterRef floatRange(std::uint16_t id, float value, float min, float max)
{
    return CParameterRef(new CParameter(id, new CVariant(value), new CVariant(min), new CVariant(max)));
}

class UspProcessorLinksTest : public testsupport::CConsoleTraceTest {
protected:
    // The list observers are registered before any links are prepared, so the very first scope
    // calls are recorded too.
    void SetUp() override
    {
        CConsoleTraceTest::SetUp();
        processor.addControlInputObserver(&inputs);
        processor.addStateOutputObserver(&outputs);
    }
    // Prepares the links, then listens to the link of the id and forgets the set-up calls.
    void prepareAndListenTo(std::int32_t paramId)
    {
        // Preparing the links reports every scope entered, so the record is cleared afterwards and
        // a test sees only the calls it causes itself.
        processor.prepareLinks(false);
        defaults.getControlInput(paramId)->addControlLinkObserver(&link);
        calls.clear();
    }
    // The link recorder is destroyed before the default factory that holds the links, so it must
    // be taken off first. It is removed from both links a test may have chosen, although at most
    // one of them has it.
    void TearDown() override
    {
        defaults.getControlInput(USP::Param::SEW_MACHINE_RANGE_X)->removeControlLinkObserver(&link);
        defaults.getControlInput(USP::Param::SEW_PRESSER_FOOT_PRESSURE)->removeControlLinkObserver(&link);
        CConsoleTraceTest::TearDown();
    }

    // The order of these members matters. The error table precedes the manager that uses it, the
    // processor follows the manager and the defaults it is given, and the call record precedes the
    // recorders that refer to it.
    USP::CDefaultErrorTable table;
    USP::CErrorManager errors{table};
    USP::CMachineDefaultFactory defaults;
    USP::CProcessor processor{errors, defaults};
    std::vector<std::string> calls;
    CRecordingLinkObserver inputs{"in", calls};
    CRecordingLinkObserver outputs{"out", calls};
    CRecordingLink link{calls};
};

// Lists all inputs before all outputs, the order in which the processor reports scopes. For
// "enter" and input 72 the first entry is "in enter 72".
std::vector<std::string> scopeCalls(const char* event, const std::vector<std::int32_t>& inputIds,
                                    const std::vector<std::int32_t>& outputIds)
{
    std::vector<std::string> expected;
    for (const std::int32_t id : inputIds) {
        expected.push_back(std::string("in ") + event + " " + std::to_string(id));
    }
    for (const std::int32_t id : outputIds) {
        expected.push_back(std::string("out ") + event + " " + std::to_string(id));
    }
    return expected;
}

TEST_F(UspProcessorLinksTest, prepareLinksLeavesTheOldScopesAndEntersTheNewOnesInKeyOrder)
{
    EXPECT_FALSE(processor.isLinksPrepared());
    // The first preparation has no old scopes to leave, so only enter calls are expected. The
    // argument becomes the temporary break setting, and preparing alone leaves the processor
    // neither initialized nor processed.
    processor.prepareLinks(true);
    const std::vector<std::int32_t> inputIds{72,  73,  81,  99,  105, 106, 107, 162, 163, 164, 196, 199,
                                             200, 226, 227, 251, 262, 294, 316, 319, 329, 339, 381, 385};
    const std::vector<std::int32_t> outputIds{68, 69, 70, 71, 182, 229, 230};
    EXPECT_EQ(calls, scopeCalls("enter", inputIds, outputIds));
    EXPECT_TRUE(processor.isLinksPrepared());
    EXPECT_FALSE(processor.isInitialized());
    EXPECT_FALSE(processor.isProcessed());
    EXPECT_TRUE(processor.isTemporaryBreakObserved());

    // The sewable range and the snapshot mode the defaults lack are links of their own.
    const CParameterRef sewable = processor.getStateOutputParameter(USP::Param::SEW_RANGE_SEWABLE);
    ASSERT_FALSE(sewable.isNull());
    EXPECT_FLOAT_EQ(sewable->getValue()->getFloat(), 0.0F);
    EXPECT_FLOAT_EQ(sewable->getMin()->getFloat(), -10000.0F);
    EXPECT_FLOAT_EQ(sewable->getMax()->getFloat(), 10000.0F);
    const CParameterRef snapshot = processor.getStateOutputParameter(USP::Param::SEW_SNAPSHOT_MODE);
    ASSERT_FALSE(snapshot.isNull());
    EXPECT_FALSE(snapshot->getValue()->getBool());
    EXPECT_FALSE(snapshot->getMin()->getBool());
    EXPECT_TRUE(snapshot->getMax()->getBool());

    calls.clear();
    // A second preparation leaves every old scope, inputs and then outputs, before it enters the
    // first new one; exits and enters are not paired link by link.
    processor.prepareLinks(false);
    std::vector<std::string> expected = scopeCalls("exit", inputIds, outputIds);
    const std::vector<std::string> entered = scopeCalls("enter", inputIds, outputIds);
    expected.insert(expected.end(), entered.begin(), entered.end());
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(processor.isTemporaryBreakObserved());
    EXPECT_FALSE(processor.getStateOutputParameter(USP::Param::SEW_RANGE_SEWABLE).isNull());

    PARI::CParamIdKeySet keys;
    // Key 5 is no linked output, so its absence from the result shows that the set is replaced.
    // The same set is then reused for the inputs, where the output keys must vanish likewise.
    keys.insert(5);
    processor.acquireLinkedOutputKeys(keys);
    std::vector<std::int32_t> ids;
    keys.toVector(ids);
    EXPECT_EQ(ids, outputIds);
    processor.acquireLinkedInputKeys(keys);
    ids.clear();
    keys.toVector(ids);
    EXPECT_EQ(ids, inputIds);
}

// The two notification flags work independently, and when both are set the link is told before the
// list. Limits that match the held ones are a success without any call unless the write is forced.
TEST_F(UspProcessorLinksTest, setControlLinkRangeWritesChangedOrForcedLimitsOnly)
{
    prepareAndListenTo(USP::Param::SEW_MACHINE_RANGE_X);
    const struct {
        const char* name;
        float min;
        float max;
        bool informObservers;
        bool notifyLink;
        bool force;
        std::vector<std::string> expected;
    } cases[] = {
        {"same limits", -4.5F, 4.5F, true, true, false, {}},
        {"same limits forced", -4.5F, 4.5F, true, true, true, {"link 196", "in range 196"}},
        {"new limits", -3.0F, 3.5F, true, true, false, {"link 196", "in range 196"}},
        {"new limits, link only", -2.0F, 2.0F, false, true, false, {"link 196"}},
        {"new limits, observers only", -1.0F, 1.0F, true, false, false, {"in range 196"}},
    };
    // The cases build on each other, because the limits written by one are the held limits of the
    // next. The first relies on the default of -4.5 to 4.5, so reordering the entries would change
    // which of them count as new.
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        calls.clear();
        EXPECT_TRUE(processor.setControlLinkRange(floatRange(196, 0.0F, entry.min, entry.max), entry.informObservers,
                                                  entry.notifyLink, entry.force));
        EXPECT_EQ(calls, entry.expected);
        const CParameterRef held = processor.getControlInputParameter(USP::Param::SEW_MACHINE_RANGE_X);
        EXPECT_FLOAT_EQ(held->getMin()->getFloat(), entry.min);
        EXPECT_FLOAT_EQ(held->getMax()->getFloat(), entry.max);
    }
}

TEST_F(UspProcessorLinksTest, setControlLinkRangeRefusesWhatItCannotApply)
{
    prepareAndListenTo(USP::Param::SEW_MACHINE_RANGE_X);
    // All three flags are on in the refused calls, so the empty record below is due to the refusal
    // and not to a suppressed notification.
    EXPECT_FALSE(processor.setControlLinkRange(CParameterRef(), true, true, true));
    // No link of that id.
    EXPECT_FALSE(processor.setControlLinkRange(floatRange(400, 0.0F, -1.0F, 1.0F), true, true, true));
    // A new parameter without limits.
    EXPECT_FALSE(
        processor.setControlLinkRange(CParameterRef(new CParameter(196, new CVariant(1.0F))), true, true, true));
    EXPECT_NE(takeTrace().find("CProcessor::setControlLinkRange(): parameter 196 has no new lower limit"),
              std::string::npos);
    EXPECT_TRUE(calls.empty());
    // The old lower limit is still held, so a refused call changes nothing, even when it was
    // forced.
    EXPECT_FLOAT_EQ(processor.getControlInputParameter(196)->getMin()->getFloat(), -4.5F);
    // The address plays no part.
    EXPECT_TRUE(processor.setControlLinkRangeAt(floatRange(196, 0.0F, -2.0F, 2.0F), 3, 1, 0, true, false, false));
    EXPECT_EQ(calls, (std::vector<std::string>{"in range 196"}));
}

// Layer 2 is TEMP and layer 0 is DEFAULT. A value set on TEMP hides the default, so writing the
// default changes what is stored beneath without changing the value that is read.
TEST_F(UspProcessorLinksTest, setControlLinkValueWritesTempWhenChangedAndDefaultAlways)
{
    prepareAndListenTo(USP::Param::SEW_PRESSER_FOOT_PRESSURE);
    // Fetched once and read after every case: the reference shows the live parameter of the link,
    // so later writes are visible through it.
    const CParameterRef held = processor.getControlInputParameter(USP::Param::SEW_PRESSER_FOOT_PRESSURE);
    const struct {
        const char* name;
        float value;
        bool force;
        std::int32_t layer;
        std::vector<std::string> expected;
        float temp;
        float defaultValue;
    } cases[] = {
        {"unchanged on TEMP", 0.5F, false, 2, {}, 0.5F, 0.5F},
        {"changed on TEMP", 0.75F, false, 2, {"link 316", "in value 316"}, 0.75F, 0.5F},
        {"unchanged on TEMP forced", 0.75F, true, 2, {"link 316", "in value 316"}, 0.75F, 0.5F},
        {"DEFAULT, unchanged default", 0.5F, false, 0, {"link 316", "in value 316"}, 0.75F, 0.5F},
        {"DEFAULT", 0.25F, false, 0, {"link 316", "in value 316"}, 0.75F, 0.25F},
    };
    // Each case starts from the values the previous one left. After 0.75 was written to TEMP,
    // writing the default 0.5 again still informs the observers without force, whereas an
    // unchanged value on TEMP stays silent.
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        calls.clear();
        EXPECT_TRUE(processor.setControlLinkValue(floatRange(316, entry.value, 0.0F, 1.0F), true, true, entry.force,
                                                  entry.layer));
        EXPECT_EQ(calls, entry.expected);
        EXPECT_FLOAT_EQ(held->getValue()->getFloat(), entry.temp);
        // Reads the default layer by itself; the plain getValue above gives 0.75 as soon as TEMP
        // has been written, so it could not show a default of 0.25.
        EXPECT_FLOAT_EQ(held->getValue(PARI::kLayerDefault, false)->getFloat(), entry.defaultValue);
    }

    calls.clear();
    // This parameter has an id but neither value nor limits. It is refused although the write is
    // forced, and the trace names the reason.
    EXPECT_FALSE(processor.setControlLinkValue(CParameterRef(new CParameter(316)), true, true, true, 2));
    EXPECT_NE(takeTrace().find("CProcessor::setControlLinkValue(): parameter 316 has no new value"), std::string::npos);
    EXPECT_FALSE(processor.setControlLinkValue(floatRange(400, 1.0F, 0.0F, 2.0F), true, true, true, 2));
    // Without a combination no address names an element with a link of its own.
    EXPECT_FALSE(processor.setControlLinkValueAt(floatRange(316, 0.1F, 0.0F, 1.0F), -1, -1, -1, true, true, true, 2));
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(held->getValue()->getFloat(), 0.75F);
}

TEST_F(UspProcessorLinksTest, setMachineRangesTellsTheThreeRangesInOrder)
{
    processor.prepareLinks(false);
    calls.clear();
    const double xMin = -5.0;
    const double xMax = 5.0;
    const double ffxMin = -3.0;
    const double ffxMax = 3.0;
    const double yMin = -2.0;
    const double yMax = 8.0;
    processor.setMachineRanges(&xMin, &xMax, &ffxMin, &ffxMax, &yMin, &yMax);
    // The order is fixed by the processor and not by the ids: x is 196, ffx is 339 and y is 294.
    // One call is made for each range, not for each limit.
    EXPECT_EQ(calls, (std::vector<std::string>{"in range 196", "in range 339", "in range 294"}));

    double ranges[6] = {};
    processor.getMachineRanges(ranges[0], ranges[1], ranges[2], ranges[3], ranges[4], ranges[5]);
    // The limits are small whole numbers, exact in float as well as in double, so plain equality
    // is enough here.
    EXPECT_EQ((std::vector<double>(ranges, ranges + 6)), (std::vector<double>{-5.0, 5.0, -3.0, 3.0, -2.0, 8.0}));
}

// Before the links are prepared only the x range gets fallback limits, -10000 to 10000. The other
// four outputs keep what the caller put in, so a caller has to initialise them.
TEST_F(UspProcessorLinksTest, machineRangesWithoutLinksKeepTheirDefaults)
{
    double ranges[6] = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
    processor.getMachineRanges(ranges[0], ranges[1], ranges[2], ranges[3], ranges[4], ranges[5]);
    EXPECT_EQ((std::vector<double>(ranges, ranges + 6)), (std::vector<double>{-10000.0, 10000.0, 3.0, 4.0, 5.0, 6.0}));
}

TEST_F(UspProcessorLinksTest, stateOutputsClampToNewLimitsAndTellOnlyChanges)
{
    processor.prepareLinks(false);
    calls.clear();
    // The same value is set twice and both calls succeed, but only the first changes anything, so
    // a single notice is recorded.
    EXPECT_TRUE(processor.setStateOutputValue(floatRange(229, 40.0F, -10000.0F, 10000.0F), true, true));
    EXPECT_TRUE(processor.setStateOutputValue(floatRange(229, 40.0F, -10000.0F, 10000.0F), true, true));
    EXPECT_EQ(calls, (std::vector<std::string>{"out value 229"}));

    calls.clear();
    // The held value of 40 lies outside the new limits of -20 to 20 and is pulled back to 20.
    // Observers hear only of the range, so one that tracks the value has to read it again after a
    // range change.
    EXPECT_TRUE(processor.setStateOutputRange(floatRange(229, 0.0F, -20.0F, 20.0F), true, true));
    EXPECT_EQ(calls, (std::vector<std::string>{"out range 229"}));
    EXPECT_FLOAT_EQ(processor.getStateOutputParameter(229)->getValue()->getFloat(), 20.0F);

    calls.clear();
    EXPECT_FALSE(processor.setStateOutputRange(floatRange(400, 0.0F, -1.0F, 1.0F), true, true));
    EXPECT_FALSE(processor.setStateOutputValue(CParameterRef(), true, true));
    EXPECT_TRUE(calls.empty());
}

TEST_F(UspProcessorLinksTest, theGlobalSwitchAndTheSkipRequestAreKept)
{
    // The switch is static and shared by all processors in the process, so it is set back to false
    // before the test goes on.
    USP::CProcessor::setGlobalSwitch(true);
    EXPECT_TRUE(USP::CProcessor::isGlobalSwitchSet());
    USP::CProcessor::setGlobalSwitch(false);
    EXPECT_FALSE(USP::CProcessor::isGlobalSwitchSet());
    EXPECT_FALSE(processor.isSkipToPatternEndRequested());
    processor.requestSkipToPatternEnd();
    // Preparing the links renews their scopes but must not drop a skip request that was made
    // earlier.
    processor.prepareLinks(false);
    EXPECT_TRUE(processor.isSkipToPatternEndRequested());
}

}  // namespace
