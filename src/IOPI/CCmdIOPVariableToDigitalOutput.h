// Script command: writes a session variable, truncated toward zero, to a digital output.
#pragma once

#include "IOPI/CIOPointCommand.h"

namespace IOPI {

class IDigitalOutput;

// "Name" names the output, "Variable" the session variable. Failures are
// Error lines.
class CCmdIOPVariableToDigitalOutput : public CVariableToIOPointCommand<IDigitalOutput> {
public:
    static constexpr const char* kClassName = "CCmdIOPVariableToDigitalOutput";

    CCmdIOPVariableToDigitalOutput();

    const char* getClassName() const override { return kClassName; }
};

}  // namespace IOPI
