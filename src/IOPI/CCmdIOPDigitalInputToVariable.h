// Script command: copies a digital input's value into a session variable.
#pragma once

#include "IOPI/CIOPointCommand.h"
#include "IOPI/IOPointCasts.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

// "Name" names the input, "Variable" the session variable. Failures are
// Warning lines.
class CCmdIOPDigitalInputToVariable : public CIOPointToVariableCommand<IDigitalInput> {
public:
    static constexpr const char* kClassName = "CCmdIOPDigitalInputToVariable";

    CCmdIOPDigitalInputToVariable() : CIOPointToVariableCommand("DigitalInput", &toDigitalInput, TCSI::kWarning) {}

    const char* getClassName() const override { return kClassName; }
};

}  // namespace IOPI
