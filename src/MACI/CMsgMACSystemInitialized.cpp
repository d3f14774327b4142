#include "MACI/CMsgMACSystemInitialized.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(MACI::CMsgMACSystemInitialized, "CMsgMACSystemInitialized", 8);

namespace MACI {

std::uint32_t CMsgMACSystemInitialized::CMsgMACSystemInitializedSender::sendMsgMACSystemInitialized(
    const std::string& welcomeText)
{
    auto* message = new CMsgMACSystemInitialized();
    message->m_welcomeText = welcomeText;
    return send(message);
}

void CMsgMACSystemInitialized::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("WelcomeText", m_welcomeText));
}

}  // namespace MACI
