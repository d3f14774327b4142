/*
 * Runs on the client's thread and turns each dispatch event back into a typed notification, which
 * the message itself selects through dispatchTo.
 */
#include "MSBI/CMsgBusClientStates.h"

#include "MSBI/CMsgBusClient.h"
#include "MSBI/IMsg.h"
#include "MSBI/evDispatchMsg.h"

namespace MSBI {

bool CMsgBusClient_Listening::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evDispatchMsgId:
        static_cast<const evDispatchMsg&>(event).getMessage().dispatchTo(m_owner);
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace MSBI
