// The sewing controller's subsystem manager: runs the component's life cycle and run modes on its thread "SWC".
#pragma once

#include "SWC/CSwcErrorHandler.h"

#include "SWCI/ISewingControllerMGR.h"

#include <cstdint>
#include <memory>

namespace USPI {
class IUniversalSewingProcessor;
}

namespace SWC {

class CStitchManager;
class CSwcModeChanger;

// Each step runs on the component's thread. The run-mode entries post one
// event with the step's token to the mode changer; the step completes when
// the mode changer lets go of the event. The create step makes the mode
// changer with the sewing controller, which takes the shared processor and
// answers it as its user: whatever the processor binds to its maker's thread
// binds to "SWC". Until the controller's error handler takes over in the
// first sewing mode, the manager writes the processor's errors and warnings
// as "SWC" lines.
class CSewingControllerMGR : public SWCI::ISewingControllerMGR {
public:
    CSewingControllerMGR();
    ~CSewingControllerMGR() override;
    CSewingControllerMGR(const CSewingControllerMGR&) = delete;
    CSewingControllerMGR& operator=(const CSewingControllerMGR&) = delete;

    const char* getName() const override { return "SWC"; }
    std::uint32_t getDefaultPriority() const override { return 13; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doStart() override;
    void doEnterRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token) override;
    void doPrepareModeChange(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token) override;
    void prepareTermination(SYMI::CTokenRef token) override;
    void doTerminate() override;

    bool isInSewingMode() const override;
    bool isInSilentMode() const override;
    bool isSewingIdleMode(std::int32_t runMode, std::int32_t subMode) const override;
    bool isButtonholeCalibrationMode(std::int32_t runMode, std::int32_t subMode) const override;
    bool isSewingSilentMode(std::int32_t runMode, std::int32_t subMode) const override;
    bool isSewingWorkingMode(std::int32_t runMode, std::int32_t subMode) const override;

    void enterServiceBalanceAdjustment(SYMI::CTokenRef token);

    // Null before the create step, or when no processor manager is installed.
    USPI::IUniversalSewingProcessor* getItsIUniversalSewingProcessor() const { return m_processor; }
    CSwcModeChanger* getModeChanger() const { return m_modeChanger.get(); }
    CStitchManager* getStitchManager() const { return m_stitchManager.get(); }

private:
    void takeProcessor();
    // The stitch regulator's sub modes 5 and 6; any other enters nothing.
    void enterRegulatorSewing(std::int32_t subMode, SYMI::CTokenRef token);

    CSwcErrorHandler m_errorHandler;
    USPI::IUniversalSewingProcessor* m_processor{nullptr};
    std::unique_ptr<CStitchManager> m_stitchManager;
    std::unique_ptr<CSwcModeChanger> m_modeChanger;
};

}  // namespace SWC
