// Script command that writes a saved EEPROM image back into the EEPROM.
#pragma once

#include "CMDI/ICmd.h"

#include <string>

namespace FSACmd {

// Only a file the device takes as a whole image of its own (size, header,
// layout, a counter record that verifies) is written; any other fails with
// an Error line and the image stays. "Flash" is kept but changes nothing.
class CCmdFSAEEpromBackupRestore : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdFSAEEpromBackupRestore";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_path;
    bool m_flash{true};
};

}  // namespace FSACmd
