/*
 * Walks a folder's entries through an enumerator and traces a line for each one except "." and
 * "..". A folder holding only those two therefore succeeds without a line.
 */
#include "FSACmd/CCmdFSAListDirectory.h"

#include "FSACmd/CommandSupport.h"
#include "FSAI/IAbstractFactory.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace FSACmd {

void CCmdFSAListDirectory::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<std::string>("Path", m_path, {}));
}

void CCmdFSAListDirectory::doExecute()
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    // The holder releases its reference on every way out. Without a factory it is empty, and its
    // arrow operator asserts when empty, so get() is tested before any use.
    const FSAI::CFileEnumeratorRef entries =
        access != nullptr ? access->createFileEnumerator(m_path) : FSAI::CFileEnumeratorRef();
    // An existing folder lists at least "." and "..": nothing listed is a
    // missing or refused folder.
    if (entries.get() == nullptr || !entries->hasNext()) {
        failWithError(*this, "no folder " + (m_path.empty() ? std::string(".") : m_path) + " to list");
        return;
    }
    while (entries->hasNext()) {
        const FSAI::CFileEntry entry = entries->next();
        if (entry.name == "." || entry.name == "..") {
            continue;
        }
        // The level is tested first so that the text is not built when Info lines are off; the
        // result of the command does not depend on it.
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::FSACmd, TCSI::kInfo)) {
            TCSI::trace(TCSI::Channel::FSACmd, TCSI::kInfo, TCSI::kDefault,
                        entry.name + (entry.isFolder() ? " (Folder)" : "") + " " + std::to_string(entry.size));
        }
    }
    notifySuccessful();
}

}  // namespace FSACmd
