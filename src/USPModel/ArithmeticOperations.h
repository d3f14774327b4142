// The eleven arithmetic operations; they differ only in their arity and the one computation each makes.
#pragma once

#include "USPModel/CArithmeticOperation.h"
#include "USPModel/OperationKinds.h"

namespace USP {

// Operands are added at construction only when all of them are given.

class CSumOperation : public CArithmeticOperation {
public:
    // Leaves the operation without operands, so isValid fails until two are there. The base fills
    // such an object through addOperand when reading and through setOperand when copying.
    CSumOperation() = default;
    CSumOperation(COperandRef operand1, COperandRef operand2);

    const char* getClassName() const override { return "SumOperation"; }
    // isValid compares the operand count with this number, so it must match the count that
    // getValue asks evaluateOperands for.
    std::int32_t getArity() const override { return 2; }
    const std::string& getDescription() override;
    std::int32_t getOperationKind() const override { return kOpSum; }
    bool getValue(double& value) override;

protected:
    // makeCopy starts from this object and then sets copies of the operands in it. Each class has
    // to create its own type here, or its copy would compute another formula.
    CArithmeticOperation* makeEmpty() const override { return new CSumOperation(); }
};

// Subtracts the second operand from the first: 5 and 3 give 2, while 3 and 5 give -2.
class CDifferenceOperation : public CArithmeticOperation {
public:
    CDifferenceOperation() = default;
    CDifferenceOperation(COperandRef operand1, COperandRef operand2);

    const char* getClassName() const override { return "DifferenceOperation"; }
    std::int32_t getArity() const override { return 2; }
    const std::string& getDescription() override;
    std::int32_t getOperationKind() const override { return kOpDifference; }
    bool getValue(double& value) override;

protected:
    CArithmeticOperation* makeEmpty() const override { return new CDifferenceOperation(); }
};

// Multiplies two operands without a range check: 1e200 times 1e200 overflows to infinity, and
// getValue still returns true.
class CProductOperation : public CArithmeticOperation {
public:
    CProductOperation() = default;
    CProductOperation(COperandRef operand1, COperandRef operand2);

    const char* getClassName() const override { return "ProductOperation"; }
    std::int32_t getArity() const override { return 2; }
    const std::string& getDescription() override;
    std::int32_t getOperationKind() const override { return kOpProduct; }
    bool getValue(double& value) override;

protected:
    CArithmeticOperation* makeEmpty() const override { return new CProductOperation(); }
};

// Divides the first operand by the second. isValid looks at the operands' presence and validity,
// not at their values, so a valid division can still have no result when its divisor is close to
// 0.
class CDivisionOperation : public CArithmeticOperation {
public:
    CDivisionOperation() = default;
    CDivisionOperation(COperandRef operand1, COperandRef operand2);

    const char* getClassName() const override { return "DivisionOperation"; }
    std::int32_t getArity() const override { return 2; }
    const std::string& getDescription() override;
    std::int32_t getOperationKind() const override { return kOpDivision; }
    bool getValue(double& value) override;

protected:
    CArithmeticOperation* makeEmpty() const override { return new CDivisionOperation(); }
};

// Flips the sign of its operand, the one operation here that takes a single operand.
class CNegativeOperation : public CArithmeticOperation {
public:
    CNegativeOperation() = default;
    // Explicit, so that a plain operand reference does not turn into a negation by implicit
    // conversion.
    explicit CNegativeOperation(COperandRef operand1);

    const char* getClassName() const override { return "NegativeOperation"; }
    // The count has to match exactly, so a second operand makes isValid fail just as a missing one
    // does.
    std::int32_t getArity() const override { return 1; }
    const std::string& getDescription() override;
    std::int32_t getOperationKind() const override { return kOpNegative; }
    bool getValue(double& value) override;

protected:
    CArithmeticOperation* makeEmpty() const override { return new CNegativeOperation(); }
};

// Picks one of two values by a condition, given first: operands 1, 20 and 30 give 20, and 0, 20
// and 30 give 30.
class CConditionalOperation : public CArithmeticOperation {
public:
    CConditionalOperation() = default;
    CConditionalOperation(COperandRef operand1, COperandRef operand2, COperandRef operand3);

