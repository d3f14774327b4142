/*
 * Creates uniquely named folders and lists their paths, which one exit handler walks to delete
 * them.
 */
#include "support/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace fuzzsupport {

namespace {

std::vector<std::string>& folders()
{
    // Never destroyed, so that the clean-up at exit can still read it.
    static auto* list = new std::vector<std::string>();
    return *list;
}

void removeFolders()
{
    for (const std::string& folder : folders()) {
        // With an error code remove_all() reports failure without throwing, so one stubborn folder
        // does not stop the removal of the rest.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

}  // namespace

std::string makeScratchFolder(const char* prefix)
{
    std::error_code error;
    const bool inMemory = std::filesystem::is_directory("/dev/shm", error);
    std::string pattern = std::string(inMemory ? "/dev/shm/" : "/tmp/") + prefix + "-XXXXXX";
    // mkdtemp() replaces the six X in place, so from here on pattern holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(removeFolders); });
    folders().push_back(pattern);
    return pattern;
}

}  // namespace fuzzsupport
