// The thread-tension calibration: its records, the regulation's control loop against a simulated rig of stepper and sensor, its ends and its supervision.
#include "../params/CLockedTraceRecorder.h"
#include "support/CStateRecorder.h"
#include "support/CTextPersistence.h"
#include "support/FileBytes.h"
#include "support/MessageThreadsFixture.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SERI/CGlobalFactory.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "SRCI/CMsgSRCTestCommand.h"
#include "SRCI/CMsgSRCTestResponse.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"
#include "TTAI/CMsgTTASetApparatusMode.h"
#include "TTAI/CMsgTTAStepperMoveToPosition.h"
#include "TTAI/CMsgTTAStepperStateChanged.h"
#include "TTANG1/CCalibrationPoint.h"
#include "TTANG1/CCalibrationPointCollection.h"
#include "TTANG1/CConfiguration.h"
#include "TTANG1/CKpLine.h"
#include "TTANG1/CRegulation.h"
#include "TTANG1/CTensionCalibration.h"
#include "TTANG1/CTensionCalibrationApp.h"
#include "TTANG1/TensionCalibrationTypes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tensiontest {
namespace {

using TTANG1::CRegulation;

// The id that SRC_TTA_LOWER_TENSION_STEPS resolves to. A passed run stores its steps under it.
constexpr std::int32_t kStepsId = 427;
// The id that SRC_TTA_LOWER_TENSION_MEASURED resolves to. A passed run stores the measured grams
// under it.
constexpr std::int32_t kGramId = 673;

std::string shipped(const std::string& relativePath)
{
    return testsupport::readFile(std::string(VXK_SOURCE_DIR) + "/data/AppData/" + relativePath);
}

// Replaces the first occurrence only. If `from` is absent the test is marked as failed, so a
// changed configuration text cannot quietly leave a test running with the unaltered settings.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no \"" << from << "\" to replace";
        return text;
    }
    return text.replace(at, from.size(), to);
}

// SetUp runs this for every test while the factory is one shared instance, so types that already
// have a creator are passed over.
void registerTypes()
{
    for (const SERI::CGlobalFactory::CRegistration& type : TTANG1::getTensionCalibrationTypes()) {
        if (!SERI::CGlobalFactory::instance().hasCreator(type.className)) {
            SERI::CGlobalFactory::registerType(type.className, type.creator);
        }
    }
}

