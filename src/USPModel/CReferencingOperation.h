// An operand that refers to an element of the same tree through an element pointer; it yields no value itself.
#pragma once

#include "USPModel/CElementPointer.h"
#include "USPModel/IOperand.h"
#include "USPModel/OperationKinds.h"

namespace USP {

// The resolved element is a cache (not counted) refreshed by every
// resolution; `getElement` resolves afresh.
class CReferencingOperation : public IOperand {
public:
    CReferencingOperation() = default;
    // Copies the pointer and resolves it.
    explicit CReferencingOperation(const CElementPointer& pointer);

    const char* getClassName() const override { return "ReferencingOperation"; }
    void describe(SERI::ISerContext& context) override;

    bool checkOperandKind(std::int32_t /*kind*/) const override { return false; }
    std::int32_t getArity() const override { return 0; }
    const std::string& getDescription() override;
    CElementRef getElement() override;
    const CElementPointer& getElementPointer() override { return m_pointer; }
    std::int32_t getOperationKind() const override { return kOpReferencing; }
    bool translateReference(const CElementPointer& oldPosition, const CElementPointer& newPosition,
                            CElementPointer& translated) override;
    AElement* getResolvedElement() override { return m_resolved; }
    bool getValue(double& /*value*/) override { return false; }
    bool isValid() override { return m_pointer.getCurrent() != nullptr; }
    COperandRef makeCopy() override { return COperandRef(new CReferencingOperation(m_pointer)); }
    bool resolveReferenceInformation(const CElementPointer& ownPosition, const CElementPointer& editPosition,
                                     bool patternsMoved, bool segmentsMirrored) override;
    bool resolveReverseReferenceInformation() override;
    bool setElementPointer(const CElementPointer& pointer) override;
    void setElement(CElementRef element) override;

    // Re-addresses the pointer after an edit at `editPosition` of the tree
    // that holds the reference at `ownPosition`.
    void adjustElementPointer(const CElementPointer& ownPosition, const CElementPointer& editPosition,
                              bool patternsMoved, bool segmentsMirrored);

protected:
    // The referencing part of a resolution: adjust, then cache.
    void resolveReferencingPart(const CElementPointer& ownPosition, const CElementPointer& editPosition,
                                bool patternsMoved, bool segmentsMirrored);
    CElementPointer& getPointer() { return m_pointer; }

private:
    CElementPointer m_pointer;
    AElement* m_resolved{nullptr};
};

}  // namespace USP
