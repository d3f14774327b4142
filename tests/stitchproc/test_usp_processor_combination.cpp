// The processor with a combination: taking it, processing it, the parameter layers, the element links and the link scopes of a move.
#include "USP/CCommand.h"
#include "USP/CDefaultErrorTable.h"
#include "USP/CElementErrorForwarder.h"
#include "USP/CErrorManager.h"
#include "USP/CProcessor.h"
#include "USP/CUniversalSewingProcessorCB.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CControlLink.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CMachineDefaultFactory.h"
#include "USPModel/COperandFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"
#include "USPI/IErrorHandler.h"
#include "USPI/IUniversalSewingProcessorParameterObserver.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace Param = USP::Param;
using PARI::CParameter;
using PARI::CParameterRef;
using PARI::CVariant;
using USP::CElementRef;
using USP::COperandRef;

// Keeps the messages that come with a text as lines such as "error 25: ..." or "warning 7: ...",
// in one list, so that their order can be checked too. The other overloads drop their message, so
// an empty list says nothing about errors reported through those.
class CRecordingErrorHandler : public USPI::IErrorHandler {
public:
    void doError(USPI::EError code, const char* text) override
    {
        lines.push_back("error " + std::to_string(code) + ": " + text);
    }
    void doError(USPI::EError, std::int32_t, const char*) override {}
    void doError(USPI::EError, std::int32_t) override {}
    void doError(USPI::EError, const PARI::CParameterRef&) override {}
    void doError(USPI::EError) override {}
    void doWarning(USPI::EWarning code, const char* text) override
    {
        lines.push_back("warning " + std::to_string(code) + ": " + text);
    }
    void doWarning(USPI::EWarning, std::int32_t, const char*) override {}
    void doWarning(USPI::EWarning, std::int32_t) override {}
    void doWarning(USPI::EWarning, const PARI::CParameterRef&) override {}
    void doWarning(USPI::EWarning) override {}

    std::vector<std::string> lines;
};

// Records every call as "<list> <event> <id>" or "status <event>".
class CRecordingObserver : public USPI::IUniversalSewingProcessorParameterObserver,
                           public USP::IProcessorStatusObserver {
public:
    // The list is held by reference and shared: the two observers of the fixture write into the
    // same vector, which shows the order between control inputs and state outputs. The vector has
    // to outlive both.
    CRecordingObserver(std::string list, std::vector<std::string>& calls) : m_list(std::move(list)), m_calls(calls) {}
    void onCLChangeRange(std::int32_t paramId) override { record("range", paramId); }
    void onCLChangeScope(std::int32_t paramId) override { record("scope", paramId); }
    void onCLChangeValue(std::int32_t paramId) override { record("value", paramId); }
    void onCLEnterScope(std::int32_t paramId) override { record("enter", paramId); }
    void onCLExitScope(std::int32_t paramId) override { record("exit", paramId); }
    void onProcessed(const bool* ok) override
    {
        // The result comes as a pointer and is read without a check, so the sender must pass a
        // valid one. Success is recorded as 1, refusal as 0.
        m_calls.push_back(std::string("status processed ") + (*ok ? "1" : "0"));
    }
    void onReset() override { m_calls.push_back("status reset"); }
    void onLinksPrepared() override { m_calls.push_back("status prepared"); }

private:
    void record(const char* event, std::int32_t paramId)
    {
        m_calls.push_back(m_list + " " + event + " " + std::to_string(paramId));
    }
    std::string m_list;
    std::vector<std::string>& m_calls;
};

// Watches a single link instead of the processor's lists and records "link 14" for a change of
// parameter 14. It writes to a vector of its own in the tests, so link calls and list calls can be
// compared separately.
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

// The variants go in as value, minimum, maximum. The value is the one that reading falls back to
// when the temp layer is cleared: made with 1.0 and then set to 2.0, the parameter reads 1.0 again
// afterwards. The id is narrowed to 16 bits and must fit.
CParameterRef floatParameter(std::int32_t id, float value, float min, float max)
{
    return CParameterRef(
        new CParameter(static_cast<std::uint16_t>(id), new CVariant(value), new CVariant(min), new CVariant(max)));
}

// The limits are fixed at -1000 and 1000, so the numbers a test uses have to stay within them. The
// casts pin the variants to the 32-bit integer type.
CParameterRef longParameter(std::int32_t id, std::int32_t value)
{
    return CParameterRef(new CParameter(static_cast<std::uint16_t>(id), new CVariant(value),
                                        new CVariant(static_cast<std::int32_t>(-1000)),
                                        new CVariant(static_cast<std::int32_t>(1000))));
}

CParameterRef boolParameter(std::int32_t id, bool value)
{
    return CParameterRef(
        new CParameter(static_cast<std::uint16_t>(id), new CVariant(value), new CVariant(false), new CVariant(true)));
}

