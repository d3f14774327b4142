// The subsystem manager of the main motor's safety circuit: makes the safety object on its thread and stops its clock at a fatal error.
#pragma once

#include "SYMI/ISubSystemMGR.h"

#include <cstdint>
#include <memory>

namespace USSOM2 {

class CUpperShaftSecurity;

class CUpperShaftSecurityMGR : public SYMI::ISubSystemMGR {
public:
    CUpperShaftSecurityMGR();
    ~CUpperShaftSecurityMGR() override;

    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CUpperShaftSecurityMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CUpperShaftSecurityMGR* getInstance();

    const char* getName() const override { return "USS"; }
    std::uint32_t getDefaultPriority() const override { return 11; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;
    void onFatalError() override;

    CUpperShaftSecurity* getSecurity() const { return m_security.get(); }

private:
    std::unique_ptr<CUpperShaftSecurity> m_security;
};

}  // namespace USSOM2
