// The operations registry with its in- and out-operations: bindings and dispatch, the generic write and increment,
// the element index's publications and the pattern and segment selection, against a recording controller and a
// processor that answers from tables.
#include "SWC/CInOpPatternRewind.h"
#include "SWC/CInOpSegmentChange.h"
#include "SWC/COutOpElementIndex.h"
#include "SWC/CSWCHelper.h"
#include "SWC/CSwcCombinationStarter.h"
#include "SWC/CSwcFunctionChainSecuring.h"
#include "SWC/CSwcLMSUpdater.h"
#include "SWC/CSwcOperations.h"
#include "SWC/ControllerParts.h"
#include "SWC/SwcParamIds.h"
#include "USP/CUniversalSewingProcessor.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameterObserverRegistry.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"
#include "support/MessageThreadsFixture.h"

#include "CLockedTraceRecorder.h"
#include "CSwcControllerStub.h"
#include "SwcOperationsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace swcopstest;
using namespace SWC::Param;

// The pattern index as the processor publishes it: -1 up to the combination's last pattern.
PARI::CParameterRef patternIndex(std::int32_t value, std::int32_t last)
{
    // After the id, makeParameter takes the value, the minimum and the maximum, in that order.
    // patternIndex(2, 3) therefore stands for a combination with the patterns 0 to 3 whose current
    // pattern is 2, while the lower bound -1 lies one below the first real pattern.
    return makeParameter(SEW_ELEMENT_PATTERN_INDEX, new PARI::CVariant(value), new PARI::CVariant(-1),
                         new PARI::CVariant(last));
}

// Registry

// The segment index as the processor publishes it: -1 up to the current pattern's last segment.
PARI::CParameterRef segmentIndex(std::int32_t value, std::int32_t last)
{
    // The bounds are built like those of the pattern index: segmentIndex(0, 2) describes a pattern
    // with the three segments 0, 1 and 2, with segment 0 current. The range check in the segment
    // selection reads these bounds, so they decide which requests are refused.
    return makeParameter(SEW_ELEMENT_SEGMENT_INDEX, new PARI::CVariant(value), new PARI::CVariant(-1),
                         new PARI::CVariant(last));
}

// Looking up an id without a binding of its own yields the generic operation rather than null,
// which is why the dispatch needs no check for a missing entry.
TEST_F(SwcOperationsTest, dispatch_anUnboundIdReachesTheGenericOutOperation_whichPublishesIt)
{
    for (std::int32_t id : {SEW_PATTERN_OVERALL_WIDTH, kUnboundFloatId}) {
        EXPECT_EQ(operations().findOutOperation(id), operations().getGenericOutOperation()) << id;
        // The change handler fetches the value from the processor's links, so the entry has to
        // exist before the event. Without it the event would publish nothing.
        m_processor.links[id] = makeParameter(id, new PARI::CVariant(12.5F));
        run([&] { operations().onCLChangeValue(id); });
        // The expected texts show two decimals from 10 upwards and three below, so 12.5 reads
        // "12.50" here while 0.5 reads "0.500" in a later test.
        EXPECT_EQ(m_calls.take(), Lines{"publish " + std::to_string(id) + "=12.50"}) << id;
    }
    // The four element indices share their own out-operation; the generic one serves none of them.
    SWC::COutOperation* index = operations().findOutOperation(SEW_ELEMENT_COMBINATION_INDEX);
    // The cast proves the type once; the loop below then compares pointers, which proves that the
    // other three ids share this very object and not merely its class. The object can therefore
    // keep state across the indices, such as the repetition count that starts again when another
    // index is reported.
    EXPECT_NE(dynamic_cast<SWC::COutOpElementIndex*>(index), nullptr);
    for (std::int32_t id : {SEW_ELEMENT_PATTERN_INDEX, SEW_ELEMENT_SEGMENT_INDEX, SEW_ELEMENT_ACTION_INDEX}) {
        EXPECT_EQ(operations().findOutOperation(id), index) << id;
    }
    EXPECT_NE(operations().findOutOperation(SEW_MAX_SPEED), operations().getGenericOutOperation());
    EXPECT_TRUE(assertions().empty()) << "no id is bound twice";
}

// Requests for a change and broadcasts of a changed value go through two separate registries, so
// an id can have observers in one and none in the other. Thread tension has two in the requests
// and none in the broadcasts.
TEST_F(SwcOperationsTest, bindings_securingIdHasTwoObservers_threadTensionHasItsOwnAheadOfTheGeneric)
{
    PARI::CParameterObserverRegistry& requests = operations().getChangeRequests();
    // One of these two is the single-mode securing: once it is detached, a single observer is left
    // for the id.
    EXPECT_EQ(requests.countObservers(SEW_INSERT_SECURING_STITCHES), 2U);
    EXPECT_EQ(requests.countObservers(SEW_THREAD_TENSION), 2U);
    EXPECT_EQ(requests.countObservers(SEW_PATTERN_CUTTING_SPACE_WIDTH), 2U);
    EXPECT_EQ(requests.countObservers(SEW_ELEMENT_PATTERN_INDEX), 1U);
    EXPECT_EQ(operations().getParameterChanged().countObservers(VXK_ALLOWED_NEEDLE_BAR_RANGE), 1U);
    EXPECT_EQ(operations().getParameterChanged().countObservers(SEW_THREAD_TENSION), 0U);
    // Detached and attached again by the securing parts.
    run([&] {
        // The first call finds the binding and removes it, so the second answers false. Attaching
        // again has to bring the count back to exactly 2; a higher count would mean that a binding
        // had been doubled.
        EXPECT_TRUE(operations().detachFunctionChainSecuring());
        EXPECT_FALSE(operations().detachFunctionChainSecuring());
        operations().attachFunctionChainSecuring();
    });
    EXPECT_EQ(requests.countObservers(SEW_INSERT_SECURING_STITCHES), 2U);
}

