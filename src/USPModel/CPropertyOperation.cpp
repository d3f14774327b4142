#include "USPModel/CPropertyOperation.h"

#include "USPModel/AElement.h"
#include "PARI/CVariant.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace USP {

CPropertyOperation::CPropertyOperation(CPropertyOperation& other) : CReferencingOperation()
{
    getPointer() = other.getElementPointer();
    // Operands read from files need not resolve: a copy of one that finds no
    // parameter gets no id rather than an assertion.
    const PARI::CParameterRef parameter = other.getParameter();
    if (parameter) {
        m_parameterId = parameter->getId();
    }
    resolveReferenceInformation(CElementPointer::getEmpty(), CElementPointer::getEmpty(), false, false);
}

CPropertyOperation::CPropertyOperation(const CElementPointer& pointer, std::int32_t parameterId)
    : m_parameterId(parameterId)
{
    getPointer() = pointer;
    resolveReferenceInformation(CElementPointer::getEmpty(), CElementPointer::getEmpty(), false, false);
}

void CPropertyOperation::describe(SERI::ISerContext& context)
{
    CReferencingOperation::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("ParameterId", m_parameterId));
}

const std::string& CPropertyOperation::getDescription()
{
    return setDescription("returns the value of a property of an element");
}

PARI::CParameterRef CPropertyOperation::getParameter()
{
    const CElementRef element = getElement();
    return element ? element->findOwnParameter(m_parameterId) : PARI::CParameterRef();
}

bool CPropertyOperation::getValue(double& value)
{
    const PARI::CParameterRef parameter = getParameter();
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    value = parameter->getValue()->getDouble();
    return true;
}

COperandRef CPropertyOperation::makeCopy()
{
    return COperandRef(new CPropertyOperation(*this));
}

bool CPropertyOperation::resolveReferenceInformation(const CElementPointer& ownPosition,
                                                     const CElementPointer& editPosition, bool patternsMoved,
                                                     bool segmentsMirrored)
{
    resolveReferencingPart(ownPosition, editPosition, patternsMoved, segmentsMirrored);
    m_cached.reset();
    if (AElement* element = getResolvedElement()) {
        m_cached = element->getEffectiveParameter(m_parameterId);
        if (const COperandRef reference = element->getRefProperty(m_parameterId)) {
            m_cached = reference->getParameter();
        }
    }
    return static_cast<bool>(m_cached);
}

bool CPropertyOperation::resolveReverseReferenceInformation()
{
    if (!m_cached) {
        m_parameterId = -1;
        return false;
    }
    const bool resolved = CReferencingOperation::resolveReverseReferenceInformation();
    m_parameterId = m_cached->getId();
    return resolved;
}

}  // namespace USP