    const char* getClassName() const override { return "ConditionalOperation"; }
    // There is no form without an alternative value; isValid wants the third operand even if the
    // condition is constantly true.
    std::int32_t getArity() const override { return 3; }
    const std::string& getDescription() override;
    std::int32_t getOperationKind() const override { return kOpConditional; }
    bool getValue(double& value) override;

protected:
    CArithmeticOperation* makeEmpty() const override { return new CConditionalOperation(); }
};

// Compares two values and gives the outcome as a number: 3 against 3 gives 1.0, 2 against 3 gives
// 0.0.
class CBiggerOrEqualOperation : public CArithmeticOperation {
public:
    CBiggerOrEqualOperation() = default;
    CBiggerOrEqualOperation(COperandRef operand1, COperandRef operand2);

    const char* getClassName() const override { return "BiggerOrEqualOperation"; }
    std::int32_t getArity() const override { return 2; }
    const std::string& getDescription() override;
    std::int32_t getOperationKind() const override { return kOpBiggerOrEqual; }
    // The returned bool tells whether there is a result, not how the comparison went: 2 against 3
    // returns true and writes 0.0.
    bool getValue(double& value) override;

protected:
    CArithmeticOperation* makeEmpty() const override { return new CBiggerOrEqualOperation(); }
};

// The strict form of the comparison: 3 against 3 gives 0.0, and 4 against 3 gives 1.0.
class CBiggerOperation : public CArithmeticOperation {
public:
    CBiggerOperation() = default;
    CBiggerOperation(COperandRef operand1, COperandRef operand2);

    const char* getClassName() const override { return "BiggerOperation"; }
    std::int32_t getArity() const override { return 2; }
    const std::string& getDescription() override;
    std::int32_t getOperationKind() const override { return kOpBigger; }
    bool getValue(double& value) override;

protected:
    CArithmeticOperation* makeEmpty() const override { return new CBiggerOperation(); }
};

// Tests for equality within a small tolerance, unlike the four ordering comparisons, which are
// exact. Two values 1e-14 apart can therefore count as equal here and as smaller or bigger there.
class CEqualOperation : public CArithmeticOperation {
public:
    CEqualOperation() = default;
    CEqualOperation(COperandRef operand1, COperandRef operand2);

    const char* getClassName() const override { return "EqualOperation"; }
    std::int32_t getArity() const override { return 2; }
    const std::string& getDescription() override;
    std::int32_t getOperationKind() const override { return kOpEqual; }
    bool getValue(double& value) override;

protected:
    CArithmeticOperation* makeEmpty() const override { return new CEqualOperation(); }
};

// Gives what CBiggerOperation gives with the operands swapped: 2 against 3 is 1.0 here, as 3
// against 2 is there.
class CSmallerOperation : public CArithmeticOperation {
public:
    CSmallerOperation() = default;
    CSmallerOperation(COperandRef operand1, COperandRef operand2);

    const char* getClassName() const override { return "SmallerOperation"; }
    std::int32_t getArity() const override { return 2; }
    const std::string& getDescription() override;
    std::int32_t getOperationKind() const override { return kOpSmaller; }
    bool getValue(double& value) override;

protected:
    CArithmeticOperation* makeEmpty() const override { return new CSmallerOperation(); }
};

// Includes the equal case: 3 against 3 gives 1.0, and 4 against 3 gives 0.0.
class CSmallerOrEqualOperation : public CArithmeticOperation {
public:
    CSmallerOrEqualOperation() = default;
    CSmallerOrEqualOperation(COperandRef operand1, COperandRef operand2);

    const char* getClassName() const override { return "SmallerOrEqualOperation"; }
    std::int32_t getArity() const override { return 2; }
    const std::string& getDescription() override;
    std::int32_t getOperationKind() const override { return kOpSmallerOrEqual; }
    bool getValue(double& value) override;

protected:
    CArithmeticOperation* makeEmpty() const override { return new CSmallerOrEqualOperation(); }
};

}  // namespace USP
