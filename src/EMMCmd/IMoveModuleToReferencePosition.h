// A module move to an absolute or hoop position, made for one position move command.
#pragma once

namespace EMMCmd {

// The operations come with the module commands that use it.
class IMoveModuleToReferencePosition {
public:
    virtual ~IMoveModuleToReferencePosition() = default;
};

}  // namespace EMMCmd
