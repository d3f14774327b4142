// Moves the thread-tension stepper to the position of a thread tension.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace TTAI {

// A request with one value, filled through the setter before sending. Delivery runs from the
// nested receiver's `receive` through `accept` to the typed handler, which reads the tension from
// the const message.
class CMsgTTAStepperMoveToTension : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgTTAStepperMoveToTensionReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgTTAStepperMoveToTensionReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgTTAStepperMoveToTension(const CMsgTTAStepperMoveToTension& message) = 0;
    };

    CMsgTTAStepperMoveToTension() = default;

    // "ThreadTension".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // Unchecked downcast; it holds for receivers derived from the nested class, which bind
        // themselves to this class's channel.
        static_cast<CMsgTTAStepperMoveToTensionReceiver&>(receiver).onMsgTTAStepperMoveToTension(*this);
    }

    double getThreadTension() const { return m_threadTension; }
    void setThreadTension(double value) { m_threadTension = value; }

private:
    // Stays 0.0 until a value is stored, and the setter takes any double without a range check.
    double m_threadTension{0.0};
};

}  // namespace TTAI
