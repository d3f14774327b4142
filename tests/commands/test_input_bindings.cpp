// The permanent input bindings: an input copied into a session variable or tied to it like a knob, by polling or on interrupts, until the command ends.
#include "CTestDigitalInput.h"
#include "CommandsFixture.h"

#include "IOPI/BindingAndSerialCommandCreators.h"
#include "IOPI/CCmdIOPInputToVariablePermanently.h"
#include "IOPI/IAnalogInput.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IInterruptCB.h"
#include "IOPI/IMachinePosition.h"
#include "IOPMgr/CIOPointMGR.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/ModuleChannels.h"
#include "support/CStateRecorder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace cmdtest {
namespace {

class CTestAnalogInput : public IOPI::IAnalogInput {
public:
    std::int32_t getMaxRange() override { return 1023; }
    std::int32_t getMinRange() override { return 0; }
    bool read(std::int32_t& result, std::uint16_t filterCount) override
    {
        lastFilterCount = filterCount;
        result = value.load();
        return !failing.load();
    }

    std::atomic<std::int32_t> value{0};
    std::atomic<bool> failing{false};
    std::atomic<std::uint16_t> lastFilterCount{0};
};

class CTestPosition : public IOPI::IMachinePosition {
public:
    bool read(std::int32_t& position) override
    {
        position = value.load();
        return true;
    }
    bool isValid(bool& valid) override
    {
        valid = true;
        return true;
    }
    void watchPosition(std::int32_t /*position*/) override {}
    void setPositionCB(IOPI::IInterruptCB* /*callback*/) override {}
    bool reportPosition(IOPI::IInterruptCB* /*callback*/) override { return true; }
    void unwatchPosition(std::int32_t /*position*/) override {}

    std::atomic<std::int32_t> value{0};
};

std::string copyCommand(const std::string& name, const std::string& pollingTime)
{
    return element(
        "CCmdIOPInputToVariablePermanently",
        "<Name>" + name + "</Name><Variable>Out</Variable><PollingTimeMs>" + pollingTime + "</PollingTimeMs>");
}

std::string tieCommand(const std::string& name, const std::string& pollingTime, double initial, double min, double max)
{
    return element("CCmdIOPInputTiesVariablePermanently",
                   "<Name>" + name + "</Name><Variable>Out</Variable><PollingTimeMs>" + pollingTime +
                       "</PollingTimeMs><InitialValue>" + std::to_string(initial) + "</InitialValue><RangeMin>" +
                       std::to_string(min) + "</RangeMin><RangeMax>" + std::to_string(max) + "</RangeMax>");
}

// Keeps the script running, so that its bindings stay (the end of a script
// cancels its commands).
std::string waitLong()
{
    return element("CCmdWait", "<TimeoutMs>10000000</TimeoutMs>");
}

std::string setVariable(const std::string& name, double value)
{
    return element("CCmdSetVariable", "<Name>" + name + "</Name><Value>" + std::to_string(value) + "</Value>");
}

class InputBindings : public CommandsFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        IOPI::registerBindingAndSerialCommandCreators();
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
        IOPI::IIOPointMGR::getInstance()->registerIOPoint("TestDigital", &m_digital);
        IOPI::IIOPointMGR::getInstance()->registerIOPoint("TestAnalog", &m_analog);
        IOPI::IIOPointMGR::getInstance()->registerIOPoint("TestPosition", &m_position);
    }
    void TearDown() override
    {
        finish();
        settle();
        EXPECT_EQ(m_digital.callback.load(), nullptr) << "a binding outlived its command";
        for (const char* name : {"TestDigital", "TestAnalog", "TestPosition"}) {
            IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(name);
        }
        CommandsFixture::TearDown();
    }

    // Runs `elements` followed by a long wait; answers the client's result
    // once the threads are idle ("running" while the bindings stay).
    std::string bind(std::initializer_list<std::string> elements)
    {
        std::vector<std::string> all(elements);
        all.push_back(waitLong());
        std::string script = "<root><CCmdComposite><Commands>";
        for (const std::string& item : all) {
            script += item;
        }
        return runScript(script + "</Commands></CCmdComposite></root>");
    }

    void setSessionVariable(const std::string& name, double value)
    {
        onScriptThread([&] { m_executer->getSession().getVariableContext(true)->setVariable(name, value); });
    }
    // Lets `ms` pass on the manual clock and the threads settle.
    void pass(std::uint32_t ms)
    {
        advance(ms);
        settle();
    }

    CTestDigitalInput m_digital;
    CTestAnalogInput m_analog;
    CTestPosition m_position;
};