// The stepper and the tension sensor of the service: every move is answered
// with the stepper's state and `AverageFilterLength` readings of
// `gramsPerStep` × position, while answers are left. It serves the two
// result parameters and notes what the regulation tells the service.
class CCalibrationRig : public TTAI::CMsgTTAStepperMoveToPosition::CMsgTTAStepperMoveToPositionReceiver,
                        public TTAI::CMsgTTAStepperStateChanged::CMsgTTAStepperStateChangedSender,
                        public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                        public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                        public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                        public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseReceiver,
                        public SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandReceiver {
public:
    // Serving the two result parameters brings the regulation's change requests to this object.
    // Listening to the other five ids brings its result code and the four histories.
    CCalibrationRig()
    {
        setServing(kStepsId, true);
        setServing(kGramId, true);
        for (const std::int32_t id :
             {CRegulation::kResultId, CRegulation::kDeviationHistoryId, CRegulation::kStepsHistoryId,
              CRegulation::kDesiredHistoryId, CRegulation::kAverageHistoryId}) {
            setListening(id, true);
        }
    }

    void onMsgTTAStepperMoveToPosition(const TTAI::CMsgTTAStepperMoveToPosition& message) override
    {
        const std::int32_t position = message.getPositionSteps();
        {
            // The lock covers only the note of the move and is released before the sends below, so
            // no message goes out while it is held. The move is noted even when no answer is left,
            // which lets tests see moves made to a silent rig.
            std::lock_guard<std::mutex> guard(m_mutex);
            m_moves.push_back(position);
        }
        if (m_answers.load() <= 0) {
            return;
        }
        // One answer is used per move, not per reading: the stepper state and all readings of that
        // move belong together.
        --m_answers;
        sendMsgTTAStepperStateChanged(PARI::CNullableValue<std::int32_t>(position), 0, 800, -1);
        // Every reading of a move has the same value, so the average equals it: at 200 steps each
        // is 0.2 * 200 = 40 g.
        for (int reading = 0; reading < m_readings; ++reading) {
            sendMsgPARChangeParameter(TTANG1::CTensionCalibrationApp::kMeasuredId,
                                      static_cast<float>(m_gramsPerStep * position));
        }
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        const PARI::CParameter* parameter = message.getParameter().get();
        const PARI::CVariant* value = parameter != nullptr ? parameter->getValue() : nullptr;
        if (value != nullptr) {
            std::lock_guard<std::mutex> guard(m_mutex);
            // Steps may come as a long and grams as a float. Both are kept as double, and a later
            // value for the same id replaces the earlier one.
            m_stored[parameter->getId()] = value->isFloat() ? value->getFloat() : value->getLong();
        }
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        const PARI::CParameter* parameter = message.getParameter().get();
        const PARI::CVariant* value = parameter != nullptr ? parameter->getValue() : nullptr;
        if (value == nullptr) {
            return;
        }
        std::lock_guard<std::mutex> guard(m_mutex);
        // A long is taken as the result code. Anything else is read as a vector of doubles, so an
        // id added to the listening list must carry one of these two kinds.
        if (value->isLong()) {
            m_results.push_back(value->getLong());
        } else {
            // Only the newest size per history is kept, as the tests check lengths and not
            // contents here.
            m_historySizes[parameter->getId()] = value->getDoubleVector().size();
        }
    }
    // This also hears the responses that the test itself sends through respond(), so expected
    // lists must count them in.
    void onMsgSRCTestResponse(const SRCI::CMsgSRCTestResponse& message) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_responses.push_back(static_cast<std::int32_t>(message.getResponse()));
    }
    // As with the responses, the list mixes the test's own commands with those of the regulation.
    void onMsgSRCTestCommand(const SRCI::CMsgSRCTestCommand& message) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_commands.push_back(message.getCommand());
    }

    // Called from the test thread while the move handler counts down on the host thread, hence the
    // atomic counter.
    void setAnswers(int answers) { m_answers = answers; }
    // This and the getters below return copies made under the lock, so a test can compare them
    // while messages still arrive.
    std::vector<std::int32_t> moves()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_moves;
    }
    std::map<std::int32_t, double> stored()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_stored;
    }
    std::vector<std::int32_t> results()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_results;
    }
    std::vector<std::int32_t> responses()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_responses;
    }
    std::vector<std::int32_t> commands()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_commands;
    }
    std::map<std::int32_t, std::size_t> historySizes()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_historySizes;
    }

    // Not guarded by the mutex. Change it only while no move is being answered, as the history
    // test does before its run starts.
    double m_gramsPerStep{0.2};
    int m_readings{20};

private:
    // Enough for a whole run. Tests that need a silent rig set 0 first.
    std::atomic<int> m_answers{1000};
    std::mutex m_mutex;
    std::vector<std::int32_t> m_moves;
    std::map<std::int32_t, double> m_stored;
    std::vector<std::int32_t> m_results;
    std::vector<std::int32_t> m_responses;
    std::vector<std::int32_t> m_commands;
    std::map<std::int32_t, std::size_t> m_historySizes;
};

// The recorder sits in a base class because bases are constructed in the order they are listed,
// ahead of members. The fixture's constructor takes the recorder as an argument, so it must
// already exist; as a member of TensionCalibration it would be built too late.
struct STraceHolder {
    paramstest::CLockedTraceRecorder m_trace{TCSI::Channel::TTANG1};
};

