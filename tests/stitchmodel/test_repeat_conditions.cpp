// The repeat conditions: counters, trigger, observed operand, switch and comparison.
#include "CElementTraceRecorder.h"
#include "ElementDoubles.h"

#include "USPModel/CConstantOperation.h"
#include "USPModel/CControlLink.h"
#include "USPModel/CRepeatConditionCompared.h"
#include "USPModel/CRepeatConditionCountedAscending.h"
#include "USPModel/CRepeatConditionCountedDescending.h"
#include "USPModel/CRepeatConditionObserved.h"
#include "USPModel/CRepeatConditionSwitched.h"
#include "USPModel/CRepeatConditionTriggered.h"
#include "USPModel/ElementParamIds.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

namespace stitchmodeltest {
namespace {

using USP::COperandRef;
using USP::CRepeatConditionRef;

// A long parameter (the length-control mode is a long) with limits 0..100.
PARI::CParameterRef makeCount(std::int32_t value)
{
    // The minimum of 0 matters beyond validation: the ascending counter goes back to its
    // parameter's minimum when a run is over, and that is the 0 the ascending case expects.
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(USP::Param::SEW_LENGTH_CONTROL_MODE),
                                                    new PARI::CVariant(value), new PARI::CVariant(std::int32_t{0}),
                                                    new PARI::CVariant(std::int32_t{100})));
}

// Expects a non-null parameter that holds a value, since neither pointer is checked here.
std::int32_t valueOf(const PARI::CParameterRef& parameter)
{
    return parameter->getValue()->getLong();
}

// A condition writes its count through the link into this same parameter object, so a test can
// watch the counter by reading the parameter it passed in.
COperandRef linkTo(const PARI::CParameterRef& parameter)
{
    return COperandRef(new USP::CControlLink(parameter));
}

// Has a value to read but no parameter to write, which is what separates it from linkTo for the
// counting conditions.
COperandRef constant(double value)
{
    return COperandRef(new USP::CConstantOperation(value));
}

// The recorder is a fixture member, so it is in place before a test body builds its first
// parameter and outlives the conditions declared in that body.
class RepeatConditionTest : public ::testing::Test {
protected:
    CInstalledTraceRecorder trace;
};

// The remainder is fulfilled at 1, not at 0, so a count of 3 gives three passes with the values 3,
// 2 and 1. Advancing from 1 starts the next run at 3 again and still answers true.
TEST_F(RepeatConditionTest, descendingWithCountThree)
{
    const PARI::CParameterRef remainder = makeCount(7);
    const PARI::CParameterRef count = makeCount(3);
    CRepeatConditionRef condition(
        new USP::CRepeatConditionCountedDescending(linkTo(remainder), linkTo(count), "REMAINDER"));
    // Starting from 7 makes the reset visible: it drops the old remainder and loads the count, 3.
    condition->resetCondition();
    EXPECT_EQ(valueOf(remainder), 3);
    EXPECT_FALSE(condition->evaluate());
    EXPECT_TRUE(condition->advance());
    EXPECT_EQ(valueOf(remainder), 2);
    EXPECT_TRUE(condition->advance());
    EXPECT_EQ(valueOf(remainder), 1);
    EXPECT_TRUE(condition->evaluate());
    EXPECT_TRUE(condition->advance());
    EXPECT_EQ(valueOf(remainder), 3);
}

// With a count of 0 nothing is loaded again at 1. The remainder runs 5, 4, 3, 2, 1 and then on to
// 0.
TEST_F(RepeatConditionTest, descendingWithCountZero_countsDownToZero)
{
    const PARI::CParameterRef remainder = makeCount(5);
    const PARI::CParameterRef count = makeCount(0);
    CRepeatConditionRef condition(
        new USP::CRepeatConditionCountedDescending(linkTo(remainder), linkTo(count), "REMAINDER"));
    EXPECT_FALSE(condition->evaluate());
    for (const std::int32_t expected : {4, 3, 2, 1}) {
        EXPECT_TRUE(condition->advance());
        EXPECT_EQ(valueOf(remainder), expected);
    }
    // The step that reaches 0 is still written to the parameter, but it answers false, unlike the
    // four steps before it.
    EXPECT_FALSE(condition->advance());
    EXPECT_EQ(valueOf(remainder), 0);
}

