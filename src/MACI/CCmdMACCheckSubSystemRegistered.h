// Script command: succeeds when a subsystem of the given name is registered with the system manager.
#pragma once

#include "CMDI/ICmd.h"

#include <string>

namespace MACI {

// Fails without a system manager.
class CCmdMACCheckSubSystemRegistered : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdMACCheckSubSystemRegistered";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_name;
};

}  // namespace MACI
