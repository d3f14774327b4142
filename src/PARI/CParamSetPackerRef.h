// The reference from a stored parameter set's packer to its set.
#pragma once

#include "PARI/CParamSetPacker.h"
#include "SERI/IReference.h"

namespace PARI {

// Its target is always the packer's set: reading fills that set, and any
// other target is a programming error (asserted). The set belongs to the
// packer, never to the reference.
class CParamSetPacker::CParameterRef : public SERI::IReference {
public:
    static constexpr const char* kClassName = "ParameterSet";
    static constexpr const char* kAlias = "ParameterRef";

    explicit CParameterRef(CRwParamSet& set);

    SERI::IComplexType* createTarget() override;
    void setTarget(SERI::IComplexType* target) override;
    void deleteTarget() override;

private:
    CRwParamSet* m_set{nullptr};
};

}  // namespace PARI
