// The result of a host's script as the host reads it: how the script ended and the values of its variables.
#pragma once

#include "CSI/CCommandScriptInterpreter.h"
#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace CSI {

// One variable's value ("VariableValue").
class CCommandScriptInterpreter::CVariable : public SERI::IComplexType {
public:
    explicit CVariable(double value = 0.0) : m_value(value) {}

    const char* getClassName() const override { return "CVariable"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}
    double getValue() const { return m_value; }

private:
    double m_value{0.0};
};

// "Successful" ("onCmdExecuterSuccessful" or "onCmdExecuterFailed") and
// "Variable", a map from name to `CVariable`. Only written, never read, so
// its factory creates nothing.
class CCommandScriptInterpreter::CResult : public SERI::IComplexType, public SERI::IComplexTypeFactory {
public:
    CResult() = default;

    void setSuccessful(bool successful);
    void addVariable(const std::string& name, double value);

    const char* getClassName() const override { return "Result"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}
    SERI::IComplexType* create(const char* /*className*/) override { return nullptr; }

private:
    std::string m_successful;
    std::map<std::string, std::unique_ptr<CVariable>> m_variables;
};

}  // namespace CSI
