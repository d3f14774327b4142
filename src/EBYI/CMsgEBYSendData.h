// Bytes to send on the embroidery module's serial link, and the size of the awaited answer.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace EBYI {

class CMsgEBYSendData : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgEBYSendData() = default;

    // "DataToSend", "ResponseSize".
    void describe(SERI::ISerContext& context) override;
    // No receiver class: the message is awaited by class name only.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}
    // The sender, the class name, then "DataToSend: " and the bytes as "0x%02X"
    // (after the 34th " ..." and the byte count), then "ResponseSize: " and its value.
    void traceSend(const TCSI::CTraceChannel& traceChannel) const override;

    const std::string& getDataToSend() const { return m_dataToSend; }
    void setDataToSend(const std::string& value) { m_dataToSend = value; }
    std::int32_t getResponseSize() const { return m_responseSize; }
    void setResponseSize(std::int32_t value) { m_responseSize = value; }

private:
    std::string m_dataToSend;
    std::int32_t m_responseSize{0};
};

}  // namespace EBYI
