/*
 * Passes the request on to the process-wide hoop object and finishes within the same call, without
 * waiting.
 */
#include "EBYI/CCmdEBYClearHoopStatus.h"

#include "EBYI/IEbyHoop.h"

namespace EBYI {

void CCmdEBYClearHoopStatus::doExecute()
{
    IEbyHoop* hoop = IEbyHoop::getInstance();
    if (hoop == nullptr) {
        notifyFailed();
        return;
    }
    hoop->clearHoopStatus();
    notifySuccessful();
}

}  // namespace EBYI
