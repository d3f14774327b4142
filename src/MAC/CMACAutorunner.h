// The autorun file "PC_CARD\AppData\autorun.xml": a first mode and a script for the start-up.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace CMDI {
class CCmdExecuterSet;
}

namespace MAC {

// "autorunner", object id 1: "MainMode", "SubMode" and "Script", by name.
// Lives for one check of the start-up mode investigation.
class CMACAutorunner : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "autorunner";
    static constexpr const char* kFileName = "PC_CARD\\AppData\\autorun.xml";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    using SERI::IComplexType::read;
    // False when the file is missing or cannot be read.
    bool read();
    // The named modes; an empty SubMode is "Idle". Names not in the tables
    // are reported on "MAC"; true only when both were found.
    bool getModes(std::int32_t& runMode, std::int32_t& subMode) const;
    // Loads and starts the script in an executer kept by `keeper`, without
    // waiting; false when there is none or it does not load.
    bool runScript(CMDI::CCmdExecuterSet& keeper) const;

    void setMainMode(const std::string& text) { m_mainMode = text; }
    void setSubMode(const std::string& text) { m_subMode = text; }
    void setScript(const std::string& text) { m_script = text; }

private:
    std::string m_mainMode;
    std::string m_subMode;
    std::string m_script;
};

}  // namespace MAC
