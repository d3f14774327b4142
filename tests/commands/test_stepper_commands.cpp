// The stepper script commands against a test stepper: moves, motions, moves to a sensor, strategies, time-outs.
#include "ScriptFilesFixture.h"
#include "support/CStateRecorder.h"
#include "support/ScriptText.h"

#include "IOPI/CStepperMotionCompanion.h"
#include "IOPI/CommandCreators.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IInterruptCB.h"
#include "IOPI/IStepper.h"
#include "IOPI/IStepperRampStrategy.h"
#include "IOPI/RampStrategyTypes.h"
#include "IOPMgr/CIOPointMGR.h"
#include "SERI/CGlobalFactory.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace cmdtest {
namespace {

// Records what the commands ask; the test ends motions through the callbacks it kept.
class CTestStepper : public IOPI::IStepper {
public:
    std::int32_t getMaxRange() override { return 0; }
    std::int32_t getMinRange() override { return 0; }
    bool prepareMove(std::int32_t steps, std::int32_t maxTimeUs) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        prepared.emplace_back(steps, maxTimeUs);
        return acceptPrepare;
    }
    bool executeMove(std::int32_t endCondition, IOPI::IDigitalInput* input, IStepperMotionDoneCB* callback) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        endConditions.push_back(endCondition);
        endInput = input;
        doneCallback = callback;
        return acceptExecute;
    }
    bool executeMotion(IOPI::IInterruptCB* callback) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        interruptCallback = callback;
        return acceptExecute;
    }
    void setMotionStrategy(const MMU::CRcPtr<IOPI::IStepperRampStrategy>& strategy) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        strategyNames.push_back(strategy ? strategy->getStrategyName() : "");
    }
    void setStopCondition(std::int32_t edgeType, IOPI::IDigitalInput* input) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopConditions.emplace_back(edgeType, input);
    }

    std::mutex mutex;
    bool acceptPrepare{true};
    bool acceptExecute{true};
    std::vector<std::pair<std::int32_t, std::int32_t>> prepared;
    std::vector<std::int32_t> endConditions;
    IOPI::IDigitalInput* endInput{nullptr};
    IStepperMotionDoneCB* doneCallback{nullptr};
    IOPI::IInterruptCB* interruptCallback{nullptr};
    std::vector<std::string> strategyNames;
    std::vector<std::pair<std::int32_t, IOPI::IDigitalInput*>> stopConditions;
};

class CSensor : public IOPI::IDigitalInput {
public:
    std::int32_t getMaxRange() override { return 1; }
    std::int32_t getMinRange() override { return 0; }
    bool read(std::int32_t& value) override
    {
        value = 0;
        return true;
    }
    bool registerInterruptCB(IOPI::IInterruptCB* /*callback*/) override { return true; }
};

using testsupport::tag;

std::string move(const std::string& quaterSteps, const std::string& forward, const std::string& endCondition)
{
    return element("CCmdIOPStepperMove", "<Name>smTest</Name>" + tag("QuaterSteps", quaterSteps) +
                                             "<MotionMode>Ramp</MotionMode>" + tag("Forward", forward) +
                                             tag("EndCondition", endCondition) +
                                             "<DigitalInput>diSensor</DigitalInput>");
}

std::string motion(const std::string& steps, const std::string& maxTimeUs)
{
    return element("CCmdIOPStepperExecuteMotion",
                   "<StepperName>smTest</StepperName>" + tag("Steps", steps) + tag("MaxTimeUs", maxTimeUs));
}

std::string toSensor(const std::string& steps)
{
    return element("CCmdIOPStepperMoveToSensor", "<StepperName>smTest</StepperName>" + tag("Steps", steps) +
                                                     "<EndCondition>NegativeEdge</EndCondition><DigitalInput>diSensor"
                                                     "</DigitalInput><RemainingStepsToSensor>rest"
                                                     "</RemainingStepsToSensor>");
}

std::string setVariable(const std::string& name, const std::string& value)
{
    return element("CCmdSetVariable", tag("Name", name) + tag("Value", value));
}

class StepperCommands : public ScriptFilesFixture {
protected:
    void SetUp() override
    {
        ScriptFilesFixture::SetUp();
        IOPI::registerCommandCreators();
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
        IOPI::IIOPointMGR::getInstance()->registerIOPoint("smTest", &m_stepper);
        IOPI::IIOPointMGR::getInstance()->registerIOPoint("diSensor", &m_sensor);
    }
    void TearDown() override
    {
        ScriptFilesFixture::TearDown();
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("smTest");
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("diSensor");
    }
    // Runs `script` until it waits for the stepper, capturing its lines.
    void begin(const std::string& script)
    {
        beginTrace();
        ASSERT_TRUE(start(script));
        settle();
    }
    std::string end()
    {
        settle();
        return takeTrace();
    }

    CTestStepper m_stepper;
    CSensor m_sensor;
};

