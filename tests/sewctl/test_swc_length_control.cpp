// Seams of controlled length: the length-measurement sensor link and updater, the in-operations that switch the
// way of controlling the length and the out-operations that follow the mode, against a recording controller and a
// processor that answers from a table of patterns and segments.
#include "SWC/CInOperation.h"
#include "SWC/COutOpLengthControlMode.h"
#include "SWC/COutOpSegmentChange.h"
#include "SWC/CSWCHelper.h"
#include "SWC/CSwcCombinationStarter.h"
#include "SWC/CSwcLMSSensorCB.h"
#include "SWC/CSwcLMSUpdater.h"
#include "SWC/CSwcOperations.h"
#include "SWC/SwcParamIds.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USPI/CElementAddress.h"

#include "LMSI/CMsgLMSActivate.h"
#include "LMSI/CMsgLMSValueChanged.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/CTraceChannelRegistry.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"
#include "support/CLineLog.h"
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "CLockedTraceRecorder.h"
#include "CSwcControllerStub.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace swctest {
namespace {

using namespace SWC::Param;
using Lines = std::vector<std::string>;
using EIn = SWC::CSwcOperations::EIn;

// Where the combination carries each length-control method.
constexpr std::int32_t kLmsPattern = 1;
// The tests recognise the chosen method by these numbers: a request for manual control has to end
// in restartAt 2.
constexpr std::int32_t kManualPattern = 2;
constexpr std::int32_t kStitchCounterPattern = 3;
constexpr std::int32_t kMmCounterPattern = 4;
// Patterns 0 to 4. Pattern 0 carries no method at first, and the stitch counter test relies on
// that.
constexpr std::int32_t kPatterns = 5;

// What the parts asked, from whichever thread.
using CCalls = testsupport::CLineLog;

// Turns a value into the short text used in the recorded lines, with a dash for a parameter that
// has no value. Flags and whole numbers both end in getLong, so true reads 1.
std::string valueText(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter)) {
        return "-";
    }
    const PARI::CVariant* value = parameter->getValue();
    if (value->isFloat()) {
        // Cuts to five characters without rounding: 14.000000 becomes 14.00 and 0.999000 becomes
        // 0.999. The expected lines are written to that width.
        return std::to_string(value->getFloat()).substr(0, 5);
    }
    if (value->isString()) {
        return value->getString();
    }
    return std::to_string(value->getLong());
}

// A parameter that exists but has no value. This is a different case from a link missing in the
// table, which the processor answers with a null reference.
PARI::CParameterRef unset(std::int32_t id)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id)));
}

