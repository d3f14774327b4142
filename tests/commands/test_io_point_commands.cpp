// The I/O point script commands: reading inputs into variables, writing outputs, polling an input, point lookup.
#include "CommandsFixture.h"
#include "support/ScriptText.h"

#include "IOPI/CommandCreators.h"
#include "IOPI/MessageCreators.h"
#include "IOPI/IAnalogInput.h"
#include "IOPI/IAnalogOutput.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IMachinePosition.h"
#include "IOPMgr/CIOPointMGR.h"
#include "MSGI/IMessage.h"
#include "MSGI/IMsgChannel.h"
#include "MSGI/IMsgFactory.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace cmdtest {
namespace {

// What every fake point counts: how often it was asked, opened and read.
struct SPointLog {
    std::atomic<int> available{0};
    std::atomic<int> opened{0};
    std::atomic<int> closed{0};
    std::atomic<int> reads{0};
};

template <typename Base> class CFakePoint : public Base {
public:
    std::int32_t getMaxRange() override { return 1000; }
    std::int32_t getMinRange() override { return -7; }
    bool isAvailable() override
    {
        ++log.available;
        return true;
    }
    bool open() override
    {
        ++log.opened;
        return true;
    }
    bool close() override
    {
        ++log.closed;
        return true;
    }

    SPointLog log;
    std::atomic<std::int32_t> value{0};
    std::atomic<bool> works{true};
};

class CDigitalInput : public CFakePoint<IOPI::IDigitalInput> {
public:
    bool read(std::int32_t& out) override
    {
        ++log.reads;
        out = value;
        return works;
    }
    bool registerInterruptCB(IOPI::IInterruptCB* /*callback*/) override { return true; }
};

class CAnalogInput : public CFakePoint<IOPI::IAnalogInput> {
public:
    bool read(std::int32_t& out, std::uint16_t filterCount) override
    {
        ++log.reads;
        lastFilterCount = filterCount;
        out = value;
        return works;
    }
    std::atomic<std::uint16_t> lastFilterCount{0};
};

template <typename Base> class COutput : public CFakePoint<Base> {
public:
    bool write(std::uint32_t level) override
    {
        written.push_back(level);
        return this->works;
    }
    std::vector<std::uint32_t> written;
};

class CPosition : public IOPI::IMachinePosition {
public:
    bool read(std::int32_t& position) override
    {
        position = value;
        return works;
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
    std::int32_t value{0};
    bool works{true};
};

using testsupport::tag;

std::string setVariable(const std::string& name, const std::string& value)
{
    return element("CCmdSetVariable", tag("Name", name) + tag("Value", value));
}

class IOPointCommands : public CommandsFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        IOPI::registerCommandCreators();
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
        enter("diTest", &m_digitalInput);
        enter("doTest", &m_digitalOutput);
        enter("aiTest", &m_analogInput);
        enter("aoTest", &m_analogOutput);
        enter("posTest", &m_position);
        // The scripts run without a channel of their own; their Warning lines are wanted.
        TCSI::Channel::CMDI.setCurrentLevel(TCSI::kWarning);
    }
    void TearDown() override
    {
        CommandsFixture::TearDown();
        TCSI::Channel::CMDI.setCurrentLevel(TCSI::Channel::CMDI.getDefaultLevel());
        for (const std::string& name : m_entered) {
            IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(name);
        }
    }
    void enter(const std::string& name, IOPI::IIOPoint* point)
    {
        IOPI::IIOPointMGR::getInstance()->registerIOPoint(name, point);
        m_entered.push_back(name);
    }
    // Runs `script` and answers its result; `trace` gets what was written.
    std::string run(const std::string& script, std::string& trace)
    {
        beginTrace();
        const std::string result = runScript(script);
        trace = takeTrace();
        return result;
    }

    CDigitalInput m_digitalInput;
    COutput<IOPI::IDigitalOutput> m_digitalOutput;
    CAnalogInput m_analogInput;
    COutput<IOPI::IAnalogOutput> m_analogOutput;
    CPosition m_position;
    std::vector<std::string> m_entered;
};

