// Whether declutching the needle bar (skipping stitches) is allowed.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace NBCI {

// The flag travels by double dispatch: receive() hands the receiver to accept(), which calls the
// typed handler.
class CMsgNBCEnableDeclutch : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgNBCEnableDeclutchSender : public MSGI::IMsgSender {
    public:
        // Sender and receiver both name the class channel, which is what ties them together.
        CMsgNBCEnableDeclutchSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgNBCEnableDeclutch(bool nBCDeclutchIsEnabled);
    };

    class CMsgNBCEnableDeclutchReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgNBCEnableDeclutchReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgNBCEnableDeclutch(const CMsgNBCEnableDeclutch& message) = 0;
    };

    CMsgNBCEnableDeclutch() = default;

    // "NBCDeclutchIsEnabled".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // The cast is unchecked, so accept() may only be given a receiver derived from this
        // message's own receiver class.
        static_cast<CMsgNBCEnableDeclutchReceiver&>(receiver).onMsgNBCEnableDeclutch(*this);
    }

    bool getNBCDeclutchIsEnabled() const { return m_nBCDeclutchIsEnabled; }
    void setNBCDeclutchIsEnabled(bool value) { m_nBCDeclutchIsEnabled = value; }

private:
    // False until set, so a message made by name without the attribute forbids declutching.
    bool m_nBCDeclutchIsEnabled{false};
};

}  // namespace NBCI
