// Script command: calibrates the embroidery module.
#pragma once

#include "EMMCmd/CGenerationCmd.h"

namespace EMMCmd {

// Executed by the module generation's class.
class CCmdEMMCalibrateModule : public CGenerationCmd {
public:
    static constexpr const char* kClassName = "CCmdEMMCalibrateModule";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
};

}  // namespace EMMCmd
