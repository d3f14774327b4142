/*
 * Holds the main thread and timer manager pointers in two separate atomics, which `set` stores one
 * after the other without taking ownership of the objects.
 */
#include "oxf/internal/OMFramework.h"

#include <atomic>

namespace {

std::atomic<OMThread*> g_mainThread{nullptr};
std::atomic<OMTimerManager*> g_timerManager{nullptr};

}  // namespace

OMThread* OMFramework::getMainThread()
{
    return g_mainThread.load();
}

OMTimerManager* OMFramework::getTimerManager()
{
    return g_timerManager.load();
}

void OMFramework::set(OMThread* mainThread, OMTimerManager* timerManager)
{
    g_mainThread = mainThread;
    g_timerManager = timerManager;
}