TEST_F(InputBindings, copy_withPollingTimeZero_readsOnceAndNeverAgain)
{
    m_analog.value = 17;
    EXPECT_EQ(bind({copyCommand("TestAnalog", "0")}), "running");
    EXPECT_EQ(variable("Out"), 17.0);
    EXPECT_EQ(m_analog.lastFilterCount.load(), 1);
    m_analog.value = 18;
    pass(1000);
    EXPECT_EQ(variable("Out"), 17.0);
}

TEST_F(InputBindings, copy_aNegativeReadingIsStoredAsUnsigned32Bits)
{
    m_analog.value = -5;
    EXPECT_EQ(bind({copyCommand("TestAnalog", "0")}), "running");
    EXPECT_EQ(variable("Out"), 4294967291.0);
}

TEST_F(InputBindings, copy_pollingVariableSwitchesBetweenTimerInterruptsAndNothing)
{
    m_digital.value = 1;
    EXPECT_EQ(bind({setVariable("Poll", 250), copyCommand("TestDigital", "Poll")}), "running");
    EXPECT_EQ(variable("Out"), 1.0);

    m_digital.value = 0;
    pass(240);
    EXPECT_EQ(variable("Out"), 1.0) << "before the period";
    pass(10);
    EXPECT_EQ(variable("Out"), 0.0) << "refreshed after 250 ms";

    setSessionVariable("Poll", -1);
    ASSERT_NE(m_digital.callback.load(), nullptr) << "interrupt mode";
    m_digital.value = 1;
    pass(1000);
    EXPECT_EQ(variable("Out"), 0.0) << "the timer stopped";
    m_digital.change(1);
    settle();
    EXPECT_EQ(variable("Out"), 1.0) << "read at the interrupt";

    setSessionVariable("Poll", 0);
    EXPECT_EQ(m_digital.callback.load(), nullptr) << "interrupt mode left";
    m_digital.value = 0;
    pass(1000);
    EXPECT_EQ(variable("Out"), 1.0) << "no timer either";
}

TEST_F(InputBindings, copy_interruptModeOnAnInputWithoutInterruptsReadsOnlyOnce)
{
    m_analog.value = 3;
    EXPECT_EQ(bind({copyCommand("TestAnalog", "-1")}), "running");
    m_analog.value = 4;
    pass(1000);
    EXPECT_EQ(variable("Out"), 3.0);
}

TEST_F(InputBindings, copy_aSecondExecutionSucceedsAtOnceAndChangesNothing)
{
    m_digital.value = 1;
    const std::string repeat = element("CCmdRepeat", "<RepeatCount>2</RepeatCount><AbortOnFailure>1</AbortOnFailure>" +
                                                         attribute("CommandRepeat", "CCmdIOPInputToVariablePermanently",
                                                                   "<Name>TestDigital</Name><Variable>Out</Variable>"
                                                                   "<PollingTimeMs>-1</PollingTimeMs>"));
    EXPECT_EQ(bind({repeat}), "running");
    EXPECT_EQ(m_digital.registrations.load(), 1);
}

TEST_F(InputBindings, failures_nameTheInputOrThePollingTime)
{
    struct SCase {
        std::string script;
        std::string text;
    };
    const std::vector<SCase> cases{
        {makeScript({copyCommand("foo", "0")}),
         "CCmdIOPInputToVariablePermanently: Invalid IOP-Input foo or failed to read"},
        {makeScript({copyCommand("TestDigital", "abc")}),
         "CCmdIOPInputToVariablePermanently: PollingTimeMs-Variable: abc not defined!"},
        {makeScript({tieCommand("foo", "0", 0, 0, 10)}),
         "CCmdIOPInputTiesVariablePermanently: Invalid IOP-Input foo or failed to read"},
        {makeScript({tieCommand("TestDigital", "x12", 0, 0, 10)}),
         "CCmdIOPInputTiesVariablePermanently: PollingTimeMs-Variable: x12 not defined!"},
    };
    // A script from a string writes on "CMDI".
    TCSI::Channel::CMDI.setCurrentLevel(TCSI::kWarning);
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.text);
        beginTrace();
        EXPECT_EQ(runScript(item.script), "failed");
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find(item.text), std::string::npos) << "[" << trace << "]";
        EXPECT_EQ(trace.find("Unregistred IO-Point"), std::string::npos) << trace;
    }
    TCSI::Channel::CMDI.setCurrentLevel(TCSI::Channel::CMDI.getDefaultLevel());
}

