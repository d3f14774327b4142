/*
 * Sends trace records to the monitor while one is connected and to the log otherwise. Callbacks
 * and other threads mostly post events here; the state classes then call the private handlers on
 * the controller's thread, where the logs are read and flushed and monitor commands are served.
 * The atomic ports and the connected flag are what tracing threads share with that thread. Callers
 * that need a result wait on an event flag, which they must not do on the controller's own thread.
 */
#include "TCS/CTraceController.h"

#include "TCS/CLogController.h"
#include "TCS/CLogToFileController.h"
#include "TCS/CLogToFileWriter.h"
#include "TCS/CLogWriter.h"
#include "TCS/ControllerLines.h"
#include "TCS/TCSEvents.h"
#include "TCSI/Assert.h"
#include "TCSI/CNullWriter.h"
#include "TCSI/CObservablesAdmin.h"
#include "TCSI/CTraceChannelRegistry.h"
#include "TCSI/CTraceWriter.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "SPDI/IProtokollPort.h"
#include "THMI/IThreadMGR.h"
#include "OSSI/IOSServiceMGR.h"
#include "BTI/CVersionInfo.h"
#include "BTI/ITypedReader.h"
#include "BTI/ITypedWriter.h"
#include "oxf/OMOSFactory.h"
#include "oxf/OMThread.h"

#include <string>