template <typename T> PARI::CParameterRef param(std::int32_t id, T value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

// The lines that start with one of the prefixes, in order.
Lines only(const Lines& lines, std::initializer_list<const char*> prefixes)
{
    Lines kept;
    for (const std::string& line : lines) {
        for (const char* prefix : prefixes) {
            // Searching backwards from position 0 can match only at the start, so this is a test
            // for a prefix. The prefix is plain text: set 12 would also let set 122 through.
            if (line.rfind(prefix, 0) == 0) {
                kept.push_back(line);
                // A line that fits two prefixes is kept once.
                break;
            }
        }
    }
    return kept;
}

// Control links by id, pattern and segment (-1, -1: the current element);
// writes are recorded and change the table.
class CGridProcessor : public USP::CUniversalSewingProcessor {
public:
    using Key = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

    // Keeps a reference to the log, which therefore has to be built before the processor.
    explicit CGridProcessor(CCalls& calls) : m_calls(calls) {}

    PARI::CParameterRef getControlLinkParameter(std::int32_t paramId, std::int32_t pattern, std::int32_t segment,
                                                std::int32_t /*action*/) override
    {
        // Looks for the exact place only. There is no falling back from a segment to its pattern
        // or to the current element, so a test has to fill each place the code reads.
        const auto found = links.find({paramId, pattern, segment});
        return found == links.end() ? PARI::CParameterRef() : found->second;
    }
    // State outputs are kept by id alone; the position asked for makes no difference.
    PARI::CParameterRef getStateOutputParameter(std::int32_t paramId, std::int32_t /*pattern*/,
                                                std::int32_t /*segment*/, std::int32_t /*action*/) override
    {
        const auto found = outputs.find(paramId);
        return found == outputs.end() ? PARI::CParameterRef() : found->second;
    }
    // Records the write and then stores the parameter at the place it was written to, so the next
    // read returns it. That is how lengths add up over several calls. The notification flags and
    // the layer are not recorded.
    bool setControlLinkValue(const PARI::CParameterRef& parameter, const USPI::CElementAddress* position,
                             bool /*notifyObservers*/, bool /*notifyElements*/, bool forced,
                             std::int32_t /*layer*/) override
    {
        // A null position stands for the current element and is stored under -1, -1. Only a real
        // position adds the at part to the line, as in set 122=1 at 1/-1.
        const std::int32_t pattern = position == nullptr ? -1 : position->patternIndex;
        const std::int32_t segment = position == nullptr ? -1 : position->segmentIndex;
        m_calls.add("set " + std::to_string(parameter->getId()) + "=" + valueText(parameter) +
                    (position == nullptr ? "" : " at " + std::to_string(pattern) + "/" + std::to_string(segment)) +
                    (forced ? " forced" : ""));
        links[{parameter->getId(), pattern, segment}] = parameter;
        return true;
    }
    // Tests move the sewing position by changing place; nothing here moves it by itself.
    void getActualPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override
    {
        pattern = place[0];
        segment = place[1];
        action = place[2];
    }
    void getActualPositionValidated(std::int32_t& patterns, std::int32_t& segments, std::int32_t& actions) override
    {
        patterns = counts[0];
        segments = counts[1];
        actions = counts[2];
    }
    bool isCombinationEmpty() override { return false; }
    // This question and the next share one switch, so a test refuses a position by clearing a
    // single flag.
    bool isValueAllowed(std::int32_t /*value*/) override { return positionAnswers; }
    bool isValueInRange(std::uint32_t /*value*/) override { return positionAnswers; }
    void refreshSegment(std::int32_t pattern, std::int32_t segment) override
    {
        m_calls.add("refreshSegment " + std::to_string(pattern) + "/" + std::to_string(segment));
    }

    // At the current element.
    template <typename T> void link(std::int32_t id, T value) { links[{id, -1, -1}] = param(id, value); }

    // Holds what a test placed and also what the code under test wrote, so a later step starts
    // from the writes of an earlier one.
    std::map<Key, PARI::CParameterRef> links;
    std::map<std::int32_t, PARI::CParameterRef> outputs;
    // Pattern, segment and action of the current position.
    std::int32_t place[3]{0, 0, 0};
    // Numbers of patterns, segments and actions, not last indexes.
    std::int32_t counts[3]{kPatterns, 1, 1};
    bool positionAnswers{true};

private:
    CCalls& m_calls;
};

// Replaces the restart alone. The search for the patterns and the writing of the flags are still
// the real starter's work, and that is why its writes appear in the processor's lines.
class CRecordingStarter : public SWC::CSwcCombinationStarter {
public:
    CRecordingStarter(SWC::ISewingController* controller, OMThread* thread, CCalls& calls)
        : CSwcCombinationStarter(controller, thread), m_calls(calls)
    {
    }
    void restartAt(std::int32_t pattern, std::int32_t /*segment*/, std::int32_t /*action*/,
                   std::int32_t /*flag*/) override
    {
        // Segment, action and flag are left out of the line, so the tests say nothing about them.
        m_calls.add("restartAt " + std::to_string(pattern));
    }

private:
    CCalls& m_calls;
};

// Takes the sensor's switching as calls; the real link is tested on its own.
class CRecordingSensor : public SWC::CSwcLMSSensorCB {
public:
    CRecordingSensor(SWC::ISewingController* controller, OMThread* thread, CCalls& calls)
        : CSwcLMSSensorCB(controller, thread), m_calls(calls)
    {
    }
    // Each call is logged, including repeated ones; the test of entering the mode expects sensorOn
    // three times.
    void sensorOn() override { m_calls.add("sensorOn"); }
    void sensorOff() override { m_calls.add("sensorOff"); }

private:
    CCalls& m_calls;
};

// Writes what the operations ask of the controller into one log, in the order of the calls. The
// processor writes into the same log, so the order between writes and publications can be checked.
class CLengthController : public CSwcControllerStub {
public:
    explicit CLengthController(CCalls& calls) : m_calls(calls) {}

    // A parameter published without a value shows as a dash, as in publish 82=-.
    void queueParameterChanged(const PARI::CParameterRef& parameter) override
    {
        m_calls.add("publish " + std::to_string(parameter->getId()) + "=" + valueText(parameter));
    }
    // Agrees to each activation, so a refusal is not covered by these tests.
    bool activateVirtualFunction(std::int32_t paramId, bool activate) override
    {
        m_calls.add("activate " + std::to_string(paramId) + " " + std::to_string(activate));
        return true;
    }
    void updateCurrentStitch(std::int32_t index, bool immediately) override
    {
        m_calls.add("currentStitch " + std::to_string(index) + " " + std::to_string(immediately));
    }
    // The log words differ from the method names: snapshot invalid is this method, snapshot at N
    // is selectElement.
    void activationSucceeded() override { m_calls.add("snapshot invalid"); }
    void selectElement(std::int32_t index) override { m_calls.add("snapshot at " + std::to_string(index)); }
    bool setMyWaitForLMS(bool wait) override
    {
        m_calls.add("waitForLMS " + std::to_string(wait));
        return true;
    }
    void valueFromLMSReceived() override { m_calls.add("valueFromLMS"); }
    void forceNotification() override { m_calls.add("forceNotification"); }
    void enterCombinationMode() override { m_calls.add("enterCombinationMode"); }
    void leaveCombinationMode() override { m_calls.add("leaveCombinationMode"); }
    // Answers from a plain flag that the test sets; it is not derived from the mode parameter.
    bool isLengthControlModeActive() override { return lengthControlActive; }
    void requestDistributorRefresh() override { m_calls.add("distributorRefresh"); }
    SWC::CSwcCombinationStarter* getCombinationStarter() override { return starter; }
    SWC::CSwcLMSSensorCB* getLmsSensorCB() override { return sensor; }
    USPI::IUniversalSewingProcessor* getItsIUniversalSewingProcessor() override { return processor; }

    bool lengthControlActive{false};
    // Not owned, like the two pointers below. They are null until SetUp has built the objects, and
    // the fixture destroys those.
    SWC::CSwcCombinationStarter* starter{nullptr};
    SWC::CSwcLMSSensorCB* sensor{nullptr};
    USPI::IUniversalSewingProcessor* processor{nullptr};

private:
    CCalls& m_calls;
};

// What reaches the other components: the sensor switched, the segment change asked.
class CBusListener : public LMSI::CMsgLMSActivate::CMsgLMSActivateReceiver,
                     public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    // Change requests for the segment change are served here, so the updater's question finds a
    // receiver.
    explicit CBusListener(CCalls& calls) : m_calls(calls) { setServing(SEW_SEGMENT_CHANGE, true); }
    void onMsgLMSActivate(const LMSI::CMsgLMSActivate& message) override
    {
        m_calls.add("LMSActivate " + std::to_string(message.getActive()));
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        // Runs on the listener's own thread and writes into its own log, so the order against the
        // controller's calls is not known.
        m_calls.add("ask " + std::to_string(message.getParameter()->getId()) + "=" + valueText(message.getParameter()));
    }

private:
    CCalls& m_calls;
};

