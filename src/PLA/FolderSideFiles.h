// Names of a folder-based device's side files and the next free node index of a folder's children.
#pragma once

#include "PCC/IChildNodeFactory.h"

#include <cstdint>
#include <string>

namespace PLA {

// A folder-based device keeps an entry's properties in a side file next to
// it: the entry's name with a leading "." and its last extension replaced by
// ".meta" ("Personal/personal1.usd" -> "Personal/.personal1.meta"). An entry
// whose name has no "." ("abc") shares the side file ".meta" of its folder
// with every other such entry. A folder's own properties lie in its
// ".folder.meta".
namespace FolderSideFiles {

inline constexpr const char* kFolderMetaName = ".folder.meta";

// `folderPath`, "/" and `name`.
std::string makeChildPath(const std::string& folderPath, const std::string& name);
// `text` up to (not including) its last "." followed by `ending`; the whole
// text followed by `ending` when it has no ".".
std::string replaceExtension(const std::string& text, const std::string& ending);
// Whether `name` names one thing in its folder: not empty, no "/" or "\",
// not "." or "..".
bool isOneComponent(const std::string& name);
// The side file of the entry `entryName` in `folderPath`; empty when the name
// is not one component (it would address a file outside the folder).
std::string makeMetaPath(const std::string& folderPath, const std::string& entryName);
// The largest `VXK_CATALOG_NODE_INDEX` among `children` plus 1; 1 when no
// child has one.
std::int32_t nextNodeIndex(const PCC::IChildNodeFactory::Children& children);

}  // namespace FolderSideFiles

}  // namespace PLA
