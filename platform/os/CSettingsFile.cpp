/*
 * Keeps an in-memory settings tree in step with one file that threads and processes share. A
 * caller takes a `CLock`, then calls `refresh`, which reloads the tree unless the path still names
 * the unchanged file held open in `m_heldFd`, and may then call `save`. `holdFile` and
 * `forgetFile` set or drop the identity that the next `refresh` compares with.
 */
#include "os/CSettingsFile.h"

#include "os/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A settings file of this size is no settings file; it is not read into memory.
constexpr off_t kMaxFileBytes = 64 * 1024 * 1024;
// Bounds the search for a free name: `.damaged`, then `.damaged.1` up to `.damaged.99`.
constexpr int kMaxDamagedCopies = 100;
constexpr mode_t kFileMode = 0600;

// One lock for every settings file of the process: threads are kept apart here, processes by flock.
std::recursive_mutex& processMutex()
{
    // Recursive, because a thread that holds a `CLock` may take another one; a plain mutex would
    // block it on itself.
    static std::recursive_mutex mutex;
    return mutex;
}

std::string errorText(int error)
{
    return std::strerror(error);
}

std::int64_t mtimeNs(const struct stat& info)
{
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

// Appends to `text` until end of file. On failure `errno` tells the caller why, with EFBIG for a
// file over the limit; exactly 64 MiB still passes.
bool readWhole(int fd, std::string& text)
{
    char buf[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buf, sizeof buf);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            return true;
        }
        if (text.size() + static_cast<std::size_t>(got) > static_cast<std::size_t>(kMaxFileBytes)) {
            errno = EFBIG;
            return false;
        }
        text.append(buf, static_cast<std::size_t>(got));
    }
}

}  // namespace

namespace os {

CSettingsFile::CLock::CLock(CSettingsFile& file, bool forWriting) : m_file(file), m_guard(processMutex())
{
    // Only the outermost holder goes on to the flock. The count is raised even when a later step
    // fails, since the destructor lowers it in either case; the mutex guards it.
    if (m_file.m_lockDepth++ > 0) {
        return;
    }
    const std::filesystem::path folder = std::filesystem::path(m_file.m_path).parent_path();
    if (forWriting && !folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            m_file.report("cannot be written: its folder cannot be made (" + error.message() + ")");
            return;
        }
    }
    struct stat lockInfo {};
    if (m_file.m_lockFd >= 0 && ::fstat(m_file.m_lockFd, &lockInfo) == 0 && lockInfo.st_nlink == 0) {
        // The folder was removed under us; a lock on the old file would exclude nobody.
        ::close(m_file.m_lockFd);
        m_file.m_lockFd = -1;
    }
    // The lock has a file of its own, because `keepDamagedFile` renames the settings file and a
    // lock on that would move away with it.
    if (m_file.m_lockFd < 0) {
        // A missing folder means there is no file to read yet; a read then goes on unlocked.
        m_file.m_lockFd = ::open((m_file.m_path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kFileMode);
    }
    if (m_file.m_lockFd < 0) {
        if (forWriting) {
            m_file.report("cannot be locked (" + errorText(errno) + ")");
        }
        return;
    }
    // Readers take the exclusive lock too, since a refresh can rename a damaged file. A signal can
    // end the wait with EINTR, which only starts it again.
    while (::flock(m_file.m_lockFd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            m_file.report("cannot be locked (" + errorText(errno) + ")");
            return;
        }
    }
    m_flocked = true;
}

CSettingsFile::CLock::~CLock()
{
    if (m_flocked) {
        ::flock(m_file.m_lockFd, LOCK_UN);
    }
    --m_file.m_lockDepth;
}

bool CSettingsFile::CLock::mayWrite() const
{
    return m_flocked || m_file.m_lockDepth > 1;
}

CSettingsFile::CSettingsFile(std::string path) : m_path(std::move(path))
{
}

CSettingsFile::~CSettingsFile()
{
    forgetFile();
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
    }
}