TEST_F(IOPointCommands, aMissingPointOrOneOfAnotherKind_failsWithItsText_atItsLevel_withoutRegistryWarning)
{
    struct SCase {
        const char* command;
        const char* body;
        const char* line;
    };
    const SCase cases[] = {
        {"CCmdIOPDigitalInputToVariable", "<Name>foo</Name><Variable>v</Variable>",
         "/Warning/Default> CCmdIOPDigitalInputToVariable: Invalid DigitalInput foo"},
        {"CCmdIOPDigitalInputToVariable", "<Name>aiTest</Name><Variable>v</Variable>",
         "/Warning/Default> CCmdIOPDigitalInputToVariable: Invalid DigitalInput aiTest"},
        {"CCmdIOPDigitalInputToVariableEx",
         "<Name>foo</Name><Variable>v</Variable><Enable>1</Enable><Startup>1</Startup><Disable>1</Disable>",
         "/Warning/Default> CCmdIOPDigitalInputToVariableEx: Invalid DigitalInput foo"},
        {"CCmdIOPAnalogInputToVariable", "<Name>diTest</Name><Variable>v</Variable>",
         "/Warning/Default> CCmdIOPAnalogInputToVariable: Invalid AnalogInput diTest"},
        {"CCmdIOPMachinePositionToVariable", "<Name>foo</Name><Variable>v</Variable>",
         "/Warning/Default> CCmdIOPMachinePositionToVariable: Invalid MachinePosition foo"},
        {"CCmdIOPVariableToDigitalOutput", "<Name>diTest</Name><Variable>v</Variable>",
         "/Error/Default> CCmdIOPVariableToDigitalOutput: Invalid DigitalOutput diTest"},
        {"CCmdIOPVariableToAnalogOutput", "<Name>foo</Name><Variable>v</Variable>",
         "/Error/Default> CCmdIOPVariableToAnalogOutput: Invalid AnalogOutput foo"},
        {"CCmdIOPDigitalOutputSetValue", "<Name>foo</Name><Value>1</Value>",
         "/Error/Default> CCmdIOPDigitalOutputSetValue: Invalid DigitalOutput foo"},
        {"CCmdIOPAnalogOutputSetValue", "<Name>doTest</Name><Value>1</Value>",
         "/Warning/Default> CCmdIOPAnalogOutputSetValue: Invalid AnalogOutput doTest"},
        {"CCmdIOPDigitalInputCheckValue",
         "<TimeoutMs>0</TimeoutMs><Name>foo</Name><Value>1</Value><PollingTimeMs>10</PollingTimeMs>",
         "/Warning/Default> CCmdIOPDigitalInputCheckValue: Invalid DigitalInput foo"},
        {"CCmdIOPRangesToVariables",
         "<Name>foo</Name><VariableMinRange>a</VariableMinRange><VariableMaxRange>b</VariableMaxRange>",
         "/Warning/Default> CCmdIOPRangesToVariables: Invalid numeric IOPoint foo"},
    };
    for (const SCase& c : cases) {
        std::string trace;
        EXPECT_EQ(run(makeScript({setVariable("v", "1"), element(c.command, c.body)}), trace), "failed") << c.command;
        EXPECT_NE(trace.find(c.line), std::string::npos) << c.line << "\n" << trace;
        EXPECT_EQ(trace.find("Unregistred IO-Point"), std::string::npos) << trace;
    }
    EXPECT_EQ(m_analogInput.log.reads, 0);
    EXPECT_TRUE(m_digitalOutput.written.empty());
}

TEST_F(IOPointCommands, inputs_areCopiedIntoVariables_orReportTheirFailedRead)
{
    m_digitalInput.value = 1;
    m_analogInput.value = 517;
    m_position.value = 72;
    const std::string script =
        makeScript({element("CCmdIOPDigitalInputToVariable", "<Name>diTest</Name><Variable>d</Variable>"),
                    element("CCmdIOPAnalogInputToVariable", "<Name>aiTest</Name><Variable>a</Variable>"),
                    element("CCmdIOPMachinePositionToVariable", "<Name>posTest</Name><Variable>p</Variable>"),
                    element("CCmdIOPRangesToVariables",
                            "<Name>aiTest</Name><VariableMinRange>lo</VariableMinRange>"
                            "<VariableMaxRange>hi</VariableMaxRange>")});
    std::string trace;
    EXPECT_EQ(run(script, trace), "successful") << trace;
    EXPECT_EQ(variable("d"), 1.0);
    EXPECT_EQ(variable("a"), 517.0);
    EXPECT_EQ(variable("p"), 72.0);
    EXPECT_EQ(variable("lo"), -7.0);
    EXPECT_EQ(variable("hi"), 1000.0);
    EXPECT_EQ(m_analogInput.lastFilterCount, 1);
    // Resolved points are asked and opened once each; the range command opens nothing.
    EXPECT_EQ(m_digitalInput.log.available, 1);
    EXPECT_EQ(m_digitalInput.log.opened, 1);
    EXPECT_EQ(m_analogInput.log.opened, 1);

    m_digitalInput.works = false;
    m_analogInput.works = false;
    m_position.works = false;
    const std::pair<const char*, const char*> failures[] = {
        {"CCmdIOPDigitalInputToVariable", "Cant read from DigitalInput diTest"},
        {"CCmdIOPAnalogInputToVariable", "Cant read from AnalogInput aiTest"},
        {"CCmdIOPMachinePositionToVariable", "Cant read from MachinePosition posTest"},
    };
    const char* names[] = {"diTest", "aiTest", "posTest"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(run(makeScript({element(failures[i].first, tag("Name", names[i]) + tag("Variable", "x"))}), trace),
                  "failed");
        EXPECT_NE(trace.find("/Warning/Default> " + std::string(failures[i].first) + ": " + failures[i].second),
                  std::string::npos)
            << trace;
    }
}

