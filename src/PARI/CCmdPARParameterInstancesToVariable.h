// Script command: puts the number of live parameter objects of an id into a session variable.
#pragma once

#include "PARI/CCmdPARBase.h"

#include <string>

namespace PARI {

class CCmdPARParameterInstancesToVariable : public CCmdPARBase {
public:
    static constexpr const char* kClassName = "CCmdPARParameterInstancesToVariable";

    CCmdPARParameterInstancesToVariable();

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_variable;
};

}  // namespace PARI
