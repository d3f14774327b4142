// A subsystem manager registered (to the system manager).
#pragma once

#include "SYMI/SYMEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace SYMI {
class ISubSystemMGR;
}

namespace SYM {

class evSYMRegisterSubSystem : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evSYMRegisterSubSystem(SYMI::ISubSystemMGR* manager);

    const char* getClassName() const override { return "evSYMRegisterSubSystem"; }
    SYMI::ISubSystemMGR* getManager() const { return m_manager; }

private:
    SYMI::ISubSystemMGR* m_manager{nullptr};
};

}  // namespace SYM
