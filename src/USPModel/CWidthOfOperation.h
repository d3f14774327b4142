// A referencing operand that yields the width of the referenced element.
#pragma once

#include "USPModel/CReferencingOperation.h"

namespace USP {

class CWidthOfOperation : public CReferencingOperation {
public:
    CWidthOfOperation() = default;
    explicit CWidthOfOperation(const CElementPointer& pointer) : CReferencingOperation(pointer) {}

    const char* getClassName() const override { return "WidthOfOperation"; }

    const std::string& getDescription() override;
    std::int32_t getOperationKind() const override { return kOpWidthOf; }
    // No value while the pointer does not resolve.
    bool getValue(double& value) override;
    COperandRef makeCopy() override { return COperandRef(new CWidthOfOperation(getElementPointer())); }
};

}  // namespace USP
