// The exception manager: error names, throwing and delivery to handlers on their threads, the trace drains, memory reports.
#include "EXM/CExmMGR.h"
#include "EXM/CHeapObserver.h"
#include "EXM/CRegistrationServer.h"
#include "EXMI/CExceptionHandler.h"
#include "EXMI/ErrorCodes.h"
#include "EXMI/Exceptions.h"
#include "EXMI/ReservedExceptions.h"
#include "IOPI/CExceptionHandlerRegistry.h"
#include "TCSI/Trace.h"
#include "OSSLinux/COSServiceMGR.h"
#include "oxf/OMThread.h"
#include "support/CStateRecorder.h"
#include "support/CTestTraceController.h"
#include "support/OxfFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace diagtest {
namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;
using Lines = std::vector<std::string>;

TEST(ErrorCodes, namesOfTheTableAndUndefOutsideIt)
{
    const std::vector<std::pair<std::int32_t, std::string>> cases{
        {0, "VXK_Info"},
        {10, "VXK_MemoryPoolEmpty"},
        {15, "SWC_UnsuportedFunction"},
        {26, "VXK_ThreadWatchdogDeadlineMissed"},
        {31, "VXK_LowMemory"},
        {32, "UNDEF"},
        {-1, "UNDEF"},
    };
    for (const auto& [code, name] : cases) {
        EXPECT_EQ(EXMI::getErrorName(code), name) << code;
    }
}

TEST(HeapObserver, usageTextInKilobytesAndPercent)
{
    EXPECT_EQ(EXM::CHeapObserver::formatUsage(50'176'000, 25'088'000), "24500 / 49000 (50 %)");
    EXPECT_EQ(EXM::CHeapObserver::formatUsage(0, 10), "Error Heapsize = 0");
    EXPECT_EQ(EXM::CHeapObserver::formatUsage(50, 25), "0 / 0 (50 %)");
}

// Counts the drains of the trace log.
class CDrainCounter : public testsupport::CTestTraceController {
public:
    void drain() override { ++drains; }
    std::atomic<int> drains{0};
};

// Records what reached which operation, on the handler's thread.
class CRecordingHandler : public EXMI::CExceptionHandler {
public:
    explicit CRecordingHandler(OMThread* thread) : CExceptionHandler(thread) {}

    void onException(EXMI::IException& exception) override
    {
        add("generic " + std::string(EXMI::getErrorName(exception.getErrorCode())));
    }
    void onException(EXMI::CVXK_MainDriveBlocked& exception) override
    {
        add("MainDriveBlocked " + exception.getInfo());
    }
    using EXMI::CExceptionHandler::onException;

    Lines take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_seen, {});
    }

private:
    void add(std::string line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back(std::move(line));
    }

    std::mutex m_mutex;
    Lines m_seen;
};

class ExceptionManagerTest : public OxfFixture {
protected:
    void SetUp() override
    {
        OxfFixture::SetUp();
        m_services = std::make_unique<OSSLinux::COSServiceMGR>();
        TCSI::setTraceController(&m_trace);
        m_recorder.setLabeller([](const OMReactive& reactive) {
            const std::string name = reactive.getReactiveName();
            return name == "CRegistrationServer" ? "RS" : name == "CHandlerAutomaton" ? "HA" : "";
        });
        m_exmThread = std::make_unique<OMThread>("EXM", 5, 0, 100);
        m_consumerThread = std::make_unique<OMThread>("Consumer", 10, 0, 100);
        m_manager = std::make_unique<EXM::CExmMGR>();
        m_manager->setThread(m_exmThread.get());
        m_manager->doCreateSubSystem();
        ASSERT_TRUE(m_manager->getRegistrationServer()->startBehavior());
        m_handler = std::make_unique<CRecordingHandler>(m_consumerThread.get());
        ASSERT_TRUE(m_handler->start());
        m_manager->registerHandler(m_handler.get());
        settle();
    }
    void TearDown() override
    {
        if (m_handler != nullptr) {
            m_manager->unregisterHandler(m_handler.get());
            settle();
            m_handler.reset();
        }
        settle();
        m_manager.reset();
        m_consumerThread.reset();
        m_exmThread.reset();
        TCSI::setTraceController(nullptr);
        m_services.reset();
        OxfFixture::TearDown();
    }