TEST_F(SwcOperationsTest, registerGeneric_anEmptySetIsTrueAndChangesNothing_aSetBindsAndUnbindsEachId)
{
    PARI::CRwParamSet empty;
    PARI::CRwParamSet set;
    set.insertParameter(longParameter(SEW_SKIP_STITCHES_COUNT, 1));
    set.insertParameter(longParameter(kVxkModel, 3));
    run([&] {
        EXPECT_TRUE(operations().registerGenericInOperations(empty));
        // The zero before registering shows that the empty set bound nothing, and that the one
        // observer counted afterwards comes from the set.
        EXPECT_EQ(operations().getChangeRequests().countObservers(kVxkModel), 0U);
        EXPECT_TRUE(operations().registerGenericInOperations(set));
        EXPECT_EQ(operations().getChangeRequests().countObservers(kVxkModel), 1U);
        EXPECT_EQ(operations().getChangeRequests().countObservers(SEW_SKIP_STITCHES_COUNT), 1U);
        EXPECT_TRUE(operations().unregisterGenericInOperations(set));
        EXPECT_EQ(operations().getChangeRequests().countObservers(kVxkModel), 0U);
        // Nothing left to remove: false, the rest is still done.
        EXPECT_FALSE(operations().unregisterGenericInOperations(set));
    });
}

// The return value tells only whether something was attached. The publication does not depend on
// it: the second call answers false and still publishes the id, which is why two identical lines
// are expected.
TEST_F(SwcOperationsTest, detachSingleModeSecuring_answersWhetherItWasAttached_andPublishesTheIdWithoutValue)
{
    run([&] {
        EXPECT_TRUE(operations().detachSingleModeSecuring());
        EXPECT_FALSE(operations().detachSingleModeSecuring());
    });
    EXPECT_EQ(m_calls.take(), (Lines{"publish 56=-", "publish 56=-"}));
    EXPECT_EQ(operations().getChangeRequests().countObservers(SEW_INSERT_SECURING_STITCHES), 1U);
    run([&] { operations().attachSingleModeSecuring(); });
    EXPECT_EQ(operations().getChangeRequests().countObservers(SEW_INSERT_SECURING_STITCHES), 2U);
}

// Switching on is idempotent and not counted: after two calls with true, a single call with false
// takes the observers away again. A reference count would leave one behind here.
TEST_F(SwcOperationsTest, observeTieUpAndZrg_twiceRegistersOncePerId_offRemoves)
{
    PARI::CParameterObserverRegistry& broadcasts = operations().getParameterChanged();
    run([&] {
        operations().observeTieUpStitches(true);
        operations().observeTieUpStitches(true);
    });
    EXPECT_EQ(broadcasts.countObservers(VXK_TIE_UP_STITCHES), 1U);
    EXPECT_EQ(broadcasts.countObservers(SEW_TIE_UP_STITCHES), 1U);
    run([&] { operations().observeTieUpStitches(false); });
    EXPECT_EQ(broadcasts.countObservers(VXK_TIE_UP_STITCHES), 0U);
    EXPECT_EQ(broadcasts.countObservers(SEW_TIE_UP_STITCHES), 0U);

    PARI::CParameterObserverRegistry& requests = operations().getChangeRequests();
    // Switching off first gives a known start at zero, whatever was bound before. The single
    // observer after two calls with true then has to come from those calls.
    run([&] { operations().observeZrgSecuringStitches(false); });
    EXPECT_EQ(requests.countObservers(ZRG_INSERT_SECURING_STITCHES), 0U);
    run([&] {
        operations().observeZrgSecuringStitches(true);
        operations().observeZrgSecuringStitches(true);
    });
    EXPECT_EQ(requests.countObservers(ZRG_INSERT_SECURING_STITCHES), 1U);
}

// Three modes are translated on the way: 3 is written as 2, 1 as 5 and 7 as 6, each after a
// restart of the combination. Modes 4 and 0 pass through unchanged and cause no restart. The
// restart comes before the write in each translated case.
TEST_F(SwcOperationsTest, restoreLengthControlMode_aReplayRestartsAndBecomesItsRecording_othersAreWrittenUnchanged)
{
    const std::pair<std::int32_t, Lines> cases[] = {
        {3, {"restartCombination 1", "set 82=2 forced layer 2"}},
        {1, {"restartCombination 1", "set 82=5 forced layer 2"}},
        {7, {"restartCombination 1", "set 82=6 forced layer 2"}},
        {4, {"set 82=4 forced layer 2"}},
        {0, {"set 82=0 forced layer 2"}},
    };
    for (const auto& [mode, expected] : cases) {
        // The init capture gives the lambda a variable of its own, because a structured binding
        // cannot be captured directly by a lambda before C++20.
        run([&, mode = mode] { operations().restoreLengthControlMode(mode); });
        EXPECT_EQ(m_calls.take(), expected) << mode;
    }
}

TEST_F(SwcOperationsTest, parameterObservation_onTwiceMakesOneReceiver_offStopsIt)
{
    PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender sender;
    run([&] {
        operations().enableParameterObservation(true);
        operations().enableParameterObservation(true);
    });
    // Drops whatever switching the observation on has recorded, so that the next take holds only
    // the effect of the message.
    m_calls.take();
    // The sender answers whether somebody received the message, which is how the test sees the
    // receiver come and go. That the request is then written once, not twice, shows that the
    // second enable added no further receiver.
    EXPECT_TRUE(sender.sendMsgPARChangeParameter(SEW_PATTERN_REPEAT_COUNT, 12));
    settle();
    EXPECT_EQ(m_calls.take(), Lines{"set 23=12 layer 2"});

    run([&] { operations().enableParameterObservation(false); });
    EXPECT_FALSE(sender.sendMsgPARChangeParameter(SEW_PATTERN_REPEAT_COUNT, 13));
    settle();
    EXPECT_EQ(m_calls.take(), Lines{});
}

