// Script command: asks whether the embroidery module is moving.
#pragma once

#include "EMMCmd/CGenerationCmd.h"

namespace EMMCmd {

// Executed by the module generation's class.
class CCmdEMMGetEbyModuleMovingState : public CGenerationCmd {
public:
    static constexpr const char* kClassName = "CCmdEMMGetEbyModuleMovingState";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
};

}  // namespace EMMCmd
