// Chooses the data directory at start-up and makes it the current directory.
#pragma once

#include <string>

namespace FSAWin32 {

// The data directory is "AppData" beside the program. When that folder is
// missing, a folder named after the program in one of the shared data folders
// ($XDG_DATA_DIRS, by default /usr/local/share and /usr/share) is used when it
// exists. When "AppData" exists, a write test creates "checkreadwrite.txt" in
// it and removes it again; when that fails on a folder, the folder is
// read-only: the whole of it (folders and plain files; links stay behind) is
// copied, made writable, into a private new folder in the temporary folder
// ($TMPDIR, else /tmp), which then is the data directory, the working copy
// that the file access removes at the end. When that copy cannot be made the
// choice is refused: the partial copy is removed and the program does not
// start. A copy holds a file ".in-use" locked while its run lives; before
// making a copy, the copies of the same program that runs killed before
// their end left (of this user, their file unlocked) are removed. With none
// of these the directory the program started in stays current.
class CDataDirectoryChooser {
public:
    static constexpr const char* kDataFolderName = "AppData";
    static constexpr const char* kWriteTestFileName = "checkreadwrite.txt";

    struct SChoice {
        // The current directory afterwards, absolute and without links.
        std::string directory;
        // The working copy of a read-only data folder (it is `directory`), or empty.
        std::string workingCopy;
        // Why no data directory can be used (a read-only one that could not
        // be copied), as the one line to show; empty when it can.
        std::string refusal;
    };

    // Chooses for the program at `programPath` and makes the choice the
    // current directory. An empty `programPath` (the program's place is
    // unknown) keeps the start directory.
    static SChoice decide(const std::string& programPath);
    // The chosen directory of `decide`.
    static std::string choose(const std::string& programPath) { return decide(programPath).directory; }
    // Removes a working copy `decide` made (leaving it first when it is the
    // current directory); false when something of it stays.
    static bool removeWorkingCopy(const std::string& copy);

private:
    // A folder named `programName` in a shared data folder, or empty.
    static std::string findSharedDataFolder(const std::string& programName);
    static bool passesWriteTest(const std::string& dataFolder);
    // The private copy of a read-only data folder, or empty (with `refusal`)
    // when it could not be made whole.
    static std::string copyToTemporaryFolder(const std::string& dataFolder, const std::string& programName,
                                             std::string& refusal);
    static bool copyFolder(const std::string& from, const std::string& to);
    static bool copyFile(const std::string& from, const std::string& to, unsigned int mode);
    static std::string currentDirectory();
};

}  // namespace FSAWin32
