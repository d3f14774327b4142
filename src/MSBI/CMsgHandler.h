// The handler base of the id-based message bus: the set of accepted ids and the subscription.
#pragma once

#include "MSBI/IMsgHandler.h"

#include <atomic>
#include <cstdint>

namespace MSBI {

class IMsgBus;

// Accepts the ids 0 to 40 whose bits are set; bit 40 accepts every id. An
// id outside 0 to 40 is never accepted. `dispatch` runs the notification at
// once on the bus thread; `CMsgBusClient` moves it to a thread of its own.
class CMsgHandler : public IMsgHandler {
public:
    static constexpr std::int32_t kMaxId = 40;
    static constexpr std::int32_t kAllIds = kMaxId;

    CMsgHandler() = default;
    // A handler still subscribed is unsubscribed, with a Warning.
    ~CMsgHandler() override;

    void dispatch(const IMsg& message) override;
    bool accepts(const IMsg& message) const override;
    bool acceptsId(std::int32_t id) const override;
    // Ids outside 0 to 40 are ignored.
    void setAcceptedId(std::int32_t id, bool on) override;

    // On the bus of the message-bus manager; asserts when there is none.
    void subscribe(std::int32_t priority);
    void unsubscribe();
    bool isSubscribed() const { return m_subscribed.load(); }

    // On a given bus: for the bus's own handlers, which subscribe before the
    // manager knows the bus, and leave after it forgot it.
    void subscribeTo(IMsgBus& bus, std::int32_t priority);
    void unsubscribeFrom(IMsgBus& bus);

protected:
    // The destructor's unsubscribe, for derived classes that must leave the
    // bus before their own parts are destroyed.
    void leaveBus();

private:
    static IMsgBus* findBus();

    std::atomic<std::uint64_t> m_acceptedIds{0};
    std::atomic<bool> m_subscribed{false};
};

}  // namespace MSBI
