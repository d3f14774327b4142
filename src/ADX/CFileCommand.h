// A data-exchange command on one catalog entry named by its "Path": the path is read and checked, the device looked up, its catalog walked to the entry.
#pragma once

#include "ADX/CStorageCommand.h"

#include <string>

namespace ADX {

// "Path": device, folders (matched exactly) and the entry's name (matched
// without regard to case). A missing folder or a bad name ends the command
// with 17, a missing entry with 16; otherwise `onEntry` goes on.
class CFileCommand : public CStorageCommand {
public:
    bool execute() override;

protected:
    static constexpr std::int32_t kFileMissing = 16;
    static constexpr std::int32_t kFolderMissing = 17;

    bool readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength) override;
    void onCatalog(const PCC::CCatalogFolderRef& root) final;
    // The entry found in `folder`.
    virtual void onEntry(const PCC::CCatalogFolderRef& folder, const PCC::CCatalogNodeRef& entry) = 0;

private:
    std::string m_path;
    bool m_pathGiven{false};
    SHostPath m_hostPath;
};

}  // namespace ADX
