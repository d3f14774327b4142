// Looks a storage device up by name and waits for the answer, for code on threads other than "SDD".
#pragma once

#include <string>

namespace SDDI {

class ILogicDevice;

class CSynchronizedGetDevice {
public:
    // The device of that name (byte-equal), or null: none has the name, no
    // manager is installed, the call is on the thread "SDD" or the answer did
    // not come within the deadline (both with an Error line).
    ILogicDevice* getDevice(const std::string& name);
};

}  // namespace SDDI