void CSettingsFile::refresh(SettingsTree& tree)
{
    struct stat info {};
    if (::stat(m_path.c_str(), &info) != 0) {
        const int error = errno;
        forgetFile();
        tree.clear();
        // No file (or no folder for it) is an empty store, not a problem.
        m_writable = error == ENOENT || error == ENOTDIR;
        if (!m_writable) {
            report("cannot be read (" + errorText(error) + "); settings stay empty and unchanged");
        }
        return;
    }
    // Inode numbers are unique only within a device, so both are compared; size and time catch a
    // change made in place.
    if (m_heldFd >= 0 && info.st_dev == m_heldDev && info.st_ino == m_heldIno && info.st_size == m_heldSize &&
        mtimeNs(info) == m_heldMtimeNs) {
        return;
    }
    forgetFile();
    tree.clear();

    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    std::string text;
    // Decoded apart from `tree`, so a file that fails halfway leaves the caller's tree empty.
    SettingsTree read;
    std::string why;
    if (fd >= 0 && readWhole(fd, text)) {
        if (decodeSettings(text, read, why)) {
            tree = std::move(read);
            holdFile(fd);
            m_writable = true;
            m_lastProblem.clear();
            return;
        }
    } else if (errno == EFBIG) {
        // A filled `why` sends this case down the damaged path below; an unreadable file leaves it
        // empty and is not renamed.
        why = "larger than a settings file can be";
    } else {
        const int error = errno;
        m_writable = false;
        report("cannot be read (" + errorText(error) + "); settings stay empty and unchanged");
    }
    if (fd >= 0) {
        ::close(fd);
    }
    if (why.empty()) {
        return;
    }
    std::string keptAs;
    m_writable = keepDamagedFile(keptAs);
    if (m_writable) {
        report("is damaged (" + why + "); kept as " + keptAs + ", starting with empty settings");
    } else {
        report("is damaged (" + why + ") and cannot be kept aside (" + errorText(errno) +
               "); settings stay empty and unchanged");
    }
}

bool CSettingsFile::save(const SettingsTree& tree)
{
    if (!writeFileAtomically(m_path, encodeSettings(tree), kFileMode)) {
        report("cannot be written (" + errorText(errno) + ")");
        // Read again next time, whatever reached the disk.
        forgetFile();
        return false;
    }
    // Holding the new file lets the next `refresh` skip reading back what `tree` already contains.
    // When it cannot be opened the save still counts, and the next `refresh` reads it.
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        holdFile(fd);
    } else {
        forgetFile();
    }
    m_lastProblem.clear();
    return true;
}

bool CSettingsFile::keepDamagedFile(std::string& keptAs)
{
    for (int copy = 0; copy < kMaxDamagedCopies; ++copy) {
        keptAs = m_path + ".damaged" + (copy == 0 ? std::string() : "." + std::to_string(copy));
        struct stat info {};
        // `rename` would replace an earlier copy, so taken names are passed over; `lstat` counts a
        // dangling link as taken too.
        if (::lstat(keptAs.c_str(), &info) == 0) {
            continue;
        }
        if (errno != ENOENT) {
            return false;
        }
        return ::rename(m_path.c_str(), keptAs.c_str()) == 0;
    }
    errno = EEXIST;
    return false;
}

// Takes over `fd`: it is either kept in `m_heldFd` or closed here.
void CSettingsFile::holdFile(int fd)
{
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        forgetFile();
        return;
    }
    forgetFile();
    m_heldFd = fd;
    m_heldDev = info.st_dev;
    m_heldIno = info.st_ino;
    m_heldSize = info.st_size;
    m_heldMtimeNs = mtimeNs(info);
}

// A descriptor of -1 alone makes the next `refresh` read again; the other held fields may stay
// stale.
void CSettingsFile::forgetFile()
{
    if (m_heldFd >= 0) {
        ::close(m_heldFd);
    }
    m_heldFd = -1;
}

// One line per problem; the same problem again (every access meets it) stays quiet.
void CSettingsFile::report(const std::string& problem)
{
    if (problem == m_lastProblem) {
        return;
    }
    m_lastProblem = problem;
    std::fprintf(stderr, "Error: settings store %s %s\n", m_path.c_str(), problem.c_str());
}

}  // namespace os
