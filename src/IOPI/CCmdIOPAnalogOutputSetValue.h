// Script command: writes a constant to an analog output.
#pragma once

#include "IOPI/CIOPointCommand.h"
#include "IOPI/IOPointCasts.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

// "Name" names the output; "Value" is written. Its failures are Warning
// lines, unlike those of the other output commands.
class CCmdIOPAnalogOutputSetValue : public CIOPointSetValueCommand<IAnalogOutput> {
public:
    static constexpr const char* kClassName = "CCmdIOPAnalogOutputSetValue";

    CCmdIOPAnalogOutputSetValue() : CIOPointSetValueCommand("AnalogOutput", &toAnalogOutput, TCSI::kWarning) {}

    const char* getClassName() const override { return kClassName; }
};

}  // namespace IOPI
