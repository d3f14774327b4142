// The main drive's protections on the manual clock: blocking detection, the exception stop, the brake's PWM and overheat, hammer mode and the current observer.
#include "ShaftStandIns.h"
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"
#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/CMsgCCVConditionItemUserCancelled.h"
#include "CCVI/CMsgCCVConditionSetResult.h"
#include "CCVI/ConditionItems.h"
#include "EXMI/Exceptions.h"
#include "EXMI/IExceptionHandler.h"
#include "EXMI/IExmMGR.h"
#include "EXMI/ReservedExceptions.h"
#include "IOPI/IAnalogInput.h"
#include "IOPI/IAnalogOutput.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IMachinePosition.h"
#include "IOPMgr/CIOPointMGR.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "SYMI/CIdleSubSystemMGR.h"
#include "UMS/CBlockingController.h"
#include "UMS/CBrakeObserver.h"
#include "UMS/CBrakePWM.h"
#include "UMS/CCurrentObserver.h"
#include "UMS/CDrive.h"
#include "UMS/CExceptionConsumer.h"
#include "UMS/CHammerObserver.h"
#include "UMS/CHammerPulsers.h"
#include "UMS/CManager2Encoder.h"
#include "UMS/CWindowEncoderManager.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "UMSI/CMsgUMSHammerForbid.h"
#include "UMSI/CMsgUMSOverCurrentControl.h"
#include "oxf/OMClock.h"
#include "oxf/OMProtected.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace protecttest {
namespace {

using Strings = std::vector<std::string>;

// Lines from several threads, taken by the test.
class CLines {
public:
    // Called from the test's threads as well as the owner threads, so the append runs under the
    // lock.
    void add(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.push_back(line);
    }
    // Hands over the lines and empties the list under one lock, so a line added meanwhile is
    // either in this result or in the next one. A test thus sees what arrived since its last take,
    // and taking the result away also serves to discard lines a test does not look at.
    Strings take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return std::exchange(m_lines, {});
    }

private:
    std::mutex m_mutex;
    Strings m_lines;
};

// The exception manager as the main drive sees it: records every thrown
// exception ("<error name> <info>") and hands it to the registered handlers.
class CExceptionRecorder : public SYMI::CIdleSubSystemMGR<EXMI::IExmMGR> {
public:
    explicit CExceptionRecorder(CLines& lines) : m_lines(lines) {}
    const char* getName() const override { return "EXM"; }
    std::uint32_t getDefaultPriority() const override { return 5; }
    bool isMemoryAlarm() const override { return false; }
    // The handlers are kept as plain pointers, without ownership. A handler has to be unregistered
    // before it dies, or the next throwException calls a dead object.
    void registerHandler(EXMI::IExceptionHandler* handler) override { m_handlers.push_back(handler); }
    void unregisterHandler(EXMI::IExceptionHandler* handler) override { std::erase(m_handlers, handler); }
    void setFatalErrorDisplay(EXMI::IFatalErrorDisplay* /*display*/) override {}
    void clearFatalErrorDisplay() override {}
    OMProtected& getLock() override { return m_lock; }
    // Runs completely on the throwing thread. The reference taken first is given back after the
    // last handler has returned, so an exception passed in as a plain `new` stays alive through
    // the whole loop even if a handler takes and drops a reference of its own.
    void throwException(EXMI::IException* exception) override
    {
        exception->addRef();
        // The line is written before the handlers run, so the exception stands in the list ahead
        // of whatever a handler adds to it in the loop below.
        m_lines.add(std::string("exception ") + EXMI::getErrorName(exception->getErrorCode()) + " " +
                    exception->getInfo());
        // Handlers are called in the order of registration. The loop runs directly over the member
        // list, so a handler must not register or unregister from within `handle`.
        for (EXMI::IExceptionHandler* handler : m_handlers) {
            handler->handle(*exception);
        }
        exception->release();
    }

private:
    CLines& m_lines;
    OMProtected m_lock;
    std::vector<EXMI::IExceptionHandler*> m_handlers;
};

// Published condition items ("item 38 false") and parameters ("320=7596").
class CPublished : public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedReceiver,
                   public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    // Listening is switched on for the two parameters the tests read back: 320, the averaged
    // current, and 152, the evaluated power. Another parameter a test wants to see has to be added
    // here.
    explicit CPublished(CLines& lines) : m_lines(lines)
    {
        setListening(320, true);
        setListening(152, true);
    }
    void onMsgCCVConditionItemStateChanged(const CCVI::CMsgCCVConditionItemStateChanged& message) override
    {
        m_lines.add("item " + std::to_string(message.getItemId()) + (message.isFulFilled() ? " true" : " false"));
    }
    // A message without a parameter adds no line. The value is printed according to the id, 152 as
    // a float and the rest as a long, and the limits follow if both are set, as in "320=1310 [0,
    // 10000]".
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        if (!parameter) {
            return;
        }
        std::string line = std::to_string(parameter->getId()) + "=";
        if (parameter->getId() == 152) {
            line += std::to_string(parameter->getValue()->getFloat());
        } else {
            line += std::to_string(parameter->getValue()->getLong());
        }
        // The limits are printed as longs for both parameters. The power test compares the first
        // eight characters of its line and so does not depend on this part.
        if (parameter->getMin() != nullptr && parameter->getMax() != nullptr) {
            line += " [" + std::to_string(parameter->getMin()->getLong()) + ", " +
                    std::to_string(parameter->getMax()->getLong()) + "]";
        }
        m_lines.add(line);
    }

private:
    CLines& m_lines;
};

// An output that notes each level it is driven to ("brake=1").
class CNotingOutput : public IOPI::IDigitalOutput {
public:
    CNotingOutput(CStateRecorder& recorder, std::string name) : m_recorder(recorder), m_name(std::move(name)) {}
    std::int32_t getMaxRange() override { return 1; }
    std::int32_t getMinRange() override { return 0; }
    // A write goes to two places: the recorder gets it as text, so it stands in order among the
    // state transitions, and m_values keeps the number, so that its last entry is the present
    // level. The list is empty until the first write, and `back()` must not be used before that.
    bool write(std::uint32_t value) override
    {
        m_values.push_back(value);
        m_recorder.note(m_name + "=" + std::to_string(value));
        return true;
    }
    std::vector<std::uint32_t> m_values;

private:
    CStateRecorder& m_recorder;
    std::string m_name;
};

// The motor's analog output; the value is not looked at.
class CAnalogSink : public IOPI::IAnalogOutput {
public:
    std::int32_t getMaxRange() override { return 65535; }
    std::int32_t getMinRange() override { return 0; }
    bool write(std::uint32_t /*value*/) override { return true; }
};

// Fills an object from an XML text on the calling thread. A bad end state is reported by a
// non-fatal EXPECT, so the caller runs on with the object as far as it was filled. The object's
// own takeConfiguration, where it has one, is left to the caller.
template <typename T> void streamIn(const std::string& xml, T& object)
{
    SERI::CStringBufferReader reader(xml.data(), static_cast<std::int32_t>(xml.size()));
    SERI::CXMLENV2ObjStreamer streamer(reader);
    streamer.streamComplexType(object);
    EXPECT_EQ(streamer.getState(), SERI::kStateGood);
}

