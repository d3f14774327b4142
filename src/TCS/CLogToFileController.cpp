#include "TCS/CLogToFileController.h"

#include "TCS/DataPaths.h"
#include "TCS/TCSEvents.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "FSAI/ESeekOrigin.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAI/IWriter.h"

#include <memory>
#include <set>
#include <utility>

namespace TCS {

void CLogToFileController::CLogFileEnabler::onMsgTCSEnableLogToFile(const CMsgTCSEnableLogToFile& message)
{
    m_controller.setEnabled(message.getEnable());
}

CLogToFileController::CLogToFileController(OMThread* thread)
    : OMReactive(thread), m_enabler(*this), m_running(*this, getRootState())
{
    getRootState().setDefault(m_running);
}

CLogToFileController::~CLogToFileController() = default;

void CLogToFileController::post(std::string fileName, std::string line)
{
    gen(new evTCSLogToFile(std::move(fileName), std::move(line)));
}

void CLogToFileController::addLine(const std::string& fileName, const std::string& line)
{
    m_pending.push_back(SPendingLine{fileName, line});
    while (m_pending.size() > kMaxPending) {
        m_pending.pop_front();
    }
}

void CLogToFileController::writeLogFile(const std::string& prefix, const std::string& name, bool append)
{
    if (name.empty()) {
        std::set<std::string> names;
        for (const SPendingLine& line : m_pending) {
            names.insert(line.fileName);
        }
        for (const std::string& each : names) {
            if (!each.empty()) {
                writeLogFile(prefix, each, append);
            }
        }
        return;
    }
    FSAI::IAbstractFactory* files = FSAI::getFileAccessFactory();
    if (files == nullptr) {
        return;
    }
    std::string folder = toDataPath(prefix);
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    const std::string path = toDataPath(folder + name);
    if (!folder.empty() && !files->exists(folder)) {
        files->createDirectory(folder);
    }
    std::unique_ptr<FSAI::IWriter> file(files->createWriter(path, !append));
    if (file->isGood() && append) {
        file->seek(0, FSAI::kSeekFromEnd);
    }
    if (!file->isGood()) {
        TCSI::trace(TCSI::Channel::TCS, TCSI::kError, TCSI::kDefault, "Failed to create LogFile: " + path);
        return;
    }
    for (const SPendingLine& line : m_pending) {
        if (line.fileName == name) {
            const std::string text = line.text + "\r\n";
            file->write(text.data(), static_cast<std::int32_t>(text.size()));
        }
    }
    if (!file->commit()) {
        // The lines stay pending for the next write.
        TCSI::trace(TCSI::Channel::TCS, TCSI::kError, TCSI::kDefault, "Failed to write LogFile: " + path);
        return;
    }
    std::erase_if(m_pending, [&](const SPendingLine& line) { return line.fileName == name; });
}

void CLogToFileController::onMsgTCSWriteLogToFile(const CMsgTCSWriteLogToFile& message)
{
    writeLogFile(message.getFilePrefix(), message.getFileName(), false);
}

void CLogToFileController::onMsgTCSAppendLogToFile(const CMsgTCSAppendLogToFile& message)
{
    writeLogFile(message.getFilePrefix(), message.getFileName(), true);
}

}  // namespace TCS
