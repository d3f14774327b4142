#include "UMS/CEncoder2Window.h"

#include "UMS/CManager2Encoder.h"
#include "UMS/CWindowEncoderManager.h"
#include "OSSI/Assert.h"
#include "OSSI/IOSServiceMGR.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <algorithm>
#include <string>

namespace UMS {

namespace {

constexpr const char* kSource = "CEncoder2Window";

}  // namespace

CEncoder2Window_Watching::CEncoder2Window_Watching(OMState& parent) : OMState(parent, "Watching")
{
}

bool CEncoder2Window_Watching::handle(const OMEvent& event)
{
    if (event.getId() == evUMSEncoderId) {
        static_cast<CEncoder2Window&>(getReactive()).crossed(static_cast<const evUMSEncoder&>(event));
        return true;
    }
    return OMState::handle(event);
}

CEncoder2Window::CEncoder2Window(std::uint32_t index, CWindowEncoderManager& manager, OMThread* thread)
    : OMReactive(thread),
      m_index(index),
      m_manager(manager),
      m_forward(std::make_unique<evUMSEncoder>(static_cast<std::int32_t>(index), true)),
      m_backward(std::make_unique<evUMSEncoder>(static_cast<std::int32_t>(index), false)),
      m_watching(getRootState())
{
    VXK_CHECK(thread == nullptr || thread != OMThread::getMainThread(), kSource, 37);
    getRootState().setDefault(m_watching);
    startBehavior();
}

CEncoder2Window::~CEncoder2Window()
{
    // The pre-built events may still wait in the queue: nothing is taken
    // after this.
    stopDispatching();
}

void CEncoder2Window::attach(CManager2Encoder* window)
{
    m_windows.push_back(window);
    if (!m_armed) {
        m_armed = true;
        m_manager.enableEdgeInterrupt(m_index);
    }
}

void CEncoder2Window::detach(CManager2Encoder* window)
{
    const auto found = std::find(m_windows.begin(), m_windows.end(), window);
    if (found != m_windows.end()) {
        m_windows.erase(found);
    }
    if (m_windows.empty() && m_armed) {
        m_armed = false;
        m_manager.disableEdgeInterrupt(m_index);
    }
}

void CEncoder2Window::post(bool positive)
{
    evUMSEncoder& event = positive ? *m_forward : *m_backward;
    if (event.m_queued.exchange(true)) {
        TCSI::trace(TCSI::Channel::UMS, TCSI::kWarning, TCSI::kDefault,
                    "Edge " + std::to_string(m_index) + (positive ? " +" : " -") +
                        " crossed again before it was handled: the crossing is dropped");
        return;
    }
    OSSI::getTimeStamp(event.m_timeStamp);
    if (!gen(&event)) {
        event.m_queued = false;
    }
}

void CEncoder2Window::crossed(const evUMSEncoder& event)
{
    event.m_queued = false;
    if (!m_manager.isSynchronized()) {
        return;
    }
    // A window may detach itself (or another) while it is told.
    const std::vector<CManager2Encoder*> windows = m_windows;
    for (CManager2Encoder* window : windows) {
        window->onEdge(m_index, event.m_positive);
    }
}

}  // namespace UMS
