// Sets a session variable ("Name") to a value ("Value").
#pragma once

#include "CMDI/ICmd.h"

#include <string>

namespace CMDI {

class CCmdSetVariable : public ICmd {
public:
    static constexpr const char* kClassName = "CCmdSetVariable";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_name;
    double m_value{0.0};
};

}  // namespace CMDI
