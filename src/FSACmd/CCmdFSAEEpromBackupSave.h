// Script command that saves the whole EEPROM image into a file.
#pragma once

#include "CMDI/ICmd.h"

#include <string>

namespace FSACmd {

// Succeeds when the image was read and the file "Path" written and
// committed. "Flash" is kept but changes nothing.
class CCmdFSAEEpromBackupSave : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdFSAEEpromBackupSave";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_path;
    bool m_flash{true};
};

}  // namespace FSACmd
