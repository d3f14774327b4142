#include "UMSI/CCmdUMSStartMoveToWindow.h"

#include "PARI/CCurrentValueTable.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Trace.h"

#include <algorithm>

namespace UMSI {

void CCmdUMSStartMoveToWindow::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WindowName", m_windowName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SoftStop", m_softStop));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Direction", m_direction));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Rotations", m_rotations));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Speed", m_speed));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
}

std::int32_t CCmdUMSStartMoveToWindow::sliderSpeed(std::uint32_t speed, std::int32_t slider)
{
    const std::int64_t product = (static_cast<std::int64_t>(speed) - 100) * slider / 100 + 100;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(product, 0, 2147483647));
}

void CCmdUMSStartMoveToWindow::doExecute()
{
    CUMSCmdContext* context = m_context = CUMSCmdContext::getUMSCmdContext(*this);
    if (context == nullptr) {
        notifyFailed();
        return;
    }
    std::string name = m_windowName;
    std::uint32_t speed = m_speed;
    if (m_windowName == kSliderName) {
        std::int32_t slider = 0;
        if (!PARI::getLongParameterValue(kSliderParamId, slider)) {
            traceText("parameter 156 has no value", TCSI::kError);
            notifyFailed();
            return;
        }
        name.clear();
        speed = static_cast<std::uint32_t>(sliderSpeed(m_speed, slider));
    }
    context->moveToWindow(name, m_softStop, m_direction, m_rotations, speed);
    context->setCallback(this);
    if (m_timeoutMs == 0) {
        m_timeoutMs = 10;
    }
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdUMSStartMoveToWindow::onMoveResult(std::int32_t state, std::int32_t /*reason*/)
{
    if (!isRunning()) {
        return;
    }
    if (state == 0 || state == 1) {
        release();
        notifySuccessful();
    } else if (state == -1) {
        release();
        notifyFailed();
    }
}

void CCmdUMSStartMoveToWindow::onTimeout()
{
    release();
    notifyFailed();
}

void CCmdUMSStartMoveToWindow::release()
{
    if (m_context != nullptr) {
        m_context->releaseCallback(this);
    }
}

}  // namespace UMSI
