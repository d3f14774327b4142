#include "PDCI/CMsgPDCPointingStateChanged.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <algorithm>
#include <limits>
#include <mutex>

MSGI_DEFINE_MESSAGE_CLASS(PDCI::CMsgPDCPointingStateChanged, "CMsgPDCPointingStateChanged", 9);

namespace PDCI {

namespace {

// The process-wide pointing state. Leaf lock: nothing is called while it is held.
struct SPointingState {
    std::mutex mutex;
    bool pressed{false};
    std::int32_t previousX{0};
    std::int32_t previousY{0};
    std::int32_t lastX{0};
    std::int32_t lastY{0};
    // Holds one reference to the last move delivered.
    const CMsgPDCPointingStateChanged* pendingMove{nullptr};
};

SPointingState& state()
{
    static SPointingState pointing;
    return pointing;
}

// Positions come from outside too (host taps, injected messages): deltas
// saturate instead of overflowing.
std::int32_t saturated(std::int64_t value)
{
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

void CMsgPDCPointingStateChanged::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Action", m_action));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Button", m_button));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionX", m_positionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionY", m_positionY));
}

bool CMsgPDCPointingStateChanged::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    SPointingState& pointing = state();
    const CMsgPDCPointingStateChanged* dropped = nullptr;
    {
        std::lock_guard<std::mutex> lock(pointing.mutex);
        auto* self = const_cast<CMsgPDCPointingStateChanged*>(this);
        if (m_action == kReleased) {
            pointing.pressed = false;
        } else if (m_action == kPressed) {
            pointing.pressed = true;
        }
        self->m_deltaX = saturated(std::int64_t{m_positionX} - pointing.previousX);
        self->m_deltaY = saturated(std::int64_t{m_positionY} - pointing.previousY);
        pointing.previousX = m_positionX;
        pointing.previousY = m_positionY;
        pointing.lastX = m_positionX;
        pointing.lastY = m_positionY;
        if (m_action == kMoved) {
            CMsgPDCPointingStateChanged* pending = const_cast<CMsgPDCPointingStateChanged*>(pointing.pendingMove);
            // Not closed by a receiver, and held by more than our own
            // reference (a delivery waits in a queue, or a send is under way):
            // a receiver will read it and sees this move too.
            if (pending != nullptr && pending != this && !pending->m_readingBegun && pending->getRefCount() > 1) {
                pending->m_positionX = m_positionX;
                pending->m_positionY = m_positionY;
                pending->m_deltaX = saturated(std::int64_t{pending->m_deltaX} + m_deltaX);
                pending->m_deltaY = saturated(std::int64_t{pending->m_deltaY} + m_deltaY);
                return true;
            }
            dropped = pointing.pendingMove;
            addRef();
            pointing.pendingMove = this;
        }
    }
    if (dropped != nullptr) {
        dropped->release();
    }
    return IMessage::deliver(receivers, target);
}

std::uint32_t CMsgPDCPointingStateChanged::getFreePoolBlocks() const
{
    return getClassPool().getStatistics().freeCount;
}

void CMsgPDCPointingStateChanged::beginReading() const
{
    std::lock_guard<std::mutex> lock(state().mutex);
    m_readingBegun = true;
}

void CMsgPDCPointingStateChanged::set(std::int32_t action, std::int32_t button, std::int32_t x, std::int32_t y)
{
    m_action = action;
    m_button = button;
    m_positionX = x;
    m_positionY = y;
    m_deltaX = 0;
    m_deltaY = 0;
}

bool CMsgPDCPointingStateChanged::isPointerPressed()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().pressed;
}

std::int32_t CMsgPDCPointingStateChanged::lastPointerX()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().lastX;
}

std::int32_t CMsgPDCPointingStateChanged::lastPointerY()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().lastY;
}

void CMsgPDCPointingStateChanged::resetPointingState()
{
    const CMsgPDCPointingStateChanged* dropped = nullptr;
    {
        SPointingState& pointing = state();
        std::lock_guard<std::mutex> lock(pointing.mutex);
        pointing.pressed = false;
        pointing.previousX = pointing.previousY = pointing.lastX = pointing.lastY = 0;
        dropped = pointing.pendingMove;
        pointing.pendingMove = nullptr;
    }
    if (dropped != nullptr) {
        dropped->release();
    }
}

}  // namespace PDCI
