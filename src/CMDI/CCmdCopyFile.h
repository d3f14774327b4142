// Copies the file "SourcePath" to "DestinationPath", with a backup number put in before the extension.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace CMDI {

// "BackupNr" above 0 goes before the last "." of the destination ("x.txt"
// with 2 is "x2.txt"), or at its end without one. Both files stay below the
// data directory (the file access refuses any other).
class CCmdCopyFile : public ICmd {
public:
    static constexpr const char* kClassName = "CCmdCopyFile";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

    // The destination for `backupNr`.
    static std::string makeDestination(const std::string& destination, std::int32_t backupNr);

private:
    std::string m_sourcePath;
    std::string m_destinationPath;
    std::int32_t m_backupNr{0};
};

}  // namespace CMDI
