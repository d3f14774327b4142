// The operations that place the pattern (offset, mirrors, orientation, pattern offset, allowed needle ranges,
// distortion, baseline, siblings) and choose its direction (reverse, back-stepping, breaks, permanent reverse,
// skipped stitches, repeat remainders), against the registry's recording controller and table processor.
#include "SWC/CSwcVirtualFunctionSteps.h"
#include "SWC/SWCEvents.h"

#include "PARI/CParameterObserverRegistry.h"

#include "SwcOperationsFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace swcopstest;
using namespace SWC::Param;
using EStep = SWC::CSwcVirtualFunctionSteps::EStep;

// SetUp puts this index into place[0] of the processor. It comes back in expected lines such as
// "snapshot at 2", "restartAt 2 -1 -1 0" and "chain.start 2". Those lines spell the 2 out as text,
// so a change of the constant has to be carried into them by hand.
constexpr std::int32_t kPattern = 2;
// recommendations() counts trace lines by this text, so it has to match the wording of the traced
// line, including the colon and the blank.
constexpr const char* kRecommendation = "PresserFootRecommendation: ";

// The recorder prints a float five characters long, sign and point included: 0.5 becomes 0.500, 45
// becomes 45.00 and -0.5 becomes -0.50. A new expected line has to follow that width.
PARI::CParameterRef floatParameter(std::int32_t id, float value)
{
    return makeParameter(id, new PARI::CVariant(value));
}

// Booleans appear in the recorded lines as 1 and 0. A parameter without value appears as "-",
// which is a different result from 0.
PARI::CParameterRef boolParameter(std::int32_t id, bool value)
{
    return makeParameter(id, new PARI::CVariant(value));
}

// The key-code handler: the functions registered, by id.
class CKeys : public SWC::ISwcVirtualFunctionKeys {
public:
    explicit CKeys(CCalls& calls) : m_calls(calls) {}
    // Records the id and keeps the bare pointer without owning it. A second registration under the
    // same id replaces the first. The answer is true in every case, so a refused registration does
    // not occur with this handler.
    bool registerVirtualFunctionCB(std::int32_t function, VFM::IVirtualFunctionCB* callback) override
    {
        m_calls.add("register " + std::to_string(function));
        functions[function] = callback;
        return true;
    }
    // The caller hands over only the callback while the map is keyed by function id, so the entry
    // is found by comparing pointers. The lowest matching id is removed and the search stops; an
    // unknown callback leaves neither a line nor a change.
    void unregisterVirtualFunctionCB(VFM::IVirtualFunctionCB* callback) override
    {
        for (auto it = functions.begin(); it != functions.end(); ++it) {
            if (it->second == callback) {
                // Recorded before the erase because the id is read through the iterator, which the
                // erase makes invalid. For the same reason the loop is left right after it.
                m_calls.add("unregister " + std::to_string(it->first));
                functions.erase(it);
                return;
            }
        }
    }
    // Public so that a test can play the key: it fetches the callback by id and calls
    // onVirtualFunction() on it.
    std::map<std::int32_t, VFM::IVirtualFunctionCB*> functions;

private:
    // The same recorder as the fixture's, so registrations and parameter writes land in one list
    // and their relative order can be checked.
    CCalls& m_calls;
};

// The tests share one course: put parameters into the processor's links, outputs or own and set
// the controller's flags, trigger an operation inside run(), then compare the recorded lines with
// the expected ones. The comparison covers order and completeness, so an additional call fails a
// test just as a missing one does.
class SwcPositionDirectionTest : public SwcOperationsTest {
protected:
    // This override hides the fixture's SetUp, so that one is called explicitly. The place is set
    // after it, so the base set-up cannot overwrite it.
    void SetUp() override
    {
        SwcOperationsTest::SetUp();
        m_processor.place[0] = kPattern;
    }
    void request(const PARI::CParameterRef& parameter)
    {
        run([&] { operations().getChangeRequests().notifyChangeRequest(parameter); });
    }
    // take() hands out the lines and empties the recorder. Consecutive calls in one test therefore
    // see just the lines of their own request.
    Lines requestCalls(const PARI::CParameterRef& parameter)
    {
        request(parameter);
        return m_calls.take();
    }
    // The count runs on through a test and is not reset by m_calls.take(), so expectations grow
    // from 1 to 2 instead of starting again.
    std::size_t recommendations() { return m_trace.countLines(TCSI::Channel::SWC, TCSI::kInfo, kRecommendation); }
};

// Position: in-operations

