// The common part of the parameter script commands: the parameter name, its id and layer, and how the name is written.
#pragma once

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PARI/EParamLayer.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace TCSI {
class COutsideDoor;
}

namespace PARI {

class CCmdPARBase : public CMDI::ICmd {
public:
    // Reads the attributes, then resolves the name as the command's
    // `EResolve` says.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    // Writes the name as the command's `EWriteName` says.
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;

    std::int32_t getParamId() const { return m_id; }
    EParamLayer getLayer() const { return m_layer; }

    // The door of parameter values scripts give: "Script parameter change"
    // on "PARI".
    static TCSI::COutsideDoor& getScriptDoor();

protected:
    // How `read` resolves the name into the id.
    enum class EResolve : std::uint8_t {
        kNone,      // not at all (the command does it itself)
        kSilent,    // `CParamInfo::getId`
        kReported,  // the same, with "Invalid ParamName: " for a name that is no key name
        kLayered,   // `parseParameterName`: "NAME" or "NAME::LAYER"
    };
    // How `write` writes the name.
    enum class EWriteName : std::uint8_t {
        kAsRead,            // as it stands
        kKeyName,           // the key name of the id; the example name while unresolved
        kKeyNameWithValue,  // the same, and while unresolved the example value 900 too
        kIdName,            // the key name of the id, "UNDEF" while unresolved
    };
    // The name and value written by a command that was never resolved.
    static constexpr const char* kExampleName = "VXK_ACTUAL_MAX_SPEED";
    static constexpr std::int32_t kExampleValue = 900;

    CCmdPARBase(EResolve resolve, EWriteName writeName);

    // "ParamName" (or `name`), the text attribute of the parameter's name.
    void describeParamName(SERI::ISerContext& context, const char* name = "ParamName");
    // "ParamValue" (or `name`), a variant that may be absent.
    static void describeVariant(SERI::ISerContext& context, const char* name, CVariantRef& slot);
    void resolveName();
    bool isResolved() const { return m_id >= 0; }

    // "<text><name>" at Error level, then the failure report.
    void failWithName(const std::string& text);
    // Values a script gives parameters pass the door of outside parameter
    // values ("Script parameter change" on "PARI"): each answers the value
    // (or parameter) made into the id's type, or null after the door's line,
    // and the command then fails without a line of its own.
    CVariantRef admitValue(const CVariant* value) const;
    CVariantRef admitNumber(double number) const;
    CParameterRef admitParameter(const CParameter& parameter) const;
    // The session's variables; null without a session or (unless `create`) without variables.
    CMDI::CCmdSession::CVariableContext* getVariables(bool create) const;

    std::string m_paramName;
    std::int32_t m_id{-1};
    EParamLayer m_layer{kLayerTemp};
    // The "ParamValue" of the commands that have one.
    CVariantRef m_paramValue;

private:
    EResolve m_resolve;
    EWriteName m_writeName;
};

}  // namespace PARI
