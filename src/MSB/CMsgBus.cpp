#include "MSB/CMsgBus.h"

#include "MSB/CBus2Channel.h"
#include "MSB/MSBEvents.h"
#include "MSBI/IMsg.h"
#include "MSBI/IMsgHandler.h"
#include "BTI/ITypedWriter.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>

namespace MSB {

namespace {

constexpr std::int32_t kBridgePriority = 1;

}  // namespace

CMsgBus::CMsgBus(OMThread* thread)
    : OMReactive(thread), m_msb(*this, getRootState()), m_uninitialized(*this, m_msb), m_idle(*this, m_msb)
{
    getRootState().setDefault(m_msb);
    m_msb.setDefault(m_uninitialized);
    m_bridge = std::make_unique<CBus2Channel>(*this);
    m_bridge->subscribeTo(*this, kBridgePriority);
}

CMsgBus::~CMsgBus()
{
    m_bridge.reset();
}

void CMsgBus::send(const MSBI::IMsg* message)
{
    if (!VXK_CHECK(message != nullptr, "CMsgBus", 212)) {
        return;
    }
    // The event holds the message; a refused one gives it back at once.
    const char* name = message->getName();
    if (gen(new evSendMsg(*message))) {
        return;
    }
    // Messages from outside (production-test commands of the host) reach
    // the bus too: a flood loses messages, it does not stop the machine.
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::MSB, TCSI::kError)) {
        TCSI::openTraceLine(TCSI::Channel::MSB, TCSI::kError, TCSI::kDefault)
            ->writeText("EventQueue of MSB is FULL: ")
            .writeText(name)
            .writeText(" is lost");
    }
}

void CMsgBus::subscribe(MSBI::IMsgHandler* handler, std::int32_t priority)
{
    if (!VXK_CHECK(handler != nullptr, "CMsgBus", 240)) {
        return;
    }
    bool added = false;
    {
        OMResourceGuard guard(getLock());
        if (findLive(handler) == m_items.end()) {
            // Before the first item whose priority is not greater: descending
            // priority, and a newcomer ahead of its equals.
            const auto position = std::find_if(m_items.begin(), m_items.end(), [priority](const SHandlerItem& item) {
                return !item.removed && item.priority <= priority;
            });
            m_items.insert(position, SHandlerItem{priority, handler, false});
            added = true;
        }
        handler->onSubscribed(added);
    }
}

void CMsgBus::unsubscribe(MSBI::IMsgHandler* handler)
{
    OMResourceGuard guard(getLock());
    const auto found = findLive(handler);
    const bool removed = found != m_items.end();
    if (removed) {
        if (m_dispatchDepth > 0) {
            found->removed = true;
        } else {
            m_items.erase(found);
        }
    }
    if (handler != nullptr) {
        handler->onUnsubscribed(removed);
    }
}

bool CMsgBus::initialize()
{
    return gen(new evInitializeMSB());
}

bool CMsgBus::terminate()
{
    // A start-up that stopped before the bus's behaviour started (a fatal
    // error in an earlier step) leaves nobody to take the event: the bus ends
    // and deletes itself at once, on its thread, like the event would.
    if (!isBehaviorStarted()) {
        endBehavior(true);
        return true;
    }
    return gen(new evMSBTerminate());
}

void CMsgBus::dispatchMessage(const MSBI::IMsg& message)
{
    OMResourceGuard guard(getLock());
    ++m_dispatchDepth;
    for (SHandlerItem& item : m_items) {
        if (!item.removed && item.handler->accepts(message)) {
            item.handler->dispatch(message);
        }
    }
    if (--m_dispatchDepth == 0) {
        eraseRemoved();
    }
}

std::size_t CMsgBus::getHandlerCount()
{
    OMResourceGuard guard(getLock());
    return static_cast<std::size_t>(
        std::count_if(m_items.begin(), m_items.end(), [](const SHandlerItem& item) { return !item.removed; }));
}

std::list<CMsgBus::SHandlerItem>::iterator CMsgBus::findLive(const MSBI::IMsgHandler* handler)
{
    return std::find_if(m_items.begin(), m_items.end(),
                        [handler](const SHandlerItem& item) { return !item.removed && item.handler == handler; });
}

void CMsgBus::eraseRemoved()
{
    m_items.remove_if([](const SHandlerItem& item) { return item.removed; });
}

}  // namespace MSB
