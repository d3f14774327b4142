/*
 * Puts an error or warning text into a new message and sends it, streams that text by name, and
 * reports the free pool blocks that decide whether the message is handed on.
 */
#include "SWCI/CMsgSWCException.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(SWCI::CMsgSWCException, "CMsgSWCException", 8);

namespace SWCI {

std::uint32_t CMsgSWCException::CMsgSWCExceptionSender::sendMsgSWCException(const std::string& text)
{
    auto* message = new CMsgSWCException();
    message->m_argument1 = text;
    return send(message);
}

void CMsgSWCException::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Argument1", m_argument1));
}

std::uint32_t CMsgSWCException::getFreePoolBlocks() const
{
    // Read while this message holds its own block, so 0 means it took the last one.
    return getClassPool().getStatistics().freeCount;
}

}  // namespace SWCI
