// After a sewing-data file (".USD") was stored: opens it again and hands it to the sewing controller as the new combination.
#pragma once

#include "ADX/CStorageCommand.h"
#include "SWCI/CMsgSWCLoadNewCombination.h"

#include <memory>
#include <string>

namespace ADX {

// Not a host command: it answers nobody and outlives the "StoreFile" that
// started it, held only by its storage requests. It looks the device up,
// walks the folder path with exact names (an empty path: the device's
// root), opens a reader on the entry named exactly with the file
// name and sends it; any dead end ends it silently, except a device that is
// not found (an Error line).
class CDesignLoader final : public CStorageCommand,
                            public SWCI::CMsgSWCLoadNewCombination::CMsgSWCLoadNewCombinationSender {
public:
    // Starts a loader; it lives until its last storage answer.
    static void start(const std::string& deviceName, const std::string& folderPath, const std::string& fileName);

    CDesignLoader(std::string deviceName, std::string folderPath, std::string fileName);

    bool execute() override;
    std::string getName() const override { return "DesignLoader"; }
    void notifyDone(std::int32_t code) override;

protected:
    void onCatalog(const PCC::CCatalogFolderRef& root) override;
    void onOwnAnswer(std::int32_t request, SStorageAnswer& answer) override;

private:
    static constexpr std::int32_t kRequestReader = kFirstOwnRequest;

    std::string m_deviceName;
    std::string m_folderPath;
    std::string m_fileName;
};

}  // namespace ADX
