// Sessions, variables and watchers, the operators, and the aliases that copy variables into command attributes.
#include "CommandsFixture.h"

#include "CMDI/CCalculationFactory.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/ICmd.h"
#include "CMDI/ICmdFactory.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CTextFileInput.h"
#include "SERI/ISerContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace cmdtest {
namespace {

using CMDI::CCalculationFactory;
using CMDI::CCmdSession;

TEST(Calculations, everyOperatorOnItsOperands)
{
    struct SCase {
        const char* name;
        double a;
        double b;
        double result;
    };
    const SCase cases[] = {
        {"+", 2.5, 1, 3.5},
        {"-", 2.5, 1, 1.5},
        {"*", 3, 2, 6},
        {"/", 7, 2, 3.5},
        {"%", 7.9, -2.5, 1},
        {"%", -7, 2, -1},
        {"&", 6.7, 3.2, 2},
        {"|", 4, 3, 7},
        {"^", 6, 3, 5},
        {"!&", 4, 3, 1},
        {"!&", 6, 3, 0},
        {"!|", 0, 0, 1},
        {"!|", 0, 2, 0},
        {"==", 2, 2, 1},
        {"!=", 2, 2, 0},
        {">", 3, 2, 1},
        {">=", 2, 2, 1},
        {"<", 3, 2, 0},
        {"<=", 2, 3, 1},
        {"=>", 2, 2, 2},
        {"=>", 1, 5, 5},
        {"=<", 1, 5, 1},
        {"&", 1e12, -1, 2147483647},
    };
    for (const SCase& c : cases) {
        double result = -1;
        EXPECT_TRUE(CCalculationFactory::getInstance().getCalculation(c.name)->calculate(c.a, c.b, result)) << c.name;
        EXPECT_EQ(result, c.result) << c.name << " " << c.a << " " << c.b;
        EXPECT_STREQ(CCalculationFactory::getInstance().getCalculation(c.name)->getName(), c.name);
    }
}

TEST(Calculations, unknownNameAndModuloByZeroFailAndLeaveTheResult)
{
    double result = 42;
    const auto* unknown = CCalculationFactory::getInstance().getCalculation("**");
    EXPECT_FALSE(unknown->calculate(1, 2, result));
    EXPECT_STREQ(unknown->getName(), "");
    EXPECT_FALSE(CCalculationFactory::getInstance().getCalculation("%")->calculate(7, 0.9, result));
    EXPECT_EQ(result, 42);
    // Not-a-number makes every comparison but "!=" false; "=>" and "=<" give b.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const char* name : {"==", ">", ">=", "<", "<="}) {
        CCalculationFactory::getInstance().getCalculation(name)->calculate(nan, 1, result);
        EXPECT_EQ(result, 0) << name;
    }
    CCalculationFactory::getInstance().getCalculation("!=")->calculate(nan, 1, result);
    EXPECT_EQ(result, 1);
    CCalculationFactory::getInstance().getCalculation("=>")->calculate(nan, 3, result);
    EXPECT_EQ(result, 3);
}

class CWatcher : public CCmdSession::CVariableContext::IVariableChangedCB {
public:
    void onVariableChanged(const std::string& name, double value) override { seen.emplace_back(name, value); }
    std::vector<std::pair<std::string, double>> seen;
};

TEST(VariableContext, watchersHearNewAndChangedValuesOnly)
{
    CCmdSession::CVariableContext variables;
    CWatcher first;
    CWatcher second;
    variables.addCallback(&first);
    variables.addCallback(&first);
    variables.addCallback(&second);
    variables.setVariable("x", 0);
    variables.setVariable("x", 0);
    variables.setVariable("x", 2.5);
    variables.removeCallback(&second);
    variables.setVariable("y", 1);
    using Seen = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(first.seen, (Seen{{"x", 0}, {"x", 2.5}, {"y", 1}}));
    EXPECT_EQ(second.seen, (Seen{{"x", 0}, {"x", 2.5}}));
    std::int32_t whole = 0;
    variables.setVariable("big", -1e12);
    EXPECT_TRUE(variables.getVariableAsInteger("big", whole));
    EXPECT_EQ(whole, std::numeric_limits<std::int32_t>::min());
    EXPECT_FALSE(variables.getVariableAsInteger("none", whole));
    EXPECT_TRUE(variables.isEqual("x", 2.5));
    EXPECT_FALSE(variables.isEqual("none", 0));
}

