// Script command: copies a digital input's value into a session variable.
#pragma once

#include "IOPI/CIOPointCommand.h"

namespace IOPI {

class IDigitalInput;

// "Name" names the input, "Variable" the session variable. Failures are
// Warning lines.
class CCmdIOPDigitalInputToVariable : public CIOPointToVariableCommand<IDigitalInput> {
public:
    static constexpr const char* kClassName = "CCmdIOPDigitalInputToVariable";

    CCmdIOPDigitalInputToVariable();

    const char* getClassName() const override { return kClassName; }
};

}  // namespace IOPI
