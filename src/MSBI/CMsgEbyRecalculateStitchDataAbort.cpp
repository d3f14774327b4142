/*
 * Stores the value that names the request to cancel and delivers itself to the handler's abort
 * notification.
 */
#include "MSBI/CMsgEbyRecalculateStitchDataAbort.h"

#include "MSBI/IMsgHandler.h"

namespace MSBI {

CMsgEbyRecalculateStitchDataAbort::CMsgEbyRecalculateStitchDataAbort(std::int32_t requestValue)
    : m_requestValue(requestValue)
{
}

void CMsgEbyRecalculateStitchDataAbort::dispatchTo(IMsgHandler& handler) const
{
    handler.onMsgEbyRecalculateStitchDataAbort(*this);
}

}  // namespace MSBI
