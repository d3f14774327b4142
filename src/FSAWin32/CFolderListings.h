// The names of folders read for lookups without regard to case, kept while the folders stay unchanged.
#pragma once

#include <cstddef>
#include <ctime>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <sys/stat.h>

namespace FSAWin32 {

// A name that misses in a folder is looked up again without regard to case
// in the folder's listing. The storage asks for its import files, which
// rarely exist, at every load, in a data directory of hundreds of files:
// the listing of a folder that has not changed is not read again. It is read
// again when the folder's inode, modification or status-change time differ
// from the ones it was read with. A listing is kept only when the folder's
// last change lies clearly before the reading, beyond the coarsest steps of
// the file systems' time stamps (two seconds for the modification time; the
// status-change time, which no one sets back, steps by a tick of the clock):
// a change made in the same step as the reading, which would leave the times
// as they were, cannot go unseen. Safe for any thread.
class CFolderListings {
public:
    using Clock = timespec (*)();

    // `now` answers the wall-clock time (tests move it).
    explicit CFolderListings(Clock now = &realTime);
    CFolderListings(const CFolderListings&) = delete;
    CFolderListings& operator=(const CFolderListings&) = delete;

    // The listings of the path resolvers, made on first use and never destroyed.
    static CFolderListings& process();

    // The first name of `folder` (in byte order) equal to `name` without
    // regard to case; empty when there is none or the folder cannot be read.
    std::string match(const std::string& folder, const std::string& name);
    // Listings read from the file system so far.
    std::size_t getReadCount();

    static timespec realTime();

private:
    static constexpr std::time_t kModificationStep = 2;
    static constexpr std::time_t kChangeStep = 1;
    static constexpr std::size_t kMostFolders = 64;

    struct SListing {
        dev_t device;
        ino_t inode;
        timespec modified;
        timespec changed;
        std::vector<std::string> names;

        bool isOf(const struct stat& info) const;
    };

    static std::string firstMatch(const std::vector<std::string>& names, const std::string& name);

    Clock m_now;
    std::mutex m_lock;
    std::unordered_map<std::string, SListing> m_listings;
    std::size_t m_reads{0};
};

}  // namespace FSAWin32
