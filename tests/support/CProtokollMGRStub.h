// A host-link manager for tests of the link's clients: its subsystem steps do nothing; the test says what a registration gives.
#pragma once

#include "SPDI/ISerialProtokollMGR.h"

#include <cstdint>

namespace testsupport {

class CProtokollMGRStub : public SPDI::ISerialProtokollMGR {
public:
    const char* getName() const override { return "SPD"; }
    std::uint32_t getDefaultPriority() const override { return 12; }
    void doCreateSubSystem() override {}
    bool doResolveRelations() override { return true; }
    bool doReadConfiguration() override { return true; }
    void doInitialize(SYMI::CTokenRef /*token*/) override {}
    void doTerminate() override {}
};

}  // namespace testsupport
