// The sewing controller's mode changer: takes the manager's run-mode entries and loads the controller's configuration.
#pragma once

#include "SWC/CSwcConfiguration.h"
#include "SWC/CSwcModeChangerStates.h"

#include "SWCI/SWCEventIds.h"

#include "oxf/OMEvent.h"
#include "oxf/OMReactive.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace PARI {
class CPublicParamSetPacker;
}

namespace SWC {

class CSewingControllerMGR;
class CStitchManager;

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
// The mode changer owns the configuration and the component's public
// parameter set "SWC"; a missing or unreadable one is an Error line and the
// start goes on with the defaults.
class CSwcModeChanger : public OMReactive {
public:
    CSwcModeChanger(const std::string& name, CStitchManager* stitchManager, CSewingControllerMGR* manager,
                    OMThread* thread);
    ~CSwcModeChanger() override;
    CSwcModeChanger(const CSwcModeChanger&) = delete;
    CSwcModeChanger& operator=(const CSwcModeChanger&) = delete;

    const char* getReactiveName() const override { return "CSwcModeChanger"; }

    // Always true: what could not be loaded is reported and left at its defaults.
    bool readConfiguration();
    // Starts the behaviour; false when it was started before.
    bool initialize();
    void doStart();
    void prepareModeChange(std::int32_t runMode, std::int32_t subMode);

    const CSwcConfiguration& getConfiguration() const { return m_configuration; }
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
    CSwcConfiguration m_configuration;
    std::unique_ptr<PARI::CPublicParamSetPacker> m_publicSet;
    std::atomic<bool> m_inSewingMode{false};
    std::atomic<bool> m_inSilentMode{false};
    CSwcModeChanger_Ready m_ready;
};

}  // namespace SWC
