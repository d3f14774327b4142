/*
 * Binds the reference to the packer's one set, so that streaming works on that existing object and
 * never replaces it.
 */
#include "PARI/CParamSetPackerRef.h"

#include "PARI/CRwParamSet.h"
#include "TCSI/Assert.h"

namespace PARI {

CParamSetPacker::CParameterRef::CParameterRef(CRwParamSet& set) : SERI::IReference(kClassName, kAlias), m_set(&set)
{
    SERI::IReference::setTarget(m_set);
}

SERI::IComplexType* CParamSetPacker::CParameterRef::createTarget()
{
    return m_set;
}

void CParamSetPacker::CParameterRef::setTarget(SERI::IComplexType* target)
{
    if (!VXK_CHECK(target == m_set, "CParamSetPacker", 20)) {
        return;
    }
    SERI::IReference::setTarget(target);
}

// Empty on purpose: the packer's unique_ptr deletes the set, and deleting here would free it
// twice.
void CParamSetPacker::CParameterRef::deleteTarget()
{
}

}  // namespace PARI
