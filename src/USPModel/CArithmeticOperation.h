// The common base of the operations over child operands: sum, difference, product, division, negative, conditional and the comparisons.
#pragma once

#include "USPModel/IOperand.h"

namespace USP {

// Written as the collection "Child" of "Element" items, read back through
// the operand factory: items that are no operands are skipped with an Error
// line, items beyond the arity are dropped.
class CArithmeticOperation : public IOperand {
public:
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;
    void describe(SERI::ISerContext& context) override;

    // Every kind from 1 to 25 but the linking and the referencing operation.
    bool checkOperandKind(std::int32_t kind) const override;
    // All operands present, each valid.
    bool isValid() override;
    COperandRef makeCopy() override;

protected:
    // A new empty operation of the same kind.
    virtual CArithmeticOperation* makeEmpty() const = 0;
    // Operand `index` evaluated into `value` (which starts at 0.0); false
    // only when no operand stands there. The operand's own answer does not
    // count: one that yields nothing leaves 0.0.
    bool evaluateOperand(std::int32_t index, double& value) const;
    // The first `count` operands, when all stand there.
    bool evaluateOperands(std::int32_t count, double* values) const;
};

}  // namespace USP