TEST_F(InputBindings, copy_pollingTimeTextWithSignAndTrailingCharactersIsANumber)
{
    m_digital.value = 1;
    EXPECT_EQ(bind({copyCommand("TestDigital", " +100ms")}), "running");
    m_digital.value = 0;
    pass(100);
    EXPECT_EQ(variable("Out"), 0.0);
}

TEST_F(InputBindings, tie_onTheMachinePositionTakesTheShortWayRound)
{
    m_position.value = 140;
    EXPECT_EQ(bind({tieCommand("TestPosition", "10", 50, 0, 1000)}), "running");
    EXPECT_EQ(variable("Out"), 50.0) << "the initial value";
    m_position.value = 2;
    pass(10);
    EXPECT_EQ(variable("Out"), 56.0) << "140 to 2 is 6 on, not 138 back";
    m_position.value = 140;
    pass(10);
    EXPECT_EQ(variable("Out"), 50.0) << "and 6 back";
}

TEST_F(InputBindings, tie_onADigitalInputEveryChangeAddsOne)
{
    EXPECT_EQ(bind({tieCommand("TestDigital", "10", 0, 0, 100)}), "running");
    for (std::int32_t value : {1, 0, 1, 0}) {
        m_digital.value = value;
        pass(10);
    }
    EXPECT_EQ(variable("Out"), 4.0);
}

TEST_F(InputBindings, tie_staysWithinTheRange)
{
    m_analog.value = 100;
    EXPECT_EQ(bind({tieCommand("TestAnalog", "10", 9, 0, 10)}), "running");
    EXPECT_EQ(m_analog.lastFilterCount.load(), 3);
    m_analog.value = 105;
    pass(10);
    EXPECT_EQ(variable("Out"), 10.0) << "9 + 5 stops at the maximum";
    m_analog.value = 102;
    pass(10);
    EXPECT_EQ(variable("Out"), 7.0);
    m_analog.value = 80;
    pass(10);
    EXPECT_EQ(variable("Out"), 0.0) << "7 - 22 stops at the minimum";
}

TEST_F(InputBindings, tie_aFailedReadWhilePollingLeavesTheVariable)
{
    m_analog.value = 1;
    EXPECT_EQ(bind({tieCommand("TestAnalog", "10", 5, 0, 10)}), "running");
    m_analog.value = 3;
    m_analog.failing = true;
    pass(50);
    EXPECT_EQ(variable("Out"), 5.0);
    m_analog.failing = false;
    pass(10);
    EXPECT_EQ(variable("Out"), 7.0);
}

TEST_F(InputBindings, endingTheScriptEndsEveryBinding)
{
    EXPECT_EQ(runScript(makeScript({copyCommand("TestDigital", "-1")})), "successful");
    EXPECT_EQ(m_digital.callback.load(), nullptr) << "cancelled at the script's end";
    EXPECT_EQ(m_digital.registrations.load(), 1);

    m_digital.value = 1;
    EXPECT_EQ(
        bind({setVariable("Poll", -1), copyCommand("TestDigital", "Poll"), tieCommand("TestAnalog", "Poll", 0, 0, 10)}),
        "running");
    ASSERT_NE(m_digital.callback.load(), nullptr);
    finish();
    settle();
    EXPECT_EQ(m_digital.callback.load(), nullptr);
    m_digital.change(0);
    pass(1000);
}

TEST_F(InputBindings, interruptReceiver_readsInStateRunning)
{
    CStateRecorder recorder;
    recorder.setLabeller([](const OMReactive& reactive) {
        return std::string(reactive.getReactiveName()) == "CInterruptReceiver" ? "receiver" : "";
    });
    m_digital.value = 0;
    EXPECT_EQ(bind({copyCommand("TestDigital", "-1")}), "running");
    m_digital.change(1);
    settle();
    EXPECT_EQ(variable("Out"), 1.0);
    finish();
    settle();
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{
                                   "receiver: Enter Running", "receiver: Transition Running->Running",
                                   "receiver: Exit Running", "receiver: Enter Running", "receiver: Exit Running"}));
}

}  // namespace
}  // namespace cmdtest
