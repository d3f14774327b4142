// The module generation's hoop-type detector, which the hoop-type command starts.
#pragma once

namespace EMMCmd {

// The operations come with the module commands that use it.
class IGetEbyHoopType {
public:
    virtual ~IGetEbyHoopType() = default;
};

}  // namespace EMMCmd
