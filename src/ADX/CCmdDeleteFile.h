// "DeleteFile": removes one entry, and its stored file, from a folder of a storage device.
#pragma once

#include "ADX/CFileCommand.h"

namespace ADX {

// "Path": device, folders (matched exactly) and the file name (matched without regard to case).
class CCmdDeleteFile final : public CFileCommand {
public:
    CCmdDeleteFile(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength);

    std::string getName() const override { return "DeleteFile"; }

protected:
    void onEntry(const PCC::CCatalogFolderRef& folder, const PCC::CCatalogNodeRef& entry) override;
    void onOwnAnswer(std::int32_t request, SStorageAnswer& answer) override;

private:
    static constexpr std::int32_t kRequestDelete = kFirstOwnRequest;
};

}  // namespace ADX