// Runs the real operations and the real updater on a message thread, between a recorded controller
// and a processor made of tables. A test acts through run or calls, which wait until the queued
// work is done, and then compares the recorded lines.
class SwcLengthControlTest : public testsupport::MessageThreadsFixture {
protected:
    // m_trace is a member and is constructed after the base, which at this moment receives no more
    // than a reference to it.
    SwcLengthControlTest() : MessageThreadsFixture(m_trace) {}

    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_thread = makeOwnerThread("SWC", 13);
        m_busThread = makeOwnerThread("UI", 20);
        // The controller and the helper have to answer from the same processor, otherwise the
        // operations would see two different combinations.
        m_controller.processor = &m_processor;
        SWC::CSWCHelper::setProcessor(&m_processor);
        // The delay is read and reset through static calls, apart from the updater instance, so
        // what one test left would otherwise enter the next.
        SWC::CSwcLMSUpdater::resetSegmentChangeDelay();
        m_starter = makeOn<CRecordingStarter>(m_thread, &m_controller, m_thread, m_calls);
        // Set before the operations are created, so the controller can already hand out the
        // starter.
        m_controller.starter = m_starter.get();
        m_sensor = makeOn<CRecordingSensor>(m_thread, &m_controller, m_thread, m_calls);
        m_controller.sensor = m_sensor.get();
        m_operations = makeOn<SWC::CSwcOperations>(m_thread, &m_controller);
        m_bus = makeOn<CBusListener>(m_busThread, m_busCalls);
        run([&] {
            // The updater is a single shared instance; it is created on the thread that it works
            // on.
            SWC::CSwcLMSUpdater::createInstance(m_thread);
            m_starter->startBehavior();
            placeMethods();
        });
        settle();
        // Throws away what the set-up itself caused, so a test sees nothing but its own calls.
        m_calls.take();
        m_busCalls.take();
    }
    void TearDown() override
    {
        // The listener goes first, so no message reaches it while the senders are taken apart. The
        // objects are destroyed on the threads that own them, not on the test's thread.
        destroyOn(m_busThread, m_bus);
        // Exists only in tests that asked for the real link. It holds a plain pointer to the
        // operations and therefore goes before them.
        if (m_link != nullptr) {
            destroyOn(m_thread, m_link);
        }
        run([] { SWC::CSwcLMSUpdater::destroyInstance(); });
        destroyOn(m_thread, m_operations);
        destroyOn(m_thread, m_sensor);
        destroyOn(m_thread, m_starter);
        SWC::CSWCHelper::setProcessor(nullptr);
        // The table of current values is shared by the whole process; a stored resolution or foot
        // name would otherwise reach the next test.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        // A test that changed a channel's level leaves the next one the default.
        TCSI::CTraceChannelRegistry::resetTraceLevels();
        MessageThreadsFixture::TearDown();
    }

    // Each method in a pattern of its own, found by the starter.
    void placeMethods()
    {
        // Starts at mode 0 at the current element. The flags below belong to whole patterns
        // instead, with segment -1.
        m_processor.link(SEW_LENGTH_CONTROL_MODE, 0);
        for (const auto& [id, pattern] :
             {std::pair{SEW_LMS_IS_ACTIVE, kLmsPattern}, std::pair{SEW_MANUAL_IS_ACTIVE, kManualPattern},
              std::pair{SEW_STITCH_COUNTER_IS_ACTIVE, kStitchCounterPattern},
              std::pair{SEW_MM_COUNTER_IS_ACTIVE, kMmCounterPattern}}) {
            // The flag is false and the pattern is found nevertheless: it is the presence of the
            // parameter that marks it.
            m_processor.links[{id, pattern, -1}] = param(id, false);
        }
        // Has to follow the links, because the starter looks the patterns up in the table at this
        // moment.
        m_starter->findLengthControlPatterns();
    }
    void run(const std::function<void()>& work)
    {
        runOn(m_thread, work);
        // Waits for the messages and events that the work queued; without it the logs could still
        // be growing while they are compared.
        settle();
    }
    // The calls of `work` and of what it queued.
    Lines calls(const std::function<void()>& work)
    {
        run(work);
        // Empties the log, but lines left by an earlier run are included. Tests that do not want
        // them take the log first.
        return m_calls.take();
    }
    SWC::CSwcOperations& operations() { return *m_operations; }
    SWC::CInOperation& in(EIn which) { return *m_operations->getInOperation(which); }
    SWC::CSwcLMSUpdater& updater() { return *SWC::CSwcLMSUpdater::getInstance(); }
    // The modes as the tests use them: 5 measures with the sensor and 1 replays it, 2 and 3 do the
    // same for the stitch counter, 6 and 7 for the millimetre counter, 4 is manual and 0 has no
    // method in force.
    void mode(std::int32_t value) { m_processor.link(SEW_LENGTH_CONTROL_MODE, value); }
    // The real sensor link, started and bound to the registry.
    SWC::CSwcLMSSensorCB& link()
    {
        if (m_link == nullptr) {
            // The controller keeps handing out the recording sensor; this real link is driven by
            // the test directly.
            m_link = makeOn<SWC::CSwcLMSSensorCB>(m_thread, &m_controller, m_thread);
            run([&] {
                // Set before the behaviour starts, so no event can find the link without its
                // operations.
                m_link->setOperations(m_operations.get());
                EXPECT_TRUE(m_link->startBehavior());
            });
        }
        return *m_link;
    }
    // Counts by source and line together, so an assertion raised somewhere else does not satisfy
    // the test.
    std::size_t assertionsAt(const std::string& file, std::int32_t line)
    {
        std::size_t count = 0;
        for (const auto& [source, at] : assertions()) {
            count += source == file && at == line ? 1U : 0U;
        }
        return count;
    }

    paramstest::CLockedTraceRecorder m_trace{TCSI::Channel::SWC};
    CCalls m_calls;
    // What the bus listener heard, on its own thread.
    CCalls m_busCalls;
    // Built from m_calls, as is the controller below. Members are constructed in the order they
    // are declared, so the log has to stay above both.
    CGridProcessor m_processor{m_calls};
    CLengthController m_controller{m_calls};
    OMThread* m_thread{nullptr};
    OMThread* m_busThread{nullptr};
    // destroyOn has to empty these pointers in TearDown; left to the fixture's own destructor the
    // objects would be destroyed on the wrong thread.
    std::unique_ptr<CRecordingStarter> m_starter;
    std::unique_ptr<CRecordingSensor> m_sensor;
    std::unique_ptr<SWC::CSwcOperations> m_operations;
    std::unique_ptr<CBusListener> m_bus;
    std::unique_ptr<SWC::CSwcLMSSensorCB> m_link;
};

// Sensor link

TEST_F(SwcLengthControlTest, sensor_countsBecomeMillimetresOfTheToolResolution_333MicrometresWithoutOne)
{
    SWC::CSwcLMSSensorCB& sensor = link();
    // One name in the list, separated by a semicolon, is enough to switch the link on.
    m_processor.link(VXK_PRESSER_FOOT_RECOMMENDATION, std::string("3A;LMS1"));
    run([&] { sensor.sensorOn(); });
    m_calls.take();
    // Without a recordable segment the updater adds nothing: only the publication shows.
    EXPECT_EQ(calls([&] { sensor.setValue(3); }), Lines{"valueFromLMS"});
    // Without a resolution a count is 0.333 mm. 1.0 / 0.333 = 3.003 gives 3, and 0.9 / 0.333 = 2.7
    // gives 2, so the fraction is cut off and not rounded.
    EXPECT_EQ(calls([&] {
                  EXPECT_EQ(sensor.millimetresToCounts(1.0F), 3);
                  EXPECT_EQ(sensor.millimetresToCounts(0.9F), 2);
              }),
              Lines{});

    // The length the updater receives once it records: 3 counts of 0.333 mm, then of 0.5 mm.
    m_processor.links[{SEW_LMS_CURRENT_LENGTH, 0, 0}] = param(SEW_LMS_CURRENT_LENGTH, 0.0F);
    // Switching the sensor on has already activated the updater; now it also gets a segment it can
    // record.
    run([&] { updater().enterRecordableSegment(); });
    // Two lengths are used up before anything is added: the first ends the waiting, the second
    // takes the segment.
    for (int i = 0; i < 2; ++i) {
        run([&] { sensor.setValue(3); });
    }
    m_calls.take();
    EXPECT_EQ(only(calls([&] { sensor.setValue(3); }), {"set"}), Lines{"set 118=0.999 at 0/0"});
    // Taken over while the sensor is on: the next 3 counts are 1.5 mm, and 0.999 + 1.5 = 2.499.
    PARI::CCurrentValueTable::getInstance().store(param(SEW_LMS_TOOL_RESOLUTION, 500));
    EXPECT_EQ(only(calls([&] { sensor.setValue(3); }), {"set"}), Lines{"set 118=2.499 at 0/0"});
    run([&] { EXPECT_EQ(sensor.millimetresToCounts(1.0F), 2); });
    // The resolution stays in force when the parameter loses its value.
    PARI::CCurrentValueTable::getInstance().releaseAll();
    // A return to 0.333 mm would give 3 here, so 2 shows that the 0.5 mm were kept.
    run([&] { EXPECT_EQ(sensor.millimetresToCounts(1.0F), 2); });
}

