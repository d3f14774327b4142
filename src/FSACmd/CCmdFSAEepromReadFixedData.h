// Script command that reads one fixed-data word of the EEPROM into a session variable.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace FSACmd {

// "Address" 0 to 62 (default 255: refused); the value goes to the
// variable named by "Variable". Fails when the device refuses the word.
class CCmdFSAEepromReadFixedData : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdFSAEepromReadFixedData";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::int32_t m_address{255};
    std::string m_variable;
};

}  // namespace FSACmd