// The main drive's thread, the exception recorder, the I/O points of the
// test and a listener of what the parts publish.
class ProtectionFixture : public testsupport::MessageThreadsFixture {
protected:
    // Sets up what the parts look up when they are created: the I/O point manager, the exception
    // manager and the threads. Derived fixtures therefore call this first and create their parts
    // afterwards.
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
        // The point manager is created once and stays for the tests that follow. That is why
        // TearDown has to take out the names a test has registered.
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
        m_exceptions = std::make_unique<CExceptionRecorder>(m_lines);
        EXMI::IExmMGR::setInstance(m_exceptions.get());
        // Installing a manager without a system manager reports that one is missing.
        clearAssertions();
        // The parts under test live on "UMS"; the listener lives on "LISTEN", and most messages of
        // the tests are sent from there. A message between the two therefore crosses threads, as
        // pending work that `settle` waits for.
        m_thread = makeOwnerThread("UMS", 13);
        m_listenThread = makeOwnerThread("LISTEN", 12);
        m_published = makeOn<CPublished>(m_listenThread, m_lines);
    }
    // The order matters: the listener dies on its own thread while that thread still exists, the
    // points leave the manager before the fixture's members are destroyed, and the exception
    // recorder is freed after the instance pointer to it has been cleared.
    void TearDown() override
    {
        destroyOn(m_listenThread, m_published);
        // A test may already have unregistered one of these names itself, as the one without
        // "diSpeed2" does; the manager then gets the same name a second time.
        for (const std::string& name : m_points) {
            IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(name.c_str());
        }
        EXMI::IExmMGR::clearInstance();
        MessageThreadsFixture::TearDown();
        m_exceptions.reset();
    }
    template <typename Point> void addPoint(const std::string& name, Point* point)
    {
        IOPI::IIOPointMGR::getInstance()->registerIOPoint(name.c_str(), point);
        m_points.push_back(name);
    }
    // Runs the work on the drive's thread. The lambdas capture members and locals by reference and
    // the tests read the results on the next line, so this relies on runOn returning after the
    // work is done.
    void onDrive(std::function<void()> work) { runOn(m_thread, std::move(work)); }
    // The first settle lets pending work finish, so that timers it starts count from the present
    // time and not from the advanced one. The second lets the timeouts that have become due be
    // handled before the test looks at states or lines.
    void pass(std::uint32_t ms)
    {
        settle();
        advance(ms);
        settle();
    }

    // The recorder and the line list are declared ahead of the objects that hold references to
    // them, and so are destroyed after them.
    CStateRecorder m_recorder;
    CLines m_lines;
    OMThread* m_thread{nullptr};
    OMThread* m_listenThread{nullptr};
    std::unique_ptr<CExceptionRecorder> m_exceptions;
    std::unique_ptr<CPublished> m_published;
    std::vector<std::string> m_points;
};

// ---------------------------------------------------------------------------
// Blocking detection

class BlockingControllerTest : public ProtectionFixture {
protected:
    // The speed input is registered before the controller starts. The last take drops what the
    // start itself recorded, so a test's sequence begins at `start`.
    void SetUp() override
    {
        ProtectionFixture::SetUp();
        addPoint("diSpeed2", static_cast<IOPI::IDigitalInput*>(&m_speed));
        m_blocking = makeOn<UMS::CBlockingController>(m_thread, m_thread);
        m_recorder.watch(*m_blocking);
        // A failing ASSERT inside the lambda ends just the lambda; SetUp goes on, and the test
        // still runs, marked as failed.
        onDrive([&] { ASSERT_TRUE(m_blocking->startController()); });
        m_recorder.take();
    }
    // The controller goes first and on its own thread, while the thread and the registered input
    // still exist.
    void TearDown() override
    {
        destroyOn(m_thread, m_blocking);
        ProtectionFixture::TearDown();
    }
    // Both calls run as one piece of work, speed first, so the check begins with the commanded
    // speed already in place.
    void startRun(std::int32_t rpm)
    {
        onDrive([&] {
            m_blocking->setCommandedSpeed(rpm);
            m_blocking->startBlockingCheck();
        });
    }

    maindrivetest::CTestInput m_speed{0};
    std::unique_ptr<UMS::CBlockingController> m_blocking;
};

// Standing while commanded: blocking after the first check, the exception
// 5 s later; the controller is back in `start`.
TEST_F(BlockingControllerTest, aStandingShaftIsBlockedAfterTheCheckAndTheBlockingWait_sequence)
{
    // Timeline in ms: the first check at 1000 finds no turn and enters `blocking`, whose wait of
    // 5000 ends at 6000. The inner checks at 2000, 3000, 4000 and 5000 enter `blockMeasure` anew.
    // The one due at 6000 meets the end of the wait, which is handled first, so it shows up as a
    // StaleTimeout at the end.
    startRun(300);
    pass(1000);
    EXPECT_TRUE(m_lines.take().empty());
    // This stops at 5990, 10 ms short of the end of the wait; the next step reaches 6000 exactly.
    pass(4990);
    EXPECT_TRUE(m_lines.take().empty());
    pass(10);
    EXPECT_EQ(m_recorder.take(), (Strings{"Transition start->measure",
                                          "Exit start",
                                          "Enter measure",
                                          "Timeout measure@1000",
                                          "Transition measure->blocking",
                                          "Exit measure",
                                          "Enter blocking",
                                          "Enter blockMeasure",
                                          "Timeout blockMeasure@1000",
                                          "Transition blockMeasure->blockMeasure",
                                          "Exit blockMeasure",
                                          "Enter blockMeasure",
                                          "Timeout blockMeasure@1000",
                                          "Transition blockMeasure->blockMeasure",
                                          "Exit blockMeasure",
                                          "Enter blockMeasure",
                                          "Timeout blockMeasure@1000",
                                          "Transition blockMeasure->blockMeasure",
                                          "Exit blockMeasure",
                                          "Enter blockMeasure",
                                          "Timeout blockMeasure@1000",
                                          "Transition blockMeasure->blockMeasure",
                                          "Exit blockMeasure",
                                          "Enter blockMeasure",
                                          "Timeout blocking@5000",
                                          "Transition blocking->start",
                                          "Exit blockMeasure",
                                          "Exit blocking",
                                          "Enter start",
                                          "StaleTimeout blockMeasure@1000"}));
    EXPECT_EQ(m_lines.take(), (Strings{"exception VXK_MainDriveBlocked No Position Change", "item 38 false"}));
    // Being back in `start` means that nothing is measured until the next startBlockingCheck, so a
    // standing shaft gives one exception per run here and not a repeated one.
    EXPECT_TRUE(m_blocking->isInState(UMS::CBlockingControllerState::kStart));
}

