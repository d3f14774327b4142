/*
 * Gives the arithmetic operations their shared streaming, validity check, copying and operand
 * access. Operands are held as counted references, while streaming works on a list of plain
 * pointers, so read and write move between the two.
 */
#include "USPModel/CArithmeticOperation.h"

#include "USPModel/IOperandFactory.h"
#include "USPModel/OperationKinds.h"
#include "SERI/CComplexCollection.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"

#include <utility>

namespace USP {

SERI::IInputStreamer& CArithmeticOperation::read(SERI::IInputStreamer& in)
{
    getChildList().clear();
    IOperand::read(in);
    // Takes the pointers out of the streaming list, which is left empty, before they become
    // counted operands.
    std::vector<IOperand*> read;
    read.swap(getChildList());
    getOperands().clear();
    for (IOperand* child : read) {
        addOperand(COperandRef(child));
    }
    return in;
}

SERI::IOutputStreamer& CArithmeticOperation::write(SERI::IOutputStreamer& out)
{
    std::vector<IOperand*>& children = getChildList();
    children.clear();
    for (const COperandRef& operand : getOperands()) {
        children.push_back(operand.get());
    }
    IOperand::write(out);
    // The pointers were only borrowed for writing; the operands still own the objects.
    children.clear();
    return out;
}

void CArithmeticOperation::describe(SERI::ISerContext& context)
{
    context.streamCollection(
        SERI::CComplexCollection<std::vector<IOperand*>>("Child", getChildList(), getOperandFactory()));
}

bool CArithmeticOperation::checkOperandKind(std::int32_t kind) const
{
    return kind >= kOpFirst && kind <= kOpLast && kind != kOpLinking && kind != kOpReferencing;
}

bool CArithmeticOperation::isValid()
{
    // Checked before the operands themselves, so too many fail as well as too few.
    if (getOperandCount() != getArity()) {
        return false;
    }
    for (const COperandRef& operand : getOperands()) {
        if (!operand || !operand->isValid()) {
            return false;
        }
    }
    return true;
}

COperandRef CArithmeticOperation::makeCopy()
{
    // Missing operands stay missing in the copy.
    COperandRef copy(makeEmpty());
    for (std::int32_t i = 0; i < getOperandCount(); ++i) {
        const COperandRef operand = getOperand(i);
        if (operand) {
            // Copies the whole subtree, as the operand copies its own operands in turn, and keeps
            // each index.
            copy->setOperand(i, operand->makeCopy());
        }
    }
    return copy;
}

bool CArithmeticOperation::evaluateOperand(std::int32_t index, double& value) const
{
    value = 0.0;
    const COperandRef operand = getOperand(index);
    if (!operand) {
        return false;
    }
    operand->getValue(value);
    return true;
}

bool CArithmeticOperation::evaluateOperands(std::int32_t count, double* values) const
{
    for (std::int32_t i = 0; i < count; ++i) {
        // Stops at the first missing operand; entries after it keep what the caller had put there.
        if (!evaluateOperand(i, values[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace USP