// Follows the link and the updater through their states together, because switching the link on
// and off also has to activate and deactivate the updater.
TEST_F(SwcLengthControlTest, sensor_sequence_onlyAPatternNamingTheSensorFootSwitchesItOn_anotherWaits)
{
    SWC::CSwcLMSSensorCB& sensor = link();
    CStateRecorder recorder;
    recorder.watch(sensor);
    CStateRecorder updaterStates;
    updaterStates.watch(updater());

    // A pattern for another foot: the link waits.
    m_processor.link(VXK_PRESSER_FOOT_RECOMMENDATION, std::string("1A"));
    // Waiting is silent: the controller is not told to wait for the sensor, and no length is
    // published.
    EXPECT_EQ(calls([&] { sensor.sensorOn(); }), Lines{});
    EXPECT_EQ(recorder.take(), (Lines{"Transition inactive->waitForLmsPresserFootNotification", "Exit inactive",
                                      "Enter waitForLmsPresserFootNotification"}));
    // Counts while waiting publish nothing.
    EXPECT_EQ(calls([&] { sensor.setValue(3); }), Lines{});

    // The foot named among the alternatives of the next pattern.
    m_processor.outputs[VXK_PRESSER_FOOT_ALTERNATIVES] = param(VXK_PRESSER_FOOT_ALTERNATIVES, std::string("5;LMS1B"));
    // Asking again while waiting is enough to go on. The recommendation still names 1A; LMS1B
    // among the alternatives counts because it contains the foot's name.
    EXPECT_EQ(calls([&] { sensor.sensorOn(); }), Lines{"waitForLMS 1"});
    EXPECT_EQ(m_busCalls.take(), Lines{"LMSActivate 1"});
    // The dropped event comes from the count sent while waiting; the recorder had not been emptied
    // since.
    EXPECT_EQ(recorder.take(), (Lines{"Drop toLMSSensorValueChanged_CSwcLMSSensorCB_Event#31000",
                                      "Transition waitForLmsPresserFootNotification->active",
                                      "Exit waitForLmsPresserFootNotification", "Enter active"}));
    // The link activates the updater, which starts outside a recordable segment and idle until a
    // segment is entered.
    EXPECT_EQ(updaterStates.take(), (Lines{"Transition inactiveLMS->activeLMS", "Exit inactiveLMS", "Enter activeLMS",
                                           "Enter nonRecordableSegment", "Enter idle"}));
    EXPECT_EQ(calls([&] { sensor.setValue(3); }), Lines{"valueFromLMS"});
    recorder.take();

    EXPECT_EQ(calls([&] { sensor.sensorOff(); }), Lines{"waitForLMS 0"});
    EXPECT_EQ(m_busCalls.take(), Lines{"LMSActivate 0"});
    // Switching off leads straight back to inactive, without passing through the waiting state.
    EXPECT_EQ(recorder.take(), (Lines{"Transition active->inactive", "Exit active", "Enter inactive"}));
    // The length published while on found the updater idle.
    EXPECT_EQ(updaterStates.take(),
              (Lines{"Drop toSwcUpdateLMSValue_CSwcLMSUpdater_Event#31002", "Transition activeLMS->inactiveLMS",
                     "Exit idle", "Exit nonRecordableSegment", "Exit activeLMS", "Enter inactiveLMS"}));

    // A foot whose name contains the sensor foot's, with the name taken from the store.
    PARI::CCurrentValueTable::getInstance().store(param(SEW_PRESSER_FOOT_LMS_NAME, std::string("BH9")));
    // The stored name replaces the usual one, so LMS1 no longer fits and the link waits.
    m_processor.link(VXK_PRESSER_FOOT_RECOMMENDATION, std::string("LMS1"));
    // Removes the alternatives, so the recommendation alone decides.
    m_processor.outputs.clear();
    run([&] { sensor.sensorOn(); });
    EXPECT_EQ(recorder.take(), (Lines{"Transition inactive->waitForLmsPresserFootNotification", "Exit inactive",
                                      "Enter waitForLmsPresserFootNotification"}));
    // Leaves the waiting state again; these transitions head the list taken below.
    run([&] { sensor.sensorOff(); });
    m_processor.link(VXK_PRESSER_FOOT_RECOMMENDATION, std::string("BH9A"));
    run([&] {
        // The signal only queues an event, while sensorOn acts at once in the same piece of work.
        // The event therefore meets a link that is already active and is dropped, which is why it
        // comes last.
        sensor.signalLmsPresserFootPossible();
        sensor.sensorOn();
    });
    EXPECT_EQ(recorder.take(),
              (Lines{"Transition waitForLmsPresserFootNotification->inactive", "Exit waitForLmsPresserFootNotification",
                     "Enter inactive", "Transition inactive->active", "Exit inactive", "Enter active",
                     "Drop evSwcLmsPresserFootIsPossibleSignaled#3233"}));
    m_calls.take();
}

// Sends a real message instead of calling setValue, so the test also covers the link's
// registration as a receiver.
TEST_F(SwcLengthControlTest, sensor_aMessageOfTheSensorIsACount_publishedAsChangedParameter)
{
    SWC::CSwcLMSSensorCB& sensor = link();
    m_processor.link(VXK_PRESSER_FOOT_RECOMMENDATION, std::string("LMS1"));
    run([&] { sensor.sensorOn(); });
    m_calls.take();
    LMSI::CMsgLMSValueChanged::CMsgLMSValueChangedSender sender;
    sender.sendMsgLMSValueChanged(6);
    // The message is delivered on the link's thread, so the log is complete only after this.
    settle();
    EXPECT_EQ(m_calls.take(), Lines{"valueFromLMS"});
}

// Updater

