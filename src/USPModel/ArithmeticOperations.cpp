/*
 * Computes one double from the values of one to three operands, with a class for each formula.
 * Each constructor adds its operands in order, so operand 1 has index 0, and getValue fetches them
 * by that index into a local array. The result parameter is written only after the checks have
 * passed, so a caller that gets false keeps its old value. Truth values are doubles too:
 * comparisons give 1.0 or 0.0, and the conditional takes a value above 0 as true, so a comparison
 * can serve as its first operand.
 */
#include "USPModel/ArithmeticOperations.h"

#include <cmath>
#include <utility>

namespace USP {

namespace {

// Divisors and differences smaller than this count as 0.
constexpr double kEpsilon = 1e-13;

}  // namespace

CSumOperation::CSumOperation(COperandRef operand1, COperandRef operand2)
{
    // With one of the two null, neither is added, and isValid then refuses the operation because
    // its operand count is not 2.
    if (operand1 && operand2) {
        addOperand(std::move(operand1));
        addOperand(std::move(operand2));
    }
}

const std::string& CSumOperation::getDescription()
{
    return setDescription("returns the value of ( OPERAND 1 + OPERAND 2 )");
}

bool CSumOperation::getValue(double& value)
{
    double v[2]{};
    // False means that an operand is missing; no partial sum over the other one is formed.
    if (!evaluateOperands(2, v)) {
        return false;
    }
    value = v[0] + v[1];
    return true;
}

CDifferenceOperation::CDifferenceOperation(COperandRef operand1, COperandRef operand2)
{
    if (operand1 && operand2) {
        addOperand(std::move(operand1));
        addOperand(std::move(operand2));
    }
}

const std::string& CDifferenceOperation::getDescription()
{
    return setDescription("returns the value of ( OPERAND 1 - OPERAND 2 )");
}

bool CDifferenceOperation::getValue(double& value)
{
    // v[0] must stay the first operand, since a difference, unlike a sum, depends on the order.
    double v[2]{};
    if (!evaluateOperands(2, v)) {
        return false;
    }
    value = v[0] - v[1];
    return true;
}

CProductOperation::CProductOperation(COperandRef operand1, COperandRef operand2)
{
    if (operand1 && operand2) {
        addOperand(std::move(operand1));
        addOperand(std::move(operand2));
    }
}

const std::string& CProductOperation::getDescription()
{
    return setDescription("returns the value of ( OPERAND 1 * OPERAND 2 )");
}

bool CProductOperation::getValue(double& value)
{
    double v[2]{};
    if (!evaluateOperands(2, v)) {
        return false;
    }
    // A missing operand never counts as 0 or 1 here, because the check above has already returned
    // false for it.
    value = v[0] * v[1];
    return true;
}

CDivisionOperation::CDivisionOperation(COperandRef operand1, COperandRef operand2)
{
    if (operand1 && operand2) {
        addOperand(std::move(operand1));
        addOperand(std::move(operand2));
    }
}

const std::string& CDivisionOperation::getDescription()
{
    return setDescription("returns the value of ( OPERAND 1 / OPERAND 2 )");
}

bool CDivisionOperation::getValue(double& value)
{
    double v[2]{};
    if (!evaluateOperands(2, v)) {
        return false;
    }
    // Compares the magnitude, so that negative divisors work: -4 passes, while 0, 1e-14 and -1e-14
    // are refused. A divisor of exactly 1e-13 still passes.
    if (std::fabs(v[1]) < kEpsilon) {
        return false;
    }
    value = v[0] / v[1];
    return true;
}

CNegativeOperation::CNegativeOperation(COperandRef operand1)
{
    if (operand1) {
        addOperand(std::move(operand1));
    }
}

const std::string& CNegativeOperation::getDescription()
{
    return setDescription("returns the negative value of OPERAND 1");
}

bool CNegativeOperation::getValue(double& value)
{
    double v[1]{};
    if (!evaluateOperands(1, v)) {
        return false;
    }
    // An operand of 0.0 gives -0.0, which still compares equal to 0.0.
    value = -v[0];
    return true;
}

CConditionalOperation::CConditionalOperation(COperandRef operand1, COperandRef operand2, COperandRef operand3)
{
    // Adding only the operands present would shift the rest: without operand 2, operand 3 would
    // land at index 1 and be taken as the value for true.
    if (operand1 && operand2 && operand3) {
        addOperand(std::move(operand1));
        addOperand(std::move(operand2));
        addOperand(std::move(operand3));
    }
}

const std::string& CConditionalOperation::getDescription()
{
    return setDescription(
        "returns the value of OPERAND 2, if OPERAND 1 is true, otherwise returns the value of OPERAND 3");
}

bool CConditionalOperation::getValue(double& value)
{
    double v[3]{};
    // All three are evaluated before their presence counts.
    const bool first = evaluateOperand(0, v[0]);
    const bool second = evaluateOperand(1, v[1]);
    const bool third = evaluateOperand(2, v[2]);
    // The value not chosen must be present as well: with a true condition and no operand 3 the
    // result is still false.
    if (!first || !second || !third) {
        return false;
    }
    // An operand 1 of 0.5 picks operand 2, while 0 and -1 both pick operand 3.
    value = v[0] > 0.0 ? v[1] : v[2];
    return true;
}

CBiggerOrEqualOperation::CBiggerOrEqualOperation(COperandRef operand1, COperandRef operand2)
{
    if (operand1 && operand2) {
        addOperand(std::move(operand1));
        addOperand(std::move(operand2));
    }
}

const std::string& CBiggerOrEqualOperation::getDescription()
{
    return setDescription("returns true, if OPERAND 1 is bigger than or equal to OPERAND 2");
}

bool CBiggerOrEqualOperation::getValue(double& value)
{
    double v[2]{};
    if (!evaluateOperands(2, v)) {
        return false;
    }
    // The comparison is exact and does not use kEpsilon: 1.0 against 1.0 + 1e-14 gives 0.0.
    value = v[0] >= v[1] ? 1.0 : 0.0;
    return true;
}

CBiggerOperation::CBiggerOperation(COperandRef operand1, COperandRef operand2)
{
    if (operand1 && operand2) {
        addOperand(std::move(operand1));
        addOperand(std::move(operand2));
    }
}

const std::string& CBiggerOperation::getDescription()
{
    return setDescription("returns true, if OPERAND 1 is bigger than OPERAND 2");
}

bool CBiggerOperation::getValue(double& value)
{
    double v[2]{};
    if (!evaluateOperands(2, v)) {
        return false;
    }
    value = v[0] > v[1] ? 1.0 : 0.0;
    return true;
}

CEqualOperation::CEqualOperation(COperandRef operand1, COperandRef operand2)
{
    if (operand1 && operand2) {
        addOperand(std::move(operand1));
        addOperand(std::move(operand2));
    }
}

const std::string& CEqualOperation::getDescription()
{
    return setDescription("returns true, if the values of OPERAND 1 and OPERAND 2 are the same");
}

bool CEqualOperation::getValue(double& value)
{
    double v[2]{};
    if (!evaluateOperands(2, v)) {
        return false;
    }
    // The tolerance is absolute: 0.1 + 0.2 against 0.3 differs by about 5.6e-17 and gives 1.0.
    // Once both operands are 512 or more, neighbouring doubles lie further apart than 1e-13, so
    // only identical values match.
    value = std::fabs(v[0] - v[1]) < kEpsilon ? 1.0 : 0.0;
    return true;
}

CSmallerOperation::CSmallerOperation(COperandRef operand1, COperandRef operand2)
{
    if (operand1 && operand2) {
        addOperand(std::move(operand1));
        addOperand(std::move(operand2));
    }
}

const std::string& CSmallerOperation::getDescription()
{
    return setDescription("returns true, if OPERAND 1 is smaller than OPERAND 2");
}

bool CSmallerOperation::getValue(double& value)
{
    double v[2]{};
    if (!evaluateOperands(2, v)) {
        return false;
    }
    // Equal operands give 0.0 and so does a bigger first one; only 2 against 3, for example, gives
    // 1.0.
    value = v[0] < v[1] ? 1.0 : 0.0;
    return true;
}

CSmallerOrEqualOperation::CSmallerOrEqualOperation(COperandRef operand1, COperandRef operand2)
{
    if (operand1 && operand2) {
        addOperand(std::move(operand1));
        addOperand(std::move(operand2));
    }
}

const std::string& CSmallerOrEqualOperation::getDescription()
{
    return setDescription("returns true, if OPERAND 1 is smaller than or equal to OPERAND 2");
}

bool CSmallerOrEqualOperation::getValue(double& value)
{
    double v[2]{};
    if (!evaluateOperands(2, v)) {
        return false;
    }
    value = v[0] <= v[1] ? 1.0 : 0.0;
    return true;
}

}  // namespace USP
