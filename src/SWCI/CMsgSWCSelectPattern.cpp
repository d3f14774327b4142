/*
 * Puts a stitch pattern number into a new message and sends it, and streams the number by name.
 */
#include "SWCI/CMsgSWCSelectPattern.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(SWCI::CMsgSWCSelectPattern, "CMsgSWCSelectPattern", 8);

namespace SWCI {

std::uint32_t CMsgSWCSelectPattern::CMsgSWCSelectPatternSender::sendMsgSWCSelectPattern(std::int32_t nr)
{
    auto* message = new CMsgSWCSelectPattern();
    message->m_nr = nr;
    return send(message);
}

void CMsgSWCSelectPattern::describe(SERI::ISerContext& context)
{
    // A message made by name keeps number 0 unless the stream sets "Nr".
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Nr", m_nr));
}

}  // namespace SWCI
