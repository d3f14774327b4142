// "DeleteFile": removes one entry, and its stored file, from a folder of a storage device.
#pragma once

#include "ADX/CStorageCommand.h"

namespace ADX {

// "Path": device, folders (matched exactly) and the file name (matched without regard to case).
class CCmdDeleteFile final : public CStorageCommand {
public:
    CCmdDeleteFile(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength);

    bool execute() override;
    std::string getName() const override { return "DeleteFile"; }

protected:
    bool readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength) override;
    void onCatalog(const PCC::CCatalogFolderRef& root) override;
    void onOwnAnswer(std::int32_t request, SStorageAnswer& answer) override;

private:
    static constexpr std::int32_t kRequestDelete = kFirstOwnRequest;

    std::string m_path;
    bool m_pathGiven{false};
    SHostPath m_hostPath;
};

}  // namespace ADX
