// The stitch regulator's subsystem manager: makes the mode machine and the main state machine and hands them the life-cycle steps.
#pragma once

#include "SYMI/ISubSystemMGR.h"

#include <cstdint>
#include <memory>

namespace ASL {

class CASL;
class CAslConfigurations;
class CMode;

// The life-cycle steps run on the manager's own thread ("ASL"), so the
// objects made in the create step are bound to it. They only set the main
// state machine's flags and post events.
class CAutomaticStitchLengthMGR : public SYMI::ISubSystemMGR {
public:
    // Sub modes the regulator reacts to.
    static constexpr std::int32_t kSubModeFreeHand = 5;
    static constexpr std::int32_t kSubModeZrgSewing = 6;
    static constexpr std::int32_t kSubModeSensorTest = 49;
    static constexpr std::int32_t kSubModeFirmwareAutoUpdate = 120;
    static constexpr std::int32_t kSubModeCalibrateThreadTension = 126;
    static constexpr std::int32_t kSubModeDifferenceWeightMeasurement = 127;

    CAutomaticStitchLengthMGR();
    ~CAutomaticStitchLengthMGR() override;

    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CAutomaticStitchLengthMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CAutomaticStitchLengthMGR* getInstance();

    const char* getName() const override { return "ASL"; }
    std::uint32_t getDefaultPriority() const override { return 9; }

    void doCreateSubSystem() override;
    // A missing UART point is an Error line: the foot stays unavailable.
    bool doResolveRelations() override;
    // A configuration that cannot be read is an Error line; the defaults stay
    // and the step succeeds.
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doCalibrate(SYMI::CTokenRef token) override;
    void doStart() override;
    // Only stops the poll timer; run mode and flags stay.
    void enterProductionTest(std::int32_t subMode, SYMI::CTokenRef token) override;
    void doEnterRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token) override;
    void prepareModeChange(SYMI::CTokenRef token) override;
    void prepareTermination(SYMI::CTokenRef token) override;
    void doTerminate() override;

    const CAslConfigurations* getConfiguration() const;
    // Null before the create step and after terminate.
    CASL* getMainStateMachine() const { return m_asl.get(); }

private:
    std::unique_ptr<CMode> m_mode;
    std::unique_ptr<CASL> m_asl;
};

}  // namespace ASL
