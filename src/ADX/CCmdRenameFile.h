// "RenameFile": gives one entry of a storage device's folder a new name.
#pragma once

#include "ADX/CStorageCommand.h"

namespace ADX {

// "SourcePath" (device, folders, file name) and "DestinationName" (one
// name). The folder path goes through `adjustPath`; the file is matched
// without regard to case; the new name is the destination upper-cased. A
// destination that names another entry of the folder, in any case, is
// refused (14): the folder devices would overwrite it.
class CCmdRenameFile final : public CStorageCommand {
public:
    CCmdRenameFile(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength);

    bool execute() override;
    std::string getName() const override { return "RenameFile"; }

protected:
    bool readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength) override;
    void onCatalog(const PCC::CCatalogFolderRef& root) override;
    void onOwnAnswer(std::int32_t request, SStorageAnswer& answer) override;
    std::int32_t catalogErrorCode() const override { return 15; }
    std::int32_t missingRootCode() const override { return 23; }

private:
    static constexpr std::int32_t kRequestChange = kFirstOwnRequest;

    std::string m_sourcePath;
    std::string m_destination;
    bool m_sourceGiven{false};
    SHostPath m_hostPath;
};

}  // namespace ADX
