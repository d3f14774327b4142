// The basic-types self test's subsystem manager: its configuration object and the snowflake tester on its thread.
#pragma once

#include "SYMI/ISubSystemMGR.h"

#include <cstdint>
#include <memory>

namespace BTIT {

class CBasicTypesandInterfaceTest;
class CFixedpointTest;

// The configuration "BTIT_CBasicTypesandInterface" is loaded in the
// read-configuration step; when it cannot be, a Warning line says so and
// the start-up goes on.
class CBasicTypesandInterfaceTestMGR : public SYMI::ISubSystemMGR {
public:
    CBasicTypesandInterfaceTestMGR();
    ~CBasicTypesandInterfaceTestMGR() override;

    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CBasicTypesandInterfaceTestMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CBasicTypesandInterfaceTestMGR* getInstance();

    const char* getName() const override { return "BTIT"; }
    std::uint32_t getDefaultPriority() const override { return 20; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;

    // Null before the create step.
    const CBasicTypesandInterfaceTest* getConfiguration() const { return m_configuration.get(); }

private:
    std::unique_ptr<CBasicTypesandInterfaceTest> m_configuration;
    std::unique_ptr<CFixedpointTest> m_tester;
};

}  // namespace BTIT