TEST_F(SwcOperationsTest, addOutOperation_aSecondBindingWritesItsLineAndAsserts_theFirstStays)
{
    TCSI::Channel::SWC.setCurrentLevel(TCSI::kError);
    SWC::COutOperation* first = operations().findOutOperation(SEW_MAX_SPEED);
    // The operation of another id serves as the competitor. The comparison below is meaningful
    // only as long as the two ids have different operations; with a shared one, a replaced binding
    // would look the same as a kept one.
    SWC::COutOperation* other = operations().findOutOperation(SEW_SCALE_X);
    run([&] { operations().addOutOperation(SEW_MAX_SPEED, other); });
    EXPECT_EQ(operations().findOutOperation(SEW_MAX_SPEED), first);
    EXPECT_EQ(assertionsAt("CSwcOperations", 803), 1U);
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::SWC, TCSI::kError, "CSwcOperations::addOutOperation( SEW_MAX_SPEED )"),
              1U);
    clearAssertions();
}

// The same length of 4.0 arrives in each round once as a request and once as a broadcast. Of three
// rounds, the first two serve to find the segment, and the third adds its broadcast to the stored
// length: 10.0 + 4.0 = 14.00. Had the requests been added as well, the total or the number of
// lines would differ.
TEST_F(SwcOperationsTest, deliver_handsTheLengthToItsObserver_asChangeOrIncrement_whichTheUpdaterTakesWhileRecording)
{
    m_processor.links[SEW_LMS_CURRENT_LENGTH] = makeParameter(SEW_LMS_CURRENT_LENGTH, new PARI::CVariant(10.0F));
    run([&] {
        SWC::CSwcLMSUpdater::getInstance()->activateLms();
        SWC::CSwcLMSUpdater::getInstance()->enterRecordableSegment();
    });
    // The first two lengths find the segment; a change request is never added.
    for (int i = 0; i < 3; ++i) {
        run([&] {
            operations().deliverChangeRequest(makeParameter(SEW_LMS_CURRENT_LENGTH, new PARI::CVariant(4.0F)));
            operations().deliverParameterChanged(makeParameter(SEW_LMS_CURRENT_LENGTH, new PARI::CVariant(4.0F)));
        });
    }
    EXPECT_EQ(m_calls.take(), (Lines{"set 118=14.00 at layer 2"}));
}

// In-operations

TEST_F(SwcOperationsTest, generic_aRequestOnlyItObservesIsWrittenUnchangedAsTempAtTheCurrentElement)
{
    // The request enters through the registry and not through the operation itself, so this covers
    // the binding of the id as well as the write. The missing word "forced" sets this write apart
    // from those of the length control mode and the stitch counter.
    run([&] {
        operations().getChangeRequests().notifyChangeRequest(makeParameter(SEW_BALANCE_X, new PARI::CVariant(0.5F)));
    });
    EXPECT_EQ(m_calls.take(), Lines{"set 12=0.500 layer 2"});
}

TEST_F(SwcOperationsTest, increment_addsInSinglePrecision_limitedByMaximumThenMinimum)
{
    // One increment on a stored value of 9.0; a bound left empty is passed as null and does not
    // limit the sum.
    struct SCase {
        std::optional<float> max;
        std::optional<float> min;
        float increment;
        const char* written;
    };
    // The sums are 9 + 3 = 12, cut to the maximum 10; the same 12 without bounds, written as it
    // is; and 9 - 20 = -11, raised to the minimum 0.
    const SCase cases[] = {
        {10.0F, std::nullopt, 3.0F, "set 12=10.00 layer 2"},
        {std::nullopt, std::nullopt, 3.0F, "set 12=12.00 layer 2"},
        {10.0F, 0.0F, -20.0F, "set 12=0.000 layer 2"},
    };
    for (const SCase& c : cases) {
        m_processor.links[SEW_BALANCE_X] = makeParameter(SEW_BALANCE_X, new PARI::CVariant(9.0F),
                                                         c.min.has_value() ? new PARI::CVariant(*c.min) : nullptr,
                                                         c.max.has_value() ? new PARI::CVariant(*c.max) : nullptr);
        run([&] {
            in(EIn::Generic).onParameterChanged(makeParameter(SEW_BALANCE_X, new PARI::CVariant(c.increment)));
        });
        EXPECT_EQ(m_calls.take(), Lines{c.written});
    }
    // Without a value the combination's copy goes back unchanged; without the id nothing.
    run([&] { in(EIn::Generic).onParameterChanged(makeParameter(SEW_BALANCE_X)); });
    // The link was set up with 9.0 for the last case, yet 0.000 goes back. The limited result of
    // that case has thus replaced the stored value, and this step depends on running directly
    // after the loop.
    EXPECT_EQ(m_calls.take(), Lines{"set 12=0.000 layer 2"});
    run([&] { in(EIn::Generic).onParameterChanged(makeParameter(SEW_BALANCE_Y, new PARI::CVariant(1.0F))); });
    EXPECT_EQ(m_calls.take(), Lines{});
}

