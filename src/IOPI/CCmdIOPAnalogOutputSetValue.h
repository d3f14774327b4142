// Script command: writes a constant to an analog output.
#pragma once

#include "IOPI/CIOPointCommand.h"

namespace IOPI {

class IAnalogOutput;

// "Name" names the output; "Value" is written. Its failures are Warning
// lines, unlike those of the other output commands.
class CCmdIOPAnalogOutputSetValue : public CIOPointSetValueCommand<IAnalogOutput> {
public:
    static constexpr const char* kClassName = "CCmdIOPAnalogOutputSetValue";

    CCmdIOPAnalogOutputSetValue();

    const char* getClassName() const override { return kClassName; }
};

}  // namespace IOPI