// Builds a processor on real factories and an error manager whose messages end up in handler.
// Tests usually make a combination, add links to its elements, hand it over with prepareAndTake()
// and then compare calls and handler.lines with the exact expected sequence.
class UspProcessorCombinationTest : public testsupport::CConsoleTraceTest {
protected:
    void SetUp() override
    {
        CConsoleTraceTest::SetUp();
        // Nobody takes the processed combinations off their channel here:
        // published, they would use up the message pool over repeated runs.
        USP::CProcessor::setGlobalSwitch(true);
        errors.setErrorHandler(&handler);
        processor.addControlInputObserver(&inputs);
        processor.addStateOutputObserver(&outputs);
        // Only inputs listens for status events. If outputs were added as well, each status line
        // would appear twice.
        processor.addStatusObserver(&inputs);
    }
    void TearDown() override
    {
        // The switch is static and outlives the processor, so it must be put back or it would act
        // on processors of later tests.
        USP::CProcessor::setGlobalSwitch(false);
        // Takes the combination out while the observers still exist. They are declared after the
        // processor and are destroyed before it, so nothing should be left for it to announce by
        // then.
        processor.setCombination(CElementRef());
        takeTrace();
        CConsoleTraceTest::TearDown();
    }

    // A combination of `patterns` patterns, each with one segment of two actions.
    CElementRef makeCombination(std::int32_t patterns, const std::string& title = "Border")
    {
        CElementRef root(factory.createCombination());
        // The title is a matter of the combination class, not of the general element, hence the
        // cast. It comes back at the end of the error text about an inconsistent sewing mode.
        static_cast<USP::CCombination&>(*root).setTitle(title);
        // With 0 patterns the loop does not run and the root stays without children, which the
        // test for empty combinations needs.
        for (std::int32_t index = 0; index < patterns; ++index) {
            CElementRef pattern(factory.createPattern());
            CElementRef segment(factory.createSegment());
            // The scale and offset a segment gets by default, so that
            // processing adds none (and warns of none).
            segment->addOwnParameter(floatParameter(Param::SEW_SEGMENT_OFFSET_X, 0.0F, -1.0F, 1.0F));
            segment->addOwnParameter(floatParameter(Param::SEW_SEGMENT_SCALE_X, 1.0F, 0.0F, 100.0F));
            segment->addOwnParameter(floatParameter(Param::SEW_SEGMENT_SCALE_Y, 1.0F, 0.0F, 100.0F));
            segment->addChild(CElementRef(factory.createAction()));
            segment->addChild(CElementRef(factory.createAction()));
            pattern->addChild(segment);
            root->addChild(pattern);
        }
        return root;
    }
    // A link of the element over `parameter`, in the element's lists of link ids.
    static COperandRef link(USP::AElement& element, const CParameterRef& parameter, bool secondary = false)
    {
        // The link works on the caller's parameter itself, not on a copy. A test can therefore
        // keep the handle, write to it and read back what the processor did to it.
        COperandRef operand(new USP::CControlLink(parameter));
        if (secondary) {
            // Primary and secondary links go into separate lists. The tests see changes of the
            // primary ones as control inputs ("in") and of the secondary ones as state outputs
            // ("out").
            element.addSecondaryLink(parameter->getId(), operand);
        } else {
            element.addLink(parameter->getId(), operand);
        }
        // Must come after the link is added, because id sets computed earlier cannot contain the
        // new id.
        element.computeAllLinkIdSets();
        return operand;
    }
    void prepareAndTake(const CElementRef& root)
    {
        // The links have to be prepared before a combination is handed over; in the other order
        // setCombination() refuses with error 24.
        processor.prepareLinks(false);
        // A failing ASSERT leaves just this helper, not the test that called it. A test that must
        // stop then has to wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(processor.setCombination(root));
        // Taking a combination already produces calls. Clearing them here lets a test compare with
        // the complete list of what it causes itself.
        calls.clear();
        handler.lines.clear();
    }
    // Sets the mode through the processor's own link. The last argument selects the parameter
    // layer: 2 is temp, 0 is the default layer.
    void setCombinationMode(bool on)
    {
        ASSERT_TRUE(
            processor.setControlLinkValue(boolParameter(Param::SEW_MODE_IS_COMBINATION, on), false, false, false, 2));
    }

    // The order of these members matters. Each one is built from those above it: the error manager
    // from the table, the operand factory from the defaults, the element factory from the
    // forwarder and the operands, the processor from errors and defaults. They are destroyed in
    // reverse, so the processor goes before everything it refers to here.
    USP::CDefaultErrorTable table;
    USP::CErrorManager errors{table};
    CRecordingErrorHandler handler;
    USP::CMachineDefaultFactory defaults;
    USP::COperandFactory operands{&defaults};
    USP::CElementErrorForwarder elementErrors{errors};
    USP::CElementFactory factory{elementErrors, operands};
    USP::CProcessor processor{errors, defaults};
    std::vector<std::string> calls;
    CRecordingObserver inputs{"in", calls};
    CRecordingObserver outputs{"out", calls};
};

TEST_F(UspProcessorCombinationTest, aNewProcessorHoldsTheStartValuesOfItsCommandAndSplitter)
{
    ASSERT_FALSE(processor.getCurrentCommand().isNull());
    EXPECT_EQ(processor.getCurrentCommand()->getType(), USP::CCommand::eSewDualLayered);
    EXPECT_EQ(processor.getCurrentCommand()->getMyMinAbsoluteX(), -10000.0);
    EXPECT_EQ(processor.getCurrentCommand()->getMyMaxAbsoluteX(), 10000.0);
    const USP::CCommandSplitter& splitter = processor.getCommandSplitter();
    // The six limits are compared as one list, so a failure shows all of them at once. The order
    // is minimum then maximum for X, feed X and feed Y.
    EXPECT_EQ((std::vector<double>{splitter.getXMin(), splitter.getXMax(), splitter.getFfxMin(), splitter.getFfxMax(),
                                   splitter.getFfyMin(), splitter.getFfyMax()}),
              (std::vector<double>{-4.5, 4.5, -1.08, 1.08, -6.0, 6.0}));
    EXPECT_EQ(processor.getMinimumFeedStep(), 0.001);
    EXPECT_EQ(processor.getLastPatternIndex(), -1);
    EXPECT_FALSE(processor.hasSidewayMotionOrDistortion());
    EXPECT_FALSE(processor.hasRotationOrSkipStitches());
}

