/*
 * Succeeds or fails at once, depending on whether findLoadedDesign returns a design.
 */
#include "EMMCmd/CCmdEMMDesignLoaded.h"

#include "EMMCmd/ScriptCmdSupport.h"

namespace EMMCmd {

void CCmdEMMDesignLoaded::doExecute()
{
    if (findLoadedDesign() != nullptr) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

}  // namespace EMMCmd
