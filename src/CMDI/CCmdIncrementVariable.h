// Adds "Value" to the existing session variable "Name".
#pragma once

#include "CMDI/ICmd.h"

#include <string>

namespace CMDI {

class CCmdIncrementVariable : public ICmd {
public:
    static constexpr const char* kClassName = "CCmdIncrementVariable";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_name;
    double m_value{0.0};
};

}  // namespace CMDI
