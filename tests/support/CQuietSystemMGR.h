// A system manager that takes registrations and answers nothing, for a manager installed without a running system; it installs itself as the instance for its lifetime.
#pragma once

#include "SYMI/ISystemMGR.h"

#include <cstdint>
#include <string>

namespace testsupport {

class CQuietSystemMGR final : public SYMI::ISystemMGR {
public:
    CQuietSystemMGR() { setInstance(this); }
    ~CQuietSystemMGR() override { setInstance(nullptr); }
    CQuietSystemMGR(const CQuietSystemMGR&) = delete;
    CQuietSystemMGR& operator=(const CQuietSystemMGR&) = delete;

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

}  // namespace testsupport
