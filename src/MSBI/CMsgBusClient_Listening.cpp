/*
 * Unpacks the message from a dispatch event and lets it call the matching notification of the
 * client.
 */
#include "MSBI/CMsgBusClient_Listening.h"

#include "MSBI/CMsgBusClient.h"
#include "MSBI/IMsg.h"
#include "MSBI/evDispatchMsg.h"

namespace MSBI {

CMsgBusClient_Listening::CMsgBusClient_Listening(CMsgBusClient& client)
    : OMState(client.getRootState(), "Listening"), m_client(client)
{
}

bool CMsgBusClient_Listening::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evDispatchMsgId:
        // The message is used by reference, so a notification that keeps it longer must take its
        // own reference.
        static_cast<const evDispatchMsg&>(event).getMessage().dispatchTo(m_client);
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace MSBI