    CStateRecorder m_recorder;
    CDrainCounter m_trace;
    std::unique_ptr<OSSLinux::COSServiceMGR> m_services;
    std::unique_ptr<OMThread> m_exmThread;
    std::unique_ptr<OMThread> m_consumerThread;
    std::unique_ptr<EXM::CExmMGR> m_manager;
    std::unique_ptr<CRecordingHandler> m_handler;
};

TEST_F(ExceptionManagerTest, eachExceptionReachesItsTypedOperationOrTheGenericOne)
{
    m_manager->throwException(new EXMI::CVXK_MainDriveBlocked("stuck"));
    m_manager->throwException(new EXMI::CVXK_HwError("board", EXMI::kSeverityError));
    m_manager->throwException(new EXMI::CVXK_Info(4, EXMI::kSeverityError, "x"));
    settle();

    EXPECT_EQ(m_handler->take(), (Lines{"MainDriveBlocked stuck", "generic VXK_HwError", "generic VXK_SewError"}));
}

// Overrides only the generic operation.
class CRecordingHandlerBase : public EXMI::IExceptionHandler {
public:
    void handle(EXMI::IException& exception) override { exception.dispatchTo(*this); }
    void onException(EXMI::IException& exception) override
    {
        seen.push_back("generic " + std::string(EXMI::getErrorName(exception.getErrorCode())));
    }
    using EXMI::IExceptionHandler::onException;

    Lines seen;
};

// Overrides the operation of every kind no component throws; records which
// operation each exception reached.
class CReservedKindsHandler : public EXMI::IExceptionHandler {
public:
    void handle(EXMI::IException& exception) override { exception.dispatchTo(*this); }
    void onException(EXMI::IException& exception) override
    {
        seen.push_back("generic " + std::string(EXMI::getErrorName(exception.getErrorCode())));
    }
    void onException(EXMI::CEMM_Busy& exception) override { seen.push_back("EMM_Busy " + exception.getInfo()); }
    void onException(EXMI::CEMM_HwError& exception) override { seen.push_back("EMM_HwError " + exception.getInfo()); }
    void onException(EXMI::CEMM_NotAvailable& exception) override
    {
        seen.push_back("EMM_NotAvailable " + exception.getInfo());
    }
    void onException(EXMI::CMDC_NotReachable& exception) override
    {
        seen.push_back("MDC_NotReachable " + exception.getInfo());
    }
    void onException(EXMI::CPDC_TouchOutOfRange& exception) override
    {
        seen.push_back("PDC_TouchOutOfRange " + exception.getInfo());
    }
    void onException(EXMI::CSWC_UnavailableXAxis& exception) override
    {
        seen.push_back("SWC_UnavailableXAxis " + exception.getInfo());
    }
    void onException(EXMI::CVXK_ZrgError& exception) override { seen.push_back("VXK_ZrgError " + exception.getInfo()); }
    void onException(EXMI::CVXK_ConditionViolation& exception) override
    {
        seen.push_back("VXK_ConditionViolation " + exception.getInfo());
    }
    void onException(EXMI::CVXK_CurrentOverload& exception) override
    {
        seen.push_back("VXK_CurrentOverload " + exception.getInfo());
    }
    void onException(EXMI::CVXK_DataCatalogError& exception) override
    {
        seen.push_back("VXK_DataCatalogError " + exception.getInfo());
    }
    void onException(EXMI::CVXK_DataFormatError& exception) override
    {
        seen.push_back("VXK_DataFormatError " + exception.getInfo());
    }
    void onException(EXMI::CVXK_EbyError& exception) override { seen.push_back("VXK_EbyError " + exception.getInfo()); }
    void onException(EXMI::CVXK_GoniometryFailure& exception) override
    {
        seen.push_back("VXK_GoniometryFailure " + exception.getInfo());
    }
    void onException(EXMI::CVXK_IllegalSimultaneousMove& exception) override
    {
        seen.push_back("VXK_IllegalSimultaneousMove " + exception.getInfo());
    }
    void onException(EXMI::CVXK_PositioningSpeedNotReached& exception) override
    {
        seen.push_back("VXK_PositioningSpeedNotReached " + exception.getInfo());
    }
    void onException(EXMI::CVXK_SewError& exception) override { seen.push_back("VXK_SewError " + exception.getInfo()); }
    void onException(EXMI::CVXK_ThreadBreak& exception) override
    {
        seen.push_back("VXK_ThreadBreak " + exception.getInfo());
    }
    void onException(EXMI::CVXK_ThreadRunOut& exception) override
    {
        seen.push_back("VXK_ThreadRunOut " + exception.getInfo());
    }
    void onException(EXMI::CVXK_UspError& exception) override { seen.push_back("VXK_UspError " + exception.getInfo()); }
    using EXMI::IExceptionHandler::onException;

