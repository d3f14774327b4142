/*
 * Carries commands, responses and user confirmations between the SRCTest messages and the message
 * bus, in both directions. Each SRCTest handler builds a new bus message, which `sendToBus` marks
 * with this channel as source. The bus handlers send on only messages from other sources, so
 * nothing the channel put on the bus returns to the side it came from.
 */
#include "MSB/CBus2Channel.h"

#include "MSBI/CMsgPTUserConfirmed.h"
#include "MSBI/CMsgSrcCommand.h"
#include "MSBI/CMsgSrcResponse.h"
#include "MSBI/IMsgBus.h"

namespace MSB {

CBus2Channel::CBus2Channel(MSBI::IMsgBus& bus) : m_bus(bus)
{
    setAcceptedId(MSBI::CMsgSrcCommand::kId, true);
    setAcceptedId(MSBI::CMsgSrcResponse::kId, true);
    setAcceptedId(MSBI::CMsgPTUserConfirmed::kId, true);
    // The channel is both receiver and sender of each SRCTest message, so it pairs each receiver
    // base with its own matching sender base.
    CMsgSRCTestCommandReceiver::setPairedSender(static_cast<CMsgSRCTestCommandSender*>(this));
    CMsgSRCTestResponseReceiver::setPairedSender(static_cast<CMsgSRCTestResponseSender*>(this));
    CMsgSRCTestUserConfirmedReceiver::setPairedSender(static_cast<CMsgSRCTestUserConfirmedSender*>(this));
}

CBus2Channel::~CBus2Channel()
{
    // Subscribing is not done in the constructor, so the channel may end without it. The bus is
    // held by reference and must outlive a subscribed channel.
    if (isSubscribed()) {
        unsubscribeFrom(m_bus);
    }
}

void CBus2Channel::onMsgSRCTestCommand(const SRCI::CMsgSRCTestCommand& message)
{
    sendToBus(new MSBI::CMsgSrcCommand(message.getCommand()));
}

void CBus2Channel::onMsgSRCTestResponse(const SRCI::CMsgSRCTestResponse& message)
{
    sendToBus(new MSBI::CMsgSrcResponse(static_cast<std::int32_t>(message.getResponse())));
}

void CBus2Channel::onMsgSRCTestUserConfirmed(const SRCI::CMsgSRCTestUserConfirmed& message)
{
    sendToBus(new MSBI::CMsgPTUserConfirmed(message.getConfirmation()));
}

void CBus2Channel::onMsgSrcCommand(const MSBI::CMsgSrcCommand& message)
{
    if (message.getSource() != this) {
        sendMsgSRCTestCommand(message.getCommand());
    }
}

void CBus2Channel::onMsgSrcResponse(const MSBI::CMsgSrcResponse& message)
{
    if (message.getSource() != this) {
        // The value changes signedness here: -1 from the bus is passed on as 4294967295.
        sendMsgSRCTestResponse(static_cast<std::uint32_t>(message.getResponse()));
    }
}

void CBus2Channel::onMsgPTUserConfirmed(const MSBI::CMsgPTUserConfirmed& message)
{
    if (message.getSource() != this) {
        sendMsgSRCTestUserConfirmed(message.getConfirmation());
    }
}

void CBus2Channel::sendToBus(MSBI::IMsg* message)
{
    // The source must be set before sending, since the bus handlers compare it with `this` to drop
    // the channel's own messages. The message is not used or deleted here after `send`.
    message->setSource(this);
    m_bus.send(message);
}

}  // namespace MSB