// A turn of the shaft at a check during the blocking wait returns to
// `measure`; a stop during the wait ends it; no speed commanded never blocks.
TEST_F(BlockingControllerTest, aTurnOrAStopEndsTheBlockingWait_andNoCommandNeverBlocks)
{
    // After 2000 ms one check has entered `blocking` and one inner check has found the shaft still
    // standing.
    startRun(300);
    pass(2000);
    ASSERT_TRUE(m_blocking->isInState(UMS::CBlockingControllerState::kBlockMeasure));
    m_speed.m_value = 280;
    pass(1000);
    EXPECT_TRUE(m_blocking->isInState(UMS::CBlockingControllerState::kMeasure));
    m_speed.m_value = 0;
    // The check 1000 ms after the return to `measure` finds a standing shaft again, and 2000 of
    // the 5000 ms of the new wait have gone by when the stop comes. The earlier wait does not
    // count towards this one.
    pass(3000);
    ASSERT_TRUE(m_blocking->isInState(UMS::CBlockingControllerState::kBlocking));
    onDrive([&] { m_blocking->stopBlockingCheck(); });
    EXPECT_TRUE(m_blocking->isInState(UMS::CBlockingControllerState::kStart));
    // Longer than the 3000 ms left of the stopped wait, so a timer that had survived the stop
    // would raise its exception here. The lines are taken at the end of the test and cover this
    // stretch too.
    pass(10000);

    startRun(0);
    // Ten check periods with a standing shaft and a commanded speed of 0: the controller stays in
    // `measure`, as standing still is what was asked for.
    pass(10000);
    EXPECT_TRUE(m_blocking->isInState(UMS::CBlockingControllerState::kMeasure));
    EXPECT_TRUE(m_lines.take().empty());
}

// Without "diSpeed2" measuring does not start.
TEST_F(BlockingControllerTest, withoutTheSpeedInputNoMeasuringStarts)
{
    // SetUp has already started the controller with the input present. Taking the point away now
    // shows that the start of a check depends on the point being registered at that moment.
    IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("diSpeed2");
    startRun(300);
    EXPECT_TRUE(m_blocking->isInState(UMS::CBlockingControllerState::kStart));
}

// The user's cancel of item 38 publishes it fulfilled; other items change nothing.
TEST_F(BlockingControllerTest, theUsersCancelOfItem38PublishesItFulfilled)
{
    // Ties the name to the number 38 that the expected lines of this file spell out.
    EXPECT_EQ(CCVI::getConditionItemId("MainDriveUnblocked"), 38);
    // Raises directly, without a run and its waiting time, and gives the same two lines as the
    // timed run.
    onDrive([&] { m_blocking->raiseBlocked(); });
    EXPECT_EQ(m_lines.take(), (Strings{"exception VXK_MainDriveBlocked No Position Change", "item 38 false"}));
    auto canceller =
        makeOn<CCVI::CMsgCCVConditionItemUserCancelled::CMsgCCVConditionItemUserCancelledSender>(m_listenThread);
    // 21 stands for another item. No line may follow, neither for 21 nor for 38.
    runOn(m_listenThread, [&] { canceller->sendMsgCCVConditionItemUserCancelled(21); });
    EXPECT_TRUE(m_lines.take().empty());
    runOn(m_listenThread, [&] { canceller->sendMsgCCVConditionItemUserCancelled(38); });
    EXPECT_EQ(m_lines.take(), (Strings{"item 38 true"}));
    destroyOn(m_listenThread, canceller);
}

// ---------------------------------------------------------------------------
// Exception stop

// Records what the consumer asks of the position controller.
class CStopClient : public UMS::IExceptionStopClient {
public:
    explicit CStopClient(CLines& lines) : m_lines(lines) {}
    void exceptionStop() override { m_lines.add("stop"); }
    void exceptionStart() override { m_lines.add("start exception run"); }

private:
    CLines& m_lines;
};

// Builds one entry of the window map in the form the streamer reads: the key is the window's name,
// and `v` names the class to be created for the value. Start and stop lie within the EncoderSize
// of the surrounding configuration, here 36 to 40 of 144.
std::string window(const std::string& name, int start, int stop)
{
    return "<e><Key>" + name + "</Key><Value v=\"UMS_Window2Encoder\"><Start>" + std::to_string(start) +
           "</Start><Stop>" + std::to_string(stop) + "</Stop></Value></e>";
}

// Puts a real consumer together with a real window manager on the drive's thread and throws from
// the listener's thread, so that an exception reaches the consumer from a foreign thread. What the
// consumer asks for ends up in m_stops through the stop client.
class ExceptionConsumerTest : public ProtectionFixture {
protected:
    // The points come first, as the window manager and the consumer work with them. The windows
    // are streamed in, taken over and initialized before the consumer is created with a pointer to
    // their manager, and registering the consumer as a handler comes last.
    void SetUp() override
    {
        ProtectionFixture::SetUp();
        addPoint("IO_MachinePosition", static_cast<IOPI::IMachinePosition*>(&m_shaft));
        addPoint("diSpeed2", static_cast<IOPI::IDigitalInput*>(&m_speed));
        addPoint("diUmsAbDirection", static_cast<IOPI::IDigitalInput*>(&m_forward));
        onDrive([&] {
            m_windows = std::make_unique<UMS::CWindowEncoderManager>();
            streamIn(
                "<root><UMS_WindowEncoderManager ID=\"1\" VERSION=\"0\"><EncoderSize>144</EncoderSize>"
                "<ReactionTimeUs>0</ReactionTimeUs><Windows>" +
                    window("UMS_ExceptionStop", 36, 40) + "</Windows></UMS_WindowEncoderManager></root>",
                *m_windows);
            m_windows->takeConfiguration();
            EXPECT_TRUE(m_windows->initialize(m_thread));
            m_consumer = std::make_unique<UMS::CExceptionConsumer>(m_client, 100, m_thread, m_windows.get());
            m_recorder.watch(*m_consumer);
            m_consumer->registerHandler(SYMI::CTokenRef());
        });
        settle();
        m_recorder.take();
    }
    void TearDown() override
    {
        // The consumer is destroyed before the window manager it holds a pointer to, and both on
        // the thread they were created on.
        onDrive([&] {
            m_consumer.reset();
            m_windows.reset();
        });
        ProtectionFixture::TearDown();
    }
    void raise(EXMI::IException* exception)
    {
        // Throws on the listener's thread, drops the exception manager's own line, which these
        // tests do not look at, and then waits until the drive's thread has dealt with the
        // exception.
        runOn(m_listenThread, [&] { m_exceptions->throwException(exception); });
        m_lines.take();
        settle();
    }

    maindrivetest::CTestShaft m_shaft;
    maindrivetest::CTestInput m_speed{0};
    maindrivetest::CTestInput m_forward{1};
    // A list of its own, so that the stop requests do not mix with the exception lines in m_lines.
    // It is declared before the client, which keeps a reference to it, and the client before the
    // consumer.
    CLines m_stops;
    CStopClient m_client{m_stops};
    std::unique_ptr<UMS::CWindowEncoderManager> m_windows;
    std::unique_ptr<UMS::CExceptionConsumer> m_consumer;
};

