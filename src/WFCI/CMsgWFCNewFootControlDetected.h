// A wireless foot control that is not paired yet announced itself by its ID.
#pragma once

#include "MSGI/MessageClass.h"

#include <string>

namespace WFCI {

// "ID", mandatory.
class CMsgWFCNewFootControlDetected : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    // The constructor binds a receiver to this class's channel. An arriving message goes through
    // receive() to accept(), which calls back the typed handler, so a component derives from this
    // class and implements just that handler.
    class CMsgWFCNewFootControlDetectedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgWFCNewFootControlDetectedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgWFCNewFootControlDetected(const CMsgWFCNewFootControlDetected& message) = 0;
    };

    CMsgWFCNewFootControlDetected() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // The cast is unchecked, so accept() needs a receiver of this nested type; receive() meets
        // that by passing itself.
        static_cast<CMsgWFCNewFootControlDetectedReceiver&>(receiver).onMsgWFCNewFootControlDetected(*this);
    }

    const std::string& getID() const { return m_id; }
    void setID(const std::string& value) { m_id = value; }

private:
    std::string m_id{};
};

}  // namespace WFCI
