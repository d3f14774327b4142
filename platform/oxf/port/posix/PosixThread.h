// A plain OS thread on Linux that runs one function once.
#pragma once

#include "oxf/OMOSFactory.h"
#include "oxf/internal/OMWaitQueue.h"

#include <pthread.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

class PosixThread : public OMOSThread {
public:
    PosixThread(Function function, void* argument, const char* name, std::size_t stackSize);
    // Joins the thread; when its own function deletes it, the thread is detached instead.
    ~PosixThread() override;

    // Returns once the new thread runs and its id is known.
    void start() override;
    bool waitForEnd(int timeoutMs = -1) override;
    OMOSThreadId getId() const override;
    void setPriority(int priority) override { m_priority = priority; }
    int getPriority() const override { return m_priority; }

private:
    // What the running thread shares with this object; it outlives the object
    // when the thread's function deletes it.
    struct Shared {
        Function function{nullptr};
        void* argument{nullptr};
        std::string name;
        std::mutex mutex;
        std::condition_variable idKnown;
        OMWaitQueue endWaiters;
        OMOSThreadId id{0};
        bool ended{false};
    };

    static void* entry(void* shared);
    void join();

    std::shared_ptr<Shared> m_shared;
    std::size_t m_stackSize;
    int m_priority{0};
    pthread_t m_handle{};
    bool m_started{false};
    bool m_joined{false};
};