TEST_F(IOPointCommands, extendedInput_asksAndOpensItsPointOnlyAsItsAttributesSay)
{
    for (const bool flag : {false, true}) {
        CDigitalInput input;
        IOPI::IIOPointMGR::getInstance()->registerIOPoint("diEx", &input);
        const std::string on = flag ? "1" : "0";
        std::string trace;
        EXPECT_EQ(run(makeScript({element("CCmdIOPDigitalInputToVariableEx",
                                          "<Name>diEx</Name><Variable>x</Variable><Enable>" + on +
                                              "</Enable><Startup>" + on + "</Startup><Disable>1</Disable>")}),
                      trace),
                  "successful")
            << trace;
        finish();
        settle();
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("diEx");
        EXPECT_EQ(input.log.available, flag ? 1 : 0);
        EXPECT_EQ(input.log.opened, flag ? 1 : 0);
    }
}

TEST_F(IOPointCommands, variablesToOutputs_truncateTowardZero_andNeedTheirVariable)
{
    std::string trace;
    EXPECT_EQ(run(makeScript({setVariable("v", "2.9"),
                              element("CCmdIOPVariableToDigitalOutput", "<Name>doTest</Name><Variable>v</Variable>"),
                              setVariable("v", "-2.9"),
                              element("CCmdIOPVariableToDigitalOutput", "<Name>doTest</Name><Variable>v</Variable>"),
                              setVariable("w", "812.5"),
                              element("CCmdIOPVariableToAnalogOutput", "<Name>aoTest</Name><Variable>w</Variable>")}),
                  trace),
              "successful")
        << trace;
    EXPECT_EQ(m_digitalOutput.written, (std::vector<std::uint32_t>{2, static_cast<std::uint32_t>(-2)}));
    EXPECT_EQ(m_analogOutput.written, (std::vector<std::uint32_t>{812}));

    EXPECT_EQ(
        run(makeScript({element("CCmdIOPVariableToAnalogOutput", "<Name>aoTest</Name><Variable>w</Variable>")}), trace),
        "failed");
    EXPECT_NE(trace.find("/Error/Default> CCmdIOPVariableToAnalogOutput: Context contains no variable: w"),
              std::string::npos)
        << trace;

    m_digitalOutput.works = false;
    EXPECT_EQ(run(makeScript({setVariable("v", "1"),
                              element("CCmdIOPVariableToDigitalOutput", "<Name>doTest</Name><Variable>v</Variable>")}),
                  trace),
              "failed");
    EXPECT_NE(
        trace.find("/Error/Default> CCmdIOPVariableToDigitalOutput: Value could not be set on DigitalOutput doTest"),
        std::string::npos)
        << trace;
}

