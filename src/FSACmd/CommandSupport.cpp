/*
 * Gives the command classes their common way to store results and to fail, and makes the classes
 * known to the command factory. refuseSystemFile builds on failWithError, so a command that gets
 * true from it has already failed and has only to return.
 */
#include "FSACmd/CommandSupport.h"

#include "FSACmd/CCmdFSADirectoryMake.h"
#include "FSACmd/CCmdFSAEEpromBackupRestore.h"
#include "FSACmd/CCmdFSAEEpromBackupSave.h"
#include "FSACmd/CCmdFSAEepromReadFixedData.h"
#include "FSACmd/CCmdFSAEepromWriteFixedData.h"
#include "FSACmd/CCmdFSAFormatEeprom.h"
#include "FSACmd/CCmdFSAGetSpaceInfo.h"
#include "FSACmd/CCmdFSAListDirectory.h"
#include "FSACmd/CCmdFSAWriteFile.h"
#include "FSAI/SystemFiles.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/ICmdFactory.h"
#include "TCSI/Trace.h"

namespace FSACmd {

void setSessionVariable(const CMDI::ICmd& command, const std::string& name, double value)
{
    CMDI::CCmdSession* session = command.getSession();
    // Both cases are passed over silently, so the calling command goes on and can still succeed.
    if (!name.empty() && session != nullptr) {
        session->getVariableContext(true)->setVariable(name, value);
    }
}

void failWithError(CMDI::ICmd& command, const std::string& text)
{
    // The reason is traced before the failure is notified.
    command.traceText(text, TCSI::kError);
    command.notifyFailed();
}

bool refuseSystemFile(CMDI::ICmd& command, const std::string& path)
{
    // On false nothing was traced or notified, and the command carries on.
    if (!FSAI::isSystemFile(path)) {
        return false;
    }
    failWithError(command, "refused: " + path + " is a file the system keeps for itself");
    return true;
}

void registerCommandCreators()
{
    // A new command class needs its own line in this list, besides its include above, to get a
    // creator.
    CMDI::registerCommand<CCmdFSAListDirectory>();
    CMDI::registerCommand<CCmdFSAGetSpaceInfo>();
    CMDI::registerCommand<CCmdFSADirectoryMake>();
    CMDI::registerCommand<CCmdFSAWriteFile>();
    CMDI::registerCommand<CCmdFSAFormatEeprom>();
    CMDI::registerCommand<CCmdFSAEEpromBackupSave>();
    CMDI::registerCommand<CCmdFSAEEpromBackupRestore>();
    CMDI::registerCommand<CCmdFSAEepromWriteFixedData>();
    CMDI::registerCommand<CCmdFSAEepromReadFixedData>();
}

}  // namespace FSACmd
