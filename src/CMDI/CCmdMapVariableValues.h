// Translates the variable "Variable1" through the value mapping "MappingName" into the variable "Variable2".
#pragma once

#include "CMDI/ICmd.h"

#include <string>

namespace CMDI {

class CCmdValueMapping;

// The mapping is looked up at the first execution and kept.
class CCmdMapVariableValues : public ICmd {
public:
    static constexpr const char* kClassName = "CCmdMapVariableValues";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_mappingName;
    std::string m_variable1;
    std::string m_variable2;
    const CCmdValueMapping* m_mapping{nullptr};
};

}  // namespace CMDI