TEST_F(SwcOperationsTest, changeWhileRunning_singleModeFollowsTheAllowedNeedleBarRange_stoppedAlways)
{
    // One combination of machine state, mode and published range. An empty optional means that no
    // range was published at all, which differs from a published vector without entries.
    struct SCase {
        bool running;
        bool combination;
        std::optional<PARI::CVariant::DoubleVector> range;
        bool allowed;
    };
    // While running in single mode, a range of one or two entries allows the change, and so does a
    // range that was never published. Three entries or an empty vector forbid it. In combination
    // mode even a single entry does not help, and at standstill neither the mode nor the range
    // matters.
    const SCase cases[] = {
        {true, false, PARI::CVariant::DoubleVector{-4.5}, true},
        {true, false, PARI::CVariant::DoubleVector{-4.5, 4.5}, true},
        {true, false, PARI::CVariant::DoubleVector{-4.5, 0.0, 4.5}, false},
        {true, false, PARI::CVariant::DoubleVector{}, false},
        {true, false, std::nullopt, true},
        {true, true, PARI::CVariant::DoubleVector{-4.5}, false},
        {false, true, PARI::CVariant::DoubleVector{-4.5, 0.0, 4.5}, true},
        {false, false, PARI::CVariant::DoubleVector{-4.5, 0.0, 4.5}, true},
    };
    for (const SCase& c : cases) {
        // The table is a singleton that keeps its values between the cases. Without the release,
        // the case without a range would still see the empty vector of the case before it and
        // expect the wrong answer.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        if (c.range.has_value()) {
            PARI::CCurrentValueTable::getInstance().store(
                makeParameter(VXK_ALLOWED_NEEDLE_BAR_RANGE, new PARI::CVariant(*c.range)));
        }
        m_controller.running = c.running;
        m_controller.combinationMode = c.combination;
        // Starting from the opposite of the expected answer makes the check fail if the lambda
        // does not run or leaves the result untouched.
        bool allowed = !c.allowed;
        run([&] { allowed = in(EIn::OffsetX).isChangeAllowedWhileRunning(); });
        // 99 stands in the failure text for a range that was not published, to tell it from a
        // published one of size 0.
        EXPECT_EQ(allowed, c.allowed) << c.running << c.combination << (c.range ? c.range->size() : 99U);
    }
}

// Three outcomes are run through in turn on the same chain: already inserting, free to start, and
// not in sewing mode. The element index 2 set up here comes back in the prime and start lines,
// which shows that the chain starts at the current combination element.
TEST_F(SwcOperationsTest, startSecuringChain_insertingAlreadyCancelsAndAnswersFalse_otherwisePrimesAndStarts)
{
    CRecordingChain chain(m_calls, &m_controller);
    PARI::CRwParamSet set;
    m_processor.place[0] = 2;
    m_processor.links[SEW_INSERT_SECURING_STITCHES] =
        makeParameter(SEW_INSERT_SECURING_STITCHES, new PARI::CVariant(true));
    bool started = true;
    run([&] { started = in(EIn::Generic).startSecuringChain(&chain, set, true); });
    EXPECT_FALSE(started);
    EXPECT_EQ(m_calls.take(), (Lines{"chain.parameters", "cancelChains", "chain.cancel"}));

    // With the value gone from the links, the same call takes the other path. The single-mode
    // securing is detached before the chain is primed, and the chain starts last.
    m_processor.links.erase(SEW_INSERT_SECURING_STITCHES);
    run([&] { started = in(EIn::Generic).startSecuringChain(&chain, set, true); });
    EXPECT_TRUE(started);
    EXPECT_EQ(m_calls.take(), (Lines{"chain.parameters", "detachSingleMode", "chain.prime 2 1", "chain.start 2"}));

    // Outside sewing mode the call ends before the chain is even asked for its parameters, so
    // there is no "chain.parameters" line as there was in the two runs before.
    m_controller.sewingMode = false;
    run([&] { started = in(EIn::Generic).startSecuringChain(&chain, set, true); });
    EXPECT_FALSE(started);
    EXPECT_EQ(m_calls.take(), Lines{});
}

TEST_F(SwcOperationsTest, resetNeedlePositionCorrection_onlyWhileTheMachineStands)
{
    run([&] { in(EIn::Generic).resetNeedlePositionCorrection(); });
    m_controller.running = true;
    // Both calls share one take at the end. The single expected line therefore belongs to the
    // first call, and this one has added nothing.
    run([&] { in(EIn::Generic).resetNeedlePositionCorrection(); });
    EXPECT_EQ(m_calls.take(), Lines{"needleCorrected 0"});
}

// Out-operations

TEST_F(SwcOperationsTest, exitScope_publishesTheIdWithoutValueEvenIfNeverPublished_aControlLinkAlsoDeactivates)
{
    // Neither id was published before, yet both end with an empty publication. The order for a
    // control link is to deactivate first and publish afterwards; the other exit has no activation
    // line at all.
    run([&] {
        operations().onCLExitScope(SEW_BALANCE_Y);
        operations().onSOExitScope(SEW_PATTERN_OVERALL_WIDTH);
    });
    // `SEW_BALANCE_Y` changes the picture: the stitch and the snapshot follow first.
    EXPECT_EQ(m_calls.take(),
              (Lines{"currentStitch 13 0", "snapshot at 0", "activate 13 0", "publish 13=-", "publish 553=-"}));
    // Entering fetches and publishes, and activates whether or not the processor reports the id.
    m_processor.links[SEW_BALANCE_Y] = makeParameter(SEW_BALANCE_Y, new PARI::CVariant(1.0F));
    // Entering reverses that order: the value is published first and the link is activated after
    // it. The second id is missing from the links, so its publication drops out while the
    // activation still takes place.
    run([&] {
        operations().onCLEnterScope(SEW_BALANCE_Y);
        operations().onCLEnterScope(SEW_DISTORTION_Y);
    });
    EXPECT_EQ(m_calls.take(), (Lines{"currentStitch 13 0", "snapshot at 0", "publish 13=1.000", "activate 13 1",
                                     "currentStitch 618 0", "snapshot at 0", "activate 618 1"}));
}

