// Script command: waits until the needle-bar clutch reports the wanted state.
#pragma once

#include "NBCI/CMsgNBCStateChanged.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <memory>

namespace NBCI {

// "Clutched" (bool) and "TimeoutMs" (default 1). The reported state is the
// latest `CMsgNBCStateChanged`, true while none was delivered: when it is the
// wanted one the command succeeds at once. Otherwise "TimeoutMs" 0 fails at
// once, above 0 the command fails when no matching state comes in time, and
// below 0 it waits without limit (nothing of this machine reports the clutch,
// so only a script or the host ends the wait).
class CCmdNBCState : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdNBCState";

    // Made detached on the session's thread at the first execution and
    // attached only while the command waits.
    class CStateReceiver : public CMsgNBCStateChanged::CMsgNBCStateChangedReceiver {
    public:
        explicit CStateReceiver(CCmdNBCState& command) : m_command(command) { detach(); }
        void onMsgNBCStateChanged(const CMsgNBCStateChanged& message) override;

    private:
        CCmdNBCState& m_command;
    };

    CCmdNBCState();
    ~CCmdNBCState() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;
    void onState(const CMsgNBCStateChanged& state);

    void setClutched(bool clutched) { m_clutched = clutched; }
    void setTimeoutMs(std::int32_t timeoutMs) { m_timeoutMs = timeoutMs; }

protected:
    void onCancel() override;

private:
    void stopWaiting();

    bool m_clutched{false};
    std::int32_t m_timeoutMs{1};
    std::unique_ptr<CStateReceiver> m_receiver;
};

}  // namespace NBCI