TEST_F(SwcLengthControlTest, updater_sequence_addsFromTheSecondLengthOfASegment_andOneMoreAfterItsEnd)
{
    CStateRecorder recorder;
    recorder.watch(updater());
    // Both segments need a length parameter at their own place, because the lookup does not fall
    // back to the pattern.
    m_processor.links[{SEW_LMS_CURRENT_LENGTH, 0, 0}] = param(SEW_LMS_CURRENT_LENGTH, 0.0F);
    m_processor.links[{SEW_LMS_CURRENT_LENGTH, 0, 1}] = param(SEW_LMS_CURRENT_LENGTH, 0.0F);
    // With this answer no segment change is asked for, so nothing but the adding of lengths is in
    // play.
    m_processor.positionAnswers = false;
    // Sends one length and keeps the writes and refreshes it caused; other calls are filtered out.
    auto length = [&](float mm) {
        return only(calls([&] { updater().updateLmsValue(param(SEW_LMS_CURRENT_LENGTH, mm)); }), {"set", "refresh"});
    };

    // Inactive: a length changes nothing.
    EXPECT_EQ(length(1.0F), Lines{});
    // Activating alone is not enough: the length that follows is dropped in idle until a
    // recordable segment is entered.
    run([&] { updater().activateLms(); });
    EXPECT_EQ(length(1.0F), Lines{});
    run([&] { updater().enterRecordableSegment(); });
    // Two lengths were dropped, the first while inactive and the second while idle; neither is
    // made up for later.
    EXPECT_EQ(recorder.take(),
              (Lines{"Drop toSwcUpdateLMSValue_CSwcLMSUpdater_Event#31002", "Transition inactiveLMS->activeLMS",
                     "Exit inactiveLMS", "Enter activeLMS", "Enter nonRecordableSegment", "Enter idle",
                     "Drop toSwcUpdateLMSValue_CSwcLMSUpdater_Event#31002", "Transition idle->waitingOnFirstLMSValue",
                     "Exit idle", "Exit nonRecordableSegment", "Enter waitingOnFirstLMSValue"}));

    // The segment is not known yet: the first length only lowers the delay, the second takes the segment.
    EXPECT_EQ(length(1.0F), Lines{});
    EXPECT_EQ(SWC::CSwcLMSUpdater::getSegmentChangeDelay(), 0);
    // The segment before was unknown, hence the refresh of segment -1. The length itself is not
    // added.
    EXPECT_EQ(length(1.0F), Lines{"refreshSegment 0/-1"});
    EXPECT_EQ(length(1.5F), Lines{"set 118=1.500 at 0/0"});
    // Adds to what the last write left in the table: 1.5 + 1.5 = 3.0.
    EXPECT_EQ(length(1.5F), Lines{"set 118=3.000 at 0/0"});
    // Sewing moves on to segment 1: two more lengths still count for segment 0.
    m_processor.place[1] = 1;
    EXPECT_EQ(length(1.0F), Lines{"set 118=4.000 at 0/0"});
    // The second length after the move completes the old segment at 5.0 and refreshes it; the next
    // one starts segment 1 from 0.
    EXPECT_EQ(length(1.0F), (Lines{"set 118=5.000 at 0/0", "refreshSegment 0/0"}));
    EXPECT_EQ(length(1.0F), Lines{"set 118=1.000 at 0/1"});
    recorder.take();

    // After the end of the segment one more length is added, then none.
    run([&] { updater().exitRecordableSegment(); });
    // The updater still takes the length that was under way when the segment ended: 1.0 + 2.0 =
    // 3.0.
    EXPECT_EQ(length(2.0F), Lines{"set 118=3.000 at 0/1"});
    EXPECT_EQ(length(2.0F), Lines{});
    // The end of the segment leads to lastLMSValueConsumed. The 2.0 that follows is added there
    // and moves the updater to idle, where the next length is dropped.
    EXPECT_EQ(recorder.take(), (Lines{"Transition additionalLMSValue->lastLMSValueConsumed", "Exit additionalLMSValue",
                                      "Enter nonRecordableSegment", "Enter lastLMSValueConsumed",
                                      "Transition lastLMSValueConsumed->idle", "Exit lastLMSValueConsumed",
                                      "Enter idle", "Drop toSwcUpdateLMSValue_CSwcLMSUpdater_Event#31002"}));
    run([&] { updater().deactivateLms(); });
    // Nested states are left from the inside outwards, and idle can be left directly.
    EXPECT_EQ(recorder.take(), (Lines{"Transition activeLMS->inactiveLMS", "Exit idle", "Exit nonRecordableSegment",
                                      "Exit activeLMS", "Enter inactiveLMS"}));
}

TEST_F(SwcLengthControlTest, updater_asksForTheSegmentChangeWithEveryLengthWhileTheCuttingSpaceIsReached)
{
    m_processor.links[{SEW_LMS_CURRENT_LENGTH, 0, 0}] = param(SEW_LMS_CURRENT_LENGTH, 0.0F);
    // Reached once the recorded length plus the cutting space and the margin exceed the minimum.
    m_processor.links[{SEW_PATTERN_CUTTING_SPACE_LENGTH, -1, -1}] = PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(SEW_PATTERN_CUTTING_SPACE_LENGTH), new PARI::CVariant(1.0F),
                             new PARI::CVariant(5.0F), new PARI::CVariant(40.0F)));
    run([&] {
        updater().activateLms();
        updater().enterRecordableSegment();
    });
    // Joins two logs that are written on different threads: the writes come first and the requests
    // after them, whatever their true order was.
    auto length = [&](float mm) {
        Lines seen = only(calls([&] { updater().updateLmsValue(param(SEW_LMS_CURRENT_LENGTH, mm)); }), {"set"});
        for (const std::string& asked : m_busCalls.take()) {
            seen.push_back(asked);
        }
        return seen;
    };
    // This length and the next are used up before the adding starts and do not count towards the
    // cutting space.
    length(1.0F);
    length(1.0F);
    // 2 recorded plus 1 of cutting space is 3, below the minimum of 5 even with the margin.
    EXPECT_EQ(length(2.0F), Lines{"set 118=2.000 at 0/0"});
    // 4 + 1 = 5, and the margin takes it past the minimum.
    EXPECT_EQ(length(2.0F), (Lines{"set 118=4.000 at 0/0", "ask 20=1"}));
    // The request is repeated with the next length; the updater does not remember having asked.
    EXPECT_EQ(length(1.0F), (Lines{"set 118=5.000 at 0/0", "ask 20=1"}));
    // The processor refuses the position: no request.
    m_processor.positionAnswers = false;
    // The length is still recorded; it is the request alone that depends on the processor's
    // answer.
    EXPECT_EQ(length(1.0F), Lines{"set 118=6.000 at 0/0"});
}

// In-operations

TEST_F(SwcLengthControlTest, activateLms_atTheTargetModeNothing_otherwiseRequestModeAndRestartAtItsPattern)
{
    // Mode 5 is where the request would lead, so not even the flag is written and sewing is not
    // restarted.
    mode(5);
    EXPECT_EQ(calls([&] { operations().deliverChangeRequest(param(SEW_LMS_IS_ACTIVE, true)); }), Lines{});
    mode(1);
    // The order is flag, mode, restart, so the pattern starts again with the new mode in force.
    // The write leaves 5 in the table, and the request to switch off starts from there.
    EXPECT_EQ(calls([&] { operations().deliverChangeRequest(param(SEW_LMS_IS_ACTIVE, true)); }),
              (Lines{"set 122=1 forced", "set 82=5", "restartAt 1"}));
    // Off from measuring: replay.
    EXPECT_EQ(calls([&] { operations().deliverChangeRequest(param(SEW_LMS_IS_ACTIVE, false)); }),
              (Lines{"set 122=0 forced", "set 82=1", "restartAt 1"}));
}

