/*
 * Defines the message that carries a box's answer and its sender, which fills in the box id and
 * the chosen result.
 */
#include "UICI/CMsgUICMessageBoxResult.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UICI::CMsgUICMessageBoxResult, "CMsgUICMessageBoxResult", 8);

namespace UICI {

// The box id is the number the show message's send returned, converted to signed; the waiting
// command converts it back before comparing, so the bits must pass unchanged.
std::uint32_t CMsgUICMessageBoxResult::CMsgUICMessageBoxResultSender::sendMsgUICMessageBoxResult(std::int32_t boxId,
                                                                                                 std::int32_t result)
{
    auto* message = new CMsgUICMessageBoxResult();
    message->m_boxId = boxId;
    message->m_result = result;
    return send(message);
}

void CMsgUICMessageBoxResult::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("BoxId", m_boxId));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Result", m_result));
}

}  // namespace UICI