// `CVXK_MainDriveBlocked` and the current overload stop at once, active or not;
// a level-0 exception is ignored; an error while active runs the shaft to
// the window, where a slow enough shaft is stopped.
TEST_F(ExceptionConsumerTest, blockedStopsAtOnce_levelZeroIsIgnored_anErrorRunsToTheWindow_sequence)
{
    // The consumer has not been activated yet. These two kinds still give a stop each, and the
    // recorded sequence at the end shows no transition for them.
    raise(new EXMI::CVXK_MainDriveBlocked("No Position Change"));
    raise(new EXMI::CVXK_CurrentOverload("overload", 1));
    EXPECT_EQ(m_stops.take(), (Strings{"stop", "stop"}));

    onDrive([&] { m_consumer->activate(); });
    // The consumer is active now, yet the warning neither asks for anything nor leaves `init`.
    raise(new EXMI::CVXK_HwError("a warning", EXMI::kSeverityWarning));
    EXPECT_TRUE(m_stops.take().empty());
    EXPECT_TRUE(m_consumer->isInState(UMS::CExceptionConsumerState::kInit));

    raise(new EXMI::CVXK_HwError("an error", EXMI::kSeverityError));
    EXPECT_EQ(m_stops.take(), (Strings{"start exception run"}));
    EXPECT_TRUE(m_consumer->isWaitingForPosition());
    // Too fast at the window: on; slow enough at the next notification: stop.
    m_speed.m_value = 151;
    // The notification is handed in directly, so the shaft need not be turned. At 151 the consumer
    // keeps waiting. At 150 it stops, so the limit itself counts as slow enough. The second
    // notification reports that the window was left and still leads to the stop.
    onDrive([&] { m_consumer->onWindowReached("UMS_ExceptionStop", true, 1, 0, nullptr); });
    EXPECT_TRUE(m_stops.take().empty());
    m_speed.m_value = 150;
    onDrive([&] { m_consumer->onWindowReached("UMS_ExceptionStop", false, 1, 0, nullptr); });
    EXPECT_EQ(m_stops.take(), (Strings{"stop"}));
    // The stop request alone does not end the wait: the consumer is still in `waitPosition` until
    // it is deactivated, as the order of the transitions shows.
    onDrive([&] { m_consumer->deactivate(); });
    EXPECT_FALSE(m_consumer->isWaitingForPosition());
    EXPECT_EQ(m_recorder.take(),
              (Strings{"Transition inActive->active", "Exit inActive", "Enter active", "Enter init",
                       "Transition init->waitPosition", "Exit init", "Enter waitPosition",
                       "Transition active->inActive", "Exit waitPosition", "Exit active", "Enter inActive"}));
}

// The condition set "UMS" is asked on each return to inactive; its answer is kept.
TEST_F(ExceptionConsumerTest, theAnswerOfTheConditionSetIsKept)
{
    // Before the first answer the set counts as fulfilled. An answer for a set of another name
    // changes nothing, and one for "UMS" replaces the kept value in both directions.
    EXPECT_TRUE(m_consumer->isConditionSetOk());
    auto answer = makeOn<CCVI::CMsgCCVConditionSetResult::CMsgCCVConditionSetResultSender>(m_listenThread);
    runOn(m_listenThread, [&] { answer->sendMsgCCVConditionSetResult("Other", false); });
    EXPECT_TRUE(m_consumer->isConditionSetOk());
    runOn(m_listenThread, [&] { answer->sendMsgCCVConditionSetResult("UMS", false); });
    EXPECT_FALSE(m_consumer->isConditionSetOk());
    runOn(m_listenThread, [&] { answer->sendMsgCCVConditionSetResult("UMS", true); });
    EXPECT_TRUE(m_consumer->isConditionSetOk());
    destroyOn(m_listenThread, answer);
}

// ---------------------------------------------------------------------------
// Brake PWM and overheat

class BrakePWMTest : public ProtectionFixture {
protected:
    // The output and the observer are set before the behavior starts, since braking writes to the
    // one and reports its time to the other. The take drops the entry into the first state.
    void SetUp() override
    {
        ProtectionFixture::SetUp();
        onDrive([&] {
            m_observer = std::make_unique<UMS::CBrakeObserver>();
            m_pwm = std::make_unique<UMS::CBrakePWM>(m_thread);
            m_pwm->setBrakeOutput(&m_brake);
            m_pwm->setObserver(m_observer.get());
            m_recorder.watch(*m_pwm);
            EXPECT_TRUE(m_pwm->startBehavior());
        });
        m_recorder.take();
    }
    void TearDown() override
    {
        // The PWM goes before the observer it points to.
        onDrive([&] {
            m_pwm.reset();
            m_observer.reset();
        });
        ProtectionFixture::TearDown();
    }
    // The brake's level at each tick of `ms` after the start.
    std::string levels(std::int32_t percent, int ticks)
    {
        onDrive([&] { m_pwm->startBrake(percent); });
        std::string seen;
        // Reads the last written level after each step of 10 ms; a '?' would show that nothing has
        // been written at all since the list was last cleared.
        for (int i = 0; i < ticks; ++i) {
            pass(10);
            seen += m_brake.m_values.empty() ? '?' : static_cast<char>('0' + m_brake.m_values.back());
        }
        // Stopping writes a level of its own, so the values are cleared after it. The next case
        // then starts unbraked and with an empty list.
        onDrive([&] { m_pwm->stopBrake(); });
        m_brake.m_values.clear();
        return seen;
    }

    CNotingOutput m_brake{m_recorder, "brake"};
    std::unique_ptr<UMS::CBrakeObserver> m_observer;
    std::unique_ptr<UMS::CBrakePWM> m_pwm;
};

// One cycle is duty + 1 ticks on and 10 - duty + 1 off; 100 % stays on. The
// level after each tick (the first on is written at the start).
TEST_F(BrakePWMTest, theDutyGivesTheCycle_andFullBrakingStaysOn)
{
    // 35 % is duty 3: 4 ticks on and 8 off. 5 % is duty 0 and still brakes for 1 tick, followed by
    // 11 off. Both cycles are 12 ticks long, so the 24 characters show two of them.
    const std::vector<std::pair<std::int32_t, std::string>> cases{
        {35, "111100000000111100000000"},
        {5, "100000000000100000000000"},
        {100, "111111111111111111111111"},
    };
    for (const auto& [percent, expected] : cases) {
        SCOPED_TRACE(percent);
        // The leading "1" is the level written at the start, before the first tick; the 23 ticks
        // after it complete the two cycles.
        EXPECT_EQ("1" + levels(percent, 23), expected);
    }
}

// Each tick with the brake on counts 10 ms, also at 100 %; the brake is off after the stop.
TEST_F(BrakePWMTest, brakeTimeIsCountedForEveryOnTick_sequence)
{
    onDrive([&] { m_pwm->startBrake(35); });
    // On from 0 to 40 ms, off until 120 ms, then on again. The stop comes right at the start of
    // this second on phase, before a tick of it has passed.
    pass(120);
    onDrive([&] { m_pwm->stopBrake(); });
    // "brake=0" follows each "Exit BrakeOn", whether the state is left for BrakeOff or because
    // braking ends as a whole, so the output is low before NotBraking is entered.
    EXPECT_EQ(m_recorder.take(), (Strings{"Transition NotBraking->Braking", "Exit NotBraking", "Enter Braking",
                                          "Enter BrakeOn", "brake=1", "Transition BrakeOn->BrakeOff", "Exit BrakeOn",
                                          "brake=0", "Enter BrakeOff", "Transition BrakeOff->BrakeOn", "Exit BrakeOff",
                                          "Enter BrakeOn", "brake=1", "Transition Braking->NotBraking", "Exit BrakeOn",
                                          "brake=0", "Exit Braking", "Enter NotBraking"}));
    // The slot is closed by hand instead of waiting for its second to pass. The sum of 40 is the
    // four on ticks of the first phase; the second on phase adds nothing.
    onDrive([&] { m_observer->closeSlot(); });
    EXPECT_EQ(m_observer->getLastSum(), 40);
    onDrive([&] { m_pwm->startBrake(100); });
    pass(200);
    onDrive([&] {
        m_pwm->stopBrake();
        m_observer->closeSlot();
    });
    // 200 ms at 100 % are 20 ticks of 10 ms. The sum covers the closed slots still in the ring, so
    // the 40 from before is included: 40 + 200 = 240.
    EXPECT_EQ(m_observer->getLastSum(), 240);
}

