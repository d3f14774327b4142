// Locks (true) or unlocks (false) the run mode once; the mode controller counts the locks.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace MACI {

class CMsgMACLockSystemMode : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgMACLockSystemModeSender : public MSGI::IMsgSender {
    public:
        CMsgMACLockSystemModeSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgMACLockSystemMode(bool lock);
    };

    class CMsgMACLockSystemModeReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgMACLockSystemModeReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgMACLockSystemMode(const CMsgMACLockSystemMode& message) = 0;
    };

    // Locks the run mode for its lifetime: one lock message on construction,
    // one unlock message on destruction.
    class CLockSystemMode : public CMsgMACLockSystemModeSender {
    public:
        CLockSystemMode() { sendMsgMACLockSystemMode(true); }
        ~CLockSystemMode() override { sendMsgMACLockSystemMode(false); }
        CLockSystemMode(const CLockSystemMode&) = delete;
        CLockSystemMode& operator=(const CLockSystemMode&) = delete;
    };

    CMsgMACLockSystemMode() = default;

    // "Lock".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgMACLockSystemModeReceiver&>(receiver).onMsgMACLockSystemMode(*this);
    }

    bool getLock() const { return m_lock; }
    void setLock(bool value) { m_lock = value; }

private:
    bool m_lock{false};
};

}  // namespace MACI
