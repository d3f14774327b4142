// Creates the elements of a tree by kind name and gives them their error manager and operand factory.
#pragma once

#include "SERI/IComplexTypeFactory.h"

namespace USP {

class IElementErrorReporter;
class IOperandFactory;

// Every element keeps the factory that made it; `create` answers a new
// object with no holder yet, or null for an unknown kind.
class IElementFactory : public SERI::IComplexTypeFactory {
public:
    virtual IElementErrorReporter* getErrorManager() = 0;
    virtual IOperandFactory* getOperandFactory() = 0;
};

}  // namespace USP
