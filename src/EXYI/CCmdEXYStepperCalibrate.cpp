#include "EXYI/CCmdEXYStepperCalibrate.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EXYI {

void CCmdEXYStepperCalibrate::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("TimeoutMs", m_timeoutMs));
}

void CCmdEXYStepperCalibrate::doExecute()
{
    if (m_timeoutMs == 0) {
        notifyFailed();
        return;
    }
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CStateReceiver>(*this);
    }
    m_receiver->attach();
    sendMsgEXYStepperCalibrate();
}

void CCmdEXYStepperCalibrate::onState(const CMsgEXYMoveStateChanged& state)
{
    if (!isRunning() || !state.isKnown()) {
        return;
    }
    m_receiver->detach();
    notifySuccessful();
}

void CCmdEXYStepperCalibrate::onTimeout()
{
    if (!isRunning()) {
        return;
    }
    if (m_receiver != nullptr) {
        m_receiver->detach();
    }
    notifyFailed();
}

void CCmdEXYStepperCalibrate::onCancel()
{
    if (m_receiver != nullptr) {
        m_receiver->detach();
    }
}

}  // namespace EXYI
