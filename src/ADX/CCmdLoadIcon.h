// "LoadIcon": the icon the catalog keeps for one entry (property 44), as "LoadResult".
#pragma once

#include "ADX/CStorageCommand.h"

#include <string>

namespace ADX {

// "Path": device, folders (matched exactly) and the entry's name (matched
// without regard to case). The icon's bytes go out as stored.
class CCmdLoadIcon final : public CStorageCommand {
public:
    CCmdLoadIcon(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength);

    bool execute() override;
    std::string getName() const override { return "LoadIcon"; }

protected:
    bool readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength) override;
    void onCatalog(const PCC::CCatalogFolderRef& root) override;

private:
    std::string m_path;
    bool m_pathGiven{false};
    SHostPath m_hostPath;
};

}  // namespace ADX
