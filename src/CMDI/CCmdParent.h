// The shared base of the structuring commands: a command that runs child commands and hears their reports.
#pragma once

#include "CMDI/ICmd.h"
#include "CMDI/ICmdCB.h"

#include <new>

namespace CMDI {

// Children are executed with the parent as callback; their reports arrive
// on the session's thread. Helpers take null children and do nothing.
class CCmdParent : public ICmd, public ICmdCB {
public:
    // Both bases allocate and delete so: the command comes from the global
    // heap, and the runner and the notifier stop before any destructor runs.
    static void* operator new(std::size_t size);
    void operator delete(CCmdParent* command, std::destroying_delete_t);
    // Only for a constructor that throws.
    static void operator delete(void* block) noexcept;

    OMThread* getCallbackThread() override;
    // A report that arrives after this command was cancelled (or has
    // reported) is stale and ignored.
    void onCommandFailed() final;
    void onCommandSuccessful() final;

protected:
    virtual void onChildFailed() = 0;
    virtual void onChildSucceeded() = 0;

    void attachChild(ICmd* child);
    static void forwardChild(ICmd* child);
    static void cancelChild(ICmd* child);
    // Executes `child` with this command as callback.
    void executeChild(ICmd* child);
};

}  // namespace CMDI
