// The mode master's callback: the one subsystem that decides the machine's run mode.
#pragma once

#include <cstdint>

namespace SYMI {

class IChangeRunModeCB {
public:
    virtual ~IChangeRunModeCB() = default;
    // A change was requested while another one is in progress.
    virtual void onChangeRunModeRefused() = 0;
    // Every subsystem is initialised and calibrated: time to request a run mode.
    virtual void onSystemReady() = 0;
    // Every subsystem entered the requested run mode and was started.
    virtual void onRunModeSet(std::int32_t runMode, std::int32_t subMode);
};

}  // namespace SYMI
