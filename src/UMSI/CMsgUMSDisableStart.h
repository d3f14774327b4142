// Forbids (true) or allows again (false) the start of the main drive; the drive sees every ban and only the last lifting.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstddef>
#include <cstdint>

namespace UMSI {

// "Set". The requester is the sender object of the send; it is not
// serialised. Delivery keeps one process-wide list of the requesters that
// currently forbid the start: a ban is always delivered (its requester is
// entered once), a lifting only when it takes the last requester off the
// list; a lifting from a requester not on the list, or while others still
// ban, is swallowed and counts as delivered.
class CMsgUMSDisableStart : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUMSDisableStartSender : public MSGI::IMsgSender {
    public:
        CMsgUMSDisableStartSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUMSDisableStart(bool set);
    };

    class CMsgUMSDisableStartReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUMSDisableStartReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUMSDisableStart(const CMsgUMSDisableStart& message) = 0;
    };

    CMsgUMSDisableStart() = default;

    // "Set", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUMSDisableStartReceiver&>(receiver).onMsgUMSDisableStart(*this);
    }
    // Runs the vote described above, under the channel's lock.
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    bool getSet() const { return m_set; }
    void setSet(bool set) { m_set = set; }

    // The Set of the last message that reached the receivers; false before any.
    static bool getLastDisableState();
    // The receivers on the channel: 0 when no main drive listens.
    static std::size_t getReceiverCount();

private:
    bool m_set{false};
};

}  // namespace UMSI