TEST_F(StepperCommands, move_preparesTheSignedStepsWithItsEndCondition_andSucceedsWhenTheStepperReports)
{
    struct SCase {
        const char* forward;
        const char* endCondition;
        std::int32_t steps;
        std::int32_t code;
    };
    for (const SCase c : {SCase{"0", "PositiveEdge", -200, 1}, SCase{"1", "NegativeEdge", 200, 2},
                          SCase{"1", "BothEdges", 200, 3}, SCase{"1", "positiveEdge", 200, 0}}) {
        m_stepper.prepared.clear();
        m_stepper.stopConditions.clear();
        begin(makeScript({move("200", c.forward, c.endCondition)}));
        ASSERT_EQ(m_stepper.prepared.size(), 1U) << c.endCondition;
        EXPECT_EQ(m_stepper.prepared[0], std::make_pair(c.steps, 0));
        EXPECT_EQ(m_stepper.endConditions.back(), c.code) << c.endCondition;
        EXPECT_EQ(m_stepper.endInput, &m_sensor);
        EXPECT_EQ(m_client.getResult(), "running");
        m_stepper.doneCallback->onMotionDone(1, 0);
        end();
        EXPECT_EQ(m_client.getResult(), "successful") << c.endCondition;
        EXPECT_EQ(m_stepper.stopConditions,
                  (std::vector<std::pair<std::int32_t, IOPI::IDigitalInput*>>{{IOPI::IStepper::kEdgeNone, nullptr}}));
    }
}

TEST_F(StepperCommands, withoutAReport_theMovesFailAtTheirTimeOut_andALateReportChangesNothing)
{
    struct SCase {
        std::string script;
        std::uint32_t timeoutMs;
    };
    for (const SCase& c : {SCase{makeScript({move("10", "1", "")}), 5000}, SCase{makeScript({motion("10", "0")}), 5000},
                           SCase{makeScript({toSensor("10")}), 10000}}) {
        m_stepper.stopConditions.clear();
        begin(c.script);
        advance(c.timeoutMs - 10);
        EXPECT_EQ(m_client.getResult(), "running");
        advance(10);
        EXPECT_EQ(m_client.getResult(), "failed");
        const std::string trace = end();
        EXPECT_NE(trace.find("Stepper: smTest reached timeout!"), std::string::npos) << trace;
        // The report after the time-out reaches a command that ended.
        if (m_stepper.doneCallback != nullptr) {
            m_stepper.doneCallback->onMotionDone(1, 5);
        }
        if (m_stepper.interruptCallback != nullptr) {
            m_stepper.interruptCallback->onInterrupt();
        }
        settle();
        EXPECT_EQ(m_client.getResult(), "failed");
        EXPECT_EQ(variable("rest"), -9999.0);
        m_stepper.doneCallback = nullptr;
        m_stepper.interruptCallback = nullptr;
        finish();
        settle();
    }
    // Only the move clears the stop condition at its time-out.
    EXPECT_TRUE(m_stepper.stopConditions.empty());
}

TEST_F(StepperCommands, executeMotion_takesItsNumbersFromVariablesOrText)
{
    struct SCase {
        std::string steps;
        std::string maxTimeUs;
        std::int32_t expectedSteps;
        std::int32_t expectedTimeUs;
        const char* line;
    };
    const SCase cases[] = {
        {"held", "2500x", 12, 2500, ""},
        {"  -40", "+7", -40, 7, ""},
        {"abc", "99", 0, 99, "CCmdIOPStepperExecuteMotion: Steps-Variable: abc not defined!"},
        {"5", "time", 5, 0, "CCmdIOPStepperExecuteMotion: MaxTimeUs-Variable: time not defined!"},
    };
    for (const SCase& c : cases) {
        m_stepper.prepared.clear();
        begin(makeScript({setVariable("held", "12.7"), motion(c.steps, c.maxTimeUs)}));
        ASSERT_EQ(m_stepper.prepared.size(), 1U) << c.steps;
        EXPECT_EQ(m_stepper.prepared[0], std::make_pair(c.expectedSteps, c.expectedTimeUs)) << c.steps;
        m_stepper.interruptCallback->onInterrupt();
        const std::string trace = end();
        EXPECT_EQ(m_client.getResult(), "successful") << c.steps;
        if (*c.line != '\0') {
            EXPECT_NE(trace.find(c.line), std::string::npos) << trace;
        }
    }
}

TEST_F(StepperCommands, moveToSensor_writesTheReportedDistance)
{
    begin(makeScript({toSensor("-300")}));
    ASSERT_EQ(m_stepper.prepared.size(), 1U);
    EXPECT_EQ(m_stepper.prepared[0], std::make_pair(-300, 0));
    EXPECT_EQ(m_stepper.endConditions.back(), 2);
    m_stepper.doneCallback->onMotionDone(1, 37);
    end();
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_EQ(variable("rest"), 37.0);
}

