// Script command: tells the screens the stitch index, layer and remaining times.
#pragma once

#include "CMDI/ICmd.h"
#include "EBYI/CMsgEBYStitchingStatus.h"

namespace EMMCmd {

// Fails without a loaded design.
class CCmdEMMStitchingStatus : public CMDI::ICmd, public EBYI::CMsgEBYStitchingStatus::CMsgEBYStitchingStatusSender {
public:
    static constexpr const char* kClassName = "CCmdEMMStitchingStatus";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override;
};

}  // namespace EMMCmd
