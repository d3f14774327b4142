// A named table of key/value pairs that "CCmdMapVariableValues" of the same session translates variables with.
#pragma once

#include "CMDI/ICmd.h"
#include "CMDI/ICmdContext.h"

#include <cstdint>
#include <map>
#include <string>

namespace CMDI {

// The pairs follow the described attributes inside the command's element:
// "Size", then "Key" and "Value" per pair. Executing the command makes its
// table visible under "Name"; cancelling it hides it again.
class CCmdValueMapping : public ICmd {
public:
    static constexpr const char* kClassName = "CCmdValueMapping";

    // Mapping name → the command that registered it; one per session.
    class CValueMappingContext : public ICmdContext {
    public:
        void enter(const std::string& name, CCmdValueMapping* mapping) { m_mappings[name] = mapping; }
        void remove(const std::string& name, const CCmdValueMapping* mapping);
        CCmdValueMapping* find(const std::string& name) const;

    private:
        std::map<std::string, CCmdValueMapping*> m_mappings;
    };

    CCmdValueMapping() = default;
    ~CCmdValueMapping() override;

    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

    // The exact key's value; false when the table has no such key.
    bool map(double key, double& value) const;
    const std::map<double, double>& getTable() const { return m_table; }

protected:
    void onCancel() override;

private:
    std::string m_name;
    std::int32_t m_type{0};
    std::map<double, double> m_table;
};

}  // namespace CMDI
