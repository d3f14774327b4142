// The parameter controller's subsystem manager: makes the controller on its thread and gives it channel 1 of the host link.
#pragma once

#include "SYMI/ISubSystemMGR.h"

#include <cstdint>
#include <memory>

namespace PAC {

class CParameterController;

class CParameterControllerMGR : public SYMI::ISubSystemMGR {
public:
    CParameterControllerMGR();
    ~CParameterControllerMGR() override;

    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CParameterControllerMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CParameterControllerMGR* getInstance();

    const char* getName() const override { return "PAC"; }
    std::uint32_t getDefaultPriority() const override { return 13; }

    // Creates the controller on the manager's thread.
    void doCreateSubSystem() override;
    // Registers channel 1; false without a host link.
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    // Starts the controller's behaviour; a failed start fails the token.
    void doInitialize(SYMI::CTokenRef token) override;
    // Unregisters the channel and deletes the controller.
    void doTerminate() override;

    CParameterController* getController() const { return m_controller.get(); }

private:
    std::unique_ptr<CParameterController> m_controller;
};

}  // namespace PAC
