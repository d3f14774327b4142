// The needle-bar clutch command: 1 declutches the needle bar (the stitch is skipped), 0 couples it again.
#pragma once

#include "MSGI/CMsgRef.h"
#include "MSGI/MessageClass.h"

#include <cstdint>

namespace NBCI {

// No component of this machine receives it; the channel keeps the latest.
class CMsgNBCSetNeedleBarClutch : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgNBCSetNeedleBarClutchSender : public MSGI::IMsgSender {
    public:
        CMsgNBCSetNeedleBarClutchSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgNBCSetNeedleBarClutch(std::int32_t command);
    };

    CMsgNBCSetNeedleBarClutch() = default;

    // The latest message delivered, taken under the channel's lock; empty while
    // none was.
    static MSGI::CMsgRef getLatest();
    static const CMsgNBCSetNeedleBarClutch* asLatest(const MSGI::CMsgRef& ref)
    {
        return static_cast<const CMsgNBCSetNeedleBarClutch*>(ref.get());
    }
    // The number of receivers on the channel, under its lock: a clutch device
    // is present when it is not 0.
    static std::size_t getReceiverCount();

    // "Command".
    void describe(SERI::ISerContext& context) override;
    // No receiver class: nothing of the system listens to it.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}
    bool keepsLastMessage() const override { return true; }

    std::int32_t getCommand() const { return m_command; }
    void setCommand(std::int32_t value) { m_command = value; }

private:
    std::int32_t m_command{0};
};

}  // namespace NBCI
