// The script activator: activations read from a file, their polling of a digital input on the manual clock, the scripts they run, and the manager that owns the activator.
#include "support/CStateRecorder.h"
#include "support/ListedExecuters.h"
#include "support/MessageThreadsFixture.h"

#include "CMDI/CommandCreators.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "MSGI/CMsgValue.h"
#include "MSGI/MessageCreators.h"
#include "PFE/CListenerMGR.h"
#include "PFE/CScriptActivation.h"
#include "PFE/CScriptActivator.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace emulatortest {
namespace {

using Activation = PFE::CScriptActivator::CScriptActivation;

// A digital input whose value the test sets; it counts how it is used.
class CFakeInput : public IOPI::IDigitalInput {
public:
    std::int32_t getMaxRange() override { return 1; }
    std::int32_t getMinRange() override { return 0; }
    bool read(std::int32_t& value) override
    {
        ++reads;
        value = current.load();
        return true;
    }
    bool registerInterruptCB(IOPI::IInterruptCB* /*callback*/) override { return true; }
    bool isAvailable() override
    {
        ++availabilityQuestions;
        return true;
    }
    bool open() override
    {
        ++opens;
        return true;
    }

    std::atomic<std::int32_t> current{0};
    std::atomic<int> reads{0};
    std::atomic<int> availabilityQuestions{0};
    std::atomic<int> opens{0};
};

class COutput : public IOPI::IDigitalOutput {
public:
    std::int32_t getMaxRange() override { return 1; }
    std::int32_t getMinRange() override { return 0; }
    bool write(std::uint32_t /*value*/) override { return true; }
};

// Counts the runs of the test script: each run sends the value "ran".
class CRunCounter : public MSGI::CMsgValue::CMsgValueReceiver {
public:
    void onMsgValue(const MSGI::CMsgValue& message) override
    {
        if (message.getValueName() == "ran") {
            runs.fetch_add(1);
        }
    }

    std::atomic<int> runs{0};
};

constexpr const char* kRunScript =
    "<root><CCmdComposite><Commands>"
    "<Element v=\"CCmdSetVariable\"><Name>ran</Name><Value>1</Value></Element>"
    "<Element v=\"CCmdSendVariable\"><Name>ran</Name></Element>"
    "</Commands></CCmdComposite></root>";

std::string activationText(const std::string& pointId, std::uint32_t value, const std::string& scriptName,
                           const std::string& className = "PFE_ScriptActivation")
{
    return "<Element v=\"" + className + "\"><PointId>" + pointId + "</PointId><Value>" + std::to_string(value) +
           "</Value><ScriptName>" + scriptName + "</ScriptName></Element>";
}

std::string activatorText(const std::string& activations)
{
    return "<root><PFE_ScriptActivator><ScriptActivations>" + activations +
           "</ScriptActivations></PFE_ScriptActivator></root>";
}

class ScriptActivator : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        CMDI::registerCommandCreators();
        MSGI::registerMessageCreators();
        // The registry is installed once per process; the test's points leave it in TearDown.
        static IOPMgr::CIOPointMGR points;
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(&points);
        }
        IOPI::IIOPointMGR::getInstance()->registerIOPoint("diTest", &m_input);
        IOPI::IIOPointMGR::getInstance()->registerIOPoint("doTest", &m_output);

        // The file access factory changes into the data directory.
        m_start = std::filesystem::current_path();
        char pattern[] = "/tmp/vxk_activator_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = std::filesystem::canonical(pattern).string();
        std::filesystem::create_directories(m_root + "/bin/AppData");
        FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory(m_root + "/bin/SimulatorVelmoraQ71"));
        std::ofstream(m_root + "/bin/AppData/run.xml", std::ios::binary) << kRunScript;

        m_thread = makeOwnerThread("PFE", 13);
        m_counter = makeOn<CRunCounter>(makeOwnerThread("Probe", 20));
    }

    void TearDown() override
    {
        if (m_activator) {
            runOn(m_thread, [this] { m_activator.reset(); });
        }
        settle();
        m_counter.reset();
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("diTest");
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("doTest");
        FSAI::IAbstractFactory::destroyInstance();
        std::filesystem::current_path(m_start);
        std::filesystem::remove_all(m_root);
        MessageThreadsFixture::TearDown();
    }

    // Reads an activator from `text` on the emulator thread; the trace lines
    // written meanwhile are in `m_trace`.
    void load(const std::string& text)
    {
        testing::internal::CaptureStdout();
        runOn(m_thread, [&] {
            m_activator = std::make_unique<PFE::CScriptActivator>();
            SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
            SERI::CXMLENV2ObjStreamer streamer(reader);
            streamer.readComplexType(*m_activator);
        });
        m_trace = testing::internal::GetCapturedStdout();
    }

    Activation& activation(std::size_t index = 0) { return *m_activator->getActivation(index); }

    // Posts the start (or stop) and lets it be taken; the trace lines are in `m_trace`.
    void start(Activation& target)
    {
        testing::internal::CaptureStdout();
        EXPECT_TRUE(target.startObserving());
        settle();
        m_trace = testing::internal::GetCapturedStdout();
    }
    void stop(Activation& target)
    {
        EXPECT_TRUE(target.stopObserving());
        settle();
    }

    // The input holds `value` over the next poll.
    void holdForOnePoll(std::int32_t value)
    {
        m_input.current = value;
        advance(Activation::kPollPeriodMs);
        settle();
    }

    int runs() const { return m_counter->runs.load(); }

    CFakeInput m_input;
    COutput m_output;
    OMThread* m_thread{nullptr};
    std::unique_ptr<CRunCounter> m_counter;
    std::unique_ptr<PFE::CScriptActivator> m_activator;
    std::filesystem::path m_start;
    std::string m_root;
    std::string m_trace;
};

