// The pedal of a wireless foot control that is not paired yet was pressed.
#pragma once

#include "MSGI/MessageClass.h"

#include <string>

namespace WFCI {

// "ID", mandatory.
class CMsgWFCNewFootControlPedalPressed : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    // Derive from this to hear the pedal press: construction attaches to the class's channel,
    // receive() lets the message call back through accept(), and the press reaches the pure
    // virtual handler with its concrete type.
    class CMsgWFCNewFootControlPedalPressedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgWFCNewFootControlPedalPressedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgWFCNewFootControlPedalPressed(const CMsgWFCNewFootControlPedalPressed& message) = 0;
    };

    CMsgWFCNewFootControlPedalPressed() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // static_cast does no run-time check, so a receiver that is not of this nested type must
        // not be passed in.
        static_cast<CMsgWFCNewFootControlPedalPressedReceiver&>(receiver).onMsgWFCNewFootControlPedalPressed(*this);
    }

    const std::string& getID() const { return m_id; }
    void setID(const std::string& value) { m_id = value; }

private:
    std::string m_id{};
};

}  // namespace WFCI
