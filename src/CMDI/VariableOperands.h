// Operands of the calculating and comparing commands: a session variable by name, else a number written in the script.
#pragma once

#include "CMDI/CCalculationFactory.h"
#include "CMDI/CCmdSession.h"

#include <string>

namespace CMDI {

// The variable `text` when it exists, else `text` read as a number ("%lf");
// an empty text is 0. False when it is neither.
bool resolveOperand(const CCmdSession::CVariableContext& variables, const std::string& text, double& value);

// Resolves both operands and applies `calculation`; false when an operand
// does not resolve (`operandsFound` false) or the calculation fails.
bool calculateOperands(const CCmdSession::CVariableContext& variables, const std::string& name1,
                       const std::string& name2, const CCalculationFactory::ICalculation* calculation, double& result,
                       bool& operandsFound);

}  // namespace CMDI
