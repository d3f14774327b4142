// The settings store's data in memory and its text form on disk.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// The kinds of value the store keeps. A DWORD is normally 4 bytes, little-endian, but like
// the registry the store accepts any length under any type.
enum class SettingsType : std::uint8_t { Dword, Binary, String };

struct SettingsValue {
    SettingsType type{SettingsType::Binary};
    std::vector<std::uint8_t> bytes{};

    bool operator==(const SettingsValue&) const = default;
};

// A value under its name as first written.
struct SettingsEntry {
    std::string name{};
    SettingsValue value{};
};

// A key under its path as first written, with its values by case-folded name.
struct SettingsKey {
    std::string path{};
    std::map<std::string, SettingsEntry> values{};
};

// All keys by case-folded path.
using SettingsTree = std::map<std::string, SettingsKey>;

// ASCII case folding used for key paths and value names.
std::string foldCase(std::string_view text);

// "A\\B\" becomes "A\B": empty path components are dropped. None when nothing is left.
std::optional<std::string> normaliseKeyPath(std::string_view path);

std::string encodeSettings(const SettingsTree& tree);

// Fills `tree` from `text`; on damage answers false and says where in `error` (tree then empty).
bool decodeSettings(std::string_view text, SettingsTree& tree, std::string& error);

}  // namespace os
