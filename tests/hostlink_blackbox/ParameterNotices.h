// The parameter channel's notices as the program tests read them: a host listens to a parameter and waits for its values.
#pragma once

#include "CHostLinkClient.h"
#include "HostLinkFormat.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb::notices {

// The parameter channel: a host listens with (1, id); each value comes as the
// text notice "4 <id> <value>".
inline constexpr std::uint8_t kParameterChannel = 1;

// Asks for the notices of `id`; whether the request went out.
inline bool listen(hostlink::CHostLinkClient& host, std::int32_t id)
{
    return host.sendMessage(kParameterChannel, hostlink::encodeLongs({1, id}));
}

// The value of the first notice of `id` that comes within `limitMs` of the
// one before, for which `accept` holds, or the last one heard ("none" when
// none came); notices of other ids are passed over.
template <typename Accept>
std::string awaitText(hostlink::CHostLinkClient& host, std::int32_t id, int limitMs, Accept accept)
{
    const std::string prefix = "4 " + std::to_string(id) + " ";
    std::string last = "none";
    while (const std::optional<std::string> received = host.receiveMessageOn(kParameterChannel, limitMs)) {
        for (const std::string& notice : hostlink::decodeTexts(*received).value_or(std::vector<std::string>{})) {
            if (notice.rfind(prefix, 0) == 0) {
                last = notice.substr(prefix.size());
                if (accept(last)) {
                    return last;
                }
            }
        }
    }
    return last;
}

// The first value of `id` that is `wanted`, or the last one heard.
inline std::string awaitText(hostlink::CHostLinkClient& host, std::int32_t id, int limitMs, const std::string& wanted)
{
    return awaitText(host, id, limitMs, [&](const std::string& value) { return value == wanted; });
}

// Whether a notice of `id` came within `limitMs` (a value a script published
// as it ran, for instance, listened to before it could come).
inline bool awaitNotice(hostlink::CHostLinkClient& host, std::int32_t id, int limitMs)
{
    bool heard = false;
    awaitText(host, id, limitMs, [&](const std::string&) { return heard = true; });
    return heard;
}

// The next value of `id` as a number; none when no notice of it came.
inline std::optional<double> awaitNumber(hostlink::CHostLinkClient& host, std::int32_t id, int limitMs)
{
    bool heard = false;
    const std::string value = awaitText(host, id, limitMs, [&](const std::string&) { return heard = true; });
    if (!heard) {
        return std::nullopt;
    }
    try {
        return std::stod(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace hostlinkbb::notices
