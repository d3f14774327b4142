// The source of edit commands by name.
#pragma once

#include "USP/AEditCommand.h"

#include <string>

namespace USP {

class IEditCommandFactory {
public:
    virtual ~IEditCommandFactory() = default;
    // A clone of the prototype registered under exactly that name; null when there is none.
    virtual CEditCommandRef createCommand(const std::string& name) = 0;
};

}  // namespace USP
