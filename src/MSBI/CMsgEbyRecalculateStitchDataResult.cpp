/*
 * Shares the recalculated stitch data with its handlers by holding one reference from construction
 * to destruction.
 */
#include "MSBI/CMsgEbyRecalculateStitchDataResult.h"

#include "MSBI/CEbyStitchData.h"
#include "MSBI/IMsgHandler.h"

namespace MSBI {

CMsgEbyRecalculateStitchDataResult::CMsgEbyRecalculateStitchDataResult(const void* requestReference,
                                                                       CEbyStitchData* result)
    : m_requestReference(requestReference), m_result(result)
{
    if (m_result != nullptr) {
        m_result->addRef();
    }
}

CMsgEbyRecalculateStitchDataResult::~CMsgEbyRecalculateStitchDataResult()
{
    if (m_result != nullptr) {
        // Deletes the stitch data when no one else holds it, so a handler that keeps the result
        // beyond its notification must add a reference of its own.
        m_result->release();
    }
}

void CMsgEbyRecalculateStitchDataResult::dispatchTo(IMsgHandler& handler) const
{
    handler.onMsgEbyRecalculateStitchDataResult(*this);
}

}  // namespace MSBI
