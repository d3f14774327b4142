#include "FSAWin32/CFileReader.h"

#include "FSAWin32/FilePositions.h"
#include "TCSI/Assert.h"

#include <sys/stat.h>

namespace FSAWin32 {

CFileReader::CFileReader(const std::string& osPath)
{
    if (!osPath.empty()) {
        m_file = std::fopen(osPath.c_str(), "rbe");
    }
    // A folder opens like a file but cannot be read.
    struct stat info {};
    if (m_file != nullptr && (::fstat(::fileno(m_file), &info) != 0 || !S_ISREG(info.st_mode))) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    m_good = m_file != nullptr;
}

CFileReader::~CFileReader()
{
    if (m_file != nullptr) {
        std::fclose(m_file);
    }
}

std::int32_t CFileReader::tell()
{
    if (!VXK_CHECK(m_file != nullptr, "CFileReader", 83)) {
        return -1;
    }
    const std::int32_t position = tellPosition(m_file);
    m_good = position != -1;
    return position;
}

std::int32_t CFileReader::read(void* buffer, std::int32_t count)
{
    if (!VXK_CHECK(m_file != nullptr, "CFileReader", 97) || !VXK_CHECK(buffer != nullptr, "CFileReader", 98)) {
        return 0;
    }
    if (count <= 0) {
        return 0;
    }
    const std::size_t done = std::fread(buffer, 1, static_cast<std::size_t>(count), m_file);
    m_good = std::ferror(m_file) == 0 && std::feof(m_file) == 0;
    return static_cast<std::int32_t>(done);
}

std::int32_t CFileReader::seek(std::int32_t offset, std::int32_t origin)
{
    if (!VXK_CHECK(m_file != nullptr, "CFileReader", 112)) {
        return -1;
    }
    int whence = SEEK_SET;
    if (!toSeekWhence(origin, whence)) {
        m_good = false;
        return -1;
    }
    const bool moved = std::fseek(m_file, offset, whence) == 0;
    m_good = moved && std::feof(m_file) == 0;
    return m_good ? 0 : -1;
}

}  // namespace FSAWin32
