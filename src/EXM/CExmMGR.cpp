/*
 * Turns low-level alarms and thrown exceptions into trace lines, events for a registration server
 * and, in an abort or fatal error, text on a display. The static callbacks hold no object, so they
 * reach the live manager through one global pointer; those for pools and the serial buffer build
 * an exception and hand it to throwException. That method traces it, tells the system manager if
 * it is fatal, and queues it to the server, which doCreateSubSystem makes and doInitialize starts.
 * Without a server, exceptions are still traced but reach no handler. One lock covers the display
 * and its messages, another the times of pool reports.
 */
#include "EXM/CExmMGR.h"

#include "EXM/CHeapObserver.h"
#include "EXM/CRegistrationServer.h"
#include "EXM/EXMEvents.h"
#include "EXMI/Exceptions.h"
#include "IOPI/CExceptionHandlerRegistry.h"
#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "SYMI/IManagerCB.h"
#include "SYMI/ISystemMGR.h"
#include "TCSI/Assert.h"
#include "TCSI/ITraceController.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "MMU/CUntypedMemPool.h"
#include "OSSI/IOSServiceMGR.h"
#include "BTI/ITypedWriter.h"
#include "oxf/OMClock.h"
#include "oxf/OMProtected.h"

namespace EXM {

namespace {

std::atomic<CExmMGR*> g_manager{nullptr};
// One-shot flags of the run.
std::atomic<bool> g_abortRunning{false};
// Unlike the flags around it, this one is cleared again when memoryCallback ends. It drops a
// nested or concurrent call instead of making it wait.
std::atomic<bool> g_memoryCallbackRunning{false};
std::atomic<bool> g_outOfMemoryReported{false};
std::atomic<bool> g_lowMemoryReported{false};

constexpr std::size_t kFatalMessagesReserved = 30;
constexpr std::size_t kLowMemoryMargin = 100000;
constexpr std::int32_t kLastParameterId = 868;
constexpr std::int32_t kManyParameterInstances = 50;

bool registerSerialBufferOverflowCallback()
{
    IOPI::CExceptionHandlerRegistry::registerCallback(IOPI::CExceptionHandlerRegistry::kSerialBufferOverflowSlot,
                                                      &CExmMGR::serialBufferOverflowCallback);
    return true;
}

// Its initialiser does the registration during static initialisation, so the callback can run
// while no manager exists and has to cope with a null g_manager.
[[maybe_unused]] const bool g_serialBufferOverflowRegistered = registerSerialBufferOverflowCallback();

std::int32_t levelOfSeverity(std::int32_t severity)
{
    switch (severity) {
    case EXMI::kSeverityWarning:
        return TCSI::kWarning;
    case EXMI::kSeverityError:
        return TCSI::kError;
    case EXMI::kSeverityFatal:
        return TCSI::kFatalError;
    default:
        return TCSI::kInfo;
    }
}

// The cast gives null both when no system manager exists and when it lacks the callback interface;
// the failure is then not passed on.
void tellSystemFatal()
{
    if (auto* system = dynamic_cast<SYMI::IManagerCB*>(SYMI::ISystemMGR::findInstance())) {
        system->stepFailed();
    }
}

void traceParameterInstances()
{
    // Leaves before the walk over all parameter ids when its lines would not be written anyway.
    if (!TCSI::isTraceLevelEnabled(TCSI::Channel::EXM, TCSI::kWarning)) {
        return;
    }
    for (std::int32_t id = 0; id <= kLastParameterId; ++id) {
        const std::int32_t count = PARI::CParameter::getInstanceCount(id);
        if (count >= kManyParameterInstances) {
            TCSI::openTraceLine(TCSI::Channel::EXM, TCSI::kWarning, TCSI::kDefault)
                ->writeText("Param: ")
                .writeText(PARI::CParamInfo::getName(id))
                .writeText(" Instances: ")
                .writeLong(count);
        }
    }
}

}  // namespace

CExmMGR::CExmMGR() : m_heapObserver(std::make_unique<CHeapObserver>(TCSI::Channel::EXM.getId()))
{
    // The pointer is set before the callbacks are installed below, so a callback that fires at
    // once already finds this manager.
    g_manager = this;
    // Memory shortage is reported once in a manager's life (the program's run).
    g_outOfMemoryReported = false;
    g_lowMemoryReported = false;
    m_fatalMessages.reserve(kFatalMessagesReserved);
    MMU::CUntypedMemPool::setPoolLowCallback(&CExmMGR::poolLowCallback);
    MMU::CUntypedMemPool::setPoolEmptyCallback(&CExmMGR::poolEmptyCallback);
    if (OSSI::IOSServiceMGR* services = OSSI::IOSServiceMGR::findInstance()) {
        services->setAbortHandler(&CExmMGR::abortHandler);
    }
    OSSI::setMemoryCallback(&CExmMGR::memoryCallback);
}

// Unhooks the callbacks first, then withdraws the global pointer, and destroys the server last,
// since the callbacks reach the server through that pointer.
CExmMGR::~CExmMGR()
{
    OSSI::setMemoryCallback(nullptr);
    if (OSSI::IOSServiceMGR* services = OSSI::IOSServiceMGR::findInstance()) {
        services->setAbortHandler(nullptr);
    }
    MMU::CUntypedMemPool::setPoolLowCallback(nullptr);
    MMU::CUntypedMemPool::setPoolEmptyCallback(nullptr);
    CExmMGR* self = this;
    // Clears the pointer only if it still names this object; a manager constructed later keeps its
    // own entry.
    g_manager.compare_exchange_strong(self, nullptr);
    m_server.reset();
}

void CExmMGR::doCreateSubSystem()
{
    if (m_server == nullptr) {
        m_server = std::make_unique<CRegistrationServer>(getThread(), *this);
    }
}

bool CExmMGR::doResolveRelations()
{
    return true;
}

bool CExmMGR::doReadConfiguration()
{
    return true;
}

void CExmMGR::doInitialize(SYMI::CTokenRef token)
{
    // Needs doCreateSubSystem to have run: a missing server fails the token just as a server that
    // does not start.
    if (m_server == nullptr || !m_server->startBehavior()) {
        token.fail();
    }
}

void CExmMGR::doTerminate()
{
    // Only queues the request to terminate; the server object itself lives until the destructor.
    if (m_server != nullptr) {
        m_server->gen(new evEXMTerminate);
    }
}

void CExmMGR::onFatalError()
{
    bool shown = false;
    {
        // The guard ends with this inner block, so m_lock is free again when showFatal takes it.
        // The display may be cleared in between, which is why showFatal tests it once more.
        OMResourceGuard guard(m_lock);
        shown = m_display != nullptr;
    }
    if (shown) {
        showFatal("!!! Fatal Error !!!");
    }
}

void CExmMGR::showFatal(const std::string& message)
{
    // The lock is held while the display draws, so clearFatalErrorDisplay on another thread
    // returns only after a running show has finished. A message that arrives without a display is
    // not stored.
    OMResourceGuard guard(m_lock);
    if (m_display == nullptr) {
        return;
    }
    m_fatalMessages.push_back(message);
    m_display->show(m_fatalMessages);
}

std::vector<std::string> CExmMGR::getFatalMessages()
{
    OMResourceGuard guard(m_lock);
    return m_fatalMessages;
}

void CExmMGR::registerHandler(EXMI::IExceptionHandler* handler)
{
    if (VXK_CHECK(m_server != nullptr, "CRegistrationServer", 268)) {
        m_server->addHandler(handler);
    }
}

void CExmMGR::unregisterHandler(EXMI::IExceptionHandler* handler)
{
    if (VXK_CHECK(m_server != nullptr, "CRegistrationServer", 274)) {
        m_server->removeHandler(handler);
    }
}

void CExmMGR::setFatalErrorDisplay(EXMI::IFatalErrorDisplay* display)
{
    OMResourceGuard guard(m_lock);
    m_display = display;
}

void CExmMGR::clearFatalErrorDisplay()
{
    OMResourceGuard guard(m_lock);
    m_display = nullptr;
}

// The four codes listed here get no trace line and no drain, but throwException still passes them
// to the server.
bool CExmMGR::isTraced(std::int32_t code)
{
    return code != EXMI::kVXK_ConditionViolation && code != EXMI::kVXK_ThreadBreak && code != EXMI::kVXK_ThreadRunOut &&
           code != EXMI::kVXK_MainDriveBlocked;
}

void CExmMGR::throwException(EXMI::IException* exception)
{
    if (!VXK_CHECK(exception != nullptr, "CExmMGR", 97)) {
        return;
    }
    // This reference is held until release() at the end. Nothing may touch the exception after
    // that, as it may have been the last one.
    exception->addRef();
    const bool traced = isTraced(exception->getErrorCode());
    const bool fatal = exception->getSeverity() == EXMI::kSeverityFatal;
    if (traced) {
        const std::int32_t level = levelOfSeverity(exception->getSeverity());
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::EXM, level)) {
            TCSI::openTraceLine(TCSI::Channel::EXM, level, TCSI::kDefault)
                ->writeText("Exception: ")
                .writeText(EXMI::getErrorName(exception->getErrorCode()))
                .writeText(" Info: ")
                .writeString(exception->getInfo());
        }
        if (exception->getErrorCode() == EXMI::kVXK_MemoryPoolEmpty) {
            traceParameterInstances();
        }
    }
    if (fatal) {
        tellSystemFatal();
    }
    if (m_server != nullptr) {
        VXK_CHECK(m_server->gen(new evEXMPropagate(exception)), "CExmMGR", 57);
        // Queued behind the propagate event, so the server takes the exception first. Without a
        // server the drain runs directly on the caller's thread instead.
        if (traced && !fatal) {
            m_server->gen(new evEXMDrainTrace);
        }
    } else if (traced && !fatal) {
        if (TCSI::ITraceController* controller = TCSI::getTraceController()) {
            controller->drain();
        }
    }
    exception->release();
}

