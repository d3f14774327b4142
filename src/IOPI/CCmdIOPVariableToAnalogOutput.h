// Script command: writes a session variable, truncated toward zero, to an analog output.
#pragma once

#include "IOPI/CIOPointCommand.h"

namespace IOPI {

class IAnalogOutput;

// "Name" names the output, "Variable" the session variable. Failures are
// Error lines.
class CCmdIOPVariableToAnalogOutput : public CVariableToIOPointCommand<IAnalogOutput> {
public:
    static constexpr const char* kClassName = "CCmdIOPVariableToAnalogOutput";

    CCmdIOPVariableToAnalogOutput();

    const char* getClassName() const override { return kClassName; }
};

}  // namespace IOPI
