#include "MACI/CMsgMACChangeToPreviousRunMode.h"

#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(MACI::CMsgMACChangeToPreviousRunMode, "CMsgMACChangeToPreviousRunMode", 32);

namespace MACI {

std::uint32_t CMsgMACChangeToPreviousRunMode::CMsgMACChangeToPreviousRunModeSender::sendMsgMACChangeToPreviousRunMode()
{
    auto* message = new CMsgMACChangeToPreviousRunMode();
    return send(message);
}

void CMsgMACChangeToPreviousRunMode::describe(SERI::ISerContext& context)
{
    (void)context;
}

}  // namespace MACI
