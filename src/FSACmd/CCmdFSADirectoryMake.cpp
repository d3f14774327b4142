/*
 * Makes one folder through the file access factory, once refuseSystemFile has let the path pass.
 */
#include "FSACmd/CCmdFSADirectoryMake.h"

#include "FSACmd/CommandSupport.h"
#include "FSAI/IAbstractFactory.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

namespace FSACmd {

void CCmdFSADirectoryMake::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<std::string>("Path", m_path, {}));
}

void CCmdFSADirectoryMake::doExecute()
{
    // A refusal has already traced its line and failed the command, so nothing more is notified
    // here.
    if (refuseSystemFile(*this, m_path)) {
        return;
    }
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    if (access != nullptr && access->createDirectory(m_path)) {
        notifySuccessful();
        return;
    }
    notifyFailed();
}

}  // namespace FSACmd