TEST_F(UspProcessorCombinationTest, requestsBeforeTheSetUpAreRefused)
{
    processor.addStatusObserver(&inputs);  // a status observer is kept twice
    EXPECT_FALSE(processor.process(false));
    // Three codes tell the stages apart in this test: 25 means no valid combination was taken, 24
    // that the links were not prepared before taking one, and 26 that the combination was not
    // processed.
    EXPECT_EQ(handler.lines,
              (std::vector<std::string>{"error 25: Invalid request, because the processor is not "
                                        "initialized (no valid combination!?).   CProcessor::process()"}));
    // A refused processing is announced too, with 0, and once per registration. The observer was
    // added in SetUp() and again above, so it is told twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"status processed 0", "status processed 0"}));

    handler.lines.clear();
    EXPECT_FALSE(processor.setCombination(makeCombination(1)));
    EXPECT_EQ(handler.lines,
              (std::vector<std::string>{
                  "error 24: Invalid request, because the processor is not set up.   CProcessor::initialize()"}));
    // A refused combination is not kept: the processor stays as empty as before.
    EXPECT_TRUE(processor.getCombination().isNull());
    EXPECT_FALSE(processor.isInitialized());

    handler.lines.clear();
    PARI::CParamIdKeySet keys;
    // The set is filled beforehand to show that a refused request still empties it, instead of
    // leaving old keys that look like an answer.
    keys.insert(5);
    processor.acquireControlInputKeys(keys);
    EXPECT_TRUE(keys.isEmpty());
    // There is no combination at all here, yet the error is 26 and not 25, because this request
    // checks for processing.
    processor.clearParameterLayer(0, -1, 2, -1);
    EXPECT_EQ(handler.lines,
              (std::vector<std::string>{"error 25: Invalid request, because the processor is not initialized (no "
                                        "valid combination!?).   CProcessor::acquireControlInputKeys()",
                                        "error 26: Invalid request, because the combination is not processed.   "
                                        "CProcessor::clearParameterLayer()"}));
}

TEST_F(UspProcessorCombinationTest, aCombinationWithoutPatternsCountsAsNone)
{
    processor.prepareLinks(false);
    ASSERT_TRUE(processor.setCombination(makeCombination(2)));
    // The last index is the number of patterns minus one, so two patterns give 1.
    EXPECT_EQ(processor.getLastPatternIndex(), 1);
    // Handing over an empty combination also removes the good one taken before. A caller cannot
    // count on the earlier one after a false result.
    EXPECT_FALSE(processor.setCombination(makeCombination(0)));
    EXPECT_TRUE(processor.getCombination().isNull());
    EXPECT_FALSE(processor.isInitialized());
    EXPECT_EQ(processor.getLastPatternIndex(), -1);
    // No error is reported for this case, so the return value is the only sign of it.
    EXPECT_TRUE(handler.lines.empty());
}

TEST_F(UspProcessorCombinationTest, processingAndResetTellTheStatusObservers)
{
    const CElementRef root = makeCombination(2);
    prepareAndTake(root);
    EXPECT_TRUE(processor.isInitialized());
    // After taking a combination the position is at the root, not yet in the first pattern.
    EXPECT_EQ(processor.getElementPosition().getCurrent(), root.get());
    ASSERT_TRUE(processor.process(false)) << ::testing::PrintToString(handler.lines);
    EXPECT_TRUE(processor.isProcessed());
    EXPECT_EQ(calls, (std::vector<std::string>{"status processed 1"}));

    calls.clear();
    processor.reset(true);
    // A reset undoes the processing but keeps the combination, so process() can be called again
    // without a new setCombination().
    EXPECT_FALSE(processor.isProcessed());
    EXPECT_TRUE(processor.isInitialized());
    // Back at the start, the position is published with its limits.
    EXPECT_EQ(calls, (std::vector<std::string>{"out value 68", "out value 69", "out value 70", "out value 71",
                                               "status reset"}));
    // Not processed: nothing to reset.
    calls.clear();
    processor.reset(true);
    // Even the "status reset" line is absent the second time.
    EXPECT_TRUE(calls.empty());
}

