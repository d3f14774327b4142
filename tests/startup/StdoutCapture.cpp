/*
 * Swaps descriptor 1 for a temporary file between construction and destruction, and reads that
 * file back as lines. Each swap and each read flushes stdio first, so that buffered text lands on
 * the right side.
 */
#include "StdoutCapture.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <unistd.h>

namespace startuptest {

CStdoutCapture::CStdoutCapture()
{
    std::fflush(stdout);
    char name[] = "/tmp/vxk_stdout_XXXXXX";
    m_fileFd = mkstemp(name);
    // The open descriptor keeps the nameless file usable; closing the last one frees it.
    unlink(name);
    m_savedFd = dup(STDOUT_FILENO);
    dup2(m_fileFd, STDOUT_FILENO);
}

CStdoutCapture::~CStdoutCapture()
{
    std::fflush(stdout);
    dup2(m_savedFd, STDOUT_FILENO);
    close(m_savedFd);
    close(m_fileFd);
}

std::vector<std::string> CStdoutCapture::lines() const
{
    std::fflush(stdout);
    std::string text;
    char buffer[4096];
    off_t offset = 0;
    for (;;) {
        // pread leaves the file offset alone, which descriptor 1 shares through dup2, so later
        // output still appends.
        const ssize_t count = pread(m_fileFd, buffer, sizeof buffer, offset);
        if (count <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(count));
        offset += count;
    }
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        result.push_back(line);
    }
    return result;
}

std::vector<std::string> CStdoutCapture::linesWithPrefix(const std::string& prefix) const
{
    std::vector<std::string> result;
    for (const std::string& line : lines()) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            result.push_back(line.substr(prefix.size()));
        }
    }
    return result;
}

}  // namespace startuptest