TEST_F(ScriptActivator, readFromFile_makesItsActivationsWithTheirAttributes)
{
    load(activatorText(activationText("diTest", 1, "run.xml") + activationText("diOther", 7, "scripts.zip|b.xml")));
    ASSERT_EQ(m_activator->getActivationCount(), 2U);
    EXPECT_EQ(activation(0).getPointId(), "diTest");
    EXPECT_EQ(activation(0).getValue(), 1U);
    EXPECT_EQ(activation(0).getScriptName(), "run.xml");
    EXPECT_EQ(activation(1).getPointId(), "diOther");
    EXPECT_EQ(activation(1).getValue(), 7U);
    EXPECT_EQ(activation(1).getScriptName(), "scripts.zip|b.xml");
    EXPECT_EQ(activation(0).getThread(), m_thread);
    EXPECT_FALSE(activation(0).isObserving());
    EXPECT_TRUE(assertions().empty());
}

// The file is outside input: an entry of another class or with a bad value
// ends the reading of the list with Error lines, never the assertion
// function; the entries read before it stay.
TEST_F(ScriptActivator, entryOfAnotherClassOrWithABadValue_endsTheListWithAnError)
{
    struct SCase {
        std::string badEntry;
        const char* error;
    };
    const SCase cases[] = {
        {activationText("diA", 1, "a.xml", "PFE_Other"),
         "PFE/Error/Default> CScriptActivator: no script activation of class 'PFE_Other'"},
        {"<Element v=\"PFE_ScriptActivation\"><PointId>diC</PointId><Value>high</Value></Element>",
         "Failed to read a ComplexCollection-Item of ScriptActivations"},
    };
    for (const SCase& c : cases) {
        load(activatorText(activationText("diB", 1, "b.xml") + c.badEntry + activationText("diD", 1, "d.xml")));
        ASSERT_EQ(m_activator->getActivationCount(), 1U) << m_trace;
        EXPECT_EQ(activation(0).getPointId(), "diB");
        EXPECT_NE(m_trace.find(c.error), std::string::npos) << m_trace;
        runOn(m_thread, [this] { m_activator.reset(); });
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(ScriptActivator, sequence_pollsEvery200MsUntilStopped)
{
    load(activatorText(activationText("diTest", 1, "run.xml")));
    CStateRecorder recorder;
    recorder.watch(activation());
    start(activation());
    advance(200);
    settle();
    stop(activation());
    stop(activation());
    advance(400);
    settle();
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{
                                   "Transition idle->observingIOPoint",
                                   "Exit idle",
                                   "Enter observingIOPoint",
                                   "Timeout observingIOPoint@200",
                                   "Transition observingIOPoint->observingIOPoint",
                                   "Exit observingIOPoint",
                                   "Enter observingIOPoint",
                                   "Transition observingIOPoint->idle",
                                   "Exit observingIOPoint",
                                   "Enter idle",
                                   "Drop evPFEStopObserving#29804",
                               }));
}