// A reset unlinks every element of the combination; the next processing, forced or not, links each again, so a
// pattern sews with its scalers and offsets and a move into it tells its settings (in combination mode the patterns
// already there when one is inserted are processed again so).
TEST_F(UspProcessorCombinationTest, afterAResetProcessingLinksEveryElementAgain)
{
    for (const bool combinationMode : {false, true}) {
        SCOPED_TRACE(combinationMode ? "combination mode" : "single mode");
        const CElementRef root = makeCombination(3);
        prepareAndTake(root);
        // The helper's ASSERT would return from the helper alone. This wrapper ends the test, so
        // that the rest does not run in the wrong mode.
        ASSERT_NO_FATAL_FAILURE(setCombinationMode(combinationMode));
        ASSERT_TRUE(processor.process(false)) << ::testing::PrintToString(handler.lines);
        // Counts the links of one element. An index of -1 stops the descent: (1, -1, -1) is the
        // second pattern, (1, 0, -1) its segment and (1, 0, 1) the second action in that segment.
        const auto linksOf = [&root](std::int32_t pattern, std::int32_t segment, std::int32_t action) {
            USP::AElement* element = root->getChild(pattern);
            if (segment >= 0) {
                element = element->getChild(segment);
            }
            if (action >= 0) {
                element = element->getChild(action);
            }
            return element->getLinks().size();
        };
        // The nine counts after the first processing, three places in each of three patterns,
        // serve as the reference for every later round.
        std::vector<std::size_t> linked;
        for (std::int32_t pattern = 0; pattern < 3; ++pattern) {
            for (const auto& [segment, action] : {std::pair{-1, -1}, std::pair{0, -1}, std::pair{0, 1}}) {
                linked.push_back(linksOf(pattern, segment, action));
                // A bare action links nothing of its own.
                EXPECT_TRUE(action >= 0 || linked.back() > 0U) << pattern << " " << segment;
            }
        }
        // The second round shows that links do not pile up: if a reset left some behind or
        // processing added them twice, the counts would grow from round to round.
        for (int round = 0; round < 2; ++round) {
            processor.reset(true);
            EXPECT_EQ(linksOf(1, -1, -1), 0U) << "a reset unlinks";
            ASSERT_TRUE(processor.process(false)) << ::testing::PrintToString(handler.lines);
            std::vector<std::size_t> again;
            for (std::int32_t pattern = 0; pattern < 3; ++pattern) {
                for (const auto& [segment, action] : {std::pair{-1, -1}, std::pair{0, -1}, std::pair{0, 1}}) {
                    again.push_back(linksOf(pattern, segment, action));
                }
            }
            EXPECT_EQ(again, linked) << "round " << round;
        }
        // Ends this combination before the next pass makes its own and switches the mode.
        processor.setCombination(CElementRef());
    }
}

TEST_F(UspProcessorCombinationTest, combinationModeRefusesPatternsWithTheirOwnSewingMode)
{
    // Each text ends with three spaces on purpose: the message continues with the combination's
    // title right after them.
    const struct {
        std::int32_t id;
        const char* text;
    } cases[] = {
        {Param::SEW_LMS_IS_ACTIVE, "Combination has LMS-Mode included   "},
        {Param::SEW_MANUAL_IS_ACTIVE, "Combination has Manual-Mode included   "},
        {Param::SEW_STITCH_COUNTER_IS_ACTIVE, "Combination has StitchCounter-Mode included   "},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.text);
        const CElementRef root = makeCombination(2);
        // Just the second pattern gets the mode, since one such pattern is enough for the whole
        // combination to be refused.
        root->getChild(1)->addOwnParameter(boolParameter(entry.id, true));
        prepareAndTake(root);
        setCombinationMode(true);
        EXPECT_FALSE(processor.process(false));
        EXPECT_EQ(handler.lines,
                  (std::vector<std::string>{std::string("error 29: The sewing mode is inconsistent.   ") + entry.text +
                                            "Border"}));
        // The refusal comes from process(), not from taking the combination, so the status
        // observer hears of it.
        EXPECT_EQ(calls, (std::vector<std::string>{"status processed 0"}));
        EXPECT_FALSE(processor.isProcessed());

        // Outside combination mode the pattern may keep its mode.
        handler.lines.clear();
        // The same combination is used again without being handed over anew. A refusal leaves
        // nothing behind that would block a later try.
        setCombinationMode(false);
        EXPECT_FALSE(processor.isCombinationMode());
        EXPECT_TRUE(processor.process(false)) << ::testing::PrintToString(handler.lines);
    }
}

TEST_F(UspProcessorCombinationTest, theRestrictedRangeNarrowsTheMachineRangeAndFollowsItsLinks)
{
    prepareAndTake(makeCombination(1));
    // For a range request the limits of the passed parameter count.
    ASSERT_TRUE(processor.setControlLinkRange(floatParameter(Param::SEW_MACHINE_RANGE_X, 0.0F, -300.0F, 300.0F), false,
                                              false, false));
    ASSERT_TRUE(processor.setControlLinkRange(floatParameter(Param::SEW_RESTRICTED_RANGE_X, 0.0F, -200.0F, 250.0F),
                                              false, false, false));
    double lower = 0.0;
    double upper = 0.0;
    // The effective range is the overlap of both ranges: the larger minimum of -300 and -200 is
    // -200, the smaller maximum of 300 and 250 is 250.
    processor.getEffectiveRangeX(lower, upper);
    EXPECT_EQ(lower, -200.0);
    EXPECT_EQ(upper, 250.0);

    ASSERT_TRUE(processor.process(false));
    // This handle is fetched once and read again after the range changes below. It sees the new
    // limits because the processor updates the same parameter instead of replacing it.
    const CParameterRef sewable = processor.getStateOutputParameter(Param::SEW_RANGE_SEWABLE);
    EXPECT_FLOAT_EQ(sewable->getMin()->getFloat(), -200.0F);
    EXPECT_FLOAT_EQ(sewable->getMax()->getFloat(), 250.0F);
    EXPECT_EQ(processor.getCurrentCommand()->getMyMinAbsoluteX(), -200.0);

    // The processor follows the machine range's link: a new range is taken
    // over without telling any observer.
    calls.clear();
    // Now the machine range is the narrower one: -100 is above -200 and 100 is below 250, so its
    // limits win on both sides. No new processing is needed for the change to reach the sewable
    // range and the current command.
    ASSERT_TRUE(processor.setControlLinkRange(floatParameter(Param::SEW_MACHINE_RANGE_X, 0.0F, -100.0F, 100.0F), false,
                                              true, false));
    EXPECT_TRUE(calls.empty()) << ::testing::PrintToString(calls);
    EXPECT_FLOAT_EQ(sewable->getMin()->getFloat(), -100.0F);
    EXPECT_FLOAT_EQ(sewable->getMax()->getFloat(), 100.0F);
    EXPECT_EQ(processor.getCurrentCommand()->getMyMaxAbsoluteX(), 100.0);

    // Calls the link callback directly, as a changed link would. The two range ids are handled
    // inside the processor and are not passed on as changed values.
    processor.onControlLinkChanged(Param::SEW_RESTRICTED_RANGE_X);
    EXPECT_TRUE(calls.empty());
    // Any other link is a changed value for the control-input observers.
    processor.onControlLinkChanged(Param::SEW_PRESSER_FOOT_PRESSURE);
    EXPECT_EQ(calls, (std::vector<std::string>{"in value 316"}));
}

