/*
 * Passes kCancelledStatus to the hoop object and succeeds right after the call, without waiting
 * for an answer.
 */
#include "EMMCmd/CCmdEMMCmdUserCancelled.h"

#include "EBYI/IEbyHoop.h"

namespace EMMCmd {

void CCmdEMMCmdUserCancelled::doExecute()
{
    EBYI::IEbyHoop* hoop = EBYI::IEbyHoop::getInstance();
    if (hoop == nullptr) {
        notifyFailed();
        return;
    }
    hoop->sendHoopStatus(kCancelledStatus);
    notifySuccessful();
}

}  // namespace EMMCmd
