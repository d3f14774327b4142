// Script command that writes one fixed-data word of the EEPROM.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>

namespace FSACmd {

// "Address" 0 to 62 (default 255: refused), "Data" the value. The words
// that hold the image's layout (version, counter records, parameter
// length) are refused with an Error line: a damaged layout would format the
// whole image at its next check.
class CCmdFSAEepromWriteFixedData : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdFSAEepromWriteFixedData";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::int32_t m_address{255};
    std::int32_t m_data{0};
};

}  // namespace FSACmd