TEST_F(UspProcessorCombinationTest, clearingTempEverywhereTellsEachClearedLinkOnce)
{
    const CElementRef root = makeCombination(2);
    // Plain references into the tree; root keeps the elements alive for the whole test.
    USP::AElement& pattern = *root->getChild(1);
    USP::AElement& segment = *pattern.getChild(0);
    prepareAndTake(root);
    ASSERT_TRUE(processor.process(false));

    const CParameterRef tension = floatParameter(Param::SEW_THREAD_TENSION, 1.0F, 0.0F, 10.0F);
    const CParameterRef balance = floatParameter(Param::SEW_BALANCE_X, 0.0F, -5.0F, 5.0F);
    const CParameterRef remainder = longParameter(Param::SEW_COMBINATION_REPEAT_REMAINDER, 0);
    const CParameterRef untouched = floatParameter(Param::SEW_BALANCE_Y, 0.0F, -5.0F, 5.0F);
    std::vector<std::string> linkCalls;
    CRecordingLink linkObserver(linkCalls);
    // The links are added after processing and each gets the same observer, so linkCalls covers
    // exactly these four. The third one is secondary and will therefore show up as a state output.
    for (const COperandRef& operand :
         {link(pattern, tension), link(segment, balance), link(segment, remainder, true), link(segment, untouched)}) {
        operand->addControlLinkObserver(&linkObserver);
    }
    // Setting a value this way writes the temp layer and leaves the default below it. The Y
    // balance gets no temp value on purpose.
    tension->setFloat(2.0F);
    balance->setFloat(1.0F);
    remainder->setLong(3);
    // This parameter belongs to the processor's own links and not to an element, so the clearing
    // has to reach beyond the tree.
    processor.getControlInputParameter(Param::SEW_PRESSER_FOOT_PRESSURE)->setFloat(0.75F);
    calls.clear();

    processor.clearParameterLayer(-1, -1, 2, -1);
    // The element links come first, from the pattern (14) down to the segment (12, then the
    // secondary 25), followed by the processor's own inputs 226 and 316. The Y balance, id 13, is
    // absent: with no temp value there is nothing to clear and nobody to tell.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"in value 14", "in value 12", "out value 25", "in value 226", "in value 316"}));
    EXPECT_EQ(linkCalls, (std::vector<std::string>{"link 14", "link 12", "link 25"}));
    // With temp gone each parameter reads its default again: 2.0 falls back to 1.0, 1.0 to 0.0, 3
    // to 0 and 0.75 to 0.5.
    EXPECT_FLOAT_EQ(tension->getValue()->getFloat(), 1.0F);
    EXPECT_FLOAT_EQ(balance->getValue()->getFloat(), 0.0F);
    EXPECT_EQ(remainder->getValue()->getLong(), 0);
    EXPECT_FLOAT_EQ(processor.getControlInputParameter(Param::SEW_PRESSER_FOOT_PRESSURE)->getValue()->getFloat(), 0.5F);
    EXPECT_TRUE(handler.lines.empty()) << ::testing::PrintToString(handler.lines);
}

TEST_F(UspProcessorCombinationTest, observersOfLinksAreKeptOnceAndStatusObserversAsOftenAsAdded)
{
    // SetUp() has added this observer already. For link observers a repeated add is ignored, so
    // the list still has one entry.
    processor.addControlInputObserver(&inputs);
    EXPECT_EQ(
        processor.getControlLinkObservers().getObservers(USP::CControlLinkObservers::EList::kControlInputs).size(), 1U);
    // Status observers are not checked for duplicates, so this second entry doubles every status
    // line.
    processor.addStatusObserver(&inputs);
    processor.prepareLinks(false);
    std::vector<std::string> prepared;
    // Preparing the links may also report values, so just the lines that start with "status" are
    // picked out for the comparison.
    for (const std::string& call : calls) {
        if (call.rfind("status", 0) == 0) {
            prepared.push_back(call);
        }
    }
    EXPECT_EQ(prepared, (std::vector<std::string>{"status prepared", "status prepared"}));
    // One removal takes out one entry, so as many removals as additions are needed before the
    // observer is left alone.
    processor.removeStatusObserver(&inputs);
    processor.removeStatusObserver(&inputs);
    calls.clear();
    // Processing is refused here, and a refusal is normally announced to status observers. An
    // empty list proves that both entries are gone.
    EXPECT_FALSE(processor.process(false));
    EXPECT_TRUE(calls.empty());
}

