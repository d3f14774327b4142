#include "USCI/CCmdUSCStartFading.h"

#include "USCI/CCmdUSCControl.h"
#include "USCI/IUpperShaftControl.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace USCI {

CCmdUSCStartFading::~CCmdUSCStartFading()
{
    withdrawCallbacks();
}

void CCmdUSCStartFading::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs, false));
}

void CCmdUSCStartFading::doExecute()
{
    IUpperShaftControl* control = getCommandControl(*this);
    if (control == nullptr) {
        notifyFailed();
        return;
    }
    // Both: the command also ends when the shaft stops before it started.
    control->registerStartedCallback(*this);
    control->registerStoppedCallback(*this);
    m_registered = true;
    control->toStartFading();
    if (!isRunning() || !m_registered) {
        // The start was reported inside the request.
        return;
    }
    if (m_timeoutMs == 0) {
        end(false);
    } else if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdUSCStartFading::onTimeout()
{
    end(false);
}

void CCmdUSCStartFading::upperShaftStarted()
{
    if (isRunning()) {
        end(true);
    }
}

void CCmdUSCStartFading::upperShaftStopped(bool /*softStop*/)
{
    if (isRunning()) {
        end(false);
    }
}

void CCmdUSCStartFading::end(bool successful)
{
    withdrawCallbacks();
    stopTimeout();
    if (successful) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

void CCmdUSCStartFading::withdrawCallbacks()
{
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
