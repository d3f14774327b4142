// Commands that set, compute, map, wait for and observe session variables.
#include "CommandsFixture.h"

#include "CMDI/CCmdComposite.h"
#include "CMDI/CCmdObserveVariable.h"
#include "CMDI/CVariableContext.h"
#include "OSSI/IOSServiceMGR.h"
#include "OSSLinux/COSServiceMGR.h"

#include <gtest/gtest.h>

#include <string>

namespace cmdtest {
namespace {

std::string set(const std::string& name, const std::string& value)
{
    return element("CCmdSetVariable", "<Name>" + name + "</Name><Value>" + value + "</Value>");
}

std::string calculate(const std::string& result, const std::string& a, const std::string& op, const std::string& b,
                      const char* className = "CCmdCalculateVariable")
{
    return element(className, "<NameResult>" + result + "</NameResult><Name1>" + a + "</Name1><Calculation>" + op +
                                  "</Calculation><Name2>" + b + "</Name2>");
}

std::string check(const std::string& timeout, const std::string& name, const std::string& value)
{
    return element("CCmdCheckVariable",
                   "<TimeoutMs>" + timeout + "</TimeoutMs><Name>" + name + "</Name><Value>" + value + "</Value>");
}

using VariableCommands = CommandsFixture;

TEST_F(VariableCommands, setIncrementAndCalculate_withTheirErrorTexts)
{
    struct SCase {
        std::string script;
        const char* result;
        const char* trace;
    };
    const SCase cases[] = {
        {makeScript({element("CCmdIncrementVariable", "<Name>a</Name><Value>1</Value>")}), "failed",
         "CCmdIncrementVariable: No Variable-Context available. Missing CCmdSetVariable"},
        {makeScript({set("b", "1"), element("CCmdIncrementVariable", "<Name>a</Name><Value>1</Value>")}), "failed",
         "CCmdIncrementVariable: Variable not found!"},
        {makeScript({set("x", "2"), calculate("y", "3", "*", "x"), check("0", "y", "6")}), "successful", ""},
        {makeScript({set("x", "2"), calculate("y", "x", "**", "3")}), "failed",
         "CCmdCalculateVariable: Invalid Calculation: **"},
        {makeScript({calculate("y", "7", "%", "0")}), "failed", "CCmdCalculateVariable: Invalid Calculation: %"},
        {makeScript({calculate("y", "nobody", "+", "1")}), "failed",
         "CCmdCalculateVariable: Variable1: nobody or Variable2: 1 not found"},
        {makeScript({calculate("y", "", "+", "2.5"), check("0", "y", "2.5")}), "successful", ""},
        // Comparisons written with entities, as a script file must write "<".
        {makeScript({calculate("y", "2", "&lt;", "3"), check("0", "y", "1")}), "successful", ""},
        {makeScript({calculate("y", "3", "&lt;=", "2"), check("0", "y", "0")}), "successful", ""},
    };
    for (const SCase& c : cases) {
        beginTrace();
        EXPECT_EQ(runScript(c.script), c.result) << c.trace;
        const std::string trace = takeTrace();
        if (*c.trace != '\0') {
            EXPECT_NE(trace.find(c.trace), std::string::npos) << c.trace << "\n" << trace;
        }
    }
}

TEST_F(VariableCommands, permanentCalculation_followsItsOperands)
{
    ASSERT_TRUE(start(makeScript(
        {set("a", "1"), set("b", "2"), calculate("sum", "a", "+", "b", "CCmdCalculateVariablePermanent"),
         calculate("a", "a", "+", "b", "CCmdCalculateVariablePermanent"), set("b", "10"), set("a", "100")})));
    settle();
    EXPECT_EQ(m_client.getResult(), "successful");
    // "a" = a + b recalculated only when b changed (to 3 + 10), never from itself.
    EXPECT_EQ(variable("a"), 100.0);
    EXPECT_EQ(variable("sum"), 110.0);

    beginTrace();
    EXPECT_EQ(runScript(makeScript({set("a", "1"), calculate("a", "a", "+", "a", "CCmdCalculateVariablePermanent")})),
              "failed");
    EXPECT_NE(takeTrace().find("Result and both Variables have the same name: a"), std::string::npos);
}

// Two permanent calculations that feed each other would set each other for
// ever, one nested call deeper each time: the chain stops at its bound with
// an Error line, and the script goes on.
TEST_F(VariableCommands, permanentCalculationsFeedingEachOther_stopAtTheWatcherChainBound)
{
    static_assert(CMDI::CCmdSession::CVariableContext::kMaxWatcherChain == 16, "the values below follow the bound");
    beginTrace();
    EXPECT_EQ(runScript(makeScript(
                  {set("a", "0"), set("b", "0"), calculate("a", "b", "+", "1", "CCmdCalculateVariablePermanent"),
                   calculate("b", "a", "+", "1", "CCmdCalculateVariablePermanent"), set("b", "100"), set("c", "7")})),
              "successful");
    const std::string trace = takeTrace();
    // b = 100 is told at depth 0, a = 101 at 1, ... the 16th nested set is refused.
    EXPECT_EQ(variable("a"), 115.0);
    EXPECT_EQ(variable("b"), 114.0);
    EXPECT_EQ(variable("c"), 7.0);
    EXPECT_NE(trace.find("CMDI/Error/Default> Variable b not set: watchers that set variables nest deeper than 16"),
              std::string::npos)
        << trace;
}

TEST_F(VariableCommands, valueMapping_exactKeysOnly)
{
    const std::string mapping = element("CCmdValueMapping",
                                        "<Name>m</Name><Type>0</Type><Size>2</Size><Key>1</Key><Value>10</Value>"
                                        "<Key>2</Key><Value>20</Value>");
    const auto map = [] {
        return element("CCmdMapVariableValues",
                       "<MappingName>m</MappingName><Variable1>in</Variable1><Variable2>out</Variable2>");
    };
    struct SCase {
        std::string script;
        const char* result;
        const char* trace;
    };
    const SCase cases[] = {
        {makeScript({mapping, set("in", "2"), map()}), "successful", ""},
        {makeScript({mapping, set("in", "1.5"), map()}), "failed", "CCmdMapVariableValues: Could not map value!"},
        {makeScript({set("in", "2"), map(), mapping}), "failed", "MappingName: m is not set!"},
        {makeScript({mapping, map()}), "failed", "Variable1: in not found!"},
    };
    for (const SCase& c : cases) {
        beginTrace();
        EXPECT_EQ(runScript(c.script), c.result) << c.trace;
        const std::string trace = takeTrace();
        if (*c.trace != '\0') {
            EXPECT_NE(trace.find(c.trace), std::string::npos) << c.trace << "\n" << trace;
        }
    }
    EXPECT_EQ(runScript(makeScript({mapping, set("in", "2"), map()})), "successful");
    EXPECT_EQ(variable("out"), 20.0);
}

TEST_F(VariableCommands, timeAndFreeMemory_areStored)
{
    OSSLinux::COSServiceMGR services;
    OSSI::IOSServiceMGR::setInstance(&services);
    ASSERT_TRUE(start(
        makeScript({element("CCmdWait", "<TimeoutMs>250</TimeoutMs>"), element("CCmdTimeToVariable", "<Name>t</Name>"),
                    element("CCmdGetFreeMemSize", "<BlockSize>0</BlockSize><Result>bytes</Result>"),
                    element("CCmdGetFreeMemSize", "<BlockSize>1024</BlockSize><Result>blocks</Result>")})));
    advance(250);
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_GE(variable("t"), 250.0);
    EXPECT_LT(variable("t"), 300.0);
    EXPECT_GT(variable("bytes"), 0.0);
    EXPECT_EQ(variable("blocks"), static_cast<double>(static_cast<long long>(variable("bytes")) / 1024));
}

TEST_F(VariableCommands, checkVariable_testsOnceOrWaits)
{
    EXPECT_EQ(runScript(makeScript({set("v", "1"), check("0", "v", "1")})), "successful");
    EXPECT_EQ(runScript(makeScript({set("v", "1"), check("0", "v", "2")})), "failed");
    beginTrace();
    EXPECT_EQ(runScript(makeScript({check("0", "v", "2")})), "failed");
    EXPECT_NE(takeTrace().find("No Variable-Context available. Missing CCmdSetVariable"), std::string::npos);

    // Waiting without limit: a side-by-side command sets the value later.
    const std::string later = "<Command2 v=\"CCmdComposite\"><Commands>" +
                              element("CCmdWait", "<TimeoutMs>400</TimeoutMs>") + set("v", "2") +
                              "</Commands></Command2>";
    ASSERT_TRUE(start(makeScript(
        {set("v", "1"),
         element(
             "CCmdParallel",
             "<Command1 v=\"CCmdCheckVariable\"><TimeoutMs>-1</TimeoutMs><Name>v</Name><Value>2</Value></Command1>" +
                 later)})));
    advance(390);
    EXPECT_EQ(m_client.getResult(), "running");
    advance(10);
    EXPECT_EQ(m_client.getResult(), "successful");

    // A positive limit fails at its end.
    ASSERT_TRUE(start(makeScript({set("v", "1"), check("300", "v", "2")})));
    advance(290);
    EXPECT_EQ(m_client.getResult(), "running");
    advance(10);
    EXPECT_EQ(m_client.getResult(), "failed");
}

TEST_F(VariableCommands, compareVariable_waitsForItsConditionAndTracesUnknownOperators)
{
    const std::string drop = "<Command2 v=\"CCmdComposite\"><Commands>" +
                             element("CCmdWait", "<TimeoutMs>100</TimeoutMs>") + set("level", "150") +
                             element("CCmdWait", "<TimeoutMs>100</TimeoutMs>") + set("level", "99") +
                             "</Commands></Command2>";
    ASSERT_TRUE(start(makeScript({set("level", "200"), element("CCmdCompareVariable",
                                                               "<TimeoutMs>0</TimeoutMs><Name1>level</Name1>"
                                                               "<Comparison>==</Comparison><Name2>200</Name2>")})));
    settle();
    EXPECT_EQ(m_client.getResult(), "successful");

    // Waits until "level" is 99 (the change to 150 is heard and found false).
    ASSERT_TRUE(
        start(makeScript({set("level", "200"),
                          element("CCmdParallel",
                                  "<Command1 v=\"CCmdCompareVariable\"><TimeoutMs>-1</TimeoutMs><Name1>level</Name1>"
                                  "<Comparison>==</Comparison><Name2>99</Name2></Command1>" +
                                      drop)})));
    advance(100);
    EXPECT_EQ(m_client.getResult(), "running");
    advance(100);
    EXPECT_EQ(m_client.getResult(), "successful");

    beginTrace();
    ASSERT_TRUE(
        start(makeScript({set("level", "200"),
                          element("CCmdParallel",
                                  "<Command1 v=\"CCmdCompareVariable\"><TimeoutMs>300</TimeoutMs><Name1>level</Name1>"
                                  "<Comparison>**</Comparison><Name2>99</Name2></Command1>" +
                                      drop)})));
    advance(300);
    EXPECT_EQ(m_client.getResult(), "failed");
    const std::string trace = takeTrace();
    // Once at the start and once for each of the two changes.
    std::size_t count = 0;
    for (std::size_t at = trace.find("Invalid Comparison: **"); at != std::string::npos;
         at = trace.find("Invalid Comparison: **", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 3U) << trace;
}

TEST_F(VariableCommands, inRange_includesBothEnds)
{
    struct SCase {
        const char* a;
        const char* delta;
        const char* result;
    };
    const SCase cases[] = {
        {"10", "0", "successful"}, {"10.5", "0", "failed"},  {"12", "2", "successful"},
        {"8", "2", "successful"},  {"12.01", "2", "failed"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(runScript(makeScript(
                      {set("a", c.a), set("b", "10"),
                       element("CCmdCompareVariableIsInRange",
                               std::string("<TimeoutMs>0</TimeoutMs><NameA>a</NameA><NameB>b</NameB><Delta>") +
                                   c.delta + "</Delta>")})),
                  c.result)
            << c.a << " " << c.delta;
    }
}

TEST_F(VariableCommands, waitVariable_waitsItsValueOrEndsWhenItDrops)
{
    const auto waitFor = [] { return element("CCmdWaitVariable", "<Variable>w</Variable>"); };
    EXPECT_EQ(runScript(makeScript({set("w", "0"), waitFor()})), "successful");
    EXPECT_EQ(runScript(makeScript({set("w", "-3"), waitFor()})), "successful");
    beginTrace();
    EXPECT_EQ(runScript(makeScript({set("x", "1"), waitFor()})), "failed");
    EXPECT_NE(takeTrace().find("Context contains no variable: w"), std::string::npos);

    ASSERT_TRUE(start(makeScript({set("w", "250"), waitFor()})));
    advance(240);
    EXPECT_EQ(m_client.getResult(), "running");
    advance(10);
    EXPECT_EQ(m_client.getResult(), "successful");

    const std::string dropToZero = "<Command2 v=\"CCmdComposite\"><Commands>" +
                                   element("CCmdWait", "<TimeoutMs>50</TimeoutMs>") + set("w", "0") +
                                   "</Commands></Command2>";
    ASSERT_TRUE(start(makeScript(
        {set("w", "250"),
         element("CCmdParallel", "<Command1 v=\"CCmdWaitVariable\"><Variable>w</Variable></Command1>" + dropToZero)})));
    advance(50);
    EXPECT_EQ(m_client.getResult(), "successful");
}

TEST_F(VariableCommands, observeVariable_completesAtOnceAndFollowsTheVariable)
{
    beginTrace();
    EXPECT_EQ(runScript(makeScript({element("CCmdObserveVariable", "<Variable>o</Variable>")})), "failed");
    EXPECT_NE(takeTrace().find("Context contains no variable: o"), std::string::npos);
    EXPECT_EQ(runScript(makeScript({set("o", "1"), element("CCmdObserveVariable", "<Variable>o</Variable>"),
                                    element("CCmdIncrementVariable", "<Name>o</Name><Value>2</Value>")})),
              "successful");
    EXPECT_EQ(variable("o"), 3.0);

    // While the script lives the observable follows the variable; the end
    // of the script (which cancels its commands) removes it.
    ASSERT_TRUE(
        start(makeScript({set("o", "1"), element("CCmdObserveVariable", "<Variable>o</Variable>"),
                          element("CCmdIncrementVariable", "<Name>o</Name><Value>2</Value>"),
                          element("CCmdCheckVariable", "<TimeoutMs>-1</TimeoutMs><Name>o</Name><Value>7</Value>")})));
    settle();
    const auto* observe =
        dynamic_cast<const CMDI::CCmdObserveVariable*>(m_executer->getRootCommand().getCommands().at(1).get());
    ASSERT_NE(observe, nullptr);
    ASSERT_NE(observe->getObservable(), nullptr);
    EXPECT_EQ(observe->getObservable()->getValue(), 3.0F);
    EXPECT_EQ(observe->getObservable()->getName(), "o");
    onScriptThread([this] { m_executer->setSessionVariable("o", 7); });
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_EQ(observe->getObservable(), nullptr);
}

}  // namespace
}  // namespace cmdtest
