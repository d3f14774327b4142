#include "MACI/CMsgMACUnlockAndChangeToPreviousSystemMode.h"

#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(MACI::CMsgMACUnlockAndChangeToPreviousSystemMode,
                          "CMsgMACUnlockAndChangeToPreviousSystemMode", 32);

namespace MACI {

std::uint32_t CMsgMACUnlockAndChangeToPreviousSystemMode::CMsgMACUnlockAndChangeToPreviousSystemModeSender::
    sendMsgMACUnlockAndChangeToPreviousSystemMode()
{
    auto* message = new CMsgMACUnlockAndChangeToPreviousSystemMode();
    return send(message);
}

void CMsgMACUnlockAndChangeToPreviousSystemMode::describe(SERI::ISerContext& context)
{
    (void)context;
}

}  // namespace MACI
