// The parameter channel's notices as the program tests read them: a host listens to a parameter and waits for its values.
#pragma once

#include "CHostLinkClient.h"
#include "HostLinkFormat.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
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

// The parameter channel's messages that a step of the test read past while
// it awaited its own answer (a host script's run, which hands them to
// `keep`), for the listening that follows: a notice the step causes, or the
// answer to a listen sent before it, may come before the step's answer.
class CEarlyNotices {
public:
    // Keeps `message` when it is one of the parameter channel.
    void keep(const hostlink::SMessage& message)
    {
        if (message.channel == kParameterChannel) {
            m_kept.push_back(message.payload);
            ++m_keptCount;
        }
    }
    // The oldest kept message not taken yet, else the next one within
    // `limitMs`.
    std::optional<std::string> next(hostlink::CHostLinkClient& host, int limitMs)
    {
        if (m_kept.empty()) {
            return host.receiveMessageOn(kParameterChannel, limitMs);
        }
        std::string message = std::move(m_kept.front());
        m_kept.pop_front();
        return message;
    }
    // How many messages were kept in all.
    std::size_t keptCount() const { return m_keptCount; }

private:
    std::deque<std::string> m_kept;
    std::size_t m_keptCount{0};
};

// The value of the first notice of `id` that comes within `limitMs` of the
// one before (those `early` kept first), for which `accept` holds, or the
// last one heard ("none" when none came); notices of other ids are passed
// over.
template <typename Accept>
std::string awaitText(hostlink::CHostLinkClient& host, CEarlyNotices& early, std::int32_t id, int limitMs,
                      Accept accept)
{
    const std::string prefix = "4 " + std::to_string(id) + " ";
    std::string last = "none";
    while (const std::optional<std::string> received = early.next(host, limitMs)) {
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
// The same without kept messages.
template <typename Accept>
std::string awaitText(hostlink::CHostLinkClient& host, std::int32_t id, int limitMs, Accept accept)
{
    CEarlyNotices none;
    return awaitText(host, none, id, limitMs, accept);
}

// The first value of `id` that is `wanted`, or the last one heard.
inline std::string awaitText(hostlink::CHostLinkClient& host, std::int32_t id, int limitMs, const std::string& wanted)
{
    return awaitText(host, id, limitMs, [&](const std::string& value) { return value == wanted; });
}

// Whether a notice of `id` came within `limitMs` (a value a script published
// as it ran, for instance, listened to before it could come).
inline bool awaitNotice(hostlink::CHostLinkClient& host, CEarlyNotices& early, std::int32_t id, int limitMs)
{
    bool heard = false;
    awaitText(host, early, id, limitMs, [&](const std::string&) { return heard = true; });
    return heard;
}
inline bool awaitNotice(hostlink::CHostLinkClient& host, std::int32_t id, int limitMs)
{
    CEarlyNotices none;
    return awaitNotice(host, none, id, limitMs);
}

// VXK_FEED_DOG_IS_UP: the lever's position, which the machine tells at once
// to a host that listens, in any mode.
inline constexpr std::int32_t kFeedDogIsUp = 55;

// Listens to `ids`. The machine answers a listen at once with the value the
// parameter holds, when it holds one: those answers are read past, up to the
// answer of the feed dog's lever listened to behind them, so that every
// notice of `ids` from then on tells a value taken after the listen. What
// went wrong, empty when nothing did.
inline std::string listenFromNow(hostlink::CHostLinkClient& host, std::initializer_list<std::int32_t> ids, int limitMs)
{
    for (const std::int32_t id : ids) {
        if (!listen(host, id)) {
            return "no listen of " + std::to_string(id) + " sent";
        }
    }
    if (!listen(host, kFeedDogIsUp)) {
        return "no listen of " + std::to_string(kFeedDogIsUp) + " sent";
    }
    if (!awaitNotice(host, kFeedDogIsUp, limitMs)) {
        return "no answer to the listen of " + std::to_string(kFeedDogIsUp);
    }
    return {};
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