// STraceHolder has to stay the first base. It is then also destroyed last, after the fixture that
// was given its recorder.
class TensionCalibration : protected STraceHolder, public testsupport::MessageThreadsFixture {
protected:
    TensionCalibration() : testsupport::MessageThreadsFixture(m_trace) {}

    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        registerTypes();
        testsupport::CTextPersistence::instance();
        // Installing the persistence manager asks for the system manager, which these tests do not have.
        clearAssertions();
        // The persistence is one shared instance, and a test may have stored an altered
        // configuration in it. Setting the shipped text here gives each test the same start.
        testsupport::CTextPersistence::instance().set(TTANG1::CConfiguration::kClassName,
                                                      shipped("config.zip/TensionCalibration1.xml"));
        m_ttaThread = makeOwnerThread("TTA", 1);
        m_hostThread = makeOwnerThread("Host", 12);
        // Published before any calibration is made, because a point takes its default steps and
        // limits from the current parameter. The 150 is also the first position a run asks for.
        publishSteps(150, 150);
        // The rig lives on another thread than the calibration, so a test must settle() before it
        // looks at the outcome of an exchange.
        m_rig = makeOn<CCalibrationRig>(m_hostThread);
    }
    void TearDown() override
    {
        // Messages still under way are worked off before their receivers go. Then each object is
        // destroyed on its own thread.
        settle();
        destroyOn(m_ttaThread, m_calibration);
        destroyOn(m_hostThread, m_rig);
        MessageThreadsFixture::TearDown();
    }

    // The current parameter 427 with limits 0..800, its DEFAULT and USER layers.
    void publishSteps(std::int32_t defaultSteps, std::int32_t userSteps)
    {
        runOn(m_hostThread, [&] {
            auto* parameter =
                new PARI::CParameter(static_cast<std::uint16_t>(kStepsId), new PARI::CVariant(defaultSteps),
                                     new PARI::CVariant(std::int32_t{0}), new PARI::CVariant(std::int32_t{800}));
            // The user layer is set apart from the default one, so a test can publish different
            // values, such as 120 and 150, and tell which of them was read.
            parameter->setUserValue(new PARI::CVariant(userSteps));
            PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
            sender.sendMsgPARParameterChanged(PARI::CParameterRef(parameter));
        });
        settle();
    }
    // An empty text keeps the configuration that SetUp stored. The answer tells whether the
    // configuration could be read.
    bool makeCalibration(const std::string& configuration = "")
    {
        if (!configuration.empty()) {
            testsupport::CTextPersistence::instance().set(TTANG1::CConfiguration::kClassName, configuration);
        }
        bool read = false;
        // The whole sequence runs on the calibration's own thread. The measurement filter comes
        // last, once the configuration has been read.
        runOn(m_ttaThread, [&] {
            m_calibration = std::make_unique<TTANG1::CTensionCalibration>(m_ttaThread);
            m_calibration->create();
            read = m_calibration->readConfiguration();
            m_calibration->getRegulation()->createMeasurementFilter();
        });
        settle();
        return read;
    }
    // Valid only after makeCalibration(); before that `m_calibration` is null.
    CRegulation& regulation() { return *m_calibration->getRegulation(); }

    // Mode 1 precedes a run, and mode 0 leaves the procedure: it ends a run in progress as a user
    // interrupt and takes an ended regulation back to inactive.
    void apparatus(std::int32_t mode)
    {
        runOn(m_hostThread, [mode] {
            auto* message = new TTAI::CMsgTTASetApparatusMode();
            message->setMode(mode);
            MSGI::IMsgSender sender(&TTAI::CMsgTTASetApparatusMode::getClassChannel());
            sender.send(message);
        });
        settle();
    }
    // Command 0 starts a run, after mode 1 has been set. Command 2 comes from the regulation when
    // a run ends.
    void command(std::int32_t value)
    {
        runOn(m_hostThread, [value] {
            SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandSender sender;
            sender.sendMsgSRCTestCommand(value);
        });
        settle();
    }
    // Response 1 finishes the burn-in, and 4 interrupts a run. The value 3 is not sent by the
    // tests but expected from the regulation after a pass.
    void respond(std::uint32_t value)
    {
        runOn(m_hostThread, [value] {
            SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseSender sender;
            sender.sendMsgSRCTestResponse(value);
        });
        settle();
    }
    // Switched on, burnt in and started: the first point's position is
    // asked for.
    void startRun()
    {
        // The order matters: mode 1 comes first, command 0 then brings the regulation into
        // burn-in, and response 1 moves it on to wait for the stepper's answer.
        apparatus(1);
        command(0);
        respond(1);
    }
    // Counts error lines by a part of their text. The count covers the whole test, so a test with
    // several runs has to compare it with an earlier one.
    std::size_t errorLines(const std::string& part) { return m_trace.countErrors(part); }

    OMThread* m_ttaThread{nullptr};
    OMThread* m_hostThread{nullptr};
    std::unique_ptr<TTANG1::CTensionCalibration> m_calibration;
    std::unique_ptr<CCalibrationRig> m_rig;
};

