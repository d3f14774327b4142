// The sewing controller composed: its parts in order, its life cycle, the virtual-function steps, its parameter publishing and the facade operations that decide.
#include "SWC/CControlInputCB.h"
#include "SWC/CSWCHelper.h"
#include "SWC/CSewingController.h"
#include "SWC/CSwcLMSUpdater.h"
#include "SWC/CSewingControllerCB.h"
#include "SWC/CSewingControllerMGR.h"
#include "SWC/CStateOutputCB.h"
#include "SWC/CStitchManager.h"
#include "SWC/CSwcMainDriveComposition.h"
#include "SWC/CSwcAxisServer.h"
#include "SWC/CSwcAxisZRG.h"
#include "SWC/CSwcClockGenerator.h"
#include "SWC/CSwcConditionItemStateChangedSender.h"
#include "SWC/CSwcCoordDistributor.h"
#include "SWC/CSwcMode.h"
#include "SWC/CSwcMsgParameterChangedQueue.h"
#include "SWC/CSwcSewingWorkerDualLayerCoords.h"
#include "SWC/CSwcVirtualFunctionSteps.h"
#include "SWC/ControllerParts.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USP/CUspDualLayeredCommand.h"

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "USPI/IUniversalSewingProcessorMGR.h"
#include "support/CTextPersistence.h"
#include "support/FileBytes.h"
#include "support/MessageThreadsFixture.h"

#include "CLockedTraceRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr std::int32_t kPatternBreakId = 107;      // SEW_PATTERN_TEMPORARY_BREAK_AT_END
constexpr std::int32_t kSegmentChangeId = 20;      // SEW_SEGMENT_CHANGE
constexpr std::int32_t kReverseIterationId = 561;  // SEW_TEMPORARY_REVERSE_ITERATION
// The two parameter ids CListener subscribes to. The queue test queues the high one first and
// still expects the low one to be heard first, so their relative size matters.
constexpr std::int32_t kLowId = 196;
constexpr std::int32_t kHighId = 215;

// What the parts, the processor and the key-code handler were asked, in order.
class CCallLog {
public:
    void add(std::string line)
    {
        // The listener writes on its own thread while the test reads on another, hence the lock
        // around each access to the lines.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(std::move(line));
    }
    // Hands over the lines and leaves the log empty, so a following take() sees just the calls
    // made since this one. Tests call it without using the result to drop the lines of the set-up.
    Lines take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Lines lines;
        lines.swap(m_lines);
        return lines;
    }
    // Counts lines equal to the whole text, not those containing it, and keeps the log as it is.
    std::size_t count(const std::string& line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<std::size_t>(std::count(m_lines.begin(), m_lines.end(), line));
    }

private:
    // Guards m_lines; add, take and count hold it for their whole body.
    std::mutex m_mutex;
    Lines m_lines;
};

// The processor with a few operations watched and some parameters of the
// combination given by the test.
class CWatchedProcessor : public USP::CUniversalSewingProcessor {
public:
    // Keeps a reference, so the log has to outlive the processor. The fixture ensures this by
    // declaring m_log before m_processor.
    explicit CWatchedProcessor(CCallLog& log) : m_log(log) {}
    void registerErrorHandler(USPI::IErrorHandler* handler) override
    {
        // Tells a registration from a deregistration by the null pointer, then passes it on so
        // that the real processor still holds the handler.
        m_log.add(handler == nullptr ? "processor.errorHandler null" : "processor.errorHandler");
        USP::CUniversalSewingProcessor::registerErrorHandler(handler);
    }
    bool rebuildCommandListAtActualPosition() override
    {
        // Records the call and reports success without running the real rebuild, which would need
        // a loaded combination to mean anything.
        m_log.add("processor.rebuildAtActualPosition");
        return true;
    }
    bool isCombinationEmpty() override { return m_empty; }
    PARI::CParameterRef getControlLinkParameter(std::int32_t paramId, std::int32_t /*pattern*/,
                                                std::int32_t /*segment*/, std::int32_t /*action*/) override
    {
        // The lookup goes by the id alone; pattern, segment and action make no difference. An id
        // that is not in the map gives an empty reference, as for a parameter that is not there.
        const auto found = m_parameters.find(paramId);
        return found == m_parameters.end() ? PARI::CParameterRef() : found->second;
    }

    // Starts as true, so a test that wants the start enabled has to set it to false before it
    // activates the combination.
    bool m_empty{true};
    std::map<std::int32_t, PARI::CParameterRef> m_parameters;

private:
    CCallLog& m_log;
};

// Hands the controller the fixture's processor without owning it. Creating a further one is
// answered with null, so a test has exactly one processor to watch.
class CWatchedProcessorMGR : public USPI::IUniversalSewingProcessorMGR {
public:
    explicit CWatchedProcessorMGR(USPI::IUniversalSewingProcessor* processor) : m_processor(processor) {}
    USPI::IUniversalSewingProcessor* getUniversalSewingProcessor() override { return m_processor; }
    USPI::IUniversalSewingProcessor* createUniversalSewingProcessor() override { return nullptr; }

private:
    USPI::IUniversalSewingProcessor* m_processor;
};

// Which start term fails, by its part.
enum class EFailing { None, Starter, Worker, MainDrive, LmsSensor, FunctionChains, Client };

// Passed by value into each watched part. The log stays shared through the reference, but the
// failing term is a copy, so changing the factory's m_failing has no effect on parts that already
// exist.
struct SWatch {
    CCallLog& log;
    EFailing failing;
};

// The start is replaced and not extended: the base's startBehavior does not run, and the answer
// depends solely on the chosen failing term.
class CWatchedStarter : public SWC::CSwcCombinationStarter {
public:
    CWatchedStarter(SWatch watch, SWC::ISewingController* controller, OMThread* thread)
        : CSwcCombinationStarter(controller, thread), m_watch(watch)
    {
    }
    bool startBehavior() override
    {
        m_watch.log.add("starter.start");
        return m_watch.failing != EFailing::Starter;
    }
    // Writes the kind into the line, which is how the callback test tells a pattern restart (1)
    // from a combination restart (0).
    void restartCombination(std::int32_t kind) override { m_watch.log.add("starter.restart " + std::to_string(kind)); }

private:
    SWatch m_watch;
};

// Derives from the dual-layer worker, so the construction test's cast to that strategy succeeds on
// the watched part too.
class CWatchedWorker : public SWC::CSwcSewingWorkerDualLayerCoords {
public:
    CWatchedWorker(SWatch watch, const SWC::CSwcConfiguration* configuration, SWC::ISewingController* controller,
                   OMThread* thread)
        : CSwcSewingWorkerDualLayerCoords(configuration, controller, thread), m_watch(watch)
    {
    }
    // The base's initialisation is left out, so neither distributor nor clock is started by the
    // controller's own worker. SwcSewingWorkerTest makes an unwatched worker to test that step.
    bool doInitBehaviors() override
    {
        m_watch.log.add("worker.start");
        return m_watch.failing != EFailing::Worker;
    }
    bool rebuildCommandList() override
    {
        m_watch.log.add("worker.rebuildCommandList");
        return true;
    }
    void handleRestartSegment(std::int32_t index) override
    {
        // The index is logged as given; initCombination is expected to pass -1.
        m_watch.log.add("worker.restartSegment " + std::to_string(index));
    }
    void doRestartActuations() override { m_watch.log.add("worker.restartActuations"); }

private:
    SWatch m_watch;
};

