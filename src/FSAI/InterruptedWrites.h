// Removes the temporaries that writes killed before their commit leave beside the files they replace.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace FSAI {

// A replacing writer writes "<name>.tmp." and six letters or digits, then
// renames it over "<name>"; a process killed in between leaves it for good.
bool isInterruptedWrite(const std::string& name);

// Takes the name of the file a temporary was to replace ("<name>").
using ReplacedFileFilter = std::function<bool(const std::string& name)>;

// Removes every such temporary in `folder` (a system path, "" the data
// directory), in its sub-folders too with `recursive` (links are not
// followed, at most 32 levels); with a filter only those of the files it
// takes. Each removal is a Warning line on "FSAWin32", a failed one an Error
// line. Answers how many were removed. Call it only where no write can be
// under way: before the folder's owner starts working.
std::size_t removeInterruptedWrites(const std::string& folder, bool recursive, const ReplacedFileFilter& filter = {});

}  // namespace FSAI