// Reads one object straight from its markup, without a stored configuration. The added root
// element encloses the text, and `document` outlives the reader, which is given only its address
// and size.
template <typename T> std::unique_ptr<T> readText(const std::string& text)
{
    auto object = std::make_unique<T>();
    const std::string document = "<root>" + text + "</root>";
    SERI::CStringBufferReader reader(document.data(), static_cast<std::int32_t>(document.size()));
    SERI::CXMLENV2ObjStreamer streamer(reader);
    streamer.streamComplexType(*object);
    return object;
}

// Kp is Slope * error + Offset: at 10 it is 0.5 * 10 + 2 = 7. Both ends belong to the range, so
// adjoining lines share their common end.
TEST_F(TensionCalibration, kpLine_holdsBothEndsOfItsRange)
{
    const TTANG1::CKpLine line(0.0, 10.0, 0.5, 2.0);
    EXPECT_DOUBLE_EQ(line.getKp(0.0), 2.0);
    EXPECT_DOUBLE_EQ(line.getKp(10.0), 7.0);
    EXPECT_TRUE(line.contains(0.0));
    EXPECT_TRUE(line.contains(10.0));
    EXPECT_FALSE(line.contains(10.001));
}

TEST_F(TensionCalibration, findKp_takesTheFirstLineThatHoldsTheError_elseTheLastWithAWarning)
{
    // The two lines overlap from 5 to 10 to make the order of the search visible. An error of 10
    // lies in both, and the first one gives 0.5 * 10 + 2 = 7 where the second would give 1.
    const std::string lines =
        "<Lines><e><Element v=\"CKpLine\"><BeginX>0</BeginX><EndX>10</EndX><Slope>0.5</Slope><Offset>2</Offset>"
        "</Element></e><e><Element v=\"CKpLine\"><BeginX>5</BeginX><EndX>20</EndX><Slope>0</Slope><Offset>1</Offset>"
        "</Element></e></Lines>";
    std::string text = shipped("config.zip/TensionCalibration1.xml");
    const std::size_t begin = text.find("<Lines>");
    const std::size_t end = text.find("</Lines>") + std::string("</Lines>").size();
    // Swaps the whole block, closing tag included, and leaves the rest of the shipped
    // configuration as it is.
    text.replace(begin, end - begin, lines);
    ASSERT_TRUE(makeCalibration(text));
    runOn(m_ttaThread, [this] {
        EXPECT_DOUBLE_EQ(regulation().findKp(4.0), 4.0);
        EXPECT_DOUBLE_EQ(regulation().findKp(10.0), 7.0);
        // 12 lies past the first line but within the second, whose slope of 0 gives its offset 1.
        EXPECT_DOUBLE_EQ(regulation().findKp(12.0), 1.0);
        // 30 lies in neither line. The last one is used beyond its range, and the warning checked
        // below is the only sign of it.
        EXPECT_DOUBLE_EQ(regulation().findKp(30.0), 1.0);
    });
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::TTANG1, TCSI::kWarning, "CRegulation abs(aE): 30 is not in range!"),
              1U);
}

