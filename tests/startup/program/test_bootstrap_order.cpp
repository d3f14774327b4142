// The bootstrap's fixed orders: singletons and subsystem managers at start-up, singletons at shut-down, and its exit code when the framework cannot start.
#include "CBootstrap.h"

#include "MSGI/CMyTimerFactory.h"
#include "MSGI/MessageDelivery.h"
#include "OSSI/IOSServiceMGR.h"
#include "SDDI/CDeviceEnumerator.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDI/IDeviceNotificationCB.h"
#include "SDDI/ILogicDevice.h"
#include "SYMI/ISubSystemMGR.h"
#include "SYMI/ISystemMGR.h"
#include "THMI/IThreadMGR.h"
#include "THMI/IWinThread.h"
#include "THMI/IWorkingThread.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "os/CSettingsStore.h"
#include "oxf/IOxfTickTimerFactory.h"
#include "oxf/OMClock.h"
#include "oxf/OMEvent.h"
#include "oxf/OMReactive.h"
#include "oxf/OMThread.h"
#include "oxf/OXF.h"

#include <gmock/gmock.h>
#include "support/CInProcessProgram.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cxxabi.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The start-up and the shut-down take a few seconds on the clock at most.
constexpr int kTickLimit = 2000;

std::string className(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}

// Asks the storage-device manager for its active devices and waits for the
// answer, which comes on the manager's own thread.
class CDeviceListing : public SDDI::IDeviceNotificationCB {
public:
    std::vector<std::string> ask()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_answered = false;
            m_names.clear();
        }
        SDDI::IDeviceMGR::getInstance()->getKnownDevices(this);
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_answeredCondition.wait_for(lock, std::chrono::seconds(10), [this] { return m_answered; })) {
            return {"no answer"};
        }
        return m_names;
    }

    void deviceNotificationCurrentDevices(std::unique_ptr<SDDI::CDeviceEnumerator> devices) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        while (devices->hasMore()) {
            m_names.push_back(devices->next()->getName());
        }
        m_answered = true;
        m_answeredCondition.notify_all();
    }
    void deviceNotificationOnActivated(SDDI::ILogicDevice* /*device*/) override {}
    void deviceNotificationOnPassivated(SDDI::ILogicDevice* /*device*/) override {}
    void deviceNotificationReceiveDevice(SDDI::ILogicDevice* /*device*/) override {}

private:
    std::mutex m_mutex;
    std::condition_variable m_answeredCondition;
    bool m_answered{false};
    std::vector<std::string> m_names;
};

// Writes down every step the bootstrap reports; a subsystem manager by the
// class of the object itself.
class CStepRecorder : public IBootstrapObserver {
public:
    CStepRecorder()
    {
        // Steps after the OS services are gone must not allocate.
        m_created.reserve(64);
        m_subSystems.reserve(64);
        m_deleted.reserve(64);
    }

    void onSingletonCreated(const char* name) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_created.emplace_back(name);
        if (m_created.back() == "CWin32FsDevice") {
            m_devicesAtStart = deviceNames();
        }
    }
    void onSubSystemCreated(SYMI::ISubSystemMGR& manager) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_subSystems.push_back(className(typeid(manager)));
    }
    void onSingletonDeleted(const char* name) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_deleted.push_back(name);
        if (m_deleted.size() == 1) {
            // Nothing may run on them once the end destroys what their
            // events, time-outs and scripts touch: a post is refused.
            for (std::size_t index = 0; index < m_probes.size(); ++index) {
                if (m_probes[index]->gen(new OMEvent(1))) {
                    m_threadsTakingPostsAtEnd.push_back(m_probedThreads[index]);
                }
            }
            m_probes.clear();
        }
        if (m_deleted.back() == "CWin32FsDevice") {
            m_devicesAtEnd = deviceNames();
        }
        // The OS services are deleted last but one: nothing of them is left.
        if (m_deleted.back() == "COSServiceMGR") {
            m_osServicesGoneAtEnd = OSSI::IOSServiceMGR::findInstance() == nullptr;
        }
    }

    // A probe on every framework thread of the running system: its main
    // thread, the window thread and the working threads.
    void probeThreads()
    {
        std::vector<OMThread*> threads{OMThread::getMainThread(), THMI::IWinThread::getInstance()->getThread()};
        for (THMI::IWorkingThread* working : THMI::IThreadMGR::getInstance()->getWorkingThreadsUpTo(INT_MAX)) {
            threads.push_back(working->getThread());
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        for (OMThread* thread : threads) {
            m_probes.push_back(std::make_unique<OMReactive>(thread));
            m_probedThreads.push_back(thread->getName());
        }
    }
    // The probed threads that still took a post when the first singleton was deleted.
    std::vector<std::string> threadsTakingPostsAtEnd()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threadsTakingPostsAtEnd;
    }
    std::size_t probedThreadCount()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_probedThreads.size();
    }

    std::vector<std::string> created()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_created;
    }
    std::vector<std::string> subSystems()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_subSystems;
    }
    std::vector<std::string> deleted()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_deleted;
    }
    // The folder devices of the storage-device manager, as the folder devices were made and deleted.
    std::vector<std::string> devicesAtStart()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_devicesAtStart;
    }
    // The devices while the system runs (after the subsystems' initialisation).
    void noteRunningDevices()
    {
        std::vector<std::string> names = deviceNames();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_devicesRunning = std::move(names);
    }
    std::vector<std::string> devicesRunning()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_devicesRunning;
    }
    std::vector<std::string> devicesAtEnd()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_devicesAtEnd;
    }
    bool osServicesGoneAtEnd()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_osServicesGoneAtEnd;
    }

