#include "HostLinkFormat.h"

#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <utility>

namespace hostlink {

namespace {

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

void appendLittleEndian32(std::string& target, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) {
        target.push_back(static_cast<char>((value >> shift) & 0xFFU));
    }
}

}  // namespace

std::string encodeHeader(std::uint8_t channel, std::uint8_t flag, bool last, std::uint32_t length)
{
    std::string header;
    header.push_back(static_cast<char>(channel));
    header.push_back(static_cast<char>(flag));
    header.push_back(static_cast<char>(last ? 1 : 0));
    appendLittleEndian32(header, length);
    return header;
}

std::string encodeDatagram(const SDatagram& datagram)
{
    std::string bytes = encodeHeader(datagram.channel, datagram.flag, datagram.last,
                                     static_cast<std::uint32_t>(datagram.payload.size()));
    bytes.append(datagram.payload);
    return bytes;
}

std::vector<SDatagram> cutMessage(std::uint8_t channel, std::string_view message)
{
    const std::size_t limit = channel == kTunnelChannel ? kMaxTunnelDatagramSize : kMaxDatagramSize;
    const std::size_t piece = limit - kHeaderSize;
    std::vector<SDatagram> datagrams;
    std::size_t offset = 0;
    do {
        const std::size_t size = std::min(piece, message.size() - offset);
        SDatagram datagram;
        datagram.channel = channel;
        datagram.payload.assign(message.substr(offset, size));
        offset += size;
        datagram.last = offset == message.size();
        datagrams.push_back(std::move(datagram));
    } while (offset < message.size());
    return datagrams;
}

std::string encodeMessage(std::uint8_t channel, std::string_view message)
{
    std::string bytes;
    for (const SDatagram& datagram : cutMessage(channel, message)) {
        bytes += encodeDatagram(datagram);
    }
    return bytes;
}

std::string encodeBurst(std::uint8_t channel, std::string_view message, int count)
{
    const std::string one = encodeMessage(channel, message);
    std::string bytes;
    bytes.reserve(one.size() * static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        bytes += one;
    }
    return bytes;
}

std::string encodeLong(std::int32_t value)
{
    std::string bytes;
    appendLittleEndian32(bytes, static_cast<std::uint32_t>(value));
    return bytes;
}

std::string encodeLongs(const std::vector<std::int32_t>& values)
{
    std::string bytes;
    for (std::int32_t value : values) {
        appendLittleEndian32(bytes, static_cast<std::uint32_t>(value));
    }
    return bytes;
}

std::optional<std::vector<std::int32_t>> decodeLongs(std::string_view bytes)
{
    if (bytes.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<std::int32_t> values;
    for (std::size_t offset = 0; offset < bytes.size(); offset += 4) {
        values.push_back(static_cast<std::int32_t>(readLittleEndian32(bytes, offset)));
    }
    return values;
}

std::uint32_t readLittleEndian32(std::string_view bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4 && offset + i < bytes.size(); ++i) {
        value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[offset + i])) << (8 * i);
    }
    return value;
}

std::string toHex(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (char byte : bytes) {
        const auto value = static_cast<std::uint8_t>(byte);
        text.push_back(kDigits[value >> 4]);
        text.push_back(kDigits[value & 0x0F]);
    }
    return text;
}

std::optional<std::string> fromHex(std::string_view text)
{
    std::string bytes;
    int high = -1;
    for (char digit : text) {
        if (digit == ' ' || digit == ':') {
            continue;
        }
        const int value = hexValue(digit);
        if (value < 0) {
            return std::nullopt;
        }
        if (high < 0) {
            high = value;
        } else {
            bytes.push_back(static_cast<char>((high << 4) | value));
            high = -1;
        }
    }
    if (high >= 0) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> encodeText(std::string_view text)
{
    if (text.size() > 0xFFFFU) {
        return std::nullopt;
    }
    std::string encoded;
    encoded += static_cast<char>(text.size() & 0xFFU);
    encoded += static_cast<char>((text.size() >> 8) & 0xFFU);
    encoded += text;
    return encoded;
}

std::optional<std::vector<std::string>> decodeTexts(std::string_view bytes)
{
    std::vector<std::string> texts;
    std::size_t position = 0;
    while (position < bytes.size()) {
        if (bytes.size() - position < 2) {
            return std::nullopt;
        }
        const std::size_t length = static_cast<unsigned char>(bytes[position]) |
                                   (static_cast<std::size_t>(static_cast<unsigned char>(bytes[position + 1])) << 8);
        position += 2;
        if (bytes.size() - position < length) {
            return std::nullopt;
        }
        texts.emplace_back(bytes.substr(position, length));
        position += length;
    }
    return texts;
}

std::string frameScript(std::string_view script)
{
    char field[16] = {};
    std::snprintf(field, sizeof(field), "%10zu", script.size());
    std::string frame = "<CSI_Command>";
    frame += field;
    frame += script;
    frame += "</CSI_Command>";
    return frame;
}

std::optional<std::string> unframeScriptResponse(std::string_view response)
{
    constexpr std::string_view kStart = "<Response_CSI>";
    constexpr std::string_view kEnd = "</Response_CSI>";
    constexpr std::size_t kField = 10;
    if (response.size() < kStart.size() + kField + kEnd.size() || response.substr(0, kStart.size()) != kStart ||
        response.substr(response.size() - kEnd.size()) != kEnd) {
        return std::nullopt;
    }
    const std::string field(response.substr(kStart.size(), kField));
    char* end = nullptr;
    const unsigned long length = std::strtoul(field.c_str(), &end, 10);
    const std::size_t textSize = response.size() - kStart.size() - kField - kEnd.size();
    if (end == field.c_str() || length != textSize) {
        return std::nullopt;
    }
    return std::string(response.substr(kStart.size() + kField, textSize));
}

}  // namespace hostlink
