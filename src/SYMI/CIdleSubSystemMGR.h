// A subsystem manager whose life-cycle steps have nothing to do (yet).
#pragma once

#include "SYMI/CTokenRef.h"
#include "SYMI/ISubSystemMGR.h"

namespace SYMI {

// Creating creates nothing, resolving and reading the configuration succeed
// at once, initializing gives the token back at once and terminating has
// nothing to end. `Base` is the manager's own interface (an
// `ISubSystemMGR`); the manager gives its name and priority.
template <typename Base = ISubSystemMGR> class CIdleSubSystemMGR : public Base {
public:
    void doCreateSubSystem() override {}
    bool doResolveRelations() override { return true; }
    bool doReadConfiguration() override { return true; }
    void doInitialize(CTokenRef /*token*/) override {}
    void doTerminate() override {}
};

}  // namespace SYMI
