/*
 * Runs one function on a pthread and lets others wait for its end. Both sides meet in a shared
 * block with its own mutex: `start` waits there for the id, and `entry` marks the end there and
 * wakes `waitForEnd`. `join` then joins the thread at most once, or detaches it when the thread
 * itself makes the call.
 */
#include "oxf/port/posix/PosixThread.h"

#include "oxf/OXF.h"
#include "oxf/port/posix/PosixSystem.h"

#include <cstdio>
#include <cstring>

PosixThread::PosixThread(Function function, void* argument, const char* name, std::size_t stackSize)
    : m_shared(std::make_shared<Shared>()), m_stackSize(PosixSystem::roundStackSize(stackSize))
{
    m_shared->function = function;
    m_shared->argument = argument;
    m_shared->name = name != nullptr ? name : "";
}

PosixThread::~PosixThread()
{
    join();
}

void PosixThread::start()
{
    if (m_started) {
        return;
    }
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    if (m_stackSize != 0) {
        pthread_attr_setstacksize(&attributes, m_stackSize);
    }
    // A second reference, on the heap, goes to the new thread and keeps the block alive without
    // this object; `entry` frees it, or the error branch when no thread was created.
    auto* shared = new std::shared_ptr<Shared>(m_shared);
    const int error = pthread_create(&m_handle, &attributes, &PosixThread::entry, shared);
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        delete shared;
        {
            std::lock_guard<std::mutex> lock(m_shared->mutex);
            m_shared->ended = true;
        }
        char text[160];
        std::snprintf(text, sizeof text, "OXF: cannot create the OS thread '%s': %s", m_shared->name.c_str(),
                      std::strerror(error));
        OXF::reportError(text);
        return;
    }
    m_started = true;
    std::unique_lock<std::mutex> lock(m_shared->mutex);
    m_shared->idKnown.wait(lock, [this] { return m_shared->id != 0; });
}

bool PosixThread::waitForEnd(int timeoutMs)
{
    if (!m_started) {
        return true;
    }
    {
        std::unique_lock<std::mutex> lock(m_shared->mutex);
        if (!m_shared->endWaiters.wait(lock, timeoutMs, [this] { return m_shared->ended; })) {
            return false;
        }
    }
    join();
    return true;
}

OMOSThreadId PosixThread::getId() const
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->id;
}

void* PosixThread::entry(void* argument)
{
    std::unique_ptr<std::shared_ptr<Shared>> holder(static_cast<std::shared_ptr<Shared>*>(argument));
    Shared& shared = **holder;
    PosixSystem::nameThread(pthread_self(), shared.name.c_str());
    {
        std::lock_guard<std::mutex> lock(shared.mutex);
        shared.id = PosixSystem::currentThreadId();
        shared.idKnown.notify_all();
    }
    // The function may delete the PosixThread object, so after it returns only the shared block is
    // touched, never the object.
    shared.function(shared.argument);
    {
        std::lock_guard<std::mutex> lock(shared.mutex);
        shared.ended = true;
        shared.endWaiters.wakeAll();
    }
    return nullptr;
}

void PosixThread::join()
{
    if (!m_started || m_joined) {
        return;
    }
    m_joined = true;
    // A thread cannot join itself; detached, it gives its resources back when `entry` returns.
    if (pthread_equal(pthread_self(), m_handle) != 0) {
        pthread_detach(m_handle);
    } else {
        pthread_join(m_handle, nullptr);
    }
}
