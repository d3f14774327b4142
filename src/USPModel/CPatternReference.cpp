#include "USPModel/CPatternReference.h"

#include "USPModel/AElement.h"
#include "USPModel/ElementTrace.h"
#include "USPModel/IElementFactory.h"

namespace USP {

CPatternReference::CPatternReference(IElementFactory& factory)
    : SERI::IReference("PatternReference", "Pattern"), m_factory(&factory)
{
}

SERI::IComplexType* CPatternReference::createTarget()
{
    return m_factory->create("Pattern");
}

void CPatternReference::setTarget(SERI::IComplexType* target)
{
    auto* pattern = dynamic_cast<AElement*>(target);
    if (target != nullptr && (pattern == nullptr || pattern->getLevel() != kLevelPattern)) {
        traceElementError(std::string("PatternReference: the target is no pattern but ") + target->getClassName());
        delete target;
        return;
    }
    m_pattern = pattern;
    SERI::IReference::setTarget(target);
}

}  // namespace USP
