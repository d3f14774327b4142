// The settings store's file: its lock between threads and processes, change detection, damage handling and atomic rewrite.
#pragma once

#include "os/SettingsFormat.h"

#include <cstdint>
#include <mutex>
#include <string>

#include <sys/types.h>

namespace os {

// Keeps a `SettingsTree` in step with one file. Every access holds a `CLock`:
// one process-wide mutex for the threads, and a flock on "<file>.lock" for
// the processes. A damaged file is reported once on stderr, kept aside as
// "<file>.damaged" and read as an empty tree.
class CSettingsFile {
public:
    // Held around every access; nested holders rely on the outermost one.
    class CLock {
    public:
        // `forWriting` also makes the file's folder when it is missing.
        CLock(CSettingsFile& file, bool forWriting);
        ~CLock();
        CLock(const CLock&) = delete;
        CLock& operator=(const CLock&) = delete;

        // False when the file could not be locked: writing would race.
        bool mayWrite() const;

    private:
        CSettingsFile& m_file;
        std::lock_guard<std::recursive_mutex> m_guard;
        bool m_flocked{false};
    };

    explicit CSettingsFile(std::string path);
    ~CSettingsFile();
    CSettingsFile(const CSettingsFile&) = delete;
    CSettingsFile& operator=(const CSettingsFile&) = delete;

    const std::string& path() const { return m_path; }

    // Under a lock: brings `tree` up to the file's contents unless the file
    // is still the one last read (a missing file is an empty tree).
    void refresh(SettingsTree& tree);
    // Under a lock, after `refresh`: false while an unreadable or damaged
    // file could not be kept aside (writing would lose it).
    bool isWritable() const { return m_writable; }
    // Under a lock: replaces the file with `tree`; false (reported) on failure.
    bool save(const SettingsTree& tree);

private:
    bool keepDamagedFile(std::string& keptAs);
    void holdFile(int fd);
    void forgetFile();
    void report(const std::string& problem);

    std::string m_path{};
    int m_lockFd{-1};
    int m_lockDepth{0};
    // The file the tree was read from, held open so its inode cannot be reused by a later file.
    int m_heldFd{-1};
    dev_t m_heldDev{0};
    ino_t m_heldIno{0};
    off_t m_heldSize{0};
    std::int64_t m_heldMtimeNs{0};
    bool m_writable{true};
    std::string m_lastProblem{};
};

}  // namespace os
