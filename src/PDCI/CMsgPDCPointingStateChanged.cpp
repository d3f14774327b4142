/*
 * Sends pointer messages and, on delivery, works out how far each one moved from the process-wide
 * previous position. A move may be folded into an earlier unread move instead of reaching the
 * receivers itself; everything else goes on to the base class delivery. The pointing state and the
 * waiting moves share one lock, and `beginReading` closes a message to further merging.
 */
#include "PDCI/CMsgPDCPointingStateChanged.h"

#include "MSGI/CUnreadDeliveries.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <algorithm>
#include <limits>

MSGI_DEFINE_MESSAGE_CLASS(PDCI::CMsgPDCPointingStateChanged, "CMsgPDCPointingStateChanged", 9);

namespace PDCI {

namespace {

// The process-wide pointing state, under the lock of the moves' hand-over.
struct SPointingState {
    bool pressed{false};
    // The previous pair is the base of the next delta, the last pair answers the static getters;
    // `deliver` sets both to the same position.
    std::int32_t previousX{0};
    std::int32_t previousY{0};
    std::int32_t lastX{0};
    std::int32_t lastY{0};
};

// Every move has the one key.
constexpr int kMoves = 0;

struct SPointing {
    // Its lock also guards `state`, so `state` is touched only inside callbacks handed to `moves`.
    MSGI::CUnreadDeliveries<CMsgPDCPointingStateChanged, int> moves;
    SPointingState state;
};

SPointing& pointing()
{
    // Built on first use, which the language makes thread-safe, so it does not depend on the order
    // in which other files' globals are initialised.
    static SPointing shared;
    return shared;
}

// Positions come from outside too (host taps, injected messages): deltas
// saturate instead of overflowing.
std::int32_t saturated(std::int64_t value)
{
    // The argument must already be computed in 64 bits, or the subtraction would overflow before
    // the clamp: 2147483647 - (-1) gives 2147483648 and is cut to 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

CMsgPDCPointingStateChanged::~CMsgPDCPointingStateChanged() = default;

std::uint32_t CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedSender::sendMsgPDCPointingStateChanged(
    std::int32_t action, std::int32_t button, std::int32_t x, std::int32_t y)
{
    auto* message = new CMsgPDCPointingStateChanged();
    message->set(action, button, x, y);
    return send(message);
}

std::uint32_t CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedSender::sendWindowPointing(std::int32_t action,
                                                                                                 std::int32_t button,
                                                                                                 std::int32_t x,
                                                                                                 std::int32_t y)
{
    auto* message = new CMsgPDCPointingStateChanged();
    message->set(action, button, x, y);
    // Must be set before `send`, after which receivers may already be reading the message.
    message->m_windowInput = true;
    return send(message);
}

void CMsgPDCPointingStateChanged::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Action", m_action));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Button", m_button));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionX", m_positionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionY", m_positionY));
}

bool CMsgPDCPointingStateChanged::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    SPointing& shared = pointing();
    // Delivery is const, but the deltas can be filled in only here, where the preceding position
    // is known.
    auto* const self = const_cast<CMsgPDCPointingStateChanged*>(this);
    const auto update = [this, self, &state = shared.state] {
        // A move changes neither branch's flag, so a drag keeps the pressed state of its press.
        if (m_action == kReleased) {
            state.pressed = false;
        } else if (m_action == kPressed) {
            state.pressed = true;
        }
        // The deltas must be taken before the previous position is overwritten, or they would
        // always be 0. With previous X 100, a message at 130 gets 30 and the next one at 125 gets
        // -5.
        self->m_deltaX = saturated(std::int64_t{m_positionX} - state.previousX);
        self->m_deltaY = saturated(std::int64_t{m_positionY} - state.previousY);
        state.previousX = m_positionX;
        state.previousY = m_positionY;
        state.lastX = m_positionX;
        state.lastY = m_positionY;
        // Presses and releases answer false, although they have updated the state just as a move
        // does.
        return m_action == kMoved;
    };
    // A receiver will read the waiting move and sees this one too.
    const auto merge = [this](CMsgPDCPointingStateChanged& waiting) {
        // The position is replaced while the deltas add up: a waiting move at 130 with delta 30
        // that takes in one at 125 with delta -5 ends at 125 with delta 25, the full way from 100.
        waiting.m_positionX = m_positionX;
        waiting.m_positionY = m_positionY;
        waiting.m_deltaX = saturated(std::int64_t{waiting.m_deltaX} + m_deltaX);
        waiting.m_deltaY = saturated(std::int64_t{waiting.m_deltaY} + m_deltaY);
    };
    if (shared.moves.mergeIntoUnread(kMoves, *this, update, merge)) {
        // A merged move counts as delivered; its own object is not passed to the receivers.
        return true;
    }
    return IMessage::deliver(receivers, target);
}

std::uint32_t CMsgPDCPointingStateChanged::getFreePoolBlocks() const
{
    return getClassPool().getStatistics().freeCount;
}

void CMsgPDCPointingStateChanged::beginReading() const
{
    pointing().moves.beginReading(kMoves, *this);
}

void CMsgPDCPointingStateChanged::set(std::int32_t action, std::int32_t button, std::int32_t x, std::int32_t y)
{
    m_action = action;
    m_button = button;
    m_positionX = x;
    m_positionY = y;
    // The deltas stay 0 until `deliver` computes them.
    m_deltaX = 0;
    m_deltaY = 0;
}

bool CMsgPDCPointingStateChanged::isPointerPressed()
{
    SPointing& shared = pointing();
    return shared.moves.locked([&shared] { return shared.state.pressed; });
}

std::int32_t CMsgPDCPointingStateChanged::lastPointerX()
{
    SPointing& shared = pointing();
    return shared.moves.locked([&shared] { return shared.state.lastX; });
}

std::int32_t CMsgPDCPointingStateChanged::lastPointerY()
{
    SPointing& shared = pointing();
    return shared.moves.locked([&shared] { return shared.state.lastY; });
}

void CMsgPDCPointingStateChanged::resetPointingState()
{
    SPointing& shared = pointing();
    // The whole state is replaced in one callback. The previous position is then (0, 0), so a
    // first message at (40, 10) gets the deltas 40 and 10.
    shared.moves.releaseAll([&shared] { shared.state = SPointingState{}; });
}

}  // namespace PDCI
