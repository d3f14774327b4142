// The base of the module commands whose whole execution belongs to the module generation.
#pragma once

#include "CMDI/ICmd.h"

namespace EMMCmd {

// Registered by name only through a module generation, which supplies the
// execution. Made without one (a test, or a generation that lacks the
// command), the command fails with an Error line.
class CGenerationCmd : public CMDI::ICmd {
public:
    void doExecute() override;

protected:
    CGenerationCmd() = default;
};

}  // namespace EMMCmd