// Replaces the start, the voter registration and the releases by log lines, while the start and
// stop reports stay those of the base.
class CWatchedMainDrive : public SWC::CSwcMainDriveComposition {
public:
    CWatchedMainDrive(SWatch watch, SWC::ISewingController* controller)
        : CSwcMainDriveComposition(controller), m_watch(watch)
    {
    }
    bool doInitBehaviors() override
    {
        m_watch.log.add("mainDrive.start");
        return m_watch.failing != EFailing::MainDrive;
    }
    void doDisableStart() override { m_watch.log.add("mainDrive.disableStart"); }
    void doEnableStart() override { m_watch.log.add("mainDrive.enableStart"); }
    void doRegisterImmediatelyBeforeStart() override { m_watch.log.add("mainDrive.registerVoter"); }
    // The release lines carry a prefix of their own, without the part's name. The break-command
    // test compares them in sequence with the chains' line.
    void doReleaseStopPositionReached() override { m_watch.log.add("release stopPosition"); }
    void doReleaseBreakAtPreselected() override { m_watch.log.add("release preselected"); }
    void doReleaseBreakAtTop() override { m_watch.log.add("release top"); }
    void doReleaseBreakAtBottom() override { m_watch.log.add("release bottom"); }
    void doReleaseCancelFading() override { m_watch.log.add("release cancelFading"); }
    void doReleaseStartFading() override { m_watch.log.add("release startFading"); }
    // Sets the inherited flag directly, so a test can have a running machine without the start
    // report and the calls that report sets off.
    void setRunning(bool running) { m_running = running; }

private:
    SWatch m_watch;
};

class CWatchedLmsSensor : public SWC::CSwcLMSSensorCB {
public:
    CWatchedLmsSensor(SWatch watch, SWC::ISewingController* controller, OMThread* thread)
        : CSwcLMSSensorCB(controller, thread), m_watch(watch)
    {
    }
    bool startBehavior() override
    {
        m_watch.log.add("lms.start");
        return m_watch.failing != EFailing::LmsSensor;
    }
    // Receives whole sensor counts, so the logged number shows the result of the controller's
    // conversion from millimetres, including its truncation.
    void setValue(std::int32_t counts) override { m_watch.log.add("lms.setValue " + std::to_string(counts)); }

private:
    SWatch m_watch;
};

class CWatchedChains : public SWC::CSwcFunctionChainController {
public:
    CWatchedChains(SWatch watch, SWC::ISewingController* controller)
        : CSwcFunctionChainController(controller), m_watch(watch)
    {
    }
    bool startChains() override
    {
        m_watch.log.add("chains.start");
        return m_watch.failing != EFailing::FunctionChains;
    }
    // Logged between the release and the fading call, so the break-command test can check that the
    // chains hear of the stop position in that place.
    void notifyStopPositionReached() override { m_watch.log.add("chains.stopPositionReached"); }

private:
    SWatch m_watch;
};

// Keeps the bus out of these tests: the overridden operations write a line and do nothing else, so
// enabling, disabling and disconnecting can be checked by their order.
class CWatchedClient : public SWC::CSwcMsgBusClient {
public:
    CWatchedClient(SWatch watch, SWC::ISewingController* controller, OMThread* thread)
        : CSwcMsgBusClient(controller, thread), m_watch(watch)
    {
    }
    bool startBehavior() override
    {
        m_watch.log.add("client.start");
        return m_watch.failing != EFailing::Client;
    }
    void forceNotification(std::int32_t value) override { m_watch.log.add("client.force " + std::to_string(value)); }
    void disconnect() override { m_watch.log.add("client.disconnect"); }
    void stitchSnapshotPending() override { m_watch.log.add("client.snapshotPending"); }
    void disableNotification() override { m_watch.log.add("client.disableNotification"); }
    void enableNotification() override { m_watch.log.add("client.enableNotification"); }
    // What the controller sees of the machine while it handles the start and the stop.
    void disableSnapshot() override { m_watch.log.add(runningText("client.disableSnapshot")); }
    // The running state goes into the line because the order matters: at a stop the controller
    // must already report the machine as standing when the snapshot is enabled again.
    void enableSnapshot() override { m_watch.log.add(runningText("client.enableSnapshot")); }
    std::string runningText(const char* call) const
    {
        // Asks the controller at the moment of the call, not when the log is read. A flag switched
        // too late therefore appears as the wrong word, for example "client.disableSnapshot
        // standing" at a start.
        return std::string(call) + (m_controller->isMachineRunning() ? " running" : " standing");
    }

private:
    SWatch m_watch;
};

// Stands in for the key-code handler and notes the function number of each registration. The
// callback itself is not kept, so no key event can come back through it.
class CWatchedKeys : public SWC::ISwcVirtualFunctionKeys {
public:
    explicit CWatchedKeys(CCallLog& log) : m_log(log) {}
    bool registerVirtualFunctionCB(std::int32_t function, VFM::IVirtualFunctionCB* /*callback*/) override
    {
        m_log.add("keys.register " + std::to_string(function));
        // A registration is reported as successful whatever the number, so a refused virtual
        // function in these tests has its cause in the controller's steps.
        return true;
    }
    void unregisterVirtualFunctionCB(VFM::IVirtualFunctionCB* /*callback*/) override { m_log.add("keys.unregister"); }

private:
    CCallLog& m_log;
};

// Gives the controller watched parts in place of the regular ones. The creating functions return
// plain pointers from new, and the factory itself deletes none of them.
class CWatchedFactory : public SWC::CSwcPartFactory {
public:
    CWatchedFactory(CCallLog& log, USPI::IUniversalSewingProcessorMGR* processors)
        : m_log(log), m_processors(processors)
    {
    }
    USPI::IUniversalSewingProcessorMGR* getProcessorManager() override { return m_processors; }
    SWC::CSwcCombinationStarter* createCombinationStarter(SWC::ISewingController* controller, OMThread* thread) override
    {
        return new CWatchedStarter(watch(), controller, thread);
    }
    SWC::CSwcSewingWorker* createSewingWorker(const SWC::CSwcConfiguration* configuration,
                                              SWC::ISewingController* controller, OMThread* thread) override
    {
        return new CWatchedWorker(watch(), configuration, controller, thread);
    }
    SWC::CSwcMainDrive* createMainDrive(SWC::ISewingController* controller) override
    {
        // Remembered so that tests can set the running flag and send reports. A second controller
        // made with the same factory replaces the pointer with its own main drive.
        m_mainDrive = new CWatchedMainDrive(watch(), controller);
        return m_mainDrive;
    }
    SWC::CSwcLMSSensorCB* createLmsSensorCB(SWC::ISewingController* controller, OMThread* thread) override
    {
        return new CWatchedLmsSensor(watch(), controller, thread);
    }
    SWC::CSwcFunctionChainController* createFunctionChainController(SWC::ISewingController* controller) override
    {
        return new CWatchedChains(watch(), controller);
    }
    SWC::CSwcMsgBusClient* createMsgBusClient(SWC::ISewingController* controller, OMThread* thread) override
    {
        return new CWatchedClient(watch(), controller, thread);
    }
    SWC::ISwcVirtualFunctionKeys* createKeyCodeHandler(OMThread* /*thread*/) override
    {
        // The handler gets the log alone, since registering a key is not one of the start terms
        // that can be made to fail.
        return new CWatchedKeys(m_log);
    }

