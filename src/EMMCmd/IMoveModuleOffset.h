// A module move by an offset, made for one offset move command.
#pragma once

namespace EMMCmd {

// The operations come with the module commands that use it.
class IMoveModuleOffset {
public:
    virtual ~IMoveModuleOffset() = default;
};

}  // namespace EMMCmd
