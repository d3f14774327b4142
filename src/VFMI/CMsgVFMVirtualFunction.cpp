/*
 * Builds, sends and streams the message that carries a function number. The sender fills a new
 * message on each call, hands it to send() and returns what send() reports.
 */
#include "VFMI/CMsgVFMVirtualFunction.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(VFMI::CMsgVFMVirtualFunction, "CMsgVFMVirtualFunction", 16);

namespace VFMI {

std::uint32_t CMsgVFMVirtualFunction::CMsgVFMVirtualFunctionSender::sendMsgVFMVirtualFunction(std::int32_t functionId)
{
    auto* message = new CMsgVFMVirtualFunction();
    message->m_functionId = functionId;
    return send(message);
}

void CMsgVFMVirtualFunction::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("FunctionId", m_functionId));
}

}  // namespace VFMI
