/*
 * Creates a uniquely named folder, holds its path as the only state, and deletes the whole tree in
 * the destructor. An empty path marks a folder that could not be made. The destructor then leaves
 * the disk alone.
 */
#include "support/CTempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace testsupport {

CTempFolder::CTempFolder() : CTempFolder("/tmp")
{
}

CTempFolder::CTempFolder(const std::string& base)
{
    std::string name = base + "/vxk-test-XXXXXX";
    // Overwrites the six X in the buffer of `name` and returns a pointer into it, so `name` must
    // live until the path is copied.
    const char* made = ::mkdtemp(name.data());
    m_path = made != nullptr ? made : "";
}

std::string CTempFolder::memoryBase()
{
    std::error_code error;
    return std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : "/tmp";
}

CTempFolder::~CTempFolder()
{
    if (m_path.empty()) {
        return;
    }
    std::error_code ignored;
    for (auto it = std::filesystem::recursive_directory_iterator(m_path, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // Adding rights before the iterator steps on lets it descend into a locked folder. Links
        // are skipped because the change would reach their target, possibly outside this tree.
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
    }
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::set<std::string> CTempFolder::entries() const
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path)) {
        names.insert(std::filesystem::relative(entry.path(), m_path).string());
    }
    return names;
}

}  // namespace testsupport