TEST_F(IOPointCommands, constantsToOutputs_areWritten_andTheAnalogFailureIsAWarning)
{
    std::string trace;
    EXPECT_EQ(run(makeScript({element("CCmdIOPDigitalOutputSetValue", "<Name>doTest</Name><Value>1</Value>"),
                              element("CCmdIOPAnalogOutputSetValue", "<Name>aoTest</Name><Value>300</Value>")}),
                  trace),
              "successful");
    EXPECT_EQ(m_digitalOutput.written, (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(m_analogOutput.written, (std::vector<std::uint32_t>{300}));

    m_digitalOutput.works = false;
    m_analogOutput.works = false;
    EXPECT_EQ(run(makeScript({element("CCmdIOPDigitalOutputSetValue", "<Name>doTest</Name><Value>1</Value>")}), trace),
              "failed");
    EXPECT_NE(
        trace.find("/Error/Default> CCmdIOPDigitalOutputSetValue: Value could not be set on DigitalOutput doTest"),
        std::string::npos)
        << trace;
    EXPECT_EQ(run(makeScript({element("CCmdIOPAnalogOutputSetValue", "<Name>aoTest</Name><Value>1</Value>")}), trace),
              "failed");
    EXPECT_NE(
        trace.find("/Warning/Default> CCmdIOPAnalogOutputSetValue: Value could not be set on AnalogOutput aoTest"),
        std::string::npos)
        << trace;
}

std::string checkValue(std::int32_t timeoutMs, std::int32_t pollingMs)
{
    return element("CCmdIOPDigitalInputCheckValue", tag("TimeoutMs", std::to_string(timeoutMs)) +
                                                        "<Name>diTest</Name><Value>1</Value>" +
                                                        tag("PollingTimeMs", std::to_string(pollingMs)));
}

TEST_F(IOPointCommands, checkValue_pollsUntilItsTimeIsUsedUp)
{
    ASSERT_TRUE(start(makeScript({checkValue(100, 30)})));
    settle();
    EXPECT_EQ(m_digitalInput.log.reads, 1);
    advance(110);
    // Polled at 30, 60 and 90 ms.
    EXPECT_EQ(m_digitalInput.log.reads, 4);
    EXPECT_EQ(m_client.getResult(), "running");
    advance(10);
    EXPECT_EQ(m_digitalInput.log.reads, 5);
    EXPECT_EQ(m_client.getResult(), "failed");
}

TEST_F(IOPointCommands, checkValue_succeedsAtThePollThatSeesTheValue_orFailsAtOnceWithoutTime)
{
    ASSERT_TRUE(start(makeScript({checkValue(-1, 20)})));
    advance(200);
    EXPECT_EQ(m_client.getResult(), "running");
    m_digitalInput.value = 1;
    advance(20);
    EXPECT_EQ(m_client.getResult(), "successful");

    m_digitalInput.value = 0;
    EXPECT_EQ(runScript(makeScript({checkValue(0, 20)})), "failed");
    m_digitalInput.works = false;
    m_digitalInput.value = 1;
    EXPECT_EQ(runScript(makeScript({checkValue(0, 20)})), "failed");
    m_digitalInput.works = true;
    EXPECT_EQ(runScript(makeScript({checkValue(0, 20)})), "successful");
}

TEST_F(IOPointCommands, checkValue_withAPollingTimeOfNoTime_failsWithAnErrorLine)
{
    std::string trace;
    EXPECT_EQ(run(makeScript({checkValue(100, 0)}), trace), "failed");
    EXPECT_NE(trace.find("/Error/Default> CCmdIOPDigitalInputCheckValue: Invalid PollingTimeMs 0"), std::string::npos)
        << trace;
}

TEST_F(IOPointCommands, pointsAreLookedUpWhenTheScriptIsPrepared)
{
    // The wait lets the test register the points after the script was prepared.
    const std::string script = makeScript({element("CCmdWait", "<TimeoutMs>100</TimeoutMs>"),
                                           element("CCmdIOPInputOrOutputPointExists", "<Name>late</Name>")});
    ASSERT_TRUE(start(script));
    settle();
    CDigitalInput late;
    IOPI::IIOPointMGR::getInstance()->registerIOPoint("late", &late);
    advance(100);
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_EQ(
        runScript(script.substr(0, 0) + makeScript({element("CCmdIOPInputOrOutputPointExists", "<Name>late</Name>")})),
        "successful");
    finish();
    settle();
    IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("late");
}

}  // namespace
}  // namespace cmdtest

namespace cmdtest {
namespace {

class IOPMessages : public CommandsFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        IOPI::registerMessageCreators();
    }
};

TEST_F(IOPMessages, theIOPMessagesAreMadeByName_andTheBobbinMessageReachesNoComponent)
{
    for (const char* name : {"CMsgIOPBobbinRecognition", "CMsgIOPStepperTiming"}) {
        MSGI::IMessage* message = MSGI::IMsgFactory::getInstance()->createMessage(name);
        ASSERT_NE(message, nullptr) << name;
        EXPECT_STREQ(message->getClassName(), name);
        EXPECT_STREQ(message->getChannel()->getName(), name);
        message->release();
    }
    // Sent by a script on its channel, it reaches no component.
    TCSI::Channel::CMDI.setCurrentLevel(TCSI::kWarning);
    beginTrace();
    EXPECT_EQ(runScript(makeScript({element("CCmdMsg",
                                            "<Message v=\"CMsgIOPBobbinRecognition\"><BobbinRecognised>1"
                                            "</BobbinRecognised></Message>")})),
              "failed");
    const std::string trace = takeTrace();
    TCSI::Channel::CMDI.setCurrentLevel(TCSI::Channel::CMDI.getDefaultLevel());
    EXPECT_NE(trace.find("CCmdMsg: No Receiver for: CMsgIOPBobbinRecognition"), std::string::npos) << trace;
}

}  // namespace
}  // namespace cmdtest
