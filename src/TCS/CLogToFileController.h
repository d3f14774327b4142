// The log-to-file service: finished lines wait per file name until a message writes that file.
#pragma once

#include "TCS/CLogToFileControllerStates.h"
#include "TCS/CMsgTCSAppendLogToFile.h"
#include "TCS/CMsgTCSEnableLogToFile.h"
#include "TCS/CMsgTCSWriteLogToFile.h"
#include "oxf/OMReactive.h"

#include <atomic>
#include <cstddef>
#include <deque>
#include <string>

namespace TCS {

// Runs on the trace control's thread. `CMsgTCSWriteLogToFile` replaces the
// named file with its pending lines, `CMsgTCSAppendLogToFile` appends them;
// each line ends in "\r\n". The prefix and name form a path below the data
// directory (a drive such as "C:" is dropped: "C:\logs" is the data
// directory's "logs" folder, made when missing). At most 6000 lines wait;
// the oldest goes first.
class CLogToFileController : public OMReactive,
                             public CMsgTCSWriteLogToFile::CMsgTCSWriteLogToFileReceiver,
                             public CMsgTCSAppendLogToFile::CMsgTCSAppendLogToFileReceiver {
public:
    static constexpr std::size_t kMaxPending = 6000;

    // Receives `CMsgTCSEnableLogToFile` for its controller.
    class CLogFileEnabler : public CMsgTCSEnableLogToFile::CMsgTCSEnableLogToFileReceiver {
    public:
        explicit CLogFileEnabler(CLogToFileController& controller) : m_controller(controller) {}
        void onMsgTCSEnableLogToFile(const CMsgTCSEnableLogToFile& message) override;

    private:
        CLogToFileController& m_controller;
    };

    struct SPendingLine {
        std::string fileName;
        std::string text;
    };

    explicit CLogToFileController(OMThread* thread);
    ~CLogToFileController() override;

    const char* getReactiveName() const override { return "CLogToFileController"; }

    // Any thread.
    bool isEnabled() const { return m_enabled.load(); }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // A finished line as `evTCSLogToFile`; dropped when the queue is full.
    void post(std::string fileName, std::string line);

    // The controller's thread.
    void addLine(const std::string& fileName, const std::string& line);
    // Writes and removes the pending lines of `name` (every name when empty).
    void writeLogFile(const std::string& prefix, const std::string& name, bool append);
    const std::deque<SPendingLine>& getPending() const { return m_pending; }

    void onMsgTCSWriteLogToFile(const CMsgTCSWriteLogToFile& message) override;
    void onMsgTCSAppendLogToFile(const CMsgTCSAppendLogToFile& message) override;

private:
    std::atomic<bool> m_enabled{false};
    std::deque<SPendingLine> m_pending;
    CLogFileEnabler m_enabler;
    CLogToFileController_running m_running;
};

}  // namespace TCS
