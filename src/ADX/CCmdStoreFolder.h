// "StoreFolder": makes a folder, with an optional icon, on the embroidery card "EBY_PC_CARD".
#pragma once

#include "ADX/CStorageCommand.h"

#include <string>

namespace ADX {

// "Path" (device, parent folders, the new folder's name) and "Bitmap" (the
// icon, at most 65535 bytes). The folder name is upper-cased; a folder of
// that name that exists already only gets the icon.
class CCmdStoreFolder final : public CStorageCommand {
public:
    CCmdStoreFolder(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength);

    bool execute() override;
    std::string getName() const override { return "StoreFolder"; }

protected:
    bool readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength) override;
    void onCatalog(const PCC::CCatalogFolderRef& root) override;
    void onOwnAnswer(std::int32_t request, SStorageAnswer& answer) override;

private:
    static constexpr std::int32_t kRequestCreate = kFirstOwnRequest;

    // Gives the folder its icon and read-only flag and completes.
    void finish(const PCC::CCatalogFolderRef& folder);

    std::string m_path;
    std::string m_bitmap;
    bool m_pathGiven{false};
    SHostPath m_hostPath;
};

}  // namespace ADX
