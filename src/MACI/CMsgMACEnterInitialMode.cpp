#include "MACI/CMsgMACEnterInitialMode.h"

#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(MACI::CMsgMACEnterInitialMode, "CMsgMACEnterInitialMode", 8);

namespace MACI {

std::uint32_t CMsgMACEnterInitialMode::CMsgMACEnterInitialModeSender::sendMsgMACEnterInitialMode()
{
    auto* message = new CMsgMACEnterInitialMode();
    return send(message);
}

void CMsgMACEnterInitialMode::describe(SERI::ISerContext& context)
{
    (void)context;
}

}  // namespace MACI
