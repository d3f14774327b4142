#include "FSAWin32/CFileAccessFactory.h"

#include "FSAWin32/CDataDirectoryChooser.h"
#include "FSAWin32/CFileReader.h"
#include "FSAWin32/CFileWriter.h"
#include "FSAWin32/CWin32FileEnumerator.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "os/Files.h"
#include "os/System.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace FSAWin32 {

namespace {

bool renameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without the flag: test first.
    struct stat info {};
    return ::lstat(to.c_str(), &info) != 0 && ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

CFileAccessFactory::CFileAccessFactory() : CFileAccessFactory(os::executablePath())
{
}

CFileAccessFactory::CFileAccessFactory(const std::string& programPath)
    : m_choice(CDataDirectoryChooser::decide(programPath)), m_resolver(m_choice.directory)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::FSAWin32, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::FSAWin32, TCSI::kInfo, TCSI::kDefault,
                    "data directory: " + m_resolver.getDataRoot());
    }
}

CFileAccessFactory::~CFileAccessFactory()
{
    CDataDirectoryChooser::removeWorkingCopy(m_choice.workingCopy);
}

std::string CFileAccessFactory::resolve(const std::string& path) const
{
    std::string resolved;
    return m_resolver.resolve(path, resolved) ? resolved : std::string();
}

bool CFileAccessFactory::createDirectory(const std::string& path)
{
    const std::string folder = resolve(path);
    return !folder.empty() && ::mkdir(folder.c_str(), 0777) == 0;
}

bool CFileAccessFactory::removeDirectory(const std::string& path)
{
    const std::string folder = resolve(path);
    return !folder.empty() && folder != m_resolver.getDataRoot() && ::rmdir(folder.c_str()) == 0;
}

bool CFileAccessFactory::exists(const std::string& path)
{
    const std::string target = resolve(path);
    struct stat info {};
    return !target.empty() && ::stat(target.c_str(), &info) == 0;
}

bool CFileAccessFactory::liesWithin(const std::string& path, const std::string& folder)
{
    const std::string target = resolve(path);
    const std::string root = resolve(folder);
    if (target.empty() || root.empty()) {
        return false;
    }
    std::unique_ptr<char, decltype(&std::free)> realTarget(::realpath(target.c_str(), nullptr), &std::free);
    std::unique_ptr<char, decltype(&std::free)> realRoot(::realpath(root.c_str(), nullptr), &std::free);
    if (!realTarget || !realRoot) {
        return false;
    }
    const std::string inside(realTarget.get());
    const std::string outer(realRoot.get());
    return inside.size() > outer.size() && inside.compare(0, outer.size(), outer) == 0 &&
           (outer == "/" || inside[outer.size()] == '/');
}

bool CFileAccessFactory::isSameFile(const std::string& path, const std::string& other)
{
    std::string first;
    std::string second;
    if (!m_resolver.resolve(path, first) || !m_resolver.resolve(other, second)) {
        return false;
    }
    struct stat firstInfo {};
    struct stat secondInfo {};
    if (::stat(first.c_str(), &firstInfo) == 0 && ::stat(second.c_str(), &secondInfo) == 0) {
        return firstInfo.st_dev == secondInfo.st_dev && firstInfo.st_ino == secondInfo.st_ino;
    }
    return first == second;
}

std::string CFileAccessFactory::toDataPath(const std::string& path)
{
    std::string resolved;
    if (!m_resolver.resolve(path, resolved)) {
        return {};
    }
    // The longest part that exists, with its links followed, then the rest.
    const std::string& root = m_resolver.getDataRoot();
    std::string existing = resolved;
    std::string rest;
    while (existing.size() > root.size()) {
        std::unique_ptr<char, decltype(&std::free)> real(::realpath(existing.c_str(), nullptr), &std::free);
        if (real) {
            resolved = std::string(real.get()) + rest;
            break;
        }
        const std::size_t slash = existing.rfind('/');
        if (slash == std::string::npos || slash == 0) {
            break;
        }
        rest = existing.substr(slash) + rest;
        existing.erase(slash);
    }
    const std::string prefix = root == "/" ? root : root + "/";
    if (resolved.size() <= prefix.size() || resolved.compare(0, prefix.size(), prefix) != 0) {
        return {};
    }
    return resolved.substr(prefix.size());
}

bool CFileAccessFactory::deleteFile(const std::string& path)
{
    const std::string file = resolve(path);
    return !file.empty() && ::unlink(file.c_str()) == 0;
}

bool CFileAccessFactory::renameFile(const std::string& path, const std::string& newPath)
{
    const std::string from = resolve(path);
    const std::string to = resolve(newPath);
    if (from.empty() || to.empty() || from == m_resolver.getDataRoot() || !renameWithoutReplacing(from, to)) {
        return false;
    }
    // Archives swap files by renames: a rename must survive a power loss
    // before the caller goes on (deletes the old file, say).
    const std::string toFolder = CPathResolver::folderOf(to);
    const std::string fromFolder = CPathResolver::folderOf(from);
    bool synced = os::fsyncDirectory(toFolder);
    if (fromFolder != toFolder) {
        synced = os::fsyncDirectory(fromFolder) && synced;
    }
    if (!synced && TCSI::isTraceLevelEnabled(TCSI::Channel::FSAWin32, TCSI::kError)) {
        TCSI::trace(TCSI::Channel::FSAWin32, TCSI::kError, TCSI::kDefault,
                    "renameFile: the rename of " + path + " to " + newPath +
                        " may not be on the disk yet: " + std::strerror(errno));
    }
    return true;
}

std::uint64_t CFileAccessFactory::getFreeSpace(const std::string& /*path*/)
{
    struct statvfs info {};
    if (::statvfs(m_resolver.getDataRoot().c_str(), &info) != 0) {
        return 0;
    }
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

std::uint64_t CFileAccessFactory::getTotalSpace(const std::string& /*path*/)
{
    struct statvfs info {};
    if (::statvfs(m_resolver.getDataRoot().c_str(), &info) != 0) {
        return 0;
    }
    return static_cast<std::uint64_t>(info.f_blocks) * info.f_frsize;
}

FSAI::CFileEnumeratorRef CFileAccessFactory::createFileEnumerator(const std::string& folder)
{
    return FSAI::CFileEnumeratorRef(new CWin32FileEnumerator(resolve(folder), m_resolver));
}

FSAI::IReader* CFileAccessFactory::createReader(const std::string& path)
{
    return new CFileReader(resolve(path));
}

FSAI::IWriter* CFileAccessFactory::createWriter(const std::string& path, bool truncate)
{
    return new CFileWriter(resolve(path), truncate);
}

}  // namespace FSAWin32