TEST_F(SwcOperationsTest, change_thatTheProcessorDoesNotReport_publishesNothing)
{
    // Neither the links nor the outputs hold these ids. The last call enters a scope without
    // leaving any trace, unlike a control link, which is activated even for an id that the
    // processor does not report.
    run([&] {
        operations().onCLChangeValue(SEW_COMBINATION_THREAD_TENSION_OFFSET);
        operations().onCLChangeRange(SEW_COMBINATION_THREAD_TENSION_OFFSET);
        operations().onSOChangeValue(SEW_PATTERN_OVERALL_WIDTH);
        operations().onSOEnterScope(SEW_PATTERN_OVERALL_WIDTH);
    });
    EXPECT_EQ(m_calls.take(), Lines{});
}

TEST_F(SwcOperationsTest, elementIndex_actionsZeroCountTheRepetitionsOfTheSegment_aRepeatedZeroIsTheMax)
{
    // Running keeps the current stitch and the snapshot out of the expected lines, which at
    // standstill follow an index report.
    m_controller.running = true;
    EXPECT_EQ(report(SEW_ELEMENT_SEGMENT_INDEX, 3),
              (Lines{"publish 439=unknown", "publish 250=0 [0,10000]", "publish 70=3 [0,9999]"}));
    // The first return to action 0 raises the repetition count from 0 to 1 and publishes a plain
    // 0. Action 1 leaves the count alone. Reporting a segment set the count back to 0 before, so
    // the numbers 1, 2 and 3 in this test count the zeros since then.
    EXPECT_EQ(report(SEW_ELEMENT_ACTION_INDEX, 0), (Lines{"publish 250=1 [0,10000]", "publish 71=0 [0,9999]"}));
    EXPECT_EQ(report(SEW_ELEMENT_ACTION_INDEX, 1), (Lines{"publish 250=1 [0,10000]", "publish 71=1 [0,9999]"}));
    // The segment is the same as at the last return to 0: the index is published as the range's end.
    EXPECT_EQ(report(SEW_ELEMENT_ACTION_INDEX, 0), (Lines{"publish 250=2 [0,10000]", "publish 71=9999 [0,9999]"}));
    m_processor.outputs[SEW_ELEMENT_ACTION_INDEX] =
        makeParameter(SEW_ELEMENT_ACTION_INDEX, new PARI::CVariant(0), new PARI::CVariant(-2), new PARI::CVariant(7));
    // The processor now gives the range -2 to 7. The published range starts at 0 all the same but
    // takes over the 7 as its end, so the repeated zero appears as 7 instead of 9999.
    run([&] { operations().onSOChangeValue(SEW_ELEMENT_ACTION_INDEX); });
    EXPECT_EQ(m_calls.take(), (Lines{"publish 250=3 [0,10000]", "publish 71=7 [0,7]"}));
}

TEST_F(SwcOperationsTest, elementIndex_aTitleIsPublishedOncePerNewIndex_whileStoppedTheStitchAndSnapshotFollow)
{
    // This place comes back as the number in "snapshot at 1", whereas the reported index 2 shows
    // up in the publications alone.
    m_processor.place[0] = 1;
    EXPECT_EQ(report(SEW_ELEMENT_COMBINATION_INDEX, 2),
              (Lines{"publish 437=Seam", "publish 250=0 [0,10000]", "publish 68=2 [0,9999]", "currentStitch -1 0",
                     "snapshot at 1"}));
    // The index is the same as before, so the title line drops out. The reset of the repetition
    // count, the index itself, the stitch and the snapshot are repeated, so a report of a known
    // index is not ignored.
    EXPECT_EQ(report(SEW_ELEMENT_COMBINATION_INDEX, 2),
              (Lines{"publish 250=0 [0,10000]", "publish 68=2 [0,9999]", "currentStitch -1 0", "snapshot at 1"}));
    m_controller.running = true;
    EXPECT_EQ(report(SEW_ELEMENT_PATTERN_INDEX, 1),
              (Lines{"publish 438=Straight", "publish 250=0 [0,10000]", "publish 69=1 [0,9999]"}));
    // A report without value publishes the parameter built before again.
    m_processor.outputs[SEW_ELEMENT_PATTERN_INDEX] = makeParameter(SEW_ELEMENT_PATTERN_INDEX);
    // Without a value there is nothing to compare or count, so both the title and the repetition
    // count are skipped and index 1 goes out again with its old range.
    run([&] { operations().onSOChangeValue(SEW_ELEMENT_PATTERN_INDEX); });
    EXPECT_EQ(m_calls.take(), Lines{"publish 69=1 [0,9999]"});
}

TEST_F(SwcOperationsTest, elementIndex_scopeEventsPublishThePointerThenTheControlLinkDefault)
{
    // The index comes through the events of the other kind, yet it is activated and deactivated
    // like a control link, with the pointer published ahead of that. Entering has no publication
    // because the processor reports no segment index here.
    run([&] {
        operations().onSOExitScope(SEW_ELEMENT_SEGMENT_INDEX);
        operations().onSOEnterScope(SEW_ELEMENT_SEGMENT_INDEX);
    });
    EXPECT_EQ(m_calls.take(), (Lines{"pointer 0", "activate 70 0", "publish 70=-", "pointer 0", "activate 70 1"}));
}