    // Read while the parts are being created, so it must be set before makeController().
    EFailing m_failing{EFailing::None};
    CWatchedMainDrive* m_mainDrive{nullptr};

private:
    // Builds a new watch for each part from the current m_failing.
    SWatch watch() { return SWatch{m_log, m_failing}; }

    CCallLog& m_log;
    USPI::IUniversalSewingProcessorMGR* m_processors;
};

class CWatchedStitchManager : public SWC::CStitchManager {
public:
    CWatchedStitchManager(CCallLog& log, OMThread* thread) : CStitchManager(thread), m_log(log) {}
    // Records the value handed over at the start, which lets the start-vote test check that the 7
    // it votes with arrives unchanged and between the two notification calls.
    void startSewing(std::int32_t value) override { m_log.add("stitchManager.startSewing " + std::to_string(value)); }

private:
    CCallLog& m_log;
};

// Hears the broadcasts of two ids and the condition item.
class CListener : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                  public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedReceiver {
public:
    CListener()
    {
        // Runs on the listener's thread, where the fixture makes the object. Ids not switched on
        // here do not reach the log, so the checks see the two chosen parameters and the condition
        // item.
        setListening(kLowId, true);
        setListening(kHighId, true);
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        // std::to_string writes a float with six decimals, so id 196 with the value 2 becomes
        // "196=2.000000". The expected lines depend on that form.
        m_log.add(std::to_string(parameter->getId()) + "=" + std::to_string(parameter->getValue()->getFloat()));
    }
    void onMsgCCVConditionItemStateChanged(const CCVI::CMsgCCVConditionItemStateChanged& message) override
    {
        m_log.add(std::string("item ") + (message.isFulFilled() ? "1" : "0"));
    }
    Lines take() { return m_log.take(); }

private:
    // Separate from the fixture's log, so received messages do not mix with the calls made to the
    // parts.
    CCallLog m_log;
};

PARI::CParameterRef makeParameter(std::int32_t id, float value)
{
    // The id is narrowed to 16 bits, so it has to lie between 0 and 65535 to be kept; 196 and 215
    // do.
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

// The controller on its thread "SWC" with watched parts and processor.
class SwcControllerTest : public testsupport::MessageThreadsFixture {
protected:
    // The processor takes m_log and the manager takes the processor's address, which is why the
    // members are declared in the order log, processor, manager.
    SwcControllerTest() : MessageThreadsFixture(m_trace), m_processor(m_log), m_processors(&m_processor) {}

    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // These three states are static and would survive from one test to the next. A condition
        // item last sent as true, for instance, could keep the next test's first true from being
        // sent.
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
        SWC::CSwcConditionItemStateChangedSender::resetLastSent();
        SWC::CSwcVirtualFunctionSteps::resetActivations();
        m_thread = makeOwnerThread("SWC", 13);
        m_listenerThread = makeOwnerThread("Listener", 14);
        m_listener = makeOn<CListener>(m_listenerThread);
        // Made before any controller, because makeController() passes its plain pointer on.
        m_stitchManager = makeOn<CWatchedStitchManager>(m_thread, m_log, m_thread);
    }
    void TearDown() override
    {
        // The controller goes first, since it was given the stitch manager's pointer. Each object
        // is destroyed on the thread it was made on. An empty pointer is allowed, as tests may
        // already have destroyed the controller.
        destroyOn(m_thread, m_controller);
        destroyOn(m_thread, m_stitchManager);
        destroyOn(m_listenerThread, m_listener);
        // The helper still refers to m_processor, which ends with this fixture, so the static
        // pointer is cleared.
        SWC::CSWCHelper::setProcessor(nullptr);
        SWC::CSwcVirtualFunctionSteps::resetActivations();
        // Some tests raise the channel to Info; the level outlives the fixture and is put back for
        // the tests that follow.
        TCSI::Channel::SWC.setCurrentLevel(TCSI::kWarning);
        MessageThreadsFixture::TearDown();
    }

    void makeController()
    {
        // Construction runs on the thread "SWC" and already creates the parts. Anything meant to
        // influence them, such as the failing term or the trace level, has to be set beforehand.
        // Tests may call this again after destroying the previous controller.
        m_controller =
            makeOn<SWC::CSewingController>(m_thread, "SWC", m_stitchManager.get(), &m_manager, m_thread, &m_factory);
    }
    // Tests capture locals by reference and read them on the next line, which relies on the work
    // being finished when this returns.
    void run(const std::function<void()>& work) { runOn(m_thread, work); }
    SWC::CSewingController& controller() { return *m_controller; }

    paramstest::CLockedTraceRecorder m_trace;
    CCallLog m_log;
    CWatchedProcessor m_processor;
    CWatchedProcessorMGR m_processors;
    // Initialised from m_log and m_processors, so it has to stay below both in the declaration
    // order.
    CWatchedFactory m_factory{m_log, &m_processors};
    SWC::CSewingControllerMGR m_manager;
    OMThread* m_thread{nullptr};
    OMThread* m_listenerThread{nullptr};
    std::unique_ptr<CListener> m_listener;
    std::unique_ptr<CWatchedStitchManager> m_stitchManager;
    // Released through destroyOn in the tests or in TearDown, so that the destructor runs on the
    // owning thread and not on the test's.
    std::unique_ptr<SWC::CSewingController> m_controller;
};