TEST_F(SwcPositionDirectionTest, offsetX_runningInCombinationModeIsDropped_standingWritesAndClearsTheCorrection)
{
    struct SCase {
        bool running;
        bool combination;
        PARI::CVariant::DoubleVector ranges;
        Lines calls;
    };
    // Running in combination mode drops the request. Standing, the needle correction is cleared
    // before the offset is written, even with three range values. Running outside combination mode
    // the ranges decide: one or two values let the write through, the three values -4.5, 0.0 and
    // 4.5 stop it.
    const SCase cases[] = {
        {true, true, {-4.5, 4.5}, {}},
        {false, true, {-4.5, 0.0, 4.5}, {"needleCorrected 0", "set 214=0.500 layer 2"}},
        {true, false, {-4.5}, {"set 214=0.500 layer 2"}},
        {true, false, {-4.5, 4.5}, {"set 214=0.500 layer 2"}},
        {true, false, {-4.5, 0.0, 4.5}, {}},
    };
    for (const SCase& c : cases) {
        // The request carries just the offset, so the ranges have to be in the current value table
        // before it is sent. Each row overwrites the ranges of the row before.
        PARI::CCurrentValueTable::getInstance().store(
            makeParameter(VXK_ALLOWED_NEEDLE_BAR_RANGE, new PARI::CVariant(c.ranges)));
        m_controller.running = c.running;
        m_controller.combinationMode = c.combination;
        EXPECT_EQ(requestCalls(floatParameter(SEW_OFFSET_X, 0.5F)), c.calls) << c.running << c.combination;
    }
}

// Both mirrors are written first. Just the combination mirror goes on to restart at the pattern
// and reactivate, and these steps have to follow the write.
TEST_F(SwcPositionDirectionTest, mirror_aPatternMirrorIsOnlyWritten_aCombinationMirrorRestartsAndReselects)
{
    m_controller.running = true;
    EXPECT_EQ(requestCalls(boolParameter(SEW_PATTERN_MIRROR_HORIZONTAL, true)), Lines{"set 34=1 layer 2"});
    EXPECT_EQ(requestCalls(boolParameter(SEW_COMBINATION_MIRROR_HORIZONTAL, true)),
              (Lines{"set 33=1 layer 2", "restartAt 2 -1 -1 0", "usp.reactivate"}));
    // Standing adds the clearing of the needle correction in front of the write, as for the
    // offset.
    m_controller.running = false;
    EXPECT_EQ(requestCalls(boolParameter(SEW_PATTERN_MIRROR_HORIZONTAL, false)),
              (Lines{"needleCorrected 0", "set 34=0 layer 2"}));
}

// The stitch manager gets the new offset before the value is written, and the write is forced.
// Swapping the two steps changes the recorded order and fails here.
TEST_F(SwcPositionDirectionTest, patternOffset_inCombinationModeReachesTheStitchManagerThenIsWrittenForced)
{
    m_controller.combinationMode = true;
    EXPECT_EQ(requestCalls(longParameter(SEW_CHANGE_PATTERN_OFFSET_X, 3)),
              (Lines{"changeParameter 382=3", "set 382=3 forced layer 2"}));
    // Without value nothing; outside combination mode nothing.
    EXPECT_EQ(requestCalls(makeParameter(SEW_CHANGE_PATTERN_OFFSET_Y)), Lines{});
    m_controller.combinationMode = false;
    EXPECT_EQ(requestCalls(longParameter(SEW_CHANGE_PATTERN_OFFSET_X, 3)), Lines{});
}

// Having a value is not enough, it has to be numeric: the text "3000" is refused although it reads
// like a number, and so is a vector of two longs.
TEST_F(SwcPositionDirectionTest, patternOffset_thatIsNoNumber_isRefusedWithALine_beforeAnythingReadsIt)
{
    m_controller.combinationMode = true;
    EXPECT_EQ(requestCalls(makeParameter(SEW_CHANGE_PATTERN_OFFSET_X, new PARI::CVariant("3000"))), Lines{});
    EXPECT_EQ(requestCalls(makeParameter(SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y,
                                         new PARI::CVariant(PARI::CVariant::LongVector{1, 2}))),
              Lines{});
    // Exactly one line may name the X offset. The refused balance request must therefore not be
    // reported under the X offset's name.
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::SWC, TCSI::kError,
                                 "Pattern offset refused: SEW_CHANGE_PATTERN_OFFSET_X needs a number"),
              1U);
    // The refusal has to come before the value is used as a number, so no assertion may have been
    // raised on the way.
    EXPECT_TRUE(assertions().empty());
}

TEST_F(SwcPositionDirectionTest, allowedNeedleRanges_recomputeTheStitchAtOnce_refreshTheSnapshot_areNotWritten)
{
    // These ranges arrive as a changed parameter, not as a change request, and the expected lines
    // hold no "set 373": the operation applies the value without writing it back.
    const PARI::CParameterRef ranges =
        makeParameter(VXK_ALLOWED_NEEDLE_BAR_RANGE, new PARI::CVariant(PARI::CVariant::DoubleVector{-3.0, 3.0}));
    run([&] { operations().getParameterChanged().notifyChangeRequest(ranges); });
    EXPECT_EQ(m_calls.take(), (Lines{"restrictedRange 0", "usp.checkSewableRange", "currentStitch 373 1",
                                     "snapshot at 2", "snapshot invalid"}));
    // Applied again from the store: the same without the invalidation.
    PARI::CCurrentValueTable::getInstance().store(ranges);
    // The operation is called directly here, refresh() first and then applyNeedleBarRange(). The
    // list ends with "applyNeedleBarRange 373 0" where the notified change ended with "snapshot
    // invalid".
    auto& allowed = *operations().getAllowedNeedleBarRange();
    run([&] {
        allowed.refresh();
        allowed.applyNeedleBarRange(ranges);
    });
    EXPECT_EQ(m_calls.take(), (Lines{"restrictedRange 0", "usp.checkSewableRange", "currentStitch 373 1",
                                     "snapshot at 2", "applyNeedleBarRange 373 0"}));
}