// The pattern has three segments and the sibling index selects one of them, so the published range
// shrinks to [0,0]. A rewind is needed only when the selected segment is not the current one.
TEST_F(SwcOperationsTest, elementIndex_siblingSelectionRewindsToTheSiblingSegment_mirroredFromTheEnd)
{
    m_controller.running = true;
    m_processor.place[0] = 4;
    m_processor.place[1] = 0;
    m_processor.counts[1] = 3;
    m_processor.links[SEW_PATTERN_SIBLING_INDEX] =
        makeParameter(SEW_PATTERN_SIBLING_INDEX, new PARI::CVariant(2), new PARI::CVariant(0), new PARI::CVariant(2));
    // The current segment is 0 and the sibling index is 2, so the processor is rewound within
    // element 4 to segment 2.
    EXPECT_EQ(report(SEW_ELEMENT_SEGMENT_INDEX, 0),
              (Lines{"publish 250=0 [0,10000]", "publish 70=0 [0,0]", "rewind 4 2 -1"}));
    m_processor.links[SEW_PATTERN_MIRROR_VERTICAL] =
        makeParameter(SEW_PATTERN_MIRROR_VERTICAL, new PARI::CVariant(true));
    // Mirrored, the sibling is counted from the end: 3 - 1 - 2 = 0. That is already the current
    // segment, so no rewind follows although the sibling index itself has not changed.
    EXPECT_EQ(report(SEW_ELEMENT_SEGMENT_INDEX, 0), (Lines{"publish 250=0 [0,10000]", "publish 70=0 [0,0]"}));
    m_processor.links[SEW_ZOOM_X] = makeParameter(SEW_ZOOM_X, new PARI::CVariant(1.0F));
    // Once the horizontal zoom is reported, the sibling treatment ends: the range is the usual
    // [0,9999] again, and no rewind is requested.
    EXPECT_EQ(report(SEW_ELEMENT_SEGMENT_INDEX, 0), (Lines{"publish 250=0 [0,10000]", "publish 70=0 [0,9999]"}));
}

// Selection

TEST_F(SwcOperationsTest, segmentChange_onTheLastSegmentRestartsAtSegmentZero)
{
    m_processor.place[0] = 1;
    m_processor.place[1] = 2;
    m_processor.counts[1] = 3;
    // A restart line names the pattern, the segment, a third place that stays at -1 here, and
    // whether the restart belongs to counting down. Segment 2 is the last of three, so its
    // successor 3 wraps round to 0; from segment 1 the advance goes to 2 in the normal way.
    run([&] { dynamic_cast<SWC::CInOpSegmentChange&>(in(EIn::SegmentChange)).advanceSegment(false); });
    EXPECT_EQ(m_calls.take(), Lines{"restartAt 1 0 -1 0"});
    m_processor.place[1] = 1;
    run([&] { dynamic_cast<SWC::CInOpSegmentChange&>(in(EIn::SegmentChange)).advanceSegment(false); });
    EXPECT_EQ(m_calls.take(), Lines{"restartAt 1 2 -1 0"});
}

TEST_F(SwcOperationsTest, segmentChange_dependsOnTheLengthControlMode)
{
    // One request for a segment change: the length control mode, whether the machine runs, the
    // number of actions in the segment and the calls that have to follow.
    struct SCase {
        std::int32_t mode;
        bool running;
        std::int32_t actions;
        Lines calls;
    };
    // Modes 1, 3 and 7 ignore the request altogether. In the recording modes the counter goes from
    // 10 to 9 and the restart carries the count-down mark 1; in the manual mode 4 the counter
    // stays untouched and the mark is 0. While running, a segment of two actions still advances,
    // but one of three or five gets only the written change.
    const SCase cases[] = {
        {1, false, 3, {}},
        {3, false, 1, {}},
        {7, true, 2, {}},
        // Recording: the change is written, short segments advance counting down.
        {5, false, 3, {"set 20=1 layer 2", "set 63=9 forced layer 2", "restartAt 0 1 -1 1"}},
        {5, true, 3, {"set 20=1 layer 2"}},
        {2, true, 2, {"set 20=1 layer 2", "set 63=9 forced layer 2", "restartAt 0 1 -1 1"}},
        // Manual: standing it advances at once; running without a break at the end only short segments.
        {4, false, 5, {"restartAt 0 1 -1 0"}},
        {4, true, 5, {"set 20=1 layer 2"}},
        {4, true, 2, {"set 20=1 layer 2", "restartAt 0 1 -1 0"}},
    };
    m_processor.counts[1] = 4;
    m_processor.place[2] = 1;
    for (const SCase& c : cases) {
        // Starting from empty links keeps the change flag and the counter written by one case from
        // reaching the next. The restarts are recorded without moving the place, so each advancing
        // case starts from segment 0 and asks for segment 1.
        m_processor.links.clear();
        m_processor.links[SEW_LENGTH_CONTROL_MODE] = longParameter(SEW_LENGTH_CONTROL_MODE, c.mode);
        m_processor.links[SEW_STITCH_COUNTER_AMOUNT] = longParameter(SEW_STITCH_COUNTER_AMOUNT, 10);
        m_processor.counts[2] = c.actions;
        m_controller.running = c.running;
        run([&] { in(EIn::SegmentChange).execute(); });
        EXPECT_EQ(m_calls.take(), c.calls) << c.mode << " " << c.running << " " << c.actions;
    }
}

