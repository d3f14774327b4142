/*
 * Turns bytes into Base64 text and back in 24-bit groups, three bytes against four characters.
 * Both directions rest on one alphabet string: encoding indexes it, decoding looks characters up
 * in a table built from it at compile time. Decoding fills a local vector and hands it over only
 * at the end.
 */
#include "SERI/CBase64.h"

#include <array>
#include <utility>

namespace SERI {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kLineLength = 76;
constexpr std::int8_t kSkip = -1;
constexpr std::int8_t kPad = -2;

constexpr std::array<std::int8_t, 128> makeDecodeTable()
{
    std::array<std::int8_t, 128> table{};
    for (auto& entry : table) {
        entry = kSkip;
    }
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<std::size_t>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    table[static_cast<std::size_t>('=')] = kPad;
    return table;
}

constexpr std::array<std::int8_t, 128> kDecodeTable = makeDecodeTable();

}  // namespace

std::string CBase64::encode(const std::uint8_t* bytes, std::size_t size)
{
    std::string text;
    // 57 bytes fill one line of 76 characters, so size / 57 * 2 is the room for the CR LF pairs;
    // the 8 covers an incomplete last group.
    text.reserve(size / 3 * 4 + size / 57 * 2 + 8);
    std::size_t lineLength = 0;
    auto put = [&text, &lineLength](std::uint32_t sixBits) {
        // The break comes before a character, not after a full line: 57 bytes give 76 characters
        // and no CR LF, 58 bytes put one before the 77th.
        if (lineLength == kLineLength) {
            text.append("\r\n");
            lineLength = 0;
        }
        text.push_back(kAlphabet[sixBits & 0x3FU]);
        ++lineLength;
    };
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        put(group >> 18);
        put(group >> 12);
        put(group >> 6);
        put(group);
    }
    const std::size_t rest = size - i;
    if (rest == 1) {
        const std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        put(group >> 18);
        put(group >> 12);
        text.append("==");
    } else if (rest == 2) {
        const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        put(group >> 18);
        put(group >> 12);
        put(group >> 6);
        text.push_back('=');
    }
    return text;
}

CBase64::Decoded CBase64::decode(std::string_view text, std::vector<std::uint8_t>& bytes)
{
    std::vector<std::uint8_t> result;
    result.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    std::size_t taken = 0;
    std::size_t pads = 0;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        // Must come before the lookup, because the table has only 128 entries.
        if (code >= 0x80) {
            return Decoded::kBadCharacter;
        }
        const std::int8_t value = kDecodeTable[code];
        if (value == kSkip) {
            continue;
        }
        if (value == kPad) {
            ++pads;
        }
        // A "=" fills its place with zero bits so that the group still completes: "QQ==" gives
        // 0x410000, the bytes 41 00 00, and the two pads then cut it to 41.
        group = (group << 6) | static_cast<std::uint32_t>(value == kPad ? 0 : value);
        if (++taken == 4) {
            result.push_back(static_cast<std::uint8_t>(group >> 16));
            result.push_back(static_cast<std::uint8_t>(group >> 8));
            result.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            taken = 0;
        }
    }
    // The pads are counted over the whole text; when they reach or exceed the decoded bytes
    // ("====" gives 4 against 3), the result is empty instead of the subtraction wrapping.
    result.resize(pads < result.size() ? result.size() - pads : 0);
    bytes = std::move(result);
    return taken == 0 ? Decoded::kComplete : Decoded::kPartialGroup;
}

}  // namespace SERI