class BrakeObserverTest : public ProtectionFixture {
protected:
    // Streaming fills the settings and takeConfiguration puts them to use; the slot count checked
    // in the tests follows from the second call.
    void SetUp() override
    {
        ProtectionFixture::SetUp();
        onDrive([&] {
            m_observer = std::make_unique<UMS::CBrakeObserver>();
            streamIn(
                "<root><UMS_CBrakeObserver ID=\"0\" VERSION=\"0\"><MaxBrakeTimeMs>1000</MaxBrakeTimeMs>"
                "<ObservingTimeS>3</ObservingTimeS></UMS_CBrakeObserver></root>",
                *m_observer);
            m_observer->takeConfiguration();
        });
    }
    void TearDown() override
    {
        destroyOn(m_thread, m_observer);
        ProtectionFixture::TearDown();
    }
    // Adds `ms` of brake time to the current second, then lets it pass.
    void second(std::int32_t ms)
    {
        // The time is added before the clock moves, so it belongs to the slot that the following
        // 1000 ms close.
        onDrive([&] { m_observer->addBrakeTime(ms); });
        pass(1000);
    }

    std::unique_ptr<UMS::CBrakeObserver> m_observer;
};

// The ring has ObservingTimeS slots (3 here); exactly MaxBrakeTimeMs does
// not raise, one ms more does, and again on each drive state while it
// lasts; back below, a later excursion raises again.
TEST_F(BrakeObserverTest, theLimitIsRaisedOncePerExcursion_andOnEachDriveStateWhileItLasts)
{
    // The sums step by step: 600, then 600 + 400 = 1000, which is the limit and passes, then 1001,
    // which raises. At this point the three slots are full, and the next second pushes out the
    // 600.
    EXPECT_EQ(m_observer->getSlotCount(), 3u);
    second(600);
    second(400);
    EXPECT_EQ(m_observer->getLastSum(), 1000);
    EXPECT_TRUE(m_lines.take().empty());
    second(1);
    EXPECT_EQ(m_observer->getLastSum(), 1001);
    EXPECT_EQ(m_lines.take(), (Strings{"exception VXK_MainDriveBlocked Brake OverHeat"}));
    EXPECT_TRUE(m_observer->isOverheated());

    auto drive = makeOn<UMSI::CMsgUMSDriveState::CMsgUMSDriveStateSender>(m_listenThread);
    // No further brake time is added. The repeated exception comes from the drive's state message
    // alone, because the sum is still above the limit.
    runOn(m_listenThread, [&] { drive->sendMsgUMSDriveState(1); });
    EXPECT_EQ(m_lines.take(), (Strings{"exception VXK_MainDriveBlocked Brake OverHeat"}));
    // The 600 ms have left the ring: 401.
    second(0);
    EXPECT_EQ(m_observer->getLastSum(), 401);
    EXPECT_FALSE(m_observer->isOverheated());
    runOn(m_listenThread, [&] { drive->sendMsgUMSDriveState(0); });
    EXPECT_TRUE(m_lines.take().empty());
    // The ring now holds 1, 0 and 1000, together 1001. The limit is passed again after a spell
    // below it, so this counts as a new excursion and raises once more.
    second(1000);
    EXPECT_EQ(m_lines.take(), (Strings{"exception VXK_MainDriveBlocked Brake OverHeat"}));
    destroyOn(m_listenThread, drive);
}

// The values are the nearest ones outside 1 to 86400, the seconds of a day. The refusal does not
// keep the 3 slots configured in SetUp: the observer ends up with 1000 slots.
TEST_F(BrakeObserverTest, anObservingTimeOutsideADayIsRefused)
{
    for (const char* value : {"0", "86401"}) {
        onDrive([&] {
            streamIn(std::string("<root><UMS_CBrakeObserver ID=\"0\" VERSION=\"0\"><ObservingTimeS>") + value +
                         "</ObservingTimeS></UMS_CBrakeObserver></root>",
                     *m_observer);
            // The capture encloses just takeConfiguration, so that the refusal line must come from
            // this call and not from the streaming.
            testing::internal::CaptureStdout();
            m_observer->takeConfiguration();
            EXPECT_NE(testing::internal::GetCapturedStdout().find("ObservingTimeS " + std::string(value) + " refused"),
                      std::string::npos);
        });
        EXPECT_EQ(m_observer->getSlotCount(), 1000u);
    }
}

// ---------------------------------------------------------------------------
// Hammer mode

class CHammerDriveLog : public UMS::IHammerDrive {
public:
    // Notes into the same recorder as the transitions and the brake, so a call to the drive would
    // show up in the recorded sequence. With the brake pulser the sequence test expects none.
    explicit CHammerDriveLog(CStateRecorder& recorder) : m_recorder(recorder) {}
    void startHammer() override { m_recorder.note("drive startHammer"); }
    void stopHammer() override { m_recorder.note("drive stopHammer"); }

private:
    CStateRecorder& m_recorder;
};

class HammerObserverTest : public ProtectionFixture {
protected:
    // Registers just the points; the observer is made by each test that needs one, with its own
    // configuration.
    void SetUp() override
    {
        ProtectionFixture::SetUp();
        addPoint("IO_MachinePosition", static_cast<IOPI::IMachinePosition*>(&m_shaft));
        addPoint("doMainMotorBrake", static_cast<IOPI::IDigitalOutput*>(&m_brake));
    }
    void TearDown() override
    {
        // The test of the brake pulser alone makes no observer, so destroyOn gets an empty pointer
        // there and has to accept it.
        destroyOn(m_thread, m_observer);
        ProtectionFixture::TearDown();
    }
    // Creates the observer, fills it, has it watched and binds it, in this order: the pulser comes
    // from the configuration and so has to be there before the binding. The take drops what the
    // binding recorded.
    void make(const std::string& configuration)
    {
        m_observer = makeOn<UMS::CHammerObserver>(m_thread, &m_drive, m_thread);
        onDrive([&] {
            // Unlike in streamIn, the streamer's end state is not checked, so that a configuration
            // with an unknown pulser class can go through here as well.
            SERI::CStringBufferReader reader(configuration.data(), static_cast<std::int32_t>(configuration.size()));
            SERI::CXMLENV2ObjStreamer streamer(reader);
            streamer.streamComplexType(*m_observer);
        });
        m_recorder.watch(*m_observer);
        onDrive([&] { EXPECT_TRUE(m_observer->bindHammerObserver()); });
        m_recorder.take();
    }
    // The position is checked after 50 ms, and hammering gives up after 3000 ms. The pulser's XML
    // is put in as it stands, which lets a test choose its class.
    static std::string configuration(const std::string& pulser, bool inUse = true)
    {
        return std::string("<root><UMS_CHammerObserver ID=\"0\" VERSION=\"0\"><InUse>") + (inUse ? "1" : "0") +
               "</InUse><TimeoutMs>50</TimeoutMs><TimeoutHammerMs>3000</TimeoutHammerMs>" + pulser +
               "</UMS_CHammerObserver></root>";
    }
    // The window's notification, sent to the observer alone.
    void reach(bool inWindow)
    {
        runOn(m_listenThread, [&] {
            m_windowSender.sendMsgUMSPositionWindowReached(
                UMS::CHammerObserver::kWindowName, inWindow, 1, 0, nullptr,
                static_cast<UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver*>(
                    m_observer.get()));
        });
    }

