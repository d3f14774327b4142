// A named storage device of the storage-device manager.
#pragma once

#include <string>

namespace SDDI {

class ILogicDevice {
public:
    virtual ~ILogicDevice() = default;
    virtual const std::string& getName() const = 0;
};

}  // namespace SDDI
