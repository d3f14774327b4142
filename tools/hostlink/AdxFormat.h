// The host's side of the data exchange on channel 4: message headers and records, and the record tree as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hostlink {

constexpr std::uint8_t kDataExchangeChannel = 4;

// A message: the magic AA 77 23 55, the body length (32-bit little-endian), the body.
std::string frameAdx(std::string_view body);
// A record: name length, name, value length, value (lengths 32-bit little-endian).
std::string adxRecord(std::string_view name, std::string_view value);
// A record whose value is a 32-bit little-endian integer.
std::string adxIntRecord(std::string_view name, std::int32_t value);
// A command: one record of the command's name holding its arguments, framed.
std::string adxCommand(std::string_view name, std::string_view arguments = {});
// A command whose one argument is the record "Path".
std::string adxPathCommand(std::string_view name, std::string_view path);

struct SAdxMessage {
    std::string name;  // of the body's record
    std::string tree;  // the whole body as text, see `describeAdx`
};

// The body of a channel-4 message as text: a record is its name and value,
// a nested value in braces, a text quoted, "Id", "ObjectId" and "Message"
// of 4 bytes as numbers; bytes after the body's first record (a streamed
// reply's data) as "+ N bytes":
//   Status { Result "true" Message 0 }
// Nothing when the message has no header or its record does not fit.
std::optional<SAdxMessage> describeAdx(std::string_view message);
// The host's acknowledgement of a notification: "Status" with "Result" "true".
std::string adxAcknowledge();
// Whether a body record of this name is a notification the host acknowledges.
bool isAdxNotification(std::string_view name);

}  // namespace hostlink