    maindrivetest::CTestShaft m_shaft;
    CNotingOutput m_brake{m_recorder, "brake"};
    CHammerDriveLog m_drive{m_recorder};
    UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender m_windowSender;
    std::unique_ptr<UMS::CHammerObserver> m_observer;
};

// The `v` attribute selects the pulser class. 43 and 15 are also the values the test of the brake
// pulser alone expects to find without streaming them in.
const char* const kBrakePulser =
    "<Pulser v=\"UMS_CPulseByBrake\"><IntervalMs>43</IntervalMs><WeightMs>15</WeightMs></Pulser>";

// The shaft stops inside the window: the pulser starts after one check
// without a change, and leaving the window stops it; standing on for the
// hammer time blocks the drive.
TEST_F(HammerObserverTest, aShaftStandingInTheWindowIsHammered_thenBlocked_sequence)
{
    make(configuration(kBrakePulser));
    ASSERT_TRUE(m_observer->isInUse());
    // The position is 90 when the window is reached and 92 at the first check, so that check sees
    // a change and does not hammer. The second check finds 92 again and starts the pulser.
    m_shaft.m_position = 90;
    onDrive([&] { m_observer->startObserve(); });
    reach(true);
    m_shaft.m_position = 92;
    pass(50);
    pass(50);
    EXPECT_TRUE(m_observer->isInState(UMS::CHammerObserverState::kHammer));
    reach(false);
    EXPECT_TRUE(m_observer->isInState(UMS::CHammerObserverState::kOutWindow));
    EXPECT_EQ(
        m_recorder.take(),
        (Strings{"Transition deactivated->observe", "Exit deactivated", "Enter observe", "Enter outWindow",
                 "Transition outWindow->Idle", "Exit outWindow", "Enter Idle", "Transition Idle->Hammer", "Exit Idle",
                 "Enter Hammer", "Transition Hammer->outWindow", "Exit Hammer", "brake=0", "Enter outWindow"}));
    EXPECT_TRUE(m_lines.take().empty());

    reach(true);
    // 100 ms are two checks with the shaft standing at 92, enough to be hammering again. The 3000
    // ms that follow cover the hammer time, with the position never changing.
    pass(100);
    pass(3000);
    EXPECT_TRUE(m_observer->isInState(UMS::CHammerObserverState::kHammerTimeOut));
    EXPECT_EQ(m_lines.take(), (Strings{"exception VXK_MainDriveBlocked Blocked in HammerMode", "item 38 false"}));
}

// Forbidding leaves the observation (and stops the pulser); allowing it
// again observes anew; a drive without hammer observation stays deactivated.
TEST_F(HammerObserverTest, forbiddingHoldsTheObservationOff_andNotInUseStaysDeactivated)
{
    make(configuration(kBrakePulser));
    onDrive([&] { m_observer->startObserve(); });
    reach(true);
    pass(100);
    ASSERT_TRUE(m_observer->isInState(UMS::CHammerObserverState::kHammer));
    auto forbid = makeOn<UMSI::CMsgUMSHammerForbid::CMsgUMSHammerForbidSender>(m_listenThread);
    // Builds a message with the wanted flag and sends it from the listener's thread, on which the
    // sender was created.
    const auto send = [&](bool on) {
        runOn(m_listenThread, [&] {
            auto* message = new UMSI::CMsgUMSHammerForbid();
            message->setForbid(on);
            forbid->send(message);
        });
    };
    send(true);
    EXPECT_TRUE(m_observer->isInState(UMS::CHammerObserverState::kForbiddenObserve));
    EXPECT_EQ(m_brake.m_values.back(), 0u);
    // Allowing it again leads to `outWindow`, although the last notification had the shaft inside.
    // A new notification is needed before the observer hammers again.
    send(false);
    EXPECT_TRUE(m_observer->isInState(UMS::CHammerObserverState::kOutWindow));
    destroyOn(m_listenThread, forbid);
    onDrive([&] { m_observer->stopObserve(); });
    EXPECT_TRUE(m_observer->isInState(UMS::CHammerObserverState::kDeactivated));
    // The first observer has to be destroyed here, on its own thread. Otherwise the assignment in
    // make would replace it and destroy it on the test's thread.
    destroyOn(m_thread, m_observer);

    make(configuration(kBrakePulser, false));
    onDrive([&] { m_observer->startObserve(); });
    EXPECT_TRUE(m_observer->isInState(UMS::CHammerObserverState::kDeactivated));
}

TEST_F(HammerObserverTest, anUnknownPulserIsAnErrorAndNoPulser)
{
    // The capture encloses the whole of make, since the error is printed somewhere between
    // streaming and binding. The EXPECT inside make still holds: binding succeeds without a
    // pulser.
    testing::internal::CaptureStdout();
    make(configuration("<Pulser v=\"UMS_CPulseByMagic\"></Pulser>"));
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("unknown pulser class \"UMS_CPulseByMagic\""), std::string::npos) << output;
    EXPECT_EQ(m_observer->getPulser(), nullptr);
    // The configuration has InUse set to 1, but without a pulser the observer reports itself as
    // not in use.
    EXPECT_FALSE(m_observer->isInUse());
}

// 43 / 15: off, off, on, on, on every 50 ms.
TEST_F(HammerObserverTest, theBrakePulserRepeatsOffOffOnOnOn)
{
    UMS::CPulseByBrake* pulser = nullptr;
    std::unique_ptr<UMS::CPulseByBrake> owned;
    // The pulser is created, started, stopped and destroyed on the drive's thread. No settings are
    // streamed in, so it runs with its own defaults.
    onDrive([&] {
        owned = std::make_unique<UMS::CPulseByBrake>();
        pulser = owned.get();
        EXPECT_TRUE(pulser->init());
        pulser->start();
    });
    std::string seen;
    for (int i = 0; i < 10; ++i) {
        pass(10);
        seen += static_cast<char>('0' + m_brake.m_values.back());
    }
    // The first off of the pattern lies before the first sample, so the text begins with the
    // second one: 0, then 111, then 00, 111 and the first 0 of the third round. One round is five
    // ticks of 10 ms.
    EXPECT_EQ(seen, "0111001110");
    onDrive([&] {
        pulser->stop();
        owned.reset();
    });
    EXPECT_EQ(m_brake.m_values.back(), 0u);
}