TEST_F(StepperCommands, refusalsOfTheStepper_failTheCommandWithTheirText)
{
    m_stepper.acceptPrepare = false;
    for (const std::string& script :
         {makeScript({move("10", "1", "")}), makeScript({motion("1", "1")}), makeScript({toSensor("1")})}) {
        begin(script);
        const std::string trace = end();
        EXPECT_EQ(m_client.getResult(), "failed");
        EXPECT_NE(trace.find("doPrepareMotion for Stepper smTest failed"), std::string::npos) << trace;
    }
    m_stepper.acceptPrepare = true;
    m_stepper.acceptExecute = false;
    for (const std::string& script : {makeScript({motion("1", "1")}), makeScript({toSensor("1")})}) {
        begin(script);
        const std::string trace = end();
        EXPECT_EQ(m_client.getResult(), "failed");
        EXPECT_NE(trace.find("doExecuteMotion for Stepper smTest failed"), std::string::npos) << trace;
    }
    begin(makeScript({move("10", "1", "")}));
    end();
    EXPECT_EQ(m_client.getResult(), "failed");
    begin(makeScript({element("CCmdIOPStepperMove",
                              "<Name>nothing</Name><QuaterSteps>1</QuaterSteps><MotionMode>"
                              "</MotionMode><Forward>1</Forward><EndCondition></EndCondition>"
                              "<DigitalInput></DigitalInput>")}));
    const std::string trace = end();
    EXPECT_NE(trace.find("CCmdIOPStepperMove: Invalid Stepper nothing"), std::string::npos) << trace;
}

TEST_F(StepperCommands, aCancelledMove_keepsItsCompanionUntilTheStepperHasReported)
{
    CStateRecorder states;
    states.setLabeller([](const OMReactive& reactive) {
        return dynamic_cast<const IOPI::CStepperMotionCompanion*>(&reactive) != nullptr ? "companion" : "";
    });
    states.ignoreDrops();
    begin(makeScript({move("10", "1", "")}));
    EXPECT_EQ(states.take(), (std::vector<std::string>{"companion: Enter working"}));
    ASSERT_NE(m_stepper.doneCallback, nullptr);
    finish();
    settle();
    // The stepper still holds the callback of the script that is gone.
    EXPECT_TRUE(states.take().empty());
    m_stepper.doneCallback->onMotionDone(1, 0);
    settle();
    EXPECT_NE(m_client.getResult(), "successful");
    // The report ends the companion that nobody holds any more.
    EXPECT_EQ(states.take(), (std::vector<std::string>{"companion: Exit working"}));
}

std::string strategy(const std::string& fileName, const std::string& name)
{
    return element("CCmdIOPStepperSetMotionStrategy",
                   "<StepperName>smTest</StepperName>" + tag("FileName", fileName) + tag("StrategyName", name));
}

TEST_F(StepperCommands, setMotionStrategy_findsNestedStrategiesOfItsFile_andReportsWhatIsMissing)
{
    for (const SERI::CGlobalFactory::CRegistration& type : IOPI::getRampStrategyTypes()) {
        if (!SERI::CGlobalFactory::instance().hasCreator(type.className)) {
            SERI::CGlobalFactory::registerType(type.className, type.creator);
        }
    }
    enterDataDirectory("/tmp/vxk-stepcmd-XXXXXX");
    writeFile("Ramps.xml",
              "<OBJECT><CStepperRampStrategyRoot ID=\"1\" VERSION=\"0\"><StrategyName>root</StrategyName>"
              "<Strategies SIZE=\"1\"><Element TYPE=\"CStepperRampStrategyRepeatableRamp\"><StrategyName>group"
              "</StrategyName><Strategies SIZE=\"1\"><Element TYPE=\"CStepperRampStrategySimpleRamp\">"
              "<StrategyName>inner</StrategyName><Ramp SIZE=\"1\">400</Ramp></Element></Strategies></Element>"
              "</Strategies></CStepperRampStrategyRoot></OBJECT>");
    // The same file outside the data directory must not be reached.
    std::filesystem::copy_file(m_root + "/bin/AppData/Ramps.xml", m_root + "/Ramps.xml");
    std::string trace;
    beginTrace();
    EXPECT_EQ(runScript(makeScript({strategy("Ramps.xml", "inner")})), "successful");
    trace = takeTrace();
    EXPECT_EQ(m_stepper.strategyNames, (std::vector<std::string>{"inner"})) << trace;

    struct SCase {
        const char* fileName;
        const char* name;
        const char* line;
    };
    for (const SCase c :
         {SCase{"Ramps.xml", "outer", "CCmdIOPStepperSetMotionStrategy: Invalid Stepper Strategy outer"},
          SCase{"Missing.xml", "inner", "CCmdIOPStepperSetMotionStrategy: Invalid Stepper StrategyFile Missing.xml"},
          SCase{"..\\..\\Ramps.xml", "inner",
                "CCmdIOPStepperSetMotionStrategy: Invalid Stepper StrategyFile ..\\..\\Ramps.xml"}}) {
        beginTrace();
        EXPECT_EQ(runScript(makeScript({strategy(c.fileName, c.name)})), "failed") << c.fileName;
        trace = takeTrace();
        EXPECT_NE(trace.find(c.line), std::string::npos) << trace;
    }
    EXPECT_EQ(m_stepper.strategyNames.size(), 1U);
    finish();
    settle();
    leaveDataDirectory();
}

}  // namespace
}  // namespace cmdtest
