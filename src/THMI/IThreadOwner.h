// What a component that needs a thread of its own tells the thread manager about itself.
#pragma once

#include <cstdint>

class OMThread;

namespace THMI {

// Every subsystem manager is a thread owner. The thread manager attaches the
// owner to a framework thread when it registers (`CThreadMGR::registerOwner`);
// the owner's reactive objects then run on that thread.
class IThreadOwner {
public:
    IThreadOwner() = default;
    virtual ~IThreadOwner() = default;

    IThreadOwner(const IThreadOwner&) = delete;
    IThreadOwner& operator=(const IThreadOwner&) = delete;

    virtual const char* getName() const = 0;
    // 0: the framework's default stack size.
    virtual std::uint32_t getDefaultStackSize() const { return 0; }
    // Read when a default configuration is made; nothing keeps it.
    virtual bool isFlagged() const { return false; }
    // True for the owners that share the window thread "WinThread".
    virtual bool runsInWinThread() const { return false; }
    // 0 most urgent to 30 least urgent.
    virtual std::uint32_t getDefaultPriority() const = 0;

    // The attached thread; asserts when none is attached (and answers null).
    OMThread* getThread() const;
    // The attached thread or null, without asserting.
    OMThread* findThread() const { return m_thread; }
    // Set and cleared by the thread manager only.
    void setThread(OMThread* thread) { m_thread = thread; }

private:
    OMThread* m_thread{nullptr};
};

}  // namespace THMI
