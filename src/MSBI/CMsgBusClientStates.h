// The state of a bus client: Listening, its only one.
#pragma once

#include "oxf/OMOwnedState.h"

namespace MSBI {

class CMsgBusClient;

// Every dispatched message is handed to the client's notification.
class CMsgBusClient_Listening : public OMOwnedState<CMsgBusClient> {
public:
    CMsgBusClient_Listening(CMsgBusClient& owner, OMState& parent) : OMOwnedState(owner, parent, "Listening") {}
    bool handle(const OMEvent& event) override;
};

}  // namespace MSBI