// Other tests reach parts by their index, so the order checked here is also what they rest on.
TEST_F(SwcControllerTest, construction_buildsThePartsInOrder_logsTheBanners_andVotesInTheStart)
{
    // Set before the controller is made, because the banners are written at Info level during
    // construction.
    TCSI::Channel::SWC.setCurrentLevel(TCSI::kInfo);
    makeController();
    const std::vector<SWC::ASwcObject*>& parts = controller().getParts();
    // Stops the test on a different count, as the fixed indices below would otherwise read past
    // the end.
    ASSERT_EQ(parts.size(), 11U);
    EXPECT_NE(dynamic_cast<SWC::CSwcCombinationStarter*>(parts[0]), nullptr);
    EXPECT_NE(dynamic_cast<SWC::CSwcSewingWorkerDualLayerCoords*>(parts[1]), nullptr);
    EXPECT_NE(dynamic_cast<SWC::CSwcMainDriveComposition*>(parts[2]), nullptr);
    EXPECT_NE(dynamic_cast<SWC::CSwcNeedlePositionXObserver*>(parts[3]), nullptr);
    EXPECT_NE(dynamic_cast<SWC::CSwcLMSSensorCB*>(parts[4]), nullptr);
    EXPECT_NE(dynamic_cast<SWC::CStateOutputCB*>(parts[5]), nullptr);
    EXPECT_NE(dynamic_cast<SWC::CControlInputCB*>(parts[6]), nullptr);
    EXPECT_NE(dynamic_cast<SWC::CSwcFunctionChainController*>(parts[7]), nullptr);
    EXPECT_NE(dynamic_cast<SWC::CSwcOperations*>(parts[8]), nullptr);
    EXPECT_NE(dynamic_cast<SWC::CSwcMsgBusClient*>(parts[9]), nullptr);
    EXPECT_NE(dynamic_cast<SWC::CSwcStitchSnapShot*>(parts[10]), nullptr);

    const std::string stars = " " + std::string(68, '*');
    std::vector<std::string> banner;
    // The text is cut after its first blank. Should a line have no blank, find answers npos, npos
    // + 1 wraps to 0 and the line is kept whole.
    for (const paramstest::SRecordedLine& line : m_trace.getLines()) {
        // After the time stamp and its blank.
        const std::string text = line.text.substr(line.text.find(' ') + 1);
        // rfind with position 0 can match at the very beginning alone, so it is a prefix test: " *
        // Strategy" passes, while a line with an asterisk further on does not.
        if (line.channelId == TCSI::Channel::SWC.getId() && line.level == TCSI::kInfo &&
            (text == stars || text.rfind(" *", 0) == 0)) {
            banner.push_back(text);
        }
    }
    // Two banners follow each other, so the closing stars of the first stand directly before the
    // opening stars of the second. The first names no loader after "loaded by ", the second names
    // PreInitialization.
    EXPECT_EQ(banner,
              (Lines{stars, " *", " * Strategy \"SewingWorkerDualLayerCoords\"  loaded by ", " *", stars, stars, " *",
                     " * Strategy \"MainDriveComposition\"          loaded by PreInitialization", " *", stars}));
    EXPECT_TRUE(controller().isImmediatelyBeforeStartRegistered());
    EXPECT_EQ(m_log.count("mainDrive.registerVoter"), 1U);
    // The processor must already know the controller's callback after construction, before
    // initialize() has been called.
    EXPECT_EQ(m_processor.getUserCallbackHolder().getItsIUniversalSewingProcessorUserCB(),
              controller().getProcessorCallback());
    EXPECT_EQ(SWC::CSWCHelper::getProcessor(), &m_processor);
    // No configuration has been read at this point, so this is the default period of the
    // configuration object.
    EXPECT_EQ(controller().getParameterQueue()->getPeriod(), 333);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(SwcControllerTest, lengthUpdater_isMadeByTheFirstController_andOnlyItsDestructionDeletesIt)
{
    makeController();
    // findInstance looks without creating, which is why it can answer null at the end of the test.
    SWC::CSwcLMSUpdater* const updater = SWC::CSwcLMSUpdater::findInstance();
    ASSERT_NE(updater, nullptr);
    auto second =
        makeOn<SWC::CSewingController>(m_thread, "SWC2", m_stitchManager.get(), &m_manager, m_thread, &m_factory);
    // The second controller takes over the existing updater and does not replace it.
    EXPECT_EQ(SWC::CSwcLMSUpdater::findInstance(), updater);
    destroyOn(m_thread, second);
    EXPECT_EQ(SWC::CSwcLMSUpdater::findInstance(), updater) << "the first controller still uses it";
    // Ends the controller that made the updater; the null below shows that it went with its maker.
    destroyOn(m_thread, m_controller);
    EXPECT_EQ(SWC::CSwcLMSUpdater::findInstance(), nullptr);
    EXPECT_TRUE(assertions().empty());
}

// The axes are shared: whichever controller goes first, the other keeps the
// same server with its roles, and the last one to go destroys it.
TEST_F(SwcControllerTest, axisServer_outlivesEveryControllerButTheLast_inEitherOrder)
{
    // Both orders run in one test. By the end of each round both controllers are destroyed and
    // m_controller is empty, so the next round can make it again.
    for (const bool firstGoesFirst : {true, false}) {
        SCOPED_TRACE(firstGoesFirst ? "first made, first destroyed" : "first made, last destroyed");
        // Removes a server left by earlier work, so the instance compared below belongs to this
        // round.
        run([] { SWC::CSwcAxisServer::destroyInstance(); });
        makeController();
        auto second =
            makeOn<SWC::CSewingController>(m_thread, "SWC2", m_stitchManager.get(), &m_manager, m_thread, &m_factory);
        SWC::CSwcAxisServer* server = nullptr;
        run([&server] {
            // The ZRG roles serve as a mark: a server destroyed and made anew in between would not
            // have them, even if it came to lie at the same address.
            server = &SWC::CSwcAxisServer::getInstance();
            server->assignZRGRoles();
        });
        if (firstGoesFirst) {
            destroyOn(m_thread, m_controller);
        } else {
            destroyOn(m_thread, second);
        }
        run([server] {
            // An ASSERT inside a lambda leaves the lambda and not the test; here it keeps the next
            // line from using a server that is gone.
            ASSERT_EQ(SWC::CSwcAxisServer::findInstance(), server);
            // The cast brings both pointers to the logical-axis type, so the comparison is of the
            // same base object.
            EXPECT_EQ(server->getRelativeY(), static_cast<SWC::CSwcLogicalAxis*>(server->getZRG()));
        });
        // The conditional names one of the two owners itself, not a copy: the second controller if
        // the first has gone, otherwise the first.
        destroyOn(m_thread, firstGoesFirst ? second : m_controller);
        EXPECT_EQ(SWC::CSwcAxisServer::findInstance(), nullptr);
    }
    EXPECT_TRUE(assertions().empty());
}

// Guards against combining the start terms with a short-circuiting and: a failing starter must not
// keep the worker, the main drive or the client from being started.
TEST_F(SwcControllerTest, initialize_oneFailingTermAnswersFalse_andEveryTermIsCalled)
{
    const EFailing cases[] = {EFailing::None,      EFailing::Starter,        EFailing::Worker, EFailing::MainDrive,
                              EFailing::LmsSensor, EFailing::FunctionChains, EFailing::Client};
    for (const EFailing failing : cases) {
        SCOPED_TRACE(static_cast<int>(failing));
        // The activations are static. Clearing them makes the isActive check below speak for this
        // round's initialize() and not for the one before.
        SWC::CSwcVirtualFunctionSteps::resetActivations();
        m_factory.m_failing = failing;
        makeController();
        // Drops the lines of the construction, such as the voter registration, so the comparison
        // below begins with the first start term.
        m_log.take();
        bool initialized = false;
        run([&] { initialized = controller().initialize(); });
        // The first case, with no failing term, expects true; the six others expect false although
        // their call sequence is the same.
        EXPECT_EQ(initialized, failing == EFailing::None);
        // The start is disabled and the securing chain's handler (42) registered.
        EXPECT_EQ(m_log.take(), (Lines{"starter.start", "worker.start", "mainDrive.start", "lms.start", "chains.start",
                                       "client.start", "mainDrive.disableStart", "keys.register 42"}));
        EXPECT_TRUE(
            SWC::CSwcVirtualFunctionSteps::isActive(SWC::CSwcVirtualFunctionSteps::EStep::FunctionChainSecuring));
        destroyOn(m_thread, m_controller);
        // Destroying the controller takes its callback back from the key-code handler, and that is
        // the one call it makes to the watched objects.
        EXPECT_EQ(m_log.take(), Lines{"keys.unregister"});
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(SwcControllerTest, virtualFunctions_patternBreakInARegulatorModeWaitsForTheRegularMode)
{
    makeController();
    run([&] { controller().initialize(); });
    // Enters a regulator mode first, because the answer to the pattern break depends on the mode
    // that was prepared last.
    run([&] { controller().prepareZRGSewingMode(); });
    m_log.take();
    bool answer = false;
    run([&] { answer = controller().activateVirtualFunction(kPatternBreakId, true); });
    // The function counts as handled although no key is registered and the step stays inactive, so
    // the answer alone does not tell a caller whether the step was taken.
    EXPECT_TRUE(answer);
    EXPECT_EQ(m_log.take(), Lines{});
    EXPECT_FALSE(
        SWC::CSwcVirtualFunctionSteps::isActive(SWC::CSwcVirtualFunctionSteps::EStep::PatternTemporaryBreakAtEnd));

    // After the change to the regular mode the same request registers handler 12. The log is
    // emptied in between, so the line belongs to the request and not to the mode change.
    run([&] { controller().prepareSewingMode(); });
    m_log.take();
    run([&] { answer = controller().activateVirtualFunction(kPatternBreakId, true); });
    EXPECT_TRUE(answer);
    EXPECT_EQ(m_log.take(), Lines{"keys.register 12"});
}

TEST_F(SwcControllerTest, virtualFunctions_reverseSteppingIsRefused_anActiveStepRegistersNothingTwice)
{
    makeController();
    run([&] { controller().initialize(); });
    m_log.take();
    // Starts as true so that the expected false must have been written by the call; the two others
    // start as false for the same reason.
    bool reverseStepping = true;
    bool first = false;
    bool second = false;
    run([&] {
        reverseStepping = controller().activateVirtualFunction(kReverseIterationId, true);
        first = controller().activateVirtualFunction(kSegmentChangeId, true);
        second = controller().activateVirtualFunction(kSegmentChangeId, true);
    });
    EXPECT_FALSE(reverseStepping);
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    // Both requests for the segment change answer true, yet one registration is logged: an already
    // active step is accepted without asking the handler again.
    EXPECT_EQ(m_log.take(), Lines{"keys.register 1"});
}

TEST_F(SwcControllerTest, modePreparation_onlyTheFirstRegistersTheErrorHandler)
{
    makeController();
    run([&] { controller().initialize(); });
    m_log.take();
    // The first preparation after initialize() registers the error handler, clears the pending
    // flag and registers the callbacks.
    run([&] { controller().prepareSewingMode(); });
    EXPECT_EQ(m_log.count("processor.errorHandler"), 1U);
    EXPECT_FALSE(controller().isFirstPreparationPending());
    EXPECT_TRUE(controller().areCallbacksRegistered());
    m_log.take();
    // Two further mode changes, to a regulator mode and back, must not register the handler again.
    // The log was emptied just before, so the expected count is 0.
    run([&] {
        controller().prepareZRGFreeHandSewingMode();
        controller().prepareSewingMode();
    });
    EXPECT_EQ(m_log.count("processor.errorHandler"), 0U);
    // Leaving the mode takes the callbacks back, so the registered state follows the mode and not
    // the life of the controller.
    run([&] { EXPECT_TRUE(controller().leaveSewingMode()); });
    EXPECT_FALSE(controller().areCallbacksRegistered());
}

TEST_F(SwcControllerTest, queue_oneIdThreeTimesIsOneMessage_anEmptyPeriodWritesNothing_stoppedIdsComeAfterTheRestart)
{
    TCSI::Channel::SWC.setCurrentLevel(TCSI::kInfo);
    makeController();
    run([&] {
        // The high id is queued first and again last. Its later value 3 replaces the 1, and the
        // low id is still published first, so neither the queueing order nor the older value is
        // visible outside.
        controller().queueParameterChanged(makeParameter(kHighId, 1.0F));
        controller().queueParameterChanged(makeParameter(kLowId, 2.0F));
        controller().queueParameterChanged(makeParameter(kHighId, 3.0F));
    });
    // Just beyond the period of 333, so exactly one publication falls into the step.
    advance(340);
    EXPECT_EQ(m_listener->take(), (Lines{"196=2.000000", "215=3.000000"}));
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::SWC, TCSI::kInfo, "parameter queue published with 2 elements"), 1U);
    advance(340);
    EXPECT_EQ(m_listener->take(), Lines{});
    // The count runs over the whole trace, and the shorter text fits a publication of whatever
    // size. A 1 here therefore means that the second, empty period added no line.
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::SWC, TCSI::kInfo, "parameter queue published with"), 1U);

    run([&] {
        // A parameter queued while publishing is stopped is kept, not refused.
        controller().stopParameterPublishing();
        controller().queueParameterChanged(makeParameter(kLowId, 5.0F));
    });
    // Three periods of 333 make 999, so a queue that was still running would have published by
    // now.
    advance(1000);
    EXPECT_EQ(m_listener->take(), Lines{});
    run([&] { controller().restartParameterPublishing(); });
    // One period after the restart the value held back arrives.
    advance(340);
    EXPECT_EQ(m_listener->take(), Lines{"196=5.000000"});
}

