// Fuzz target: host scripts run in-process on the manual clock (the command frame, condition and mode commands, messages made by name and injected, I/O commands on the emulator's points, the upper-shaft control's commands and requests), in a bounded number of steps, with the condition manager's and the mode controller's receivers and the main drive's start-ban answer serving them; while a script runs, the host also sends parameter requests (channel 1) and data-exchange commands (channel 4) to the real services of those channels.
//
// An input is the script's text, optionally followed by a NUL byte and the
// host's further messages, each one byte (even: channel 1, odd: channel 4),
// a 16-bit little-endian length and its bytes; one goes out per step of the
// clock. After each input every pool holds no more than it held at rest
// after the start, or keeps its reserve free: blocks that stay taken across
// inputs are a finding.

#include "ADX/ADXEvents.h"
#include "ADX/CService.h"
#include "BTI/ITypedReader.h"
#include "CCV/CCCVMsgHandler.h"
#include "CCV/CCVCommonConditionServer.h"
#include "CCV/CConditionSetDescriptorList.h"
#include "CCV/CRunModeState.h"
#include "CCVI/CommandCreators.h"
#include "CCVI/MessageCreators.h"
#include "CMDI/CCmdExecuter.h"
#include "CMDI/CommandCreators.h"
#include "EBYI/MessageCreators.h"
#include "IOPI/BindingAndSerialCommandCreators.h"
#include "IOPI/CommandCreators.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/MessageCreators.h"
#include "IOPI/RampStrategyTypes.h"
#include "IOPMgr/CIOPointMGR.h"
#include "MAC/CChangeRunModeCB.h"
#include "MAC/CModeController.h"
#include "MAC/CModeChangeRestrictor.h"
#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/CMsgMACLockSystemMode.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "MACI/CommandCreators.h"
#include "MACI/MessageCreators.h"
#include "MMU/ClassPoolRegistry.h"
#include "MSGI/CTimerCBMgr.h"
#include "MSGI/MessageCreators.h"
#include "MSGI/MessageDelivery.h"
#include "MSSI/MessageCreators.h"
#include "ASLI/MessageCreators.h"
#include "PFE/CEmulatedPoints.h"
#include "PFE/CExpressionNamespace.h"
#include "PFE/CMsgPFETick.h"
#include "PAC/CParameterController.h"
#include "PFEI/MessageCreators.h"
#include "SRCI/CommandCreators.h"
#include "SRCI/MessageCreators.h"
#include "SWCI/CommandCreators.h"
#include "SYMI/ISystemMGR.h"
#include "SYMI/RunModes.h"
#include "SDD/CDeviceMGR.h"
#include "SDDI/IDeviceMGR.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CGlobalFactory.h"
#include "SPDI/IProtokollCB.h"
#include "SPDI/IProtokollPort.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "UICI/CommandCreators.h"
#include "UICI/MessageCreators.h"
#include "UMS/CDisableStartManager.h"
#include "UMSI/MessageCreators.h"
#include "UMSModeCmd/CommandCreators.h"
#include "USC/CUpperShaftControlMGR.h"
#include "USCI/CommandCreators.h"
#include "USCI/IUpperShaftControlMGR.h"
#include "USCI/MessageCreators.h"
#include "USSI/Creators.h"
#include "THM/CThreadMGR.h"
#include "TTAI/Creators.h"
#include "UFYI/Creators.h"
#include "EXYCorvel/CEXYHandler.h"
#include "EXYI/CXYPositionMm.h"
#include "EXYI/MessageCreators.h"
#include "FFXI/Creators.h"
#include "FFYI/Creators.h"
#include "LMSFum/CLMSFumConfiguration.h"
#include "LMSFum/CLengthMeasurementSystem.h"
#include "LMSFum/CSensitivityAdjust.h"
#include "LMSI/MessageCreators.h"
#include "FFYOM2/CFFYHandler.h"
#include "NBCI/Creators.h"
#include "NPXI/Creators.h"
#include "PFPI/Creators.h"
#include "NPXOM2/CNPXHandler.h"
#include "NPXOM2/CStepperCmdTriggerThickness.h"
#include "TTANG1/CTTAHandler.h"
#include "THMI/IThreadOwner.h"
#include "USP/CUniversalSewingProcessorMGR.h"
#include "USP/MessageCreators.h"
#include "os/CSettingsStore.h"
#include "oxf/OMClock.h"
#include "oxf/OMThread.h"
#include "oxf/OXF.h"
#include "TCSI/COutsideDoor.h"
#include "support/CFuzzEnvironment.h"
#include "support/CFuzzHostPort.h"
#include "support/CProtokollMGRStub.h"
#include "support/CTextPersistence.h"
#include "support/CThreadRunner.h"
#include "support/FileBytes.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A script gets this much time on the clock, in steps of the emulator's
// tick, before it is ended from outside: long waits and endless loops stay
// cheap, and every input costs about the same.
constexpr int kStepMs = 10;
constexpr int kMaxSteps = 300;

