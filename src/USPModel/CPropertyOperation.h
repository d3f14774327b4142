// A referencing operand that yields the value of one property of the referenced element.
#pragma once

#include "USPModel/CReferencingOperation.h"

namespace USP {

// "ParameterId" names the property (-1 for none); the parameter found at the
// last resolution is kept as a counted cache.
class CPropertyOperation : public CReferencingOperation {
public:
    CPropertyOperation() = default;
    // The other's pointer and the id of its parameter, then resolved; id -1
    // when the other finds no parameter.
    explicit CPropertyOperation(CPropertyOperation& other);
    CPropertyOperation(const CElementPointer& pointer, std::int32_t parameterId);

    const char* getClassName() const override { return "PropertyOperation"; }
    void describe(SERI::ISerContext& context) override;

    const std::string& getDescription() override;
    std::int32_t getOperationKind() const override { return kOpProperty; }
    PARI::CParameterRef getParameter() override;
    bool getValue(double& value) override;
    bool isValid() override { return static_cast<bool>(getParameter()); }
    COperandRef makeCopy() override;
    bool resolveReferenceInformation(const CElementPointer& ownPosition, const CElementPointer& editPosition,
                                     bool patternsMoved, bool segmentsMirrored) override;
    bool resolveReverseReferenceInformation() override;

    std::int32_t getParameterId() const { return m_parameterId; }
    const PARI::CParameterRef& getCachedParameter() const { return m_cached; }

private:
    std::int32_t m_parameterId{-1};
    PARI::CParameterRef m_cached;
};

}  // namespace USP
