// Script command: succeeds when a design is loaded.
#pragma once

#include "CMDI/ICmd.h"

namespace EMMCmd {

class CCmdEMMDesignLoaded : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdEMMDesignLoaded";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override;
};

}  // namespace EMMCmd
