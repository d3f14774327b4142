// "FileExist": whether a user design of a given name exists; always answered with "FileExistResult".
#pragma once

#include "ADX/CStorageCommand.h"

namespace ADX {

// "Path" (device, folders and file name) or "FileName"; the file name of
// "Path" wins. Only the device "EmbroideryUserDesigns" can find a file (an
// entry of its catalog in the path's folder, the name's case ignored);
// every failure answers "FileFound" "false".
class CCmdFileExist final : public CStorageCommand {
public:
    CCmdFileExist(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength);

    bool execute() override;
    std::string getName() const override { return "FileExist"; }
    std::string getReply() override;

protected:
    bool readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength) override;
    void onCatalog(const PCC::CCatalogFolderRef& root) override;

private:
    std::string m_path;
    std::string m_fileName;
    bool m_given{false};
    bool m_found{false};
    SHostPath m_hostPath;
};

}  // namespace ADX
