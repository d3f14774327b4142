// The machine controller's subsystem manager: the mode master, the owner of the mode controller, and the one who publishes the program's information and starts the start-up scripts.
#pragma once

#include "MACI/CMsgMACPrepareModeChange.h"
#include "MACI/CMsgMACSystemDoCalibrate.h"
#include "MACI/IMachineControllerMGR.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>
#include <memory>

namespace CMDI {
class CCmdExecuterSet;
}

namespace MAC {

class CChangeRunModeCB;
class CMachineObserver;
class CMaintenanceWatchDog;
class CModeController;
class CStartupModeInvestigator;

class CMachineControllerMGR : public MACI::CMsgMACSystemDoCalibrate::CMsgMACSystemDoCalibrateSender,
                              public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                              public MACI::CMsgMACPrepareModeChange::CMsgMACPrepareModeChangeSender,
                              public MACI::IMachineControllerMGR {
public:
    CMachineControllerMGR();
    ~CMachineControllerMGR() override;

    const char* getName() const override { return "MAC"; }
    std::uint32_t getDefaultPriority() const override { return 25; }

    void doCalibrate(SYMI::CTokenRef token) override;
    void doCreateSubSystem() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doPostCalibrate(SYMI::CTokenRef token) override;
    void doPrepareModeChange(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token) override;
    bool doReadConfiguration() override;
    bool doResolveRelations() override;
    void doStart() override;
    void doEnterRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token) override;
    void prepareTermination(SYMI::CTokenRef token) override;
    void doTerminate() override;
    // Publishes the program's information parameters, switches message
    // delivery on and starts the scripts of "startupscripts.zip", which the
    // manager keeps until they end or until its terminate step deletes them.
    void onSystemInitialized() override;

    CModeController* getModeController() const { return m_modeController.get(); }
    CMachineObserver* getMachineObserver() const { return m_observer.get(); }

private:
    void publishSystemInformation();
    void sendLong(std::int32_t id, std::int32_t value);

    std::unique_ptr<CModeController> m_modeController;
    std::unique_ptr<CChangeRunModeCB> m_changeRunModeCB;
    std::unique_ptr<CStartupModeInvestigator> m_investigator;
    std::unique_ptr<CMachineObserver> m_observer;
    std::unique_ptr<CMaintenanceWatchDog> m_watchDog;
    std::unique_ptr<CMDI::CCmdExecuterSet> m_startupScripts;
};

}  // namespace MAC
