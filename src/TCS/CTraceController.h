// The trace controller: where trace records go, the trace log, the trace monitor on the host link, assertions.
#pragma once

#include "TCS/CTraceControllerStates.h"
#include "TCSI/ITraceController.h"
#include "oxf/OMReactive.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OMOSEventFlag;

namespace SPDI {
class IProtokollPort;
}

namespace TCS {

struct CLogSnapshotRequest;
class CLogController;
class CLogToFileController;

// Runs on the trace control's thread, with its log controller and its
// log-to-file controller. The host link's callbacks and every tracing thread
// only post events or open writers.
//
// Monitor protocol (channel 81 in, answers on 81, records on 80): a command
// is one message whose first value is its code (unsigned long): 0 status
// (answers of type 1, 2 and 3), 1 observable values (3), 2 observable state
// machines (4), 3 channel id and level: set that channel's level, 4 level:
// set every channel's level, 5 reset every level, 6 thread configuration
// report (a record on 80), 7 send the trace log (records and raw bytes on
// 80), 8 observers (6). An answer is one message whose first value is its
// type. A code the controller does not know is an Error line and is ignored.
class CTraceController : public OMReactive, public TCSI::ITraceController {
public:
    static constexpr std::uint32_t kFirstCommandMs = 2000;
    static constexpr int kWaitMs = 2000;
    static constexpr std::uint32_t kMaxQueuedConnectionFailures = 10;

    enum EMonitorCommand : std::uint32_t {
        kCommandStatus = 0,
        kCommandObservables = 1,
        kCommandReactiveObservables = 2,
        kCommandSetTraceLevel = 3,
        kCommandSetAllTraceLevels = 4,
        kCommandResetTraceLevels = 5,
        kCommandThreadReport = 6,
        kCommandSendTraceLog = 7,
        kCommandObservers = 8,
    };
    enum EMonitorAnswer : std::uint32_t {
        kAnswerVersionAndChannels = 1,
        kAnswerThreads = 2,
        kAnswerObservables = 3,
        kAnswerReactiveObservables = 4,
        kAnswerAssertion = 5,
        kAnswerObservers = 6,
    };

    // Bound to `thread`; makes the log controller on it, which starts with the
    // controller's behaviour (install the controller first, so that the log's
    // first records carry their time).
    explicit CTraceController(OMThread* thread);
    ~CTraceController() override;

    const char* getReactiveName() const override { return "CTraceController"; }

    // The ports of channels 81 (commands) and 80 (records); either may be null
    // (no host link): then there is no monitor.
    void setChannels(SPDI::IProtokollPort* monitorPort, SPDI::IProtokollPort* tracePort);

    // The host link's notifications (its threads).
    void onConnectionFailed();
    void onMonitorReceived();
    void onMonitorSent();

    // ITraceController
    void drain() override;
    void getLogSnapshot(std::vector<TCSI::CLogEntry>& entries) override;
    bool tryGetLogSnapshot(std::vector<TCSI::CLogEntry>& entries, int timeoutMs) override;
    MMU::CRcPtr<BTI::ITypedWriter> openLogToFileLine(const char* fileName) override;
    MMU::CRcPtr<BTI::ITypedWriter> openLogLine() override;
    MMU::CRcPtr<BTI::ITypedWriter> openTraceDestination() override;
    void getTimeSinceStart(std::uint32_t& seconds, std::uint32_t& millis) override;
    bool isLogToFileEnabled() override;
    bool isMonitorConnected() override { return m_connected.load(); }
    void assertionFailed(std::uint32_t threadId, const char* file, std::int32_t line) override;
    void waitForThreadReport() override;

    CLogController* getLogController() const { return m_log.get(); }
    CLogToFileController* getLogToFileController() const { return m_logToFile.get(); }

private:
    friend class CTraceController_Working;
    friend class CTraceController_newStarting;
    friend class CTraceController_Disconnected;
    friend class CTraceController_Connected;

    // The controller's thread.
    void startLog();
    void logAssertion(std::uint32_t threadId, const char* file, std::int32_t line);
    void sendAssertion(std::uint32_t threadId, const char* file, std::int32_t line);
    void startLogToFileController();
    void postInitLogToFile();
    void drainLog();
    void takeLogSnapshot(CLogSnapshotRequest* request);
    void enterDisconnected();
    void enterConnected();
    // Serves the commands waiting on channel 81, a few per notice; false when
    // none waited (a notice can outlive its commands: one posted behind the
    // last served ones, or one of a monitor that has left since).
    bool handleMonitorCommand();
    // One waiting command; false when none waited.
    bool serveMonitorCommand();
    // Takes the notice being handled and posts a new one, which comes behind
    // every event queued so far.
    void noticeCommandsAgain();
    void sendTraceLog();
    void sendThreadReport();
    void sendLogBanner(SPDI::IProtokollPort& port, const char* middleLine);
    bool isOnOwnThread() const;
    bool isConnectionFailureQueued() const;

    std::unique_ptr<OMOSEventFlag> m_drainDone;
    std::atomic<bool> m_connected{false};
    std::uint64_t m_start{0};
    std::unique_ptr<OMOSEventFlag> m_threadReportDone;
    std::unique_ptr<CLogController> m_log;
    std::unique_ptr<CLogToFileController> m_logToFile;
    // Read by every tracing thread; set on the controller's thread.
    std::atomic<SPDI::IProtokollPort*> m_monitorPort{nullptr};
    std::atomic<SPDI::IProtokollPort*> m_tracePort{nullptr};
    // A notice of commands is queued and not yet taken: a host may send
    // faster than the controller serves, and one notice serves every
    // command that waits.
    std::atomic<bool> m_commandNoticed{false};

    CTraceController_Working m_working;
    CTraceController_newStarting m_newStarting;
    CTraceController_Disconnected m_disconnected;
    CTraceController_Connected m_connectedState;
};

}  // namespace TCS
