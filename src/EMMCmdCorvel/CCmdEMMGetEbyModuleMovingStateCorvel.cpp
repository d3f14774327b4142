/*
 * Answers from the latest stored move-state report without waiting, so the command has ended when
 * doExecute() returns.
 */
#include "EMMCmdCorvel/CCmdEMMGetEbyModuleMovingStateCorvel.h"

#include "EXYI/CMsgEXYMoveStateChanged.h"
#include "MSGI/CMsgRef.h"
#include "TCSI/TraceTypes.h"

namespace EMMCmdCorvel {

void CCmdEMMGetEbyModuleMovingStateCorvel::doExecute()
{
    const MSGI::CMsgRef last = EXYI::CMsgEXYMoveStateChanged::getLatest();
    const EXYI::CMsgEXYMoveStateChanged* state = EXYI::CMsgEXYMoveStateChanged::asState(last);
    if (state == nullptr) {
        traceText("no move state of the module yet", TCSI::kWarning);
        notifyFailed();
    } else if (state->isKnown()) {
        // A standing module is an ordinary negative answer, so unlike the missing report it leaves
        // no trace line.
        notifyFailed();
    } else {
        notifySuccessful();
    }
}

}  // namespace EMMCmdCorvel
