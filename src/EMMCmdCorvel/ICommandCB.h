// The result callback of the Corvel hoop-type detection, which the hoop-type command implements.
#pragma once

#include <cstdint>

namespace EMMCmdCorvel {

class ICommandCB {
public:
    static constexpr std::int32_t kSucceeded = 0;
    static constexpr std::int32_t kFailed = 1;

    virtual ~ICommandCB() = default;
    // `result`: 0 success, 1 failure; other values are ignored.
    virtual void onCommandDone(std::int32_t result) = 0;
};

}  // namespace EMMCmdCorvel