TEST_F(TensionCalibration, point_startsAtTheDefaultLayer_andKnowsItsLimits)
{
    // Default 120 and user 150 differ on purpose: getDefaultSteps() must answer 120, whatever the
    // user has set.
    publishSteps(120, 150);
    const auto point = readText<TTANG1::CCalibrationPoint>(
        "<CCalibrationPoint ID=\"0\" VERSION=\"0\"><Point>40</Point><ParamSteps>SRC_TTA_LOWER_TENSION_STEPS"
        "</ParamSteps><ParamGram>SRC_TTA_LOWER_TENSION_MEASURED</ParamGram><StepsAbsTollerance>1.5"
        "</StepsAbsTollerance></CCalibrationPoint>");
    EXPECT_DOUBLE_EQ(point->getPoint(), 40.0);
    EXPECT_DOUBLE_EQ(point->getStepsAbsTollerance(), 1.5);
    // The configuration names its parameters by text, and the point resolves these names to the
    // numeric ids while it is read.
    EXPECT_EQ(point->getParamStepsId(), kStepsId);
    EXPECT_EQ(point->getParamGramId(), kGramId);
    EXPECT_EQ(point->getDefaultSteps(), 120);
    EXPECT_EQ(point->getStepsMin(), 0);
    EXPECT_EQ(point->getStepsMax(), 800);
}

TEST_F(TensionCalibration, points_skipAnItemOfAnotherClass_andEndWithNull)
{
    // A CKpLine stands between two points. It is dropped with an error line and leaves no gap, so
    // the point of 80 moves up to index 1.
    const auto points = readText<TTANG1::CCalibrationPointCollection>(
        "<CCalibrationPointCollection ID=\"3\" VERSION=\"0\"><Points>"
        "<e><Element v=\"CCalibrationPoint\"><Point>40</Point><ParamSteps></ParamSteps><ParamGram></ParamGram>"
        "<StepsAbsTollerance>1</StepsAbsTollerance></Element></e>"
        "<e><Element v=\"CKpLine\"><BeginX>0</BeginX><EndX>1</EndX><Slope>0</Slope><Offset>1</Offset></Element></e>"
        "<e><Element v=\"CCalibrationPoint\"><Point>80</Point><ParamSteps></ParamSteps><ParamGram></ParamGram>"
        "<StepsAbsTollerance>1</StepsAbsTollerance></Element></e>"
        "</Points></CCalibrationPointCollection>");
    ASSERT_EQ(points->getCount(), 2U);
    EXPECT_DOUBLE_EQ(points->getPoint(0)->getPoint(), 40.0);
    EXPECT_DOUBLE_EQ(points->getPoint(1)->getPoint(), 80.0);
    // An index past the end gives null rather than a failure, which lets a caller walk the points
    // until null.
    EXPECT_EQ(points->getPoint(2), nullptr);
    EXPECT_GE(
        m_trace.countLines(TCSI::Channel::SERI, TCSI::kError, "Failed to read a ComplexCollection-Item of Points"), 1U);
}

