#include "CMDI/CAsyncNotifier.h"

#include "CMDI/CMDIEvents.h"
#include "TCSI/Assert.h"

namespace CMDI {

ICmdCB::ICmdCB() : m_notifier(std::make_unique<CAsyncNotifier>(*this))
{
}

ICmdCB::~ICmdCB() = default;

void* ICmdCB::operator new(std::size_t size)
{
    return ::operator new(size);
}

void ICmdCB::operator delete(void* block) noexcept
{
    ::operator delete(block);
}

void ICmdCB::operator delete(ICmdCB* callback, std::destroying_delete_t)
{
    callback->stopNotifier();
    void* const storage = dynamic_cast<void*>(callback);
    callback->~ICmdCB();
    ::operator delete(storage);
}

void ICmdCB::stopNotifier()
{
    m_notifier->stopDispatching();
}

void ICmdCB::report(bool successful)
{
    m_notifier->report(successful);
}

ICmdCB::CAsyncNotifier::CAsyncNotifier(ICmdCB& callback) : m_callback(callback), m_running(getRootState(), callback)
{
    getRootState().setDefault(m_running);
    VXK_CHECK(startBehavior(), "CAsyncNotifier", 1);
}

void ICmdCB::CAsyncNotifier::report(bool successful)
{
    OMThread* thread = m_callback.getCallbackThread();
    if (thread != nullptr && thread != getThread()) {
        setThread(thread);
    }
    OMEvent* event = successful ? static_cast<OMEvent*>(new evCMDINotifySuccessful())
                                : static_cast<OMEvent*>(new evCMDINotifyFailed());
    if (gen(event)) {
        return;
    }
    // At the program's end the threads stop one after the other: a command
    // still working on another thread may end after its parent's thread took
    // its last event. Its report goes with the rest of that thread's work;
    // only a full queue loses a report the parent would have heard.
    VXK_CHECK(isThreadStopping() || isBehaviorEnded(), "CAsyncNotifier", 2);
}

}  // namespace CMDI
