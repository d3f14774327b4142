#include "SERI/XmlEntities.h"

#include <array>
#include <cstdint>

namespace SERI {

namespace {

struct SNamedEntity {
    std::string_view name;
    char character;
};

constexpr std::array<SNamedEntity, 5> kNamedEntities{{
    {"lt", '<'},
    {"gt", '>'},
    {"amp", '&'},
    {"quot", '"'},
    {"apos", '\''},
}};

// The longest reference worth quoting in a problem; longer runs are cut.
constexpr std::size_t kMaxReferenceLength = 12;
// The highest code a character reference may name.
constexpr std::uint32_t kMaxCharacterCode = 255;

int digitValue(char c, bool hex)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (hex && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (hex && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The code of "#NN" or "#xNN" (without "&" and ";"), or false.
bool parseCharacterReference(std::string_view body, std::uint32_t& code)
{
    body.remove_prefix(1);
    const bool hex = !body.empty() && (body.front() == 'x' || body.front() == 'X');
    if (hex) {
        body.remove_prefix(1);
    }
    if (body.empty()) {
        return false;
    }
    code = 0;
    for (const char c : body) {
        const int digit = digitValue(c, hex);
        if (digit < 0) {
            return false;
        }
        code = code * (hex ? 16U : 10U) + static_cast<std::uint32_t>(digit);
        if (code > kMaxCharacterCode) {
            return false;
        }
    }
    return code != 0;
}

bool decodeReference(std::string_view body, char& character)
{
    if (!body.empty() && body.front() == '#') {
        std::uint32_t code = 0;
        if (!parseCharacterReference(body, code)) {
            return false;
        }
        character = static_cast<char>(static_cast<unsigned char>(code));
        return true;
    }
    for (const SNamedEntity& entity : kNamedEntities) {
        if (body == entity.name) {
            character = entity.character;
            return true;
        }
    }
    return false;
}

std::string escape(std::string_view text, bool quotes)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += quotes ? "&quot;" : "\"";
            break;
        case '\'':
            result += quotes ? "&apos;" : "'";
            break;
        default:
            result.push_back(c);
            break;
        }
    }
    return result;
}

}  // namespace

bool decodeXmlEntities(std::string_view text, std::string& decoded, std::string& problem)
{
    decoded.clear();
    decoded.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t ampersand = text.find('&', pos);
        if (ampersand == std::string_view::npos) {
            decoded.append(text.substr(pos));
            break;
        }
        decoded.append(text.substr(pos, ampersand - pos));
        const std::size_t semicolon = text.find(';', ampersand + 1);
        char character = '\0';
        if (semicolon == std::string_view::npos || semicolon - ampersand - 1 > kMaxReferenceLength ||
            !decodeReference(text.substr(ampersand + 1, semicolon - ampersand - 1), character)) {
            const std::size_t end = semicolon == std::string_view::npos ? text.size() : semicolon + 1;
            const std::size_t length = end - ampersand;
            problem = "\"" +
                      std::string(text.substr(ampersand, length < kMaxReferenceLength ? length : kMaxReferenceLength)) +
                      (length > kMaxReferenceLength ? "...\"" : "\"");
            return false;
        }
        decoded.push_back(character);
        pos = semicolon + 1;
    }
    return true;
}

std::string escapeXmlText(std::string_view text)
{
    return escape(text, false);
}

std::string escapeXmlAttribute(std::string_view text)
{
    return escape(text, true);
}

}  // namespace SERI
