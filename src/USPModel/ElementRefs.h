// Counted holders of the element model's objects: elements, operands and repeat conditions.
#pragma once

#include "PARI/CCountedRef.h"

namespace USP {

class AElement;
class IOperand;
class IRepeatCondition;

using CElementRef = PARI::CCountedRef<AElement>;
using COperandRef = PARI::CCountedRef<IOperand>;
using CRepeatConditionRef = PARI::CCountedRef<IRepeatCondition>;

}  // namespace USP
