// The events of the serial protocol: the byte channel's reports to a context, the operations a context triggers on its receiver and sender, and the sender's messages.
#pragma once

#include "SPDI/SPDEventIds.h"
#include "MMU/PlainEvent.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

#include <cstdint>

namespace SPDS {

// The byte channel's reports, queued from the channel's threads to the context.
MMU_PLAIN_EVENT(evSPDCommunicationChannelConnected, SPDI::evSPDCommunicationChannelConnectedId, 16);
MMU_PLAIN_EVENT(evSPDCommunicationChannelDisconnected, SPDI::evSPDCommunicationChannelDisconnectedId, 16);

// Also the receiver's report to itself of a header it cannot use.
MMU_PLAIN_EVENT(evSPDCommunicationChannelTransmissionError, SPDI::evSPDCommunicationChannelTransmissionErrorId, 16);

// A receive request completed with `count` bytes.
class evSPDCommunicationChannelReceived : public OMEvent {
public:
    MMU_POOLED_CLASS();
    explicit evSPDCommunicationChannelReceived(std::int32_t count)
        : OMEvent(SPDI::evSPDCommunicationChannelReceivedId), m_count(count)
    {
    }
    const char* getClassName() const override { return "evSPDCommunicationChannelReceived"; }
    std::int32_t getCount() const { return m_count; }

private:
    std::int32_t m_count{0};
};

// A send request completed with `count` bytes.
class evSPDCommunicationChannelSent : public OMEvent {
public:
    MMU_POOLED_CLASS();
    explicit evSPDCommunicationChannelSent(std::int32_t count)
        : OMEvent(SPDI::evSPDCommunicationChannelSentId), m_count(count)
    {
    }
    const char* getClassName() const override { return "evSPDCommunicationChannelSent"; }
    std::int32_t getCount() const { return m_count; }

private:
    std::int32_t m_count{0};
};

// Messages were handed over to the sender (from any thread to the protocol's
// thread): it takes them from its hand-over list. One is on its way at a
// time per sender.
MMU_PLAIN_EVENT(evSPDSend, SPDI::evSPDSendId, 8);

// The operations a context triggers on its receiver and sender: built on the
// context's stack and taken at once (`OMReactive::takeTrigger`). Both hear
// the connection reports; the completed receive goes to the receiver, the
// completed send to the sender. Never taken from their pools, which keep one
// block each.
MMU_PLAIN_EVENT(onCommunicationChannelConnected, SPDI::onCommunicationChannelConnectedId, 1);
MMU_PLAIN_EVENT(onCommunicationChannelDisconnected, SPDI::onCommunicationChannelDisconnectedId, 1);

// `count` bytes of the receiver's request arrived.
class onCommunicationChannelReceived : public OMEvent {
public:
    explicit onCommunicationChannelReceived(std::int32_t count)
        : OMEvent(SPDI::onCommunicationChannelReceivedId), m_count(count)
    {
    }
    const char* getClassName() const override { return "onCommunicationChannelReceived"; }
    std::int32_t getCount() const { return m_count; }

private:
    std::int32_t m_count{0};
};

// `count` bytes of the sender's request went out.
class onCommunicationChannelSent : public OMEvent {
public:
    explicit onCommunicationChannelSent(std::int32_t count)
        : OMEvent(SPDI::onCommunicationChannelSentId), m_count(count)
    {
    }
    const char* getClassName() const override { return "onCommunicationChannelSent"; }
    std::int32_t getCount() const { return m_count; }

private:
    std::int32_t m_count{0};
};

}  // namespace SPDS
