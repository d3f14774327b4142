// Script command: sets the module's correction offsets.
#pragma once

#include "EMMCmd/CGenerationCmd.h"
#include "PARI/CMsgPARChangeParameter.h"

namespace EMMCmd {

// Executed by the module generation's class.
class CCmdEMMSetModuleCorrectionOffsets : public CGenerationCmd,
                                          public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr const char* kClassName = "CCmdEMMSetModuleCorrectionOffsets";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
};

}  // namespace EMMCmd
