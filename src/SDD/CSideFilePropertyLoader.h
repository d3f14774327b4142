// Adds the side files of a stored design to its properties: the preview picture (44) and the ".inf" data (79).
#pragma once

#include <string>

namespace FSAI {
class IAbstractFactory;
}

namespace PARI {
class IParameterSet;
}

namespace SDD {

class CFolderListing;

// A one-shot object: the construction does the work. For "Motif.exp" in
// folder F the preview is the first of "F\Motif.bmp", ".png", ".gif" that
// exists, stored as its three letters followed by its bytes; the ".inf" data
// is "F\Motif.inf", only for ".exp". A property the set has already is not
// read again; a missing or empty side file adds nothing. With a listing of
// the folder, side files that are not listed are not looked for at all.
class CSideFilePropertyLoader {
public:
    CSideFilePropertyLoader(const std::string& fileName, const std::string& folderPath, PARI::IParameterSet* properties,
                            FSAI::IAbstractFactory* access, const CFolderListing* listing = nullptr);

    bool isDone() const { return m_done; }

private:
    // The path of `base` + "." + `extension` in the folder, or empty when the
    // listing shows that it is missing.
    std::string sideFilePath(const std::string& base, const std::string& extension) const;

    std::string m_folderPath;
    const CFolderListing* m_listing{nullptr};
    bool m_done{false};
};

}  // namespace SDD
