#include "AdxFormat.h"

#include "HostLinkFormat.h"

#include <vector>

namespace hostlink {

namespace {

constexpr std::string_view kMagic{"\xAA\x77\x23\x55", 4};

bool isIntName(std::string_view name)
{
    return name == "Id" || name == "ObjectId" || name == "Message";
}

bool isPrintable(std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7E) {
            return false;
        }
    }
    return true;
}

struct SRecord {
    std::string_view name;
    std::string_view value;
};

// The records filling `bytes` exactly (names printable and not empty), or nothing.
std::optional<std::vector<SRecord>> splitRecords(std::string_view bytes)
{
    std::vector<SRecord> records;
    std::size_t position = 0;
    while (position < bytes.size()) {
        if (bytes.size() - position < 8) {
            return std::nullopt;
        }
        const std::uint32_t nameLength = readLittleEndian32(bytes, position);
        if (nameLength == 0 || nameLength > bytes.size() - position - 8) {
            return std::nullopt;
        }
        const std::string_view name = bytes.substr(position + 4, nameLength);
        const std::uint32_t valueLength = readLittleEndian32(bytes, position + 4 + nameLength);
        if (valueLength > bytes.size() - position - 8 - nameLength) {
            return std::nullopt;
        }
        if (!isPrintable(name)) {
            return std::nullopt;
        }
        records.push_back(SRecord{name, bytes.substr(position + 8 + nameLength, valueLength)});
        position += 8 + nameLength + valueLength;
    }
    return records;
}

void describeValue(std::string_view name, std::string_view value, std::string& out)
{
    if (isIntName(name) && value.size() == 4) {
        out += std::to_string(static_cast<std::int32_t>(readLittleEndian32(value, 0)));
        return;
    }
    if (!value.empty()) {
        if (const std::optional<std::vector<SRecord>> nested = splitRecords(value)) {
            out += "{";
            for (const SRecord& record : *nested) {
                out += " ";
                out.append(record.name);
                out += " ";
                describeValue(record.name, record.value, out);
            }
            out += " }";
            return;
        }
    }
    if (isPrintable(value)) {
        out += "\"";
        out.append(value);
        out += "\"";
        return;
    }
    out += "0x" + toHex(value);
}

}  // namespace

std::string frameAdx(std::string_view body)
{
    std::string message(kMagic);
    message += encodeLong(static_cast<std::int32_t>(body.size()));
    message.append(body);
    return message;
}

std::string adxCommand(std::string_view name, std::string_view arguments)
{
    return frameAdx(adxRecord(name, arguments));
}

std::string adxPathCommand(std::string_view name, std::string_view path)
{
    return adxCommand(name, adxRecord("Path", path));
}

std::string adxRecord(std::string_view name, std::string_view value)
{
    std::string record = encodeLong(static_cast<std::int32_t>(name.size()));
    record.append(name);
    record += encodeLong(static_cast<std::int32_t>(value.size()));
    record.append(value);
    return record;
}

std::string adxIntRecord(std::string_view name, std::int32_t value)
{
    return adxRecord(name, encodeLong(value));
}

std::optional<SAdxMessage> describeAdx(std::string_view message)
{
    if (message.size() < 8 || message.substr(0, 4) != kMagic) {
        return std::nullopt;
    }
    const std::uint32_t bodyLength = readLittleEndian32(message, 4);
    if (bodyLength > message.size() - 8) {
        return std::nullopt;
    }
    const std::string_view body = message.substr(8, bodyLength);
    if (body.size() < 8) {
        return std::nullopt;
    }
    const std::uint32_t nameLength = readLittleEndian32(body, 0);
    if (nameLength > body.size() - 8) {
        return std::nullopt;
    }
    const std::string_view name = body.substr(4, nameLength);
    const std::uint32_t valueLength = readLittleEndian32(body, 4 + nameLength);
    if (valueLength > body.size() - 8 - nameLength) {
        return std::nullopt;
    }
    SAdxMessage described;
    described.name = std::string(name);
    described.tree = described.name + " ";
    describeValue(name, body.substr(8 + nameLength, valueLength), described.tree);
    const std::size_t rest = body.size() - 8 - nameLength - valueLength;
    if (rest > 0) {
        described.tree += " + " + std::to_string(rest) + " bytes";
    }
    return described;
}

std::string adxAcknowledge()
{
    return frameAdx(adxRecord("Status", adxRecord("Result", "true")));
}

bool isAdxNotification(std::string_view name)
{
    return name == "ParameterData" || name == "MachineState";
}

}  // namespace hostlink