TEST_F(SwcLengthControlTest, activation_withoutModeValueOrWithoutRequestValue_changesNothing)
{
    // The mode parameter is there but has no value, so there is no mode to switch from.
    m_processor.links[{SEW_LENGTH_CONTROL_MODE, -1, -1}] = unset(SEW_LENGTH_CONTROL_MODE);
    for (const std::int32_t id : {SEW_LMS_IS_ACTIVE, SEW_MM_COUNTER_IS_ACTIVE}) {
        EXPECT_EQ(calls([&] { operations().deliverChangeRequest(param(id, true)); }), Lines{}) << id;
    }
    // Now the mode has a value and the request has none, so the refusal can come only from the
    // request.
    mode(2);
    for (const std::int32_t id :
         {SEW_LMS_IS_ACTIVE, SEW_MM_COUNTER_IS_ACTIVE, SEW_MANUAL_IS_ACTIVE, SEW_STITCH_COUNTER_IS_ACTIVE}) {
        EXPECT_EQ(calls([&] { operations().deliverChangeRequest(unset(id)); }), Lines{}) << id;
    }
    // With a mode the millimetre counter writes the request, then the mode.
    EXPECT_EQ(calls([&] { operations().deliverChangeRequest(param(SEW_MM_COUNTER_IS_ACTIVE, false)); }),
              (Lines{"set 314=0 forced", "set 82=7", "restartAt 4"}));
}

// The mode in force is remembered when manual is switched on: 3 comes back when it is switched
// off, not 0 or a fixed replay mode.
TEST_F(SwcLengthControlTest, activateManual_onThenOff_restoresTheModeBefore)
{
    mode(3);
    // The manual flag itself is not written on the way in; on the way out it is cleared before the
    // mode.
    EXPECT_EQ(calls([&] { operations().deliverChangeRequest(param(SEW_MANUAL_IS_ACTIVE, true)); }),
              (Lines{"snapshot invalid", "set 82=4", "restartAt 2"}));
    // The restart goes to the pattern of the restored mode: 3 belongs to the stitch counter, so
    // pattern 3 and not the manual one.
    EXPECT_EQ(calls([&] { operations().deliverChangeRequest(param(SEW_MANUAL_IS_ACTIVE, false)); }),
              (Lines{"set 61=0", "set 82=3", "snapshot invalid", "restartAt 3"}));
    // Without the mode parameter at all nothing.
    m_processor.links.erase({SEW_LENGTH_CONTROL_MODE, -1, -1});
    EXPECT_EQ(calls([&] { operations().deliverChangeRequest(param(SEW_MANUAL_IS_ACTIVE, true)); }), Lines{});
}

// Without a counting method in the first pattern the request acts as a switch: the same request
// for true turns the counter on and, sent again, off.
TEST_F(SwcLengthControlTest, activateStitchCounter_withoutCountingMethodInTheFirstPattern_switchesOnThenOff)
{
    mode(0);
    EXPECT_EQ(calls([&] { operations().deliverChangeRequest(param(SEW_STITCH_COUNTER_IS_ACTIVE, true)); }),
              (Lines{"set 82=2", "set 123=1 forced", "publish 123=1", "restartAt 3"}));
    // Back to mode 0, published without a value, and the restart goes to the first pattern. The
    // flag is published as 0 although the request itself was written with 1.
    EXPECT_EQ(calls([&] { operations().deliverChangeRequest(param(SEW_STITCH_COUNTER_IS_ACTIVE, true)); }),
              (Lines{"set 82=0 forced", "publish 82=-", "set 123=1 forced", "restartAt 0", "publish 123=0"}));
    // Off while it counts: replay.
    mode(2);
    EXPECT_EQ(calls([&] { operations().deliverChangeRequest(param(SEW_STITCH_COUNTER_IS_ACTIVE, false)); }),
              (Lines{"set 123=0 forced", "set 82=3", "restartAt 3"}));
    // A counting method in the first pattern: the request picks the phase.
    m_processor.links[{SEW_MM_COUNTER_IS_ACTIVE, 0, -1}] = param(SEW_MM_COUNTER_IS_ACTIVE, false);
    // From another mode the request now leads to counting instead of switching over, and the flag
    // is not published. The restart is expected twice.
    mode(4);
    EXPECT_EQ(calls([&] { operations().deliverChangeRequest(param(SEW_STITCH_COUNTER_IS_ACTIVE, true)); }),
              (Lines{"set 82=2", "set 123=1 forced", "restartAt 3", "restartAt 3"}));
}

// The same length reaches the operations in two ways; only a changed parameter is a measurement.
TEST_F(SwcLengthControlTest, lmsSensor_aLengthAsChangeRequestIsIgnored_asChangedParameterItReachesTheUpdater)
{
    // Starts at 10 so that an addition can be told from a plain overwrite.
    m_processor.links[{SEW_LMS_CURRENT_LENGTH, 0, 0}] = param(SEW_LMS_CURRENT_LENGTH, 10.0F);
    m_processor.link(SEW_LMS_CURRENT_LENGTH, 10.0F);
    run([&] {
        updater().activateLms();
        updater().enterRecordableSegment();
    });
    for (int i = 0; i < 2; ++i) {
        // Used up by the updater before it starts adding, so these two do not appear in the sum.
        run([&] { operations().deliverParameterChanged(param(SEW_LMS_CURRENT_LENGTH, 1.0F)); });
    }
    m_calls.take();
    EXPECT_EQ(calls([&] { operations().deliverChangeRequest(param(SEW_LMS_CURRENT_LENGTH, 4.0F)); }), Lines{});
    // 10 + 4 = 14, to which the refused request of 4 has added nothing.
    EXPECT_EQ(only(calls([&] { operations().deliverParameterChanged(param(SEW_LMS_CURRENT_LENGTH, 4.0F)); }), {"set"}),
              Lines{"set 118=14.00 at 0/0"});
}

// Out-operations

