// Turns the system's paths into file-system paths below the data directory, refusing any that leave it.
#pragma once

#include <string>

namespace FSAWin32 {

// The system names files as on the machine: relative to the data directory,
// folders separated by "\" ("PC_CARD\AppData\autorun.xml"), or on the data
// drive ("V:\design\emu.xml"). Such paths may come from outside (scripts,
// host requests), so every one passes here before the file system sees it:
// - "\" becomes "/"; "V:" (any case) names the data directory itself;
// - absolute paths, other drive letters and ".." above the data directory
//   are refused;
// - a name that does not exist is looked up again without regard to case in
//   its folder (the machine's file system ignores case);
// - a symbolic link is followed only when it leads to a place inside the
//   data directory.
// A refusal is traced as an Error on "FSAWin32".
class CPathResolver {
public:
    CPathResolver() = default;
    // `dataRoot`: the data directory as an absolute path without links.
    explicit CPathResolver(std::string dataRoot);

    const std::string& getDataRoot() const { return m_dataRoot; }

    // False when `path` is refused; otherwise `resolved` is the absolute
    // file-system path (the data directory itself for an empty path).
    bool resolve(const std::string& path, std::string& resolved) const;

    // Whether the file-system path `osPath`, with every link followed, lies
    // inside the data directory. False when it cannot be followed.
    bool staysInside(const std::string& osPath) const;

    // The folder of the file-system path `osPath` ("." for a bare name).
    static std::string folderOf(const std::string& osPath);

private:
    // `name` itself when it exists in `folder`, else the first entry (in
    // byte order) that equals it without regard to case, else `name`.
    static std::string matchInFolder(const std::string& folder, const std::string& name);
    static void traceRefusal(const char* reason, const std::string& path);

    std::string m_dataRoot;
};

}  // namespace FSAWin32
