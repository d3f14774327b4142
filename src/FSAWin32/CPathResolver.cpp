#include "FSAWin32/CPathResolver.h"

#include "FSAWin32/CFolderListings.h"

#include "FSAI/PathHelpers.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cctype>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace FSAWin32 {

namespace {

bool isDriveLetter(const std::string& path)
{
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) != 0 && path[1] == ':';
}

// The folders and the name of `path`, without empty parts and ".";
// false when ".." would climb above the start.
bool splitPath(const std::string& path, std::vector<std::string>& parts)
{
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (parts.empty()) {
                return false;
            }
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(std::move(part));
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

CPathResolver::CPathResolver(std::string dataRoot) : m_dataRoot(std::move(dataRoot))
{
}

bool CPathResolver::resolve(const std::string& path, std::string& resolved) const
{
    std::string text = path;
    FSAI::normalisePath(text);
    if (text.find('\0') != std::string::npos) {
        traceRefusal("contains a zero byte", path);
        return false;
    }
    if (isDriveLetter(text)) {
        if (std::tolower(static_cast<unsigned char>(text[0])) != 'v') {
            traceRefusal("names a drive other than V:", path);
            return false;
        }
        // "V:" is the data directory; "V:\x" and "V:x" both name x in it.
        text.erase(0, 2);
        while (!text.empty() && text.front() == '/') {
            text.erase(0, 1);
        }
    } else if (!text.empty() && text.front() == '/') {
        traceRefusal("is absolute", path);
        return false;
    }

    std::vector<std::string> parts;
    if (!splitPath(text, parts)) {
        traceRefusal("leaves the data directory", path);
        return false;
    }

    std::string current = m_dataRoot;
    bool parentExists = true;
    for (const std::string& part : parts) {
        const std::string name = parentExists ? matchInFolder(current, part) : part;
        current += (current == "/" ? "" : "/") + name;
        struct stat info {};
        if (!parentExists || ::lstat(current.c_str(), &info) != 0) {
            // What follows is to be created; nothing below can be a link.
            parentExists = false;
            continue;
        }
        if (S_ISLNK(info.st_mode) && !staysInside(current)) {
            traceRefusal("follows a link out of the data directory", path);
            return false;
        }
    }
    resolved = current;
    return true;
}

bool CPathResolver::staysInside(const std::string& osPath) const
{
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(osPath.c_str(), nullptr), &std::free);
    if (!real) {
        return false;
    }
    const std::string target(real.get());
    if (m_dataRoot == "/" || target == m_dataRoot) {
        return true;
    }
    return target.size() > m_dataRoot.size() && target.compare(0, m_dataRoot.size(), m_dataRoot) == 0 &&
           target[m_dataRoot.size()] == '/';
}

std::string CPathResolver::folderOf(const std::string& osPath)
{
    const std::size_t slash = osPath.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : osPath.substr(0, slash);
}

std::string CPathResolver::matchInFolder(const std::string& folder, const std::string& name)
{
    struct stat info {};
    const std::string direct = folder + "/" + name;
    if (::lstat(direct.c_str(), &info) == 0) {
        return name;
    }
    std::string best = CFolderListings::process().match(folder, name);
    return best.empty() ? name : best;
}

void CPathResolver::traceRefusal(const char* reason, const std::string& path)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::FSAWin32, TCSI::kError)) {
        TCSI::trace(TCSI::Channel::FSAWin32, TCSI::kError, TCSI::kDefault,
                    std::string("path refused, it ") + reason + ": " + path);
    }
}

}  // namespace FSAWin32
