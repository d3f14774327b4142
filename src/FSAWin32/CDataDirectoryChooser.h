// Chooses the data directory at start-up and makes it the current directory.
#pragma once

#include <string>

namespace FSAWin32 {

// The data directory is "AppData" beside the program. When that folder is
// missing, a folder named after the program in one of the shared data folders
// ($XDG_DATA_DIRS, by default /usr/local/share and /usr/share) is used when it
// exists. When "AppData" exists, a write test creates "checkreadwrite.txt" in
// it and removes it again; when that fails on a folder, the folder is read-only and its top-level
// files are copied (made writable) into a private new folder in the temporary
// folder ($TMPDIR, else /tmp), which then is the data directory. With none of
// these the directory the program started in stays current.
class CDataDirectoryChooser {
public:
    static constexpr const char* kDataFolderName = "AppData";
    static constexpr const char* kWriteTestFileName = "checkreadwrite.txt";

    // Chooses for the program at `programPath`, makes the choice the current
    // directory and answers it as an absolute path without links. An empty
    // `programPath` (the program's place is unknown) keeps the start directory.
    static std::string choose(const std::string& programPath);

private:
    // A folder named `programName` in a shared data folder, or empty.
    static std::string findSharedDataFolder(const std::string& programName);
    static bool passesWriteTest(const std::string& dataFolder);
    // The private copy of a read-only data folder, or empty when it could not be made.
    static std::string copyToTemporaryFolder(const std::string& dataFolder, const std::string& programName);
    static bool copyFile(const std::string& from, const std::string& to, unsigned int mode);
    static std::string currentDirectory();
};

}  // namespace FSAWin32