// A watcher that removes itself while it is told; the others are still told.
TEST(VariableContext, aWatcherMayLeaveWhileBeingTold)
{
    CCmdSession::CVariableContext variables;
    class CLeaver : public CCmdSession::CVariableContext::IVariableChangedCB {
    public:
        explicit CLeaver(CCmdSession::CVariableContext& context) : m_context(context) {}
        void onVariableChanged(const std::string& /*name*/, double /*value*/) override
        {
            ++calls;
            m_context.removeCallback(this);
        }
        int calls{0};

    private:
        CCmdSession::CVariableContext& m_context;
    };
    CLeaver leaver(variables);
    CWatcher after;
    variables.addCallback(&leaver);
    variables.addCallback(&after);
    variables.setVariable("a", 1);
    variables.setVariable("a", 2);
    EXPECT_EQ(leaver.calls, 1);
    EXPECT_EQ(after.seen.size(), 2U);
}

// A watcher that sets the variable it hears nests one call deeper per set:
// the set at the bound is refused (the value stays, the watcher is told
// false), and the next set from outside starts a new chain.
TEST(VariableContext, aWatcherChainStopsAtItsBound)
{
    constexpr std::int32_t kBound = CCmdSession::CVariableContext::kMaxWatcherChain;
    CCmdSession::CVariableContext variables;
    class CFeeder : public CCmdSession::CVariableContext::IVariableChangedCB {
    public:
        explicit CFeeder(CCmdSession::CVariableContext& context) : m_context(context) {}
        void onVariableChanged(const std::string& name, double value) override
        {
            if (!m_context.setVariable(name, value + 1)) {
                ++refused;
            }
        }
        int refused{0};

    private:
        CCmdSession::CVariableContext& m_context;
    };
    CFeeder feeder(variables);
    CWatcher watcher;
    variables.addCallback(&feeder);
    variables.addCallback(&watcher);
    EXPECT_TRUE(variables.setVariable("n", 0));
    EXPECT_EQ(feeder.refused, 1);
    EXPECT_TRUE(variables.isEqual("n", kBound - 1));
    // Every stored value was told (the deepest first), the refused one was not.
    ASSERT_EQ(watcher.seen.size(), static_cast<std::size_t>(kBound));
    EXPECT_EQ(watcher.seen.front().second, kBound - 1);
    EXPECT_EQ(watcher.seen.back().second, 0);
    EXPECT_TRUE(variables.setVariable("n", 100));
    EXPECT_EQ(feeder.refused, 2);
    EXPECT_TRUE(variables.isEqual("n", 100 + kBound - 1));
}

// A command with one attribute of every kind, all aliasable.
class CCmdAllKinds : public CMDI::ICmd {
public:
    const char* getClassName() const override { return "CCmdAllKinds"; }
    void describe(SERI::ISerContext& context) override
    {
        context.streamSimpleAttribute(SERI::CSimpleAttribute("S16", m_s16, false));
        context.streamSimpleAttribute(SERI::CSimpleAttribute("U16", m_u16, false));
        context.streamSimpleAttribute(SERI::CSimpleAttribute("U8", m_u8, false));
        context.streamSimpleAttribute(SERI::CSimpleAttribute("S32", m_s32, false));
        context.streamSimpleAttribute(SERI::CSimpleAttribute("U32", m_u32, false));
        context.streamSimpleAttribute(SERI::CSimpleAttribute("Flag", m_flag, false));
        context.streamSimpleAttribute(SERI::CSimpleAttribute("Real", m_real, false));
        context.streamSimpleAttribute(SERI::CSimpleAttribute("Fixed", m_fixed, false));
        context.streamSimpleAttribute(SERI::CSimpleAttribute("Text", m_text, false));
    }
    void doExecute() override { notifySuccessful(); }

    std::int16_t m_s16{0};
    std::uint16_t m_u16{0};
    std::uint8_t m_u8{0};
    std::int32_t m_s32{0};
    std::uint32_t m_u32{0};
    bool m_flag{false};
    float m_real{0};
    SERI::CFixedPoint20_11 m_fixed;
    std::string m_text;
};