TEST_F(SwcLengthControlTest, modeEnterScope_measuringSwitchesTheSensorWritesModeAndFlagStartsAndPublishes)
{
    // The mode is already 5 when the scope is entered, so what follows comes from entering it and
    // not from a change of mode.
    mode(5);
    const Lines seen = calls([&] { operations().onCLEnterScope(SEW_LENGTH_CONTROL_MODE); });
    // The flag is written twice, at the current element and in the pattern that carries the
    // method. The restart comes last, after the screens have been told.
    EXPECT_EQ(only(seen, {"sensor", "set 82", "set 122=1", "restartAt", "publish 82", "activate"}),
              (Lines{"sensorOn", "sensorOn", "set 82=5", "set 122=1", "sensorOn", "set 122=1 at 1/-1", "publish 82=5",
                     "activate 82 1", "restartAt 1"}));
    // Taken from the same calls but filtered apart, so the order against the lines above is not
    // checked.
    EXPECT_EQ(only(seen, {"snapshot", "currentStitch"}),
              (Lines{"snapshot at 0", "currentStitch 82 0", "snapshot at 0"}));

    // Mode 0: the sensor goes off and nothing is published.
    mode(0);
    EXPECT_EQ(only(calls([&] { operations().onCLEnterScope(SEW_LENGTH_CONTROL_MODE); }), {"sensor", "publish"}),
              Lines{"sensorOff"});
    // Manual false in mode 4 is set true and told to the screens, which offer the manual length control while
    // it has a value; the other flags publish nothing.
    mode(4);
    // False at first, so the write of 1 can be told from a value that was there before.
    m_processor.link(SEW_MANUAL_IS_ACTIVE, false);
    // No activation is expected, although the filter would let one through.
    EXPECT_EQ(only(calls([&] { operations().onCLEnterScope(SEW_MANUAL_IS_ACTIVE); }), {"set", "publish", "activate"}),
              (Lines{"set 61=1", "publish 61=1"}));
    EXPECT_EQ(only(calls([&] { operations().onCLEnterScope(SEW_LMS_IS_ACTIVE); }), {"set", "publish", "activate"}),
              Lines{});
}

// Passing on a change of value has two outcomes: a mode with length control is published as it is,
// one without is published unset.
TEST_F(SwcLengthControlTest, modeChangeValue_withoutLengthControlPublishesItUnset_aModeReachesTheStarter)
{
    // Not one of the length-control modes. The parameter does hold a value, and the dash in the
    // published line shows that the value is withheld.
    mode(9);
    EXPECT_EQ(calls([&] { operations().onCLChangeValue(SEW_LENGTH_CONTROL_MODE); }),
              (Lines{"snapshot at 0", "publish 82=-"}));
    // Mode 3 replays, so the counter's flag goes into its pattern as 0 and the sensor is switched
    // off.
    mode(3);
    // The starter writes the flags of mode 3 into the patterns that carry them.
    EXPECT_EQ(only(calls([&] { operations().onCLChangeValue(SEW_LENGTH_CONTROL_MODE); }),
                   {"sensor", "set 123", "snapshot", "publish 82"}),
              (Lines{"sensorOff", "set 123=0 at 3/-1", "snapshot at 0", "publish 82=3"}));
    // Another id of the operation: nothing at all.
    EXPECT_EQ(calls([&] { operations().onCLChangeValue(SEW_LMS_IS_ACTIVE); }), Lines{});
}

TEST_F(SwcLengthControlTest, modeExitScope_flagsIgnored_modeSwitchesTheSensorOff_anUnknownIdIsTracedAndAsserted)
{
    // Lets error lines into the trace, where the last check looks for one. TearDown puts the level
    // back.
    TCSI::Channel::SWC.setCurrentLevel(TCSI::kError);
    EXPECT_EQ(calls([&] { operations().onCLExitScope(SEW_MM_COUNTER_IS_ACTIVE); }), Lines{});
    // The manual flag the screens were told goes with its pattern.
    EXPECT_EQ(calls([&] { operations().onCLExitScope(SEW_MANUAL_IS_ACTIVE); }), Lines{"publish 61=-"});
    // Leaving takes back what entering did: sensor off, function deactivated, and the mode
    // published without a value.
    EXPECT_EQ(calls([&] { operations().onCLExitScope(SEW_LENGTH_CONTROL_MODE); }),
              (Lines{"sensorOff", "activate 82 0", "publish 82=-"}));
    // Calls the operation directly with an id it has no handler for, past the selection by id that
    // the other calls go through.
    run([&] { operations().findOutOperation(SEW_LENGTH_CONTROL_MODE)->onCLExitScope(SEW_BALANCE_X); });
    EXPECT_EQ(m_calls.take(), Lines{});
    EXPECT_EQ(assertionsAt("COutOpLengthControlMode", 257), 1U);
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::SWC, TCSI::kError,
                                 "COutOpLengthControlMode::onCLExitScope( SEW_BALANCE_X )  no handler available"),
              1U);
    // The assertion was expected and has been counted, so it is taken off the list.
    clearAssertions();
}

TEST_F(SwcLengthControlTest, recordingFinished_turnsARecordingIntoItsReplay_otherModesStay)
{
    // Each recording mode leads to its own replay: 2 to 3, 5 to 1 and 6 to 7. Manual, 4, has no
    // replay and is not written.
    const std::pair<std::int32_t, Lines> cases[] = {
        {2, {"set 82=3", "publish 21=1"}},
        {5, {"set 82=1", "publish 21=1"}},
        {6, {"set 82=7", "publish 21=1"}},
        {4, {"publish 21=1"}},
    };
    // A state output, not a control link, so it is placed in the other table.
    m_processor.outputs[SEW_RECORDING_OF_PATTERN_IS_FINISHED] = param(SEW_RECORDING_OF_PATTERN_IS_FINISHED, true);
    for (const auto& [value, expected] : cases) {
        // Set anew in each round, because the round before left its replay mode in the table.
        mode(value);
        EXPECT_EQ(calls([&] { operations().onSOChangeValue(SEW_RECORDING_OF_PATTERN_IS_FINISHED); }), expected)
            << value;
    }
    // Not finished: only published.
    mode(2);
    // The flag is there but false: the change of value alone must not end the recording.
    m_processor.outputs[SEW_RECORDING_OF_PATTERN_IS_FINISHED] = param(SEW_RECORDING_OF_PATTERN_IS_FINISHED, false);
    EXPECT_EQ(calls([&] { operations().onSOChangeValue(SEW_RECORDING_OF_PATTERN_IS_FINISHED); }),
              Lines{"publish 21=0"});
}

