// A power-down observer manager that hands out the test's observer, for the commands and components that ask it.
#pragma once

#include "support/CQuietSystemMGR.h"

#include "PDOI/IPowerDownObserverMGR.h"

#include <cstdint>

namespace testsupport {

// Hands out `m_observer` (none: null); the test sets it and takes it back.
class CPowerDownManagerStandIn final : public PDOI::IPowerDownObserverMGR {
public:
    const char* getName() const override { return "PDO"; }
    std::uint32_t getDefaultPriority() const override { return 0; }
    PDOI::IPowerDownObserver* getPowerDownObserver() override { return m_observer; }
    void doCreateSubSystem() override {}
    bool doResolveRelations() override { return true; }
    bool doReadConfiguration() override { return true; }
    void doInitialize(SYMI::CTokenRef /*token*/) override {}
    void doTerminate() override {}
    PDOI::IPowerDownObserver* m_observer{nullptr};
};

// The stand-in, installed as the power-down observer manager the first time a
// test asks for it and kept for the process.
inline CPowerDownManagerStandIn& powerDownManager()
{
    static CPowerDownManagerStandIn* installed = [] {
        auto* made = new CPowerDownManagerStandIn();
        // Installing a manager registers it with the system manager.
        CQuietSystemMGR system;
        PDOI::IPowerDownObserverMGR::setInstance(made);
        return made;
    }();
    return *installed;
}

}  // namespace testsupport
