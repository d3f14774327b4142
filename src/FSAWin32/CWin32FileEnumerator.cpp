#include "FSAWin32/CWin32FileEnumerator.h"

#include "FSAWin32/CPathResolver.h"

#include <algorithm>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>

namespace FSAWin32 {

namespace {

struct CloseDirWin32FileEnumerator {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

}  // namespace

CWin32FileEnumerator::CWin32FileEnumerator(const std::string& osFolder, const CPathResolver& resolver)
{
    if (osFolder.empty()) {
        return;
    }
    std::unique_ptr<DIR, CloseDirWin32FileEnumerator> dir(::opendir(osFolder.c_str()));
    if (!dir) {
        return;
    }
    while (const dirent* item = ::readdir(dir.get())) {
        const std::string name(item->d_name);
        const std::string path = osFolder + "/" + name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            continue;
        }
        const bool link = S_ISLNK(info.st_mode);
        if (link && (!resolver.staysInside(path) || ::stat(path.c_str(), &info) != 0)) {
            continue;
        }
        FSAI::CFileEntry entry;
        entry.flags = (S_ISDIR(info.st_mode) ? FSAI::CFileEntry::kFolder : 0U) |
                      ((info.st_mode & S_IWUSR) == 0 ? FSAI::CFileEntry::kReadOnly : 0U) |
                      (link ? FSAI::CFileEntry::kLink : 0U);
        entry.name = name;
        // Folders have no size of their own, as on the machine.
        entry.size = S_ISDIR(info.st_mode)
                         ? 0U
                         : static_cast<std::uint32_t>(static_cast<std::uint64_t>(info.st_size) & 0xFFFFFFFFU);
        m_entries.push_back(std::move(entry));
    }
    std::sort(m_entries.begin(), m_entries.end(),
              [](const FSAI::CFileEntry& a, const FSAI::CFileEntry& b) { return a.name < b.name; });
}

FSAI::CFileEntry CWin32FileEnumerator::next()
{
    if (!hasNext()) {
        return {};
    }
    return m_entries[m_next++];
}

}  // namespace FSAWin32
