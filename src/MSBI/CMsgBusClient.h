// A bus handler that takes its messages on its own framework thread.
#pragma once

#include "MSBI/CMsgBusClientStates.h"
#include "MSBI/CMsgHandler.h"
#include "oxf/OMReactive.h"

class OMThread;

namespace MSBI {

// The bus hands the message over as an event; the client's notification runs
// on the thread given at construction, in the order the bus dispatched.
// A deriving class supplies `getName`. The reactive part is the first base,
// so that `delete` through any base frees the object at its own address.
class CMsgBusClient : public OMReactive, public CMsgHandler {
public:
    // Starts listening at once; asserts for null and for the framework's main thread.
    explicit CMsgBusClient(OMThread* thread);
    // Leaves the bus first, so no delivery is posted to a half-destroyed client.
    ~CMsgBusClient() override;

    // On the bus thread: posts the message to the client's thread. A full
    // queue loses it for this client, with an Error line on "MSBI".
    void dispatch(const IMsg& message) override;

protected:
    const char* getReactiveName() const override { return "CMsgBusClient"; }

private:
    CMsgBusClient_Listening m_listening;
};

}  // namespace MSBI