    Lines seen;
};

// The handler interface has an operation for each of the 33 kinds; each
// reserved kind reaches its own operation with its own error code, and a
// handler that does not override it gets it in the generic one.
TEST(ExceptionHandlerInterface, everyReservedKindReachesItsOwnOperationOrTheGenericOne)
{
    const std::vector<std::shared_ptr<EXMI::IException>> exceptions = {
        std::make_shared<EXMI::CEMM_Busy>("EMM_Busy", EXMI::kSeverityError),
        std::make_shared<EXMI::CEMM_HwError>("EMM_HwError", EXMI::kSeverityError),
        std::make_shared<EXMI::CEMM_NotAvailable>("EMM_NotAvailable", EXMI::kSeverityError),
        std::make_shared<EXMI::CMDC_NotReachable>("MDC_NotReachable", EXMI::kSeverityError),
        std::make_shared<EXMI::CPDC_TouchOutOfRange>("PDC_TouchOutOfRange", EXMI::kSeverityError),
        std::make_shared<EXMI::CSWC_UnavailableXAxis>("SWC_UnavailableXAxis", EXMI::kSeverityError),
        std::make_shared<EXMI::CVXK_ZrgError>("VXK_ZrgError", EXMI::kSeverityError),
        std::make_shared<EXMI::CVXK_ConditionViolation>("VXK_ConditionViolation", EXMI::kSeverityError),
        std::make_shared<EXMI::CVXK_CurrentOverload>("VXK_CurrentOverload", EXMI::kSeverityError),
        std::make_shared<EXMI::CVXK_DataCatalogError>("VXK_DataCatalogError", EXMI::kSeverityError),
        std::make_shared<EXMI::CVXK_DataFormatError>("VXK_DataFormatError", EXMI::kSeverityError),
        std::make_shared<EXMI::CVXK_EbyError>("VXK_EbyError", EXMI::kSeverityError),
        std::make_shared<EXMI::CVXK_GoniometryFailure>("VXK_GoniometryFailure", EXMI::kSeverityError),
        std::make_shared<EXMI::CVXK_IllegalSimultaneousMove>("VXK_IllegalSimultaneousMove", EXMI::kSeverityError),
        std::make_shared<EXMI::CVXK_PositioningSpeedNotReached>("VXK_PositioningSpeedNotReached", EXMI::kSeverityError),
        std::make_shared<EXMI::CVXK_SewError>("VXK_SewError", EXMI::kSeverityError),
        std::make_shared<EXMI::CVXK_ThreadBreak>("VXK_ThreadBreak", EXMI::kSeverityError),
        std::make_shared<EXMI::CVXK_ThreadRunOut>("VXK_ThreadRunOut", EXMI::kSeverityError),
        std::make_shared<EXMI::CVXK_UspError>("VXK_UspError", EXMI::kSeverityError)};
    CReservedKindsHandler typed;
    CRecordingHandlerBase generic;
    Lines expectedTyped;
    Lines expectedGeneric;
    for (const auto& exception : exceptions) {
        typed.handle(*exception);
        exception->dispatchTo(generic);
        const std::string name = EXMI::getErrorName(exception->getErrorCode());
        expectedTyped.push_back(name + " " + name);
        expectedGeneric.push_back("generic " + name);
        EXPECT_EQ(exception->getSeverity(), EXMI::kSeverityError);
    }
    EXPECT_EQ(typed.seen, expectedTyped);
    EXPECT_EQ(generic.seen, expectedGeneric);
    typed.seen.clear();
    EXMI::CVXK_LowMemory lowMemory;
    typed.handle(lowMemory);
    EXPECT_EQ(typed.seen, Lines{"generic VXK_LowMemory"});
}

