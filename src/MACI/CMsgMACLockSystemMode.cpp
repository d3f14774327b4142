#include "MACI/CMsgMACLockSystemMode.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(MACI::CMsgMACLockSystemMode, "CMsgMACLockSystemMode", 64);

namespace MACI {

std::uint32_t CMsgMACLockSystemMode::CMsgMACLockSystemModeSender::sendMsgMACLockSystemMode(bool lock)
{
    auto* message = new CMsgMACLockSystemMode();
    message->m_lock = lock;
    return send(message);
}

void CMsgMACLockSystemMode::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("Lock", m_lock));
}

}  // namespace MACI