TEST_F(SwcControllerTest, readConfiguration_aStoredPeriodOf100Applies_andTheDragAndDropSizeIsInMicrometres)
{
    testsupport::CTextPersistence& persistence = testsupport::CTextPersistence::instance();
    // Installing a manager asks for the system manager, which this test does not have.
    clearAssertions();
    std::string text = testsupport::readFile(std::string(VXK_DATA_DIR) + "/config.zip/SWC::CSwcConfiguration1.xml");
    // The shipped text has no blank before the closing tag, unlike the form the program writes. If
    // the pattern did not match, the period would stay at 333 and the check for 100 below would
    // fail.
    text = std::regex_replace(text, std::regex("<NotificationTimeOutMsgParameterChangedQueue>333<"),
                              "<NotificationTimeOutMsgParameterChangedQueue>100<");
    text = std::regex_replace(text, std::regex("<DragAndDropRegularSize>10.0<"), "<DragAndDropRegularSize>2.5<");
    // Has to be stored before readConfiguration() is called, which is the step that loads it.
    persistence.set("SWC::CSwcConfiguration", text);
    makeController();
    bool configured = false;
    run([&] { configured = controller().readConfiguration(); });
    EXPECT_TRUE(configured);
    EXPECT_EQ(controller().getParameterQueue()->getPeriod(), 100);
    run([&] { controller().queueParameterChanged(makeParameter(kLowId, 6.0F)); });
    // Exactly one period of the stored length; with the default of 333 nothing would have been
    // published yet.
    advance(100);
    EXPECT_EQ(m_listener->take(), Lines{"196=6.000000"});

    std::int32_t micrometres = 0;
    // The configuration holds millimetres and the callback answers micrometres: 2.5 times 1000
    // gives 2500.
    run([&] { EXPECT_TRUE(controller().getProcessorCallback()->getDragAndDropRegularSize(micrometres)); });
    EXPECT_EQ(micrometres, 2500);
    // The public set "SWC" is not stored here: an Error line, and the step goes on.
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::SWC, TCSI::kError, "Failed to load the parameter set \"SWC\""), 1U);
}

