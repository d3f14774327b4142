// Runs calls on the window thread from the kit's own loop, outside the dispatch of every reactive object.
#pragma once

#include "kit/PegMessage.h"
#include "kit/PegThing.h"

#include <cstddef>
#include <deque>
#include <functional>

namespace UIF {

// A handler of a framework event or message holds its object's lock (and
// that of its message receivers' delivery automaton) while it runs. A modal
// box started there would run its nested dialog loop under that lock, and
// every object the loop dispatches to would take its own lock inside it: a
// lock-order cycle as soon as one of them ends up on the other side. Such a
// handler posts its modal work here instead: each call travels as a kit
// message to this object and runs when the kit's loop (or a dialog loop
// already running) takes it, with no dispatch below it. Calls run in the
// order of posting. Window thread only; calls still waiting when the object
// goes are dropped with it.
class CUIFKitCalls : private PegThing {
public:
    // The kit message type of a call.
    static constexpr std::uint16_t kMsgCall = PegMsg::kWidgetDestroy + 1;

    CUIFKitCalls() = default;
    ~CUIFKitCalls() override = default;

    // Queues `call` behind those posted before. False (and nothing queued)
    // when the kit has no message queue.
    bool post(std::function<void()> call);
    // Calls posted and not yet run.
    std::size_t pendingCount() const { return m_calls.size(); }

private:
    int message(const PegMessage& message) override;

    std::deque<std::function<void()>> m_calls;
};

}  // namespace UIF