TEST_F(UspProcessorCombinationTest, theCombinationsMirrorMirrorsEachPatternButTheFixedOnes)
{
    const CElementRef root = makeCombination(3);
    // Type 44 makes the third pattern a fixed one, which the combination's mirror has to skip.
    root->getChild(2)->addOwnParameter(longParameter(Param::SEW_PATTERN_TYPE, 44));
    std::vector<CParameterRef> mirrors;
    std::vector<CParameterRef> offsets;
    std::vector<CParameterRef> balances;
    // Start values: only the second pattern is already mirrored, the offsets are 10, 11 and 12,
    // and each balance is -20. The handles stay in the vectors, so the results can be read
    // directly from the linked parameters.
    for (std::int32_t index = 0; index < 3; ++index) {
        USP::AElement& pattern = *root->getChild(index);
        mirrors.push_back(boolParameter(Param::SEW_PATTERN_MIRROR_HORIZONTAL, index == 1));
        offsets.push_back(longParameter(Param::SEW_CHANGE_PATTERN_OFFSET_X, 10 + index));
        balances.push_back(longParameter(Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X, -20));
        link(pattern, mirrors.back());
        link(pattern, offsets.back());
        link(pattern, balances.back());
    }
    const CParameterRef combinationMirror = boolParameter(Param::SEW_COMBINATION_MIRROR_HORIZONTAL, false);
    link(*root, combinationMirror);
    prepareAndTake(root);

    // The request toggles each pattern instead of setting it. The first goes from false to true,
    // the second from true to false, and both offsets change sign (10 to -10, 11 to -11), as does
    // the first balance (-20 to 20). The fixed third pattern keeps false, 12 and -20.
    EXPECT_TRUE(processor.setControlLinkValue(boolParameter(Param::SEW_COMBINATION_MIRROR_HORIZONTAL, true), false,
                                              false, false, 2));
    // Observers hear of the combination's mirror once; the changes made to the patterns are not
    // reported one by one.
    EXPECT_EQ(calls, (std::vector<std::string>{"in value 34"}));
    EXPECT_TRUE(mirrors[0]->getValue()->getBool());
    EXPECT_FALSE(mirrors[1]->getValue()->getBool());
    EXPECT_FALSE(mirrors[2]->getValue()->getBool());
    EXPECT_EQ(offsets[0]->getValue()->getLong(), -10);
    EXPECT_EQ(offsets[1]->getValue()->getLong(), -11);
    EXPECT_EQ(offsets[2]->getValue()->getLong(), 12);
    EXPECT_EQ(balances[0]->getValue()->getLong(), 20);
    EXPECT_EQ(balances[2]->getValue()->getLong(), -20);
    // The request is carried out on the patterns and not stored: the combination's own link still
    // reads false.
    EXPECT_FALSE(combinationMirror->getValue()->getBool());
}

TEST_F(UspProcessorCombinationTest, anAddressedValueGoesOnlyToTheElementsOwnLink)
{
    const CElementRef root = makeCombination(1);
    USP::AElement& pattern = *root->getChild(0);
    const CParameterRef patternTension = floatParameter(Param::SEW_THREAD_TENSION, 1.0F, 0.0F, 10.0F);
    std::vector<std::string> linkCalls;
    CRecordingLink linkObserver(linkCalls);
    link(pattern, patternTension)->addControlLinkObserver(&linkObserver);
    prepareAndTake(root);

    const CParameterRef newTension = floatParameter(Param::SEW_THREAD_TENSION, 4.0F, 0.0F, 10.0F);
    // The segment has no link of its own, only its pattern has; no element at 0/5.
    EXPECT_FALSE(processor.setControlLinkValueAt(newTension, 0, 0, -1, true, true, false, 2));
    EXPECT_FALSE(processor.setControlLinkValueAt(newTension, 0, 5, -1, true, true, false, 2));
    EXPECT_FLOAT_EQ(patternTension->getValue()->getFloat(), 1.0F);
    EXPECT_TRUE(processor.setControlLinkValueAt(newTension, 0, -1, -1, false, false, false, 2));
    EXPECT_FLOAT_EQ(patternTension->getValue()->getFloat(), 4.0F);
    // Unchanged: the link is not told again; DEFAULT is always written.
    EXPECT_TRUE(processor.setControlLinkValueAt(newTension, 0, -1, -1, true, true, false, 2));
    EXPECT_TRUE(processor.setControlLinkValueAt(floatParameter(Param::SEW_THREAD_TENSION, 3.0F, 0.0F, 10.0F), 0, -1, -1,
                                                true, true, false, 0));
    // Reads the default layer by name, because the temp value 4.0 lies above it and is what a
    // plain getValue() would return.
    EXPECT_FLOAT_EQ(patternTension->getValue(PARI::kLayerDefault, false)->getFloat(), 3.0F);
    // Three writes succeed but the link is told twice: repeating 4.0 on the same layer adds no
    // line.
    EXPECT_EQ(linkCalls, (std::vector<std::string>{"link 14", "link 14"}));
    EXPECT_TRUE(calls.empty());

    // The very same parameter object comes back, not an equal one, so a caller who changes it
    // changes the link.
    EXPECT_EQ(processor.getControlInputParameterAt(Param::SEW_THREAD_TENSION, 0, -1, -1), patternTension);
    EXPECT_TRUE(processor.getControlInputParameterAt(Param::SEW_THREAD_TENSION, 0, 0, -1).isNull());
    // From the segment the lookup climbs to the pattern's link.
    ASSERT_TRUE(processor.moveTo(0, 0, -1));
    EXPECT_EQ(processor.getParameter(Param::SEW_THREAD_TENSION), patternTension);
}