// Without a count operand a reset has no value to load, so the remainder keeps its 5, and advance
// answers false.
TEST_F(RepeatConditionTest, descendingResetWithoutCountLink_writesNothing)
{
    const PARI::CParameterRef remainder = makeCount(5);
    CRepeatConditionRef condition(new USP::CRepeatConditionCountedDescending(linkTo(remainder), {}, "REMAINDER"));
    condition->resetCondition();
    EXPECT_EQ(valueOf(remainder), 5);
    EXPECT_FALSE(condition->advance());
}

// An amount of 0 is not fulfilled although the counter is also 0, so equality alone does not
// decide. With an amount of 2 the counter is fulfilled on reaching 2.
TEST_F(RepeatConditionTest, ascending)
{
    const PARI::CParameterRef counter = makeCount(0);
    const PARI::CParameterRef none = makeCount(0);
    CRepeatConditionRef never(new USP::CRepeatConditionCountedAscending(linkTo(counter), linkTo(none), "COUNTER"));
    EXPECT_FALSE(never->evaluate());

    // The second condition shares the counter parameter with the first; it still holds 0 because
    // evaluate does not count.
    const PARI::CParameterRef amount = makeCount(2);
    CRepeatConditionRef condition(
        new USP::CRepeatConditionCountedAscending(linkTo(counter), linkTo(amount), "COUNTER"));
    EXPECT_TRUE(condition->advance());
    EXPECT_EQ(valueOf(counter), 1);
    EXPECT_FALSE(condition->evaluate());
    EXPECT_TRUE(condition->advance());
    EXPECT_EQ(valueOf(counter), 2);
    EXPECT_TRUE(condition->evaluate());
    // Advancing a counter that already stands at its amount begins a new run instead of stepping
    // on to 3.
    counter->setValue(new PARI::CVariant(std::int32_t{2}));
    EXPECT_TRUE(condition->advance());
    EXPECT_EQ(valueOf(counter), 0);  // the counter's minimum
}

// The trigger has nothing to count, so advance answers false even while the condition is
// fulfilled. Resetting writes false into the linked parameter itself, which uses the trigger up
// until someone sets it again.
TEST_F(RepeatConditionTest, triggered)
{
    const PARI::CParameterRef trigger(
        new PARI::CParameter(static_cast<std::uint16_t>(USP::Param::SEW_MANUAL_IS_ACTIVE), new PARI::CVariant(true)));
    CRepeatConditionRef condition(new USP::CRepeatConditionTriggered(linkTo(trigger), "TRIGGER"));
    EXPECT_TRUE(condition->evaluate());
    EXPECT_FALSE(condition->advance());
    condition->resetCondition();
    EXPECT_FALSE(trigger->getValue()->getBool());
    EXPECT_FALSE(condition->evaluate());
}

// The value 0.5 shows that the operand is compared with zero as a floating-point number; cut down
// to an integer it would count as unfulfilled. An empty operand answers false instead of failing.
TEST_F(RepeatConditionTest, observed)
{
    EXPECT_FALSE(CRepeatConditionRef(new USP::CRepeatConditionObserved(constant(0.0), "OBSERVED"))->evaluate());
    EXPECT_TRUE(CRepeatConditionRef(new USP::CRepeatConditionObserved(constant(0.5), "OBSERVED"))->evaluate());
    EXPECT_FALSE(CRepeatConditionRef(new USP::CRepeatConditionObserved({}, "OBSERVED"))->evaluate());
}

// Each constant would fulfil its condition by value alone: a remainder of 1, a counter of 5
// against an amount of 3, and a trigger of 1. They are refused because these conditions work on
// the parameter behind a link.
TEST_F(RepeatConditionTest, countersOnAnOperandThatIsNoLink_areNeverFulfilled)
{
    CRepeatConditionRef descending(
        new USP::CRepeatConditionCountedDescending(constant(1.0), constant(3.0), "REMAINDER"));
    EXPECT_FALSE(descending->evaluate());
    EXPECT_FALSE(descending->advance());
    CRepeatConditionRef ascending(new USP::CRepeatConditionCountedAscending(constant(5.0), constant(3.0), "COUNTER"));
    EXPECT_FALSE(ascending->evaluate());
    CRepeatConditionRef triggered(new USP::CRepeatConditionTriggered(constant(1.0), "TRIGGER"));
    EXPECT_FALSE(triggered->evaluate());
}

