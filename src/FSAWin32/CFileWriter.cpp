#include "FSAWin32/CFileWriter.h"

#include "FSAWin32/CPathResolver.h"
#include "FSAWin32/FilePositions.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "os/Files.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FSAWin32 {

namespace {

constexpr mode_t kNewFileMode = 0644;

void traceError(const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::FSAWin32, TCSI::kError)) {
        TCSI::trace(TCSI::Channel::FSAWin32, TCSI::kError, TCSI::kDefault, text);
    }
}

}  // namespace

CFileWriter::CFileWriter(const std::string& osPath, bool truncate) : m_osPath(osPath)
{
    if (m_osPath.empty()) {
        return;
    }
    if (truncate) {
        openForReplace();
    } else {
        openForUpdate();
    }
    m_good = m_file != nullptr;
}

CFileWriter::~CFileWriter()
{
    if (m_file == nullptr) {
        return;
    }
    std::fclose(m_file);
    m_file = nullptr;
    if (!m_tempPath.empty()) {
        // Not committed: the target keeps its old content.
        ::unlink(m_tempPath.c_str());
    }
}

bool CFileWriter::commit()
{
    if (m_file == nullptr) {
        return false;
    }
    m_good = false;
    if (!m_tempPath.empty()) {
        return commitReplacement();
    }
    if (!closeFile(true)) {
        traceError("CFileWriter: writing " + m_osPath + " failed: " + std::strerror(errno));
        return false;
    }
    return true;
}

bool CFileWriter::closeFile(bool sync)
{
    bool written = !m_writeFailed && std::fflush(m_file) == 0 && (!sync || ::fsync(::fileno(m_file)) == 0);
    written = std::fclose(m_file) == 0 && written;
    m_file = nullptr;
    return written;
}

void CFileWriter::openForUpdate()
{
    struct stat info {};
    if (::stat(m_osPath.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return;
    }
    m_file = std::fopen(m_osPath.c_str(), "r+be");
    if (m_file == nullptr) {
        m_file = std::fopen(m_osPath.c_str(), "wbe");
    }
}

void CFileWriter::openForReplace()
{
    struct stat info {};
    mode_t mode = kNewFileMode;
    if (::stat(m_osPath.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            return;
        }
        mode = info.st_mode & 07777;
    }
    std::string pattern = m_osPath + ".tmp.XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    m_tempPath = name.data();
    if (::fchmod(fd, mode) != 0 || (m_file = ::fdopen(fd, "wb")) == nullptr) {
        ::close(fd);
        ::unlink(m_tempPath.c_str());
        m_tempPath.clear();
    }
}

bool CFileWriter::commitReplacement()
{
    if (closeFile(true) && ::rename(m_tempPath.c_str(), m_osPath.c_str()) == 0) {
        os::fsyncDirectory(CPathResolver::folderOf(m_osPath));
        m_tempPath.clear();
        return true;
    }
    traceError("CFileWriter: " + m_osPath +
               " keeps its old content, writing the new one failed: " + std::strerror(errno));
    ::unlink(m_tempPath.c_str());
    m_tempPath.clear();
    return false;
}

std::int32_t CFileWriter::tell()
{
    if (!VXK_CHECK(m_file != nullptr, "CFileWriter", 71)) {
        return -1;
    }
    const std::int32_t position = tellPosition(m_file);
    m_good = position != -1;
    return position;
}

bool CFileWriter::seek(std::int32_t offset, std::int32_t origin)
{
    if (!VXK_CHECK(m_file != nullptr, "CFileWriter", 84)) {
        return false;
    }
    int whence = SEEK_SET;
    if (!toSeekWhence(origin, whence)) {
        m_good = false;
        return false;
    }
    m_good = std::fseek(m_file, offset, whence) == 0;
    return m_good;
}

bool CFileWriter::truncate()
{
    if (!VXK_CHECK(m_file != nullptr, "CFileWriter", 118)) {
        return false;
    }
    const long position = std::ftell(m_file);
    m_good = position >= 0 && std::fflush(m_file) == 0 && ::ftruncate(::fileno(m_file), position) == 0;
    m_writeFailed = m_writeFailed || !m_good;
    return m_good;
}

std::int32_t CFileWriter::write(const void* bytes, std::int32_t count)
{
    if (!VXK_CHECK(m_file != nullptr, "CFileWriter", 101)) {
        return 0;
    }
    if (count <= 0 || bytes == nullptr) {
        return 0;
    }
    const std::size_t done = std::fwrite(bytes, 1, static_cast<std::size_t>(count), m_file);
    m_good = std::ferror(m_file) == 0 && done == static_cast<std::size_t>(count);
    m_writeFailed = m_writeFailed || !m_good;
    return static_cast<std::int32_t>(done);
}

}  // namespace FSAWin32
