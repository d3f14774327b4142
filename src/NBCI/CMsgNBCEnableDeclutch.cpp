/*
 * Builds and streams the declutch permission message: the sender fills a new message and hands it
 * to send(), and describe() exposes its one flag under a fixed attribute name.
 */
#include "NBCI/CMsgNBCEnableDeclutch.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(NBCI::CMsgNBCEnableDeclutch, "CMsgNBCEnableDeclutch", 8);

namespace NBCI {

std::uint32_t CMsgNBCEnableDeclutch::CMsgNBCEnableDeclutchSender::sendMsgNBCEnableDeclutch(bool nBCDeclutchIsEnabled)
{
    auto* message = new CMsgNBCEnableDeclutch();
    message->m_nBCDeclutchIsEnabled = nBCDeclutchIsEnabled;
    return send(message);
}

void CMsgNBCEnableDeclutch::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("NBCDeclutchIsEnabled", m_nBCDeclutchIsEnabled));
}

}  // namespace NBCI