// The write does not depend on a sideways fabric feed: fabricFeedX is not set here. The way out
// does depend on it, as the test without fabric feed shows.
TEST_F(SwcPositionDirectionTest, orientationAngle_isWrittenAsTheGenericWrite)
{
    EXPECT_EQ(requestCalls(floatParameter(SEW_PATTERN_ORIENTATION_ANGLE, 45.0F)), Lines{"set 334=45.00 layer 2"});
}

// Position: out-operations

TEST_F(SwcPositionDirectionTest, mirrorOut_segmentRestartsKind2_patternKind1_combinationNot_allRepublishTheOffset)
{
    // The offset must have a control link, as the operations publish it again after a mirror
    // change; its 0.5 is the 0.500 in the three expected lists.
    m_processor.links[SEW_OFFSET_X] = floatParameter(SEW_OFFSET_X, 0.5F);
    // The restart, where there is one, comes first, then the offset, and the mirror itself is
    // published last. The rows differ just in the restart: kind 2 for a segment, kind 1 for a
    // pattern, none for the combination.
    const std::pair<std::int32_t, Lines> cases[] = {
        {SEW_SEGMENT_MIRROR_HORIZONTAL,
         {"starter.restart 2", "publish 214=0.500", "currentStitch 35 0", "snapshot invalid", "publish 35=1"}},
        {SEW_PATTERN_MIRROR_HORIZONTAL,
         {"starter.restart 1", "publish 214=0.500", "currentStitch 34 0", "snapshot invalid", "publish 34=1"}},
        {SEW_COMBINATION_MIRROR_HORIZONTAL,
         {"publish 214=0.500", "currentStitch 33 0", "snapshot invalid", "publish 33=1"}},
    };
    for (const auto& [id, expected] : cases) {
        m_processor.links[id] = boolParameter(id, true);
        // A structured binding cannot be captured by a lambda in C++17, so id is copied into a
        // capture of the same name.
        run([&, id = id] { operations().onCLChangeValue(id); });
        EXPECT_EQ(m_calls.take(), expected) << id;
    }
}

// The balance of 5 counts only while an offset is active. With X at 0 and no Y, both balances are
// set to 0 quietly, deactivated and published without value, though the notification named just
// the X balance.
TEST_F(SwcPositionDirectionTest, patternOffsetOut_inactiveOffsetZeroesBothBalances_andPublishesThemWithoutValue)
{
    m_processor.links[SEW_CHANGE_PATTERN_OFFSET_X] = longParameter(SEW_CHANGE_PATTERN_OFFSET_X, 0);
    m_processor.links[SEW_CHANGE_PATTERN_OFFSET_BALANCE_X] = longParameter(SEW_CHANGE_PATTERN_OFFSET_BALANCE_X, 5);
    run([&] { operations().onCLChangeValue(SEW_CHANGE_PATTERN_OFFSET_BALANCE_X); });
    EXPECT_EQ(m_calls.take(), (Lines{"set 404=0 quiet layer 2", "activate 404 0", "publish 404=-",
                                     "set 405=0 quiet layer 2", "activate 405 0", "publish 405=-"}));
    // Active: the balance is published and the snapshot follows the pattern.
    m_processor.links[SEW_CHANGE_PATTERN_OFFSET_Y] = longParameter(SEW_CHANGE_PATTERN_OFFSET_Y, -2);
    // X is still 0, so the -2 in Y alone makes the offset active, and a negative value counts as
    // well. The balance is put back to 5 because the step before set it to 0.
    m_processor.links[SEW_CHANGE_PATTERN_OFFSET_BALANCE_X] = longParameter(SEW_CHANGE_PATTERN_OFFSET_BALANCE_X, 5);
    run([&] { operations().onCLChangeValue(SEW_CHANGE_PATTERN_OFFSET_BALANCE_X); });
    EXPECT_EQ(m_calls.take(), (Lines{"snapshot at 2", "publish 404=5"}));
    // Leaving the offset's scope takes its balance along.
    run([&] { operations().onCLExitScope(SEW_CHANGE_PATTERN_OFFSET_Y); });
    // The Y offset 383 takes its own balance 405 along; the X balance 404 stays as it is.
    EXPECT_EQ(m_calls.take(), (Lines{"activate 383 0", "publish 383=-", "activate 405 0", "publish 405=-"}));
}

TEST_F(SwcPositionDirectionTest, withoutFabricFeedX_balanceDistortionAndOrientationPublishNothing)
{
    // The links hold a value of 1, so the silence comes from the missing fabric feed and not from
    // an empty parameter.
    for (std::int32_t id : {SEW_BALANCE_X, SEW_DISTORTION_X, SEW_COMBINATION_DISTORTION_X,
                            SEW_COMBINATION_ORIENTATION_ANGLE, SEW_PATTERN_ORIENTATION_ANGLE}) {
        m_processor.links[id] = floatParameter(id, 1.0F);
        run([&] {
            operations().onCLChangeScope(id);
            operations().onCLChangeValue(id);
            operations().onCLEnterScope(id);
            operations().onCLExitScope(id);
        });
        EXPECT_EQ(m_calls.take(), Lines{}) << id;
    }
    // With one the balance keeps the sideways motion current.
    m_controller.fabricFeedX = true;
    // The link of 1.0 left by the loop is still there, which is why the last line reads "publish
    // 12=1.000".
    run([&] { operations().onCLChangeValue(SEW_BALANCE_X); });
    EXPECT_EQ(m_calls.take(), (Lines{"sideways", "currentStitch 12 0", "snapshot at 2", "publish 12=1.000"}));
}

