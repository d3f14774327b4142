#include "MACI/CMsgMACChangeToPreviousSystemMode.h"

#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(MACI::CMsgMACChangeToPreviousSystemMode, "CMsgMACChangeToPreviousSystemMode", 32);

namespace MACI {

std::uint32_t
CMsgMACChangeToPreviousSystemMode::CMsgMACChangeToPreviousSystemModeSender::sendMsgMACChangeToPreviousSystemMode()
{
    auto* message = new CMsgMACChangeToPreviousSystemMode();
    return send(message);
}

void CMsgMACChangeToPreviousSystemMode::describe(SERI::ISerContext& context)
{
    (void)context;
}

}  // namespace MACI
