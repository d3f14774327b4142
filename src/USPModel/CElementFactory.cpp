#include "USPModel/CElementFactory.h"

#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/COperandMap.h"
#include "USPModel/CPattern.h"
#include "USPModel/CPatternReference.h"
#include "USPModel/CSegment.h"
#include "PARI/CRwParamSet.h"

#include <cstring>

namespace USP {

CElementFactory::CElementFactory(IElementErrorReporter& errorManager, IOperandFactory& operandFactory)
    : m_errorManager(&errorManager), m_operandFactory(&operandFactory)
{
}

SERI::IComplexType* CElementFactory::create(const char* className)
{
    if (className == nullptr) {
        return nullptr;
    }
    if (std::strcmp(className, "Action") == 0) {
        return createAction();
    }
    if (std::strcmp(className, "Segment") == 0) {
        return createSegment();
    }
    if (std::strcmp(className, "Pattern") == 0) {
        return createPattern();
    }
    if (std::strcmp(className, "Combination") == 0) {
        return createCombination();
    }
    if (std::strcmp(className, "PatternReference") == 0) {
        return createPatternReference();
    }
    if (std::strcmp(className, "ParameterSet") == 0) {
        return new PARI::CRwParamSet();
    }
    if (std::strcmp(className, "OperandMap") == 0) {
        auto* map = new COperandMap();
        map->setOperandFactory(m_operandFactory);
        return map;
    }
    return nullptr;
}

CAction* CElementFactory::createAction()
{
    return new CAction(*this, 0.0F, 0.0F, 0);
}

CCombination* CElementFactory::createCombination()
{
    return new CCombination(*this);
}

CPattern* CElementFactory::createPattern()
{
    return new CPattern(*this);
}

CPatternReference* CElementFactory::createPatternReference()
{
    return new CPatternReference(*this);
}

CSegment* CElementFactory::createSegment()
{
    return new CSegment(*this);
}

}  // namespace USP
