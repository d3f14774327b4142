// One subscribed message class: receives every message of it and hands it to the host as XML.
#pragma once

#include "MGC/CMessageReceiver.h"
#include "MSGI/IMsgReceiver.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace MGC {

// Written as an element named after the message class, with "Message" (the
// message and its class) and "MessageId" (its sequence number). Synchronous:
// it writes the message's text on the sending thread, inside the send (one
// send of a class at a time, under its channel's lock), and hands the text
// to the forwarder's outbox.
class CMessageReceiver::CReceiver : public MSGI::IMsgReceiver, public SERI::IComplexType {
public:
    CReceiver(MSGI::IMsgChannel* channel, std::string className, CMessageReceiver& owner);
    ~CReceiver() override;

    void receive(const MSGI::IMessage& message) override;

    // Also the receiver's name in trace lines.
    const char* getClassName() const override { return m_className.c_str(); }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

private:
    std::string m_className;
    std::int32_t m_messageId{0};
    const MSGI::IMessage* m_message{nullptr};
    CMessageReceiver& m_owner;
};

}  // namespace MGC
