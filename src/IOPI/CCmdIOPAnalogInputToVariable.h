// Script command: copies an analog input's raw value into a session variable.
#pragma once

#include "IOPI/CIOPointCommand.h"

namespace IOPI {

class IAnalogInput;

// "Name" names the input, "Variable" the session variable. Failures are
// Warning lines.
class CCmdIOPAnalogInputToVariable : public CIOPointToVariableCommand<IAnalogInput> {
public:
    static constexpr const char* kClassName = "CCmdIOPAnalogInputToVariable";

    CCmdIOPAnalogInputToVariable();

    const char* getClassName() const override { return kClassName; }
};

}  // namespace IOPI
