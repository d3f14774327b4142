// Creates the elements of a tree by kind name and gives them their error manager and operand factory.
#pragma once

#include "SERI/IComplexTypeFactory.h"

namespace USP {

class AElement;
class CAction;
class CCombination;
class CPattern;
class CPatternReference;
class CSegment;
class IElementErrorReporter;
class IOperandFactory;

// Every element keeps the factory that made it; `create` answers a new
// object with no holder yet, or null for an unknown kind. The typed
// creators make their kind through `create` and answer null (with an Error
// line) when the factory has none of that class.
class IElementFactory : public SERI::IComplexTypeFactory {
public:
    virtual CAction* createAction();
    virtual CCombination* createCombination();
    virtual CPattern* createPattern();
    // A new reference whose target is made by this factory.
    virtual CPatternReference* createPatternReference();
    virtual CSegment* createSegment();
    virtual IElementErrorReporter* getErrorManager() = 0;
    virtual IOperandFactory* getOperandFactory() = 0;
};

}  // namespace USP
