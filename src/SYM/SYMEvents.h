// The events of the system manager and its subsystem runners.
#pragma once

#include "SYMI/SYMEventIds.h"
#include "MMU/PlainEvent.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

#include <atomic>
#include <cstdint>

namespace SYMI {
class IChangeRunModeCB;
class ISubSystemMGR;
}  // namespace SYMI

namespace SYM {

// A life-cycle step is done (to the system manager).
MMU_PLAIN_EVENT(evSYMDone, SYMI::evSYMDoneId, 16);
// A step failed: the system goes to its fatal-error state (to the system manager and to every runner).
MMU_PLAIN_EVENT(evSYMFatalError, SYMI::evSYMFatalErrorId, 48);
// Take the next life-cycle step (from the system manager to a runner).
MMU_PLAIN_EVENT(evSYMNextStep, SYMI::evSYMNextStepId, 48);
// Every subsystem manager has registered: booting may begin (to the system manager).
// Sent once per start; with four blocks that one stays above the pool's low
// mark (a pool of two is low, with its warning, as soon as one is taken).
MMU_PLAIN_EVENT(evSYMSubSystemsRegistered, SYMI::evSYMSubSystemsRegisteredId, 4);
// Every subsystem is calibrated (from the system manager to every runner).
MMU_PLAIN_EVENT(evSYMSystemCalibrated, SYMI::evSYMSystemCalibratedId, 48);
// Every subsystem is initialised (from the system manager to every runner).
MMU_PLAIN_EVENT(evSYMSystemInitialized, SYMI::evSYMSystemInitializedId, 48);

// A subsystem manager registered (to the system manager).
class evSYMRegisterSubSystem : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evSYMRegisterSubSystem(SYMI::ISubSystemMGR* manager);

    const char* getClassName() const override { return "evSYMRegisterSubSystem"; }
    SYMI::ISubSystemMGR* getManager() const { return m_manager; }

private:
    SYMI::ISubSystemMGR* m_manager{nullptr};
};

// The subsystem being resolved uses `usedManager` (to the system manager).
class evSYMResolveRelation : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evSYMResolveRelation(SYMI::ISubSystemMGR* usedManager);

    const char* getClassName() const override { return "evSYMResolveRelation"; }
    SYMI::ISubSystemMGR* getUsedManager() const { return m_usedManager; }

private:
    SYMI::ISubSystemMGR* m_usedManager{nullptr};
};

// A subsystem offers itself as the mode master (to the system manager).
class evSYMRegisterModeMaster : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evSYMRegisterModeMaster(SYMI::IChangeRunModeCB* modeMaster);

    const char* getClassName() const override { return "evSYMRegisterModeMaster"; }
    SYMI::IChangeRunModeCB* getModeMaster() const { return m_modeMaster; }

private:
    SYMI::IChangeRunModeCB* m_modeMaster{nullptr};
};

// A request for another run mode (to the system manager).
class evSYMChangeRunMode : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evSYMChangeRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::IChangeRunModeCB* requester);

    const char* getClassName() const override { return "evSYMChangeRunMode"; }
    std::int32_t getRunMode() const { return m_runMode; }
    std::int32_t getSubMode() const { return m_subMode; }
    SYMI::IChangeRunModeCB* getRequester() const { return m_requester; }

private:
    std::int32_t m_runMode{0};
    std::int32_t m_subMode{0};
    SYMI::IChangeRunModeCB* m_requester{nullptr};
};

// Enter a run mode (from the system manager to a runner).
class evSYMEnterRunMode : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evSYMEnterRunMode(std::int32_t runMode, std::int32_t subMode);

    const char* getClassName() const override { return "evSYMEnterRunMode"; }
    std::int32_t getRunMode() const { return m_runMode; }
    std::int32_t getSubMode() const { return m_subMode; }

protected:
    void setModes(std::int32_t runMode, std::int32_t subMode)
    {
        m_runMode = runMode;
        m_subMode = subMode;
    }

private:
    std::int32_t m_runMode{0};
    std::int32_t m_subMode{0};
};

// Prepare a change to another run mode (from the system manager to a runner).
class evSYMPrepareModeChange : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evSYMPrepareModeChange(std::int32_t runMode, std::int32_t subMode);

    const char* getClassName() const override { return "evSYMPrepareModeChange"; }
    std::int32_t getRunMode() const { return m_runMode; }
    std::int32_t getSubMode() const { return m_subMode; }

protected:
    void setModes(std::int32_t runMode, std::int32_t subMode)
    {
        m_runMode = runMode;
        m_subMode = subMode;
    }

private:
    std::int32_t m_runMode{0};
    std::int32_t m_subMode{0};
};

// The orderly shut-down (to the system manager, and from it to one runner at a time, twice: first to prepare,
// then to terminate).
class evSYMTerminate : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evSYMTerminate() : OMEvent(SYMI::evSYMTerminateId) {}

    const char* getClassName() const override { return "evSYMTerminate"; }
};

// A runner's own event for a step that the system manager sends to one runner after the other (`evSYMEnterRunMode`
// and `evSYMPrepareModeChange` of a mode change, `evSYMTerminate` of the shut-down). The step completes inside the
// runner's handling of the event, and the system manager sends the step to the next runner at once; the framework
// releases the event only when the runner's thread is back from the handling, which on a busy machine may come
// after every other runner has been sent the step. Taken from a pool of a few blocks, the events of all the runners
// would be out at once. This one is claimed again only when its runner is sent the step again, mostly after that
// runner handled another event on the same thread, which came after the release. The framework hands it back
// through `dispose`; a claim while it is still out answers false, and the caller takes a pooled event.
template <class TEvent> class CRunnerStepEvent final : public TEvent {
public:
    // The event's data until the first claim (the run mode and sub-mode of a mode change's steps).
    template <class... TData> explicit CRunnerStepEvent(TData... data) : TEvent(data...) {}

    // Makes this the event with the data (a mode change's run mode and sub-mode); false while it is still out.
    template <class... TData> bool claim(TData... data)
    {
        if (m_claimed.exchange(true, std::memory_order_acquire)) {
            return false;
        }
        if constexpr (sizeof...(TData) > 0) {
            this->setModes(data...);
        }
        return true;
    }

protected:
    void dispose() override { m_claimed.store(false, std::memory_order_release); }

private:
    std::atomic<bool> m_claimed{false};
};

}  // namespace SYM
