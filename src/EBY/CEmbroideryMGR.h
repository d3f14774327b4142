// The embroidery component's subsystem manager: it has the module generation make the design data and the hoop, and makes the objects of the component's own work.
#pragma once

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "EBYI/IEmbroideryMGR.h"

#include <cstdint>
#include <memory>

namespace EBY {

class CEbyControl;
class CEbyHoopFeet;
class CEbyMachineObserver;
class CEbyWriteToEeprom;

// Every step runs on the manager's thread "EBY". The design data and the hoop
// that the generation made are installed process-wide; the manager deletes
// them in its terminate step, on the thread their receivers are bound to.
class CEmbroideryMGR : public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender,
                       public EBYI::IEmbroideryMGR {
public:
    CEmbroideryMGR();
    ~CEmbroideryMGR() override;

    std::uint32_t getDefaultPriority() const override { return 13; }

    void doCreateSubSystem() override;
    // A missing "EBY" set is an Error line and does not fail the start; the
    // generation's and the design's configuration do.
    bool doReadConfiguration() override;
    bool doResolveRelations() override;
    // Publishes "AttachEmbroideryModule" as not fulfilled (an unpublished item
    // would count as fulfilled); the module check publishes the real state.
    void doInitialize(SYMI::CTokenRef token) override;
    // Runs the module check; the step ends when the check script ends.
    void doCalibrate(SYMI::CTokenRef token) override;
    void doEnterRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token) override;
    // Ends the embroidery scripts, keeps the stitch an unfinished run reached,
    // then the design's and the generation's steps.
    void prepareTermination(SYMI::CTokenRef token) override;
    void doTerminate() override;

    CEbyControl* getControl() const { return m_control.get(); }
    CEbyWriteToEeprom* getEepromWriter() const { return m_eepromWriter.get(); }
    CEbyMachineObserver* getMachineObserver() const { return m_machineObserver.get(); }
    CEbyHoopFeet* getHoopFeet() const { return m_hoopFeet.get(); }

private:
    std::unique_ptr<CEbyControl> m_control;
    std::unique_ptr<CEbyWriteToEeprom> m_eepromWriter;
    std::unique_ptr<CEbyMachineObserver> m_machineObserver;
    std::unique_ptr<CEbyHoopFeet> m_hoopFeet;
    bool m_installedDesign{false};
    bool m_installedHoop{false};
};

}  // namespace EBY
