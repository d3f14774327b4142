/*
 * Forwards value and validity to operand 0, the linked operand; with that slot empty there is no
 * value and the operation is invalid.
 */
#include "USPModel/CLinkingOperation.h"

#include <utility>

namespace USP {

CLinkingOperation::CLinkingOperation(COperandRef linked)
{
    addOperand(std::move(linked));
}

const std::string& CLinkingOperation::getDescription()
{
    return setDescription("returns the value of another linked operand");
}

bool CLinkingOperation::getValue(double& value)
{
    const COperandRef linked = getOperand(0);
    return linked && linked->getValue(value);
}

bool CLinkingOperation::isValid()
{
    const COperandRef linked = getOperand(0);
    return linked && linked->isValid();
}

}  // namespace USP
