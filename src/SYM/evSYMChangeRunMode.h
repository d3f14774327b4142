// A request for another run mode (to the system manager).
#pragma once

#include "SYMI/SYMEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

#include <cstdint>

namespace SYMI {
class IChangeRunModeCB;
}

namespace SYM {

class evSYMChangeRunMode : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evSYMChangeRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::IChangeRunModeCB* requester);

    const char* getClassName() const override { return "evSYMChangeRunMode"; }
    std::int32_t getRunMode() const { return m_runMode; }
    std::int32_t getSubMode() const { return m_subMode; }
    SYMI::IChangeRunModeCB* getRequester() const { return m_requester; }

private:
    std::int32_t m_runMode{0};
    std::int32_t m_subMode{0};
    SYMI::IChangeRunModeCB* m_requester{nullptr};
};

}  // namespace SYM
