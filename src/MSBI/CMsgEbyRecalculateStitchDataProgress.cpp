/*
 * Carries a progress value and the reference of its request to the handler's progress
 * notification; both are stored as given, with no check.
 */
#include "MSBI/CMsgEbyRecalculateStitchDataProgress.h"

#include "MSBI/IMsgHandler.h"

namespace MSBI {

CMsgEbyRecalculateStitchDataProgress::CMsgEbyRecalculateStitchDataProgress(std::int32_t progress,
                                                                           const void* requestReference)
    : m_progress(progress), m_requestReference(requestReference)
{
}

void CMsgEbyRecalculateStitchDataProgress::dispatchTo(IMsgHandler& handler) const
{
    handler.onMsgEbyRecalculateStitchDataProgress(*this);
}

}  // namespace MSBI
