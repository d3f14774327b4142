// Script command: writes a constant to a digital output.
#pragma once

#include "IOPI/CIOPointCommand.h"

namespace IOPI {

class IDigitalOutput;

// "Name" names the output; "Value" is written. Failures are Error lines.
class CCmdIOPDigitalOutputSetValue : public CIOPointSetValueCommand<IDigitalOutput> {
public:
    static constexpr const char* kClassName = "CCmdIOPDigitalOutputSetValue";

    CCmdIOPDigitalOutputSetValue();

    const char* getClassName() const override { return kClassName; }
};

}  // namespace IOPI
