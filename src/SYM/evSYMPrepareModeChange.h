// Prepare a change to another run mode (from the system manager to a runner).
#pragma once

#include "SYMI/SYMEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

#include <cstdint>

namespace SYM {

class evSYMPrepareModeChange : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evSYMPrepareModeChange(std::int32_t runMode, std::int32_t subMode);

    const char* getClassName() const override { return "evSYMPrepareModeChange"; }
    std::int32_t getRunMode() const { return m_runMode; }
    std::int32_t getSubMode() const { return m_subMode; }

private:
    std::int32_t m_runMode{0};
    std::int32_t m_subMode{0};
};

}  // namespace SYM