TEST_F(SwcOperationsTest, segmentChange_withoutLengthControlAndWithoutWidth_advancesWithoutWritingTheChange)
{
    m_processor.counts[1] = 2;
    m_processor.counts[2] = 5;
    m_processor.links[SEW_SCALE_X] = makeParameter(SEW_SCALE_X, new PARI::CVariant(0.0F));
    // A horizontal scale of 0 leaves the pattern without width, and the segment advances at once
    // although it has five actions. With scale 1 the same standing machine only gets the change
    // written, because no length control mode is set that would advance it.
    run([&] { in(EIn::SegmentChange).execute(); });
    EXPECT_EQ(m_calls.take(), Lines{"restartAt 0 1 -1 0"});
    m_processor.links[SEW_SCALE_X] = makeParameter(SEW_SCALE_X, new PARI::CVariant(1.0F));
    run([&] { in(EIn::SegmentChange).execute(); });
    EXPECT_EQ(m_calls.take(), Lines{"set 20=1 layer 2"});
    // Without processor nothing at all.
    m_controller.processor = nullptr;
    run([&] { in(EIn::SegmentChange).execute(); });
    EXPECT_EQ(m_calls.take(), Lines{});
}

TEST_F(SwcOperationsTest, countDown_neverStoresBelowOne_exceptOnTheFirstActionOfALongSegment)
{
    // One step of counting down: the stored amount, the size of the pattern and of the segment,
    // the current action, and whether the machine runs and the getter is active.
    struct SCase {
        std::int32_t amount;
        std::int32_t segments;
        std::int32_t actions;
        std::int32_t action;
        bool running;
        bool getter;
        Lines calls;
    };
    // Without an active getter the amount drops by 1, as in 10 to 9. With it, the long segment
    // goes from 10 to 8, and the segment of two actions in a pattern of three from 10 to 7.
    // Amounts of 1 and 2 would fall below 1 and are stored as 1. The last case stands on action 0
    // of five: there 0 - 1 = -1 is kept, and a mark is set in place of the restart.
    const SCase cases[] = {
        {10, 3, 2, 1, false, true, {"set 63=7 forced layer 2", "restartAt 0 1 -1 1"}},
        {10, 2, 2, 1, false, false, {"set 63=9 forced layer 2", "restartAt 0 1 -1 1"}},
        {2, 3, 1, 0, false, true, {"set 63=1 forced layer 2", "restartAt 0 1 -1 1"}},
        {1, 3, 5, 2, true, false, {"set 63=1 forced layer 2", "restartAt 0 1 -1 1"}},
        {10, 3, 5, 2, false, true, {"set 63=8 forced layer 2", "restartAt 0 1 -1 1"}},
        {0, 3, 5, 0, false, false, {"set 63=-1 forced layer 2", "mark"}},
    };
    for (const SCase& c : cases) {
        // The amount is set anew for each case, since the step before has written its own result
        // to the same id.
        m_processor.links[SEW_STITCH_COUNTER_AMOUNT] = longParameter(SEW_STITCH_COUNTER_AMOUNT, c.amount);
        m_processor.counts[1] = c.segments;
        m_processor.counts[2] = c.actions;
        m_processor.place[2] = c.action;
        m_controller.running = c.running;
        m_controller.getterActive = c.getter;
        run([&] { dynamic_cast<SWC::CInOpSegmentChange&>(in(EIn::SegmentChange)).advanceSegment(true); });
        EXPECT_EQ(m_calls.take(), c.calls) << c.amount << " " << c.actions << " " << c.action;
    }
}

TEST_F(SwcOperationsTest, selection_patternAndSegmentRestartTheStarter_repeatCountsAreWrittenUnchanged)
{
    // The published indices supply both the valid range and the current place. Pattern 2 stays
    // published after pattern 3 is requested, which is why the segment request that follows
    // restarts at "2 1" and not at "3 1".
    m_processor.outputs[SEW_ELEMENT_PATTERN_INDEX] = patternIndex(2, 3);
    m_processor.outputs[SEW_ELEMENT_SEGMENT_INDEX] = segmentIndex(0, 1);
    run([&] {
        PARI::CParameterObserverRegistry& requests = operations().getChangeRequests();
        requests.notifyChangeRequest(longParameter(SEW_ELEMENT_PATTERN_INDEX, 3));
        requests.notifyChangeRequest(longParameter(SEW_ELEMENT_SEGMENT_INDEX, 1));
        for (std::int32_t id : {SEW_COMBINATION_REPEAT_COUNT, SEW_PATTERN_REPEAT_COUNT, SEW_SEGMENT_REPEAT_COUNT}) {
            requests.notifyChangeRequest(
                makeParameter(id, new PARI::CVariant(12), new PARI::CVariant(1), new PARI::CVariant(20)));
        }
    });
    // Selecting a pattern switches the axes on before the restart and off after it, then handles
    // the thread tension. Selecting a segment needs none of this and consists of the restart
    // alone. The three repeat counts start nothing and are simply written.
    EXPECT_EQ(m_calls.take(), (Lines{"axes 1", "restartAt 3 -1 -1 0", "axes 0", "threadTension", "restartAt 2 1 -1 0",
                                     "set 22=12 layer 2", "set 23=12 layer 2", "set 24=12 layer 2"}));
}

