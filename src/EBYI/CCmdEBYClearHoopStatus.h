// Script command: has the hoop object report its cleared status.
#pragma once

#include "CMDI/ICmd.h"

namespace EBYI {

// Fails without a hoop object.
class CCmdEBYClearHoopStatus : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdEBYClearHoopStatus";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override;
};

}  // namespace EBYI