class CThreadOwner : public THMI::IThreadOwner {
public:
    CThreadOwner(const char* name, std::uint32_t priority) : m_name(name), m_priority(priority) {}
    const char* getName() const override { return m_name; }
    std::uint32_t getDefaultPriority() const override { return m_priority; }

private:
    const char* m_name;
    std::uint32_t m_priority;
};

class CClient : public CMDI::CCmdExecuter::ICmdExecuterCB {
public:
    void onScriptFailed() override { m_ended.store(true); }
    void onScriptSuccessful() override { m_ended.store(true); }
    void reset() { m_ended.store(false); }
    bool hasEnded() const { return m_ended.load(); }

private:
    std::atomic<bool> m_ended{false};
};

void settle()
{
    // A framework that never becomes idle (even after the runaway guard
    // ended the script) is a thread that runs away: a finding like a crash.
    if (!OMClock::runUntilIdle()) {
        std::fprintf(stderr, "the framework did not become idle\n");
        std::abort();
    }
}

// A script may loop for ever without waiting (a repeat without count around
// a command that ends at once): its thread never rests, as in the program,
// where the host aborts it. While armed, the guard runs its action once when
// the framework has not come to rest within kRunawayMs of real time.
class CRunawayGuard {
public:
    static constexpr auto kRunawayMs = std::chrono::milliseconds(100);

    CRunawayGuard() : m_watcher([this] { watch(); }) {}
    ~CRunawayGuard()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        m_watcher.join();
    }
    CRunawayGuard(const CRunawayGuard&) = delete;
    CRunawayGuard& operator=(const CRunawayGuard&) = delete;

    void arm(std::function<void()> action)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_action = std::move(action);
            m_deadline = std::chrono::steady_clock::now() + kRunawayMs;
            m_fired = false;
        }
        m_wake.notify_all();
    }
    // Answers whether the action ran (or is running) since `arm`.
    bool disarm()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_action = nullptr;
        return m_fired;
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_quit) {
            if (!m_action) {
                m_wake.wait(lock);
                continue;
            }
            if (std::chrono::steady_clock::now() < m_deadline) {
                m_wake.wait_until(lock, m_deadline);
                continue;
            }
            std::function<void()> action = std::move(m_action);
            m_action = nullptr;
            m_fired = true;
            lock.unlock();
            action();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::function<void()> m_action;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_fired{false};
    bool m_quit{false};
    std::thread m_watcher;
};

using CHostPort = fuzzsupport::CFuzzHostPort;

// The host link's manager as the services of channels 1 and 4 see it.
class CHostProtocol : public testsupport::CProtokollMGRStub {
public:
    SPDI::IProtokollPort* registerChannel(std::uint8_t channelId, SPDI::IProtokollCB* callback) override
    {
        auto* port = new CHostPort(channelId, callback);
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_ports[channelId] = port;
        return port;
    }
    void unregisterChannel(SPDI::IProtokollPort*& unregistered) override
    {
        if (unregistered != nullptr) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_ports.erase(unregistered->getId());
        }
    }

    // The port of `channel`, or null.
    CHostPort* port(std::uint8_t channel)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_ports.find(channel);
        return found != m_ports.end() ? found->second : nullptr;
    }
    std::map<std::uint8_t, CHostPort*> ports()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_ports;
    }

