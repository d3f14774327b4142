// The sewing controller's mode changer: takes the manager's run-mode entries and loads the controller's configuration.
#pragma once

#include "SWC/CSwcModeChangerStates.h"

#include "SWCI/SWCEventIds.h"

#include "oxf/OMEvent.h"
#include "oxf/OMReactive.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace SWC {

class CSewingController;
class CSewingControllerMGR;
class CStitchManager;
class CSwcConfiguration;

// The trigger `toSWCPrepareModeChange` with the coming run mode and sub mode.
class CSwcPrepareModeChange : public OMEvent {
public:
    CSwcPrepareModeChange(std::int32_t runMode, std::int32_t subMode)
        : OMEvent(SWCI::toSWCPrepareModeChangeId), m_runMode(runMode), m_subMode(subMode)
    {
    }
    const char* getClassName() const override { return "toSWCPrepareModeChange"; }
    std::int32_t getRunMode() const { return m_runMode; }
    std::int32_t getSubMode() const { return m_subMode; }

private:
    std::int32_t m_runMode;
    std::int32_t m_subMode;
};

// Until the sewing modes are built, every entry is taken at once: the step
// completes when the event holding the token is destroyed after handling.
// The mode changer makes the sewing controller with itself, on the
// component's thread, and has it initialised and configured in the
// manager's steps; it shuts the controller down before deleting it.
class CSwcModeChanger : public OMReactive {
public:
    CSwcModeChanger(const std::string& name, CStitchManager* stitchManager, CSewingControllerMGR* manager,
                    OMThread* thread);
    ~CSwcModeChanger() override;
    CSwcModeChanger(const CSwcModeChanger&) = delete;
    CSwcModeChanger& operator=(const CSwcModeChanger&) = delete;

    const char* getReactiveName() const override { return "CSwcModeChanger"; }

    // The controller's configuration step.
    bool readConfiguration();
    // Starts the behaviour and initialises the controller; false when either fails.
    bool initialize();
    void doStart();
    void prepareModeChange(std::int32_t runMode, std::int32_t subMode);

    const CSwcConfiguration& getConfiguration() const;
    CSewingController* getController() const { return m_controller.get(); }
    bool isInSewingMode() const { return m_inSewingMode.load(std::memory_order_relaxed); }
    bool isInSilentMode() const { return m_inSilentMode.load(std::memory_order_relaxed); }

    // Actions of the states.
    void markSewingMode();
    void markNoSewingState();
    void prepareModeChange(const CSwcPrepareModeChange& request);

private:
    std::string m_name;
    CStitchManager* m_stitchManager;
    CSewingControllerMGR* m_manager;
    std::unique_ptr<CSewingController> m_controller;
    std::atomic<bool> m_inSewingMode{false};
    std::atomic<bool> m_inSilentMode{false};
    CSwcModeChanger_Ready m_ready;
};

}  // namespace SWC
