// The expression kinds: the combinational table, and the stateful and time-driven kinds on the manual clock.
#include "NetworkFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace emulatortest {
namespace {

// One row of the table: the kind, its operands as pairs of role and value, and the value expected
// from them.
class CKindCase {
public:
    const char* kind;
    std::vector<std::pair<std::string, double>> operands;
    double expected;
};

// Each operand is a reference to an input named after its role, set after
// linking; the kind's value is then read.
class CombinationalKind : public NetworkFixture, public ::testing::WithParamInterface<int> {
protected:
    double evaluateKind(const CKindCase& kindCase)
    {
        std::string inputs;
        std::string operands;
        for (const auto& [role, operandValue] : kindCase.operands) {
            inputs += input("in" + role, 0.0);
            operands += reference(role, "in" + role);
        }
        // Linked with all inputs at 0, then changed one after the other, so the result comes from
        // propagated changes and passes through intermediate states. Division 3 / 4 goes from 0 /
        // 0 over 3 / 0 to 0.75, and nothing of the way there may stick.
        EXPECT_TRUE(build(network(inputs + expression("K", kindCase.kind, "", operands)))) << m_trace;
        for (const auto& [role, operandValue] : kindCase.operands) {
            set("in" + role, operandValue);
        }
        return value("K");
    }
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

const std::vector<CKindCase>& kindCases()
{
    // Built on the first call, so the table is complete whenever the suite asks for its size.
    // Logic kinds take anything but 0 as true, NaN included. "Sinus" takes its input in turns with
    // an amplitude of 0.5. The conversion to digital cuts off: 0.999 * 360 = 359.64 gives 359. The
    // AB results agree with the remainder by 4 of that number: -90 gives -2, 180 gives 0, and 5
    // (from 5.22) gives 1.
    static const std::vector<CKindCase> cases{
        {"Addition", {{"SummandA", 1.5}, {"SummandB", 2.25}}, 3.75},
        {"Substraction", {{"Minuend", 1.5}, {"Subtrahend", 2.25}}, -0.75},
        {"Multiplication", {{"FactorA", 1.5}, {"FactorB", -2.0}}, -3.0},
        {"Division", {{"Dividend", 3.0}, {"Divisor", 4.0}}, 0.75},
        {"Division", {{"Dividend", 3.0}, {"Divisor", 0.0}}, kInfinity},
        {"Maximum", {{"InputA", 1.0}, {"InputB", 2.0}}, 2.0},
        {"Maximum", {{"InputA", kNaN}, {"InputB", 2.0}}, 2.0},
        {"Minimum", {{"InputA", 1.0}, {"InputB", 2.0}}, 1.0},
        {"Conjunction", {{"InputA", 2.0}, {"InputB", -1.0}}, 1.0},
        {"Conjunction", {{"InputA", 2.0}, {"InputB", 0.0}}, 0.0},
        {"Conjunction", {{"InputA", kNaN}, {"InputB", 1.0}}, 1.0},
        {"Disjunction", {{"InputA", 0.0}, {"InputB", 0.5}}, 1.0},
        {"Disjunction", {{"InputA", 0.0}, {"InputB", 0.0}}, 0.0},
        {"Negation", {{"Input", 0.0}}, 1.0},
        {"Negation", {{"Input", -0.5}}, 0.0},
        {"AEqualBComparsion", {{"AValue", 0.1 + 0.2}, {"BValue", 0.3}}, 1.0},
        {"AEqualBComparsion", {{"AValue", 1.0}, {"BValue", 1.0 + 1e-12}}, 0.0},
        {"AGreaterThanBComparsion", {{"AValue", 2.0}, {"BValue", 1.0}}, 1.0},
        {"ALessThanBComparsion", {{"AValue", 2.0}, {"BValue", 1.0}}, 0.0},
        {"Condition", {{"Condition", 1.0}, {"TrueValue", 5.0}, {"FalseValue", 6.0}}, 5.0},
        {"Condition", {{"Condition", 0.0}, {"TrueValue", 5.0}, {"FalseValue", 6.0}}, 6.0},
        {"Sinus", {{"Input", 0.25}}, 0.5},
        {"Sinus", {{"Input", 0.75}}, -0.5},
        {"DigitalToFloatingConversion", {{"DigitalValue", 90.0}, {"Denominator", 360.0}}, 0.25},
        {"FloatingToDigitalConversion", {{"FloatingValue", 0.999}, {"Denominator", 360.0}}, 359.0},
        {"FloatingToDigitalConversion", {{"FloatingValue", -0.25}, {"Denominator", 360.0}}, -90.0},
        {"FloatingToABSignalConversion", {{"FloatingValue", -0.25}, {"Denominator", 360.0}}, -2.0},
        {"FloatingToABSignalConversion", {{"FloatingValue", 0.5}, {"Denominator", 360.0}}, 0.0},
        {"FloatingToABSignalConversion", {{"FloatingValue", 0.0145}, {"Denominator", 360.0}}, 1.0},
    };
    return cases;
}

TEST_P(CombinationalKind, valueOfItsOperands)
{
    const CKindCase& kindCase = kindCases().at(static_cast<std::size_t>(GetParam()));
    const double result = evaluateKind(kindCase);
    // Infinity minus infinity is NaN, which makes a comparison by distance unsuitable. This check
    // accepts either sign.
    if (std::isinf(kindCase.expected)) {
        EXPECT_TRUE(std::isinf(result)) << kindCase.kind << " " << result;
    } else {
        EXPECT_NEAR(result, kindCase.expected, 1e-12) << kindCase.kind << " case " << GetParam();
    }
}

// The range follows the table's size, so a new row becomes a test by itself. The index is the
// row's place: inserting a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, CombinationalKind, ::testing::Range(0, static_cast<int>(kindCases().size())));

class StatefulKind : public NetworkFixture {};

// Expects inputs named "Declutch" and "Position" beside it. Equal limits, as in the first test
// with 0 and 0, leave the value unlimited within its turn; different ones hold it between them.
std::string clutch(double initialValue, double minValue, double maxValue)
{
    return expression("Clutch", "Clutch",
                      floatAttribute("InitialValue", initialValue) + floatAttribute("MinValue", minValue) +
                          floatAttribute("MaxValue", maxValue),
                      reference("InputDeclutch", "Declutch") + reference("InputValue", "Position"));
}

TEST_F(StatefulKind, clutch_followsTheShortWayAcrossTheWrapWhileEngaged)
{
    ASSERT_TRUE(build(network(input("Declutch", 0.0) + input("Position", 0.95) + clutch(0.5, 0.0, 0.0))));
    // The clutch starts at its own initial value. The position 0.95 is merely where the next step
    // is measured from.
    EXPECT_DOUBLE_EQ(value("Clutch"), 0.5);
    set("Position", 0.05);
    // 0.95 to 0.05 is -0.9, taken the short way as +0.1: 0.5 + 0.1 = 0.6.
    EXPECT_NEAR(value("Clutch"), 0.6, 1e-12);
    // -0.5 counts as +0.5.
    set("Position", 0.55);
    EXPECT_NEAR(value("Clutch"), 0.1, 1e-12);
    // Declutched it holds, and the step taken meanwhile is not made up.
    set("Declutch", 1.0);
    set("Position", 0.75);
    EXPECT_NEAR(value("Clutch"), 0.1, 1e-12);
    set("Declutch", 0.0);
    set("Position", 0.85);
    // Only the step made while engaged counts, 0.75 to 0.85: 0.1 + 0.1 = 0.2. Had the clutch
    // measured from the position where it was released, 0.55, the result would be 0.4.
    EXPECT_NEAR(value("Clutch"), 0.2, 1e-12);
}

TEST_F(StatefulKind, clutch_heldWithinItsLimits)
{
    ASSERT_TRUE(build(network(input("Declutch", 0.0) + input("Position", 0.0) + clutch(0.3, 0.2, 0.4))));
    set("Position", 0.3);
    // 0.3 + 0.3 = 0.6 is cut to the upper limit.
    EXPECT_NEAR(value("Clutch"), 0.4, 1e-12);
    set("Position", 0.0);
    // The step back starts from the held 0.4, not from 0.6: 0.4 - 0.3 = 0.1, raised to the lower
    // limit 0.2. Had the excess been remembered, the value would be 0.3.
    EXPECT_NEAR(value("Clutch"), 0.2, 1e-12);
}

TEST_F(StatefulKind, rotor_oneTurnIn100TicksAndBackwards)
{
    ASSERT_TRUE(
        build(network(input("Speed", 1.0) +
                      expression("Rotor", "Rotor", floatAttribute("InitialValue", 0.0), reference("Input", "Speed")) +
                      probe("Probe", "Rotor"))));
    // The first tick does not move it.
    tick();
    EXPECT_DOUBLE_EQ(value("Rotor"), 0.0);
    tick(50);
    // A speed of 1 is one turn a second, so a tick of 10 ms moves it by 0.01 and 50 ticks by half
    // a turn.
    EXPECT_NEAR(value("Rotor"), 0.5, 1e-9);
    tick(50);
    // After a full turn, rounding may leave the value just below 1 or at about 0. Shifting by half
    // a turn before the remainder brings both to about 0.5.
    EXPECT_NEAR(std::fmod(value("Rotor") + 0.5, 1.0), 0.5, 1e-9);
    set("Speed", -0.5);
    // Cleared after the speed change, so the count below belongs to the one tick.
    probeOf("Probe").reported.clear();
    tick();
    const double position = value("Rotor");
    // -0.5 * 0.01 = -0.005 from about 0 wraps to about 0.995, so a backward turn stays within 0 ..
    // 1.
    EXPECT_TRUE(position > 0.99 && position < 1.0) << position;
    EXPECT_EQ(probeOf("Probe").reported.size(), 1U);
}

TEST_F(StatefulKind, derivation_fallsBackAfterItsTimeOut)
{
    ASSERT_TRUE(build(
        network(input("Position", 0.1) +
                expression("Speed", "Derivation", floatAttribute("TimeOut", 0.5), reference("Input", "Position")) +
                probe("Probe", "Speed"))));
    EXPECT_DOUBLE_EQ(value("Speed"), 0.0);
    set("Position", 0.9);
    // 0.1 to 0.9 is +0.8, taken the short way round as -0.2.
    EXPECT_NEAR(value("Speed"), -0.2, 1e-12);
    // The time-out of 0.5 s is 50 ticks of 10 ms: the value holds through 49 and falls to 0 on the
    // next.
    tick(49);
    EXPECT_NEAR(value("Speed"), -0.2, 1e-12);
    tick();
    EXPECT_DOUBLE_EQ(value("Speed"), 0.0);
    // One report for the step and one for the fall back; the ticks between them report nothing.
    EXPECT_EQ(probeOf("Probe").reported.size(), 2U);
}

TEST_F(StatefulKind, dFlipflop_takesDataOnARisingEdgeFromZero_setWinsOverReset)
{
    // "NotReset" and "NotSet" act when they are 0, so both start at 1 to leave the flip-flop to
    // its clock.
    ASSERT_TRUE(
        build(network(input("Clock", 0.0) + input("Data", 1.0) + input("NotReset", 1.0) + input("NotSet", 1.0) +
                      expression("FF", "DFlipflop", "",
                                 reference("InputClock", "Clock") + reference("InputData", "Data") +
                                     reference("InputNotReset", "NotReset") + reference("InputNotSet", "NotSet")))));
    EXPECT_DOUBLE_EQ(value("FF"), 0.0);
    set("Clock", 0.5);
    // Leaving 0 is the edge, whatever the height: 0.5 is enough to take over the data.
    EXPECT_DOUBLE_EQ(value("FF"), 1.0);
    set("Data", 0.0);
    set("Clock", 1.0);  // no edge from 0.5
    EXPECT_DOUBLE_EQ(value("FF"), 1.0);
    set("NotReset", 0.0);
    // The reset works without a clock edge.
    EXPECT_DOUBLE_EQ(value("FF"), 0.0);
    set("NotSet", 0.0);
    // "NotReset" is still 0 here, so both are active and the set prevails.
    EXPECT_DOUBLE_EQ(value("FF"), 1.0);
}

TEST_F(StatefulKind, monoflop_pulseOfItsTimeOnAFallingNotA)
{
    ASSERT_TRUE(build(network(
        input("B", 1.0) + input("NotA", 1.0) + input("NotReset", 1.0) +
        expression("Mono", "Monoflop", attribute("Time", "UnsignedInteger", "2"),
                   reference("InputB", "B") + reference("InputNotA", "NotA") + reference("InputNotReset", "NotReset")) +
        probe("Probe", "Mono"))));
    tick();
    EXPECT_DOUBLE_EQ(value("Mono"), 0.0);
    set("NotA", 0.0);
    // The pulse begins with the change itself, before any tick.
    EXPECT_DOUBLE_EQ(value("Mono"), 1.0);
    // "Time" is 2 seconds, which is 200 ticks of 10 ms. The pulse still stands after these and is
    // over two ticks later; the exact tick of its end is left open.
    tick(200);
    EXPECT_DOUBLE_EQ(value("Mono"), 1.0);
    tick(2);
    EXPECT_DOUBLE_EQ(value("Mono"), 0.0);
    // A single pulse: one report up, one down, none in between.
    EXPECT_EQ(probeOf("Probe").reported, (std::vector<double>{1.0, 0.0}));
}

TEST_F(StatefulKind, monoflop_risingBWithNotALow_doesNotTrigger)
{
    // "NotA" is low from the start and does not fall, so the rise of "B" finds all levels as they
    // are during a pulse but without the edge that begins one.
    ASSERT_TRUE(build(network(input("B", 0.0) + input("NotA", 0.0) + input("NotReset", 1.0) +
                              expression("Mono", "Monoflop", attribute("Time", "UnsignedInteger", "1"),
                                         reference("InputB", "B") + reference("InputNotA", "NotA") +
                                             reference("InputNotReset", "NotReset")))));
    set("B", 1.0);
    EXPECT_DOUBLE_EQ(value("Mono"), 0.0);
}

TEST_F(StatefulKind, random_drawsAboutOnceItsTime)
{
    ASSERT_TRUE(build(network(expression("Noise", "Random", attribute("Time", "UnsignedInteger", "1000")) +
                              probe("Probe", "Noise"))));
    EXPECT_DOUBLE_EQ(value("Noise"), 0.0);
    // 300 ticks are 3 seconds, and "Time" is in milliseconds here, unlike the seconds of
    // "Monoflop". The bounds allow two or three draws, since the exact moments are not fixed.
    tick(300);
    const std::vector<double> draws = probeOf("Probe").reported;
    EXPECT_GE(draws.size(), 2U);
    EXPECT_LE(draws.size(), 3U);
    for (double draw : draws) {
        // The upper bound is the largest unsigned 32-bit number, 2^32 - 1. The draws themselves
        // are random, so nothing more than their range is checked.
        EXPECT_TRUE(draw >= 0.0 && draw <= 4294967295.0) << draw;
    }
}

}  // namespace
}  // namespace emulatortest
