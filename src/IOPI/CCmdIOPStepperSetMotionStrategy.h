// Script command: gives a stepper a ramp strategy from a strategy file.
#pragma once

#include "CMDI/ICmd.h"

#include <string>

namespace IOPI {

class IStepper;

// "StepperName", "FileName" (a strategy file of the design folder, read on
// every execution) and "StrategyName" (found depth first in the file).
class CCmdIOPStepperSetMotionStrategy : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdIOPStepperSetMotionStrategy";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;

private:
    std::string m_stepperName;
    std::string m_fileName;
    std::string m_strategyName;
    IStepper* m_stepper{nullptr};
};

}  // namespace IOPI
