// Captures what the process writes to standard output (console trace lines) while it lives.
#pragma once

#include <string>
#include <vector>

namespace startuptest {

// Redirects file descriptor 1 into a temporary file; every thread's output
// is caught. `lines` may be read at any time; the destructor restores the
// console.
class CStdoutCapture {
public:
    CStdoutCapture();
    ~CStdoutCapture();

    CStdoutCapture(const CStdoutCapture&) = delete;
    CStdoutCapture& operator=(const CStdoutCapture&) = delete;

    std::vector<std::string> lines() const;
    // The lines that begin with `prefix`, with the prefix taken off.
    std::vector<std::string> linesWithPrefix(const std::string& prefix) const;

private:
    int m_savedFd{-1};
    int m_fileFd{-1};
};

}  // namespace startuptest
