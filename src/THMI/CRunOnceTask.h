// A piece of work that runs once on an OS thread of its own, with the stack size and priority configured under its name.
#pragma once

#include <cstdint>
#include <string>

class OMOSThread;

namespace THMI {

// The task is counted: the last `release` deletes it. `start` runs `run` on
// the task's thread; it is separate from the constructor so that the thread
// never calls `run` of a task whose derived part is still being built.
class CRunOnceTask {
public:
    // Makes the OS thread with the stack size and mapped priority configured
    // under `name` (the defaults when there is none).
    explicit CRunOnceTask(const char* name);
    // Waits for the thread to end and deletes it.
    virtual ~CRunOnceTask();

    CRunOnceTask(const CRunOnceTask&) = delete;
    CRunOnceTask& operator=(const CRunOnceTask&) = delete;

    void start();
    // Waits once for `run` to return; a second call asserts.
    void waitForEnd();

    void addRef();
    // Deletes the task at count 0; asserts when the count is 0 already.
    void release();

    const std::string& getName() const { return m_name; }

protected:
    virtual void run() = 0;

private:
    static void threadEntry(void* self);

    bool m_waited{false};
    std::string m_name;
    OMOSThread* m_thread{nullptr};
    std::uint16_t m_count{0};
};

}  // namespace THMI
