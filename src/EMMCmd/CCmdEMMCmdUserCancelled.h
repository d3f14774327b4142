// Script command: reports the user's cancel as hoop status 2.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>

namespace EMMCmd {

// Fails without a hoop object.
class CCmdEMMCmdUserCancelled : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdEMMCmdUserCancelled";
    static constexpr std::int32_t kCancelledStatus = 2;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override;
};

}  // namespace EMMCmd
