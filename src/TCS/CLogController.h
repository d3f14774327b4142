// The trace log: records collected in memory and appended to "logData.log", rotated to "logData.bak".
#pragma once

#include "TCS/CLogControllerStates.h"
#include "TCSI/CLogEntry.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace BTI {
class ITypedWriter;
}
namespace FSAI {
class IAbstractFactory;
class IWriter;
}  // namespace FSAI

namespace TCS {

// Runs on the trace control's thread; only that thread touches the files and
// the buffer. Other threads hand finished records over with `post`. Each
// start writes the synchronisation record; the buffer goes to the file once
// it holds more than 1023 bytes, and at once for assertions and drains.
// After every write the file is closed, and a file longer than 0x1FFFF bytes
// replaces "logData.bak". Without a file access the records are dropped.
class CLogController : public OMReactive {
public:
    static constexpr const char* kLogFile = "logData.log";
    static constexpr const char* kBackupFile = "logData.bak";
    static constexpr std::size_t kFlushAbove = 1023;
    static constexpr std::int32_t kRotateAbove = 0x1FFFF;
    static constexpr std::uint32_t kTickMs = 300000;
    static constexpr std::size_t kCopyChunk = 512;

    explicit CLogController(OMThread* thread);
    // Writes what is buffered and closes the file.
    ~CLogController() override;

    const char* getReactiveName() const override { return "CLogController"; }

    // Any thread: the record (binary form) as `evTCSLogData`; refused when the queue is full.
    bool post(std::string record);

    // The controller's thread.
    void appendLogData(const std::string& record);
    void appendTick();
    void logAssertion(std::uint32_t threadId, const char* file, std::int32_t line);
    void flush();
    void readLogEntries(std::vector<TCSI::CLogEntry>& entries);
    // The raw bytes of "logData.bak" and "logData.log", in chunks of at most 512 bytes.
    void copyLogFiles(BTI::ITypedWriter& writer);

private:
    friend class CLogController_Working;
    friend class CLogController_Idle;
    friend class CLogController_Logging;

    // Working's entry: open the file, check the rotation, prepare the tick
    // record and buffer the synchronisation record.
    void start();
    void openFile();
    void closeFile();
    void checkRotation();
    std::string readFile(const char* name);

    std::string m_buffer;
    std::string m_tickRecord;
    FSAI::IAbstractFactory* m_files{nullptr};
    std::unique_ptr<FSAI::IWriter> m_file;

    CLogController_Working m_working;
    CLogController_Idle m_idle;
    CLogController_Logging m_logging;
};

}  // namespace TCS
