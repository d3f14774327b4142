// The subsystem being resolved uses `usedManager` (to the system manager).
#pragma once

#include "SYMI/SYMEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace SYMI {
class ISubSystemMGR;
}

namespace SYM {

class evSYMResolveRelation : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evSYMResolveRelation(SYMI::ISubSystemMGR* usedManager);

    const char* getClassName() const override { return "evSYMResolveRelation"; }
    SYMI::ISubSystemMGR* getUsedManager() const { return m_usedManager; }

private:
    SYMI::ISubSystemMGR* m_usedManager{nullptr};
};

}  // namespace SYM