// Each step is the input's value over one poll period.
TEST_F(ScriptActivator, scriptRunsOncePerChangeOfTheInputToTheValue)
{
    struct SCase {
        std::uint32_t value;
        std::int32_t atStart;
        std::vector<std::int32_t> steps;
        int runs;
    };
    const SCase cases[] = {
        {1, 0, {1, 1, 0, 1}, 2},
        // The value seen when observing starts is no change.
        {1, 1, {1, 1}, 0},
        {1, 1, {0, 1}, 1},
        // The whole value counts, edge bits included.
        {3, 0, {1, 3, 3, 1, 3}, 2},
        {0, 1, {0, 1, 0}, 2},
    };
    for (const SCase& c : cases) {
        load(activatorText(activationText("diTest", c.value, "run.xml")));
        m_input.current = c.atStart;
        start(activation());
        const int before = runs();
        for (const std::int32_t step : c.steps) {
            holdForOnePoll(step);
        }
        EXPECT_EQ(runs() - before, c.runs) << "value " << c.value << " start " << c.atStart;
        stop(activation());
        runOn(m_thread, [this] { m_activator.reset(); });
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(ScriptActivator, changeThatReturnsBetweenTwoPolls_goesUnnoticed)
{
    load(activatorText(activationText("diTest", 1, "run.xml")));
    start(activation());
    advance(100);
    m_input.current = 1;
    advance(50);
    m_input.current = 0;
    advance(50);
    settle();
    holdForOnePoll(0);
    EXPECT_EQ(runs(), 0);
    holdForOnePoll(1);
    EXPECT_EQ(runs(), 1);
}

TEST_F(ScriptActivator, restartAfterStop_keepsThePointAndTheScriptAndReadsTheInputAnew)
{
    load(activatorText(activationText("diTest", 1, "run.xml")));
    start(activation());
    stop(activation());
    // The change while stopped is the value seen at the restart, not a change.
    m_input.current = 1;
    start(activation());
    holdForOnePoll(1);
    EXPECT_EQ(runs(), 0);
    holdForOnePoll(0);
    holdForOnePoll(1);
    EXPECT_EQ(runs(), 1);
    EXPECT_EQ(m_input.availabilityQuestions.load(), 1);
    EXPECT_EQ(m_input.opens.load(), 1);
}

TEST_F(ScriptActivator, pointMissingOrNoDigitalInput_warnsAndPollsWithoutReading)
{
    for (const char* pointId : {"diMissing", "doTest", ""}) {
        load(activatorText(activationText(pointId, 1, "run.xml")));
        start(activation());
        EXPECT_NE(m_trace.find("PFE/Warning/Default> pointId '" + std::string(pointId) +
                               "' could not be resolved as IDigitalInput!"),
                  std::string::npos)
            << m_trace;
        holdForOnePoll(1);
        holdForOnePoll(0);
        holdForOnePoll(1);
        EXPECT_TRUE(activation().isObserving());
        runOn(m_thread, [this] { m_activator.reset(); });
    }
    EXPECT_EQ(runs(), 0);
    EXPECT_EQ(m_input.reads.load(), 0);
    EXPECT_TRUE(assertions().empty());
}

// A script that does not load is never run, not even what was read of it
// before the failure.
TEST_F(ScriptActivator, scriptThatDoesNotLoad_warnsAndNeverRuns)
{
    std::ofstream(m_root + "/bin/AppData/broken.xml", std::ios::binary)
        << "<root><CCmdComposite><Commands>"
           "<Element v=\"CCmdSetVariable\"><Name>ran</Name><Value>1</Value></Element>"
           "<Element v=\"CCmdSendVariable\"><Name>ran</Name></Element>"
           "<Element v=\"CCmdNobody\"></Element>"
           "</Commands></CCmdComposite></root>";
    for (const char* script : {"missing.xml", "broken.xml", ""}) {
        load(activatorText(activationText("diTest", 1, script)));
        start(activation());
        EXPECT_NE(m_trace.find("PFE/Warning/Default> Script '" + std::string(script) + "' could not be loaded"),
                  std::string::npos)
            << m_trace;
        holdForOnePoll(1);
        holdForOnePoll(0);
        holdForOnePoll(1);
        EXPECT_TRUE(activation().isObserving());
        runOn(m_thread, [this] { m_activator.reset(); });
    }
    EXPECT_EQ(runs(), 0);
    EXPECT_EQ(m_input.opens.load(), 3);
    EXPECT_TRUE(assertions().empty());
}

// The activator may go (with the program) at any moment: whatever the
// moment, its activations leave no executer behind, and none is deleted twice.
TEST_F(ScriptActivator, deletedAtAnyMomentOfItsScript_leavesNoExecuterBehind)
{
    std::ofstream(m_root + "/bin/AppData/waits.xml", std::ios::binary)
        << "<root><CCmdComposite><Commands>"
           "<Element v=\"CCmdSetVariable\"><Name>go</Name><Value>0</Value></Element>"
           "<Element v=\"CCmdCheckVariable\"><TimeoutMs>-1</TimeoutMs><Name>go</Name><Value>1</Value></Element>"
           "</Commands></CCmdComposite></root>";
    struct SCase {
        const char* name;
        bool scriptStarted;
    };
    const SCase cases[] = {
        {"before its script has run", false},
        {"while its script waits", true},
    };
    const std::size_t before = testsupport::countListedExecuters();
    for (const SCase& c : cases) {
        load(activatorText(activationText("diTest", 1, "waits.xml")));
        m_input.current = 0;
        start(activation());
        EXPECT_EQ(testsupport::countListedExecuters(), before + 1) << c.name;
        if (c.scriptStarted) {
            holdForOnePoll(1);
        }
        // Counted before anything queued behind the deletion runs.
        std::size_t listedAfterwards = 0;
        postTo(m_thread, [&] {
            m_activator.reset();
            listedAfterwards = testsupport::countListedExecuters();
        });
        settle();
        EXPECT_EQ(listedAfterwards, before) << c.name;
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(ScriptActivator, activationMadeOffAnEmulatorThread_assertsAndNeverStarts)
{
    auto made = std::make_unique<Activation>();
    EXPECT_EQ(traceController().takeAssertionsOf("CScriptActivator"), 1U);
    made->startObserving();
    settle();
    EXPECT_FALSE(made->isObserving());
    EXPECT_EQ(m_input.opens.load(), 0);
}

TEST_F(ScriptActivator, manager_createsTheActivatorAndReadsNoConfigurationIntoIt)
{
    PFE::CListenerMGR manager;
    EXPECT_TRUE(manager.doReadConfiguration());
    EXPECT_EQ(traceController().takeAssertionsOf("CListenerMGR"), 1U);

    manager.doCreateSubSystem();
    PFE::CScriptActivator* activator = manager.getScriptActivator();
    ASSERT_NE(activator, nullptr);
    EXPECT_EQ(activator->getActivationCount(), 0U);
    EXPECT_TRUE(manager.doReadConfiguration());
    EXPECT_TRUE(assertions().empty());

    manager.doCreateSubSystem();
    EXPECT_EQ(traceController().takeAssertionsOf("CListenerMGR"), 1U);
    EXPECT_EQ(manager.getScriptActivator(), activator);
}

}  // namespace
}  // namespace emulatortest
