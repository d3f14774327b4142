// The stitch regulator's subsystem manager: builds the regulator's objects on its thread and drives the mode machine through the life cycle.
#pragma once

#include "SYMI/ISubSystemMGR.h"

#include <cstdint>
#include <memory>

namespace ASL {

class CASLParameterHandler;
class CAslConfigurations;
class CCommandRunner;
class CMode;
class CUartDeviceCB;
class CZRGReader;
class CZRGWriter;
class CZrgVersions;

// The life-cycle steps run on the manager's own thread ("ASL"), so the
// objects made in the create step are bound to it. The foot's link is made
// but not brought up here: that belongs to the regulator's main machine.
class CAutomaticStitchLengthMGR : public SYMI::ISubSystemMGR {
public:
    // Sub modes that use the regulator.
    static constexpr std::int32_t kSubModeFreeHand = 5;
    static constexpr std::int32_t kSubModeZrgSewing = 6;
    static constexpr std::int32_t kSubModeSensorTest = 49;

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
    bool doResolveRelations() override { return true; }
    // A configuration that cannot be read is an Error line; the defaults stay
    // and the step succeeds.
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doEnterRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token) override;
    void prepareModeChange(SYMI::CTokenRef token) override;
    void prepareTermination(SYMI::CTokenRef token) override;
    void doTerminate() override;

    const CAslConfigurations* getConfiguration() const { return m_configuration.get(); }

private:
    std::unique_ptr<CAslConfigurations> m_configuration;
    std::unique_ptr<CASLParameterHandler> m_parameters;
    std::unique_ptr<CZrgVersions> m_versions;
    std::unique_ptr<CMode> m_mode;
    std::unique_ptr<CZRGReader> m_reader;
    std::unique_ptr<CZRGWriter> m_writer;
    std::unique_ptr<CUartDeviceCB> m_uartCallback;
    std::unique_ptr<CCommandRunner> m_jobRunner;
    std::unique_ptr<CCommandRunner> m_commandRunner;
};

}  // namespace ASL