private:
    // The services register their channels on their own threads.
    std::mutex m_mutex;
    std::map<std::uint8_t, CHostPort*> m_ports;
};

// The parts of an input: the script, then the host's messages on channels 1 and 4.
struct SInput {
    std::string script;
    std::vector<std::pair<std::uint8_t, std::string>> messages;
};

SInput splitInput(const std::uint8_t* data, std::size_t size)
{
    SInput input;
    const std::uint8_t* end = data + size;
    const std::uint8_t* nul = std::find(data, end, std::uint8_t{0});
    input.script.assign(reinterpret_cast<const char*>(data), static_cast<std::size_t>(nul - data));
    std::size_t offset = static_cast<std::size_t>(nul - data) + 1;
    while (offset + 3 <= size) {
        const std::uint8_t channel = (data[offset] & 1U) != 0 ? 4 : 1;
        const std::size_t length = data[offset + 1] | (static_cast<std::size_t>(data[offset + 2]) << 8);
        offset += 3;
        const std::size_t taken = std::min(length, size - offset);
        input.messages.emplace_back(channel, std::string(reinterpret_cast<const char*>(data + offset), taken));
        offset += taken;
    }
    return input;
}

// Reads the configuration file `name` of the shipped data directory into `object`.
bool readConfiguration(const std::string& name, SERI::IComplexType& object)
{
    const std::string text = testsupport::readFile(std::string(VXK_CONFIGURATION_DIR) + "/" + name);
    SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
    SERI::CXMLENV2ObjStreamer in(reader);
    in.streamComplexType(object);
    return !text.empty() && in.getState() == SERI::kStateGood;
}

// Stands for the system manager: a change the mode controller asks for is
// done at the next step, as if every subsystem had entered the mode. A change
// to a mode the subsystems cannot enter would make the real one fatal: a
// finding.
class CSystemStandIn final : public SYMI::ISystemMGR {
public:
    CSystemStandIn() { setInstance(this); }
    ~CSystemStandIn() override { setInstance(nullptr); }
    CSystemStandIn(const CSystemStandIn&) = delete;
    CSystemStandIn& operator=(const CSystemStandIn&) = delete;

    void registerSubSystem(SYMI::ISubSystemMGR* /*manager*/) override {}
    bool isSubSystemRegistered(const std::string& name) override { return name == "MAC" || name == "CCV"; }
    void resolveRelation(SYMI::ISubSystemMGR* /*usedManager*/) override {}
    void registerModeMaster(SYMI::IChangeRunModeCB* /*modeMaster*/) override {}
    void changeRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::IChangeRunModeCB* /*requester*/) override
    {
        if (!SYMI::isServedRunMode(runMode)) {
            std::fprintf(stderr, "the system manager was asked for the mode %d,%d\n", static_cast<int>(runMode),
                         static_cast<int>(subMode));
            std::abort();
        }
        m_changing.store(true);
    }
    void terminate() override {}

    // Whether a change was asked for since the last call.
    bool takeChange() { return m_changing.exchange(false); }

private:
    std::atomic<bool> m_changing{false};
};

// Tells the condition manager's parts the run mode the mode controller
// announced, as the condition manager does.
class CRunModeListener : public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver {
public:
    explicit CRunModeListener(CCV::CRunModeState& state) : m_state(state) {}
    void onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message) override
    {
        m_state.setRunMode(message.getRunMode());
    }

private:
    CCV::CRunModeState& m_state;
};

