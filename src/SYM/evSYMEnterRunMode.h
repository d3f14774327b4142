// Enter a run mode (from the system manager to a runner).
#pragma once

#include "SYMI/SYMEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

#include <cstdint>

namespace SYM {

class evSYMEnterRunMode : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evSYMEnterRunMode(std::int32_t runMode, std::int32_t subMode);

    const char* getClassName() const override { return "evSYMEnterRunMode"; }
    std::int32_t getRunMode() const { return m_runMode; }
    std::int32_t getSubMode() const { return m_subMode; }

private:
    std::int32_t m_runMode{0};
    std::int32_t m_subMode{0};
};

}  // namespace SYM