TEST_F(ExceptionManagerTest, aHandlerCatchesOnItsThreadUntilItGoes)
{
    Lines lines;
    for (const std::string& line : m_recorder.take()) {
        if (line.starts_with("HA: ")) {
            lines.push_back(line);
        }
    }
    EXPECT_EQ(lines, (Lines{"HA: Enter catching"}));

    m_manager->unregisterHandler(m_handler.get());
    settle();
    m_handler.reset();
    settle();
    m_manager->throwException(new EXMI::CVXK_HwError("nobody", EXMI::kSeverityWarning));
    CaptureStdout();
    settle();
    GetCapturedStdout();

    lines.clear();
    for (const std::string& line : m_recorder.take()) {
        if (line.starts_with("HA: ")) {
            lines.push_back(line);
        }
    }
    EXPECT_EQ(lines, (Lines{"HA: Exit catching"}));
    EXPECT_TRUE(m_manager->getRegistrationServer()->getHandlers().empty());
}

// Holds its thread in one event until released.
class CThreadStopper : public OMReactive {
public:
    explicit CThreadStopper(OMThread* thread) : OMReactive(thread), m_holding(getRootState(), "holding")
    {
        getRootState().setDefault(m_holding);
        m_holding.handler = [this] {
            m_entered.set_value();
            m_release.get_future().wait();
        };
        startBehavior();
    }
    // Returns once the thread is held.
    void hold()
    {
        gen(new OMEvent(kHold));
        m_entered.get_future().wait();
    }
    void release() { m_release.set_value(); }

private:
    static constexpr OMEventId kHold = 1;
    struct SHolding : OMState {
        using OMState::OMState;
        bool handle(const OMEvent& event) override
        {
            if (event.getId() != kHold) {
                return OMState::handle(event);
            }
            handler();
            return true;
        }
        std::function<void()> handler;
    };
    SHolding m_holding;
    std::promise<void> m_entered;
    std::promise<void> m_release;
};

// Counts the exceptions it is handed, on the server's thread.
class CCountingHandler : public EXMI::IExceptionHandler {
public:
    void handle(EXMI::IException& /*exception*/) override { ++handed; }
    std::atomic<int> handed{0};
};

// A delivery queued at the server when a handler goes reaches it no more:
// unregistering (which a registered handler's destructor does) completes
// before it returns, so the handler may be deleted at once.
TEST_F(ExceptionManagerTest, aDeliveryQueuedWhenTheHandlerGoes_doesNotReachIt)
{
    CCountingHandler counting;
    m_manager->registerHandler(&counting);
    CThreadStopper stopper(m_exmThread.get());
    stopper.hold();
    CaptureStdout();
    m_manager->throwException(new EXMI::CVXK_HwError("queued", EXMI::kSeverityWarning));

    m_manager->unregisterHandler(&counting);
    m_manager->unregisterHandler(m_handler.get());
    m_handler.reset();
    stopper.release();
    settle();
    GetCapturedStdout();

    EXPECT_EQ(counting.handed.load(), 0);
    EXPECT_TRUE(m_manager->getRegistrationServer()->getHandlers().empty());
}

TEST_F(ExceptionManagerTest, tracingAndDrainsDependOnCodeAndSeverity)
{
    struct SCase {
        const char* what;
        EXMI::IException* exception;
        const char* line;  // "" when nothing is traced
        int drains;
    };
    const std::vector<SCase> cases{
        {"main drive blocked", new EXMI::CVXK_MainDriveBlocked("stuck"), "", 0},
        {"fatal", new EXMI::CVXK_Info(2, EXMI::kSeverityFatal, "x"),
         "EXM/FatalError/Default> Exception: VXK_HwError Info: x\n", 0},
        {"error", new EXMI::CVXK_DataError("y", EXMI::kSeverityError),
         "EXM/Error/Default> Exception: VXK_DataError Info: y\n", 1},
    };
    for (const SCase& c : cases) {
        m_trace.drains = 0;
        CaptureStdout();
        m_manager->throwException(c.exception);
        settle();
        EXPECT_EQ(GetCapturedStdout(), c.line) << c.what;
        EXPECT_EQ(m_trace.drains.load(), c.drains) << c.what;
        EXPECT_EQ(m_handler->take().size(), 1U) << c.what << ": delivered all the same";
        advance(EXM::CRegistrationServer::kDrainPauseMs);
    }
}

