// Script command: turns a sub-mode name into its id and stores it in a session variable.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace SYMI {

// Attributes "SubMode" (a sub-mode name) and "Id" (the name of the variable
// that receives the id, -1 when the name is none). The command succeeds when
// the name was found.
class CCmdSYMGetSubModeStringToId {
public:
    static constexpr const char* kClassName = "CCmdSYMGetSubModeStringToId";

    // The variables of the session the command runs in.
    class IVariableContext {
    public:
        virtual ~IVariableContext() = default;
        virtual void setVariable(const std::string& name, std::int32_t value) = 0;
    };

    void setSubMode(std::string subMode) { m_subMode = std::move(subMode); }
    void setId(std::string variableName) { m_id = std::move(variableName); }
    const std::string& getSubMode() const { return m_subMode; }
    const std::string& getId() const { return m_id; }

    // Fails without a context; otherwise stores the id found and succeeds
    // when it is 0 or more.
    bool execute(IVariableContext* context) const;

    // The id of `subMode` (exact comparison); -1, traced at Error on "SYMI",
    // when there is none.
    static std::int32_t lookUp(std::string_view subMode);

private:
    std::string m_subMode;
    std::string m_id;
};

}  // namespace SYMI