TEST_F(SwcPositionDirectionTest, combinationDistortion_belowTheThresholdOnlyUpdatesTheRecommendation)
{
    // The recommendation is traced at info level. With a higher threshold on the channel the lines
    // would be missing and the counts below would fail.
    TCSI::Channel::SWC.setCurrentLevel(TCSI::kInfo);
    m_controller.fabricFeedX = true;
    m_processor.links[VXK_PRESSER_FOOT_RECOMMENDATION] =
        makeParameter(VXK_PRESSER_FOOT_RECOMMENDATION, new PARI::CVariant(std::string("1")));
    // 0.00005 lies below the threshold, so "sideways" and "transformation 0" are left out, while
    // the recommendation, the stitch and the publishing still take place. The value prints as
    // 0.000 but is not zero.
    m_processor.links[SEW_COMBINATION_DISTORTION_X] = floatParameter(SEW_COMBINATION_DISTORTION_X, 0.00005F);
    run([&] { operations().onCLChangeValue(SEW_COMBINATION_DISTORTION_X); });
    EXPECT_EQ(m_calls.take(), (Lines{"publish 217=1", "currentStitch 733 0", "snapshot invalid", "publish 733=0.000"}));
    EXPECT_EQ(recommendations(), 1U);
    // The size of the value decides and not its sign: -0.5 is over the threshold and brings the
    // sideways motion and the transformation in front of the recommendation.
    m_processor.links[SEW_COMBINATION_DISTORTION_X] = floatParameter(SEW_COMBINATION_DISTORTION_X, -0.5F);
    run([&] { operations().onCLChangeValue(SEW_COMBINATION_DISTORTION_X); });
    EXPECT_EQ(m_calls.take(), (Lines{"sideways", "transformation 0", "publish 217=1", "currentStitch 733 0",
                                     "snapshot invalid", "publish 733=-0.50"}));
    EXPECT_EQ(recommendations(), 2U);
    // A pattern's distortion without value still updates the stitch, not the recommendation.
    m_processor.links[SEW_DISTORTION_X] = makeParameter(SEW_DISTORTION_X);
    run([&] { operations().onCLChangeValue(SEW_DISTORTION_X); });
    EXPECT_EQ(m_calls.take(), (Lines{"currentStitch 617 0", "snapshot at 2", "publish 617=-"}));
    EXPECT_EQ(recommendations(), 2U);
}

// Both pattern types run through the same eight steps when the scope is entered; they differ only
// in what is announced afterwards.
TEST_F(SwcPositionDirectionTest, orientation_enterForPatternType44PublishesTheAngleWithoutValue)
{
    m_controller.fabricFeedX = true;
    m_processor.links[SEW_PATTERN_ORIENTATION_ANGLE] = floatParameter(SEW_PATTERN_ORIENTATION_ANGLE, 30.0F);
    const Lines applied{"sideways",        "transformation 0", "currentStitch 334 0", "snapshot at 2",
                        "maxDifference 0", "transformation 0", "orientation",         "publishTension"};
    stateOutput(SEW_PATTERN_TYPE, 44);
    run([&] { operations().onCLEnterScope(SEW_PATTERN_ORIENTATION_ANGLE); });
    Lines expected = applied;
    // For type 44 the parameter is deactivated and published without value, although its link
    // holds 30 degrees.
    expected.insert(expected.end(), {"activate 334 0", "publish 334=-"});
    EXPECT_EQ(m_calls.take(), expected);
    stateOutput(SEW_PATTERN_TYPE, 1);
    run([&] { operations().onCLEnterScope(SEW_PATTERN_ORIENTATION_ANGLE); });
    // The list is copied afresh, since the lines for type 44 were appended to it. For type 1 the
    // value is published before the activation, the reverse of the order for type 44.
    expected = applied;
    expected.insert(expected.end(), {"publish 334=30.00", "activate 334 1"});
    EXPECT_EQ(m_calls.take(), expected);
}

TEST_F(SwcPositionDirectionTest, baseline_aChangeBelowTheResolutionRefreshesNothing_oneAtItDoes)
{
    // A change is measured against the position of the last refresh. If the ignored 0.0009 had
    // become the reference, the step to 0.001 would be just 0.0001 and would refresh nothing. The
    // repeated 0.001 is no change, and -0.5 shows that a change downwards counts too.
    const std::pair<float, Lines> cases[] = {
        {0.0009F, {}},
        {0.001F, {"snapshot invalid"}},
        {0.001F, {}},
        {-0.5F, {"snapshot invalid"}},
    };
    for (const auto& [position, expected] : cases) {
        m_processor.outputs[SEW_BASELINE_POSITION] = floatParameter(SEW_BASELINE_POSITION, position);
        // The position is read from the state outputs, but the notification is for a different
        // parameter, the one for alphabets with a shifted baseline.
        run([&] { operations().onSOChangeValue(SEW_PATTERN_ALPHABET_WITH_SHIFTED_BASELINE); });
        EXPECT_EQ(m_calls.take(), expected) << position;
    }
}