TEST_F(SwcControllerTest, conditionItem_trueTwiceSendsOnce_thenFalseAgain)
{
    makeController();
    const auto set = [&](bool suitable) {
        // The message's tables are emptied before each call, so the missing second "item 1" does
        // not depend on what they held from the first.
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
        run([&] { controller().setSuitableSewingCoordinates(suitable); });
    };
    set(true);
    set(true);
    set(false);
    EXPECT_EQ(m_listener->take(), (Lines{"item 1", "item 0"}));
}

TEST_F(SwcControllerTest, initCombination_whileRunningAnswersTrueAndLeavesTheWorkerAlone)
{
    makeController();
    // Sets the flag alone, without a start report, so no calls from a start get into the log.
    run([&] { m_factory.m_mainDrive->setRunning(true); });
    m_log.take();
    bool answer = false;
    run([&] { answer = controller().getProcessorCallback()->initCombination(); });
    // True although nothing was done: the processor is not told of a failure when the machine is
    // running, and the empty log shows that the request was passed over.
    EXPECT_TRUE(answer);
    EXPECT_EQ(m_log.take(), Lines{});

    run([&] {
        m_factory.m_mainDrive->setRunning(false);
        answer = controller().getProcessorCallback()->initCombination();
    });
    EXPECT_TRUE(answer);
    const Lines calls = m_log.take();
    // Counted and not compared as a whole, so other calls, and the order of these two, stay open.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "worker.restartSegment -1"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "worker.restartActuations"), 1);
}

TEST_F(SwcControllerTest, startVote_rightAfterALoadRebuildsAtTheActualPosition_laterTheWorkerRebuilds)
{
    makeController();
    m_log.take();
    run([&] {
        // The flag decides who rebuilds in the next vote: the processor at the actual position if
        // it is set, otherwise the worker.
        controller().setNewCombinationLoaded(true);
        controller().notifyImmediatelyBeforeStart(7);
    });
    // Notification is switched off before the rebuild and on again after the sewing start, so both
    // happen while the client is quiet.
    EXPECT_EQ(m_log.take(), (Lines{"client.disableNotification", "processor.rebuildAtActualPosition",
                                   "stitchManager.startSewing 7", "client.enableNotification"}));
    // The vote uses the flag up. Without that the second vote would again rebuild through the
    // processor.
    EXPECT_FALSE(controller().isNewCombinationLoaded());
    run([&] { controller().notifyImmediatelyBeforeStart(7); });
    EXPECT_EQ(m_log.take(), (Lines{"client.disableNotification", "worker.rebuildCommandList",
                                   "stitchManager.startSewing 7", "client.enableNotification"}));
}

TEST_F(SwcControllerTest, enableStart_anEmptyCombinationLeavesTheStartDisabled)
{
    makeController();
    m_log.take();
    // The watched processor reports an empty combination by default, so the activation must not
    // reach the main drive.
    run([&] { controller().getProcessorCallback()->combinationActivated(); });
    EXPECT_EQ(m_log.take(), Lines{});
    m_processor.m_empty = false;
    run([&] { controller().getProcessorCallback()->combinationActivated(); });
    EXPECT_EQ(m_log.take(), Lines{"mainDrive.enableStart"});
    // Clearing disables the start even though m_empty is still false, so this path does not depend
    // on the processor's answer.
    run([&] { controller().getProcessorCallback()->clearCombination(); });
    EXPECT_EQ(m_log.take(), Lines{"mainDrive.disableStart"});
}

TEST_F(SwcControllerTest, connectNotification_disconnectingForcesANotificationFirst)
{
    makeController();
    m_log.take();
    run([&] { controller().connectNotification(5, false); });
    // The order is the point: after the disconnect a forced notification would come too late. The
    // 5 is passed through unchanged.
    EXPECT_EQ(m_log.take(), (Lines{"client.force 5", "client.disconnect"}));
}

// The controller's snapshot tells its client when it gets work, once until
// it is sent, so the standing machine's period wakes for it.
TEST_F(SwcControllerTest, snapshotWork_isToldToTheClientOnceUntilTheSnapshotIsSent)
{
    makeController();
    m_log.take();
    run([&] {
        // Two reasons for a snapshot in a row, an invalidation and a request, must result in a
        // single wake-up.
        controller().getSwcStitchSnapShot()->invalidateSnapShot();
        controller().getSwcStitchSnapShot()->requestSnapShot();
    });
    EXPECT_EQ(m_log.take(), (Lines{"client.snapshotPending"}));
    run([&] {
        // The update sends the pending snapshot, and with that the next request counts as new work
        // and is reported again.
        controller().updateStitchSnapshot(-1, 1.0);
        controller().getSwcStitchSnapShot()->requestSnapShot();
    });
    EXPECT_EQ(m_log.take(), (Lines{"client.snapshotPending"}));
}

TEST_F(SwcControllerTest, handleBreakCommand_eachKindReachesItsRelease_fadingStartsFading_nullReleasesOnly)
{
    // One row of the table: the break kind and fading flag put into the command, the argument
    // passed beside it, and the calls expected in their order.
    struct SCase {
        std::int32_t kind;
        bool fading;
        bool fadingOnly;
        Lines calls;
    };
    // Kinds 0 to 3 have a release of their own. Kind 7 has none and falls to the cancelling of the
    // fading, which then appears twice: once for the kind and once as the usual end without
    // fading. With fadingOnly the release and the chains are skipped, so a command that is not
    // fading leads to no call.
    const std::vector<SCase> cases = {
        {0, false, false, {"release stopPosition", "chains.stopPositionReached", "release cancelFading"}},
        {1, false, false, {"release preselected", "chains.stopPositionReached", "release cancelFading"}},
        {2, false, false, {"release top", "chains.stopPositionReached", "release cancelFading"}},
        {3, false, false, {"release bottom", "chains.stopPositionReached", "release cancelFading"}},
        {7, false, false, {"release cancelFading", "chains.stopPositionReached", "release cancelFading"}},
        {2, true, false, {"release top", "chains.stopPositionReached", "release startFading"}},
        {2, true, true, {"release startFading"}},
        {2, false, true, {}},
    };
    makeController();
    m_log.take();
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.fading ? " fading" : "") + (c.fadingOnly ? " only" : ""));
        // A new command for each row, so neither kind nor fading flag is carried over from the row
        // before.
        USPI::RcUspDualLayeredCommandPtr command =
            USP::CUspDualLayeredCommand::create(1, 0.0, 0.0, 0.0, 0.0, 0.0, false);
        command->setBreakAtEnd(c.kind);
        command->setIsFading(c.fading);
        run([&] { controller().handleBreakCommand(command, c.fadingOnly); });
        EXPECT_EQ(m_log.take(), c.calls);
    }
    // An empty command pointer is accepted and leads to no call to a watched part.
    run([&] { controller().handleBreakCommand(USPI::RcUspDualLayeredCommandPtr(), false); });
    EXPECT_EQ(m_log.take(), Lines{});
}

