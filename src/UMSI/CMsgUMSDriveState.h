// The main drive's state broadcast: 0 the main motor stands still, 1 it runs.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace UMSI {

// "State". The state of the last delivered message is kept for readers on
// any thread (`getLastDriveState`).
class CMsgUMSDriveState : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUMSDriveStateSender : public MSGI::IMsgSender {
    public:
        CMsgUMSDriveStateSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUMSDriveState(std::int32_t state);
    };

    class CMsgUMSDriveStateReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUMSDriveStateReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUMSDriveState(const CMsgUMSDriveState& message) = 0;
    };

    CMsgUMSDriveState() = default;

    // "State", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUMSDriveStateReceiver&>(receiver).onMsgUMSDriveState(*this);
    }
    // Keeps the state for `getLastDriveState`, then delivers.
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    std::int32_t getState() const { return m_state; }
    void setState(std::int32_t state) { m_state = state; }

    // The State of the last delivered message; 0 before any.
    static std::int32_t getLastDriveState();

private:
    std::int32_t m_state{0};
};

}  // namespace UMSI