private:
    // The manager's active devices once its queue has settled: an
    // unregistration turns a device passive by an event of its own, queued
    // behind the first listing, so the second listing sees it.
    static std::vector<std::string> deviceNames()
    {
        CDeviceListing listing;
        listing.ask();
        return listing.ask();
    }

    std::mutex m_mutex;
    std::vector<std::string> m_created;
    std::vector<std::string> m_subSystems;
    std::vector<std::string> m_deleted;
    std::vector<std::string> m_devicesAtStart;
    std::vector<std::string> m_devicesRunning;
    std::vector<std::string> m_devicesAtEnd{"not seen"};
    bool m_osServicesGoneAtEnd{false};
    std::vector<std::unique_ptr<OMReactive>> m_probes;
    std::vector<std::string> m_probedThreads;
    std::vector<std::string> m_threadsTakingPostsAtEnd;
};

// A loopback port held by the test, so that the program's host link finds it
// taken and does not block a framework thread in its accept.
class BootstrapOrder : public CInProcessProgramTest {};

TEST_F(BootstrapOrder, singletonsAndSubSystemsAreMadeAndSingletonsDeletedInTheirFixedOrders)
{
    CStepRecorder recorder;
    CProgramEnd end;
    std::thread program([&end, &recorder] {
        CBootstrap bootstrap(nullptr, &recorder);
        end.set(bootstrap.runSystem());
    });
    // Up to the running system, then the terminate request and its way down.
    bool terminated = false;
    for (int tick = 0; tick < kTickLimit && !end.waitBriefly(); ++tick) {
        if (!terminated && MSGI::isMessageDeliveryStarted()) {
            // The user interface's resource factory is installed for the toolkit.
            EXPECT_NE(UIF::bitmapStreamFactory(), nullptr);
            if (SYMI::ISystemMGR* system = SYMI::ISystemMGR::findInstance()) {
                recorder.noteRunningDevices();
                recorder.probeThreads();
                system->terminate();
                terminated = true;
            }
        }
        OMClock::advance(CBootstrap::kTickMs);
    }
    if (!end.waitBriefly()) {
        // Waiting for the program thread would hang the test run.
        ADD_FAILURE() << "the program did not end after " << kTickLimit << " ticks";
        std::fflush(nullptr);
        std::_Exit(1);
    }
    program.join();
    EXPECT_TRUE(terminated);
    EXPECT_EQ(end.getExitCode(), 0);
    EXPECT_EQ(UIF::bitmapStreamFactory(), nullptr);

    EXPECT_THAT(recorder.created(),
                ::testing::ElementsAre("COSServiceMGR", "CUUIWinThreadHolder", "CFileAccessFactory", "CIOPointMGR",
                                       "CThreadMGR", "CEepromDevice", "CDeviceMGR", "CUpperShaftControlMGR",
                                       "CEMMCmdCorvelMgr", "CObservablesAdmin", "CUniversalSewingProcessorMGR",
                                       "CTimerCBMgr", "CWin32FsDevice", "CPlatformEmulatorMGR", "CUepExpMGR",
                                       "CStandardIOPointLoader", "CUCSWin32MGR", "CSystemMGR"));
    EXPECT_THAT(
        recorder.subSystems(),
        ::testing::ElementsAre(
            "CSI::CCommandScriptInterpreterMGR", "DSS::CDisplaySnapShotMGR", "EXM::CExmMGR",
            "MGC::CMessageControllerMGR", "MSB::CMsgBusMGR", "PAC::CParameterControllerMGR", "PFE::CListenerMGR",
            "TCS::CTraceControlMGR", "SPDS::CSerialProtokollMGR", "BTIT::CBasicTypesandInterfaceTestMGR",
            "ADX::CDataExchangeMGR", "CCV::CCCVMGR", "EBY::CEmbroideryMGR", "ESP::CEmbroideryStitchProcessorMGR",
            "MAC::CMachineControllerMGR", "SWC::CSewingControllerMGR", "PLA::CPersistenceMGR",
            "ASL::CAutomaticStitchLengthMGR", "UMS::CUpperMainShaftMGR", "LMSFum::CLengthMeasurementSystemMGR",
            "TTANG1::CThreadingRegulationMGR", "FFYOM2::CFabricFeedYMGR", "MSSOM2::CManualSpeedSensorMGR",
            "NPXOM2::CNeedlePositionXMGR", "PDOOM2::CPowerDownObserverMGR", "USSOM2::CUpperShaftSecurityMGR",
            "KICS::CKeyInputControlMGR", "MIES::CManualIncrementEncoderMGR", "PFRMorvu2::CPFRecognitionMGR",
            "EXYCorvel::EmbroideryXYPositionMGR", "UIM43::CUIM43MGR", "UICSimCorvel::CUICSimUIM43MGR",
            "UUIWin32::CUUIWin32MGR"));
    EXPECT_THAT(recorder.deleted(),
                ::testing::ElementsAre("CUCSWin32MGR", "CStandardIOPointLoader", "CUepExpMGR", "CWin32FsDevice",
                                       "CKeyCodeMap", "CPlatformEmulatorMGR", "CObservablesAdmin", "CEMMCmdCorvelMgr",
                                       "CDeviceMGR", "CEepromDevice", "CThreadMGR", "CFileAccessFactory",
                                       "CUUIWinThreadHolder", "COSServiceMGR", "OXF"));
    EXPECT_THAT(recorder.devicesAtStart(),
                ::testing::ElementsAre("PC_CARD", "PC_CARD/Backup", "EBY_PC_CARD", "SEW_PC_CARD"));
    // The folder devices, then the internal storage in its fixed order.
    EXPECT_THAT(
        recorder.devicesRunning(),
        ::testing::ElementsAre("PC_CARD", "PC_CARD/Backup", "EBY_PC_CARD", "SEW_PC_CARD", "INTERN_SEW_STITCHES",
                               "SewAlphabets", "Buttonhole", "Decorative", "Quilt", "Practical", "Personal",
                               "PersonalBinary", "MyCombination", "PatternFamilies", "Utility", "ZRG",
                               "INTERN_EBY_DESIGNS", "EmbroideryUserDesigns", "EbyAlphabets", "Motifs", "MyDesign",
                               "EmbroideryTestDesigns", "SrcFeedDogBalanceStitches", "SrcDurationRunStitches",
                               "OverlockStitches", "OverlockStitchesFlat", "PTButtonhole", "PTFeedDogBalanceStitches"));
    EXPECT_THAT(recorder.devicesAtEnd(), ::testing::IsEmpty());
    EXPECT_GT(recorder.probedThreadCount(), 2U);
    EXPECT_THAT(recorder.threadsTakingPostsAtEnd(), ::testing::IsEmpty());
    EXPECT_TRUE(recorder.osServicesGoneAtEnd());
    EXPECT_FALSE(OXF::isInitialized());
}

