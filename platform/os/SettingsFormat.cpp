// The settings file is plain text, one item per line, every line ending with '\n':
//
//   vxk-settings 1
//   key "Software\Velmora\Vxk\PFGWin32"
//   value "DisplayItems" dword 00000000
//   value "Empty" binary
//   value "Title" string 48656c6c6f
//   end
//
// - The first line names the format and its version.
// - A `key` line opens a key; the `value` lines after it belong to it. A key may have no values.
// - A `value` line holds the name, the type (dword, binary or string) and the bytes as hex
//   digits, two per byte; the hex field is left out for zero bytes.
// - Quoted texts keep the printable ASCII characters except '"' and '%' as they are; every other
//   byte (space, control characters, UTF-8 bytes, '"', '%') is written as %XX.
// - The `end` line closes the file, so a cut-off file is always noticed.
// Fields are separated by one space. Anything else makes the whole file damaged.
#include "os/SettingsFormat.h"

namespace {

constexpr std::string_view kHeader = "vxk-settings 1";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kEscapeDigits = "0123456789ABCDEF";

std::string_view typeName(os::SettingsType type)
{
    switch (type) {
    case os::SettingsType::Dword:
        return "dword";
    case os::SettingsType::Binary:
        return "binary";
    case os::SettingsType::String:
        return "string";
    }
    return "binary";
}

std::optional<os::SettingsType> typeFromName(std::string_view name)
{
    for (const auto type : {os::SettingsType::Dword, os::SettingsType::Binary, os::SettingsType::String}) {
        if (name == typeName(type)) {
            return type;
        }
    }
    return std::nullopt;
}

int hexValue(char digit)
{
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return -1;
}

void appendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 0x20 && byte < 0x7F && c != '"' && c != '%') {
            out += c;
        } else {
            out += '%';
            out += kEscapeDigits[byte >> 4];
            out += kEscapeDigits[byte & 0x0F];
        }
    }
    out += '"';
}

std::optional<std::string> decodeQuoted(std::string_view field)
{
    if (field.size() < 2 || field.front() != '"' || field.back() != '"') {
        return std::nullopt;
    }
    const std::string_view inner = field.substr(1, field.size() - 2);
    std::string text;
    for (std::size_t pos = 0; pos < inner.size(); ++pos) {
        const auto byte = static_cast<unsigned char>(inner[pos]);
        if (byte == '%') {
            if (pos + 2 >= inner.size()) {
                return std::nullopt;
            }
            const int high = hexValue(inner[pos + 1]);
            const int low = hexValue(inner[pos + 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            text += static_cast<char>(high * 16 + low);
            pos += 2;
        } else if (byte > 0x20 && byte < 0x7F && byte != '"') {
            text += static_cast<char>(byte);
        } else {
            return std::nullopt;
        }
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> decodeHex(std::string_view field)
{
    if (field.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(field.size() / 2);
    for (std::size_t pos = 0; pos < field.size(); pos += 2) {
        const int high = hexValue(field[pos]);
        const int low = hexValue(field[pos + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = line.find(' ', start);
        fields.push_back(line.substr(start, space - start));
        if (space == std::string_view::npos) {
            return fields;
        }
        start = space + 1;
    }
}

// Reads one line after the header; answers an error text, empty when the line is fine.
std::string decodeLine(std::string_view line, os::SettingsTree& tree, os::SettingsKey*& current)
{
    const std::vector<std::string_view> fields = splitFields(line);
    if (fields[0] == "key" && fields.size() == 2) {
        const std::optional<std::string> raw = decodeQuoted(fields[1]);
        const std::optional<std::string> path = raw ? os::normaliseKeyPath(*raw) : std::nullopt;
        if (!path) {
            return "bad key path";
        }
        current = &tree[os::foldCase(*path)];
        if (current->path.empty()) {
            current->path = *path;
        }
        return {};
    }
    if (fields[0] == "value" && (fields.size() == 3 || fields.size() == 4)) {
        if (current == nullptr) {
            return "value outside a key";
        }
        const std::optional<std::string> name = decodeQuoted(fields[1]);
        if (!name) {
            return "bad value name";
        }
        const std::optional<os::SettingsType> type = typeFromName(fields[2]);
        if (!type) {
            return "unknown value type";
        }
        // A present hex field is never empty: zero bytes are written without it.
        const std::optional<std::vector<std::uint8_t>> bytes =
            fields.size() == 4 && !fields[3].empty() ? decodeHex(fields[3])
            : fields.size() == 3                     ? std::optional(std::vector<std::uint8_t>{})
                                                     : std::nullopt;
        if (!bytes) {
            return "bad hex bytes";
        }
        os::SettingsEntry& entry = current->values[os::foldCase(*name)];
        if (entry.name.empty()) {
            entry.name = *name;
        }
        entry.value = os::SettingsValue{*type, *bytes};
        return {};
    }
    return "unexpected line";
}

}  // namespace

namespace os {

std::string foldCase(std::string_view text)
{
    std::string folded(text);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

std::optional<std::string> normaliseKeyPath(std::string_view path)
{
    std::string normal;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        if (end > start) {
            if (!normal.empty()) {
                normal += '\\';
            }
            normal += path.substr(start, end - start);
        }
        start = end + 1;
    }
    if (normal.empty()) {
        return std::nullopt;
    }
    return normal;
}

std::string encodeSettings(const SettingsTree& tree)
{
    std::string out;
    out += kHeader;
    out += '\n';
    for (const auto& [folded, key] : tree) {
        out += "key ";
        appendQuoted(out, key.path);
        out += '\n';
        for (const auto& [foldedName, entry] : key.values) {
            out += "value ";
            appendQuoted(out, entry.name);
            out += ' ';
            out += typeName(entry.value.type);
            if (!entry.value.bytes.empty()) {
                out += ' ';
                for (const std::uint8_t byte : entry.value.bytes) {
                    out += kHexDigits[byte >> 4];
                    out += kHexDigits[byte & 0x0F];
                }
            }
            out += '\n';
        }
    }
    out += "end\n";
    return out;
}

bool decodeSettings(std::string_view text, SettingsTree& tree, std::string& error)
{
    tree.clear();
    const auto damaged = [&](std::size_t lineNo, std::string_view why) {
        tree.clear();
        error = "line " + std::to_string(lineNo) + ": " + std::string(why);
        return false;
    };

    SettingsKey* current = nullptr;
    bool ended = false;
    std::size_t lineNo = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        ++lineNo;
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            return damaged(lineNo, "cut off (no line end)");
        }
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;

        if (ended) {
            return damaged(lineNo, "text after the end line");
        }
        if (lineNo == 1) {
            if (line != kHeader) {
                return damaged(lineNo, "not a settings file of version 1");
            }
        } else if (line == "end") {
            ended = true;
        } else if (const std::string why = decodeLine(line, tree, current); !why.empty()) {
            return damaged(lineNo, why);
        }
    }
    if (!ended) {
        return damaged(lineNo + 1, "cut off (no end line)");
    }
    return true;
}

}  // namespace os
