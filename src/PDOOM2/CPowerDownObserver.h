// The power-down observer: watches "diPowerDownDetection" and tells the registered callbacks at its interrupt.
#pragma once

#include "IOPI/IInterruptCB.h"
#include "PDOI/IPowerDownObserver.h"
#include "PDOOM2/PDOOM2Events.h"
#include "SYMI/CTokenRef.h"
#include "oxf/OMReactive.h"
#include "oxf/OMOwnedState.h"

#include <cstdint>
#include <vector>

class OMThread;

namespace IOPI {
class IDigitalInput;
}

namespace PDOOM2 {

class CPowerDownObserver;

class CPowerDownObserverState final : public OMOwnedState<CPowerDownObserver> {
public:
    enum EId { kIdle, kStart, kWorking, kPowerdown, kDeinitialized };

    CPowerDownObserverState(CPowerDownObserver& owner, OMState& parent, const char* name, EId id,
                            OMStateKind kind = OMStateKind::Leaf);
    void enter() override;
    bool handle(const OMEvent& event) override;
    bool goTo(OMState& target) { return transitionTo(target); }
    EId getId() const { return m_id; }

private:
    EId m_id;
};

// ROOT: Idle (Start (default), Working), Powerdown, Deinitialized.
// Callbacks register in Idle; the interrupt counts only in Working (after
// `start`); entering Powerdown tells every callback once, in ascending
// priority (equal priorities in their order of registration), then raises
// the observer's own thread above them and triggers the watchdog point
// "IO_WatchDog" when there is one. Without the input point (a platform that
// has no power-down detection) the observer reports a Warning and is never
// told of a power-down.
class CPowerDownObserver final : public OMReactive, public PDOI::IPowerDownObserver, public IOPI::IInterruptCB {
public:
    static constexpr const char* kInputName = "diPowerDownDetection";
    static constexpr const char* kWatchDogName = "IO_WatchDog";

    // Asserts on a null thread. Construct it on `thread`.
    explicit CPowerDownObserver(OMThread* thread);
    // Asserts unless Deinitialized (or never started).
    ~CPowerDownObserver() override;

    const char* getReactiveName() const override { return "CPowerDownObserver"; }

    void initialize(SYMI::CTokenRef token);
    virtual void start();
    void deinitialize(SYMI::CTokenRef token);

    void registerPowerDownCB(PDOI::IPowerDownCB* callback) override;
    void unregisterPowerDownCB(PDOI::IPowerDownCB* callback) override;
    void onInterrupt() override;

    void enterState(CPowerDownObserverState& state);
    bool handleIn(CPowerDownObserverState& state, const OMEvent& event);

protected:
    virtual void triggerWatchdog();

private:
    void post(OMEvent* event, std::int32_t line);
    void sortCallbacks();
    void runPowerDownSequence();
    void closeInput(SYMI::CTokenRef& token);

    IOPI::IDigitalInput* m_input{nullptr};
    bool m_callbackSet{false};
    std::vector<PDOI::IPowerDownCB*> m_callbacks;
    evPDOPowerDown m_powerDownEvent;

    CPowerDownObserverState m_idle;
    CPowerDownObserverState m_start;
    CPowerDownObserverState m_working;
    CPowerDownObserverState m_powerdown;
    CPowerDownObserverState m_deinitialized;
};

}  // namespace PDOOM2