// The settings in units of 4096/66000 ms: 43 ms is 692, 180 low and 2 high.
TEST_F(HammerObserverTest, theHardwarePulserWritesIntervalAndWeightBytes)
{
    EXPECT_EQ(UMS::CPulseByFpga::lowByte(43), 180u);
    EXPECT_EQ(UMS::CPulseByFpga::highByte(43), 2u);
    CNotingOutput mode{m_recorder, "mode"};
    CNotingOutput intervalLow{m_recorder, "intervalL"};
    CNotingOutput intervalHigh{m_recorder, "intervalH"};
    CNotingOutput weightLow{m_recorder, "weightL"};
    CNotingOutput weightHigh{m_recorder, "weightH"};
    // These outputs are local to the test and are gone before TearDown runs, which passes nothing
    // but their names to the manager.
    addPoint("doPWMHammerMode5", static_cast<IOPI::IDigitalOutput*>(&mode));
    addPoint("doPWMHammerIntervalL", static_cast<IOPI::IDigitalOutput*>(&intervalLow));
    addPoint("doPWMHammerIntervalH", static_cast<IOPI::IDigitalOutput*>(&intervalHigh));
    addPoint("doPWMHammerWeightL", static_cast<IOPI::IDigitalOutput*>(&weightLow));
    addPoint("doPWMHammerWeightH", static_cast<IOPI::IDigitalOutput*>(&weightHigh));
    UMS::CPulseByFpga pulser;
    m_recorder.take();
    EXPECT_TRUE(pulser.init());
    pulser.start();
    pulser.stop();
    // The weight of 15 ms is 15 * 66000 / 4096 = 241.7, cut to 241, so its high byte is 0. The
    // interval and weight bytes go out before the mode is switched on.
    EXPECT_EQ(m_recorder.take(),
              (Strings{"intervalL=180", "intervalH=2", "weightL=241", "weightH=0", "mode=1", "mode=0"}));
    // One missing output of the five is enough for init to fail.
    IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("doPWMHammerWeightH");
    EXPECT_FALSE(UMS::CPulseByFpga().init());
}

// ---------------------------------------------------------------------------
// Current observer

class CurrentObserverTest : public ProtectionFixture {
protected:
    // This observer has no drive: the null pointer leaves the case with the speed-low output to a
    // test that makes its own pair. The evaluator is created before initialize, and what both
    // calls recorded and published is dropped at the end.
    void SetUp() override
    {
        ProtectionFixture::SetUp();
        addPoint("aiMainMotorCurrent", static_cast<IOPI::IAnalogInput*>(&m_input));
        m_observer = makeOn<UMS::CCurrentObserver>(m_thread, nullptr, m_thread);
        m_recorder.watch(*m_observer);
        onDrive([&] {
            m_observer->createPowerEvaluator();
            m_observer->initialize(SYMI::CTokenRef());
        });
        settle();
        m_recorder.take();
        m_lines.take();
    }
    void TearDown() override
    {
        destroyOn(m_thread, m_observer);
        ProtectionFixture::TearDown();
    }
    // The raw value of `mV` with a full scale of 3300 counts.
    void setMillivolts(std::int32_t mV) { m_input.m_value = mV; }

    maindrivetest::CTestInput m_input{620, 3300};
    std::unique_ptr<UMS::CCurrentObserver> m_observer;
};

// With a full scale of 3300 counts one count is one mV.
TEST_F(CurrentObserverTest, samplesAreConvertedToMilliamperes)
{
    // The current falls as the voltage rises, by about 3.746 mA per mV: 8802 at 0 mV, and 8802 -
    // 1200 * 3.746 = 4307 at 1200 mV. In the tests below 100 mV is therefore a high current and
    // 2000 mV a low one.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases{{0, 8802}, {1000, 5056}, {1200, 4307}};
    for (const auto& [mV, mA] : cases) {
        onDrive([&] { m_observer->processSample(mV); });
        EXPECT_EQ(m_observer->getSampleCurrent(), mA) << mV;
    }
}

// Above the threshold for less than the warm-up time: nothing; for the
// warm-up time: blocked, again at each start of a move, until the current
// stayed low for the cool-down time; a high sample during the cool-down
// starts it again.
TEST_F(CurrentObserverTest, theWarmUpBlocksTheDrive_andTheCoolDownEndsTheBlock_sequence)
{
    // 2900 ms of high current are not enough to block. One low sample within the next 100 ms leads
    // back to idle, and the warm-up begins anew with the next high one.
    setMillivolts(100);
    pass(2900);
    setMillivolts(2000);
    pass(100);
    EXPECT_TRUE(m_observer->isInState(UMS::CCurrentObserverState::kIdle));
    // The published averages of parameter 320 are in the list as well, so the test counts and
    // searches for single lines instead of comparing the whole list.
    Strings lines = m_lines.take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "exception VXK_MainDriveBlocked Current overflow or Overheat"), 0);

    setMillivolts(100);
    pass(3100);
    EXPECT_TRUE(m_observer->isInState(UMS::CCurrentObserverState::kOverCurrent));
    lines = m_lines.take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "exception VXK_MainDriveBlocked Current overflow or Overheat"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "item 38 false"), lines.end());

    auto drive = makeOn<UMSI::CMsgUMSDriveState::CMsgUMSDriveStateSender>(m_listenThread);
    runOn(m_listenThread, [&] { drive->sendMsgUMSDriveState(1); });
    // The clock has not moved since the last take, so no sample was taken and the list can be
    // compared as a whole. The repeated exception comes without a second "item 38 false".
    EXPECT_EQ(m_lines.take(), (Strings{"exception VXK_MainDriveBlocked Current overflow or Overheat"}));
    // The cool-down has to run in one piece. The 3000 ms low before the high sample are lost, and
    // the 6100 ms after it end the block.
    setMillivolts(2000);
    pass(3000);
    setMillivolts(100);
    pass(100);
    setMillivolts(2000);
    pass(6100);
    EXPECT_TRUE(m_observer->isInState(UMS::CCurrentObserverState::kIdle));
    // The same message that raised during the block raises nothing now.
    runOn(m_listenThread, [&] { drive->sendMsgUMSDriveState(1); });
    lines = m_lines.take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "exception VXK_MainDriveBlocked Current overflow or Overheat"), 0);
    destroyOn(m_listenThread, drive);

    // Sampling produces a great many timeouts that say nothing about the states. The loop below
    // also leaves out lines beginning with "Timeout" or "Drop", so that just the transitions,
    // exits and entries are compared.
    m_recorder.ignoreTimeouts();
    const Strings seen = m_recorder.take();
    const Strings expected{"Transition idle->warmUp",
                           "Exit idle",
                           "Enter warmUp",
                           "Transition warmUp->idle",
                           "Exit warmUp",
                           "Enter idle",
                           "Transition idle->warmUp",
                           "Exit idle",
                           "Enter warmUp",
                           "Transition warmUp->overCurrentException",
                           "Exit warmUp",
                           "Enter overCurrentException",
                           "Enter overCurrent",
                           "Transition overCurrent->coolDown",
                           "Exit overCurrent",
                           "Enter coolDown",
                           "Transition coolDown->overCurrent",
                           "Exit coolDown",
                           "Enter overCurrent",
                           "Transition overCurrent->coolDown",
                           "Exit overCurrent",
                           "Enter coolDown",
                           "Transition coolDown->idle",
                           "Exit coolDown",
                           "Exit overCurrentException",
                           "Enter idle"};
    Strings transitions;
    for (const std::string& line : seen) {
        if (line.rfind("Timeout", 0) != 0 && line.rfind("Drop", 0) != 0) {
            transitions.push_back(line);
        }
    }
    EXPECT_EQ(transitions, expected);
}

