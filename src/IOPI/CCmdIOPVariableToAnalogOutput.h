// Script command: writes a session variable, truncated toward zero, to an analog output.
#pragma once

#include "IOPI/CIOPointCommand.h"
#include "IOPI/IOPointCasts.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

// "Name" names the output, "Variable" the session variable. Failures are
// Error lines.
class CCmdIOPVariableToAnalogOutput : public CVariableToIOPointCommand<IAnalogOutput> {
public:
    static constexpr const char* kClassName = "CCmdIOPVariableToAnalogOutput";

    CCmdIOPVariableToAnalogOutput() : CVariableToIOPointCommand("AnalogOutput", &toAnalogOutput, TCSI::kError) {}

    const char* getClassName() const override { return kClassName; }
};

}  // namespace IOPI
