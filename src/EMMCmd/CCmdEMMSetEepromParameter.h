// Script command: asks the module to store a value for one of its parameters.
#pragma once

#include "EMMCmd/CEepromParameterCmd.h"

#include <cstdint>

namespace EMMCmd {

// Succeeds when the parameter's new value arrives within 500 ms.
class CCmdEMMSetEepromParameter : public CEepromParameterCmd {
public:
    static constexpr const char* kClassName = "CCmdEMMSetEepromParameter";

    const char* getClassName() const override { return kClassName; }
    // "ParamName", "ParamValue".
    void describe(SERI::ISerContext& context) override;

protected:
    bool request(IModuleParameterList& list) override;

private:
    std::int32_t m_paramValue{0};
};

}  // namespace EMMCmd
