// Triggers a virtual function by its number, as if its one key had been pressed (or released).
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace VFMI {

// "FunctionId" (signed 32-bit). Scripts and the host link create it by
// name; every key-code handler receives every message.
class CMsgVFMVirtualFunction : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgVFMVirtualFunctionSender : public MSGI::IMsgSender {
    public:
        CMsgVFMVirtualFunctionSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgVFMVirtualFunction(std::int32_t functionId);
    };

    class CMsgVFMVirtualFunctionReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgVFMVirtualFunctionReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgVFMVirtualFunction(const CMsgVFMVirtualFunction& message) = 0;
    };

    CMsgVFMVirtualFunction() = default;

    // "FunctionId", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgVFMVirtualFunctionReceiver&>(receiver).onMsgVFMVirtualFunction(*this);
    }

    std::int32_t getFunctionId() const { return m_functionId; }
    void setFunctionId(std::int32_t functionId) { m_functionId = functionId; }

private:
    std::int32_t m_functionId{0};
};

}  // namespace VFMI