void CExmMGR::abortHandler(std::uint32_t code, const char* text)
{
    // exchange returns the old value, so only the first call goes on. The flag is never cleared,
    // which also stops recursion if a step below aborts again.
    if (g_abortRunning.exchange(true)) {
        return;
    }
    const std::string threadText = text != nullptr ? text : "";
    if (CExmMGR* manager = g_manager.load()) {
        manager->showFatal("ABORT handler called! Current Thread:" + threadText);
    }
    tellSystemFatal();
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::EXM, TCSI::kFatalError)) {
        TCSI::trace(TCSI::Channel::EXM, TCSI::kFatalError, TCSI::kDefault, "ABORT handler called:");
        TCSI::trace(TCSI::Channel::EXM, TCSI::kFatalError, TCSI::kDefault, "current Thread: " + threadText);
        TCSI::openTraceLine(TCSI::Channel::EXM, TCSI::kFatalError, TCSI::kDefault)
            ->writeText("current PC: ")
            .writeULong(code);
    }
}

void CExmMGR::memoryCallback(std::size_t budget, std::size_t used)
{
    CExmMGR* manager = g_manager.load();
    // The order matters: with no manager the flag is left untouched. Were it set first, a call
    // before the manager exists would block all later ones.
    if (manager == nullptr || g_memoryCallbackRunning.exchange(true)) {
        return;
    }
    manager->m_memoryAlarm = true;
    // Adding the margin to used avoids the unsigned wrap that budget - used would give once used
    // exceeds budget. With a budget of 1000000, used = 900000 still counts as low, and 900001 as
    // out of memory.
    if (used + kLowMemoryMargin > budget) {
        if (!g_outOfMemoryReported.exchange(true) && manager->m_server != nullptr) {
            manager->m_server->gen(new evEXMLowMemory(true));
        }
    } else if (!g_lowMemoryReported.exchange(true) && manager->m_server != nullptr) {
        manager->m_server->gen(new evEXMLowMemory(false));
    }
    g_memoryCallbackRunning = false;
}

