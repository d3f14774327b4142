// The id-based message bus: dispatches each message on its own thread to the accepting handlers, highest priority first.
#pragma once

#include "MSB/CMsgBusStates.h"
#include "MSBI/IMsgBus.h"
#include "oxf/OMReactive.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>

class OMThread;

namespace MSB {

class CBus2Channel;

// Subscribing and unsubscribing run on the caller's thread under the bus's
// lock, which dispatch holds too. A handler that unsubscribes while the bus
// dispatches on the same thread (from inside a notification) gets nothing
// more from that dispatch and leaves the list when the dispatch is over.
class CMsgBus : public OMReactive, public MSBI::IMsgBus {
public:
    // Binds to `thread` and subscribes the production-test bridge.
    explicit CMsgBus(OMThread* thread);
    ~CMsgBus() override;

    void send(const MSBI::IMsg* message) override;
    void subscribe(MSBI::IMsgHandler* handler, std::int32_t priority) override;
    void unsubscribe(MSBI::IMsgHandler* handler) override;

    // Queues the initialisation (Uninitialized → Idle); false when refused.
    bool initialize();
    // Queues the end of the bus; it deletes itself on its thread. Called on
    // that thread; a bus whose behaviour never started is deleted at once.
    bool terminate();

    // On the bus thread, in Idle.
    void dispatchMessage(const MSBI::IMsg& message);

    std::size_t getHandlerCount();

protected:
    const char* getReactiveName() const override { return "CMsgBus"; }

private:
    friend class CMsgBus_Uninitialized;

    struct SHandlerItem {
        std::int32_t priority{0};
        MSBI::IMsgHandler* handler{nullptr};
        // Unsubscribed during a dispatch; erased when the dispatch is over.
        bool removed{false};
    };

    std::list<SHandlerItem>::iterator findLive(const MSBI::IMsgHandler* handler);
    void eraseRemoved();

    CMsgBus_MSB m_msb;
    CMsgBus_Uninitialized m_uninitialized;
    CMsgBus_Idle m_idle;
    std::list<SHandlerItem> m_items;
    std::int32_t m_dispatchDepth{0};
    std::unique_ptr<CBus2Channel> m_bridge;
};

}  // namespace MSB
