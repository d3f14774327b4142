// Script command: asks the module for the value of one of its parameters.
#pragma once

#include "EMMCmd/CEepromParameterCmd.h"

namespace EMMCmd {

// Succeeds when the parameter's value arrives within 500 ms.
class CCmdEMMGetEepromParameter : public CEepromParameterCmd {
public:
    static constexpr const char* kClassName = "CCmdEMMGetEepromParameter";

    const char* getClassName() const override { return kClassName; }
    // "ParamName".
    void describe(SERI::ISerContext& context) override { describeName(context); }

protected:
    bool request(IModuleParameterList& list) override;
};

}  // namespace EMMCmd
