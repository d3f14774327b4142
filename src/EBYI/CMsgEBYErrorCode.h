// An error code of the embroidery module, awaited by scripts and hosts.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYErrorCode : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEBYErrorCodeSender : public MSGI::IMsgSender {
    public:
        CMsgEBYErrorCodeSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgEBYErrorCode(std::int32_t errorCode);
    };

    CMsgEBYErrorCode() = default;

    // "ErrorCode".
    void describe(SERI::ISerContext& context) override;
    // No receiver class: the message is awaited by class name only.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    std::int32_t getErrorCode() const { return m_errorCode; }
    void setErrorCode(std::int32_t value) { m_errorCode = value; }

private:
    std::int32_t m_errorCode{0};
};

}  // namespace EBYI
