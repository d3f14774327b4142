#include "os/CSettingsStore.h"

#include "os/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kStoreFile = "/Velmora/Vxk/registry";
// A settings file of this size is no settings file; it is not read into memory.
constexpr off_t kMaxFileBytes = 64 * 1024 * 1024;
constexpr int kMaxDamagedCopies = 100;
constexpr mode_t kFileMode = 0600;

// One lock for every store of the process: threads are kept apart here, processes by flock.
std::recursive_mutex& processMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

std::string errorText(int error)
{
    return std::strerror(error);
}

std::int64_t mtimeNs(const struct stat& info)
{
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

bool readWhole(int fd, std::string& text)
{
    char buf[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buf, sizeof buf);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            return true;
        }
        if (text.size() + static_cast<std::size_t>(got) > static_cast<std::size_t>(kMaxFileBytes)) {
            errno = EFBIG;
            return false;
        }
        text.append(buf, static_cast<std::size_t>(got));
    }
}

std::string homeFromPasswd()
{
    passwd entry{};
    passwd* found = nullptr;
    char buf[4096];
    if (::getpwuid_r(::getuid(), &entry, buf, sizeof buf, &found) == 0 && found != nullptr
        && found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return {};
}

// The path to give a new key: the parts that already exist keep the case they were written with.
std::string displayPath(const os::SettingsTree& tree, const std::string& path)
{
    const std::string folded = os::foldCase(path);
    for (std::size_t end = path.size(); end != std::string::npos && end > 0;
         end = path.rfind('\\', end - 1)) {
        const std::string prefix = folded.substr(0, end);
        auto it = tree.find(prefix);
        if (it == tree.end()) {
            it = tree.lower_bound(prefix + '\\');
            if (it == tree.end() || !it->first.starts_with(prefix + '\\')) {
                continue;
            }
        }
        // Folding keeps the length, so the existing path's first `end` bytes are this prefix.
        return it->second.path.substr(0, end) + path.substr(end);
    }
    return path;
}

} // namespace