// Ends the framework at the process's end. A thread may wait out a delay
// on the manual clock (a stepper settling, say), which nobody advances any
// more: the clock keeps moving while the threads stop. What the threads
// still do on the way out is no finding.
void endFramework()
{
    fuzzsupport::CFuzzEnvironment::instance().endOfRun();
    std::atomic<bool> ended{false};
    std::thread ticker([&ended] {
        while (!ended.load()) {
            OMClock::advance(kStepMs);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    OXF::end();
    ended.store(true);
    ticker.join();
}

// The framework on the manual clock with a thread manager, the I/O point
// manager, the emulator's network of the shipped data directory on a thread
// of its own, a script thread and the command and message creators the
// program registers for scripts; the condition manager's message handler and
// built-in servers with the shipped condition sets on a thread "CCV", the mode
// controller with the shipped white list on a thread "MAC", started in Sewing
// before a stand-in of the system manager. Made once for the whole run.
struct SMachine {
    SMachine()
    {
        fuzzsupport::CFuzzEnvironment::instance().failOnFatalErrorLines();
        OMClock::useManual();
        if (!OXF::initialize(kStepMs, 200, true)) {
            std::abort();
        }
        OXF::start(true);
        std::atexit(endFramework);
        THM::CThreadMGR::createInstance();
        MSGI::CTimerCBMgr::getInstance().initFreeList();
        MSGI::startMessageDelivery();
        IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        MSGI::registerMessageCreators();
        CMDI::registerCommandCreators();
        IOPI::registerBindingAndSerialCommandCreators();
        IOPI::registerCommandCreators();
        IOPI::registerMessageCreators();
        CCVI::registerMessageCreators();
        CCVI::registerCommandCreators();
        MACI::registerMessageCreators();
        MACI::registerCommandCreators();
        PFEI::registerMessageCreators();
        UMSI::registerMessageCreators();
        UMSModeCmd::registerCommandCreators();
        USSI::registerMessageCreators();
        USSI::registerCommandCreators();
        // The upper-shaft control: a script takes the sewing controller on
        // its own thread; its configuration and the set "USC" are the shipped ones.
        MSSI::registerMessageCreators();
        ASLI::registerMessageCreators();
        USCI::registerMessageCreators();
        USCI::registerCommandCreators();
        testsupport::CTextPersistence::instance().set(
            "USC_UpperShaftControl",
            testsupport::readFile(std::string(VXK_CONFIGURATION_DIR) + "/USC_UpperShaftControl1.xml"));
        testsupport::CTextPersistence::instance().set(
            "USC", testsupport::readFile(std::string(VXK_CONFIGURATION_DIR) + "/../USC1.xml"));
        USCI::IUpperShaftControlMGR::setInstance(new USC::CUpperShaftControlMGR());
        EBYI::registerMessageCreators();
        TTAI::registerMessageCreators();
        TTAI::registerCommandCreators();
        EXYI::registerMessageCreators();
        EXYI::registerCommandCreators();
        SERI::CGlobalFactory::registerType(EXYI::CXYPositionMm::kClassName, &SERI::createInstance<EXYI::CXYPositionMm>);
        NPXI::registerMessageCreators();
        NPXI::registerCommandCreators();
        FFYI::registerMessageCreators();
        FFYI::registerCommandCreators();
        LMSI::registerMessageCreators();
        FFXI::registerMessageCreators();
        FFXI::registerCommandCreators();
        UFYI::registerMessageCreators();
        NBCI::registerMessageCreators();
        NBCI::registerCommandCreators();
        PFPI::registerMessageCreators();
        PFPI::registerCommandCreators();
        SERI::CGlobalFactory::registerType(NPXOM2::CStepperCmdTriggerThickness::kClassName,
                                           &SERI::createInstance<NPXOM2::CStepperCmdTriggerThickness>);
        for (const SERI::CGlobalFactory::CRegistration& type : IOPI::getRampStrategyTypes()) {
            if (!SERI::CGlobalFactory::instance().hasCreator(type.className)) {
                SERI::CGlobalFactory::registerType(type.className, type.creator);
            }
        }
        // The input and message-box commands listen on the script's own thread.
        UICI::registerMessageCreators();
        UICI::registerCommandCreators();
        // The production-test messages and the wait for a test state.
        SRCI::registerMessageCreators();
        SRCI::registerCommandCreators();
        SWCI::registerCommandCreators();
        PFE::CMsgPFETick::registerCreator();
        PFE::addEmulatorKinds();
        // The combination message makes its packer through the shared processor.
        USP::registerMessageCreators();
        processors.getUniversalSewingProcessor();

        store = std::make_unique<os::CSettingsStore>(fuzzsupport::makeScratchFolder("vxk-scripts") + "/registry");
        THM::CThreadMGR::getInstance()->registerOwner(&emulatorOwner);
        THM::CThreadMGR::getInstance()->registerOwner(&scriptOwner);
        THM::CThreadMGR::getInstance()->registerOwner(&conditionOwner);
        THM::CThreadMGR::getInstance()->registerOwner(&modeOwner);
        THM::CThreadMGR::getInstance()->registerOwner(&tensionOwner);
        THM::CThreadMGR::getInstance()->registerOwner(&xyOwner);
        THM::CThreadMGR::getInstance()->registerOwner(&needleOwner);
        THM::CThreadMGR::getInstance()->registerOwner(&feedOwner);
        THM::CThreadMGR::getInstance()->registerOwner(&lmsOwner);
        emulator = std::make_unique<testsupport::CThreadRunner>(emulatorOwner.getThread());
        scripts = std::make_unique<testsupport::CThreadRunner>(scriptOwner.getThread());
        conditions = std::make_unique<testsupport::CThreadRunner>(conditionOwner.getThread());
        modes = std::make_unique<testsupport::CThreadRunner>(modeOwner.getThread());
        tension = std::make_unique<testsupport::CThreadRunner>(tensionOwner.getThread());
        xy = std::make_unique<testsupport::CThreadRunner>(xyOwner.getThread());
        needle = std::make_unique<testsupport::CThreadRunner>(needleOwner.getThread());
        feed = std::make_unique<testsupport::CThreadRunner>(feedOwner.getThread());
        lms = std::make_unique<testsupport::CThreadRunner>(lmsOwner.getThread());
        settle();
        startConditions();
        startModes();

        const std::string text = testsupport::readFile(VXK_EMULATOR_NETWORK);
        bool linked = false;
        emulator->post([&] {
            network = std::make_unique<PFE::CExpressionNamespace>(*store);
            SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
            SERI::CXMLENV2ObjStreamer streamer(reader);
            linked = network->readNetwork(streamer, VXK_EMULATOR_NETWORK) && network->link();
        });
        settle();
        if (!linked) {
            std::fprintf(stderr, "the emulator's network %s did not link\n", VXK_EMULATOR_NETWORK);
            std::abort();
        }
        startThreadTension();
        startXYPositioning();
        startSteppers();
        startLengthSensor();
        startHostServices();
        rememberPoolsAtRest();
    }

    // The services of channels 1 (parameters) and 4 (data exchange) on the
    // host's stand-in link, each on its thread, with the storage-device
    // manager (no devices: a lookup finds none) behind the data exchange.
    void startHostServices()
    {
        THM::CThreadMGR::getInstance()->registerOwner(&parameterOwner);
        THM::CThreadMGR::getInstance()->registerOwner(&exchangeOwner);
        SDDI::IDeviceMGR::setInstance(new SDD::CDeviceMGR());
        parameters = std::make_unique<testsupport::CThreadRunner>(parameterOwner.getThread());
        exchange = std::make_unique<testsupport::CThreadRunner>(exchangeOwner.getThread());
        settle();
        parameters->post([this] {
            parameterController = std::make_unique<PAC::CParameterController>(parameterOwner.getThread());
            if (parameterController->registerChannel(&protocol)) {
                parameterController->startBehavior();
            }
        });
        exchange->post([this] {
            exchangeService = std::make_unique<ADX::CService>(exchangeOwner.getThread(), &protocol, nullptr);
            exchangeService->queueMachineState(0);
            exchangeService->post(new ADX::evADXStart());
        });
        settle();
        if (protocol.port(1) == nullptr || protocol.port(4) == nullptr) {
            std::fprintf(stderr, "the host services did not open channels 1 and 4\n");
            std::abort();
        }
    }

    // The host sends `message` on `channel` (1 or 4).
    void hostSends(std::uint8_t channel, const std::string& message)
    {
        if (CHostPort* port = protocol.port(channel)) {
            port->hostSends(message);
        }
    }

    // The blocks each pool holds with the machine at rest after the start.
    void rememberPoolsAtRest()
    {
        MMU::visitClassPools([this](const MMU::CUntypedMemPool& pool) { usedAtRest[&pool] = pool.getUsedCount(); });
    }

    // Blocks that outside input took and nobody gave back: a pool within its
    // reserve once the machine rests again, holding more than it held at rest
    // after the start.
    void checkPoolsAtRest()
    {
        MMU::visitClassPools([this](const MMU::CUntypedMemPool& pool) {
            const auto found = usedAtRest.find(&pool);
            const std::uint32_t before = found != usedAtRest.end() ? found->second : 0;
            if (pool.getFreeCount() < TCSI::COutsideDoor::reserveOf(pool) && pool.getUsedCount() > before) {
                std::fprintf(stderr, "pool %s keeps %u of its %u blocks after the input (%u at rest after the start)\n",
                             pool.getName().c_str(), pool.getUsedCount(), pool.getCount(), before);
                std::abort();
            }
        });
    }

    // The XY positioning with the shipped configuration on the emulator's
    // axis steppers, its zero moves done: scripts move and calibrate it.
    void startXYPositioning()
    {
        xy->post([this] { xyHandler = std::make_unique<EXYCorvel::CEXYHandler>(xyOwner.getThread()); });
        settle();
        if (!readConfiguration("CEXYHandler1.xml", *xyHandler)) {
            std::fprintf(stderr, "the shipped XY configuration did not load\n");
            std::abort();
        }
        xy->post([this] {
            xyHandler->takeConfiguration(true);
            xyHandler->initialize(SYMI::CTokenRef());
        });
        settle();
    }

    // The needle-swing and fabric-feed handlers with the shipped
    // configurations on the emulator's steppers, uncalibrated: scripts may
    // calibrate them (the shaft stands, so windowed moves wait).
    void startSteppers()
    {
        needle->post([this] { needleHandler = std::make_unique<NPXOM2::CNPXHandler>(needleOwner.getThread()); });
        feed->post([this] { feedHandler = std::make_unique<FFYOM2::CFFYHandler>(feedOwner.getThread()); });
        settle();
        if (!readConfiguration("NPXOM2_CNPXHandler1.xml", *needleHandler) ||
            !readConfiguration("FFYOM2_CFFYHandler1.xml", *feedHandler)) {
            std::fprintf(stderr, "the shipped needle or feed configuration did not load\n");
            std::abort();
        }
        needle->post([this] { needleHandler->takeConfiguration(); });
        feed->post([this] { feedHandler->takeConfiguration(); });
        settle();
    }

    // The length measurement with the shipped configuration on the
    // emulator's sensor points (its set is not stored here: the
    // sensitivities count as 0): scripts switch it and move the feed.
    void startLengthSensor()
    {
        bool configured = false;
        lms->post([this, &configured] {
            lmsMeasurement = std::make_unique<LMSFum::CLengthMeasurementSystem>(lmsOwner.getThread());
            lmsConfiguration = std::make_unique<LMSFum::CLMSFumConfiguration>();
            lmsAdjust = std::make_unique<LMSFum::CSensitivityAdjust>();
            configured = readConfiguration("LMSFum_CLMSFumConfiguration1.xml", *lmsConfiguration);
            lmsMeasurement->setAdjust(lmsAdjust.get());
            lmsMeasurement->setConfiguration(lmsConfiguration.get());
            lmsAdjust->readStoredValues(*lmsConfiguration);
            if (lmsMeasurement->resolveRelations() && lmsAdjust->resolveRelations()) {
                lmsAdjust->initialize(SYMI::CTokenRef());
                lmsMeasurement->doInitialize(SYMI::CTokenRef());
            }
        });
        settle();
        if (!configured) {
            std::fprintf(stderr, "the shipped length-sensor configuration did not load\n");
            std::abort();
        }
    }

    // The thread-tension handler with the shipped configuration on the
    // emulator's stepper, uncalibrated: scripts may calibrate it.
    void startThreadTension()
    {
        tension->post([this] { tensionHandler = std::make_unique<TTANG1::CTTAHandler>(tensionOwner.getThread()); });
        settle();
        if (!readConfiguration("TTANG1_CTTAHandler1.xml", *tensionHandler)) {
            std::fprintf(stderr, "the shipped thread-tension configuration did not load\n");
            std::abort();
        }
        tension->post([this] { tensionHandler->takeConfiguration(true); });
        settle();
    }

    void startConditions()
    {
        if (!readConfiguration("CCV_ConditionSets1.xml", conditionSets) || !conditionSets.validate()) {
            std::fprintf(stderr, "the shipped condition sets did not load\n");
            std::abort();
        }
        conditions->post([this] {
            conditionServers = std::make_unique<CCV::CCVCommonConditionServer>();
            conditionHandler = std::make_unique<CCV::CCCVMsgHandler>(&conditionSets, runMode);
            runModeListener = std::make_unique<CRunModeListener>(runMode);
        });
        settle();
    }

    void startModes()
    {
        modes->post([this] {
            modeController = std::make_unique<MAC::CModeController>("MAC", modeOwner.getThread());
            modeCallback = std::make_unique<MAC::CChangeRunModeCB>(modeController.get());
            // The main drive's answer to the mode controller's start ban.
            driveStartBan = std::make_unique<UMS::CDisableStartManager>();
        });
        settle();
        if (!readConfiguration("ModeChangeWhiteList1.xml", modeController->getWhiteList())) {
            std::fprintf(stderr, "the shipped white list did not load\n");
            std::abort();
        }
        modes->post([this] { modeController->initialize(SYMI::CTokenRef()); });
        settle();
        modeController->enterInitialRunMode(SYMI::kRunModeSewing, 0);
        settle();
        finishModeChange();
    }

    // Lets the stand-in of the system manager finish a change it was asked for.
    void finishModeChange()
    {
        if (system.takeChange()) {
            modeController->onSystemManagerDone();
            settle();
        }
    }

    // Runs `script` until it ends, its steps are used up or the runaway guard
    // ends it; then it is ended and the mode restored.
    void run(const SInput& input)
    {
        client.reset();
        CMDI::CCmdExecuter* executer = nullptr;
        scripts->post([&] {
            auto* candidate = new CMDI::CCmdExecuter();
            if (!candidate->loadFromString(input.script)) {
                // Never ran: deleted at once, as the interpreter does.
                delete candidate;
                return;
            }
            executer = candidate;
        });
        settle();
        // From here on a runaway script is ended by the guard, like a host's
        // abort; it is ended once, by the guard or at the end.
        std::atomic<bool> terminated{executer == nullptr};
        const auto terminate = [this, executer, &terminated] {
            if (!terminated.exchange(true)) {
                scripts->post([executer] { executer->terminate(); });
            }
        };
        bool ended = executer == nullptr;
        const auto step = [&](const std::function<void()>& work) {
            guard.arm(terminate);
            work();
            settle();
            ended = guard.disarm() || ended;
            finishModeChange();
        };
        if (executer != nullptr) {
            step([&] { scripts->post([&] { executer->run(&client, false); }); });
        }
        std::size_t next = 0;
        for (int count = 0; count < kMaxSteps && ((!ended && !client.hasEnded()) || next < input.messages.size());
             ++count) {
            step([&] {
                if (next < input.messages.size()) {
                    hostSends(input.messages[next].first, input.messages[next].second);
                    ++next;
                }
                emulator->post([] { PFE::CMsgPFETick::CMsgPFETickSender().sendMsgPFETick(); });
                OMClock::advance(kStepMs);
            });
        }
        if (!terminated.load()) {
            terminate();
            settle();
            finishModeChange();
        }
        // The host leaves: its listenings end, and what it sent unread goes.
        for (const auto& [channel, port] : protocol.ports()) {
            port->hostLeaves();
        }
        if (!input.messages.empty()) {
            // A notification of the data exchange waits for its
            // acknowledgement and then for the end of the offline time.
            OMClock::advance(ADX::CService::kResponseTimeoutMs + ADX::CService::kOfflineTimeoutMs + kStepMs);
        }
        settle();
        restoreMode();
        checkPoolsAtRest();
    }

    // Injected messages may leave the mode locked or the machine in another
    // mode: each input starts unlocked in Sewing, so that a finding does not
    // depend on the inputs before it.
    void restoreMode()
    {
        // A few unlocks at a time: the message pool is the program's own
        // traffic here and must not run dry.
        constexpr std::int32_t kUnlocksAtOnce = 8;
        for (std::int32_t locks = modeController->getLockCount(); locks > 0; locks -= kUnlocksAtOnce) {
            for (std::int32_t count = 0; count < std::min(locks, kUnlocksAtOnce); ++count) {
                scripts->post(
                    [] { MACI::CMsgMACLockSystemMode::CMsgMACLockSystemModeSender().sendMsgMACLockSystemMode(false); });
            }
            settle();
        }
        std::int32_t currentRun = -1;
        std::int32_t currentSub = -1;
        MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(currentRun, currentSub);
        if (currentRun != SYMI::kRunModeSewing || currentSub != 0) {
            scripts->post([] {
                MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeSender().sendMsgMACChangeSystemMode(
                    SYMI::kRunModeSewing, 0);
            });
            settle();
            finishModeChange();
        }
    }

    USP::CUniversalSewingProcessorMGR processors;
    std::unique_ptr<os::CSettingsStore> store;
    CThreadOwner emulatorOwner{"PFE", 15};
    CThreadOwner scriptOwner{"CMD", 10};
    CThreadOwner conditionOwner{"CCV", 20};
    CThreadOwner modeOwner{"MAC", 25};
    CThreadOwner tensionOwner{"TTA", 1};
    CThreadOwner xyOwner{"EXY", 1};
    std::unique_ptr<testsupport::CThreadRunner> emulator;
    std::unique_ptr<testsupport::CThreadRunner> scripts;
    std::unique_ptr<testsupport::CThreadRunner> conditions;
    std::unique_ptr<testsupport::CThreadRunner> modes;
    std::unique_ptr<testsupport::CThreadRunner> tension;
    std::unique_ptr<TTANG1::CTTAHandler> tensionHandler;
    std::unique_ptr<testsupport::CThreadRunner> xy;
    std::unique_ptr<EXYCorvel::CEXYHandler> xyHandler;
    CThreadOwner needleOwner{"NPX", 1};
    CThreadOwner feedOwner{"FFY", 1};
    std::unique_ptr<testsupport::CThreadRunner> needle;
    std::unique_ptr<testsupport::CThreadRunner> feed;
    std::unique_ptr<NPXOM2::CNPXHandler> needleHandler;
    std::unique_ptr<FFYOM2::CFFYHandler> feedHandler;
    CThreadOwner lmsOwner{"LMS", 5};
    std::unique_ptr<testsupport::CThreadRunner> lms;
    std::unique_ptr<LMSFum::CLengthMeasurementSystem> lmsMeasurement;
    std::unique_ptr<LMSFum::CLMSFumConfiguration> lmsConfiguration;
    std::unique_ptr<LMSFum::CSensitivityAdjust> lmsAdjust;
    CThreadOwner parameterOwner{"PAC", 20};
    CThreadOwner exchangeOwner{"ADX", 20};
    CHostProtocol protocol;
    std::unique_ptr<testsupport::CThreadRunner> parameters;
    std::unique_ptr<testsupport::CThreadRunner> exchange;
    std::unique_ptr<PAC::CParameterController> parameterController;
    std::unique_ptr<ADX::CService> exchangeService;
    std::map<const MMU::CUntypedMemPool*, std::uint32_t> usedAtRest;
    CSystemStandIn system;
    CRunawayGuard guard;
    CCV::CConditionSetDescriptorList conditionSets;
    CCV::CRunModeState runMode;
    std::unique_ptr<CCV::CCVCommonConditionServer> conditionServers;
    std::unique_ptr<CCV::CCCVMsgHandler> conditionHandler;
    std::unique_ptr<CRunModeListener> runModeListener;
    std::unique_ptr<MAC::CModeController> modeController;
    std::unique_ptr<MAC::CChangeRunModeCB> modeCallback;
    std::unique_ptr<UMS::CDisableStartManager> driveStartBan;
    std::unique_ptr<PFE::CExpressionNamespace> network;
    CClient client;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SMachine* const machine = new SMachine();
    machine->run(splitInput(data, size));
    return 0;
}
