// The injecting side of one request and its answer to the host: the message's sequence number and class name.
#pragma once

#include "MGC/CMessageSender.h"
#include "MSGI/IMsgSender.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace MGC {

// Element "CSender" with "MessageId" (-1 by default) and "MessageName"
// (empty by default); made without a channel it only answers a refusal.
class CMessageSender::CSender : public SERI::IComplexType {
public:
    CSender() = default;

    // Sends `message` on its class's channel and keeps its number and class.
    void send(MSGI::IMessage* message);

    const char* getClassName() const override { return "CSender"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    std::int32_t getMessageId() const { return m_messageId; }
    const std::string& getMessageName() const { return m_messageName; }

private:
    std::int32_t m_messageId{-1};
    std::string m_messageName;
};

}  // namespace MGC
