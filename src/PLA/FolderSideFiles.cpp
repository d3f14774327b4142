/*
 * Builds side file paths by plain text operations, without touching the file system, and picks a
 * new child's index from the indexes already in use.
 */
#include "PLA/FolderSideFiles.h"

#include "PCC/CCatalogNode.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <algorithm>
#include <limits>

namespace PLA::FolderSideFiles {

std::string makeChildPath(const std::string& folderPath, const std::string& name)
{
    return folderPath + "/" + name;
}

std::string replaceExtension(const std::string& text, const std::string& ending)
{
    const std::string::size_type dot = text.rfind('.');
    return (dot == std::string::npos ? text : text.substr(0, dot)) + ending;
}

bool isOneComponent(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

std::string makeMetaPath(const std::string& folderPath, const std::string& entryName)
{
    if (!isOneComponent(entryName)) {
        return {};
    }
    // The added "." guarantees that the last dot lies in the entry's part of the path, so a dot in
    // the folder name is never cut: folder "a.b" and entry "abc" give "a.b/.abc", then
    // "a.b/.meta".
    return replaceExtension(makeChildPath(folderPath, "." + entryName), ".meta");
}

std::int32_t nextNodeIndex(const PCC::IChildNodeFactory::Children& children)
{
    // Starting at 0 keeps the answer at 1 or more: indexes 3 and 7 give 8, while a lone -5 gives
    // 1. Gaps are not filled.
    std::int32_t largest = 0;
    for (const PCC::CCatalogNode* child : children) {
        if (child == nullptr) {
            continue;
        }
        const PARI::CParameterRef index = child->getProperty(PCC::kPropertyIndex);
        if (index && index->getValue() != nullptr) {
            largest = std::max(largest, index->getValue()->getLong());
        }
    }
    // An index read from a side file may be the largest number; the next
    // one then stays there rather than wrapping round.
    return largest == std::numeric_limits<std::int32_t>::max() ? largest : largest + 1;
}

}  // namespace PLA::FolderSideFiles
