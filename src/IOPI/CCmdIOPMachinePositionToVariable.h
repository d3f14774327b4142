// Script command: copies the main-shaft position into a session variable.
#pragma once

#include "IOPI/CIOPointCommand.h"
#include "IOPI/IOPointCasts.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

// "Name" names the machine position point, "Variable" the session variable.
// Failures are Warning lines.
class CCmdIOPMachinePositionToVariable : public CIOPointToVariableCommand<IMachinePosition> {
public:
    static constexpr const char* kClassName = "CCmdIOPMachinePositionToVariable";

    CCmdIOPMachinePositionToVariable()
        : CIOPointToVariableCommand("MachinePosition", &toMachinePosition, TCSI::kWarning)
    {
    }

    const char* getClassName() const override { return kClassName; }
};

}  // namespace IOPI
