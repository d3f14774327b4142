/*
 * Sends the clutch command and answers queries on the same class channel: the last command
 * delivered and the number of receivers.
 */
#include "NBCI/CMsgNBCSetNeedleBarClutch.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(NBCI::CMsgNBCSetNeedleBarClutch, "CMsgNBCSetNeedleBarClutch", 8);

namespace NBCI {

std::uint32_t CMsgNBCSetNeedleBarClutch::CMsgNBCSetNeedleBarClutchSender::sendMsgNBCSetNeedleBarClutch(
    std::int32_t command)
{
    auto* message = new CMsgNBCSetNeedleBarClutch();
    message->m_command = command;
    // The message is complete before it is sent and is not touched afterwards.
    return send(message);
}

MSGI::CMsgRef CMsgNBCSetNeedleBarClutch::getLatest()
{
    return getClassChannel().getLastMessage();
}

std::size_t CMsgNBCSetNeedleBarClutch::getReceiverCount()
{
    return getClassChannel().getReceiverCount();
}

void CMsgNBCSetNeedleBarClutch::describe(SERI::ISerContext& context)
{
    // The number is streamed as it is, without a range check.
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Command", m_command));
}

}  // namespace NBCI