// One move between two patterns: scopes of keys both link with other values
// change, keys only the old pattern links are left (or change back to the
// machine's link), keys only the new one links are entered; each kind in
// ascending key order, control inputs before state outputs.
TEST_F(UspProcessorCombinationTest, aMoveBetweenPatternsTellsTheScopesLeftChangedAndEntered)
{
    const CElementRef root = makeCombination(2);
    USP::AElement& first = *root->getChild(0);
    USP::AElement& second = *root->getChild(1);
    // The links cover each case of a move. Id 14 is on both patterns with different values, 12 on
    // both with the same value, 13 only on the first, and 59 only on the second. Id 316 is on the
    // first pattern and also exists as a link of the machine. The secondary ids are 26 on the
    // first and 25 on the second.
    link(first, floatParameter(Param::SEW_THREAD_TENSION, 1.0F, 0.0F, 10.0F));
    link(second, floatParameter(Param::SEW_THREAD_TENSION, 2.0F, 0.0F, 10.0F));
    link(first, floatParameter(Param::SEW_BALANCE_X, 1.0F, -5.0F, 5.0F));
    link(second, floatParameter(Param::SEW_BALANCE_X, 1.0F, -5.0F, 5.0F));
    link(first, floatParameter(Param::SEW_PRESSER_FOOT_PRESSURE, 0.5F, 0.0F, 1.0F));
    link(first, floatParameter(Param::SEW_BALANCE_Y, 0.0F, -5.0F, 5.0F));
    link(second, longParameter(Param::SEW_PATTERN_TYPE, 3));
    link(first, longParameter(Param::SEW_PATTERN_REPEAT_REMAINDER, 1), true);
    link(second, longParameter(Param::SEW_COMBINATION_REPEAT_REMAINDER, 1), true);
    prepareAndTake(root);

    // Brings the position to the first pattern. The scopes entered on the way are dropped by the
    // clear below, which leaves just the move under test.
    ASSERT_TRUE(processor.moveTo(0, -1, -1));
    calls.clear();
    ASSERT_TRUE(processor.moveTo(1, -1, -1));
    // Id 12 is absent because its value is the same on both sides. Id 316 is reported as a changed
    // scope and not as an exit, since the machine's link takes over. The final 69 is the one
    // position output that changes when the pattern index goes from 0 to 1.
    EXPECT_EQ(calls, (std::vector<std::string>{"in scope 14", "in exit 13", "in scope 316", "out exit 26",
                                               "in enter 59", "out enter 25", "out value 69"}));

    // Standing still tells nobody; leaving the combination leaves every scope.
    calls.clear();
    ASSERT_TRUE(processor.moveTo(1, -1, -1));
    EXPECT_TRUE(calls.empty());
    processor.setCombination(CElementRef());
    // The exits are exactly the ids linked by the second pattern, where the position stood, with
    // the secondary 25 after the inputs. Then the position itself is published.
    EXPECT_EQ(calls, (std::vector<std::string>{"in exit 12", "in exit 14", "in exit 59", "out exit 25", "out value 68",
                                               "out value 69", "out value 70"}));
}

