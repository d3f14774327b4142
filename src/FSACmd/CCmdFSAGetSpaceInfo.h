// Script command that puts the total and free bytes of the data directory's storage into session variables.
#pragma once

#include "CMDI/ICmd.h"

#include <string>

namespace FSACmd {

// "TotalSpace" and "FreeSpace" name the variables (none is set for an
// empty name). Fails only without a file access.
class CCmdFSAGetSpaceInfo : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdFSAGetSpaceInfo";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_totalSpace;
    std::string m_freeSpace;
};

}  // namespace FSACmd
