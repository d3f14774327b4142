#include "FSAWin32/CDataDirectoryChooser.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FSAWin32 {

namespace {

struct CloseDir {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

constexpr std::size_t kMaxProgramNameLength = 99;
// A listing of the read-only folder is tried this many times more before
// the copy is given up.
constexpr int kListingRetries = 10;
constexpr const char* kDefaultSharedDataFolders = "/usr/local/share:/usr/share";
constexpr const char* kDefaultTemporaryFolder = "/tmp";

bool isDirectory(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void traceLine(std::int32_t level, const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::FSAWin32, level)) {
        TCSI::trace(TCSI::Channel::FSAWin32, level, TCSI::kDefault, text);
    }
}

bool writeAll(int fd, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t done = ::write(fd, bytes, size);
        if (done < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

}  // namespace

std::string CDataDirectoryChooser::choose(const std::string& programPath)
{
    if (programPath.empty()) {
        // The program's place is unknown: the start directory stays.
        return currentDirectory();
    }
    const std::size_t slash = programPath.rfind('/');
    const std::string programDirectory = slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1);
    std::string programName = slash == std::string::npos ? programPath : programPath.substr(slash + 1);
    if (const std::size_t dot = programName.rfind('.'); dot != std::string::npos && dot > 0) {
        programName.erase(dot);
    }
    if (programName.size() > kMaxProgramNameLength) {
        programName.erase(kMaxProgramNameLength);
    }

    const std::string dataFolder = programDirectory + kDataFolderName;
    // Whether this succeeds is seen from the current directory at the end.
    (void)::chdir(dataFolder.c_str());

    struct stat info {};
    if (::stat(dataFolder.c_str(), &info) != 0) {
        // No write test here: the shared folder is used as it is.
        if (const std::string shared = findSharedDataFolder(programName); !shared.empty()) {
            (void)::chdir(shared.c_str());
        }
        return currentDirectory();
    }

    if (!passesWriteTest(dataFolder) && S_ISDIR(info.st_mode)) {
        const std::string copy = copyToTemporaryFolder(dataFolder, programName);
        if (!copy.empty() && ::chdir(copy.c_str()) == 0) {
            traceLine(TCSI::kWarning,
                      "the data directory " + dataFolder + " is read-only; working on a copy in " + copy);
        }
    }
    return currentDirectory();
}

std::string CDataDirectoryChooser::findSharedDataFolder(const std::string& programName)
{
    if (programName.empty()) {
        return {};
    }
    const char* configured = std::getenv("XDG_DATA_DIRS");
    const std::string folders = configured != nullptr && *configured != '\0' ? configured : kDefaultSharedDataFolders;
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) {
            end = folders.size();
        }
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty() && folder.front() == '/') {
            const std::string candidate = folder + (folder.back() == '/' ? "" : "/") + programName;
            if (isDirectory(candidate)) {
                return candidate;
            }
        }
        start = end + 1;
    }
    return {};
}

bool CDataDirectoryChooser::passesWriteTest(const std::string& dataFolder)
{
    // The test file is removed again; an empty one left by an earlier
    // version of the program goes too, a file with content is someone's and stays.
    const std::string testFile = dataFolder + "/" + kWriteTestFileName;
    int fd = ::open(testFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(testFile.c_str());
        return true;
    }
    if (errno != EEXIST) {
        return false;
    }
    fd = ::open(testFile.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    const bool emptyFile = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0;
    ::close(fd);
    if (emptyFile) {
        ::unlink(testFile.c_str());
    }
    return true;
}

std::string CDataDirectoryChooser::copyToTemporaryFolder(const std::string& dataFolder, const std::string& programName)
{
    const char* configured = std::getenv("TMPDIR");
    const std::string temporary = configured != nullptr && configured[0] == '/' ? configured : kDefaultTemporaryFolder;
    // A private folder of our own: the shared temporary folder is writable by
    // everyone, so files are never placed there directly.
    std::string pattern = temporary + "/" + (programName.empty() ? std::string("vxk") : programName) + "-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        traceLine(TCSI::kError, "no private copy of the read-only data directory could be made in " + temporary);
        return {};
    }
    const std::string copy(name.data());

    DIR* listing = nullptr;
    for (int attempt = 0; attempt <= kListingRetries && listing == nullptr; ++attempt) {
        listing = ::opendir(dataFolder.c_str());
    }
    if (listing == nullptr) {
        return copy;
    }
    std::unique_ptr<DIR, CloseDir> dir(listing);
    while (const dirent* item = ::readdir(dir.get())) {
        const std::string entry(item->d_name);
        const std::string from = dataFolder + "/" + entry;
        struct stat info {};
        // Only the top level's plain files; folders and links stay behind.
        if (::lstat(from.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            continue;
        }
        if (!copyFile(from, copy + "/" + entry, (info.st_mode & 07777) | S_IWUSR)) {
            traceLine(TCSI::kError, "could not copy " + from + " into " + copy);
        }
    }
    return copy;
}

bool CDataDirectoryChooser::copyFile(const std::string& from, const std::string& to, unsigned int mode)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0) {
        return false;
    }
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool copied = out >= 0;
    char buffer[8192];
    while (copied) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            copied = got == 0;
            break;
        }
        copied = writeAll(out, buffer, static_cast<std::size_t>(got));
    }
    if (out >= 0) {
        copied = ::fchmod(out, static_cast<mode_t>(mode)) == 0 && copied;
        copied = ::close(out) == 0 && copied;
    }
    ::close(in);
    return copied;
}

std::string CDataDirectoryChooser::currentDirectory()
{
    std::unique_ptr<char, decltype(&std::free)> here(::getcwd(nullptr, 0), &std::free);
    if (!here) {
        return {};
    }
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(here.get(), nullptr), &std::free);
    return real ? std::string(real.get()) : std::string(here.get());
}

}  // namespace FSAWin32
