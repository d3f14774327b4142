// The file access of this build; making it chooses the data directory.
#pragma once

#include "FSAWin32/CDataDirectoryChooser.h"
#include "FSAWin32/CPathResolver.h"
#include "FSAI/IAbstractFactory.h"

#include <string>

namespace FSAWin32 {

// Construction chooses the data directory (see `CDataDirectoryChooser`) and
// makes it the current directory. Every path then passes the one
// `CPathResolver` before the file system sees it. A working copy made of a
// read-only data directory is removed when the file access goes (at the
// end of the program).
class CFileAccessFactory : public FSAI::IAbstractFactory {
public:
    static constexpr const char* kDataFolderName = "AppData";

    // For the running program.
    CFileAccessFactory();
    // For the program file `programPath` (tests).
    explicit CFileAccessFactory(const std::string& programPath);
    ~CFileAccessFactory() override;

    CFileAccessFactory(const CFileAccessFactory&) = delete;
    CFileAccessFactory& operator=(const CFileAccessFactory&) = delete;

    // The directory chosen at construction (absolute, without links).
    const std::string& getDataDirectory() const { return m_resolver.getDataRoot(); }
    // The working copy of a read-only data directory, or empty.
    const std::string& getWorkingCopy() const { return m_choice.workingCopy; }
    // Why the program cannot start on its data directory (the line to
    // show), or empty.
    const std::string& getRefusal() const { return m_choice.refusal; }
    // The file-system path of a system path; empty when it is refused.
    std::string resolve(const std::string& path) const;

    bool createDirectory(const std::string& path) override;
    bool removeDirectory(const std::string& path) override;
    bool exists(const std::string& path) override;
    // Both resolved, with every link followed.
    bool liesWithin(const std::string& path, const std::string& folder) override;
    // The same file (device and inode) when both exist, else the same
    // resolved path; a refused path names no file.
    bool isSameFile(const std::string& path, const std::string& other) override;
    // Resolved, with the links of its existing part followed.
    std::string toDataPath(const std::string& path) override;
    bool deleteFile(const std::string& path) override;
    bool renameFile(const std::string& path, const std::string& newPath) override;
    std::uint64_t getFreeSpace(const std::string& path) override;
    std::uint64_t getTotalSpace(const std::string& path) override;
    FSAI::CFileEnumeratorRef createFileEnumerator(const std::string& folder) override;
    FSAI::IReader* createReader(const std::string& path) override;
    FSAI::IWriter* createWriter(const std::string& path, bool truncate) override;

private:
    CDataDirectoryChooser::SChoice m_choice;
    CPathResolver m_resolver;
};

}  // namespace FSAWin32
