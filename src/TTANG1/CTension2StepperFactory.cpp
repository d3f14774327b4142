#include "TTANG1/CTension2StepperFactory.h"

#include "TTANG1/CTension2Stepper3Point.h"
#include "TTANG1/CTension2StepperLinearBend.h"
#include "TTANG1/CTension2StepperOM.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cstring>
#include <string>

namespace TTANG1 {

CTension2StepperFactory& CTension2StepperFactory::getInstance()
{
    static auto* factory = new CTension2StepperFactory();
    return *factory;
}

SERI::IComplexType* CTension2StepperFactory::create(const char* className)
{
    if (className == nullptr) {
        return nullptr;
    }
    if (std::strcmp(className, CTension2StepperLinearBend::kClassName) == 0) {
        return new CTension2StepperLinearBend();
    }
    if (std::strcmp(className, CTension2StepperOM::kClassName) == 0) {
        return new CTension2StepperOM();
    }
    if (std::strcmp(className, CTension2Stepper3Point::kClassName) == 0) {
        return new CTension2Stepper3Point();
    }
    // The name comes from the configuration file.
    TCSI::trace(TCSI::Channel::TTANG1, TCSI::kError, TCSI::kDefault,
                std::string("CTension2StepperFactory: unknown curve \"") + className + "\"");
    return nullptr;
}

}  // namespace TTANG1
