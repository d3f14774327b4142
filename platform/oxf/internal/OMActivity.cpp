#include "oxf/internal/OMActivity.h"

#include <chrono>

namespace {

std::mutex g_idleMutex;
std::condition_variable g_idleChanged;
int g_busyCount{0};

thread_local OMActivity* t_current{nullptr};

void addBusy(int delta)
{
    std::lock_guard<std::mutex> lock(g_idleMutex);
    g_busyCount += delta;
    if (g_busyCount == 0) {
        g_idleChanged.notify_all();
    }
}

}  // namespace

OMActivity::~OMActivity()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_busy) {
        m_busy = false;
        addBusy(-1);
    }
}

void OMActivity::setRunning(bool running)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_running = running;
    update();
}

void OMActivity::block()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_blocked = true;
    update();
}

void OMActivity::unblock()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_blocked = false;
    update();
}

OMActivity* OMActivity::current()
{
    return t_current;
}

void OMActivity::setCurrent(OMActivity* activity)
{
    t_current = activity;
}

bool OMActivity::waitUntilAllIdle(std::uint32_t realLimitMs)
{
    // A framework thread that waits here must not count itself as busy.
    OMActivity* self = t_current;
    if (self != nullptr) {
        self->block();
    }
    bool idle = false;
    {
        std::unique_lock<std::mutex> lock(g_idleMutex);
        idle = g_idleChanged.wait_for(lock, std::chrono::milliseconds(realLimitMs), [] { return g_busyCount == 0; });
    }
    if (self != nullptr) {
        self->unblock();
    }
    return idle;
}

void OMActivity::update()
{
    const bool busy = m_running && !m_blocked;
    if (busy != m_busy) {
        m_busy = busy;
        addBusy(busy ? 1 : -1);
    }
}
