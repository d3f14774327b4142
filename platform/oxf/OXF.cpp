#include "oxf/OXF.h"

#include "oxf/IOxfTickTimerFactory.h"
#include "oxf/OMOSFactory.h"
#include "oxf/OMThread.h"
#include "oxf/internal/OMFramework.h"
#include "oxf/internal/OMTimerManager.h"
#include "oxf/internal/OMTraceHook.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace {

// Events posted to the main thread before its loop runs (the registrations of
// every subsystem at start-up) wait here.
constexpr std::size_t kMainQueueSize = 512;
constexpr const char* kMainThreadName = "OXFMain";

std::mutex g_lifeMutex;
bool g_initialized{false};
IOxfTickTimerFactory* g_factory{nullptr};
IOxfTickTimer* g_tickTimer{nullptr};
OMThread* g_mainThread{nullptr};
OMTimerManager* g_timerManager{nullptr};
std::atomic<std::uint32_t> g_tickMs{10};
std::atomic<OXF::ErrorHandler> g_errorHandler{nullptr};

}  // namespace

std::uint64_t oxfTicksUntilDue(void* timerManager, const IOxfTickTimer::Filter* filter)
{
    return timerManager != nullptr ? static_cast<const OMTimerManager*>(timerManager)->ticksUntilDue(filter)
                                   : IOxfTickTimer::kNothingDue;
}

bool OXF::initialize(std::uint32_t tickMs, std::uint32_t maxTimers, bool /*realTime*/)
{
    // The real-time model is the only one; tests choose the manual clock with `OMClock`.
    std::lock_guard<std::mutex> lock(g_lifeMutex);
    if (g_initialized) {
        return true;
    }
    if (tickMs == 0 || maxTimers == 0) {
        reportError("OXF: cannot initialise with a tick of 0 ms or no time-outs");
        return false;
    }
    g_timerManager = new OMTimerManager(maxTimers, tickMs);
    g_tickMs = tickMs;
    g_mainThread = new OMThread(kMainThreadName, 0, 0, kMainQueueSize, OMThreadOptions{true});
    OMFramework::set(g_mainThread, g_timerManager);
    g_tickTimer = g_factory != nullptr
                      ? g_factory->createTimer(tickMs, &OMTimerManager::tickCallback, g_timerManager)
                      : OMOSFactory::instance()->createOMOSTickTimer(tickMs, &OMTimerManager::tickCallback,
                                                                     g_timerManager, &OMTimerManager::demandCallback);
    if (g_tickTimer == nullptr) {
        reportError("OXF: no tick timer; the framework is not initialised");
        OMFramework::set(nullptr, nullptr);
        delete g_mainThread;
        delete g_timerManager;
        g_mainThread = nullptr;
        g_timerManager = nullptr;
        return false;
    }
    g_initialized = true;
    return true;
}

void OXF::start(bool fork)
{
    OMThread* mainThread = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_lifeMutex);
        if (!g_initialized) {
            reportError("OXF: start before initialize ignored");
            return;
        }
        mainThread = g_mainThread;
    }
    if (fork) {
        mainThread->start();
    } else {
        mainThread->runOnCallingThread();
    }
}

void OXF::end()
{
    if (OMThread::getCurrentThread() != nullptr) {
        reportError("OXF: end called on a framework thread ignored");
        return;
    }
    IOxfTickTimer* tickTimer = nullptr;
    OMThread* mainThread = nullptr;
    OMTimerManager* timerManager = nullptr;
    {
        // Not held while the threads finish their last events, which may ask about the framework.
        std::lock_guard<std::mutex> lock(g_lifeMutex);
        if (!g_initialized) {
            return;
        }
        g_initialized = false;
        std::swap(tickTimer, g_tickTimer);
        std::swap(mainThread, g_mainThread);
        std::swap(timerManager, g_timerManager);
    }
    delete tickTimer;
    OMThread::stopAll();
    OMThread::deleteFreedByFramework();
    OMFramework::set(nullptr, nullptr);
    delete mainThread;
    delete timerManager;
}

void OXF::stopThreads()
{
    if (OMThread::getCurrentThread() != nullptr) {
        reportError("OXF: stopThreads called on a framework thread ignored");
        return;
    }
    OMThread::stopAllWaitingInFramework();
}

std::uint32_t OXF::getTickMs()
{
    return g_tickMs;
}

bool OXF::isInitialized()
{
    std::lock_guard<std::mutex> lock(g_lifeMutex);
    return g_initialized;
}

void OXF::setTickTimerFactory(IOxfTickTimerFactory* factory)
{
    std::lock_guard<std::mutex> lock(g_lifeMutex);
    g_factory = factory;
}

void OXF::setErrorHandler(ErrorHandler handler)
{
    g_errorHandler = handler;
}

void OXF::reportError(const char* text)
{
    const ErrorHandler handler = g_errorHandler.load();
    if (handler != nullptr) {
        handler(text != nullptr ? text : "");
    } else {
        std::fprintf(stderr, "%s\n", text != nullptr ? text : "");
    }
}

void OXF::setTraceObserver(IOxfTraceObserver* observer)
{
    OMTraceHook::set(observer);
}

IOxfTraceObserver* OXF::getTraceObserver()
{
    return OMTraceHook::get();
}
