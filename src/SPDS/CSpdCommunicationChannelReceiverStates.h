// The states of the receiver: started { disconnected, connected { receiveHeader, receiveData, waitingForRoom } }.
#pragma once

#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

namespace SPDS {

class CSpdCommunicationChannelReceiver;

// The base of the receiver's states: each knows its receiver.
using CSpdCommunicationChannelReceiverState = OMOwnedState<CSpdCommunicationChannelReceiver>;

// The outermost state: connection reports that no sub-state takes are
// programming errors of the context.
class CSpdCommunicationChannelReceiver_started : public CSpdCommunicationChannelReceiverState {
public:
    CSpdCommunicationChannelReceiver_started(CSpdCommunicationChannelReceiver& owner, OMState& parent)
        : CSpdCommunicationChannelReceiverState(owner, parent, "started", OMStateKind::Or)
    {
    }
    bool handle(const OMEvent& event) override;
};

// Waits for the byte channel to connect.
class CSpdCommunicationChannelReceiver_disconnected : public CSpdCommunicationChannelReceiverState {
public:
    CSpdCommunicationChannelReceiver_disconnected(CSpdCommunicationChannelReceiver& owner, OMState& parent)
        : CSpdCommunicationChannelReceiverState(owner, parent, "disconnected")
    {
    }
    bool handle(const OMEvent& event) override;
};

// Reads datagrams while the byte channel is connected.
class CSpdCommunicationChannelReceiver_connected : public CSpdCommunicationChannelReceiverState {
public:
    CSpdCommunicationChannelReceiver_connected(CSpdCommunicationChannelReceiver& owner, OMState& parent)
        : CSpdCommunicationChannelReceiverState(owner, parent, "connected", OMStateKind::Or)
    {
    }
    bool handle(const OMEvent& event) override;
};

// Asks on entry for the 7 header bytes of the next datagram and waits for them.
class CSpdCommunicationChannelReceiver_receiveHeader : public CSpdCommunicationChannelReceiverState {
public:
    CSpdCommunicationChannelReceiver_receiveHeader(CSpdCommunicationChannelReceiver& owner, OMState& parent)
        : CSpdCommunicationChannelReceiverState(owner, parent, "receiveHeader")
    {
    }
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// Waits for the payload the header announced (or for its own transmission error).
class CSpdCommunicationChannelReceiver_receiveData : public CSpdCommunicationChannelReceiverState {
public:
    CSpdCommunicationChannelReceiver_receiveData(CSpdCommunicationChannelReceiver& owner, OMState& parent)
        : CSpdCommunicationChannelReceiverState(owner, parent, "receiveData")
    {
    }
    bool handle(const OMEvent& event) override;
};

// Reads nothing while too many answers may be due; looks again at each poll.
class CSpdCommunicationChannelReceiver_waitingForRoom : public CSpdCommunicationChannelReceiverState {
public:
    CSpdCommunicationChannelReceiver_waitingForRoom(CSpdCommunicationChannelReceiver& owner, OMState& parent)
        : CSpdCommunicationChannelReceiverState(owner, parent, "waitingForRoom")
    {
    }
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{};
};

}  // namespace SPDS