TEST_F(SwcOperationsTest, selectPattern_anIndexThatIsNoNumberOrNamesNoPattern_isRefusedWithALine)
{
    // A request together with the index that the processor publishes at that moment; the text
    // names the case when a check fails.
    struct SCase {
        const char* what;
        PARI::CVariant* request;
        PARI::CParameterRef published;
    };
    // The largest 32-bit value guards the range check against arithmetic: adding 1 to it would
    // overflow, so it has to be compared as it is. The text "1" is refused although it could be
    // read as a number. In the last case the published index is -1 and has no bounds, so even
    // pattern 0 is refused.
    const SCase cases[] = {
        {"beyond the last", new PARI::CVariant(4), patternIndex(0, 3)},
        {"below the first", new PARI::CVariant(-2), patternIndex(0, 3)},
        {"far beyond", new PARI::CVariant(2147483647), patternIndex(0, 3)},
        {"no number", new PARI::CVariant("1"), patternIndex(0, 3)},
        {"no combination", new PARI::CVariant(0), longParameter(SEW_ELEMENT_PATTERN_INDEX, -1)},
    };
    for (const SCase& c : cases) {
        m_processor.outputs[SEW_ELEMENT_PATTERN_INDEX] = c.published;
        run([&] { in(EIn::SelectPattern).notifyChange(makeParameter(SEW_ELEMENT_PATTERN_INDEX, c.request)); });
        EXPECT_EQ(m_calls.take(), Lines{}) << c.what;
    }
    EXPECT_EQ(
        m_trace.countLines(TCSI::Channel::SWC, TCSI::kError, "Pattern selection refused: pattern 4 is not in -1..3"),
        1U);
    // A refused request is reported by its trace line and must not raise an assertion.
    EXPECT_TRUE(assertions().empty());
    // The first and last patterns are selected.
    m_processor.outputs[SEW_ELEMENT_PATTERN_INDEX] = patternIndex(1, 3);
    for (std::int32_t pattern : {0, 3}) {
        run([&] { in(EIn::SelectPattern).notifyChange(longParameter(SEW_ELEMENT_PATTERN_INDEX, pattern)); });
        // The restart is the second line, after the one that switches the axes on. Using at()
        // rather than an index operator makes a list that is too short throw and fail the test
        // instead of reading past its end.
        EXPECT_EQ(m_calls.take().at(1), "restartAt " + std::to_string(pattern) + " -1 -1 0");
    }
}

TEST_F(SwcOperationsTest, selectSegment_anIndexThatIsNoNumberOrNamesNoSegment_isRefusedWithALine)
{
    struct SCase {
        const char* what;
        PARI::CVariant* request;
        PARI::CParameterRef published;
    };
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int,
    // so negating that literal would not give an int. Together with the highest value it covers
    // both ends, where a neighbouring number can no longer be computed.
    const SCase cases[] = {
        {"beyond the last", new PARI::CVariant(3), segmentIndex(0, 2)},
        {"below the first", new PARI::CVariant(-2), segmentIndex(0, 2)},
        {"far beyond", new PARI::CVariant(2147483647), segmentIndex(0, 2)},
        {"far below", new PARI::CVariant(-2147483647 - 1), segmentIndex(0, 2)},
        {"no number", new PARI::CVariant("1"), segmentIndex(0, 2)},
        {"no pattern", new PARI::CVariant(0), longParameter(SEW_ELEMENT_SEGMENT_INDEX, -1)},
    };
    // The segment selection takes its pattern from this output, and the 1 comes back as the first
    // number of the restart lines below.
    m_processor.outputs[SEW_ELEMENT_PATTERN_INDEX] = patternIndex(1, 3);
    for (const SCase& c : cases) {
        m_processor.outputs[SEW_ELEMENT_SEGMENT_INDEX] = c.published;
        run([&] { in(EIn::SelectSegment).notifyChange(makeParameter(SEW_ELEMENT_SEGMENT_INDEX, c.request)); });
        EXPECT_EQ(m_calls.take(), Lines{}) << c.what;
    }
    EXPECT_EQ(
        m_trace.countLines(TCSI::Channel::SWC, TCSI::kError, "Segment selection refused: segment 3 is not in -1..2"),
        1U);
    EXPECT_TRUE(assertions().empty());
    // The first and last segments of the current pattern are selected.
    m_processor.outputs[SEW_ELEMENT_SEGMENT_INDEX] = segmentIndex(1, 2);
    for (std::int32_t segment : {0, 2}) {
        run([&] { in(EIn::SelectSegment).notifyChange(longParameter(SEW_ELEMENT_SEGMENT_INDEX, segment)); });
        // The complete list is compared here, since selecting a segment leaves the axes and the
        // thread tension alone and the restart is its single line.
        EXPECT_EQ(m_calls.take(), Lines{"restartAt 1 " + std::to_string(segment) + " -1 0"});
    }
}

TEST_F(SwcOperationsTest, patternRewind_singleModeRestartsThePattern_otherStartsOnlyWriteTheirLine)
{
    TCSI::Channel::SWC.setCurrentLevel(TCSI::kError);
    // The rewind takes the mode from this processor value. The controller's own combination flag,
    // which decides about changes while running, is not set in this test.
    m_processor.links[SEW_MODE_IS_COMBINATION] = makeParameter(SEW_MODE_IS_COMBINATION, new PARI::CVariant(false));
    run([&] { in(EIn::PatternRewind).execute(); });
    EXPECT_EQ(m_calls.take(), Lines{"starter.restart 1"});
    m_processor.links[SEW_MODE_IS_COMBINATION] = makeParameter(SEW_MODE_IS_COMBINATION, new PARI::CVariant(true));
    run([&] {
        in(EIn::PatternRewind).execute();
        in(EIn::PatternRewind).notifyChange(longParameter(SEW_ELEMENT_SEGMENT_INDEX, 0));
    });
    EXPECT_EQ(m_calls.take(), Lines{});
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::SWC, TCSI::kError,
                                 "CInOpPatternRewind::notifyChange( SEW_ELEMENT_COMBINATION_INDEX )  rewind to "
                                 "CombinationStart not implemented"),
              1U);
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::SWC, TCSI::kError, "rewind to SegmentStart not implemented"), 1U);
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
