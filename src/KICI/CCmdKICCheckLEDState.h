// Script command: succeeds when an LED is in the given state, at once or within the time-out; LEDID -1 waits for the next message of any LED.
#pragma once

#include "CMDI/ICmd.h"
#include "KICI/CMsgKICActivateLED.h"

#include <cstdint>
#include <memory>

namespace KICI {

// An LED never reported counts as off. "TimeoutMs" 0 fails at once when the
// state does not already hold; a negative value waits without limit.
class CCmdKICCheckLEDState : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdKICCheckLEDState";
    static constexpr std::int32_t kAnyLED = -1;

    // Made at the first wait, on the session's thread.
    class CLEDStateReceiver : public CMsgKICActivateLED::CMsgKICActivateLEDReceiver {
    public:
        explicit CLEDStateReceiver(CCmdKICCheckLEDState& command) : m_command(command) {}
        void onMsgKICActivateLED(const CMsgKICActivateLED& message) override;
        const char* getClassName() const override { return kClassName; }

    private:
        CCmdKICCheckLEDState& m_command;
    };

    CCmdKICCheckLEDState();
    ~CCmdKICCheckLEDState() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override { notifyFailed(); }

    void onLEDState(std::int32_t ledId, bool activated);

private:
    std::int32_t m_timeoutMs{0};
    std::int32_t m_ledId{0};
    bool m_activated{false};
    std::unique_ptr<CLEDStateReceiver> m_receiver;
};

}  // namespace KICI