namespace TCS {

namespace {

// One flag for the whole process: an assertion raised while the previous one
// is being posted is not posted again.
std::atomic<bool> g_postingAssertion{false};

constexpr const char* kStars = "*********************************************************";  // 57

// Commands served per notice: the next notice comes behind what they queued.
constexpr int kCommandsPerNotice = 4;

}  // namespace

// The three inner states take m_working as their parent, so it is declared and built before them.
// The defaults lead a start through m_working into m_newStarting. The log controller is only made
// here; startLog starts it.
CTraceController::CTraceController(OMThread* thread)
    : OMReactive(thread),
      m_drainDone(OMOSFactory::instance()->createOMOSEventFlag()),
      m_threadReportDone(OMOSFactory::instance()->createOMOSEventFlag()),
      m_working(*this, getRootState()),
      m_newStarting(*this, m_working),
      m_disconnected(*this, m_working),
      m_connectedState(*this, m_working)
{
    OSSI::getTimeStamp(m_start);
    getRootState().setDefault(m_working);
    m_working.setDefault(m_newStarting);
    m_log = std::make_unique<CLogController>(thread);
}

void CTraceController::startLog()
{
    m_log->startBehavior();
}

CTraceController::~CTraceController()
{
    m_connected = false;
    m_monitorPort = nullptr;
    m_tracePort = nullptr;
}

void CTraceController::setChannels(SPDI::IProtokollPort* monitorPort, SPDI::IProtokollPort* tracePort)
{
    if (monitorPort == nullptr || tracePort == nullptr) {
        // Cleared before the ports change, so that openTraceDestination turns to the log. New
        // ports do not set it: only enterConnected does.
        m_connected = false;
    }
    m_monitorPort = monitorPort;
    m_tracePort = tracePort;
}

bool CTraceController::isOnOwnThread() const
{
    OMThread* thread = getThread();
    return thread != nullptr && OMThread::getCurrentThread() == thread;
}

bool CTraceController::isConnectionFailureQueued() const
{
    // An event in use in the class's pool counts as a failure still to be handled, so no separate
    // flag is kept.
    return evTCSConnectionFailed::getClassPool().getUsedCount() != 0;
}

void CTraceController::onConnectionFailed()
{
    // Limits what a failing link can queue: with 9 events in use another is posted, with 10 it is
    // dropped, as those queued already carry the same news.
    if (evTCSConnectionFailed::getClassPool().getUsedCount() < kMaxQueuedConnectionFailures) {
        gen(new evTCSConnectionFailed);
    }
}

void CTraceController::onMonitorReceived()
{
    // Only the caller that turns the flag from false to true posts. Three messages arriving before
    // the controller runs thus give one event. If the post is refused the flag is cleared again,
    // as otherwise no later message could post a notice.
    if (!m_commandNoticed.exchange(true) && !gen(new evTCSMonitorReceived)) {
        m_commandNoticed.store(false);
    }
}

void CTraceController::onMonitorSent()
{
    // With no free event in the pool the notice is dropped.
    if (evTCSMonitorSent::getClassPool().getFreeCount() != 0) {
        gen(new evTCSMonitorSent);
    }
}

void CTraceController::drain()
{
    if (isOnOwnThread()) {
        // Waiting here would wait for ourselves.
        m_log->flush();
        return;
    }
    // Reset before posting: a signal left by an earlier drain that had timed out would end this
    // wait at once.
    m_drainDone->reset();
    if (VXK_CHECK(gen(new evTCSDrain), "CTraceController", 169)) {
        // Waits at most 2000 ms, then returns whether or not the log has been flushed.
        m_drainDone->wait(kWaitMs);
    }
}

void CTraceController::getLogSnapshot(std::vector<TCSI::CLogEntry>& entries)
{
    tryGetLogSnapshot(entries, -1);
}

bool CTraceController::tryGetLogSnapshot(std::vector<TCSI::CLogEntry>& entries, int timeoutMs)
{
    // Emptied first, so a refused post or a time-out leaves the caller with no entries.
    entries.clear();
    if (isOnOwnThread()) {
        m_log->readLogEntries(entries);
        return true;
    }
    // The controller's thread fills the request's own vector, not the caller's, so an answer that
    // comes after the time-out does not touch the caller's data.
    auto request = std::make_shared<CLogSnapshotRequest>();
    request->done.reset(OMOSFactory::instance()->createOMOSEventFlag());
    if (!VXK_CHECK(gen(new evTCSLogSnapshot(request)), "CTraceController", 176)) {
        return false;
    }
    if (!request->done->wait(timeoutMs)) {
        return false;
    }
    entries = std::move(request->entries);
    return true;
}

MMU::CRcPtr<BTI::ITypedWriter> CTraceController::openLogToFileLine(const char* fileName)
{
    if (m_logToFile == nullptr) {
        // Until the log-to-file controller exists callers get a writer all the same, so they need
        // no null test.
        return MMU::CRcPtr<BTI::ITypedWriter>(new TCSI::CNullWriter);
    }
    return MMU::CRcPtr<BTI::ITypedWriter>(new CLogToFileWriter(fileName, m_logToFile.get()));
}

MMU::CRcPtr<BTI::ITypedWriter> CTraceController::openLogLine()
{
    return MMU::CRcPtr<BTI::ITypedWriter>(new CLogWriter(m_log.get()));
}

MMU::CRcPtr<BTI::ITypedWriter> CTraceController::openTraceDestination()
{
    // Read once, so the test and the use see the same port even if setChannels runs in between.
    SPDI::IProtokollPort* port = m_tracePort;
    // A queued failure means the connected flag is out of date, so the record goes to the log
    // instead of a lost monitor. A port that yields no writer ends in the log too.
    if (m_connected.load() && port != nullptr && !isConnectionFailureQueued()) {
        MMU::CRcPtr<BTI::ITypedWriter> writer;
        port->createWriter(writer);
        if (!writer.isNull()) {
            return writer;
        }
    }
    return openLogLine();
}

void CTraceController::getTimeSinceStart(std::uint32_t& seconds, std::uint32_t& millis)
{
    getTimeSince(m_start, seconds, millis);
}

bool CTraceController::isLogToFileEnabled()
{
    return m_logToFile != nullptr && m_logToFile->isEnabled();
}

void CTraceController::assertionFailed(std::uint32_t threadId, const char* file, std::int32_t line)
{
    if (!m_connected.load()) {
        // Without a monitor the console shows it as well.
        showAssertionLine(file, line);
    }
    // Posting may itself raise an assertion; the exchange stops that recursion at the first level.
    // All threads share the flag.
    if (g_postingAssertion.exchange(true)) {
        return;
    }
    gen(new evTCSAssertionFailed(threadId, file, line));
    g_postingAssertion = false;
}

void CTraceController::waitForThreadReport()
{
    if (!isOnOwnThread()) {
        // Signalled after command 6 and on entering the disconnected state, and limited to 2000
        // ms. The controller's own thread skips the wait, since it is the one that signals.
        m_threadReportDone->wait(kWaitMs);
    }
}

void CTraceController::logAssertion(std::uint32_t threadId, const char* file, std::int32_t line)
{
    m_log->logAssertion(threadId, file, line);
}

void CTraceController::sendAssertion(std::uint32_t threadId, const char* file, std::int32_t line)
{
    SPDI::IProtokollPort* const port = m_monitorPort.load();
    if (port == nullptr) {
        return;
    }
    MMU::CRcPtr<BTI::ITypedWriter> writer;
    port->createWriter(writer);
    if (writer.isNull()) {
        return;
    }
    // The order is the message format: type 5, thread id, file, line.
    writer->writeULong(kAnswerAssertion).writeULong(threadId).writeText(file).writeLong(line);
}

void CTraceController::startLogToFileController()
{
    // Made once; later calls keep the running controller and its pending state.
    if (m_logToFile == nullptr) {
        m_logToFile = std::make_unique<CLogToFileController>(getThread());
        m_logToFile->startBehavior();
    }
}

void CTraceController::postInitLogToFile()
{
    VXK_CHECK(gen(new evTCSInitLogToFileController), "CTraceController", 521);
}

void CTraceController::drainLog()
{
    // Flushed before the signal, because drain returns to its caller as soon as the flag is set.
    m_log->flush();
    m_drainDone->signal();
}

void CTraceController::takeLogSnapshot(CLogSnapshotRequest* request)
{
    if (request != nullptr) {
        // Filled before the signal: the waiting thread moves the entries out once it wakes.
        m_log->readLogEntries(request->entries);
        request->done->signal();
    }
}

void CTraceController::enterDisconnected()
{
    TCSI::CTraceChannelRegistry::resetTraceLevels();
    // Without a monitor no command 6 will come, so a thread in waitForThreadReport is released
    // here.
    m_threadReportDone->signal();
    m_connected = false;
}

void CTraceController::enterConnected()
{
    // The log goes out before m_connected is set. Until then openTraceDestination directs new
    // records to the log, which keeps them from mixing with the copy on the record channel. With a
    // failure already queued the copy is skipped.
    if (!isConnectionFailureQueued()) {
        sendTraceLog();
    }
    m_connected = true;
}

bool CTraceController::handleMonitorCommand()
{
    // Cleared before the first receive, so a command that arrives while others are served posts a
    // new notice. Cleared afterwards, that command could be left waiting.
    m_commandNoticed.store(false);
    for (int served = 0; served < kCommandsPerNotice; ++served) {
        if (!serveMonitorCommand()) {
            // False only if the very first look found nothing. With six commands waiting, the
            // first notice serves four and posts another; that one serves two, finds no third and
            // still returns true.
            return served != 0;
        }
    }
    // More may wait: the next notice comes behind what these commands queued.
    onMonitorReceived();
    return true;
}

void CTraceController::noticeCommandsAgain()
{
    // The flag must be cleared first, or onMonitorReceived would take the notice as still queued
    // and post nothing.
    m_commandNoticed.store(false);
    onMonitorReceived();
}

bool CTraceController::serveMonitorCommand()
{
    SPDI::IProtokollPort* const port = m_monitorPort.load();
    if (port == nullptr) {
        return false;
    }
    MMU::CRcPtr<BTI::ITypedReader> command;
    port->receive(command);
    if (command.isNull()) {
        return false;
    }
    std::uint32_t code = 0;
    command->readULong(code);
    // The message has been taken from the port, so it counts as served and the next one gets its
    // turn.
    if (!command->isGood()) {
        TCSI::trace(TCSI::Channel::TCS, TCSI::kError, TCSI::kDefault, "Monitor command without a code ignored");
        return true;
    }
    switch (code) {
    // One writer carries three answers, of types 1, 2 and 3, with a flush ending each. Without a
    // thread manager answer 2 holds its type alone.
    case kCommandStatus: {
        MMU::CRcPtr<BTI::ITypedWriter> writer;
        port->createWriter(writer);
        writer->writeULong(kAnswerVersionAndChannels).writeString(BTI::programVersion().getLongText());
        TCSI::CTraceChannelRegistry::writeTraceChannels(*writer);
        writer->flush();
        writer->writeULong(kAnswerThreads);
        if (THMI::IThreadMGR* threads = THMI::IThreadMGR::findInstance()) {
            threads->writeThreadNames(*writer);
        }
        writer->flush();
        writer->writeULong(kAnswerObservables);
        TCSI::CObservablesAdmin::getInstance().visitObservables(*writer);
        writer->flush();
        break;
    }
    case kCommandObservables: {
        MMU::CRcPtr<BTI::ITypedWriter> writer;
        port->createWriter(writer);
        writer->writeULong(kAnswerObservables);
        TCSI::CObservablesAdmin::getInstance().visitObservables(*writer);
        break;
    }
    case kCommandReactiveObservables: {
        MMU::CRcPtr<BTI::ITypedWriter> writer;
        port->createWriter(writer);
        writer->writeULong(kAnswerReactiveObservables);
        TCSI::CObservablesAdmin::getInstance().visitReactiveObservables(*writer);
        break;
    }
    case kCommandSetTraceLevel: {
        std::uint32_t channelId = 0;
        std::uint32_t level = 0;
        command->readULong(channelId).readULong(level);
        // Checked after both reads, so a command cut short changes no level.
        if (command->isGood()) {
            TCSI::CTraceChannelRegistry::setTraceLevel(channelId, static_cast<std::int32_t>(level));
        }
        break;
    }
    case kCommandSetAllTraceLevels: {
        std::uint32_t level = 0;
        command->readULong(level);
        if (command->isGood()) {
            TCSI::CTraceChannelRegistry::setAllTraceLevels(static_cast<std::int32_t>(level));
        }
        break;
    }
    case kCommandResetTraceLevels:
        TCSI::CTraceChannelRegistry::resetTraceLevels();
        break;
    case kCommandThreadReport:
        sendThreadReport();
        // Signalled even if no report was sent, so the waiting thread is not held up for the full
        // time.
        m_threadReportDone->signal();
        break;
    case kCommandSendTraceLog:
        sendTraceLog();
        break;
    case kCommandObservers: {
        MMU::CRcPtr<BTI::ITypedWriter> writer;
        port->createWriter(writer);
        writer->writeULong(kAnswerObservers);
        TCSI::CObservablesAdmin::getInstance().visitObservers(*writer);
        break;
    }
    default:
        // The command comes from the host: never an assertion.
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::TCS, TCSI::kError)) {
            TCSI::openTraceLine(TCSI::Channel::TCS, TCSI::kError, TCSI::kDefault)
                ->writeText("Unknown monitor command ignored: ")
                .writeULong(code);
        }
        break;
    }
    return true;
}