// The rig answers 0.2 g per step: 40 g lie at 200 steps.
TEST_F(TensionCalibration, aRun_regulatesThePointNear200Steps_andStoresItsResults)
{
    ASSERT_TRUE(makeCalibration());
    CStateRecorder recorder;
    // Watching starts before the mode is set, so the list below holds every transition from
    // inactive onwards.
    recorder.watch(regulation());
    recorder.ignoreDrops();
    apparatus(1);
    command(0);
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{"Transition CRegulation_inactive->CRegulation_running",
                                                         "Exit CRegulation_inactive", "Enter CRegulation_running",
                                                         "Enter CRegulation_burn_in"}));
    // The first move goes out during burn-in, to the default 150 steps. The rig has answered it,
    // yet the regulation stays in burn-in until response 1 comes.
    EXPECT_EQ(m_rig->moves(), (std::vector<std::int32_t>{150}));
    respond(1);
    // The number of control steps is not fixed, so the test settles until the run ends. The bound
    // of 200 rounds turns a regulation that never converges into a failed assertion instead of an
    // endless loop.
    for (int round = 0; round < 200 && regulation().isRunning(); ++round) {
        settle();
    }
    ASSERT_FALSE(regulation().isRunning());
    const std::vector<std::string> lines = recorder.take();
    ASSERT_GE(lines.size(), 8U);
    // Only the first and last four lines are compared, because the pairs of waiting and reading in
    // between depend on how many steps the regulation needs.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"Transition CRegulation_burn_in->CRegulation_WaitTTAAnswer",
                                        "Exit CRegulation_burn_in", "Enter CRegulation_WaitTTAAnswer",
                                        "Transition CRegulation_WaitTTAAnswer->CRegulation_ReadCurrentValues"}));
    EXPECT_EQ(
        std::vector<std::string>(lines.end() - 4, lines.end()),
        (std::vector<std::string>{"Transition CRegulation_running->CRegulation_ended", "Exit CRegulation_WaitTTAAnswer",
                                  "Exit CRegulation_running", "Enter CRegulation_ended"}));

    const std::map<std::int32_t, double> stored = m_rig->stored();
    ASSERT_EQ(stored.count(kStepsId), 1U);
    ASSERT_EQ(stored.count(kGramId), 1U);
    // Ten steps are 2 g on this rig, so the stored position must lie between 38 and 42 g.
    EXPECT_NEAR(stored.at(kStepsId), 200.0, 10.0);
    // The stored grams must belong to the stored steps and not to an earlier position: 0.5 g
    // allows a mismatch of just 2.5 steps.
    EXPECT_NEAR(stored.at(kGramId), 0.2 * stored.at(kStepsId), 0.5);
    // After a pass, too, the stepper is sent back to 0, so the last move is not the position that
    // was found.
    EXPECT_EQ(m_rig->moves().back(), 0);
    // One of the two 1s is the test's own respond(1); the other and the closing 3 come from the
    // regulation. Likewise command 0 below is the test's and 2 the regulation's.
    EXPECT_EQ(m_rig->responses(), (std::vector<std::int32_t>{1, 1, 3}));
    EXPECT_EQ(m_rig->commands(), (std::vector<std::int32_t>{0, 2}));
    ASSERT_FALSE(m_rig->results().empty());
    EXPECT_EQ(m_rig->results().back(), CRegulation::kResultPassed);

    // Leaving the procedure makes it wait for the next run.
    apparatus(0);
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{"Transition CRegulation_ended->CRegulation_inactive",
                                                         "Exit CRegulation_ended", "Enter CRegulation_inactive"}));
}

struct SFailedEndCase {
    // Not just a label: the test picks the way to end the run by comparing this text, so renaming
    // "service interrupts" would send that case down the last branch.
    const char* name;
    std::int32_t code;
    // Looked for as a part of an error line. Two cases share the same text and the same code.
    const char* text;
};

TEST_F(TensionCalibration, theEnds_moveToZero_answerFailed_andStoreNothing)
{
    const SFailedEndCase cases[] = {
        {"silent sensor", CRegulation::kResultCommunicationTimeout, "FAILED! Communication timeout to sensor!"},
        {"service interrupts", CRegulation::kResultUserInterrupt, "FAILED! User interrupt!"},
        {"sub-mode left", CRegulation::kResultUserInterrupt, "FAILED! User interrupt!"},
    };
    // One calibration serves all the cases, which also shows that a failed run can be followed by
    // a new one.
    ASSERT_TRUE(makeCalibration());
    for (const SFailedEndCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Without answers the regulation stays waiting for the stepper, so each run is still in
        // progress when its end is brought about.
        m_rig->setAnswers(0);
        startRun();
        ASSERT_TRUE(regulation().isRunning());
        // Taken anew for each case, since both interrupt cases log the same text and the second
        // would otherwise count the first one's line.
        const std::size_t before = errorLines(entry.text);
        if (entry.code == CRegulation::kResultCommunicationTimeout) {
            // Four ticks without an answer leave the run going and the fifth ends it. Checking on
            // both sides of that step fixes the length of the timeout.
            for (int tick = 0; tick < 4; ++tick) {
                advance(CRegulation::kTickMs);
                settle();
            }
            EXPECT_TRUE(regulation().isRunning());
            advance(CRegulation::kTickMs);
            settle();
        } else if (std::string(entry.name) == "service interrupts") {
            respond(4);
        } else {
            apparatus(0);
        }
        EXPECT_FALSE(regulation().isRunning());
        EXPECT_EQ(errorLines(entry.text), before + 1);
        EXPECT_EQ(m_rig->results().back(), entry.code);
        // A failed end closes with response 4, where a pass closes with 3. Command 2 and the move
        // to 0 are common to both.
        EXPECT_EQ(m_rig->responses().back(), 4);
        EXPECT_EQ(m_rig->commands().back(), 2);
        EXPECT_EQ(m_rig->moves().back(), 0);
        // The rig has kept everything stored since the test began, so this also covers the cases
        // before.
        EXPECT_TRUE(m_rig->stored().empty());
        // Brings the regulation back to inactive, from where the next startRun() can begin.
        apparatus(0);
    }
}

