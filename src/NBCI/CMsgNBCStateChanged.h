// The reported state of the needle-bar clutch; the channel keeps the latest.
#pragma once

#include "MSGI/CMsgRef.h"
#include "MSGI/MessageClass.h"

#include <cstdint>

namespace NBCI {

// No component of this machine publishes it: a state comes only from a
// script or the host, made by class name.
class CMsgNBCStateChanged : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgNBCStateChangedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgNBCStateChangedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgNBCStateChanged(const CMsgNBCStateChanged& message) = 0;
    };

    CMsgNBCStateChanged() = default;

    // The latest message delivered, taken under the channel's lock; empty while
    // none was.
    static MSGI::CMsgRef getLatest();
    static const CMsgNBCStateChanged* asLatest(const MSGI::CMsgRef& ref)
    {
        return static_cast<const CMsgNBCStateChanged*>(ref.get());
    }

    // "NeedleBarClutchStateClutched".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgNBCStateChangedReceiver&>(receiver).onMsgNBCStateChanged(*this);
    }
    bool keepsLastMessage() const override { return true; }

    bool getNeedleBarClutchStateClutched() const { return m_needleBarClutchStateClutched; }
    void setNeedleBarClutchStateClutched(bool value) { m_needleBarClutchStateClutched = value; }

private:
    bool m_needleBarClutchStateClutched{false};
};

}  // namespace NBCI
