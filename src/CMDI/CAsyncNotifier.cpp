#include "CMDI/CAsyncNotifier.h"

#include "CMDI/CMDIEvents.h"
#include "TCSI/Assert.h"

namespace CMDI {

ICmdCB::ICmdCB() : m_notifier(std::make_unique<CAsyncNotifier>(*this))
{
}

ICmdCB::~ICmdCB() = default;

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
    VXK_CHECK(gen(event), "CAsyncNotifier", 2);
}

}  // namespace CMDI
