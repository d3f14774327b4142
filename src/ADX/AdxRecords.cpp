#include "ADX/AdxRecords.h"

namespace ADX {

void appendInt32(std::string& out, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((bits >> shift) & 0xFFU));
    }
}

void patchRecordLength(std::string& out, std::size_t position)
{
    const auto length = static_cast<std::uint32_t>(out.size() - position - 4);
    for (int index = 0; index < 4; ++index) {
        out[position + static_cast<std::size_t>(index)] = static_cast<char>((length >> (8 * index)) & 0xFFU);
    }
}

std::size_t beginRecord(std::string& out, std::string_view name)
{
    appendInt32(out, static_cast<std::int32_t>(name.size()));
    out.append(name);
    const std::size_t position = out.size();
    appendInt32(out, 0);
    return position;
}

void appendTextRecord(std::string& out, std::string_view name, std::string_view text)
{
    appendInt32(out, static_cast<std::int32_t>(name.size()));
    out.append(name);
    appendInt32(out, static_cast<std::int32_t>(text.size()));
    out.append(text);
}

void appendInt32Record(std::string& out, std::string_view name, std::int32_t value)
{
    appendInt32(out, static_cast<std::int32_t>(name.size()));
    out.append(name);
    appendInt32(out, 4);
    appendInt32(out, value);
}

std::string encodeHeader(std::uint32_t bodyLength)
{
    std::string header(kMagic.begin(), kMagic.end());
    appendInt32(header, static_cast<std::int32_t>(bodyLength));
    return header;
}

std::uint32_t decodeUInt32(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

}  // namespace ADX
