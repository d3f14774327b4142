// "LoadIcon": the icon the catalog keeps for one entry (property 44), as "LoadResult".
#pragma once

#include "ADX/CFileCommand.h"

#include <string>

namespace ADX {

// "Path": device, folders (matched exactly) and the entry's name (matched
// without regard to case). The icon's bytes go out as stored.
class CCmdLoadIcon final : public CFileCommand {
public:
    CCmdLoadIcon(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength);

    std::string getName() const override { return "LoadIcon"; }

protected:
    void onEntry(const PCC::CCatalogFolderRef& folder, const PCC::CCatalogNodeRef& entry) override;

private:
};

}  // namespace ADX
