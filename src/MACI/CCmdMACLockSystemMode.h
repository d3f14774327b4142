// Script command: locks the mode around its nested command, then unlocks (or unlocks and returns to the previous mode).
#pragma once

#include "CMDI/CCmdParent.h"
#include "MACI/CMsgMACLockSystemMode.h"
#include "MACI/CMsgMACUnlockAndChangeToPreviousSystemMode.h"
#include "MACI/IModeCmdListener.h"

#include <cstdint>
#include <memory>

namespace MACI {

class CChangeModeReceiver;

// Without "NestedCommands" it fails. With "BackToPreviousMode" false it
// ends with the nested command's result after sending the unlock; with true
// it sends the unlock-and-return request and ends as
// `CCmdMACUnlockAndChangeToPreviousSystemMode` does, whatever the nested
// command's result. A cancel cancels the nested command and gives the lock
// back, as does a command destroyed while it holds the lock: a lock taken by
// a script ends with the script.
class CCmdMACLockSystemMode
    : public CMDI::CCmdParent,
      public CMsgMACLockSystemMode::CMsgMACLockSystemModeSender,
      public CMsgMACUnlockAndChangeToPreviousSystemMode::CMsgMACUnlockAndChangeToPreviousSystemModeSender,
      public IModeCmdListener {
public:
    static constexpr const char* kClassName = "CCmdMACLockSystemMode";

    CCmdMACLockSystemMode();
    ~CCmdMACLockSystemMode() override;

    const char* getClassName() const override { return kClassName; }
    bool isPlainCommand() const override { return false; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override { forwardChild(m_command); }
    void doExecute() override;
    void onChildFailed() override { nestedEnded(false); }
    void onChildSucceeded() override { nestedEnded(true); }

    void onModeChanged(std::int32_t runMode, std::int32_t subMode) override;
    void onModeRefused(std::int32_t runMode, std::int32_t subMode) override;

protected:
    void onCancel() override;
    void onAttached() override { attachChild(m_command); }

private:
    void nestedEnded(bool successful);
    // Sends the unlock when this command holds a lock.
    void releaseLock();

    bool m_backToPreviousMode{false};
    CMDI::ICmd* m_command{nullptr};
    // Between the unlock-and-return request and its outcome.
    bool m_returning{false};
    // Between the lock request and its unlock (or unlock-and-return).
    bool m_holdingLock{false};
    std::unique_ptr<CChangeModeReceiver> m_receiver;
};

}  // namespace MACI
