// Script command: succeeds when a key is in the given state, at once or within the time-out.
#pragma once

#include "CMDI/ICmd.h"
#include "KICI/CMsgKICKeyStateChanged.h"

#include <cstdint>
#include <memory>

namespace KICI {

// A key never reported counts as released. "TimeoutMs" 0 fails at once when
// the key is in the other state; a negative value waits without limit. While
// waiting (and only then) the command is subscribed to its key code.
class CCmdKICCheckKeyState : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdKICCheckKeyState";

    // Made at the first wait, on the session's thread.
    class CKeyStateReceiver : public CMsgKICKeyStateChanged::CMsgKICKeyStateChangedReceiver {
    public:
        explicit CKeyStateReceiver(CCmdKICCheckKeyState& command) : m_command(command) {}
        void onMsgKICKeyStateChanged(const CMsgKICKeyStateChanged& message) override;
        const char* getClassName() const override { return kClassName; }

    private:
        CCmdKICCheckKeyState& m_command;
    };

    CCmdKICCheckKeyState();
    ~CCmdKICCheckKeyState() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;

    void onKeyState(std::int32_t keyCode, bool pressed);

protected:
    // A cancelled wait leaves its key code.
    void onCancel() override;

private:
    std::int32_t m_timeoutMs{0};
    std::int32_t m_keyCode{0};
    bool m_keyPressed{false};
    std::unique_ptr<CKeyStateReceiver> m_receiver;
};

}  // namespace KICI
