// The one state of a bus client: every dispatched message is handed to the client's notification.
#pragma once

#include "oxf/OMState.h"

namespace MSBI {

class CMsgBusClient;

class CMsgBusClient_Listening : public OMState {
public:
    explicit CMsgBusClient_Listening(CMsgBusClient& client);

    bool handle(const OMEvent& event) override;

private:
    CMsgBusClient& m_client;
};

}  // namespace MSBI
