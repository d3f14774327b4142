// Script command that formats the EEPROM image.
#pragma once

#include "CMDI/ICmd.h"

namespace FSACmd {

// Succeeds when an EEPROM device is registered and formatting succeeded.
class CCmdFSAFormatEeprom : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdFSAFormatEeprom";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
};

}  // namespace FSACmd