TEST_F(SwcLengthControlTest, currentLength_scopeResetsTheLengthAndEntersTheRecord_exitEndsItAndPublishesItWithoutValue)
{
    CStateRecorder recorder;
    recorder.watch(updater());
    // The updater has to be active first, because it is from idle that entering the scope leads
    // into the record.
    run([&] { updater().activateLms(); });
    recorder.take();
    // Adds the refresh of the distributor to the calls; the last step clears it and expects the
    // same lines without the refresh.
    m_controller.lengthControlActive = true;
    // Not 0, so the reset can be seen in the published length.
    m_processor.link(SEW_LMS_CURRENT_LENGTH, 7.0F);
    EXPECT_EQ(calls([&] { operations().onCLEnterScope(SEW_LMS_CURRENT_LENGTH); }),
              (Lines{"set 137=0.000", "distributorRefresh", "set 118=0.000", "publish 118=0.000", "activate 118 1"}));
    EXPECT_EQ(recorder.take(), (Lines{"Transition idle->waitingOnFirstLMSValue", "Exit idle",
                                      "Exit nonRecordableSegment", "Enter waitingOnFirstLMSValue"}));
    // One length takes the updater out of its waiting state, so the exit below starts from
    // additionalLMSValue.
    run([&] { updater().updateLmsValue(param(SEW_LMS_CURRENT_LENGTH, 1.0F)); });
    recorder.take();
    m_calls.take();
    EXPECT_EQ(calls([&] { operations().onCLExitScope(SEW_LMS_CURRENT_LENGTH); }),
              (Lines{"activate 118 0", "publish 118=-"}));
    // Leaving the scope ends the record but not the updater: it stays active, ready for the one
    // length still under way.
    EXPECT_EQ(recorder.take(), (Lines{"Transition additionalLMSValue->lastLMSValueConsumed", "Exit additionalLMSValue",
                                      "Enter nonRecordableSegment", "Enter lastLMSValueConsumed"}));
    // A change of scope resets as well; without length control no refresh.
    m_controller.lengthControlActive = false;
    EXPECT_EQ(calls([&] { operations().onCLChangeScope(SEW_LMS_CURRENT_LENGTH); }),
              (Lines{"set 137=0.000", "set 118=0.000", "publish 118=0.000"}));
}

TEST_F(SwcLengthControlTest, repeatCount_valueChangeInvalidatesTheSnapshotAndForcesANotification)
{
    m_processor.link(SEW_PATTERN_REPEAT_COUNT, 3);
    // The value is published before the notification is forced, so the notification finds the new
    // count.
    EXPECT_EQ(calls([&] { operations().onCLChangeValue(SEW_PATTERN_REPEAT_COUNT); }),
              (Lines{"publish 23=3", "snapshot invalid", "forceNotification"}));
    // A change of range does less: the snapshot is dropped, but nothing is published and no
    // notification is forced.
    EXPECT_EQ(calls([&] { operations().onCLChangeRange(SEW_SEGMENT_REPEAT_COUNT); }), Lines{"snapshot invalid"});
    // Entering was not part of this test, and leaving works all the same: deactivated, published
    // without a value, snapshot renewed.
    EXPECT_EQ(calls([&] { operations().onCLExitScope(SEW_PATTERN_REPEAT_COUNT); }),
              (Lines{"activate 23 0", "publish 23=-", "snapshot at 0"}));
}

TEST_F(SwcLengthControlTest, segmentChangeEnterScope_inReplayWithOnlyManual_writesFalseIntoThePatternAndItsSegments)
{
    // Two segments, so the writes can be seen to go to the pattern itself and to each of its
    // segments.
    m_processor.counts[1] = 2;
    // Segment -1 is the pattern itself. The values start as true, so the zeros written below are
    // real changes.
    for (const std::int32_t segment : {-1, 0, 1}) {
        m_processor.links[{SEW_SEGMENT_CHANGE, 0, segment}] = param(SEW_SEGMENT_CHANGE, true);
    }
    mode(3);
    // The only method flag at the current element; the flags placed in SetUp belong to other
    // patterns and do not count here.
    m_processor.link(SEW_MANUAL_IS_ACTIVE, true);
    EXPECT_EQ(only(calls([&] { operations().onCLEnterScope(SEW_SEGMENT_CHANGE); }), {"set"}),
              (Lines{"set 20=0 at 0/-1", "set 20=0 at 0/0", "set 20=0 at 0/1"}));
    // Another method present as well: true.
    m_processor.link(SEW_LMS_IS_ACTIVE, false);
    // The flag that was just placed is false: the presence of a second method decides, not its
    // value.
    EXPECT_EQ(only(calls([&] { operations().onCLEnterScope(SEW_SEGMENT_CHANGE); }), {"set"}),
              (Lines{"set 20=1 at 0/-1", "set 20=1 at 0/0", "set 20=1 at 0/1"}));
    // A recording mode clears them; one segment alone is written on its own.
    mode(2);
    // Both method flags are still there, so it is the recording mode that now outweighs them.
    EXPECT_EQ(only(calls([&] { operations().onCLEnterScope(SEW_SEGMENT_CHANGE); }), {"set"}),
              (Lines{"set 20=0 at 0/-1", "set 20=0 at 0/0", "set 20=0 at 0/1"}));
    // setSegmentChange belongs to this operation's own class, so the general pointer has to be
    // cast before the single write can be tested.
    auto* segmentChange = dynamic_cast<SWC::COutOpSegmentChange*>(operations().findOutOperation(SEW_SEGMENT_CHANGE));
    ASSERT_NE(segmentChange, nullptr);
    // Given a segment, it writes to that one alone; neither the pattern nor the other segment is
    // touched.
    EXPECT_EQ(calls([&] { segmentChange->setSegmentChange(true, 1); }), Lines{"set 20=1 at 0/1"});
}

TEST_F(SwcLengthControlTest, hiddenSegment_publishesTheSegmentChangeFalseInRecordingOrManual_elseWithoutValue)
{
    // Manual and recording show a plain 0. Replay and no length control show a dash, so the
    // screens can tell switched off from not offered.
    const std::pair<std::int32_t, const char*> cases[] = {
        {4, "publish 20=0"}, {2, "publish 20=0"}, {1, "publish 20=-"}, {0, "publish 20=-"}};
    for (const auto& [value, expected] : cases) {
        mode(value);
        // The segment change is published before the hidden segment's own function is activated.
        EXPECT_EQ(calls([&] { operations().onCLEnterScope(SEW_HIDDEN_SEGMENT); }), (Lines{expected, "activate 537 1"}))
            << value;
    }
    // Leaving publishes both parameters without a value, whatever was shown before.
    EXPECT_EQ(calls([&] { operations().onCLExitScope(SEW_HIDDEN_SEGMENT); }),
              (Lines{"publish 20=-", "activate 537 0", "publish 537=-"}));
}

TEST_F(SwcLengthControlTest, toggleSingleCombiMode_followsTheFlag_withoutValueOnlyPublishes)
{
    // The flag picks between entering and leaving the combination mode. Without a value neither
    // happens, so a missing value is not treated as false.
    const std::pair<PARI::CParameterRef, Lines> cases[] = {
        {param(SEW_MODE_IS_COMBINATION, true), {"enterCombinationMode", "publish 81=1"}},
        {param(SEW_MODE_IS_COMBINATION, false), {"leaveCombinationMode", "publish 81=0"}},
        {unset(SEW_MODE_IS_COMBINATION), {"publish 81=-"}},
    };
    for (const auto& [flag, expected] : cases) {
        // Stored directly as a parameter, because link always attaches a value and could not place
        // the unset one.
        m_processor.links[{SEW_MODE_IS_COMBINATION, -1, -1}] = flag;
        EXPECT_EQ(calls([&] { operations().onCLChangeValue(SEW_MODE_IS_COMBINATION); }), expected);
    }
}

}  // namespace
}  // namespace swctest
