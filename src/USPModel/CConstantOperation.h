// An operand that yields a constant value.
#pragma once

#include "USPModel/IOperand.h"
#include "USPModel/OperationKinds.h"

namespace USP {

// Read from files and hosts: a "Value" that is no finite number is a format
// error (an Error line on "USP"), so no coordinate is computed from it.
class CConstantOperation : public IOperand {
public:
    explicit CConstantOperation(double value = 0.0) : m_value(value) {}

    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    const char* getClassName() const override { return "ConstantOperation"; }
    void describe(SERI::ISerContext& context) override;

    bool checkOperandKind(std::int32_t /*kind*/) const override { return false; }
    std::int32_t getArity() const override { return 0; }
    const std::string& getDescription() override;
    std::int32_t getOperationKind() const override { return kOpConstant; }
    bool getValue(double& value) override;
    bool isValid() override { return true; }
    COperandRef makeCopy() override { return COperandRef(new CConstantOperation(m_value)); }

    void setConstant(double value) { m_value = value; }

private:
    double m_value{0.0};
};

}  // namespace USP
