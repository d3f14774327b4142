// The expression network: file form, linking, lazy evaluation and propagation, refused files, the factory's names.
#include "NetworkFixture.h"

#include "PFE/CExpressionFactory.h"
#include "PFE/CombinationalExpressions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace emulatortest {
namespace {

class ExpressionNetwork : public NetworkFixture {};

TEST_F(ExpressionNetwork, link_namesNestedOperandsWithTheirParentsName)
{
    ASSERT_TRUE(build(network(input("In", 2.0) +
                              expression("Feed", "Addition", "",
                                         reference("SummandA", "In") + expression("SummandB", "ConstantExpression",
                                                                                  floatAttribute("Value", 0.5))))));
    PFE::CExpression* feed = find("Feed");
    ASSERT_EQ(feed->getSubExpressions().size(), 2U);
    EXPECT_EQ(feed->getSubExpressions().at("SummandA")->getExpressionName(), "Feed.SummandA");
    EXPECT_EQ(feed->getSubExpressions().at("SummandB")->getExpressionName(), "Feed.SummandB");
    // Linking computed the initial values bottom-up.
    EXPECT_DOUBLE_EQ(feed->getCachedValue(), 2.5);
    set("In", 4.0);
    EXPECT_DOUBLE_EQ(value("Feed"), 4.5);
}

// In -> A = In + 1 and B = In * 2 -> Join = A + B, watched by a probe: the
// joining expression reports once per change from outside, and an input
// written with the value it holds tells nobody.
TEST_F(ExpressionNetwork, diamond_joiningExpressionToldOncePerChange)
{
    const std::string one = expression("SummandB", "ConstantExpression", floatAttribute("Value", 1.0));
    const std::string two = expression("FactorB", "ConstantExpression", floatAttribute("Value", 2.0));
    ASSERT_TRUE(
        build(network(input("In", 1.0) + expression("A", "Addition", "", reference("SummandA", "In") + one) +
                      expression("B", "Multiplication", "", reference("FactorA", "In") + two) +
                      expression("Join", "Addition", "", reference("SummandA", "A") + reference("SummandB", "B")) +
                      probe("Probe", "Join") + probe("ProbeA", "A"))));
    EXPECT_DOUBLE_EQ(value("Join"), 4.0);

    set("In", 2.0);
    EXPECT_EQ(probeOf("Probe").reported, (std::vector<double>{7.0}));
    EXPECT_EQ(probeOf("ProbeA").reported, (std::vector<double>{3.0}));
    set("In", 3.0);
    EXPECT_EQ(probeOf("Probe").reported, (std::vector<double>{7.0, 10.0}));

    set("In", 3.0);
    set("In", 3.0 + 1e-14);
    EXPECT_EQ(probeOf("Probe").reported, (std::vector<double>{7.0, 10.0}));
    EXPECT_EQ(probeOf("ProbeA").reported, (std::vector<double>{3.0, 4.0}));
}

TEST_F(ExpressionNetwork, conjunction_changeOfInputBWhileInputAIsFalse_tellsNobody)
{
    ASSERT_TRUE(
        build(network(input("A", 0.0) + input("B", 0.0) +
                      expression("And", "Conjunction", "", reference("InputA", "A") + reference("InputB", "B")) +
                      probe("Probe", "And"))));
    set("B", 1.0);
    EXPECT_TRUE(probeOf("Probe").reported.empty());
    set("A", 1.0);
    EXPECT_EQ(probeOf("Probe").reported, (std::vector<double>{1.0}));
}

// Output items first, each followed by the input items of its item id; an
// input item whose id no output item has is not announced.
TEST_F(ExpressionNetwork, announceItems_inputItemsFollowTheOutputItemOfTheirId)
{
    const auto item = [](const std::string& key, const char* kind, const std::string& itemId,
                         const std::string& extra) {
        return expression(key, kind, attribute("ItemId", "String", itemId) + extra,
                          std::string(kind) == "TestOutputItem" ? reference("Value", "C") : "");
    };
    const std::string initial = floatAttribute("InitialValue", 0.0);
    ASSERT_TRUE(
        build(network(expression("C", "ConstantExpression", floatAttribute("Value", 1.0)) +
                      item("AInX", "TestInputItem", "x", initial) + item("BInY", "TestInputItem", "y", initial) +
                      item("OutX", "TestOutputItem", "x", "") + item("ZInX", "TestInputItem", "x", initial))))
        << m_trace;
    announcedItems().clear();
    runOn(m_thread, [&] { m_network->announceItems(SYMI::CTokenRef()); });
    EXPECT_EQ(announcedItems(), (std::vector<std::string>{"OutX", "AInX", "ZInX"}));
}

// The type names what the kind asks for; another type is an Error line and
// the text is converted anyway, never an assertion.
TEST_F(ExpressionNetwork, attributeOfAnotherType_errorLineAndConvertedAnyway)
{
    ASSERT_TRUE(build(network(expression("C", "ConstantExpression", attribute("Value", "String", " +2.5")) +
                              expression("N", "ConstantExpression", attribute("Value", "Float", "abc")))));
    EXPECT_DOUBLE_EQ(value("C"), 2.5);
    EXPECT_DOUBLE_EQ(value("N"), 0.0);
    EXPECT_NE(m_trace.find("attribute 'C.Value' of type 'String' read as Float"), std::string::npos) << m_trace;
    EXPECT_TRUE(assertions().empty());
}

class CRefusedCase {
public:
    const char* name;
    std::string file;
    const char* line;
};

class RefusedNetwork : public NetworkFixture, public ::testing::WithParamInterface<int> {};

const CRefusedCase& refusedCase(int index)
{
    static const std::vector<CRefusedCase> cases{
        {"cycle",
         network(expression("A", "Negation", "", reference("Input", "B")) +
                 expression("B", "Negation", "", reference("Input", "C")) +
                 expression("C", "Negation", "", reference("Input", "A"))),
         "' depends on itself"},
        {"missingReference", network(expression("A", "Negation", "", reference("Input", "x"))),
         "unknown expression 'x' requested!"},
        {"missingOperand", network(expression("A", "Negation")), "unknown expression 'Input' requested!"},
        {"missingAttribute", network(expression("C", "ConstantExpression")), "unknown attribute 'Value' requested!"},
        {"unknownKind", network(expression("A", "UartOutputPoint")), "unknown expression class: 'UartOutputPoint'"},
        {"kindNotBuiltYet", network(expression("A", "DigitalInputPoint")),
         "expression class not available in this build: 'DigitalInputPoint'"},
        {"attributeAsExpression", network(expression("A", "Attribute")), "Failed to read a ComplexMap-Value"},
        {"notXml", "<root><ExpressionNamespace><Expressions><e>", "refused"},
    };
    return cases.at(static_cast<std::size_t>(index));
}

TEST_P(RefusedNetwork, refusedWithItsErrorLine_nothingAsserted)
{
    const CRefusedCase& refused = refusedCase(GetParam());
    EXPECT_FALSE(build(refused.file)) << refused.name;
    EXPECT_NE(m_trace.find(refused.line), std::string::npos) << refused.name << ":\n" << m_trace;
    EXPECT_NE(m_trace.find("Error"), std::string::npos) << m_trace;
    EXPECT_TRUE(m_network->getExpressions().empty()) << refused.name;
    EXPECT_FALSE(m_network->isLinked());
    EXPECT_TRUE(assertions().empty()) << refused.name;

    // The program goes on: a good network loads afterwards.
    ASSERT_TRUE(build(network(input("In", 1.0) + probe("P", "In"))));
    set("In", 2.0);
    EXPECT_EQ(probeOf("P").reported, (std::vector<double>{2.0}));
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedNetwork, ::testing::Range(0, 8));

TEST(ExpressionFactory, makesEveryBuiltKindUnderItsExactName)
{
    PFE::CExpressionFactory& factory = PFE::CExpressionFactory::getInstance();
    for (const char* name : {"ExpressionReference",
                             "FloatingToDigitalConversion",
                             "DigitalToFloatingConversion",
                             "ConstantExpression",
                             "Addition",
                             "AEqualBComparsion",
                             "AGreaterThanBComparsion",
                             "ALessThanBComparsion",
                             "Condition",
                             "Conjunction",
                             "DFlipflop",
                             "Disjunction",
                             "Division",
                             "Multiplication",
                             "Negation",
                             "Substraction",
                             "Attribute",
                             "FloatingToABSignalConversion",
                             "Sinus",
                             "Maximum",
                             "Minimum"}) {
        std::unique_ptr<SERI::IComplexType> made(factory.create(name));
        ASSERT_NE(made, nullptr) << name;
        EXPECT_STREQ(made->getClassName(), name);
    }
    // Names are compared exactly.
    for (const char* name : {"addition", "Subtraction", "AEqualBComparison", "Addition "}) {
        EXPECT_FALSE(factory.canCreate(name)) << name;
    }
}

}  // namespace
}  // namespace emulatortest
