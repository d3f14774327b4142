// A power-down observer manager that hands out the test's observer, for the commands and components that ask it.
#pragma once

#include "PDOI/IPowerDownObserverMGR.h"
#include "SYMI/ISystemMGR.h"

#include <cstdint>
#include <string>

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

// Takes the manager's registration while it is installed.
class CQuietSystemMGR final : public SYMI::ISystemMGR {
public:
    CQuietSystemMGR() { setInstance(this); }
    ~CQuietSystemMGR() override { setInstance(nullptr); }
    void registerSubSystem(SYMI::ISubSystemMGR* /*manager*/) override {}
    bool isSubSystemRegistered(const std::string& /*name*/) override { return false; }
    void resolveRelation(SYMI::ISubSystemMGR* /*usedManager*/) override {}
    void registerModeMaster(SYMI::IChangeRunModeCB* /*modeMaster*/) override {}
    void changeRunMode(std::int32_t /*runMode*/, std::int32_t /*subMode*/,
                       SYMI::IChangeRunModeCB* /*requester*/) override
    {
    }
    void terminate() override {}
};

// The stand-in, installed as the power-down observer manager the first time a
// test asks for it and kept for the process.
inline CPowerDownManagerStandIn& powerDownManager()
{
    static CPowerDownManagerStandIn* installed = [] {
        auto* made = new CPowerDownManagerStandIn();
        CQuietSystemMGR system;
        PDOI::IPowerDownObserverMGR::setInstance(made);
        return made;
    }();
    return *installed;
}

}  // namespace testsupport