// A tick-timer source that has no timer to give: the framework cannot start.
class CNoTickTimerFactory : public IOxfTickTimerFactory {
public:
    IOxfTickTimer* createTimer(std::uint32_t /*tickMs*/, IOxfTickTimer::Callback /*tick*/,
                               void* /*timerManager*/) override
    {
        return nullptr;
    }
    IOxfTickTimer* createTimer(std::uint32_t /*tickMs*/) override { return nullptr; }
};

TEST(BootstrapFailure, frameworkThatCannotStart_endsWithExitCode1BeforeAnySingletonIsMade)
{
    CNoTickTimerFactory noTimer;
    OXF::setTickTimerFactory(&noTimer);
    CStepRecorder recorder;
    CBootstrap bootstrap(nullptr, &recorder);
    const int exitCode = bootstrap.runSystem();
    OXF::setTickTimerFactory(&MSGI::CMyTimerFactory::getInstance());

    EXPECT_EQ(exitCode, 1);
    EXPECT_FALSE(OXF::isInitialized());
    EXPECT_EQ(OSSI::IOSServiceMGR::findInstance(), nullptr);
    EXPECT_EQ(SYMI::ISystemMGR::findInstance(), nullptr);
    EXPECT_TRUE(recorder.created().empty());
    EXPECT_TRUE(recorder.subSystems().empty());
    EXPECT_TRUE(recorder.deleted().empty());
}

}  // namespace