using Aliases = CommandsFixture;

std::unique_ptr<CCmdAllKinds> readAllKinds(const std::string& body)
{
    const std::string text = "<root><CCmdAllKinds>" + body + "</CCmdAllKinds></root>";
    MMU::CRcPtr<BTI::ITypedReader> reader(
        new SERI::CStringBufferReader(text.data(), static_cast<std::int32_t>(text.size())));
    SERI::CTextFileInput input(reader, SERI::kFormatXml);
    auto command = std::make_unique<CCmdAllKinds>();
    input.streamComplexType(*command);
    EXPECT_TRUE(input.isGood());
    return command;
}

TEST_F(Aliases, numbersTakeTheirWidthAndTextsRefuse)
{
    auto command = readAllKinds(
        "<S16 alias=\"v\">0</S16><U16 alias=\"v\">0</U16><U8 alias=\"v\">0</U8>"
        "<S32 alias=\"big\">0</S32><U32 alias=\"neg\">0</U32><Flag alias=\"half\">0</Flag>"
        "<Real alias=\"half\">0</Real><Fixed alias=\"half\">0</Fixed>");
    ASSERT_EQ(command->getAliases().size(), 8U);
    std::unique_ptr<CCmdSession> session;
    bool copied = false;
    onScriptThread([&] {
        session = std::make_unique<CCmdSession>(m_scriptThread, nullptr);
        auto* variables = session->getVariableContext(true);
        variables->setVariable("v", 70000.5);
        variables->setVariable("big", 1e12);
        variables->setVariable("neg", -5);
        variables->setVariable("half", 0.5);
        command->attach(session.get());
        copied = command->copyVariablesToAttributes();
    });
    EXPECT_TRUE(copied);
    EXPECT_EQ(command->m_s16, static_cast<std::int16_t>(70000 & 0xFFFF));
    EXPECT_EQ(command->m_u16, 70000 & 0xFFFF);
    EXPECT_EQ(command->m_u8, 70000 & 0xFF);
    EXPECT_EQ(command->m_s32, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(command->m_u32, 0U);
    EXPECT_TRUE(command->m_flag);
    EXPECT_EQ(command->m_real, 0.5F);
    EXPECT_EQ(command->m_fixed.getRaw(), 1024);

    // A text cannot take a variable; a missing variable is named.
    struct SCase {
        const char* body;
        const char* error;
    };
    const SCase cases[] = {
        {"<Text alias=\"v\">a</Text>", "CCmdAllKinds: String not supported"},
        {"<S32 alias=\"nobody\">1</S32>", "CCmdAllKinds: Variable: nobody for Attribute: S32 not found"},
    };
    for (const SCase& c : cases) {
        auto refused = readAllKinds(c.body);
        beginTrace();
        onScriptThread([&] {
            refused->attach(session.get());
            copied = refused->copyVariablesToAttributes();
        });
        EXPECT_FALSE(copied) << c.body;
        EXPECT_NE(takeTrace().find(c.error), std::string::npos) << c.body;
        destroyOn(m_scriptThread, refused);
    }
    destroyOn(m_scriptThread, command);
    destroyOn(m_scriptThread, session);
}

// A parent keeps only the aliases of its own attributes: the child's alias
// is resolved when the child runs, after an earlier sibling set it.
TEST_F(Aliases, aChildsAliasIsResolvedWhenTheChildRuns)
{
    EXPECT_EQ(runScript(makeScript({element("CCmdSetVariable", "<Name>ms</Name><Value>30</Value>"),
                                    element("CCmdWait", "<TimeoutMs alias=\"ms\">1</TimeoutMs>"),
                                    element("CCmdSetVariable", "<Name>done</Name><Value alias=\"ms\">0</Value>")})),
              "running");
    advance(30);
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_EQ(variable("done"), 30.0);

    beginTrace();
    EXPECT_EQ(runScript(makeScript({element("CCmdWait", "<TimeoutMs alias=\"unset\">1</TimeoutMs>")})), "failed");
    EXPECT_NE(takeTrace().find("CCmdWait: Variable: unset for Attribute: TimeoutMs not found"), std::string::npos);
}

}  // namespace
}  // namespace cmdtest