TEST_F(SwcPositionDirectionTest, sibling_withZoomWritesTheSize_withSiblingSegmentsRewindsMirroredFromTheEnd)
{
    // The presence of the zoom link selects this way, as it holds no value. Index 1 then writes
    // the size 0.67 and index 0 writes 1.0, before the index is published.
    m_processor.links[SEW_ZOOM_X] = makeParameter(SEW_ZOOM_X);
    const std::pair<std::int32_t, const char*> zooms[] = {{1, "set 563=0.670 forced layer 2"},
                                                          {0, "set 563=1.000 forced layer 2"}};
    for (const auto& [index, written] : zooms) {
        m_processor.links[SEW_PATTERN_SIBLING_INDEX] = longParameter(SEW_PATTERN_SIBLING_INDEX, index);
        run([&] { operations().onCLChangeValue(SEW_PATTERN_SIBLING_INDEX); });
        EXPECT_EQ(m_calls.take(),
                  (Lines{written, "currentStitch 562 0", "snapshot at 2", "publish 562=" + std::to_string(index)}));
    }
    m_processor.links.erase(SEW_ZOOM_X);
    m_processor.links[SEW_PATTERN_MIRROR_VERTICAL] = boolParameter(SEW_PATTERN_MIRROR_VERTICAL, true);
    // The arguments are value, minimum and maximum, printed as "2 [0,3]".
    m_processor.links[SEW_PATTERN_SIBLING_INDEX] =
        makeParameter(SEW_PATTERN_SIBLING_INDEX, new PARI::CVariant(2), new PARI::CVariant(0), new PARI::CVariant(3));
    // Four segments match the siblings 0 to 3, so each sibling has a segment. With the vertical
    // mirror they are counted from the end: index 2 becomes 3 - 2 = 1, the second number in
    // "usp.rewind 2 1 -1 1".
    m_processor.counts[1] = 4;
    m_controller.combinationMode = true;
    run([&] { operations().onCLEnterScope(SEW_PATTERN_SIBLING_INDEX); });
    EXPECT_EQ(m_calls.take(), (Lines{"usp.rewind 2 1 -1 1", "publish 562=2 [0,3]", "activate 562 1"}));
    // Max + 1 differs from the number of segments: no rewind.
    m_processor.counts[1] = 3;
    run([&] { operations().onCLChangeValue(SEW_PATTERN_SIBLING_INDEX); });
    EXPECT_EQ(m_calls.take(), (Lines{"publish 562=2 [0,3]"}));
}

// Direction: in-operations

TEST_F(SwcPositionDirectionTest, reverseKey_writesTheFlagTrueThenFalse_asBackSteppingWhenThatIsTheKeysFunction)
{
    // The activations are static and outlive a steps object. They are cleared before and after the
    // test so that neither an earlier nor a later test sees a function as already active.
    SWC::CSwcVirtualFunctionSteps::resetActivations();
    // Declared before steps, so it is destroyed after it and the reference handed to steps stays
    // valid.
    CKeys keys(m_calls);
    SWC::CSwcVirtualFunctionSteps steps(keys);
    const std::pair<EStep, std::int32_t> functions[] = {{EStep::ReverseSewingStartStop, SEW_TEMPORARY_REVERSE_Y},
                                                        {EStep::BackSteppingPressedReleased, SEW_BACK_STEPPING}};
    for (const auto& [step, id] : functions) {
        run([&, step = step] {
            steps.createHandlers(operations());
            steps.activate(step, true, false);
        });
        // Both steps register the same functions 2 and 3, and what differs is the flag these
        // write: 262 for the temporary reverse, 319 for back-stepping.
        EXPECT_EQ(m_calls.take(), (Lines{"register 2", "register 3"}));
        // Function 2 is the press and writes 1, function 3 is the release and writes 0.
        run([&] {
            keys.functions.at(2)->onVirtualFunction();
            keys.functions.at(3)->onVirtualFunction();
        });
        const std::string flag = std::to_string(id);
        EXPECT_EQ(m_calls.take(), (Lines{"set " + flag + "=1 layer 2", "set " + flag + "=0 layer 2"}));
        // The first step has to be switched off before the next one claims functions 2 and 3. Its
        // lines are thrown away so that the next pass starts with an empty recorder.
        run([&, step = step] { steps.activate(step, false, false); });
        m_calls.take();
    }
    SWC::CSwcVirtualFunctionSteps::resetActivations();
}