bool CExmMGR::admitPoolReport(const std::string& poolName)
{
    const std::uint64_t now = OMClock::nowMillis();
    const std::lock_guard<std::mutex> lock(m_poolReportsMutex);
    // try_emplace stores the time only for a name not yet in the map, so the first report of each
    // pool always passes.
    const auto [entry, first] = m_lastPoolReport.try_emplace(poolName, now);
    if (first) {
        return true;
    }
    // A refused report leaves the stored time alone, so a steady stream still gets through once
    // per period. With a period P, reports at 0, P - 1 and P give yes, no, yes.
    if (now - entry->second < kPoolReportPeriodMs) {
        return false;
    }
    entry->second = now;
    return true;
}

void CExmMGR::poolLowCallback(const char* poolName, std::uint32_t freeBlocks)
{
    const std::string name = poolName != nullptr ? poolName : "";
    CExmMGR* manager = g_manager.load();
    // Refused repeats produce neither trace nor exception. Without a manager there is no record of
    // times, so every call is traced.
    if (manager != nullptr && !manager->admitPoolReport(name)) {
        return;
    }
    TCSI::trace(TCSI::Channel::EXM, TCSI::kWarning, TCSI::kDefault, "MemoryPoolLow: " + name);
    if (manager != nullptr) {
        manager->throwException(new EXMI::CVXK_MemoryPoolLow(name, static_cast<std::int32_t>(freeBlocks)));
    }
}

// Not limited in rate, unlike the low report: each call is traced and, if a manager exists,
// thrown.
void CExmMGR::poolEmptyCallback(const char* poolName)
{
    const std::string name = poolName != nullptr ? poolName : "";
    TCSI::trace(TCSI::Channel::EXM, TCSI::kError, TCSI::kDefault, "MemoryPoolEmpty: " + name);
    if (CExmMGR* manager = g_manager.load()) {
        manager->throwException(new EXMI::CVXK_MemoryPoolEmpty(name));
    }
}

void CExmMGR::serialBufferOverflowCallback()
{
    TCSI::trace(TCSI::Channel::EXM, TCSI::kError, TCSI::kDefault, "RS232 BufferOverflow");
    if (CExmMGR* manager = g_manager.load()) {
        manager->throwException(new EXMI::CVXK_SerialBufferOverflow("RS232 BufferOverflow", 1));
    }
}

}  // namespace EXM
