// The machine controller's subsystem manager: the mode master. It registers in
// its initialise step, switches message delivery on once every subsystem is
// initialised and asks for run mode Sewing when the system is ready; its other
// steps have nothing to do yet.
#pragma once

#include "MAC/CChangeRunModeCB.h"
#include "MACI/IMachineControllerMGR.h"

#include <cstdint>

namespace MAC {

class CMachineControllerMGR : public MACI::IMachineControllerMGR {
public:
    const char* getName() const override { return "MAC"; }
    std::uint32_t getDefaultPriority() const override { return 25; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;
    void onSystemInitialized() override;

private:
    CChangeRunModeCB m_changeRunModeCB;
};

}  // namespace MAC