TEST_F(SwcPositionDirectionTest, reverseFunctionsOff_whileActiveWriteFalseAfterTheyAreGone_inactiveNothing)
{
    SWC::CSwcVirtualFunctionSteps::resetActivations();
    CKeys keys(m_calls);
    SWC::CSwcVirtualFunctionSteps steps(keys);
    run([&] {
        steps.createHandlers(operations());
        steps.activate(EStep::ReverseSewingStartStop, true, false);
    });
    m_calls.take();
    run([&] { steps.activate(EStep::ReverseSewingStartStop, false, false); });
    // The flag is written false after both functions are gone, so no key press can set it again in
    // between. Without this write, reverse would stay on with no key left to end it.
    EXPECT_EQ(m_calls.take(), (Lines{"unregister 2", "unregister 3", "set 262=0 layer 2"}));
    // The step is no longer active, so switching it off once more must not write the flag a second
    // time.
    run([&] { steps.activate(EStep::ReverseSewingStartStop, false, false); });
    EXPECT_EQ(m_calls.take(), Lines{});
    SWC::CSwcVirtualFunctionSteps::resetActivations();
}

TEST_F(SwcPositionDirectionTest, breaks_aRequestActsAsTheKey_thePatternBreakWritesZeroWhereItsPatternForbidsIt)
{
    // The requested value is ignored: a request of 0, or one without any value, still writes 1, as
    // a press of the key would.
    EXPECT_EQ(requestCalls(longParameter(SEW_COMBINATION_TEMPORARY_BREAK_AT_END, 0)), Lines{"set 106=1 layer 2"});
    EXPECT_EQ(requestCalls(makeParameter(SEW_SEGMENT_TEMPORARY_BREAK_AT_END)), Lines{"set 105=1 layer 2"});
    SWC::CInOperation* key = operations().getHandlerOperation(SWC::ESwcHandlerOperation::PatternTemporaryBreakAtEnd);
    // Three states are told apart: forbidden writes 0, expressly not forbidden writes 1, and a
    // pattern without the parameter counts as not forbidden.
    const std::pair<std::optional<bool>, const char*> cases[] = {
        {true, "set 107=0 layer 2"}, {false, "set 107=1 layer 2"}, {std::nullopt, "set 107=1 layer 2"}};
    for (const auto& [forbidden, written] : cases) {
        // The parameter is looked up in the pattern's own values. They are emptied for each row,
        // otherwise the false of the second row would still be there in the third, which stands
        // for a missing parameter.
        m_processor.own.clear();
        if (forbidden.has_value()) {
            m_processor.own[SEW_PATTERN_TEMPORARY_BREAK_AT_END_NOT_ALLOWED] =
                boolParameter(SEW_PATTERN_TEMPORARY_BREAK_AT_END_NOT_ALLOWED, *forbidden);
        }
        run([&] { key->execute(); });
        EXPECT_EQ(m_calls.take(), Lines{written});
    }
    // A change request of the pattern break acts the same.
    EXPECT_EQ(requestCalls(longParameter(SEW_PATTERN_TEMPORARY_BREAK_AT_END, 1)), Lines{"set 107=1 layer 2"});
}

TEST_F(SwcPositionDirectionTest, permanentReverse_theIterationWritesTheFlagOnly_theFlagIsWrittenAsRequested)
{
    // The request names the iteration, 560, but the write goes to the flag 226, and no control
    // link for the iteration may come into being.
    EXPECT_EQ(requestCalls(boolParameter(SEW_PERMANENT_REVERSE_ITERATION, true)), Lines{"set 226=1 layer 2"});
    EXPECT_EQ(m_processor.links.count(SEW_PERMANENT_REVERSE_ITERATION), 0U);
    EXPECT_EQ(requestCalls(makeParameter(SEW_PERMANENT_REVERSE_ITERATION)), Lines{});
    EXPECT_EQ(requestCalls(boolParameter(SEW_PERMANENT_REVERSE_Y, false)), Lines{"set 226=0 layer 2"});
    // The key flags themselves are written by the generic in-operation.
    EXPECT_EQ(requestCalls(boolParameter(SEW_BACK_STEPPING, true)), Lines{"set 319=1 layer 2"});
}

TEST_F(SwcPositionDirectionTest, headFrameButtonMode_withoutValueChangesNothing_aModeGoesToTheController)
{
    // The mode also arrives as a changed parameter. Without a value the controller must not be
    // called at all, not even with a default mode.
    run([&] { operations().getParameterChanged().notifyChangeRequest(makeParameter(SEW_HEAD_FRAME_BUTTON_MODE)); });
    EXPECT_EQ(m_calls.take(), Lines{});
    run([&] { operations().getParameterChanged().notifyChangeRequest(longParameter(SEW_HEAD_FRAME_BUTTON_MODE, 1)); });
    EXPECT_EQ(m_calls.take(), Lines{"headFrame 1 1"});
}

// Direction: out-operations

