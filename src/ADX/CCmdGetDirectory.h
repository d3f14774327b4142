// "DirectoryRequest": the sub-folders and entries of one folder of a storage device.
#pragma once

#include "ADX/CStorageCommand.h"

#include <string>
#include <vector>

namespace ADX {

// "Path" is the device, then the folders down to the one to list; the
// device name alone (or with one "/" or "\") lists its root. The listing
// begins with "." (the folder itself), folders before files, each in the
// catalog's own order.
class CCmdGetDirectory final : public CStorageCommand {
public:
    CCmdGetDirectory(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength);

    bool execute() override;
    std::string getName() const override { return "DirectoryRequest"; }
    std::string getReply() override;

protected:
    bool readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength) override;
    void onCatalog(const PCC::CCatalogFolderRef& root) override;

private:
    struct SDirectoryItem {
        std::string name;
        bool readOnly{false};
    };
    struct SFileItem {
        std::string name;
        std::string type;
        std::string size;
        bool readOnly{false};
    };

    std::string m_path;
    bool m_pathGiven{false};
    bool m_listed{false};
    SHostPath m_hostPath;
    std::vector<SDirectoryItem> m_directories;
    std::vector<SFileItem> m_files;
};

}  // namespace ADX
