// Reading and writing the machine parameters behind the links of repeat conditions.
#pragma once

#include "USPModel/ElementRefs.h"
#include "USPModel/IOperand.h"

#include <cstdint>

namespace USP {

// The operand when it is a control link (kind 2 or 3), else none.
COperandRef keepControlLink(COperandRef operand);
// The link's effective value as a long; false without link, parameter or value.
bool readLinkLong(const COperandRef& link, std::int32_t& value);
bool readLinkBool(const COperandRef& link, bool& value);
// TEMP of the link's parameter, clamped; nothing without link or parameter.
void writeLinkLong(const COperandRef& link, std::int32_t value);
void writeLinkBool(const COperandRef& link, bool value);

}  // namespace USP
