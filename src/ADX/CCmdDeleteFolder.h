// "DeleteFolder": removes an empty folder from the embroidery card "EBY_PC_CARD".
#pragma once

#include "ADX/CStorageCommand.h"

namespace ADX {

// "Path": "EBY_PC_CARD", folders and the folder to delete. The folders on
// the way are matched exactly, and so is the one to delete, whose name the
// host may give in any case: it is compared upper-cased with the names as
// the catalog stores them. A folder holding anything the card's catalog
// shows is refused.
class CCmdDeleteFolder final : public CStorageCommand {
public:
    CCmdDeleteFolder(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength);

    bool execute() override;
    std::string getName() const override { return "DeleteFolder"; }

protected:
    bool readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength) override;
    void onCatalog(const PCC::CCatalogFolderRef& root) override;
    void onOwnAnswer(std::int32_t request, SStorageAnswer& answer) override;
    std::int32_t missingRootCode() const override { return 23; }

private:
    static constexpr std::int32_t kRequestDelete = kFirstOwnRequest;

    std::string m_path;
    bool m_pathGiven{false};
    SHostPath m_hostPath;
};

}  // namespace ADX
