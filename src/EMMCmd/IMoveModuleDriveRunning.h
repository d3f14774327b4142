// A module move while the main drive runs, made for one drive-running move command.
#pragma once

namespace EMMCmd {

// The operations come with the module commands that use it.
class IMoveModuleDriveRunning {
public:
    virtual ~IMoveModuleDriveRunning() = default;
};

}  // namespace EMMCmd
