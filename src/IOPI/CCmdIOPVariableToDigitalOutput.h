// Script command: writes a session variable, truncated toward zero, to a digital output.
#pragma once

#include "IOPI/CIOPointCommand.h"
#include "IOPI/IOPointCasts.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

// "Name" names the output, "Variable" the session variable. Failures are
// Error lines.
class CCmdIOPVariableToDigitalOutput : public CVariableToIOPointCommand<IDigitalOutput> {
public:
    static constexpr const char* kClassName = "CCmdIOPVariableToDigitalOutput";

    CCmdIOPVariableToDigitalOutput() : CVariableToIOPointCommand("DigitalOutput", &toDigitalOutput, TCSI::kError) {}

    const char* getClassName() const override { return kClassName; }
};

}  // namespace IOPI
