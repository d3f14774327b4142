/*
 * Answers and changes typed values that sit under backslash-separated, case-insensitive keys, all
 * kept in one settings file. Reads take the file's lock, refresh `m_tree` and copy the answer out;
 * changes go through `change`, which refreshes, runs an edit on the tree and saves it. The tree is
 * indexed by folded paths and names, while the entries keep the spelling to show. The dword,
 * binary and string methods only convert bytes and check the type around `readValue` and
 * `writeValue`.
 */
#include "os/CSettingsStore.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include <pwd.h>
#include <unistd.h>

namespace {

constexpr std::string_view kStoreFile = "/Velmora/Vxk/registry";

std::string homeFromPasswd()
{
    passwd entry{};
    passwd* found = nullptr;
    char buf[4096];
    // `found` stays null when the user has no entry, although the call itself answers 0.
    if (::getpwuid_r(::getuid(), &entry, buf, sizeof buf, &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return {};
}

// The path to give a new key: the parts that already exist keep the case they were written with.
std::string displayPath(const os::SettingsTree& tree, const std::string& path)
{
    const std::string folded = os::foldCase(path);
    // Tries the longest prefix first, cutting one part per round: with `SOFTWARE\Demo` in the
    // tree, `software\demo\New` finds nothing at length 17, matches at 13 and becomes
    // `SOFTWARE\Demo\New`.
    for (std::size_t end = path.size(); end != std::string::npos && end > 0; end = path.rfind('\\', end - 1)) {
        const std::string prefix = folded.substr(0, end);
        auto it = tree.find(prefix);
        if (it == tree.end()) {
            // A parent need not have an entry of its own; the first key below it shows its
            // spelling just as well.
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

// True for a key that was created or has keys below it (`folded` is a case-folded path).
bool hasKeyOrBelow(const os::SettingsTree& tree, const std::string& folded)
{
    // The added backslash keeps a sibling such as `Demo2` from counting as a key below `Demo`.
    // Keys are sorted, so looking at the first candidate is enough.
    const auto below = tree.lower_bound(folded + '\\');
    return tree.contains(folded) || (below != tree.end() && below->first.starts_with(folded + '\\'));
}

}  // namespace

namespace os {

CSettingsStore::CSettingsStore(std::string filePath) : m_file(std::move(filePath))
{
}

CSettingsStore::~CSettingsStore() = default;

CSettingsStore& CSettingsStore::instance()
{
    // Built at the first call, so later changes to the environment do not move the file.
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
    // An empty HOME counts as unset. `/home/u` gives a path under `/home/u/.config`; with no home
    // at all the path is relative to the working directory.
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
        // A key that exists already is a success without a write, even when only keys below it
        // imply it.
        if (hasKeyOrBelow(m_tree, folded)) {
            return Change::None;
        }
        // The right side is evaluated first, so `displayPath` does not meet the new entry while
        // its path is still empty.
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
    CSettingsFile::CLock lock(m_file, false);
    m_file.refresh(m_tree);
    return hasKeyOrBelow(m_tree, foldCase(*path));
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
        // The key itself is erased apart from those below it, because siblings such as `Demo2`
        // sort between the two and must stay.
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
    CSettingsFile::CLock lock(m_file, false);
    m_file.refresh(m_tree);
    const auto it = m_tree.find(foldCase(*path));
    // A key that exists only through keys below it has no entry, and so no names.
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
    CSettingsFile::CLock lock(m_file, false);
    m_file.refresh(m_tree);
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
        // `try_emplace` leaves an existing entry alone, so a value keeps the spelling of its first
        // write.
        const auto [it, added] =
            m_tree[folded].values.try_emplace(foldCase(name), SettingsEntry{std::string(name), value});
        // Writing the same value again leaves the file untouched. A key just made above cannot end
        // here, as its value is always new.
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
    // Low byte first: the bytes 78 56 34 12 read as 0x12345678, matching `writeDword` on any
    // machine.
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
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
    // The length is the byte count; `writeString` stores no terminator of its own.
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
    CSettingsFile::CLock lock(m_file, true);
    if (!lock.mayWrite()) {
        return false;
    }
    m_file.refresh(m_tree);
    if (!m_file.isWritable()) {
        return false;
    }
    // `edit` must leave the tree as it was unless it answers `Made`, because the other answers
    // skip the save and the next `refresh` may keep the tree.
    switch (edit()) {
    case Change::None:
        return true;
    case Change::Refused:
        return false;
    case Change::Made:
        break;
    }
    // A failed save leaves the edit in `m_tree`, but also drops the held file, so the next
    // `refresh` goes back to what the disk has.
    return m_file.save(m_tree);
}

// The caller holds the lock and has refreshed the tree; the pointer is good only until the entry
// is erased or the tree reloaded.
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

}  // namespace os
