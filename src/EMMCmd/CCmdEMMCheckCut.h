// Script command: succeeds when the queue holds an item that is not an ordinary stitch.
#pragma once

#include "CMDI/ICmd.h"

namespace EMMCmd {

// Fails without a design, with an empty queue and when every queued item is
// an ordinary stitch.
class CCmdEMMCheckCut : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdEMMCheckCut";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override;
};

}  // namespace EMMCmd
