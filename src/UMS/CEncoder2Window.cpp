/*
 * Keeps the windows that have an edge at one encoder position and passes each crossing on to them.
 * The list also decides whether the position's edge interrupt is enabled.
 */
#include "UMS/CEncoder2Window.h"

#include "UMS/CManager2Encoder.h"
#include "UMS/CWindowEncoderManager.h"

#include <algorithm>

namespace UMS {

CEncoder2Window::CEncoder2Window(std::uint32_t index, CWindowEncoderManager& manager)
    : m_index(index), m_manager(manager)
{
}

void CEncoder2Window::attach(CManager2Encoder* window)
{
    // Duplicates aren't filtered: a window attached twice is told twice and needs two detaches.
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
    // Detaching an unknown window erases nothing, and m_armed keeps a repeated detach on an empty
    // list from disabling the interrupt again.
    if (m_windows.empty() && m_armed) {
        m_armed = false;
        m_manager.disableEdgeInterrupt(m_index);
    }
}

void CEncoder2Window::crossed(bool positive)
{
    if (!m_manager.isSynchronized()) {
        return;
    }
    // A window may detach itself (or another) while it is told.
    const std::vector<CManager2Encoder*> windows = m_windows;
    for (CManager2Encoder* window : windows) {
        window->onEdge(m_index, positive);
    }
}

}  // namespace UMS
