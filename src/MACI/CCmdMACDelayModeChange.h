// Script command: runs its nested command and holds every prepare-mode-change step that arrives meanwhile.
#pragma once

#include "CMDI/CCmdParent.h"
#include "MACI/IModeCmdListener.h"
#include "SYMI/CTokenRef.h"

#include <cstdint>
#include <memory>

namespace MACI {

class CPrepareModeReceiver;

// "TimeoutMs" 0 fails every step prepared while the nested command runs; a
// positive value holds a step at most that long, then fails it; a negative
// one holds it until the nested command ends. With "RefuseOnFail" a failed
// nested command fails the held step, otherwise the step completes.
class CCmdMACDelayModeChange : public CMDI::CCmdParent, public IModeCmdListener {
public:
    static constexpr const char* kClassName = "CCmdMACDelayModeChange";

    CCmdMACDelayModeChange();
    ~CCmdMACDelayModeChange() override;

    const char* getClassName() const override { return kClassName; }
    bool isPlainCommand() const override { return false; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override { forwardChild(m_command); }
    void doExecute() override;
    void onTimeout() override;
    void onChildFailed() override;
    void onChildSucceeded() override;

    void onModeChangePrepared(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token) override;

protected:
    void onAttached() override { attachChild(m_command); }
    void onCancel() override;

private:
    std::int32_t m_timeoutMs{0};
    bool m_refuseOnFail{false};
    CMDI::ICmd* m_command{nullptr};
    SYMI::CTokenRef m_token;
    std::unique_ptr<CPrepareModeReceiver> m_receiver;
};

}  // namespace MACI