TEST_F(UspProcessorCombinationTest, theElementsReachTheLinksThroughTheAdapter)
{
    const CElementRef root = makeCombination(2);
    prepareAndTake(root);
    ASSERT_TRUE(processor.moveTo(1, 0, 1));
    USP::IParameterNotifier& adapter = processor.getParameterNotifierAdapter();
    std::int32_t numbers[3] = {};
    // Writes pattern, segment and action into the three numbers, matching the position the move
    // above went to.
    EXPECT_TRUE(adapter.getCurrentPosition(numbers[0], numbers[1], numbers[2]));
    EXPECT_EQ((std::vector<std::int32_t>(numbers, numbers + 3)), (std::vector<std::int32_t>{1, 0, 1}));

    const CParameterRef range = floatParameter(Param::SEW_MACHINE_RANGE_X, 0.0F, -7.0F, 7.0F);
    // Publishes the limits alone: the list below has "in range 196" but no value line for that id.
    adapter.publishParameter(*range, true, false, 0, -1, -1, 0);
    const CParameterRef value = floatParameter(Param::SEW_PRESSER_FOOT_PRESSURE, 0.25F, 0.0F, 1.0F);
    adapter.publishParameter(*value, true, true, -1, -1, -1, 2, 0);
    // The value 3.0 is allowed by these wide limits. The range published next, -2 to 2, no longer
    // admits it, so the stored value is pulled down to 2.0, as the last check shows.
    const CParameterRef sewable = floatParameter(Param::SEW_RANGE_SEWABLE, 3.0F, -10000.0F, 10000.0F);
    adapter.publishParameter(*sewable, true, true, -1, -1, -1);
    adapter.publishStateOutputRange(*floatParameter(Param::SEW_RANGE_SEWABLE, 0.0F, -2.0F, 2.0F), true, true, -1, -1,
                                    -1);
    // Passes an id without a value; the state output observers are told that the parameter
    // changed.
    adapter.noticeId(Param::SEW_PATTERN_REPEAT_REMAINDER);
    // The first four lines come from moveTo(), because calls is not cleared after it. The other
    // five follow in the order of the adapter calls.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"out value 68", "out value 69", "out value 70", "out value 71", "in range 196",
                                        "in value 316", "out value 229", "out range 229", "out value 26"}));
    EXPECT_FLOAT_EQ(processor.getStateOutputParameter(Param::SEW_RANGE_SEWABLE)->getValue()->getFloat(), 2.0F);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(UspProcessorCombinationTest, temporaryBreaksAreFollowedOnlyWhenTheSetUpAsksForIt)
{
    for (const bool observed : {false, true}) {
        SCOPED_TRACE(observed ? "observed" : "not observed");
        // The links are prepared again for each pass, since this is where the choice to follow
        // temporary breaks is made. The combination has to be handed over afterwards.
        processor.prepareLinks(observed);
        ASSERT_TRUE(processor.setCombination(makeCombination(1)));
        ASSERT_TRUE(processor.process(false));
        calls.clear();
        for (const std::int32_t id :
             {Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END, Param::SEW_SEGMENT_TEMPORARY_BREAK_AT_END,
              Param::SEW_COMBINATION_TEMPORARY_BREAK_AT_END}) {
            const CParameterRef held = processor.getParameter(id);
            ASSERT_FALSE(held.isNull()) << id;
            // Works on a clone, so that the held parameter is changed by the request alone. Adding
            // 1 ensures that the new value differs; an equal one would not be a change to report.
            CParameterRef changed(held->clone());
            changed->setLong(held->getValue()->getLong() + 1);
            // Only the link is told; the processor passes it on.
            ASSERT_TRUE(processor.setControlLinkValue(changed, false, true, false, 2));
        }
        // The ids appear in the order the loop sets them: pattern 107, segment 105, combination
        // 106. Without following, the values are set all the same but no line appears.
        EXPECT_EQ(calls, observed ? (std::vector<std::string>{"in value 107", "in value 105", "in value 106"})
                                  : std::vector<std::string>{});
    }
}

TEST_F(UspProcessorCombinationTest, savingTheLayerCopiesTempToUserThroughTheTree)
{
    // Without a combination there is no tree to save, and the call says so by returning false.
    EXPECT_FALSE(processor.saveParameterLayerTempToUser());

    const CElementRef root = makeCombination(2);
    USP::AElement& segment = *root->getChild(1)->getChild(0);
    ASSERT_TRUE(segment.addOwnParameter(floatParameter(Param::SEW_THREAD_TENSION, 1.0F, 0.0F, 10.0F)));
    // Fetches the parameter from the element, so that the test writes to the one the element
    // actually holds.
    const CParameterRef tension = segment.findOwnParameter(Param::SEW_THREAD_TENSION);
    ASSERT_FALSE(tension.isNull());
    prepareAndTake(root);
    tension->setFloat(2.5F);
    // Saving needs a combination that was taken, but not one that was processed.
    EXPECT_TRUE(processor.saveParameterLayerTempToUser());
    // Asks for the user layer alone. The result is a pointer that may be null if the layer has no
    // value, so it is checked before it is read.
    const PARI::CVariant* user = tension->getValue(PARI::kLayerUser, false);
    ASSERT_NE(user, nullptr);
    EXPECT_FLOAT_EQ(user->getFloat(), 2.5F);
    EXPECT_TRUE(handler.lines.empty()) << ::testing::PrintToString(handler.lines);
}

TEST_F(UspProcessorCombinationTest, resettingTheLinksDropsTempUserAndTheRuntimeLimits)
{
    // No combination is taken in this test: the processor's own input links exist as soon as they
    // are prepared.
    processor.prepareLinks(false);
    const CParameterRef pressure = processor.getControlInputParameter(Param::SEW_PRESSER_FOOT_PRESSURE);
    // Fills everything the reset has to drop: 0.8 in the user layer, 0.9 in temp above it and a
    // runtime maximum of 0.95. Afterwards the default of 0.5 must show through, which requires
    // both layers to be gone.
    pressure->setUserFloat(0.8F);
    pressure->setFloat(0.9F);
    pressure->setRuntimeMax(new CVariant(0.95F));
    calls.clear();
    processor.resetControlInputLinks();
    EXPECT_FLOAT_EQ(pressure->getValue()->getFloat(), 0.5F);
    EXPECT_FALSE(pressure->hasRuntimeLimit());
    PARI::CParamIdKeySet keys;
    // The expected calls are built from the linked ids instead of a fixed list, so the test holds
    // when links are added. It demands one line per linked input in the order of the key set,
    // including inputs whose value did not change.
    processor.acquireLinkedInputKeys(keys);
    std::vector<std::int32_t> ids;
    keys.toVector(ids);
    std::vector<std::string> expected;
    for (const std::int32_t id : ids) {
        expected.push_back("in value " + std::to_string(id));
    }
    EXPECT_EQ(calls, expected);
}

}  // namespace
