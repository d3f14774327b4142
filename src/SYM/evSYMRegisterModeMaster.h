// A subsystem offers itself as the mode master (to the system manager).
#pragma once

#include "SYMI/SYMEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace SYMI {
class IChangeRunModeCB;
}

namespace SYM {

class evSYMRegisterModeMaster : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evSYMRegisterModeMaster(SYMI::IChangeRunModeCB* modeMaster);

    const char* getClassName() const override { return "evSYMRegisterModeMaster"; }
    SYMI::IChangeRunModeCB* getModeMaster() const { return m_modeMaster; }

private:
    SYMI::IChangeRunModeCB* m_modeMaster{nullptr};
};

}  // namespace SYM