TEST_F(SwcControllerTest, callbacks_restartPatternAsksTheStarterForKind1_restartCombinationForKind0)
{
    makeController();
    m_log.take();
    run([&] {
        controller().getProcessorCallback()->restartPattern();
        controller().getProcessorCallback()->restartCombination();
    });
    EXPECT_EQ(m_log.take(), (Lines{"starter.restart 1", "starter.restart 0"}));
}

TEST_F(SwcControllerTest, callbacks_publishParameterGoesIntoTheQueue)
{
    makeController();
    run([&] { controller().getProcessorCallback()->publishParameter(makeParameter(kHighId, 8.0F)); });
    // Read before time advances: the parameter waits in the queue and is not sent from within the
    // callback.
    EXPECT_EQ(controller().getParameterQueue()->getPendingCount(), 1U);
    advance(340);
    EXPECT_EQ(m_listener->take(), Lines{"215=8.000000"});
}

TEST_F(SwcControllerTest, observers_handTheProcessorsEventsToTheRegistry_anExitPublishesTheIdWithoutValue)
{
    makeController();
    run([&] { controller().initialize(); });
    // The indices are those fixed by the construction test. The cast is needed because the part
    // list holds base pointers, and it gives null if the order has changed.
    auto* stateOutputs = dynamic_cast<SWC::CStateOutputCB*>(controller().getParts()[5]);
    auto* controlInputs = dynamic_cast<SWC::CControlInputCB*>(controller().getParts()[6]);
    ASSERT_NE(stateOutputs, nullptr);
    ASSERT_NE(controlInputs, nullptr);
    // Both observers must work on the controller's own operations object; with another one their
    // events would not end up in the queue examined below.
    EXPECT_EQ(controlInputs->getOperations(), controller().getOperations());
    EXPECT_EQ(stateOutputs->getOperations(), controller().getOperations());
    SWC::CSwcMsgParameterChangedQueue* queue = controller().getParameterQueue();
    ASSERT_NE(queue, nullptr);
    std::size_t before = 0;
    std::size_t afterExits = 0;
    run([&] {
        // Initialising may already have queued something, so the test compares the increase and
        // not the absolute number.
        before = queue->getPendingCount();
        controlInputs->onCLExitScope(11);
        stateOutputs->onCLExitScope(12);
        // Taken within the same piece of work as the exits, so the thread cannot publish and empty
        // the queue between the two counts.
        afterExits = queue->getPendingCount();
    });
    // Each exit reached the generic out-operation, which queued the id without value.
    EXPECT_EQ(afterExits, before + 2);
}

TEST_F(SwcControllerTest, lmsSensorValue_ninetyPercentInSensorCounts)
{
    makeController();
    m_log.take();
    // 9 mm of 0.333 mm counts; 0.9 mm is 2.7 counts, truncated.
    run([&] {
        // The first value comes to about 27.03 counts and would be 27 with rounding as well. The
        // second, about 2.7, would round to 3, so it is the one that pins the truncation.
        controller().setLmsSensorValue(10.0F);
        controller().setLmsSensorValue(1.0F);
    });
    EXPECT_EQ(m_log.take(), (Lines{"lms.setValue 27", "lms.setValue 2"}));
}

TEST_F(SwcControllerTest, testPins_withoutAConfiguredPointWritingDoesNothing)
{
    makeController();
    run([&] {
        // The configuration has not been read, so the pins have their default points. Both levels
        // are written, and the check is that neither raises an assertion.
        controller().initialize();
        controller().setTestPin1(true);
        controller().setTestPin2(false);
    });
    EXPECT_TRUE(assertions().empty());
}

// ---- the sewing worker, the main-drive strategy and the modes on the controller ----

// Only the six operations a concrete worker must have.
class CBareWorker : public SWC::CSwcSewingWorker {
public:
    using CSwcSewingWorker::CSwcSewingWorker;
    // Empty bodies make the class instantiable while the other operations remain those of the
    // base, which is what the tests of the base need.
    void doResetStitchParameters() override {}
    void setAxesSharedMode(bool /*shared*/) override {}
    void doUpdateNeedleBarClutchForCommand(std::int32_t /*value*/) override {}
    void doMarkThreadTensionUpdate() override {}
    void doApplyNeedleBarClutchForCommand() override {}
    void setAxesSecondSharedMode(bool /*suppressed*/) override {}
};

class SwcSewingWorkerTest : public SwcControllerTest {
protected:
    void SetUp() override
    {
        SwcControllerTest::SetUp();
        // The axes come fresh, without roles.
        run([] { SWC::CSwcAxisServer::destroyInstance(); });
        // Made after the axis server has been destroyed, so no axis has a role from an earlier
        // test.
        makeController();
    }
    void TearDown() override
    {
        // The worker goes before the axes and the controller it was made with. Tests that made no
        // worker pass an empty pointer here.
        destroyOn(m_thread, m_worker);
        run([] { SWC::CSwcAxisServer::destroyInstance(); });
        SwcControllerTest::TearDown();
    }
    void makeWorker()
    {
        // An additional worker of the real class, separate from the watched one the controller
        // owns, so its own initialisation and range getters run.
        m_worker = makeOn<SWC::CSwcSewingWorkerDualLayerCoords>(m_thread, controller().getConfiguration(),
                                                                &controller(), m_thread);
    }

    std::unique_ptr<SWC::CSwcSewingWorkerDualLayerCoords> m_worker;
};

// Four limits in two pairs, the negative side first and then the positive side, once in
// millimetres and once in motor steps.
struct SRanges {
    float mm[4];
    std::int32_t steps[4];
};