TEST_F(TensionCalibration, withoutAStableTimeout_theFirstTickEndsTheRun)
{
    // A counter of 0 is used up at the first tick. The silent rig cannot cause this end itself, as
    // its communication timeout takes five ticks, and the result code below tells the two apart.
    ASSERT_TRUE(makeCalibration(replaced(shipped("config.zip/TensionCalibration1.xml"),
                                         "<StableTimeoutCounter>60</StableTimeoutCounter>",
                                         "<StableTimeoutCounter>0</StableTimeoutCounter>")));
    m_rig->setAnswers(0);
    startRun();
    advance(CRegulation::kTickMs);
    settle();
    EXPECT_FALSE(regulation().isRunning());
    EXPECT_EQ(errorLines("FAILED! Control timeout!"), 1U);
    EXPECT_EQ(m_rig->results().back(), CRegulation::kResultControlTimeout);
}

// A rig far off the target: every step hits the upper limit and is never stable.
TEST_F(TensionCalibration, histories_keepTheirNewest99Or100Values)
{
    ASSERT_TRUE(makeCalibration());
    // The sensor now reads 0 g at every position, so the 40 g are out of reach and the regulation
    // drives the steps up to the limit of 800.
    m_rig->m_gramsPerStep = 0.0;
    m_rig->setAnswers(0);
    startRun();
    for (int step = 0; step < 130; ++step) {
        // Exactly one answer per round. The move made below uses it up, so the move with which the
        // regulation reacts is noted but stays unanswered, and the loop rather than the rig sets
        // the pace.
        m_rig->setAnswers(1);
        // The handler is called directly on the rig's thread, as if the regulation had asked for
        // 800 steps. The state and readings it sends then let the regulation take one more step.
        runOn(m_hostThread, [this] {
            TTAI::CMsgTTAStepperMoveToPosition move;
            move.setPositionSteps(800);
            m_rig->onMsgTTAStepperMoveToPosition(move);
        });
        settle();
        // The published sizes are checked in every round, so a history that exceeds the limit only
        // for a moment is caught as well. The 130 rounds exceed the limit of 100, so old values
        // have to be dropped.
        for (const auto& [id, size] : m_rig->historySizes()) {
            ASSERT_LE(size, CRegulation::kHistoryLimit) << id;
        }
    }
    // No time is advanced in the loop, so no tick can end the run and it is still going after 130
    // unstable rounds.
    EXPECT_TRUE(regulation().isRunning());
    EXPECT_EQ(regulation().getSteps(), 800);
    EXPECT_TRUE(m_rig->stored().empty());
    // The histories are handed out by reference and belong to the regulation, so they are read on
    // its own thread.
    runOn(m_ttaThread, [this] {
        for (const auto* history : {&regulation().getDeviationHistory(), &regulation().getStepsHistory(),
                                    &regulation().getDesiredHistory(), &regulation().getAverageHistory()}) {
            // A history may stand at one below the limit or at the limit itself, so both lengths
            // are accepted.
            EXPECT_GE(history->size(), CRegulation::kHistoryLimit - 1);
            EXPECT_LE(history->size(), CRegulation::kHistoryLimit);
        }
    });
}

}  // namespace
}  // namespace tensiontest
