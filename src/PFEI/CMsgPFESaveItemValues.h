// Asks every stateful expression of the emulator's network to store its current value.
#pragma once

#include "MSGI/MessageClass.h"

namespace PFEI {

// No attributes; it has no sender class and arrives by class name (a script,
// the host link).
class CMsgPFESaveItemValues : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgPFESaveItemValuesReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgPFESaveItemValuesReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgPFESaveItemValues(const CMsgPFESaveItemValues& message) = 0;
    };

    CMsgPFESaveItemValues() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgPFESaveItemValuesReceiver&>(receiver).onMsgPFESaveItemValues(*this);
    }
};

}  // namespace PFEI
