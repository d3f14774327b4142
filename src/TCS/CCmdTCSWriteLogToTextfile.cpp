#include "TCS/CCmdTCSWriteLogToTextfile.h"

#include "TCS/DataPaths.h"
#include "TCSI/CLogEntry.h"
#include "TCSI/ITraceControlMgr.h"
#include "TCSI/ITraceController.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAI/SystemFiles.h"
#include "FSAI/IWriter.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <memory>
#include <vector>

namespace TCS {

namespace {
void traceError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::TCS, TCSI::kError, TCSI::kDefault, text);
}
}  // namespace

void CCmdTCSWriteLogToTextfile::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Filename", m_filename));
}

const char* CCmdTCSWriteLogToTextfile::levelPrefix(std::int32_t level)
{
    switch (level) {
    case 1:
        return "!!!Fatal: ";
    case 2:
        return "!!Error:  ";
    case 3:
        return "!Warning: ";
    default:
        return "Info:     ";
    }
}

void CCmdTCSWriteLogToTextfile::doExecute()
{
    FSAI::IAbstractFactory* files = FSAI::getFileAccessFactory();
    if (files == nullptr) {
        traceError("could not get FSAI::IAbstractFactory");
        notifyFailed();
        return;
    }
    TCSI::ITraceControlMgr* manager = TCSI::getTraceControlMgr();
    if (manager == nullptr) {
        traceError("could not get TCSI::ITraceControlMgr");
        notifyFailed();
        return;
    }
    TCSI::ITraceController* controller = manager->getTraceController();
    if (controller == nullptr) {
        traceError("TCSI::ITraceController");
        notifyFailed();
        return;
    }
    const std::string path = toDataPath(m_filename);
    if (FSAI::isSystemFile(path)) {
        traceError("refused: \"" + m_filename + "\" is a file the system keeps for itself");
        notifyFailed();
        return;
    }
    const std::size_t folderEnd = path.rfind('/');
    if (folderEnd != std::string::npos && !files->exists(path.substr(0, folderEnd))) {
        files->createDirectory(path.substr(0, folderEnd));
    }
    std::unique_ptr<FSAI::IWriter> file(files->createWriter(path, true));
    if (!file->isGood()) {
        traceError("could not open \"" + m_filename + "\"");
        notifyFailed();
        return;
    }
    std::vector<TCSI::CLogEntry> entries;
    controller->getLogSnapshot(entries);
    for (const TCSI::CLogEntry& entry : entries) {
        const std::string line = levelPrefix(entry.getLevel()) + entry.toText() + "\r\n";
        file->write(line.data(), static_cast<std::int32_t>(line.size()));
    }
    if (!file->commit()) {
        traceError("could not write \"" + m_filename + "\"");
        notifyFailed();
        return;
    }
    notifySuccessful();
}

}  // namespace TCS