TEST_F(SwcPositionDirectionTest, permanentReverseOut_notAllowedClearsBoth_allowedPublishesTheIteration)
{
    m_processor.links[SEW_PERMANENT_REVERSE_Y] = boolParameter(SEW_PERMANENT_REVERSE_Y, true);
    // The state output outranks the control link: the link says true, yet both the flag 226 and
    // the iteration 560 are published without value.
    m_processor.outputs[SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED] = boolParameter(SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED, true);
    run([&] { operations().onCLChangeValue(SEW_PERMANENT_REVERSE_Y); });
    EXPECT_EQ(m_calls.take(), (Lines{"publish 226=-", "publish 560=-"}));
    m_processor.outputs[SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED] =
        boolParameter(SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED, false);
    run([&] { operations().onCLChangeValue(SEW_PERMANENT_REVERSE_Y); });
    // Once allowed, the iteration takes over the flag's value and is published with the range 0 to
    // 1.
    EXPECT_EQ(m_calls.take(),
              (Lines{"currentStitch 226 0", "snapshot invalid", "publish 226=1", "publish 560=1 [0,1]"}));
    // The state output follows the control link; leaving its scope clears.
    run([&] {
        operations().onSOChangeValue(SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED);
        operations().onSOExitScope(SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED);
    });
    // The change publishes flag and iteration before the state output 28 itself. The lines ending
    // in "-" belong to the scope exit, where 560 is cleared twice; the comparison expects both.
    EXPECT_EQ(m_calls.take(),
              (Lines{"publish 226=1", "publish 560=1 [0,1]", "currentStitch 28 0", "snapshot at 2", "publish 28=0",
                     "publish 226=-", "publish 560=-", "publish 28=-", "publish 560=-"}));
}

TEST_F(SwcPositionDirectionTest, temporaryReverseNotAllowed_falseActivatesTheReverseFunctions_exitFollowsPermanent)
{
    // The flag is a negative one: "not allowed" being false activates the reverse function 262.
    m_processor.outputs[SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED] =
        boolParameter(SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED, false);
    run([&] { operations().onSOChangeValue(SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED); });
    EXPECT_EQ(m_calls.take(), (Lines{"activate 262 1", "publish 29=0"}));
    // On leaving the scope the permanent reverse decides. Its link is false here, so 262 is
    // deactivated.
    m_processor.links[SEW_PERMANENT_REVERSE_Y] = boolParameter(SEW_PERMANENT_REVERSE_Y, false);
    run([&] { operations().onSOExitScope(SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED); });
    EXPECT_EQ(m_calls.take(), (Lines{"activate 262 0", "publish 29=-"}));
}

TEST_F(SwcPositionDirectionTest, reverseAndBackSteppingOut_recomputeTheStitch_backSteppingGoesToTheProcessor)
{
    m_processor.links[SEW_TEMPORARY_REVERSE_Y] = boolParameter(SEW_TEMPORARY_REVERSE_Y, true);
    m_processor.links[SEW_BACK_STEPPING] = boolParameter(SEW_BACK_STEPPING, true);
    run([&] {
        operations().onCLChangeValue(SEW_TEMPORARY_REVERSE_Y);
        operations().onCLChangeValue(SEW_BACK_STEPPING);
        operations().onCLEnterScope(SEW_BACK_STEPPING);
    });
    // Back-stepping goes to the processor ahead of everything else and, unlike the reverse, does
    // not invalidate the snapshot. Entering its scope passes it on again but does not recompute
    // the stitch.
    EXPECT_EQ(m_calls.take(), (Lines{"currentStitch 262 0", "snapshot invalid", "publish 262=1", "usp.backStepping 319",
                                     "currentStitch 319 0", "publish 319=1", "usp.backStepping 319", "publish 319=1",
                                     "activate 319 1"}));
}

TEST_F(SwcPositionDirectionTest, functionChainIsActive_trueDoesNothing_falseTellsTheChainItsPartFinished)
{
    m_processor.links[SEW_FUNCTION_CHAIN_IS_ACTIVE] = boolParameter(SEW_FUNCTION_CHAIN_IS_ACTIVE, true);
    // Starts at 1 so that the expected 0 can only come from the reading inside run(), not from the
    // initial value.
    std::uint32_t queued = 1;
    run([&] {
        operations().onCLChangeValue(SEW_FUNCTION_CHAIN_IS_ACTIVE);
        queued = SWC::evSwcFunctionChainSecuringSWCPartFinished::getUsedCount();
    });
    EXPECT_EQ(m_calls.take(), Lines{});
    EXPECT_EQ(queued, 0U);
    m_processor.links[SEW_FUNCTION_CHAIN_IS_ACTIVE] = boolParameter(SEW_FUNCTION_CHAIN_IS_ACTIVE, false);
    run([&] {
        operations().onCLChangeValue(SEW_FUNCTION_CHAIN_IS_ACTIVE);
        // Read directly after the notification and still inside run(), before control goes back to
        // the fixture and the queued event can be worked off.
        queued = SWC::evSwcFunctionChainSecuringSWCPartFinished::getUsedCount();
    });
    EXPECT_EQ(m_calls.take(), Lines{});
    EXPECT_EQ(queued, 1U);
}

