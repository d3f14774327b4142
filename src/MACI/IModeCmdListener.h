// What a machine-controller script command hears from its mode receiver, on the command's session thread.
#pragma once

#include "SYMI/CTokenRef.h"

#include <cstdint>

namespace MACI {

// Each command overrides only the reports its receiver brings.
class IModeCmdListener {
public:
    virtual ~IModeCmdListener() = default;

    virtual void onModeChanged(std::int32_t /*runMode*/, std::int32_t /*subMode*/) {}
    virtual void onModeRefused(std::int32_t /*runMode*/, std::int32_t /*subMode*/) {}
    virtual void onModeChangePrepared(std::int32_t /*runMode*/, std::int32_t /*subMode*/, SYMI::CTokenRef /*token*/) {}
};

}  // namespace MACI
