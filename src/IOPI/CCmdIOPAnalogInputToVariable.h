// Script command: copies an analog input's raw value into a session variable.
#pragma once

#include "IOPI/CIOPointCommand.h"
#include "IOPI/IOPointCasts.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

// "Name" names the input, "Variable" the session variable. Failures are
// Warning lines.
class CCmdIOPAnalogInputToVariable : public CIOPointToVariableCommand<IAnalogInput> {
public:
    static constexpr const char* kClassName = "CCmdIOPAnalogInputToVariable";

    CCmdIOPAnalogInputToVariable() : CIOPointToVariableCommand("AnalogInput", &toAnalogInput, TCSI::kWarning) {}

    const char* getClassName() const override { return kClassName; }
};

}  // namespace IOPI
