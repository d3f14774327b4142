// The subsystem side of a persistence manager stand-in: a test's stand-in adds only the storage operations.
#pragma once

#include "PLAI/IPersistenceMGR.h"

#include <cstdint>

namespace testsupport {

// Named "PLA" as the real manager; every start-up step does nothing and succeeds.
class CPersistenceStandIn : public PLAI::IPersistenceMGR {
public:
    const char* getName() const override { return "PLA"; }
    std::uint32_t getDefaultPriority() const override { return 20; }
    void doCreateSubSystem() override {}
    void doInitialize(SYMI::CTokenRef /*token*/) override {}
    bool doReadConfiguration() override { return true; }
    bool doResolveRelations() override { return true; }
    void doTerminate() override {}
};

}  // namespace testsupport
