/*
 * Turns encoder messages into events for its own state chart and converts the collected ticks into
 * an increment for the top binding. The message handler only stores the ticks per rotation and
 * queues the delta; applyIncrements later scales the sum with that stored value. The subscription
 * runs between the two step methods, and the destructor ends it as well.
 */
#include "UICUtil/CUIManualIncrementEncoder.h"

#include "UICUtil/CUIManualIncrementEncoderItems.h"
#include "UICUtil/UICUtilEvents.h"

#include "TCSI/Assert.h"
#include "UICI/CUIConfirmationToken.h"

namespace UICUtil {

namespace {

constexpr const char* kCUIManualIncrementEncoderSource = "CUIManualIncrementEncoder";
constexpr std::int32_t kLineEventRefused = 931;

}  // namespace

CUIManualIncrementEncoder::CUIManualIncrementEncoder(std::int16_t encoderCode, OMThread* thread)
    : IUIReactive(thread, "CUIManualIncrementEncoder"),
      m_working(*this, m_started),
      m_idle(*this, m_working),
      m_valueChanged(*this, m_working),
      m_encoderCode(encoderCode)
{
    // The defaults lead from started through working into idle, where the chart waits for a turn.
    m_started.setDefault(m_working);
    m_working.setDefault(m_idle);
}

CUIManualIncrementEncoder::~CUIManualIncrementEncoder()
{
    // Dispatching and the subscription end before the bindings are destroyed, so that no late
    // event is applied to an item on its way out.
    stopDispatching();
    subscribeEncoder(m_encoderCode, false);
    m_stack.clear();
}

void CUIManualIncrementEncoder::initializeStep(UICI::CUIConfirmationToken* token)
{
    subscribeEncoder(m_encoderCode, true);
    if (token != nullptr) {
        token->release();
    }
}

void CUIManualIncrementEncoder::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    subscribeEncoder(m_encoderCode, false);
    if (token != nullptr) {
        token->release();
    }
}

void CUIManualIncrementEncoder::onMsgMIEEncoderValueChanged(const MIEI::CMsgMIEEncoderValueChanged& message)
{
    if (m_stack.empty()) {
        return;
    }
    // Turns come from outside as fast as a host sends them: beyond 10
    // waiting events they are dropped, which also keeps the pool and the
    // queue from filling.
    if (evUICUtilMIEValueChanged::getClassPool().getUsedCount() >= kMaxEventsInUse) {
        return;
    }
    // Taken from the latest accepted message, so a whole burst is scaled with the last value it
    // brought; a dropped turn leaves it alone.
    m_ticksPerRotation = static_cast<float>(message.getTicksPerRotation());
    VXK_CHECK(gen(new evUICUtilMIEValueChanged(message.getDelta())), kCUIManualIncrementEncoderSource,
              kLineEventRefused);
}

void CUIManualIncrementEncoder::pushItem(std::unique_ptr<CActionItem> item)
{
    if (item != nullptr) {
        m_stack.push_back(std::move(item));
    }
}

void CUIManualIncrementEncoder::popItem()
{
    if (!m_stack.empty()) {
        // Taken off first: the item's end may reach back into the stack.
        std::unique_ptr<CActionItem> top = std::move(m_stack.back());
        m_stack.pop_back();
    }
}

void CUIManualIncrementEncoder::applyIncrements(std::int32_t ticks)
{
    CActionItem* const top = topItem();
    // The negated comparison refuses zero, which would divide by zero below, and also negative
    // values and NaN.
    if (top == nullptr || !(m_ticksPerRotation > 0.0f) || top->factor() == 0.0f) {
        return;
    }
    // With 32 ticks per rotation and a factor of 360, 8 ticks give 8 * 360 / 32 = 90 units; a
    // negative factor reverses the direction.
    top->increment(static_cast<float>(ticks) * top->factor() / m_ticksPerRotation);
}

}  // namespace UICUtil