TEST_F(SwcSewingWorkerTest, normalizeRanges_negatesLimitsOnTheWrongSide_andOrdersEachPair)
{
    // In the first row 2.0 stands on the negative side and becomes -2.0, and -3.0 on the positive
    // side becomes 3.0. The steps 5 and -6 become -5 and -6 and are then ordered to -6, -5. The
    // second row is already in order and stays; the third needs just the swap, and its zeros stay
    // zero.
    const std::vector<std::pair<SRanges, SRanges>> cases{
        {{{2.0F, -1.0F, -3.0F, 4.0F}, {5, -6, -7, 8}}, {{-2.0F, -1.0F, 3.0F, 4.0F}, {-6, -5, 7, 8}}},
        {{{-4.0F, -1.0F, 1.0F, 4.0F}, {-40, -10, 10, 40}}, {{-4.0F, -1.0F, 1.0F, 4.0F}, {-40, -10, 10, 40}}},
        {{{-1.0F, -4.0F, 4.0F, 1.0F}, {0, 0, 0, 0}}, {{-4.0F, -1.0F, 1.0F, 4.0F}, {0, 0, 0, 0}}},
    };
    CBareWorker worker(controller().getConfiguration(), &controller());
    for (const auto& [given, expected] : cases) {
        // A copy, because normalizeRanges changes its eight arguments in place.
        SRanges r = given;
        worker.normalizeRanges(r.mm[0], r.mm[1], r.mm[2], r.mm[3], r.steps[0], r.steps[1], r.steps[2], r.steps[3]);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(r.mm[i], expected.mm[i]) << i;
            EXPECT_EQ(r.steps[i], expected.steps[i]) << i;
        }
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(SwcSewingWorkerTest, aBaseOperation_logsAnErrorAndAsserts)
{
    CBareWorker worker(controller().getConfiguration(), &controller());
    // Neither operation is overridden in CBareWorker, so the calls land in the base, which reports
    // them. The flag appears as 1 in the traced text.
    worker.doRegisterCB();
    worker.setMyWaitForLMS(true);
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::SWC, TCSI::kError,
                                 "CSwcSewingWorker::doRegisterCB()  base class does nothing"),
              1U);
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::SWC, TCSI::kError,
                                 "CSwcSewingWorker::setMyWaitForLMS( 1 )  base class does nothing"),
              1U);
    // Takes the two expected assertions out of the record, so the final check for none covers the
    // remaining calls.
    EXPECT_EQ(traceController().takeAssertionsOf("CSwcSewingWorker"), 2U);
    // The placeholders and the reserved entry answer neutrally.
    worker.doNothingFirst(1, 2, 3);
    // Unlike the operations above, this one answers 0 without an assertion.
    EXPECT_EQ(worker.doReservedOperation(7), 0);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(SwcSewingWorkerTest, doInitBehaviors_startsTheClockAfterARefusedDistributor_andAnswersFalse)
{
    makeWorker();
    bool answer = true;
    run([this, &answer] {
        // Starting the distributor beforehand makes its start inside doInitBehaviors a second one,
        // which is refused.
        ASSERT_TRUE(m_worker->getCoordDistributor()->startBehavior());
        answer = m_worker->doInitBehaviors();
    });
    EXPECT_FALSE(answer);
    // The refused start must not end the sequence: the clock has still reached its active state,
    // and the refusal shows in the answer alone.
    EXPECT_TRUE(m_worker->getClockGenerator()->isIn(m_worker->getClockGenerator()->getAbsoluteCoordsActiveState()));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(SwcSewingWorkerTest, theRangeGetters_leaveTheEightValuesWithoutAnAxisInTheRole)
{
    makeWorker();
    // The 9 is a marker that the getter has to leave in place when it finds no axis.
    SRanges r{{9.0F, 9.0F, 9.0F, 9.0F}, {9, 9, 9, 9}};
    run([this, &r] {
        // Destroyed in the same piece of work as the query, so no role can be assigned in between.
        SWC::CSwcAxisServer::destroyInstance();
        m_worker->getRangesOfFabricFeedY(r.mm[0], r.mm[1], r.mm[2], r.mm[3], r.steps[0], r.steps[1], r.steps[2],
                                         r.steps[3]);
    });
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.mm[i], 9.0F);
        EXPECT_EQ(r.steps[i], 9);
    }
    // Once the regular roles are assigned the needle axis answers its range.
    run([this, &r] {
        // Assigns the roles again, after which the needle's getter overwrites the marker.
        EXPECT_TRUE(m_worker->doPrepareSewingMode());
        m_worker->getRangesOfNeedlePositionX(r.mm[0], r.mm[1], r.mm[2], r.mm[3], r.steps[0], r.steps[1], r.steps[2],
                                             r.steps[3]);
    });
    EXPECT_NE(r.mm[0], 9.0F);
}

TEST_F(SwcSewingWorkerTest, theStrategysRunningFlag_isSetByTheStartReport_andClearedByEveryStop)
{
    // Used through the base type, as the reports tested here belong to the strategy's base.
    SWC::CSwcMainDrive* drive = m_factory.m_mainDrive;
    ASSERT_NE(drive, nullptr);
    m_log.take();
    bool running = true;
    run([&] {
        // Disabling the start and reporting a stop without a preceding start must leave the flag
        // cleared; running begins as true so that this is really read.
        drive->doDisableStart();
        drive->notifyMachineStopped();
        running = drive->isMachineRunning();
    });
    EXPECT_FALSE(running);
    run([&] {
        drive->notifyMachineStarted();
        // Joined with and, so true requires both the strategy and the controller to report
        // running.
        running = drive->isMachineRunning() && controller().isMachineRunning();
    });
    EXPECT_TRUE(running);
    const Lines seen = m_log.take();
    // The word "running" shows that the flag was set before the client was told to disable the
    // snapshot. Other calls of the start may be in the log, hence the count.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "client.disableSnapshot running"), 1)
        << ::testing::PrintToString(seen);
    run([&] {
        drive->notifyMachineStopped();
        // Joined with or this time, so false requires both to have been cleared.
        running = drive->isMachineRunning() || controller().isMachineRunning();
    });
    EXPECT_FALSE(running);
    const Lines stopped = m_log.take();
    // The mirror of the start: the flag is cleared first, then the snapshot is enabled.
    EXPECT_EQ(std::count(stopped.begin(), stopped.end(), "client.enableSnapshot standing"), 1)
        << ::testing::PrintToString(stopped);
    // The base's regular stop controller and shaft fading answer neutrally.
    run([&] {
        EXPECT_FALSE(drive->setSwcRegularStopController());
        drive->startShaftFading();
    });
    EXPECT_TRUE(assertions().empty());
}

TEST_F(SwcSewingWorkerTest, aModesStop_answersFalse_andTheStitchRegulatorModesStopTheirModeFirst)
{
    // The modes are made directly on the controller and are not entered beforehand, so their stop
    // is tested without a preparation.
    SWC::CSwcModeRegularSewing regular(&controller(), m_stitchManager.get());
    SWC::CSwcModeZrgSewing zrg(&controller(), m_stitchManager.get());
    SWC::CSwcModeZrgFreeHandSewing freeHand(&controller(), m_stitchManager.get());
    std::vector<bool> answers;
    run([&] {
        answers.push_back(regular.doStopMode(0));
        answers.push_back(zrg.doStopMode(0));
        answers.push_back(freeHand.doStopMode(0));
    });
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    // After the three stops the controller has no callbacks registered.
    EXPECT_FALSE(controller().areCallbacksRegistered());
}

}  // namespace
