// An operand that yields the value of another operand it shares; made at run time only, never read or written.
#pragma once

#include "USPModel/IOperand.h"
#include "USPModel/OperationKinds.h"

namespace USP {

class CLinkingOperation : public IOperand {
public:
    CLinkingOperation() = default;
    explicit CLinkingOperation(COperandRef linked);

    const char* getClassName() const override { return "LinkingOperation"; }
    void describe(SERI::ISerContext& /*context*/) override {}

    bool checkOperandKind(std::int32_t /*kind*/) const override { return false; }
    std::int32_t getArity() const override { return 1; }
    const std::string& getDescription() override;
    std::int32_t getOperationKind() const override { return kOpLinking; }
    bool getValue(double& value) override;
    bool isValid() override;
    COperandRef makeCopy() override { return COperandRef(new CLinkingOperation(getOperand(0))); }
};

}  // namespace USP
