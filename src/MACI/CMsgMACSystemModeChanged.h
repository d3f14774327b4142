// The mode the machine is now in, announced by the mode controller; delivery records it in the current-mode store.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace MACI {

class CMsgMACSystemModeChanged : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgMACSystemModeChangedSender : public MSGI::IMsgSender {
    public:
        CMsgMACSystemModeChangedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgMACSystemModeChanged(std::int32_t runMode, std::int32_t subMode);
    };

    class CMsgMACSystemModeChangedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgMACSystemModeChangedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgMACSystemModeChanged(const CMsgMACSystemModeChanged& message) = 0;
    };

    CMsgMACSystemModeChanged() = default;

    // "RunMode", "SubMode".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgMACSystemModeChangedReceiver&>(receiver).onMsgMACSystemModeChanged(*this);
    }
    bool keepsLastMessage() const override { return true; }
    // "<seq> >>> <sender>: <run mode>[::<sub-mode>]".
    void traceSend(const TCSI::CTraceChannel& traceChannel) const override;
    // Records the pair in the current-mode store, then delivers as the base
    // does, so every receiver finds the new pair in the store.
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    // The pair of the last delivered announcement; (10, 207) before the
    // first. Any thread; both values come from the same announcement.
    static void getCurrentSystemMode(std::int32_t& runMode, std::int32_t& subMode);
    // Back to (10, 207) as before the first announcement: tests start from
    // the store the program starts with.
    static void resetCurrentSystemMode();

    std::int32_t getRunMode() const { return m_runMode; }
    void setRunMode(std::int32_t value) { m_runMode = value; }
    std::int32_t getSubMode() const { return m_subMode; }
    void setSubMode(std::int32_t value) { m_subMode = value; }

private:
    std::int32_t m_runMode{10};
    std::int32_t m_subMode{207};
};

}  // namespace MACI
