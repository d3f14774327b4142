// A system manager that knows a fixed set of registered component names and counts the questions; it installs itself as the instance for its lifetime.
#pragma once

#include "SYMI/ISystemMGR.h"

#include <set>
#include <string>
#include <utility>

namespace testsupport {

class CNamesSystemMGR : public SYMI::ISystemMGR {
public:
    explicit CNamesSystemMGR(std::set<std::string> names) : m_names(std::move(names)) { setInstance(this); }
    ~CNamesSystemMGR() override { setInstance(nullptr); }
    CNamesSystemMGR(const CNamesSystemMGR&) = delete;
    CNamesSystemMGR& operator=(const CNamesSystemMGR&) = delete;

    void add(const std::string& name) { m_names.insert(name); }
    int questions() const { return m_questions; }

    void registerSubSystem(SYMI::ISubSystemMGR* /*manager*/) override {}
    bool isSubSystemRegistered(const std::string& name) override
    {
        ++m_questions;
        return m_names.contains(name);
    }
    void resolveRelation(SYMI::ISubSystemMGR* /*usedManager*/) override {}
    void registerModeMaster(SYMI::IChangeRunModeCB* /*modeMaster*/) override {}
    void changeRunMode(std::int32_t /*runMode*/, std::int32_t /*subMode*/,
                       SYMI::IChangeRunModeCB* /*requester*/) override
    {
    }
    void terminate() override {}

private:
    std::set<std::string> m_names;
    int m_questions{0};
};

}  // namespace testsupport