// A sample of 1000 mV (5056 mA) is below the fast threshold of 5200 and
// above the slow one of 3500; the slow one applies while the drive has its
// speed-low output on (below LowSpeedMax with LowSpeedLowCurrent).
TEST_F(CurrentObserverTest, theSlowThresholdAppliesWithTheSpeedLowOutput)
{
    CAnalogSink motor;
    CNotingOutput speedLow{m_recorder, "doMainMotorSpeedLow"};
    maindrivetest::CTestInput speed{0};
    addPoint("aoMainMotor", static_cast<IOPI::IAnalogOutput*>(&motor));
    addPoint("diSpeed2", static_cast<IOPI::IDigitalInput*>(&speed));
    addPoint("doMainMotorSpeedLow", static_cast<IOPI::IDigitalOutput*>(&speedLow));
    // A drive and an observer of the test's own, next to the fixture's observer, which knows no
    // drive. The drive comes first, as the observer takes its pointer, and the three points are
    // registered before it is initialized.
    auto drive = makeOn<UMS::CDrive>(m_thread, m_thread);
    auto observer = makeOn<UMS::CCurrentObserver>(m_thread, drive.get(), m_thread);
    onDrive([&] {
        streamIn(
            "<root><UMS_CDrive ID=\"1\" VERSION=\"0\"><LowSpeedLowCurrent>1</LowSpeedLowCurrent>"
            "<MaxSpeed>1200</MaxSpeed></UMS_CDrive></root>",
            *drive);
        drive->initialize(SYMI::CTokenRef());
        observer->initialize(SYMI::CTokenRef());
        // The same sample is given twice. At first 5056 stays below 5200 and the observer remains
        // idle. After speedToDac(50) has switched the speed-low output on, 5056 is above 3500 and
        // the warm-up begins. It all runs in one piece of work, without the clock moving.
        observer->processSample(1000);
        EXPECT_TRUE(observer->isInState(UMS::CCurrentObserverState::kIdle));
        drive->speedToDac(50);
        ASSERT_TRUE(drive->isSpeedLowOutputOn());
        observer->processSample(1000);
        EXPECT_TRUE(observer->isInState(UMS::CCurrentObserverState::kWarmUp));
    });
    // The observer goes before the drive it points to, and both before the outputs and the input
    // declared above them.
    destroyOn(m_thread, observer);
    destroyOn(m_thread, drive);
}

// 320 goes out with its limits only when the ten-sample average moved by more than 50 mA.
TEST_F(CurrentObserverTest, theAverageIsPublishedOnlyBeyondFiftyMilliamperes)
{
    // 2000 mV is 1310 mA; the ring fills from 0 (8802 mA).
    onDrive([&] {
        // Ten samples replace the whole ring, and the average moves by more than 50 mA with each
        // of them. Several lines may therefore be published, and the last one carries the final
        // value.
        for (int i = 0; i < 10; ++i) {
            m_observer->processSample(2000);
        }
    });
    Strings lines = m_lines.take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "320=1310 [0, 10000]");
    // 13 mV more in one sample moves the average by 1 mV (3 mA): nothing.
    onDrive([&] { m_observer->processSample(2013); });
    EXPECT_TRUE(m_lines.take().empty());
    // A single sample of 1980 moves the average by about 2 mV, less than 8 mA. The comparison is
    // with the last published value, so the small steps add up: after seven samples about 1359 mA,
    // still within 50 of 1310, after eight 1367 mA, which is 57 away.
    onDrive([&] {
        for (int i = 0; i < 10; ++i) {
            m_observer->processSample(1980);
        }
    });
    // The eighth sample of 1980 mV brings the average to 1985 mV, 1367 mA;
    // the last two move it by less than 50 mA more.
    EXPECT_EQ(m_lines.take(), (Strings{"320=1367 [0, 10000]"}));
}

// A failed read skips the sample with a Warning line.
TEST_F(CurrentObserverTest, aFailedReadSkipsTheSample)
{
    m_input.m_readable = false;
    // A current high enough to block, for longer than the warm-up time. If the failed reads were
    // used as samples, the observer would not be idle at the end.
    setMillivolts(100);
    testing::internal::CaptureStdout();
    pass(3100);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("UMS/Warning/Default> CCurrentObserver: \"aiMainMotorCurrent\" could not be read"),
              std::string::npos)
        << output;
    EXPECT_TRUE(m_observer->isInState(UMS::CCurrentObserverState::kIdle));
    // A failed read has to stay at its warning. An assertion recorded on the way is reported here
    // with its file and line.
    for (const auto& [file, line] : assertions()) {
        ADD_FAILURE() << "assertion " << file << " " << line;
    }
}

// After Start the samples come every 10 ms.
TEST_F(CurrentObserverTest, theOverCurrentControlSamplesFaster)
{
    auto control = makeOn<UMSI::CMsgUMSOverCurrentControl::CMsgUMSOverCurrentControlSender>(m_listenThread);
    runOn(m_listenThread, [&] {
        auto* message = new UMSI::CMsgUMSOverCurrentControl();
        message->setStart(true);
        control->send(message);
    });
    EXPECT_EQ(m_observer->getSamplingPeriodMs(), 10u);
    setMillivolts(100);
    // One step of 10 ms is enough for a sample to be taken and the warm-up to begin, which shows
    // that the shorter period is in use and not merely reported.
    pass(10);
    EXPECT_TRUE(m_observer->isInState(UMS::CCurrentObserverState::kWarmUp));
    destroyOn(m_listenThread, control);
}

// power = 3.142 * 2 * n / 60 * GearRatio * (I / 1000 - IdleCurrent) / ConstantTorque,
// with ConstantTorque 0 taken as 1.
TEST_F(CurrentObserverTest, thePowerUsesTheSpeedAndTheCurrent_andATorqueOfZeroCountsAsOne)
{
    // The evaluator is used on its own, without an observer, so the test decides when a current is
    // added and when an evaluation is made.
    UMS::CCurrentObserver::CPowerEvaluator evaluator;
    streamIn(
        "<root><UMS_CPowerEvaluator ID=\"0\" VERSION=\"0\"><IdleCurrent>0.5</IdleCurrent><ConstantTorque>0"
        "</ConstantTorque><GearRatio>2</GearRatio></UMS_CPowerEvaluator></root>",
        evaluator);
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender speed;
    runOn(m_listenThread, [&] {
        // Parameter 158 supplies the speed n of the formula, here 600.
        speed.sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(158, new PARI::CVariant(600))));
    });
    // The count starts at 1: the first evaluation averages in a 0.
    evaluator.evaluate();
    evaluator.addCurrent(1500);
    evaluator.evaluate();
    EXPECT_EQ(evaluator.getConstantTorque(), 1.0);
    // 3.142 * 2 * 600 / 60 is 62.84, times the gear ratio of 2 is 125.68; the current term is 1.5
    // - 0.5 = 1 and the last factor stands for the torque of 1.
    const double expected = 3.142 * 2 * 600 / 60 * 2 * (1500 / 1000.0 - 0.5) * 1.0;
    EXPECT_DOUBLE_EQ(evaluator.getLastPower(), expected);
    settle();
    const Strings lines = m_lines.take();
    ASSERT_FALSE(lines.empty());
    // Compares "152=" and the first four characters of the value, "125.", so the decimals and the
    // way the float is printed do not matter.
    EXPECT_EQ(lines.back().substr(0, 8), "152=" + std::to_string(static_cast<float>(expected)).substr(0, 4));
}

}  // namespace
}  // namespace protecttest
