/*
 * Turns the untyped `create` into typed creators: each asks for a fixed kind name and hands it to
 * one shared check of class and level. The pattern reference is built directly instead, with this
 * factory passed on for its target.
 */
#include "USPModel/IElementFactory.h"

#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CPattern.h"
#include "USPModel/CPatternReference.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementTrace.h"

namespace USP {

namespace {

// The new object of `kind` when it is a T of `level`; anything else is
// deleted and answered as null.
template <typename T> T* createAs(IElementFactory& factory, const char* kind, std::int32_t level)
{
    SERI::IComplexType* object = factory.create(kind);
    auto* element = dynamic_cast<T*>(object);
    // The cast alone would also accept a derived class that reports another level, so the level is
    // compared as well.
    if (element != nullptr && element->getLevel() == level) {
        return element;
    }
    traceElementError(std::string("IElementFactory: no element of kind \"") + kind + "\"");
    // The rejected object has no holder yet, so it must be freed here; for an unknown kind it is
    // null and the delete does nothing.
    delete object;
    return nullptr;
}

}  // namespace

CAction* IElementFactory::createAction()
{
    return createAs<CAction>(*this, "Action", kLevelAction);
}

CCombination* IElementFactory::createCombination()
{
    return createAs<CCombination>(*this, "Combination", kLevelCombination);
}

CPattern* IElementFactory::createPattern()
{
    return createAs<CPattern>(*this, "Pattern", kLevelPattern);
}

CPatternReference* IElementFactory::createPatternReference()
{
    return new CPatternReference(*this);
}

CSegment* IElementFactory::createSegment()
{
    return createAs<CSegment>(*this, "Segment", kLevelSegment);
}

}  // namespace USP
