// The module generation's move parameters of a stitch, made for the move-parameter command.
#pragma once

namespace EMMCmd {

// The operations come with the module commands that use it.
class IModuleMoveParameters {
public:
    virtual ~IModuleMoveParameters() = default;
};

}  // namespace EMMCmd