TEST_F(RepeatConditionTest, comparedTable)
{
    struct SCase {
        float source;
        double direction;
        double offset;
        bool fulfilled;
    } cases[] = {
        {9.995F, 1.0, 0.0, true},   {9.98F, 1.0, 0.0, false}, {10.005F, -1.0, 0.0, true},
        {10.02F, -1.0, 0.0, false}, {9.6F, 1.0, 0.5, false},  {10.5F, 0.0, 0.0, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.source);
        const PARI::CParameterRef source = makeFloatParameter(USP::Param::SEW_BALANCE_Y, c.source);
        CRepeatConditionRef condition(new USP::CRepeatConditionCompared(
            linkTo(source), constant(10.0), constant(c.direction), "COMPARE REPEAT CONDITION", 0.01));
        // The comparison with 0.0 is exact because the offsets are literals; the row with 0.5 is
        // the one that goes through evaluateAhead.
        EXPECT_EQ(c.offset == 0.0 ? condition->evaluate() : condition->evaluateAhead(c.offset), c.fulfilled);
    }
}

// The triggered mark is separate from the comparison: a caller sets it, evaluate leaves it alone,
// and resetCondition clears it.
TEST_F(RepeatConditionTest, compared_markAndMissingMembers)
{
    const PARI::CParameterRef source = makeFloatParameter(USP::Param::SEW_BALANCE_Y, 10.0F);
    CRepeatConditionRef condition(
        new USP::CRepeatConditionCompared(linkTo(source), constant(10.0), {}, "COMPARE REPEAT CONDITION", 0.01));
    // Source and reference are equal here, so the answer false comes from the empty direction
    // operand.
    EXPECT_FALSE(condition->evaluate());
    EXPECT_FALSE(condition->isTriggered());
    condition->setTriggered(true);
    EXPECT_TRUE(condition->isTriggered());
    condition->resetCondition();
    EXPECT_FALSE(condition->isTriggered());
}

TEST_F(RepeatConditionTest, switched)
{
    const PARI::CParameterRef selectorValue(
        new PARI::CParameter(static_cast<std::uint16_t>(USP::Param::SEW_MANUAL_IS_ACTIVE), new PARI::CVariant(true)));
    const PARI::CParameterRef remainder = makeCount(2);
    const PARI::CParameterRef count = makeCount(2);
    CRepeatConditionRef selector(new USP::CRepeatConditionTriggered(linkTo(selectorValue), "SELECT"));
    CRepeatConditionRef selected(
        new USP::CRepeatConditionCountedDescending(linkTo(remainder), linkTo(count), "REMAINDER"));
    CRepeatConditionRef otherwise(new USP::CRepeatConditionObserved(constant(1.0), "OBSERVED"));
    CRepeatConditionRef condition(
        new USP::CRepeatConditionSwitched(selector, selected, otherwise, constant(1.0), {}, "SWITCH"));
    EXPECT_FALSE(condition->evaluate());
    EXPECT_TRUE(condition->advance());
    EXPECT_EQ(valueOf(remainder), 1);
    EXPECT_TRUE(condition->evaluate());
    condition->resetCondition();  // selected, otherwise, then the selector
    EXPECT_EQ(valueOf(remainder), 2);
    EXPECT_FALSE(selectorValue->getValue()->getBool());
    EXPECT_TRUE(condition->evaluate());  // now the otherwise condition answers

    // The selector is off by now and the otherwise condition would answer true, yet a switch
    // without its selected condition answers false to both calls. It does not fall back on the
    // branch it still has.
    CRepeatConditionRef incomplete(new USP::CRepeatConditionSwitched(selector, {}, otherwise, {}, {}, "SWITCH"));
    EXPECT_FALSE(incomplete->evaluate());
    EXPECT_FALSE(incomplete->advance());
}

}  // namespace
}  // namespace stitchmodeltest
