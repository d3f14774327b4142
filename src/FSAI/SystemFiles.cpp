#include "FSAI/SystemFiles.h"

#include "FSAI/IAbstractFactory.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace FSAI {

namespace {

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

bool isSystemFile(const std::string& path)
{
    IAbstractFactory* access = getFileAccessFactory();
    const std::vector<std::string> files = getSystemFiles();
    return std::any_of(files.begin(), files.end(), [&](const std::string& file) {
        return access != nullptr ? access->isSameFile(path, file) : IAbstractFactory::isSamePath(path, file);
    });
}

}  // namespace FSAI
