// A referencing operand that yields the height of the referenced element.
#pragma once

#include "USPModel/CReferencingOperation.h"

namespace USP {

class CHeightOfOperation : public CReferencingOperation {
public:
    CHeightOfOperation() = default;
    explicit CHeightOfOperation(const CElementPointer& pointer) : CReferencingOperation(pointer) {}

    const char* getClassName() const override { return "HeightOfOperation"; }

    const std::string& getDescription() override;
    std::int32_t getOperationKind() const override { return kOpHeightOf; }
    // No value while the pointer does not resolve.
    bool getValue(double& value) override;
    COperandRef makeCopy() override { return COperandRef(new CHeightOfOperation(getElementPointer())); }
};

}  // namespace USP
