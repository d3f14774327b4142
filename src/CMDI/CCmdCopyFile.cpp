#include "CMDI/CCmdCopyFile.h"

#include "FSAI/IAbstractFactory.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CopyFile.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace CMDI {

void CCmdCopyFile::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SourcePath", m_sourcePath));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("DestinationPath", m_destinationPath));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("BackupNr", m_backupNr, false));
}

std::string CCmdCopyFile::makeDestination(const std::string& destination, std::int32_t backupNr)
{
    if (backupNr <= 0) {
        return destination;
    }
    const std::string number = std::to_string(backupNr);
    const std::size_t dot = destination.rfind('.');
    if (dot == std::string::npos) {
        return destination + number;
    }
    return destination.substr(0, dot) + number + destination.substr(dot);
}

void CCmdCopyFile::doExecute()
{
    const std::string destination = makeDestination(m_destinationPath, m_backupNr);
    if (FSAI::getFileAccessFactory() == nullptr || !SERI::copyFile(m_sourcePath, destination)) {
        traceText("Failed to copy from " + m_sourcePath + " to " + destination, TCSI::kError);
        notifyFailed();
        return;
    }
    notifySuccessful();
}

}  // namespace CMDI
