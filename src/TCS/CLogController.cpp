#include "TCS/CLogController.h"

#include "TCS/CLogWriter.h"
#include "TCS/LogRecordDecoder.h"
#include "TCS/TCSEvents.h"
#include "TCSI/CTraceWriter.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"
#include "FSAI/ESeekOrigin.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAI/IReader.h"
#include "FSAI/IWriter.h"
#include "BTI/ITypedWriter.h"
#include "oxf/OMOSFactory.h"

#include <algorithm>
#include <utility>

namespace TCS {

namespace {

// One record of the "TCS" channel, built through a trace record into a log writer.
template <typename Fill>
std::string buildRecord(std::uint32_t threadId, std::int32_t level, std::int32_t kind, Fill fill)
{
    auto* sink = new CLogWriter(nullptr);
    MMU::CRcPtr<BTI::ITypedWriter> destination(sink);
    {
        TCSI::CTraceWriter record(TCSI::Channel::TCS.getId(), threadId, level, kind, destination);
        fill(record);
    }
    return sink->takeRecord();
}

std::uint32_t currentThreadId()
{
    return OMOSFactory::instance()->getCurrentThreadId();
}

}  // namespace

CLogController::CLogController(OMThread* thread)
    : OMReactive(thread),
      m_files(FSAI::getFileAccessFactory()),
      m_working(*this, getRootState()),
      m_idle(*this, m_working),
      m_logging(*this, m_working)
{
    getRootState().setDefault(m_working);
    m_working.setDefault(m_idle);
}

CLogController::~CLogController()
{
    if (!m_buffer.empty() && m_file != nullptr) {
        m_file->write(m_buffer.data(), static_cast<std::int32_t>(m_buffer.size()));
        m_buffer.clear();
    }
    closeFile();
}

bool CLogController::post(std::string record)
{
    return gen(new evTCSLogData(std::move(record)));
}

void CLogController::start()
{
    openFile();
    checkRotation();
    const std::uint32_t threadId = currentThreadId();
    m_tickRecord = buildRecord(threadId, TCSI::kInfo, TCSI::kProcessing,
                               [](BTI::ITypedWriter& record) { record.writeText("tick(5min)"); });
    appendLogData(buildRecord(threadId, TCSI::kInfo, TCSI::kProcessing,
                              [](BTI::ITypedWriter& record) { record.writeString(std::string(kLogSyncMarker)); }));
}

void CLogController::appendLogData(const std::string& record)
{
    m_buffer += record;
    if (m_buffer.size() > kFlushAbove) {
        flush();
    }
}

void CLogController::appendTick()
{
    appendLogData(m_tickRecord);
}

void CLogController::logAssertion(std::uint32_t threadId, const char* file, std::int32_t line)
{
    m_buffer += buildRecord(threadId, TCSI::kFatalError, TCSI::kDefault, [&](BTI::ITypedWriter& record) {
        record.writeText("Assertion failed! (").writeText(file).writeText(":").writeLong(line).writeText(")");
    });
    flush();
}

void CLogController::flush()
{
    if (!m_buffer.empty()) {
        if (m_file != nullptr) {
            m_file->write(m_buffer.data(), static_cast<std::int32_t>(m_buffer.size()));
        }
        m_buffer.clear();
    }
    checkRotation();
}

void CLogController::openFile()
{
    if (m_files == nullptr || m_file != nullptr) {
        return;
    }
    m_file.reset(m_files->createWriter(kLogFile, false));
    if (!m_file->isGood()) {
        // The log stays off until the next reopen; nothing else notices.
        m_file.reset();
        return;
    }
    m_file->seek(0, FSAI::kSeekFromEnd);
}

void CLogController::closeFile()
{
    if (m_file != nullptr) {
        m_file->commit();
        m_file.reset();
    }
}

void CLogController::checkRotation()
{
    if (m_file == nullptr) {
        openFile();
        return;
    }
    const std::int32_t length = m_file->tell();
    closeFile();
    if (length > kRotateAbove) {
        m_files->deleteFile(kBackupFile);
        m_files->renameFile(kLogFile, kBackupFile);
    }
    openFile();
}

std::string CLogController::readFile(const char* name)
{
    std::string bytes;
    if (m_files == nullptr || !m_files->exists(name)) {
        return bytes;
    }
    std::unique_ptr<FSAI::IReader> reader(m_files->createReader(name));
    char chunk[4096];
    while (reader->isGood()) {
        const std::int32_t count = reader->read(chunk, static_cast<std::int32_t>(sizeof(chunk)));
        if (count <= 0) {
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
    return bytes;
}

void CLogController::readLogEntries(std::vector<TCSI::CLogEntry>& entries)
{
    flush();
    closeFile();
    const SLogNames names = systemLogNames();
    decodeLogRecords(readFile(kBackupFile), names, entries);
    decodeLogRecords(readFile(kLogFile), names, entries);
    openFile();
}

void CLogController::copyLogFiles(BTI::ITypedWriter& writer)
{
    flush();
    closeFile();
    for (const char* name : {kBackupFile, kLogFile}) {
        const std::string bytes = readFile(name);
        for (std::size_t offset = 0; offset < bytes.size(); offset += kCopyChunk) {
            const std::size_t count = std::min(kCopyChunk, bytes.size() - offset);
            writer.writeRaw(bytes.data() + offset, static_cast<std::int32_t>(count));
        }
    }
    openFile();
}

}  // namespace TCS
