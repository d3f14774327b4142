// The state of a bus client: Listening, its only one.
#pragma once

#include "oxf/OMState.h"

namespace MSBI {

class CMsgBusClient;

// Every dispatched message is handed to the client's notification.
class CMsgBusClient_Listening : public OMState {
public:
    CMsgBusClient_Listening(CMsgBusClient& owner, OMState& parent) : OMState(parent, "Listening"), m_owner(owner) {}
    bool handle(const OMEvent& event) override;

private:
    CMsgBusClient& m_owner;
};

}  // namespace MSBI
