/*
 * Finds leftover temporaries by the shape of their names and deletes them through the installed
 * file access. The walk starts at depth 0; each folder is listed to its end, then its stale files
 * are deleted, then its sub-folders are walked in the same way. The counts of the deeper calls add
 * up to the answer, which is 0 when no file access is installed.
 */
#include "FSAI/InterruptedWrites.h"

#include "FSAI/IAbstractFactory.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace FSAI {

namespace {

constexpr const char* kMarker = ".tmp.";
constexpr std::size_t kSuffixLength = 6;
constexpr int kMaxDepth = 32;

std::string join(const std::string& folder, const std::string& name)
{
    // An empty folder is the data directory, so its entries get no leading "\"; "Logs" and "a.txt"
    // give "Logs\a.txt".
    return folder.empty() ? name : folder + "\\" + name;
}

std::size_t sweep(IAbstractFactory& access, const std::string& folder, bool recursive, const ReplacedFileFilter& filter,
                  int depth)
{
    std::vector<std::string> stale;
    std::vector<std::string> folders;
    const CFileEnumeratorRef entries = access.createFileEnumerator(folder);
    while (entries.get() != nullptr && entries->hasNext()) {
        const CFileEntry entry = entries->next();
        if (entry.name == "." || entry.name == "..") {
            continue;
        }
        if (entry.isFolder()) {
            if (recursive && !entry.isLink()) {
                folders.push_back(join(folder, entry.name));
            }
            continue;
        }
        // The name test must come before the filter: it proves that the name is longer than the 11
        // characters cut off here. "a.xml.tmp.Ab12Cd" has 16, so the filter sees the first 5,
        // "a.xml".
        if (!entry.isLink() && isInterruptedWrite(entry.name) &&
            (!filter || filter(entry.name.substr(0, entry.name.size() - 5 - kSuffixLength)))) {
            stale.push_back(join(folder, entry.name));
        }
    }
    std::size_t removed = 0;
    for (const std::string& path : stale) {
        if (access.deleteFile(path)) {
            ++removed;
            TCSI::trace(TCSI::Channel::FSAWin32, TCSI::kWarning, TCSI::kDefault,
                        "removed " + path + ", left by a write that was interrupted");
        } else {
            TCSI::trace(TCSI::Channel::FSAWin32, TCSI::kError, TCSI::kDefault,
                        "could not remove " + path + ", left by a write that was interrupted");
        }
    }
    // At depth 32 the folder's own files have already been dealt with; just its sub-folders are
    // left out.
    if (depth >= kMaxDepth) {
        if (!folders.empty()) {
            TCSI::trace(TCSI::Channel::FSAWin32, TCSI::kError, TCSI::kDefault,
                        "the search for interrupted writes stops at " + folder + ": too deep");
        }
        return removed;
    }
    for (const std::string& below : folders) {
        removed += sweep(access, below, recursive, filter, depth + 1);
    }
    return removed;
}

}  // namespace

bool isInterruptedWrite(const std::string& name)
{
    const std::size_t marker = name.rfind(kMarker);
    // The last marker counts, and it needs a name before it: "a.xml.tmp.Ab12Cd" has its marker at
    // 5 and 5 + 5 + 6 = 16 characters.
    if (marker == std::string::npos || marker == 0 || name.size() != marker + 5 + kSuffixLength) {
        return false;
    }
    // The cast matters because `isalnum` is undefined for negative `char` values.
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(marker + 5), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::size_t removeInterruptedWrites(const std::string& folder, bool recursive, const ReplacedFileFilter& filter)
{
    IAbstractFactory* access = getFileAccessFactory();
    return access != nullptr ? sweep(*access, folder, recursive, filter, 0) : 0;
}

}  // namespace FSAI
