// Bytes received from the embroidery module's serial link.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace EBYI {

class CMsgEBYReceiveData : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgEBYReceiveData() = default;

    // "SenderId", "DataReceived".
    void describe(SERI::ISerContext& context) override;
    // No receiver class: the message is awaited by class name only.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}
    // The sender, the class name, then "SenderId: " with the id, "DataReceived: " and the bytes as "0x%02X"
    // (after the 34th " ..." and the byte count).
    void traceSend(const TCSI::CTraceChannel& traceChannel) const override;

    std::int32_t getSenderId() const { return m_senderId; }
    void setSenderId(std::int32_t value) { m_senderId = value; }
    const std::string& getDataReceived() const { return m_dataReceived; }
    void setDataReceived(const std::string& value) { m_dataReceived = value; }

private:
    std::int32_t m_senderId{0};
    std::string m_dataReceived;
};

}  // namespace EBYI