TEST_F(SwcPositionDirectionTest, skipStitches_countOneInFiveActionsSkipsOneAndThree_countFiveNever_noClutchNothing)
{
    m_processor.counts[2] = 5;
    // The rows follow one rule: one action is sewn, then as many as the count are skipped. Count 1
    // sews 0, 2 and 4; count 2 sews 0 and 3. A count that reaches the five actions skips nothing,
    // and neither does 0 or a negative count.
    const std::pair<std::int32_t, std::vector<bool>> cases[] = {
        {1, {false, true, false, true, false}},    {2, {false, true, true, false, true}},
        {5, {false, false, false, false, false}},  {0, {false, false, false, false, false}},
        {-1, {false, false, false, false, false}},
    };
    m_controller.needleBarClutch = true;
    for (const auto& [count, skipped] : cases) {
        m_processor.links[SEW_SKIP_STITCHES_COUNT] = longParameter(SEW_SKIP_STITCHES_COUNT, count);
        for (std::int32_t action = 0; action < 5; ++action) {
            m_processor.place[2] = action;
            run([&] { operations().onCLExitScope(SEW_SKIP_STITCHES_COUNT); });
            const Lines calls = m_calls.take();
            // Stops the test before the second line is read, as the index would otherwise run past
            // the end of a shorter list.
            ASSERT_GE(calls.size(), 2U);
            EXPECT_EQ(calls[1], "clutch " + std::to_string(skipped[static_cast<std::size_t>(action)]))
                << count << " at " << action;
        }
    }
    // Without a needle bar clutch the operations stay silent altogether; not even the count is
    // published.
    m_controller.needleBarClutch = false;
    run([&] {
        operations().onCLChangeValue(SEW_SKIP_STITCHES_COUNT);
        operations().onCLChangeRange(SEW_SKIP_STITCHES_COUNT);
        operations().onCLEnterScope(SEW_SKIP_STITCHES_COUNT);
    });
    EXPECT_EQ(m_calls.take(), Lines{});
}

TEST_F(SwcPositionDirectionTest, repeatRemainder_ofOneStartsTheChainForThePattern_onlyWhileItsTriggerIsPending)
{
    m_processor.outputs[SEW_PATTERN_REPEAT_REMAINDER] = longParameter(SEW_PATTERN_REPEAT_REMAINDER, 1);
    // The pattern's remainder is already 1, but the trigger is not yet pending and the
    // notification is for the segment, so the chain does not start.
    run([&] { operations().onSOChangeValue(SEW_SEGMENT_REPEAT_REMAINDER); });
    EXPECT_EQ(m_calls.take(), Lines{});
    run([&] {
        // Set once for the rest of the test; the start in combination mode further down relies on
        // it still being pending.
        m_chain->setTriggerPending(true);
        operations().onSOChangeValue(SEW_PATTERN_REPEAT_REMAINDER);
    });
    EXPECT_EQ(m_calls.take(), (Lines{"publish 26=1", "chain.start 2"}));
    // In combination mode the combination's remainder counts, for the whole combination.
    m_controller.combinationMode = true;
    // The pattern's remainder is still 1 and is still published, but it no longer starts the
    // chain: the combination's 2 holds it back.
    m_processor.outputs[SEW_COMBINATION_REPEAT_REMAINDER] = longParameter(SEW_COMBINATION_REPEAT_REMAINDER, 2);
    run([&] { operations().onSOChangeValue(SEW_PATTERN_REPEAT_REMAINDER); });
    EXPECT_EQ(m_calls.take(), (Lines{"publish 26=1"}));
    m_processor.outputs[SEW_COMBINATION_REPEAT_REMAINDER] = longParameter(SEW_COMBINATION_REPEAT_REMAINDER, 0);
    run([&] { operations().onSOChangeValue(SEW_PATTERN_REPEAT_REMAINDER); });
    // The combination starts at a remainder of 0, where the pattern alone started at 1. The -1
    // stands for the whole combination in place of a pattern index.
    EXPECT_EQ(m_calls.take(), (Lines{"publish 26=1", "chain.start -1"}));
}

TEST_F(SwcPositionDirectionTest, securingOut_singleModeValueSwitchesTheChains_zrgAndTieUpGoToTheWorker)
{
    m_processor.links[SEW_INSERT_SECURING_STITCHES] = boolParameter(SEW_INSERT_SECURING_STITCHES, true);
    m_processor.links[ZRG_INSERT_SECURING_STITCHES] = boolParameter(ZRG_INSERT_SECURING_STITCHES, true);
    m_processor.outputs[SEW_PATTERN_TIE_UP_STRATEGY] = longParameter(SEW_PATTERN_TIE_UP_STRATEGY, 3);
    run([&] {
        operations().onCLChangeValue(SEW_INSERT_SECURING_STITCHES);
        // The pattern holds no securing parameter of its own: its scope is not published.
        operations().onCLEnterScope(SEW_INSERT_SECURING_STITCHES);
        operations().onCLExitScope(SEW_INSERT_SECURING_STITCHES);
        operations().onCLChangeValue(ZRG_INSERT_SECURING_STITCHES);
        operations().onCLExitScope(ZRG_INSERT_SECURING_STITCHES);
        operations().onSOChangeValue(SEW_PATTERN_TIE_UP_STRATEGY);
        operations().onSOExitScope(SEW_PATTERN_TIE_UP_STRATEGY);
    });
    // The running chains are cancelled before the securing value is published and the new chain is
    // attached after it. The worker hears of the other two parameters before they are published;
    // on leaving their scopes it gets 0 for the securing and no value for the mode.
    EXPECT_EQ(m_calls.take(),
              (Lines{"cancelChains", "publish 56=1", "attachChain", "activate 56 0", "publish 56=-", "zrgSecuring 1",
                     "publish 292=1", "zrgSecuring 0", "activate 292 0", "publish 292=-", "securingMode 3",
                     "publish 397=3", "securingMode -", "publish 397=-"}));
}

}  // namespace
