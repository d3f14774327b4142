// Script command: writes a constant to a digital output.
#pragma once

#include "IOPI/CIOPointCommand.h"
#include "IOPI/IOPointCasts.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

// "Name" names the output; "Value" is written. Failures are Error lines.
class CCmdIOPDigitalOutputSetValue : public CIOPointSetValueCommand<IDigitalOutput> {
public:
    static constexpr const char* kClassName = "CCmdIOPDigitalOutputSetValue";

    CCmdIOPDigitalOutputSetValue() : CIOPointSetValueCommand("DigitalOutput", &toDigitalOutput, TCSI::kError) {}

    const char* getClassName() const override { return kClassName; }
};

}  // namespace IOPI
