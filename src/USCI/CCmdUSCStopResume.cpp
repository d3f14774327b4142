#include "USCI/CCmdUSCStopResume.h"

#include "USCI/CCmdUSCControl.h"
#include "USCI/IUpperShaftControl.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace USCI {

class CCmdUSCStopResume::CStateReceiver final : public CMsgUSCState::CMsgUSCStateReceiver {
public:
    explicit CStateReceiver(CCmdUSCStopResume& command) : m_command(command) { detach(); }
    void onMsgUSCState(const CMsgUSCState& message) override { m_command.onMsgUSCState(message); }

private:
    CCmdUSCStopResume& m_command;
};

CCmdUSCStopResume::CCmdUSCStopResume() = default;

CCmdUSCStopResume::~CCmdUSCStopResume()
{
    withdraw();
}

void CCmdUSCStopResume::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SoftStop", m_softStop, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs, false));
}

void CCmdUSCStopResume::doExecute()
{
    IUpperShaftControl* control = getCommandControl(*this);
    if (control == nullptr) {
        notifyFailed();
        return;
    }
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CStateReceiver>(*this);
    }
    m_registered = true;
    if (m_softStop < 0) {
        if (!CMsgUSCState::getLastSoftStop()) {
            // Not standing in a soft stop: asked anyway, and failed.
            m_registered = false;
            control->toResumeSoftStop();
            notifyFailed();
            return;
        }
        control->registerStartedCallback(*this);
        control->toResumeSoftStop();
    } else {
        control->registerStoppedCallback(*this);
        control->stop(m_softStop == 1);
    }
    if (!isRunning() || !m_registered) {
        return;
    }
    if (m_timeoutMs == 0) {
        end(false);
    } else if (m_timeoutMs > 0) {
        m_receiver->attach();
        startTimeout(m_timeoutMs);
    }
}

void CCmdUSCStopResume::onTimeout()
{
    end(false);
}

void CCmdUSCStopResume::upperShaftStarted()
{
    if (isRunning() && m_softStop == -1) {
        end(true);
    }
}

void CCmdUSCStopResume::upperShaftStopped(bool softStop)
{
    if (!isRunning()) {
        return;
    }
    switch (m_softStop) {
    case 1:
        end(softStop);
        break;
    case -1:
        end(false);
        break;
    case 0:
        if (!softStop) {
            end(true);
        }
        break;
    default:
        break;
    }
}

void CCmdUSCStopResume::onMsgUSCState(const CMsgUSCState& message)
{
    if (isRunning() && m_softStop == -1 && !message.getSoftStop()) {
        end(false);
    }
}

void CCmdUSCStopResume::end(bool successful)
{
    withdraw();
    stopTimeout();
    if (successful) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

void CCmdUSCStopResume::withdraw()
{
    if (m_receiver != nullptr) {
        m_receiver->detach();
    }
    if (!m_registered) {
        return;
    }
    m_registered = false;
    if (IUpperShaftControl* control = getCommandControl(*this)) {
        control->unregisterStartedCallback(*this);
        control->unregisterStoppedCallback(*this);
    }
}

}  // namespace USCI