namespace os {

// Holds the process mutex and, for the outermost holder, the flock on "<file>.lock".
class CSettingsStore::CLock {
public:
    CLock(CSettingsStore& store, bool forWriting) : m_store(store), m_guard(processMutex())
    {
        if (m_store.m_lockDepth++ > 0) {
            return;
        }
        const std::filesystem::path folder = std::filesystem::path(m_store.m_path).parent_path();
        if (forWriting && !folder.empty()) {
            std::error_code error;
            std::filesystem::create_directories(folder, error);
            if (error) {
                m_store.report("cannot be written: its folder cannot be made (" + error.message() + ")");
                return;
            }
        }
        struct stat lockInfo{};
        if (m_store.m_lockFd >= 0 && ::fstat(m_store.m_lockFd, &lockInfo) == 0 && lockInfo.st_nlink == 0) {
            // The folder was removed under us; a lock on the old file would exclude nobody.
            ::close(m_store.m_lockFd);
            m_store.m_lockFd = -1;
        }
        if (m_store.m_lockFd < 0) {
            // A missing folder means there is no file to read yet; a read then goes on unlocked.
            m_store.m_lockFd = ::open((m_store.m_path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kFileMode);
        }
        if (m_store.m_lockFd < 0) {
            if (forWriting) {
                m_store.report("cannot be locked (" + errorText(errno) + ")");
            }
            return;
        }
        while (::flock(m_store.m_lockFd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                m_store.report("cannot be locked (" + errorText(errno) + ")");
                return;
            }
        }
        m_flocked = true;
    }

    ~CLock()
    {
        if (m_flocked) {
            ::flock(m_store.m_lockFd, LOCK_UN);
        }
        --m_store.m_lockDepth;
    }

    CLock(const CLock&) = delete;
    CLock& operator=(const CLock&) = delete;

    // Nested holders rely on the outermost one.
    bool mayWrite() const { return m_flocked || m_store.m_lockDepth > 1; }

private:
    CSettingsStore& m_store;
    std::lock_guard<std::recursive_mutex> m_guard;
    bool m_flocked{false};
};

CSettingsStore::CSettingsStore(std::string filePath) : m_path(std::move(filePath)) {}

CSettingsStore::~CSettingsStore()
{
    forgetFile();
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
    }
}

CSettingsStore& CSettingsStore::instance()
{
    static CSettingsStore store(defaultPath());
    return store;
}

std::string CSettingsStore::defaultPath()
{
    return pathFor(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::string CSettingsStore::pathFor(const char* xdgConfigHome, const char* home)
{
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the base-directory rules ask.
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
        return std::string(xdgConfigHome) + std::string(kStoreFile);
    }
    std::string base = home != nullptr ? home : "";
    if (base.empty()) {
        base = homeFromPasswd();
    }
    return (base.empty() ? std::string(".config") : base + "/.config") + std::string(kStoreFile);
}

bool CSettingsStore::createKey(std::string_view key)
{
    const std::optional<std::string> path = normaliseKeyPath(key);
    if (!path) {
        return false;
    }
    return change([&]() {
        const std::string folded = foldCase(*path);
        const auto below = m_tree.lower_bound(folded + '\\');
        if (m_tree.contains(folded) || (below != m_tree.end() && below->first.starts_with(folded + '\\'))) {
            return Change::None;
        }
        m_tree[folded].path = displayPath(m_tree, *path);
        return Change::Made;
    });
}

bool CSettingsStore::keyExists(std::string_view key)
{
    const std::optional<std::string> path = normaliseKeyPath(key);
    if (!path) {
        return false;
    }
    CLock lock(*this, false);
    refresh();
    const std::string folded = foldCase(*path);
    const auto below = m_tree.lower_bound(folded + '\\');
    return m_tree.contains(folded) || (below != m_tree.end() && below->first.starts_with(folded + '\\'));
}

bool CSettingsStore::deleteKey(std::string_view key)
{
    const std::optional<std::string> path = normaliseKeyPath(key);
    if (!path) {
        return false;
    }
    return change([&]() {
        const std::string folded = foldCase(*path);
        const std::size_t removed = m_tree.erase(folded);
        const auto first = m_tree.lower_bound(folded + '\\');
        auto last = first;
        while (last != m_tree.end() && last->first.starts_with(folded + '\\')) {
            ++last;
        }
        if (removed == 0 && first == last) {
            return Change::Refused;
        }
        m_tree.erase(first, last);
        return Change::Made;
    });
}

std::vector<std::string> CSettingsStore::valueNames(std::string_view key)
{
    const std::optional<std::string> path = normaliseKeyPath(key);
    std::vector<std::string> names;
    if (!path) {
        return names;
    }
    CLock lock(*this, false);
    refresh();
    const auto it = m_tree.find(foldCase(*path));
    if (it != m_tree.end()) {
        for (const auto& [folded, entry] : it->second.values) {
            names.push_back(entry.name);
        }
    }
    return names;
}

bool CSettingsStore::valueExists(std::string_view key, std::string_view name)
{
    return readValue(key, name).has_value();
}

std::optional<SettingsValue> CSettingsStore::readValue(std::string_view key, std::string_view name)
{
    CLock lock(*this, false);
    refresh();
    const SettingsEntry* entry = findEntry(key, name);
    if (entry == nullptr) {
        return std::nullopt;
    }
    return entry->value;
}

bool CSettingsStore::writeValue(std::string_view key, std::string_view name, const SettingsValue& value)
{
    const std::optional<std::string> path = normaliseKeyPath(key);
    if (!path) {
        return false;
    }
    return change([&]() {
        const std::string folded = foldCase(*path);
        if (!m_tree.contains(folded)) {
            m_tree[folded].path = displayPath(m_tree, *path);
        }
        const auto [it, added] = m_tree[folded].values.try_emplace(foldCase(name), SettingsEntry{std::string(name), value});
        if (!added && it->second.value == value) {
            return Change::None;
        }
        it->second.value = value;
        return Change::Made;
    });
}

bool CSettingsStore::deleteValue(std::string_view key, std::string_view name)
{
    const std::optional<std::string> path = normaliseKeyPath(key);
    if (!path) {
        return false;
    }
    return change([&]() {
        const auto it = m_tree.find(foldCase(*path));
        if (it == m_tree.end() || it->second.values.erase(foldCase(name)) == 0) {
            return Change::Refused;
        }
        return Change::Made;
    });
}

std::optional<std::uint32_t> CSettingsStore::readDword(std::string_view key, std::string_view name)
{
    const std::optional<SettingsValue> value = readValue(key, name);
    if (!value || value->type != SettingsType::Dword || value->bytes.size() != 4) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t>& b = value->bytes;
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8
        | static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

bool CSettingsStore::writeDword(std::string_view key, std::string_view name, std::uint32_t value)
{
    return writeValue(key, name,
                      SettingsValue{SettingsType::Dword,
                                    {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                     static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)}});
}

std::optional<std::vector<std::uint8_t>> CSettingsStore::readBinary(std::string_view key, std::string_view name)
{
    std::optional<SettingsValue> value = readValue(key, name);
    if (!value || value->type != SettingsType::Binary) {
        return std::nullopt;
    }
    return std::move(value->bytes);
}

bool CSettingsStore::writeBinary(std::string_view key, std::string_view name, std::span<const std::uint8_t> bytes)
{
    return writeValue(key, name, SettingsValue{SettingsType::Binary, {bytes.begin(), bytes.end()}});
}

std::optional<std::string> CSettingsStore::readString(std::string_view key, std::string_view name)
{
    const std::optional<SettingsValue> value = readValue(key, name);
    if (!value || value->type != SettingsType::String) {
        return std::nullopt;
    }
    return std::string(value->bytes.begin(), value->bytes.end());
}

bool CSettingsStore::writeString(std::string_view key, std::string_view name, std::string_view text)
{
    return writeValue(key, name, SettingsValue{SettingsType::String, {text.begin(), text.end()}});
}

// Applies `edit` to the current file's contents and writes the result, all under the lock,
// so changes of several threads or processes never overwrite each other.
template <typename Edit> bool CSettingsStore::change(Edit edit)
{
    CLock lock(*this, true);
    if (!lock.mayWrite()) {
        return false;
    }
    refresh();
    if (!m_writable) {
        return false;
    }
    switch (edit()) {
    case Change::None:
        return true;
    case Change::Refused:
        return false;
    case Change::Made:
        break;
    }
    return save();
}

// Brings the tree up to the file's contents unless the file is still the one last read.
void CSettingsStore::refresh()
{
    struct stat info{};
    if (::stat(m_path.c_str(), &info) != 0) {
        const int error = errno;
        forgetFile();
        m_tree.clear();
        // No file (or no folder for it) is an empty store, not a problem.
        m_writable = error == ENOENT || error == ENOTDIR;
        if (!m_writable) {
            report("cannot be read (" + errorText(error) + "); settings stay empty and unchanged");
        }
        return;
    }
    if (m_heldFd >= 0 && info.st_dev == m_heldDev && info.st_ino == m_heldIno && info.st_size == m_heldSize
        && mtimeNs(info) == m_heldMtimeNs) {
        return;
    }
    forgetFile();
    m_tree.clear();

    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    std::string text;
    SettingsTree tree;
    std::string why;
    if (fd >= 0 && readWhole(fd, text)) {
        if (decodeSettings(text, tree, why)) {
            m_tree = std::move(tree);
            holdFile(fd);
            m_writable = true;
            m_lastProblem.clear();
            return;
        }
    } else if (errno == EFBIG) {
        why = "larger than a settings file can be";
    } else {
        const int error = errno;
        m_writable = false;
        report("cannot be read (" + errorText(error) + "); settings stay empty and unchanged");
    }
    if (fd >= 0) {
        ::close(fd);
    }
    if (why.empty()) {
        return;
    }
    std::string keptAs;
    m_writable = keepDamagedFile(keptAs);
    if (m_writable) {
        report("is damaged (" + why + "); kept as " + keptAs + ", starting with empty settings");
    } else {
        report("is damaged (" + why + ") and cannot be kept aside (" + errorText(errno)
               + "); settings stay empty and unchanged");
    }
}

bool CSettingsStore::save()
{
    if (!writeFileAtomically(m_path, encodeSettings(m_tree), kFileMode)) {
        report("cannot be written (" + errorText(errno) + ")");
        // Read again next time, whatever reached the disk.
        forgetFile();
        return false;
    }
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        holdFile(fd);
    } else {
        forgetFile();
    }
    m_lastProblem.clear();
    return true;
}

bool CSettingsStore::keepDamagedFile(std::string& keptAs)
{
    for (int copy = 0; copy < kMaxDamagedCopies; ++copy) {
        keptAs = m_path + ".damaged" + (copy == 0 ? std::string() : "." + std::to_string(copy));
        struct stat info{};
        if (::lstat(keptAs.c_str(), &info) == 0) {
            continue;
        }
        if (errno != ENOENT) {
            return false;
        }
        return ::rename(m_path.c_str(), keptAs.c_str()) == 0;
    }
    errno = EEXIST;
    return false;
}

void CSettingsStore::holdFile(int fd)
{
    struct stat info{};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        forgetFile();
        return;
    }
    forgetFile();
    m_heldFd = fd;
    m_heldDev = info.st_dev;
    m_heldIno = info.st_ino;
    m_heldSize = info.st_size;
    m_heldMtimeNs = mtimeNs(info);
}

void CSettingsStore::forgetFile()
{
    if (m_heldFd >= 0) {
        ::close(m_heldFd);
    }
    m_heldFd = -1;
}

// One line per problem; the same problem again (every access meets it) stays quiet.
void CSettingsStore::report(const std::string& problem)
{
    if (problem == m_lastProblem) {
        return;
    }
    m_lastProblem = problem;
    std::fprintf(stderr, "Error: settings store %s %s\n", m_path.c_str(), problem.c_str());
}

const SettingsEntry* CSettingsStore::findEntry(std::string_view key, std::string_view name) const
{
    const std::optional<std::string> path = normaliseKeyPath(key);
    if (!path) {
        return nullptr;
    }
    const auto keyIt = m_tree.find(foldCase(*path));
    if (keyIt == m_tree.end()) {
        return nullptr;
    }
    const auto valueIt = keyIt->second.values.find(foldCase(name));
    return valueIt == keyIt->second.values.end() ? nullptr : &valueIt->second;
}

} // namespace os
