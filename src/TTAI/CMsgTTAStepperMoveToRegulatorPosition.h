// Moves the thread-tension stepper to the tension regulator's position.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace TTAI {

// A request without data, so its arrival is the whole content. A handler derives from the nested
// receiver, which joins the class channel on construction; its `receive` passes the message to
// `accept`, and `accept` calls the typed handler.
class CMsgTTAStepperMoveToRegulatorPosition : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgTTAStepperMoveToRegulatorPositionReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgTTAStepperMoveToRegulatorPositionReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgTTAStepperMoveToRegulatorPosition(const CMsgTTAStepperMoveToRegulatorPosition& message) = 0;
    };

    CMsgTTAStepperMoveToRegulatorPosition() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // The cast is unchecked: `receiver` must be this class's nested receiver, otherwise the
        // call is undefined.
        static_cast<CMsgTTAStepperMoveToRegulatorPositionReceiver&>(receiver).onMsgTTAStepperMoveToRegulatorPosition(
            *this);
    }
};

}  // namespace TTAI
