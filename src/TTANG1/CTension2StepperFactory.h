// Creates the tension-to-stepper curves by their class names.
#pragma once

#include "SERI/IComplexTypeFactory.h"

namespace TTANG1 {

// One instance, made on first use and never deleted. The names come from
// configuration: an unknown one is an Error line and no curve.
class CTension2StepperFactory : public SERI::IComplexTypeFactory {
public:
    static CTension2StepperFactory& getInstance();

    // "Tension2StepperLinearBend", "Tension2StepperOM", "Tension2Stepper3Point".
    SERI::IComplexType* create(const char* className) override;
};

}  // namespace TTANG1
