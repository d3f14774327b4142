// Runs "NestedCommands" only while it holds the numbered lock "Id"; commands of other sessions wait for it in request order.
#pragma once

#include "CMDI/CCmdLockManager.h"
#include "CMDI/CCmdParent.h"

#include <cstdint>
#include <memory>

namespace CMDI {

// "LockTimeoutMs" above 0 limits the wait for the lock: then the command
// leaves the queue and fails. The lock is released when the nested commands
// end (their result is the command's), when the command is cancelled and
// when it is destroyed. A lock command without nested commands fails.
class CCmdLock : public CCmdParent {
public:
    static constexpr const char* kClassName = "CCmdLock";

    CCmdLock() = default;
    ~CCmdLock() override;

    const char* getClassName() const override { return kClassName; }
    bool isPlainCommand() const override { return false; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override { forwardChild(m_command); }
    void doExecute() override;
    void onTimeout() override;
    // From the lock item, on the session's thread.
    void onLockGranted();

protected:
    void onAttached() override { attachChild(m_command); }
    void onCancel() override;
    void onChildFailed() override;
    void onChildSucceeded() override;

private:
    void releaseLock();

    std::int32_t m_id{0};
    std::int32_t m_lockTimeoutMs{0};
    ICmd* m_command{nullptr};
    std::unique_ptr<CCmdLockManager::CCmdLockItem> m_item;
    // The lock the item was queued on, until it is released.
    CCmdLockManager::CLock* m_lock{nullptr};
};

}  // namespace CMDI
