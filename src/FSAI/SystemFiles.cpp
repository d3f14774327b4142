/*
 * Keeps a process-wide list of protected entries and tests paths against it. Owners add and
 * release entries under one mutex, while a test works on a copy of the list. A plain entry is
 * compared as a file; a folder or name pattern is matched against the place in the data directory
 * to which the tested path leads.
 */
#include "FSAI/SystemFiles.h"

#include "FSAI/IAbstractFactory.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <utility>

#include <fnmatch.h>

namespace FSAI {

namespace {

// An entry stays in the list while `holders` is at least 1.
struct CProtected {
    std::string path;
    int holders{0};
};

std::mutex& registryLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<CProtected>& registry()
{
    static std::vector<CProtected> files;
    return files;
}

bool isFolder(const std::string& entry)
{
    return !entry.empty() && (entry.back() == '\\' || entry.back() == '/');
}

bool isPattern(const std::string& entry)
{
    return entry.find_first_of("*?") != std::string::npos;
}

bool startsWithIgnoringCase(const std::string& text, const std::string& start)
{
    return text.size() >= start.size() &&
           std::equal(start.begin(), start.end(), text.begin(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

// Whether the data path `place` ("/" between names) is `entry` or lies below it.
bool isCovered(const std::string& place, const std::string& entry)
{
    if (place.empty()) {
        return false;
    }
    if (isFolder(entry)) {
        // "Emulator\" becomes "Emulator", which covers "emulator/a.bin" and the folder itself, but
        // not "Emulator2/a.bin", where the character after the match is "2" and not "/".
        std::string folder = entry.substr(0, entry.size() - 1);
        std::replace(folder.begin(), folder.end(), '\\', '/');
        return startsWithIgnoringCase(place, folder) && (place.size() == folder.size() || place[folder.size()] == '/');
    }
    // The test for "/" keeps a pattern to the top level: without FNM_PATHNAME the "*" of "*.zip"
    // would also match across folders.
    return place.find('/') == std::string::npos && ::fnmatch(entry.c_str(), place.c_str(), FNM_CASEFOLD) == 0;
}

}  // namespace

void protectSystemFile(const std::string& path)
{
    const std::lock_guard<std::mutex> guard(registryLock());
    auto& files = registry();
    const auto found =
        std::find_if(files.begin(), files.end(), [&path](const CProtected& file) { return file.path == path; });
    if (found != files.end()) {
        ++found->holders;
    } else {
        files.push_back(CProtected{path, 1});
    }
}

void releaseSystemFile(const std::string& path)
{
    const std::lock_guard<std::mutex> guard(registryLock());
    auto& files = registry();
    // Paths are compared as exact strings, so a release must use the spelling of its registration;
    // an unknown path changes nothing.
    const auto found =
        std::find_if(files.begin(), files.end(), [&path](const CProtected& file) { return file.path == path; });
    if (found != files.end() && --found->holders <= 0) {
        files.erase(found);
    }
}

std::vector<std::string> getSystemFiles()
{
    const std::lock_guard<std::mutex> guard(registryLock());
    std::vector<std::string> paths;
    for (const CProtected& file : registry()) {
        paths.push_back(file.path);
    }
    return paths;
}

bool isSystemFile(const std::string& name)
{
    // A member of a container file ("config.zip|x.xml") is written into the container.
    const std::string path = name.substr(0, name.find('|'));
    IAbstractFactory* access = getFileAccessFactory();
    // Working on a copy means the mutex is not held while the file access is asked below.
    const std::vector<std::string> files = getSystemFiles();
    std::string place;
    bool placed = false;
    return std::any_of(files.begin(), files.end(), [&](const std::string& file) {
        if (isFolder(file) || isPattern(file)) {
            // The place is worked out at the first folder or pattern entry and kept for later
            // ones, so a list of plain files does without this lookup.
            if (!placed) {
                place = access != nullptr ? access->toDataPath(path) : IAbstractFactory::toPlainDataPath(path);
                placed = true;
            }
            return isCovered(place, file);
        }
        return access != nullptr ? access->isSameFile(path, file) : IAbstractFactory::isSamePath(path, file);
    });
}

}  // namespace FSAI
