#include "CMDI/VariableOperands.h"

#include "CMDI/CCalculationFactory.h"
#include "CMDI/CVariableContext.h"

#include <cstdio>

namespace CMDI {

bool resolveOperand(const CCmdSession::CVariableContext& variables, const std::string& text, double& value)
{
    if (variables.getVariable(text, value)) {
        return true;
    }
    if (text.empty()) {
        value = 0.0;
        return true;
    }
    double parsed = 0.0;
    if (std::sscanf(text.c_str(), "%lf", &parsed) != 1) {
        return false;
    }
    value = parsed;
    return true;
}

bool calculateOperands(const CCmdSession::CVariableContext& variables, const std::string& name1,
                       const std::string& name2, const CCalculationFactory::ICalculation* calculation, double& result,
                       bool& operandsFound)
{
    double a = 0.0;
    double b = 0.0;
    operandsFound = resolveOperand(variables, name1, a) && resolveOperand(variables, name2, b);
    if (!operandsFound || calculation == nullptr) {
        return false;
    }
    return calculation->calculate(a, b, result);
}

}  // namespace CMDI
