// Script command that writes a file from a list of byte values.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace FSACmd {

// The low byte of every value of "Data", in order, into "Path"; with
// "Truncate" (default) the file gets just these bytes, without it they
// overwrite the start of an existing file and the rest stays. "Flash" is
// kept but changes nothing. Succeeds when every byte reached the file.
class CCmdFSAWriteFile : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdFSAWriteFile";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_path;
    bool m_flash{true};
    std::vector<std::uint32_t> m_data;
    bool m_truncate{true};
};

}  // namespace FSACmd
