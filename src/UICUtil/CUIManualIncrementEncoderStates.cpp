#include "UICUtil/CUIManualIncrementEncoderStates.h"

#include "UICUtil/CUIManualIncrementEncoder.h"
#include "UICUtil/UICUtilEvents.h"

namespace UICUtil {

namespace {

std::int32_t deltaOf(const OMEvent& event)
{
    return static_cast<const evUICUtilMIEValueChanged&>(event).increment();
}

}  // namespace

CUIManualIncrementEncoder_working::CUIManualIncrementEncoder_working(CUIManualIncrementEncoder& owner, OMState& parent)
    : OMOwnedState(owner, parent, "working")
{
}

CUIManualIncrementEncoder_idle::CUIManualIncrementEncoder_idle(CUIManualIncrementEncoder& owner, OMState& parent)
    : OMOwnedState(owner, parent, "idle")
{
}

void CUIManualIncrementEncoder_idle::enter()
{
    m_owner.clearTicks();
}

bool CUIManualIncrementEncoder_idle::handle(const OMEvent& event)
{
    if (event.getId() == evUICUtilMIEValueChangedId) {
        const std::int32_t delta = deltaOf(event);
        return transitionTo(m_owner.m_valueChanged, [this, delta] { m_owner.addTicks(delta); });
    }
    return OMState::handle(event);
}

CUIManualIncrementEncoder_valueChanged::CUIManualIncrementEncoder_valueChanged(CUIManualIncrementEncoder& owner,
                                                                               OMState& parent)
    : OMOwnedState(owner, parent, "valueChanged")
{
}

void CUIManualIncrementEncoder_valueChanged::enter()
{
    m_timeout = scheduleTimeout(CUIManualIncrementEncoder::kBurstMs);
}

void CUIManualIncrementEncoder_valueChanged::exit()
{
    cancelTimeout(m_timeout);
}

bool CUIManualIncrementEncoder_valueChanged::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        m_timeout = OMNoTimeout;
        return transitionTo(m_owner.m_idle, [this] { m_owner.applyIncrements(m_owner.accumulatedTicks()); });
    }
    if (event.getId() == evUICUtilMIEValueChangedId) {
        const std::int32_t delta = deltaOf(event);
        return transitionTo(*this, [this, delta] { m_owner.addTicks(delta); });
    }
    return OMState::handle(event);
}

}  // namespace UICUtil
