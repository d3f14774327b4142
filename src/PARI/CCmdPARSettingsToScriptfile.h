// Script command: writes the settings of the given scopes into a script file that, run, asks their owners for them again.
#pragma once

#include "PARI/CCmdPARParametersToTextfile.h"

#include <cstdint>
#include <string>

namespace PARI {

// "Filename" and the rules of writing as `CCmdPARParametersToTextfile`;
// "AppScope" a mask of scope bits (4 embroidery, 8 sewing and machine, 16
// thread tension settings). The file is a script of one composite: for each
// parameter of the key table, in its name order, that is persisted with its
// set (attribute 1), carries a bit of the mask, has a set value and has
// an owner serving it, a `CCmdPARChangeParameter` of its name and effective
// value. Run (`CCmdFromFile`), the script asks every owner for the value it
// held when the file was written.
class CCmdPARSettingsToScriptfile : public CCmdPARParametersToTextfile {
public:
    static constexpr const char* kClassName = "CCmdPARSettingsToScriptfile";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;

    // The script as it would be written now for `scopes`.
    static std::string makeScript(std::uint32_t scopes);
    // Whether the parameter `id` is a setting saved for `scopes`: persisted
    // with its set, of a scope of the mask, and served by an owner.
    static bool isSavedSetting(std::int32_t id, std::uint32_t scopes);

protected:
    std::string makeFileContent() const override { return makeScript(m_appScope); }

private:
    std::uint32_t m_appScope{0};
};

}  // namespace PARI
