// The settings store: stands in for the current user's registry, kept in one text file.
#pragma once

#include "os/CSettingsFile.h"
#include "os/SettingsFormat.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// Keys are backslash paths ("Software\Velmora\Vxk\PFGWin32"); key paths and value names are
// compared without regard to ASCII case and keep the case they were first written with.
// Every change rewrites the whole file atomically under a lock held between threads and
// processes; every access first picks up changes another process made (`CSettingsFile`).
// A damaged file is reported once on stderr, kept aside as "<file>.damaged" and the store
// starts empty. Writes answer false when the file cannot be written (also reported).
class CSettingsStore {
public:
    explicit CSettingsStore(std::string filePath);
    ~CSettingsStore();
    CSettingsStore(const CSettingsStore&) = delete;
    CSettingsStore& operator=(const CSettingsStore&) = delete;

    // The process-wide store at `defaultPath()` as it was at the first call.
    static CSettingsStore& instance();
    // $XDG_CONFIG_HOME/Velmora/Vxk/registry, with ~/.config when the variable is unset or empty.
    static std::string defaultPath();
    // `defaultPath()` for the given variable values (either may be null).
    static std::string pathFor(const char* xdgConfigHome, const char* home);

    const std::string& path() const { return m_file.path(); }

    // Creates the key when missing; true when it exists afterwards.
    bool createKey(std::string_view key);
    // True for a key that was created or has keys below it.
    bool keyExists(std::string_view key);
    // Removes the key with its values and every key below it; false when there was none.
    bool deleteKey(std::string_view key);
    // The names of the key's values, in case-folded order.
    std::vector<std::string> valueNames(std::string_view key);

    bool valueExists(std::string_view key, std::string_view name);
    std::optional<SettingsValue> readValue(std::string_view key, std::string_view name);
    // Writes create the key when missing.
    bool writeValue(std::string_view key, std::string_view name, const SettingsValue& value);
    // False when the value is missing.
    bool deleteValue(std::string_view key, std::string_view name);

    // Typed access: a read answers only a value of that type (a DWORD also only of 4 bytes).
    std::optional<std::uint32_t> readDword(std::string_view key, std::string_view name);
    bool writeDword(std::string_view key, std::string_view name, std::uint32_t value);
    std::optional<std::vector<std::uint8_t>> readBinary(std::string_view key, std::string_view name);
    bool writeBinary(std::string_view key, std::string_view name, std::span<const std::uint8_t> bytes);
    std::optional<std::string> readString(std::string_view key, std::string_view name);
    bool writeString(std::string_view key, std::string_view name, std::string_view text);

private:
    enum class Change : std::uint8_t { None, Refused, Made };

    template <typename Edit> bool change(Edit edit);
    const SettingsEntry* findEntry(std::string_view key, std::string_view name) const;

    CSettingsFile m_file;
    SettingsTree m_tree{};
};

}  // namespace os
