// The states of the sender: started { disconnected, connected, sending { sendingData, disconnecting } }.
#pragma once

#include "oxf/OMOwnedState.h"

namespace SPDS {

class CSpdCommunicationChannelSender;

// The base of the sender's states: each knows its sender.
using CSpdCommunicationChannelSenderState = OMOwnedState<CSpdCommunicationChannelSender>;

// The outermost state: what no sub-state takes is ignored; a message fails;
// the send time-out, armed here, lapses.
class CSpdCommunicationChannelSender_started : public CSpdCommunicationChannelSenderState {
public:
    CSpdCommunicationChannelSender_started(CSpdCommunicationChannelSender& owner, OMState& parent)
        : CSpdCommunicationChannelSenderState(owner, parent, "started", OMStateKind::Or)
    {
    }
    bool handle(const OMEvent& event) override;
};

// The byte channel is opened on entry; messages fail until it connects.
class CSpdCommunicationChannelSender_disconnected : public CSpdCommunicationChannelSenderState {
public:
    CSpdCommunicationChannelSender_disconnected(CSpdCommunicationChannelSender& owner, OMState& parent)
        : CSpdCommunicationChannelSenderState(owner, parent, "disconnected")
    {
    }
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// Connected with nothing to send.
class CSpdCommunicationChannelSender_connected : public CSpdCommunicationChannelSenderState {
public:
    CSpdCommunicationChannelSender_connected(CSpdCommunicationChannelSender& owner, OMState& parent)
        : CSpdCommunicationChannelSenderState(owner, parent, "connected")
    {
    }
    bool handle(const OMEvent& event) override;
};

// A message is on the channel; further messages wait in the queue.
class CSpdCommunicationChannelSender_sending : public CSpdCommunicationChannelSenderState {
public:
    CSpdCommunicationChannelSender_sending(CSpdCommunicationChannelSender& owner, OMState& parent)
        : CSpdCommunicationChannelSenderState(owner, parent, "sending", OMStateKind::Or)
    {
    }
    bool handle(const OMEvent& event) override;
};

// One fragment is on the channel under the send time-out.
class CSpdCommunicationChannelSender_sendingData : public CSpdCommunicationChannelSenderState {
public:
    CSpdCommunicationChannelSender_sendingData(CSpdCommunicationChannelSender& owner, OMState& parent)
        : CSpdCommunicationChannelSenderState(owner, parent, "sendingData")
    {
    }
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// The send timed out: the channel is closed on entry and the loss it
// reports ends the state.
class CSpdCommunicationChannelSender_disconnecting : public CSpdCommunicationChannelSenderState {
public:
    CSpdCommunicationChannelSender_disconnecting(CSpdCommunicationChannelSender& owner, OMState& parent)
        : CSpdCommunicationChannelSenderState(owner, parent, "disconnecting")
    {
    }
    void enter() override;
};

}  // namespace SPDS
