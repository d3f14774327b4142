/*
 * Keeps the accepted message ids as bits of one atomic 64-bit mask, and the subscription as an
 * atomic flag. The subscribe and unsubscribe calls without a bus argument look the bus up through
 * its manager, then hand over to the variants that take one, which alone write the flag. On
 * delivery the message picks the notification itself, by calling back into the handler.
 */
#include "MSBI/CMsgHandler.h"

#include "MSBI/IMsg.h"
#include "MSBI/IMsgBus.h"
#include "MSBI/IMsgBusMGR.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace MSBI {

namespace {

constexpr std::uint64_t bitOf(std::int32_t id)
{
    // Id 7 gives 0x80. The id must be range-checked first: a negative one would become a huge
    // shift count, which is undefined.
    return std::uint64_t{1} << static_cast<std::uint32_t>(id);
}

bool isValidId(std::int32_t id)
{
    return id >= 0 && id <= CMsgHandler::kMaxId;
}

}  // namespace

CMsgHandler::~CMsgHandler()
{
    leaveBus();
}

void CMsgHandler::leaveBus()
{
    if (!m_subscribed.load()) {
        return;
    }
    IMsgBus* bus = findBus();
    // With the bus already gone there is nothing to leave, so this returns quietly where
    // `unsubscribe` would assert.
    if (bus == nullptr) {
        return;
    }
    TCSI::trace(TCSI::Channel::MSBI, TCSI::kWarning, TCSI::kDefault,
                "MSBI::CMsgHandler deleted while still subscribed - handler will be unsubscribed!");
    unsubscribeFrom(*bus);
}

void CMsgHandler::dispatch(const IMsg& message)
{
    message.dispatchTo(*this);
}

bool CMsgHandler::accepts(const IMsg& message) const
{
    return acceptsId(message.getId());
}

bool CMsgHandler::acceptsId(std::int32_t id) const
{
    if (!isValidId(id)) {
        return false;
    }
    // Either bit is enough: with only bit 40 set, id 7 still passes.
    return (m_acceptedIds.load(std::memory_order_relaxed) & (bitOf(id) | bitOf(kAllIds))) != 0;
}

void CMsgHandler::setAcceptedId(std::int32_t id, bool on)
{
    if (!isValidId(id)) {
        return;
    }
    if (on) {
        m_acceptedIds.fetch_or(bitOf(id));
    } else {
        m_acceptedIds.fetch_and(~bitOf(id));
    }
}

void CMsgHandler::subscribe(std::int32_t priority)
{
    IMsgBus* bus = findBus();
    if (VXK_CHECK(bus != nullptr, "CMsgHandler", 116)) {
        subscribeTo(*bus, priority);
    }
}

void CMsgHandler::unsubscribe()
{
    IMsgBus* bus = findBus();
    if (VXK_CHECK(bus != nullptr, "CMsgHandler", 129)) {
        unsubscribeFrom(*bus);
    }
}

void CMsgHandler::subscribeTo(IMsgBus& bus, std::int32_t priority)
{
    // Set before the bus learns of the handler, so a notification during the call already finds
    // `isSubscribed` true.
    m_subscribed.store(true);
    bus.subscribe(this, priority);
}

void CMsgHandler::unsubscribeFrom(IMsgBus& bus)
{
    m_subscribed.store(false);
    bus.unsubscribe(this);
}

IMsgBus* CMsgHandler::findBus()
{
    IMsgBusMGR* manager = IMsgBusMGR::getInstance();
    return manager != nullptr ? manager->getMsgBus() : nullptr;
}

}  // namespace MSBI
