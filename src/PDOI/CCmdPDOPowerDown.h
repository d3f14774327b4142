// Script command that runs its "Commands" at the power-down: registered with the power-down observer while running.
#pragma once

#include "CMDI/CCmdParent.h"
#include "PDOI/IPowerDownCB.h"

#include <cstdint>

namespace PDOI {

class IPowerDownObserver;

// Stays running until cancelled. Without a power-down observer manager it
// only waits. At the power-down (on the observer's thread) it succeeds
// without "Commands", otherwise when they do, and fails when they fail.
class CCmdPDOPowerDown : public CMDI::CCmdParent, public IPowerDownCB {
public:
    static constexpr const char* kClassName = "CCmdPDOPowerDown";
    // "Priority" when a script leaves it out.
    static constexpr std::uint32_t kDefaultPriority = 1;

    CCmdPDOPowerDown() = default;
    ~CCmdPDOPowerDown() override;

    const char* getClassName() const override { return kClassName; }
    bool isPlainCommand() const override { return false; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;
    void onChildFailed() override { notifyFailed(); }
    void onChildSucceeded() override { notifySuccessful(); }

    std::uint32_t getPriority() const override { return m_priority; }
    OMThread* getThread() const override;
    void onPowerDown() override;

protected:
    void onCancel() override;
    void onAttached() override;

private:
    // The observer of the registered manager; null without manager.
    static IPowerDownObserver* findObserver();
    void unregister();

    std::uint32_t m_priority{kDefaultPriority};
    CMDI::ICmd* m_commands{nullptr};
    bool m_registered{false};
};

// Called once by the start-up, before any script is read.
void registerCommandCreators();

}  // namespace PDOI
