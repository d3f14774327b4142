/*
 * Fails at once with an Error line unless a derived class overrides doExecute.
 */
#include "EMMCmd/CGenerationCmd.h"

#include "TCSI/TraceTypes.h"

namespace EMMCmd {

void CGenerationCmd::doExecute()
{
    traceText("no module generation executes this command", TCSI::kError);
    notifyFailed();
}

}  // namespace EMMCmd
