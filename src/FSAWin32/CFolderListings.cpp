#include "FSAWin32/CFolderListings.h"

#include <memory>
#include <utility>

#include <dirent.h>
#include <strings.h>

namespace FSAWin32 {

namespace {

struct CloseDirFolderListings {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether `stamp` lies more than `margin` whole seconds before `now`.
bool isOlder(const timespec& stamp, const timespec& now, std::time_t margin)
{
    return now.tv_sec - stamp.tv_sec > margin;
}

}  // namespace

CFolderListings::CFolderListings(Clock now) : m_now(now)
{
}

CFolderListings& CFolderListings::process()
{
    static CFolderListings* const listings = new CFolderListings();
    return *listings;
}

timespec CFolderListings::realTime()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

bool CFolderListings::SListing::isOf(const struct stat& info) const
{
    return info.st_dev == device && info.st_ino == inode && sameTime(info.st_mtim, modified) &&
           sameTime(info.st_ctim, changed);
}

std::string CFolderListings::match(const std::string& folder, const std::string& name)
{
    // Taken before the folder's times: a change after it has later times.
    const timespec now = m_now();
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        return {};
    }
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        const auto found = m_listings.find(folder);
        if (found != m_listings.end() && found->second.isOf(info)) {
            return firstMatch(found->second.names, name);
        }
    }
    std::unique_ptr<DIR, CloseDirFolderListings> dir(::opendir(folder.c_str()));
    if (!dir) {
        return {};
    }
    SListing listing{info.st_dev, info.st_ino, info.st_mtim, info.st_ctim, {}};
    while (const dirent* entry = ::readdir(dir.get())) {
        listing.names.emplace_back(entry->d_name);
    }
    std::string best = firstMatch(listing.names, name);
    const std::lock_guard<std::mutex> guard(m_lock);
    ++m_reads;
    if (isOlder(info.st_mtim, now, kModificationStep) && isOlder(info.st_ctim, now, kChangeStep)) {
        if (m_listings.size() >= kMostFolders) {
            m_listings.clear();
        }
        m_listings.insert_or_assign(folder, std::move(listing));
    } else {
        m_listings.erase(folder);
    }
    return best;
}

std::size_t CFolderListings::getReadCount()
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_reads;
}

std::string CFolderListings::firstMatch(const std::vector<std::string>& names, const std::string& name)
{
    const std::string* best = nullptr;
    for (const std::string& entry : names) {
        if (::strcasecmp(entry.c_str(), name.c_str()) == 0 && (best == nullptr || *best > entry)) {
            best = &entry;
        }
    }
    return best != nullptr ? *best : std::string();
}

}  // namespace FSAWin32