void CTraceController::sendThreadReport()
{
    THMI::IThreadMGR* threads = THMI::IThreadMGR::findInstance();
    std::string report;
    // The report is built last, only when there is a manager and the channel shows warnings.
    if (threads == nullptr || !TCSI::isTraceLevelEnabled(TCSI::Channel::TCS, TCSI::kWarning) ||
        !threads->getConfigurationReport(report)) {
        return;
    }
    SPDI::IProtokollPort* const port = m_tracePort.load();
    if (port == nullptr) {
        return;
    }
    MMU::CRcPtr<BTI::ITypedWriter> destination;
    // Written straight to the record port: openTraceDestination could choose the log, but this
    // report is for the monitor.
    port->createWriter(destination);
    if (!destination.isNull()) {
        TCSI::CTraceWriter record(TCSI::Channel::TCS.getId(), TCSI::kWarning, TCSI::kDefault, destination);
        record.writeString(report);
    }
}

void CTraceController::sendLogBanner(SPDI::IProtokollPort& port, const char* middleLine)
{
    MMU::CRcPtr<BTI::ITypedWriter> destination;
    port.createWriter(destination);
    if (destination.isNull()) {
        return;
    }
    TCSI::CTraceWriter record(TCSI::Channel::TCS.getId(), TCSI::kInfo, TCSI::kMaster, destination);
    // The middle line must bring its own line break; only the first row of stars gets one here.
    record.writeString(std::string(kStars) + "\n").writeText(middleLine).writeText(kStars);
}

void CTraceController::sendTraceLog()
{
    SPDI::IProtokollPort* const port = m_tracePort.load();
    if (port == nullptr) {
        return;
    }
    sendLogBanner(*port, "*** Trace Log File                                    ***\n");
    {
        // The inner block gives up the raw writer before the closing banner opens its own on the
        // same port, so the log's bytes stay between the two banners.
        MMU::CRcPtr<BTI::ITypedWriter> raw;
        port->createWriter(raw);
        if (!raw.isNull()) {
            m_log->copyLogFiles(*raw);
        }
    }
    sendLogBanner(*port, "*** Trace Log End                                     ***\n");
}

}  // namespace TCS
