// Script command: stores the encoder size of the main shaft in a session variable.
#pragma once

#include "CMDI/ICmd.h"

#include <string>

namespace UMSI {

// Fails while no encoder size is known.
class CCmdUMSResolutionToVariable : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdUMSResolutionToVariable";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_variable;
};

}  // namespace UMSI
