// Creates operands (and element pointers) by their class name.
#pragma once

#include "SERI/IComplexTypeFactory.h"

namespace USP {

// `create` answers a new object with no holder yet, or null for an unknown name.
class IOperandFactory : public SERI::IComplexTypeFactory {};

}  // namespace USP
