// Script command that makes a folder below the data directory.
#pragma once

#include "CMDI/ICmd.h"

#include <string>

namespace FSACmd {

// Succeeds when the folder "Path" was made.
class CCmdFSADirectoryMake : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdFSADirectoryMake";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_path;
};

}  // namespace FSACmd