TEST_F(ExceptionManagerTest, twoDrainRequestsWithin500msFlushTheLogOnce)
{
    m_recorder.take();
    CaptureStdout();
    m_manager->throwException(new EXMI::CVXK_DataError("a", EXMI::kSeverityError));
    m_manager->throwException(new EXMI::CVXK_DataError("b", EXMI::kSeverityError));
    settle();
    EXPECT_EQ(m_trace.drains.load(), 1);
    advance(EXM::CRegistrationServer::kDrainPauseMs);
    m_manager->throwException(new EXMI::CVXK_DataError("c", EXMI::kSeverityError));
    settle();
    GetCapturedStdout();

    EXPECT_EQ(m_trace.drains.load(), 2);
    EXPECT_EQ(m_recorder.take(),
              (Lines{"RS: Transition noDrainTrace->drainingTrace", "RS: Exit noDrainTrace", "RS: Enter drainingTrace",
                     "RS: Timeout drainingTrace@500", "RS: Transition drainingTrace->noDrainTrace",
                     "RS: Exit drainingTrace", "RS: Enter noDrainTrace", "RS: Transition noDrainTrace->drainingTrace",
                     "RS: Exit noDrainTrace", "RS: Enter drainingTrace"}));
}

TEST_F(ExceptionManagerTest, lowMemoryIsReportedOncePerRunAndTheAlarmStays)
{
    EXM::CExmMGR::memoryCallback(1'000'000, 800'000);
    EXM::CExmMGR::memoryCallback(1'000'000, 810'000);
    CaptureStdout();
    settle();
    GetCapturedStdout();

    EXPECT_TRUE(m_manager->isMemoryAlarm());
    EXPECT_EQ(m_handler->take(), (Lines{"generic VXK_LowMemory"}));
}

TEST_F(ExceptionManagerTest, aPoolHoveringRoundItsLowMark_isReportedOnceASecond_eachPoolOnItsOwn)
{
    CaptureStdout();
    for (int i = 0; i < 100; ++i) {
        EXM::CExmMGR::poolLowCallback("evHovering", static_cast<std::uint32_t>(2 + i % 2));
    }
    EXM::CExmMGR::poolLowCallback("evOther", 2);
    settle();
    advance(EXM::CExmMGR::kPoolReportPeriodMs - 1);
    EXM::CExmMGR::poolLowCallback("evHovering", 2);
    settle();
    advance(1);
    EXM::CExmMGR::poolLowCallback("evHovering", 3);
    settle();
    const std::string trace = GetCapturedStdout();

    EXPECT_EQ(m_handler->take(),
              (Lines{"generic VXK_MemoryPoolLow", "generic VXK_MemoryPoolLow", "generic VXK_MemoryPoolLow"}));
    std::size_t lines = 0;
    for (std::size_t at = trace.find("MemoryPoolLow: evHovering"); at != std::string::npos;
         at = trace.find("MemoryPoolLow: evHovering", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 2U) << trace;
}

TEST_F(ExceptionManagerTest, aSerialBufferOverflowOfTheIOLayerIsThrownAsItsException)
{
    CaptureStdout();
    IOPI::CExceptionHandlerRegistry::notifySerialBufferOverflow();
    settle();
    const std::string trace = GetCapturedStdout();

    EXPECT_NE(trace.find("EXM/Error/Default> RS232 BufferOverflow\n"), std::string::npos) << trace;
    EXPECT_EQ(m_handler->take(), (Lines{"generic VXK_SerialBufferOverflow"}));
}

}  // namespace
}  // namespace diagtest
