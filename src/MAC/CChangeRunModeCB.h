// The machine controller's part as mode master: it chooses the run mode once the system is ready.
#pragma once

#include "SYMI/IChangeRunModeCB.h"

#include <cstdint>

namespace MAC {

class CChangeRunModeCB : public SYMI::IChangeRunModeCB {
public:
    // The machine never asks for a change while one is in progress.
    void onChangeRunModeRefused() override;
    // Asks the system manager for the run mode the machine starts in.
    void onSystemReady() override;
    void onRunModeSet(std::int32_t runMode, std::int32_t subMode) override;
};

}  // namespace MAC
