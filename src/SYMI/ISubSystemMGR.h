// The base of every subsystem manager: the life-cycle steps the system manager drives.
#pragma once

#include "SYMI/CTokenRef.h"
#include "THMI/IThreadOwner.h"

#include <cstdint>

namespace SYMI {

// The system manager calls these operations one subsystem at a time, each
// on the manager's own thread (through its runner). Steps that take a token
// are done when the last reference of the token goes (see `CTokenRef`); the
// others are done when they return (`false` fails the system).
//
// Run-mode entry: `dispatchRunModeEntry` calls the run mode's entry
// operation; the defaults funnel every entry into `doEnterRunMode`, which
// completes the step at once. A manager overrides the level it needs.
class ISubSystemMGR : public THMI::IThreadOwner {
public:
    ISubSystemMGR() = default;
    // Unregisters the manager from the thread manager.
    ~ISubSystemMGR() override;

    virtual void doCalibrate(CTokenRef token);
    virtual void doCreateSubSystem() = 0;
    // Not called by the life cycle.
    virtual void reservedHook();
    virtual void doEnterEmbroidery(CTokenRef token);
    virtual void enterEmbroidery(std::int32_t subMode, CTokenRef token);
    // Keeps run mode 4 and goes on as the service entry.
    virtual void enterProductionTest(std::int32_t subMode, CTokenRef token);
    virtual void doEnterQuiltingRobotMode(CTokenRef token);
    virtual void enterQuiltingRobotMode(std::int32_t subMode, CTokenRef token);
    virtual void enterService(std::int32_t subMode, CTokenRef token);
    virtual void enterSetup(std::int32_t subMode, CTokenRef token);
    virtual void doEnterSewing(CTokenRef token);
    virtual void enterSewing(std::int32_t subMode, CTokenRef token);
    virtual void doEnterStitchRegulator(CTokenRef token);
    virtual void enterStitchRegulator(std::int32_t subMode, CTokenRef token);
    virtual void doEnterUICalibration(CTokenRef token);
    virtual void enterUICalibration(std::int32_t subMode, CTokenRef token);
    virtual void doInitialize(CTokenRef token) = 0;
    virtual void doPostCalibrate(CTokenRef token);
    // Calls `onPrepareModeChange`, then completes.
    virtual void prepareModeChange(CTokenRef token);
    virtual void onPrepareModeChange();
    virtual void doPrepareModeChange(std::int32_t runMode, std::int32_t subMode, CTokenRef token);
    virtual void prepareTermination(CTokenRef token);
    virtual bool doReadConfiguration() = 0;
    virtual bool doResolveRelations() = 0;
    // Not waited for: every subsystem starts at once.
    virtual void doStart();
    virtual void doTerminate() = 0;
    virtual void onFatalError();
    virtual void onSystemCalibrated();
    virtual void onSystemInitialized();
    virtual void doEnterRunMode(std::int32_t runMode, std::int32_t subMode, CTokenRef token);
    virtual void enterRunModeFromHelper(std::int32_t runMode, std::int32_t subMode, CTokenRef token);

    // Stores the run mode and sub-mode as current and calls the run mode's
    // entry operation. A run mode without one (7, 9, out of range) asserts
    // and the step completes without entry.
    void dispatchRunModeEntry(std::int32_t runMode, std::int32_t subMode, CTokenRef token);

    std::int32_t getCurrentRunMode() const { return m_currentRunMode; }
    std::int32_t getCurrentSubMode() const { return m_currentSubMode; }

protected:
    std::int32_t m_currentRunMode{0};
    std::int32_t m_currentSubMode{0};
};

}  // namespace SYMI
