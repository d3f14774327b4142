// Waits until a message equal in every described field to the one written in the script arrives.
#pragma once

#include "CMDI/CCmdWithMessage.h"
#include "MSGI/IMsgReceiver.h"

#include <cstdint>
#include <memory>
#include <string>

namespace CMDI {

// "TimeoutMs" > 0 fails after that long; 0 or less waits without limit.
class CCmdReceiveMsg : public CCmdWithMessage {
public:
    static constexpr const char* kClassName = "CCmdReceiveMsg";

    // On the session's thread, on the channel of the expected message's class.
    class CReceiver : public MSGI::IMsgReceiver {
    public:
        CReceiver(CCmdReceiveMsg& command, MSGI::IMsgChannel* channel) : IMsgReceiver(channel), m_command(command) {}
        void receive(const MSGI::IMessage& message) override;
        const char* getClassName() const override { return "CCmdReceiveMsg"; }

    private:
        CCmdReceiveMsg& m_command;
    };

    CCmdReceiveMsg();
    ~CCmdReceiveMsg() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;
    void onReceived(const MSGI::IMessage& message);

private:
    std::int32_t m_timeoutMs{0};
    std::unique_ptr<CReceiver> m_receiver;
    std::string m_expected;
};

}  // namespace CMDI
