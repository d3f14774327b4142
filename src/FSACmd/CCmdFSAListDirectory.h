// Script command that lists a folder on the trace channel "FSACmd": one Info line per entry.
#pragma once

#include "CMDI/ICmd.h"

#include <string>

namespace FSACmd {

// "Path" below the data directory ("" the data directory itself). Each
// entry is a line of its name, " (Folder)" for a folder, " " and its size.
// Fails without a file access or when the folder cannot be listed.
class CCmdFSAListDirectory : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdFSAListDirectory";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_path;
};

}  // namespace FSACmd
