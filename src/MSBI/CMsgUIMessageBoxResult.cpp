/*
 * Carries a message box's answer, identified either by a request pointer or by a box id.
 */
#include "MSBI/CMsgUIMessageBoxResult.h"

#include "MSBI/IMsgHandler.h"

namespace MSBI {

// The box id stays 0 in this form.
CMsgUIMessageBoxResult::CMsgUIMessageBoxResult(std::int32_t result, const void* requestReference)
    : m_result(result), m_requestReference(requestReference)
{
}

// The request reference stays null in this form.
CMsgUIMessageBoxResult::CMsgUIMessageBoxResult(std::int32_t result, std::int32_t boxId)
    : m_result(result), m_boxId(boxId)
{
}

void CMsgUIMessageBoxResult::dispatchTo(IMsgHandler& handler) const
{
    handler.onMsgUIMessageBoxResult(*this);
}

}  // namespace MSBI
